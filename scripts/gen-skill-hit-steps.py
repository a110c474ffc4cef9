#!/usr/bin/env python3
"""Writes src/modes/game/packets/skillhitstepdata.cpp, the steps a skill shows when the server
reports it.

Input: src/modes/game/packets/skillhitsteps.tsv: a row is the table (A, B, G or M), the skill id,
the step, the object it acts on (caster, target or "-"), the variant ("-", normal or simplified),
three numbers ("-" for none) and a text ("-" for none), separated by single tabs; lines that begin
with '#' and blank lines hold no row. The rows of one skill in one table stand together and keep
their order; the output sorts the skills by table and id. A sound names its wave in the text
column, written in UTF-8 with a CP949 form, which is what the program keeps; no other step has a
text. Each step names the values it needs (see the list's head).

Usage: scripts/gen-skill-hit-steps.py [--write] [src/modes/game/packets/skillhitsteps.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import cliterals  # noqa: E402
import tsvgen  # noqa: E402

DEFAULT_INPUT = tsvgen.source_path('modes', 'game', 'packets', 'skillhitsteps.tsv')
OUTPUT = tsvgen.source_path('modes', 'game', 'packets', 'skillhitstepdata.cpp')
TABLES = 'ABGM'
NO_VALUE = 'kSkillStepNoValue'

# step name: (enum name, object it acts on (None: none, 'any': caster or target), values it needs, values it
# takes)
STEPS = {
    'effect': ('kEffect', 'any', 1, 1),
    'effect-if-distinct': ('kEffectIfDistinct', 'any', 1, 1),
    'effect-if-player': ('kEffectIfPlayer', 'any', 1, 1),
    'effect-at-count': ('kEffectAtCount', 'any', 2, 2),
    'state': ('kState', 'caster', 1, 1),
    'kind': ('kKind', 'any', 1, 2),
    'facing': ('kFacing', 'caster', 3, 3),
    'facing-kind': ('kFacingKind', 'target', 2, 2),
    'scatter': ('kScatter', 'target', 1, 1),
    'ring': ('kRing', 'target', 2, 2),
    'sound': ('kSound', None, 0, 0),
    'launcher': ('kLauncher', None, 2, 3),
    'arrows': ('kArrows', 'caster', 1, 1),
    'psychic': ('kPsychic', None, 2, 2),
    'effect-at-cell': ('kEffectAtCell', 'caster', 1, 1),
    'shake': ('kShake', None, 0, 0),
    'kind-at-caster': ('kKindAtCaster', 'caster', 1, 1),
}
ON = {'-': 'kNone', 'caster': 'kCaster', 'target': 'kTarget'}
VARIANTS = {'-': 'kAlways', 'normal': 'kNormal', 'simplified': 'kSimplified'}


def number(path, line, text, what):
    try:
        value = int(text)
    except ValueError:
        tsvgen.fail(path, line, f'{what} is not a number: {text!r}')
    if not -0x7FFFFFFF <= value <= 0x7FFFFFFF:
        tsvgen.fail(path, line, f'{what} beyond 32 bits: {text}')
    return value


def parse(path, lines):
    rows = []
    seen = set()
    last = None
    for line, text in tsvgen.data_lines(lines):
        fields = text.split('\t')
        if len(fields) != 9:
            tsvgen.fail(path, line, f'expected 9 tab-separated columns, found {len(fields)}: {text!r}')
        table, skill_text, step, on, variant, v0, v1, v2, wave = fields
        if table not in TABLES or len(table) != 1:
            tsvgen.fail(path, line, f'table {table!r} is none of {", ".join(TABLES)}')
        skill = number(path, line, skill_text, 'the skill')
        if step not in STEPS:
            tsvgen.fail(path, line, f'unknown step {step!r}')
        enum, needs_on, needed, takes = STEPS[step]
        if on not in ON:
            tsvgen.fail(path, line, f'unknown object {on!r}')
        if needs_on is None and on != '-':
            tsvgen.fail(path, line, f'{step} acts on no object')
        if needs_on == 'any' and on == '-':
            tsvgen.fail(path, line, f'{step} needs caster or target')
        if needs_on in ('caster', 'target') and on != needs_on:
            tsvgen.fail(path, line, f'{step} acts on the {needs_on}')
        if variant not in VARIANTS:
            tsvgen.fail(path, line, f'unknown variant {variant!r}')
        values = []
        for index, value in enumerate((v0, v1, v2)):
            if value == '-':
                if index < needed:
                    tsvgen.fail(path, line, f'{step} needs value v{index}')
                values.append(None)
            else:
                if index >= takes:
                    tsvgen.fail(path, line, f'{step} takes no value v{index}')
                values.append(number(path, line, value, f'v{index}'))
        if step == 'sound':
            if wave == '-':
                tsvgen.fail(path, line, 'a sound needs its wave')
            text_bytes = tsvgen.cp949(path, line, wave, 'a wave name')
        else:
            if wave != '-':
                tsvgen.fail(path, line, f'{step} takes no text')
            text_bytes = None
        key = (table, skill)
        if key != last and key in seen:
            tsvgen.fail(path, line, f'the rows of skill {skill} in table {table} do not stand together')
        seen.add(key)
        last = key
        rows.append((table, skill, enum, ON[on], VARIANTS[variant], values, text_bytes, wave))
    return rows


def render(rows):
    # The tables' letters sort as the tables do.
    ordered = sorted(enumerate(rows), key=lambda item: (item[1][0], item[1][1], item[0]))
    head = ['// Generated by scripts/gen-skill-hit-steps.py; edit src/modes/game/packets/skillhitsteps.tsv, not this '
            'file.',
            f'// {len(rows)} steps of {len({(r[0], r[1]) for r in rows})} skills, by table and skill.',
            '#include <algorithm>',
            '',
            '#include "modes/game/packets/skillhitsteps.h"']
    lines = []
    for _, (table, skill, enum, on, variant, values, text_bytes, wave) in ordered:
        shown = ', '.join(NO_VALUE if v is None else str(v) for v in values)
        text, comment = cliterals.optional_text(text_bytes, wave)
        lines.append(f"    {{'{table}', {skill}, SkillStep::{enum}, SkillStepOn::{on}, SkillStepVariant::{variant}, "
                     f'{{{shown}}}, {text}}},{comment}')
    lookup = ['',
              'std::span<const SkillHitStep> SkillHitStepsOf(char table, int32_t skill) {',
              '  const auto order = [](const SkillHitStep& a, const SkillHitStep& b) {',
              '    return a.table != b.table ? a.table < b.table : a.skill < b.skill;',
              '  };',
              '  const SkillHitStep key{table, skill, SkillStep::kEffect, SkillStepOn::kNone, SkillStepVariant::kAlways,'
              ' {}, nullptr};',
              '  const auto range = std::equal_range(kSkillHitSteps.begin(), kSkillHitSteps.end(), key, order);',
              '  return {range.first, range.second};',
              '}']
    return tsvgen.span_table(head, 'SkillHitStep', 'kSkillHitStepData', 'kSkillHitSteps', lines, after=lookup)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
