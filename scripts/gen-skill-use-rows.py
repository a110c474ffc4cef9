#!/usr/bin/env python3
"""Writes src/modes/game/packets/skilluserowdata.cpp, what a skill shows when its use succeeded.

Input: src/modes/game/packets/skilluserows.tsv (its header describes the columns): one tab-separated
line per action,
  SKILLS  NEEDS  ACTION  ON  VARIANT  VALUES  WAVE
where the consecutive lines of one SKILLS list make that list's row.

Usage: scripts/gen-skill-use-rows.py [--write] [src/modes/game/packets/skilluserows.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import cliterals  # noqa: E402
import tsvgen  # noqa: E402

PACKETS = tsvgen.source_path('modes', 'game', 'packets')
DEFAULT_INPUT = os.path.join(PACKETS, 'skilluserows.tsv')
OUTPUT = os.path.join(PACKETS, 'skilluserowdata.cpp')
MAX_SKILL = 0xFFFF
MAX_VALUES = 8
NO_VALUE = 'kSkillUseNoValue'
INDEX_ROW = 6  # skills a line of the index

# action: (enum, whether it acts on an actor, fewest values, most values, takes a wave)
ACTIONS = {
    'none': ('kNone', False, 0, 0, False),
    'effect': ('kEffect', True, 1, 2, False),
    'effect-restart': ('kEffectRestart', True, 1, 1, False),
    'effect-unless': ('kEffectUnless', True, 1, 2, False),
    'effect-if-player': ('kEffectIfPlayer', True, 1, 1, False),
    'stop': ('kStop', True, 1, 1, False),
    'stop-if': ('kStopIf', True, 1, 1, False),
    'stop-all': ('kStopAll', True, 1, 1, False),
    # The class effects' third value, when given, is their position source (>#T or >#S).
    'kind': ('kKind', True, 1, 3, False),
    'kind-at': ('kKindAt', True, 1, 3, False),
    'kind-free': ('kKindFree', True, 1, 3, False),
    'sound': ('kSound', False, 0, 3, True),
    'shake': ('kShake', False, 0, 0, False),
    'number': ('kNumber', True, 2, 2, False),
    'banded': ('kBanded', True, 7, 7, False),
    'smoke': ('kSmoke', True, 0, 0, False),
    'msg': ('kMessage', True, 1, 2, False),
    'pose': ('kPose', True, 8, 8, False),
    'pose-period': ('kPosePeriod', True, 1, 1, False),
    'object': ('kObjectEffect', False, 2, 2, False),
    # Named steps for what one action of the list cannot say.
    'gauge': ('kGauge', True, 2, 2, False),
    'alternate': ('kAlternate', True, 3, 3, False),
    'level-effect': ('kLevelEffect', True, 1, 1, False),
    'rolling-cutter': ('kRollingCutterSpin', True, 1, 1, False),
    'ring': ('kRing', True, 3, 3, False),
    'scatter': ('kScatter', True, 1, 1, False),
    'grid': ('kGrid', True, 1, 1, False),
    'chat-line': ('kChatLine', True, 2, 2, False),
    'pair-aimed': ('kPairAimed', True, 1, 1, False),
    'effect-if-player-job': ('kEffectIfPlayerJob', True, 1, 1, False),
    'effect-if-service': ('kEffectIfService', True, 2, 2, False),
    'ground-effect': ('kGroundEffect', True, 1, 1, False),
    'companion-move': ('kCompanionMove', True, 0, 0, False),
    'kind-held': ('kKindHeld', True, 2, 3, False),
    'effect-unless-shown': ('kEffectUnlessShown', True, 3, 3, False),
}
NEEDS = {'-': 'kNone', 'S': 'kSource', 'T': 'kTarget', 'ST': 'kBoth'}
ON = {'-': 'kNone', 'S': 'kSource', 'T': 'kTarget', 'P': 'kPlayer', 'G': 'kGround'}
VARIANTS = {'always': 'kAlways', 'normal': 'kNormal', 'simplified': 'kSimplified'}
# Value words: the packet's level value, the clamped level, and the aims of a launched effect.
WORDS = {
    'level': 'kSkillUseLevel',
    'clamped': 'kSkillUseClamped',
    '>T': 'kSkillUseAimAtTarget',
    '>S': 'kSkillUseAimAtSource',
    '>#T': 'kSkillUseAimTargetId',
    '>#S': 'kSkillUseAimSourceId',
    '>#S#T': 'kSkillUseAimBothIds',
    '>(2,0,0)': 'kSkillUseAimTwo',
}
# The actors a class effect may take its position from, by id.
POSITION_SOURCES = ('>#T', '>#S')


def number(path, line, text, what):
    try:
        value = int(text, 0)
    except ValueError:
        tsvgen.fail(path, line, f'{what} is not a number: {text!r}')
    if not -0x7FFFFFFF <= value <= 0xFFFFFFFF:
        tsvgen.fail(path, line, f'{what} beyond 32 bits: {text}')
    return value if value <= 0x7FFFFFFF else value - 0x100000000


def on_of(path, line, action, on, acts):
    if action == 'sound' and '-' in on and on != '-':
        parts = on.split('-')
        if len(parts) != 2 or parts[0] not in ON or parts[1] not in ON or '-' in parts:
            tsvgen.fail(path, line, f'a sound is placed by two actors: {on!r}')
        return ON[parts[0]], ON[parts[1]]
    if on not in ON:
        tsvgen.fail(path, line, f'unknown actor {on!r}')
    if acts and on == '-':
        tsvgen.fail(path, line, f'{action} needs its actor')
    if not acts and on != '-':
        tsvgen.fail(path, line, f'{action} acts on no actor')
    return ON[on], 'kNone'


def parse(path, lines):
    """(skill lists, actions): each list's skills and the indexes of its actions, in the file's order."""
    lists = []
    actions = []
    seen = set()
    last = None
    for line, text in tsvgen.data_lines(lines):
        fields = text.split('\t')
        if len(fields) != 7:
            tsvgen.fail(path, line, f'expected 7 tab-separated columns, found {len(fields)}: {text!r}')
        skills_text, needs, action, on, variant, values_text, wave = fields
        skills = tsvgen.id_ranges(skills_text, MAX_SKILL, 'skill list', 'skill',
                                  lambda message: tsvgen.fail(path, line, message))
        if skills_text != last:
            lists.append((skills, []))
            for skill in skills:
                if skill in seen:
                    tsvgen.fail(path, line, f'skill {skill} is in two rows')
                seen.add(skill)
        last = skills_text
        if needs not in NEEDS:
            tsvgen.fail(path, line, f'unknown needs {needs!r}')
        if action not in ACTIONS:
            tsvgen.fail(path, line, f'unknown action {action!r}')
        enum, acts, fewest, most, takes_wave = ACTIONS[action]
        on_enum, from_enum = on_of(path, line, action, on, acts)
        if variant not in VARIANTS:
            tsvgen.fail(path, line, f'unknown variant {variant!r}')
        tokens = [] if values_text == '-' else values_text.split(' ')
        if not fewest <= len(tokens) <= most:
            tsvgen.fail(path, line, f'{action} takes {fewest} to {most} values, found {len(tokens)}')
        values = [WORDS[t] if t in WORDS else str(number(path, line, t, 'a value')) for t in tokens]
        if action.startswith('kind') and len(tokens) == 3 and tokens[2] not in POSITION_SOURCES:
            tsvgen.fail(path, line, f'a position source is >#T or >#S, not {tokens[2]!r}')
        if takes_wave:
            if wave == '-':
                tsvgen.fail(path, line, 'a sound needs its wave')
            wave_bytes = tsvgen.cp949(path, line, wave, 'a wave')
        else:
            if wave != '-':
                tsvgen.fail(path, line, f'{action} takes no wave')
            wave_bytes = None
        lists[-1][1].append(len(actions))
        actions.append((NEEDS[needs], enum, on_enum, from_enum, VARIANTS[variant], values, wave_bytes, wave))
    if len(actions) > 0xFFFF:
        tsvgen.fail(path, len(lines), f'{len(actions)} actions, more than a list index holds')
    return lists, actions


def render(parsed):
    lists, actions = parsed
    skills = sorted((skill, index) for index, (listed, _) in enumerate(lists) for skill in listed)
    head = ['// Generated by scripts/gen-skill-use-rows.py; edit src/modes/game/packets/skilluserows.tsv, not this '
            'file.',
            f'// {len(actions)} actions in {len(lists)} lists of {len(skills)} skills; each list once, '
            'the skills by id.',
            '#include <algorithm>',
            '',
            '#include "modes/game/packets/skilluserows.h"']
    lines = []
    for needs, enum, on, source, variant, values, wave_bytes, wave in actions:
        shown = ', '.join(values + [NO_VALUE] * (MAX_VALUES - len(values)))
        text, comment = cliterals.optional_text(wave_bytes, wave)
        lines.append(f'    {{SkillUseNeeds::{needs}, SkillUseAction::{enum}, SkillUseOn::{on}, '
                     f'SkillUseOn::{source}, SkillUseVariant::{variant}, {{{shown}}}, {text}}},{comment}')
    inside = ['',
              '// A skill and its list: the first of its actions and how many.',
              'struct SkillUseList {',
              '  int32_t skill;',
              '  uint16_t first;',
              '  uint16_t count;',
              '};',
              '',
              '// clang-format off',
              'constexpr SkillUseList kSkillUseLists[] = {']
    entries = [f'{{{skill}, {lists[index][1][0]}, {len(lists[index][1])}}},' for skill, index in skills]
    inside += ['    ' + ' '.join(entries[i:i + INDEX_ROW]) for i in range(0, len(entries), INDEX_ROW)]
    inside += ['};', '// clang-format on']
    lookup = ['',
              'std::span<const SkillUseStep> SkillUseStepsOf(int32_t skill) {',
              '  const auto* it = std::lower_bound(std::begin(kSkillUseLists), std::end(kSkillUseLists), skill,',
              '                                    [](const SkillUseList& row, int32_t id) { return row.skill < id; });',
              '  if (it == std::end(kSkillUseLists) || it->skill != skill) return {};',
              '  return kSkillUseSteps.subspan(it->first, it->count);',
              '}']
    return tsvgen.span_table(head, 'SkillUseStep', 'kSkillUseStepData', 'kSkillUseSteps', lines, inside=inside,
                             after=lookup)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
