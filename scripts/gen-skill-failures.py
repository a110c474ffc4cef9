#!/usr/bin/env python3
"""Writes src/modes/game/packets/skillfailuredata.cpp, what the refusal of a skill says for its
cause.

Input: src/modes/game/packets/skillfailures.tsv: a row is the cause (0 to 255), the skill (an id,
a range "first-last" or "any"), the detail value (a number, "positive" or "any"), the switch
("always" or "sf"), the messages (a number, two numbers "a,b" or "none"), the form of the line and
what else the refusal does ("-", "emotion" or "effects"), separated by single tabs; lines that
begin with '#' and blank lines hold no row. Of a cause's rows the first that matches decides; the
output keeps the rows of a cause in the list's order, the causes in ascending order. A row that can
never match because an earlier row of its cause matches everything it would is refused, and so is a
"detailmessage" row that names a message of its own or a row of another form but "plain" that
names none.

Usage: scripts/gen-skill-failures.py [--write] [src/modes/game/packets/skillfailures.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import tsvgen  # noqa: E402

DEFAULT_INPUT = tsvgen.source_path('modes', 'game', 'packets', 'skillfailures.tsv')
OUTPUT = tsvgen.source_path('modes', 'game', 'packets', 'skillfailuredata.cpp')
FORMS = {'plain': 'kPlain', 'skill': 'kSkill', 'detailskill': 'kDetailSkill', 'detail': 'kDetail',
         'itemcount': 'kItemCount', 'itemname': 'kItemName', 'detailmessage': 'kDetailMessage'}
ALSO = {'-': 'kNothing', 'emotion': 'kEmotion', 'effects': 'kEffects'}
SWITCHES = {'always': 'false', 'sf': 'true'}
INT32_MAX = 0x7FFFFFFF


def skills(path, line, text):
    if text == 'any':
        return None
    m = re.fullmatch(r'([0-9]+)(?:-([0-9]+))?', text)
    if not m:
        tsvgen.fail(path, line, f'the skill is neither an id, a range nor any: {text!r}')
    first = int(m.group(1))
    last = int(m.group(2)) if m.group(2) else first
    if last < first or last > 0xFFFF:
        tsvgen.fail(path, line, f'bad skill range: {text!r}')
    return (first, last)


def detail(path, line, text):
    if text in ('any', 'positive'):
        return (text, 0)
    return ('equals', tsvgen.whole(path, line, text, 'the detail value', -INT32_MAX - 1, INT32_MAX))


def messages(path, line, text):
    if text == 'none':
        return []
    parts = text.split(',')
    if len(parts) > 2:
        tsvgen.fail(path, line, f'more than two messages: {text!r}')
    return [tsvgen.whole(path, line, p, 'the message', 1, INT32_MAX) for p in parts]


def covers(earlier, later):
    """Whether every case of the later row matches the earlier one."""
    es, ed = earlier
    ls, ld = later
    skill_covered = es is None or (ls is not None and es[0] <= ls[0] and ls[1] <= es[1])
    detail_covered = (ed[0] == 'any' or ed == ld or
                      (ed[0] == 'positive' and ld[0] == 'equals' and ld[1] > 0))
    return skill_covered and detail_covered


def parse(path, lines):
    rows = []
    for line, text in tsvgen.data_lines(lines):
        fields = text.split('\t')
        if len(fields) != 7:
            tsvgen.fail(path, line, f'expected 7 tab-separated columns, found {len(fields)}: {text!r}')
        cause_text, skill_text, detail_text, switch, message_text, form, also = fields
        cause = tsvgen.whole(path, line, cause_text, 'the cause', 0, 255)
        skill = skills(path, line, skill_text)
        value = detail(path, line, detail_text)
        if switch not in SWITCHES:
            tsvgen.fail(path, line, f'switch {switch!r} is neither always nor sf')
        shown = messages(path, line, message_text)
        if form not in FORMS:
            tsvgen.fail(path, line, f'unknown form {form!r}')
        if also not in ALSO:
            tsvgen.fail(path, line, f'unknown also {also!r}')
        if form == 'detailmessage' and shown:
            tsvgen.fail(path, line, 'a detailmessage row names no message of its own')
        if form not in ('detailmessage', 'plain') and not shown:
            tsvgen.fail(path, line, f'a {form} row names its message')
        for earlier in rows:
            if earlier[0] == cause and covers((earlier[1], earlier[2]), (skill, value)):
                tsvgen.fail(path, line, f'never reached: row {earlier[7]} of cause {cause} matches first')
        rows.append((cause, skill, value, switch, shown, form, also, line))
    return rows


def render(rows):
    ordered = sorted(rows, key=lambda r: r[0])  # stable: a cause's rows keep the list's order

    def row_text(r):
        cause, skill, value, switch, shown, form, also, _ = r
        first, last = skill if skill else ('kSkillFailureAnySkill', 'kSkillFailureAnySkill')
        kind = {'any': 'kAny', 'positive': 'kPositive', 'equals': 'kEquals'}[value[0]]
        pair = (shown + [0, 0])[:2]
        return (f'    {{{cause}, {first}, {last}, SkillFailureDetail::{kind}, {value[1]}, {SWITCHES[switch]}, '
                f'{{{pair[0]}, {pair[1]}}}, SkillFailureForm::{FORMS[form]}, SkillFailureAlso::{ALSO[also]}}},')

    head = ['// Generated by scripts/gen-skill-failures.py; edit src/modes/game/packets/skillfailures.tsv, not this '
            'file.',
            f'// {len(rows)} rows of {len({r[0] for r in rows})} causes, by cause, a cause\'s rows in the '
            'list\'s order.',
            '#include "modes/game/packets/skillfailures.h"']
    lookup = ['',
              'const SkillFailureRow* SkillFailureFor(uint8_t cause, int32_t skill, int32_t detail) {',
              '  for (const SkillFailureRow& row : kFailureRows) {',
              '    if (row.cause != cause) continue;',
              '    const bool skillMatches =',
              '        row.firstSkill == kSkillFailureAnySkill || (skill >= row.firstSkill && skill <= row.lastSkill);',
              '    const bool detailMatches = row.detailKind == SkillFailureDetail::kAny ||',
              '                               (row.detailKind == SkillFailureDetail::kPositive && detail > 0) ||',
              '                               (row.detailKind == SkillFailureDetail::kEquals && detail == row.detail);',
              '    if (skillMatches && detailMatches) return &row;',
              '  }',
              '  return nullptr;',
              '}']
    return tsvgen.span_table(head, 'SkillFailureRow', 'kFailureRows', 'kSkillFailureRows',
                             [row_text(r) for r in ordered], after=lookup)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
