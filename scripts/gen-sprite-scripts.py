#!/usr/bin/env python3
"""Writes src/effects/scripted/builders/spritescriptdata.cpp, the sprite builder's table.

Input: src/effects/scripted/builders/spritescripts.tsv (its header describes the columns): one
tab-separated row per sprite index,
  INDEX  SPRITE  INTERVAL  LOOP  ANCHOR-Y  RENDER  FLAGS  ALPHA  SIZE  COLOUR  ACTION  SOUND
with "-" for a value the row keeps. Indexes are 0 to 255, ascending, each listed once. Names are
written in UTF-8 and must have a CP949 form, which is what the program keeps.

Usage: scripts/gen-sprite-scripts.py [--write] [src/effects/scripted/builders/spritescripts.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import tsvgen  # noqa: E402
from cliterals import c_string  # noqa: E402

DEFAULT_INPUT = tsvgen.source_path('effects', 'scripted', 'builders', 'spritescripts.tsv')
OUTPUT = tsvgen.source_path('effects', 'scripted', 'builders', 'spritescriptdata.cpp')
LARGEST_INDEX = 255
LARGEST_VALUE = 100000
CELLS = 12
DECIMAL = r'-?[0-9]+(?:\.[0-9]+)?'


def fl(value):
    return f'{float(value)!r}f'


def parse_row(path, number, cells):
    def stop(message):
        tsvgen.fail(path, number, message)

    def count(text, what):
        return tsvgen.whole(path, number, text, what, 0, LARGEST_VALUE)

    def signed(text, what):
        return tsvgen.whole(path, number, text, what, -LARGEST_VALUE, LARGEST_VALUE)

    index, sprite, interval, loop, anchor, render, flags, alpha, size, colour, action, sound = cells
    row = {'index': tsvgen.whole(path, number, index, 'the index', 0, LARGEST_INDEX), 'sets': []}
    if sprite == '-':
        stop('a row without a sprite: leave the index out')
    row['sprite'] = tsvgen.cp949(path, number, sprite, 'a sprite name')
    row['interval'], row['interval_range'] = 0, 0
    if interval != '-':
        base, _, spread = interval.partition('+')
        row['interval'] = count(base, 'the interval')
        row['interval_range'] = count(spread, 'the interval range') if spread else 0
        row['sets'].append('kSpriteSetsInterval')
    row['loop'] = 0
    if loop != '-':
        row['loop'] = tsvgen.whole(path, number, loop, 'the loop mode', 0, 1)
        row['sets'].append('kSpriteSetsLoop')
    row['anchor'] = '0.0f'
    if anchor != '-':
        if not re.fullmatch(DECIMAL, anchor):
            stop(f'the anchor is not a decimal: {anchor!r}')
        row['anchor'] = fl(anchor)
        row['sets'].append('kSpriteSetsAnchor')
    row['render'] = 0
    if render != '-':
        row['render'] = count(render, 'the render flags')
        row['sets'].append('kSpriteSetsRender')
    row['flags'] = 0
    if flags != '-':
        row['flags'] = count(flags, 'the flags')
        row['sets'].append('kSpriteSetsFlags')
    row['alpha'], row['alpha_range'] = 0, 0
    if alpha != '-':
        base, _, spread = alpha.partition('+')
        row['alpha'] = tsvgen.whole(path, number, base, 'the alpha', 0, 255)
        row['alpha_range'] = tsvgen.whole(path, number, spread, 'the alpha range', 0, 256) if spread else 0
        row['sets'].append('kSpriteSetsAlpha')
    row['size'], row['size_step'], row['size_range'] = '0.0f', '0.0f', 0
    if size != '-':
        m = re.fullmatch(r'(' + DECIMAL + r')(?:\+(' + DECIMAL + r')\*([0-9]+))?', size)
        if not m:
            stop(f'bad size: {size!r}')
        row['size'] = fl(m.group(1))
        if m.group(2):
            row['size_step'], row['size_range'] = fl(m.group(2)), count(m.group(3), 'the size range')
        row['sets'].append('kSpriteSetsSize')
    row['colour'] = (0, 0, 0)
    if colour != '-':
        parts = colour.split(',')
        if len(parts) != 3:
            stop(f'bad colour: {colour!r}')
        row['colour'] = tuple(tsvgen.whole(path, number, p, 'a colour channel', 0, 255) for p in parts)
        row['sets'].append('kSpriteSetsColour')
    row['action'], row['actions'], row['speed'] = 'kNone', [0, 0, 0, 0], 16
    if action != '-':
        if action.startswith('coin:'):
            values = action[len('coin:'):].split(',')
            if len(values) != 2:
                stop(f'bad coin action: {action!r}')
            row['action'], row['actions'] = 'kCoin', [count(v, 'an action') for v in values] + [0, 0]
        elif action.startswith('rand:'):
            base, _, spread = action[len('rand:'):].partition('+')
            row['action'], row['actions'] = 'kRandom', [count(base, 'an action'), count(spread, 'a range'), 0, 0]
            if row['actions'][1] < 1:
                stop(f'a random action needs a range: {action!r}')
        elif action.startswith('facing:'):
            values = action[len('facing:'):].split(',')
            if len(values) != 4:
                stop(f'bad facing action: {action!r}')
            row['action'], row['actions'] = 'kFacing', [count(v, 'an action') for v in values]
        else:
            base, _, speed = action.partition('/')
            row['action'], row['actions'] = 'kFixed', [count(base, 'an action'), 0, 0, 0]
            if speed:
                row['speed'] = count(speed, 'the action speed')
    row['sound'], row['at_player'] = None, False
    if sound != '-':
        row['at_player'] = sound.startswith('@')
        row['sound'] = tsvgen.cp949(path, number, sound.lstrip('@'), 'a wave name')
    return row


def parse(path, lines):
    rows = []
    for number, line in tsvgen.data_lines(lines):
        cells = line.split('\t')
        if len(cells) != CELLS:
            tsvgen.fail(path, number, f'expected {CELLS} cells, not {len(cells)}: {line!r}')
        row = parse_row(path, number, cells)
        if rows and row['index'] <= rows[-1]['index']:
            tsvgen.fail(path, number, f'index {row["index"]} is not above the row before')
        rows.append(row)
    return rows


def render(rows):
    head = ['// Generated by scripts/gen-sprite-scripts.py; edit src/effects/scripted/builders/spritescripts.tsv,',
            f'// not this file. {len(rows)} sprite rows.',
            '#include "effects/scripted/builders/spritescripts.h"']
    lines = []
    for r in rows:
        sets = ' | '.join(r['sets']) or '0u'
        sound = c_string(r['sound']) if r['sound'] is not None else 'nullptr'
        red, green, blue = r['colour']
        actions = ', '.join(str(a) for a in r['actions'])
        lines.append(f'    {{{r["index"]}, {c_string(r["sprite"])}, {sets}, {r["interval"]}, {r["interval_range"]}, '
                     f'{r["loop"]}, {r["anchor"]}, {r["render"]}, {r["flags"]}u, {r["alpha"]}, {r["alpha_range"]}, '
                     f'{r["size"]}, {r["size_step"]}, {r["size_range"]}, {red}, {green}, {blue}, '
                     f'SpriteScriptAction::{r["action"]}, {{{actions}}}, {r["speed"]}, {sound}, '
                     f'{"true" if r["at_player"] else "false"}}},')
    return tsvgen.span_table(head, 'SpriteScriptRow', 'kSpriteScriptData', 'kSpriteScripts', lines)


def main():
    tsvgen.run(__doc__, DEFAULT_INPUT, OUTPUT, parse, render)


if __name__ == '__main__':
    main()
