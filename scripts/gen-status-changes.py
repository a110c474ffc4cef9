#!/usr/bin/env python3
"""Writes src/modes/game/packets/statuschangedata.cpp, what a status change shows and does beyond
the player's status list.

Input: src/modes/game/packets/statuschanges.tsv: a row is the table ("change" or "old"), the ids
(ids and ranges "first-last", comma-separated), the direction ("on" or "off"), the notice (a
message, two "a,b" for the "hours" form, or "-"), the colour (hexadecimal or "-"), the numbered
form, the action, who it is for and its values, separated by single tabs; lines that begin with
'#' and blank lines hold no row. An id named twice for one table and direction, a range that runs
backwards, an unknown action or form, an action without its "who" and a "who" without an action
are refused. The output holds one row per run of consecutive ids, by table, direction and id.

Usage: scripts/gen-status-changes.py [--write] [src/modes/game/packets/statuschanges.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import tsvgen  # noqa: E402

DEFAULT_INPUT = tsvgen.source_path('modes', 'game', 'packets', 'statuschanges.tsv')
OUTPUT = tsvgen.source_path('modes', 'game', 'packets', 'statuschangedata.cpp')
TABLES = {'change': 'kChange', 'old': 'kOld'}
DIRECTIONS = {'on': 'true', 'off': 'false'}
DEFAULT_COLOURS = {'on': 0xFFFF00, 'off': 0xFF}
NUMBERED = {'-': 'kPlain', 'minutes': 'kMinutes', 'hours': 'kHours', 'rate': 'kRate'}
ACTIONS = {'-': 'kNone', 'pose-hold': 'kPoseHold', 'state-release': 'kStateRelease', 'state-hold': 'kStateHold',
           'state': 'kState', 'state-unlocked': 'kStateUnlocked', 'sound': 'kSound', 'orbs': 'kOrbs',
           'orbs-off': 'kOrbsOff', 'effect-launch': 'kEffectLaunch', 'effect-restart': 'kEffectRestart',
           'effect-stop': 'kEffectStop', 'effect-stop-all': 'kEffectStopAll', 'effect-stop-kind': 'kEffectStopKind',
           'actor-message': 'kActorMessage', 'flag-260': 'kFlag260', 'boss-marker': 'kBossMarker',
           'notice-value': 'kNoticeValue', 'drop-entries': 'kDropEntries', 'overheat': 'kOverheat',
           'poison-burst': 'kPoisonBurst', 'poison-burst-off': 'kPoisonBurstOff', 'own-only': 'kOwnOnly',
           'own-first': 'kOwnFirst'}
WHO = {'player': 'true', 'any': 'false'}
ID_LIMIT = 0x7FFFFFFF


def notices(path, line, text, numbered):
    if text == '-':
        return (0, 0)
    parts = text.split(',')
    wanted = 2 if numbered == 'hours' else 1
    if len(parts) != wanted:
        tsvgen.fail(path, line, f'the {numbered!r} form names {wanted} notice(s): {text!r}')
    values = [tsvgen.whole(path, line, p, 'the notice', 1, ID_LIMIT) for p in parts]
    return (values[0], values[1] if wanted == 2 else 0)


def hex_colour(path, line, text):
    try:
        value = int(text, 16)
    except ValueError:
        tsvgen.fail(path, line, f'the colour is not hexadecimal: {text!r}')
    if not 0 <= value <= 0xFFFFFF:
        tsvgen.fail(path, line, f'the colour outside 0 to FFFFFF: {text}')
    return value


def action_values(path, line, text):
    if text == '-':
        return ('kStatusValueOfChange', 0)
    first, dash, last = text.partition('-')
    low = tsvgen.whole(path, line, first, 'the value', 0, ID_LIMIT)
    high = tsvgen.whole(path, line, last, 'the value', 0, ID_LIMIT) if dash else low
    if high < low:
        tsvgen.fail(path, line, f'bad value range: {text!r}')
    return (low, high)


def runs(ids):
    """(first, last) of each run of consecutive ids, rising."""
    out = []
    for i in sorted(ids):
        if out and out[-1][1] + 1 == i:
            out[-1][1] = i
        else:
            out.append([i, i])
    return out


def parse(path, lines):
    rows = []
    seen = {}
    for line, text in tsvgen.data_lines(lines):
        fields = text.split('\t')
        if len(fields) != 9:
            tsvgen.fail(path, line, f'expected 9 tab-separated columns, found {len(fields)}: {text!r}')
        table, id_text, direction, notice_text, colour_text, numbered, action, who, value_text = fields
        if table not in TABLES:
            tsvgen.fail(path, line, f'unknown table {table!r}')
        if direction not in DIRECTIONS:
            tsvgen.fail(path, line, f'direction {direction!r} is neither on nor off')
        if numbered not in NUMBERED:
            tsvgen.fail(path, line, f'unknown numbered form {numbered!r}')
        if action not in ACTIONS:
            tsvgen.fail(path, line, f'unknown action {action!r}')
        if (action == '-') != (who == '-') or (who != '-' and who not in WHO):
            tsvgen.fail(path, line, f'who {who!r} does not fit the action {action!r}')
        ids = tsvgen.id_ranges(id_text, ID_LIMIT, 'ids', 'id', lambda m: tsvgen.fail(path, line, m))
        for i in ids:
            key = (table, direction, i)
            if key in seen:
                tsvgen.fail(path, line, f'id {i} {direction} of the {table} table stands in line {seen[key]} too')
            seen[key] = line
        colour = DEFAULT_COLOURS[direction] if colour_text == '-' else hex_colour(path, line, colour_text)
        notice = notices(path, line, notice_text, numbered)
        values = action_values(path, line, value_text)
        for first, last in runs(ids):
            rows.append((table, direction, first, last, notice, colour, numbered, action, who, values))
    return rows


def render(rows):
    ordered = sorted(rows, key=lambda r: (TABLES[r[0]], r[1] == 'off', r[2]))

    def row_text(r):
        table, direction, first, last, notice, colour, numbered, action, who, values = r
        return (f'    {{StatusTable::{TABLES[table]}, {DIRECTIONS[direction]}, {first}, {last}, {notice[0]}, '
                f'{notice[1]}, 0x{colour:X}, StatusNumbered::{NUMBERED[numbered]}, StatusAction::{ACTIONS[action]}, '
                f'{WHO.get(who, "false")}, {values[0]}, {values[1]}}},')

    head = ['// Generated by scripts/gen-status-changes.py; edit src/modes/game/packets/statuschanges.tsv, not this '
            'file.',
            f'// {len(rows)} runs of ids, by table, direction (on first) and first id.',
            '#include <algorithm>',
            '#include <cstdint>',
            '#include <span>',
            '#include <tuple>',
            '',
            '#include "modes/game/packets/statuschangerows.h"']
    lookup = ['',
              'const StatusChangeRow* FindStatusChangeRow(StatusTable table, bool on, int32_t statusId) {',
              '  // The rows sort by table, then on before off, then first id: the last row that starts at or',
              '  // before the id is the only one that may hold it.',
              '  const auto keyOf = [](StatusTable t, bool o, int32_t id) { return std::tuple(t, !o, id); };',
              '  const auto it = std::upper_bound(',
              '      kStatusChangeRows.begin(), kStatusChangeRows.end(), keyOf(table, on, statusId),',
              '      [&](const auto& key, const StatusChangeRow& row) { return key < keyOf(row.table, row.on, row.firstId); });',
              '  if (it == kStatusChangeRows.begin()) return nullptr;',
              '  const StatusChangeRow& row = *(it - 1);',
              '  if (row.table != table || row.on != on || statusId > row.lastId) return nullptr;',
              '  return &row;',
              '}']
    return tsvgen.span_table(head, 'StatusChangeRow', 'kRows', 'kStatusChangeRows',
                             [row_text(r) for r in ordered], after=lookup)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
