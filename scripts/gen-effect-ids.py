#!/usr/bin/env python3
"""Writes src/effects/scripted/effectiddata.cpp, the rows of the effect-id table.

Input: src/effects/scripted/effectids.tsv (its header describes the columns): one tab-separated row
per id, or per inclusive id range whose ids share every value,
  IDS  DURATION  FLAGS  STR  STR-MIN  RANGE  LOOPS  SCRIPT
with "-" for an empty cell. SCRIPT is "-", "inline" or a builder of
src/effects/scripted/scriptbuilders.tsv with its fixed arguments, each of the kind that file gives. Every id 0 to 1599 gets a row in the output; an id the input does not
list has no frame script and lives as many frames as its own number.

Usage: scripts/gen-effect-ids.py [--write] [src/effects/scripted/effectids.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import io
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import tsvgen  # noqa: E402
from cliterals import c_string  # noqa: E402

ID_COUNT = 1600
NAME_BYTES = 63  # the name buffer holds 64 characters with the terminating zero
SCRIPTED = tsvgen.source_path('effects', 'scripted')
DEFAULT_INPUT = os.path.join(SCRIPTED, 'effectids.tsv')
OUTPUT = os.path.join(SCRIPTED, 'effectiddata.cpp')
BUILDERS = os.path.join(SCRIPTED, 'scriptbuilders.tsv')
MOST_ARGS = 5
ARG_KINDS = {'texture': 'kTexture', 'int': 'kInt', 'float': 'kFloat'}
FLAGS = {
    'every-update': 'kEffectEveryUpdate',
    'ends-on-false': 'kEffectEndsOnFalse',
    'invalid': 'kEffectInvalidId',
}


class Row:
    def __init__(self, duration, flags=(), name=None, name_min=None, first=0, last=0, loops=0, script=None):
        self.duration = duration
        self.flags = list(flags)
        self.name = name
        self.name_min = name_min
        self.first = first
        self.last = last
        self.loops = loops
        self.script = script  # None, 'inline' or (builder, [(kind, value)])


def fail(number, message):
    raise SystemExit(f'line {number}: {message}')


def number_cell(number, text, what):
    if not re.fullmatch(r'[0-9]+', text):
        fail(number, f'{what} is not a whole number: {text!r}')
    return int(text)


def parse_ids(number, text):
    m = re.fullmatch(r'([0-9]+)(?:-([0-9]+))?', text)
    if not m:
        fail(number, f'bad ids: {text!r}')
    first = int(m.group(1))
    last = int(m.group(2)) if m.group(2) else first
    if last < first or last >= ID_COUNT:
        fail(number, f'ids outside 0 to {ID_COUNT - 1} or backwards: {text!r}')
    return first, last


def parse_flags(number, text):
    if text == '-':
        return []
    flags = text.split(',')
    for flag in flags:
        if flag not in FLAGS:
            fail(number, f'unknown flag: {flag!r}')
    if len(set(flags)) != len(flags):
        fail(number, f'a flag given twice: {text!r}')
    return flags


def parse_name(number, text, last):
    """The name in CP949 bytes, or None. "%d" in it stands for a number up to last (None: no range)."""
    if text == '-':
        return None
    # The program fills the name itself: no other '%' may reach it.
    if text.replace('%d', '').count('%') or text.count('%d') > 1:
        fail(number, f'a name may hold "%d" once and no other "%": {text!r}')
    if '%d' in text and last is None:
        fail(number, f'"%d" in a name needs a range: {text!r}')
    try:
        data = text.encode('cp949')
    except UnicodeEncodeError as e:
        fail(number, f'{text[e.start:e.end]!r} has no CP949 form')
    filled = len(data) - 2 + len(str(last)) if '%d' in text else len(data)
    if filled > NAME_BYTES:
        fail(number, f'name longer than {NAME_BYTES} bytes: {text!r}')
    return data


def read_builders(path):
    """{name: [kind]} of the builders rows may name."""
    builders = {}
    with open(path, encoding='utf-8') as f:
        for number, line in tsvgen.data_lines(f.readlines()):
            cells = line.split('\t')
            if len(cells) != 2 or not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', cells[0]):
                raise SystemExit(f'{path}:{number}: expected a name and its argument kinds: {line!r}')
            kinds = [] if cells[1] == '-' else cells[1].split(',')
            if any(k not in ARG_KINDS for k in kinds) or len(kinds) > MOST_ARGS:
                raise SystemExit(f'{path}:{number}: argument kinds are up to {MOST_ARGS} of '
                                 f'{", ".join(ARG_KINDS)}: {cells[1]!r}')
            if cells[0] in builders:
                raise SystemExit(f'{path}:{number}: builder {cells[0]} listed twice')
            builders[cells[0]] = kinds
    return builders


def parse_argument(number, text, kind, builder):
    if kind == 'texture':
        m = re.fullmatch(r'"([^"%]*)"', text)
        if not m:
            fail(number, f'argument {text!r} of {builder} is not a texture name in quotes')
        try:
            data = m.group(1).encode('cp949')
        except UnicodeEncodeError:
            fail(number, f'texture name {text!r} has no CP949 form')
        if len(data) > NAME_BYTES:
            fail(number, f'texture name longer than {NAME_BYTES} bytes: {text!r}')
        return data
    if kind == 'int':
        if not re.fullmatch(r'-?[0-9]+', text) or not -2**31 <= int(text) < 2**31:
            fail(number, f'argument {text!r} of {builder} is not an integer')
        return int(text)
    if not re.fullmatch(r'-?[0-9]+(\.[0-9]+)?', text):
        fail(number, f'argument {text!r} of {builder} is not a number')
    return float(text)


def parse_script(number, text, builders):
    if text == '-':
        return None
    if text == 'inline':
        return 'inline'
    words = re.findall(r'"[^"]*"|[^\s"]+', text)
    if ''.join(words) != re.sub(r'\s+(?=(?:[^"]*"[^"]*")*[^"]*$)', '', text):
        fail(number, f'bad script cell: {text!r}')
    name, values = words[0], words[1:]
    if name not in builders:
        fail(number, f'unknown builder: {name!r}')
    kinds = builders[name]
    if len(values) != len(kinds):
        fail(number, f'{name} takes {len(kinds)} arguments ({",".join(kinds) or "none"}), not {len(values)}')
    return name, [(k, parse_argument(number, v, k, name)) for k, v in zip(kinds, values)]


def parse(lines, builders):
    rows = {}
    for number, line in enumerate(lines, 1):
        line = line.rstrip('\r\n')
        if not line.strip() or line.startswith('#'):
            continue
        cells = line.split('\t')
        if len(cells) != 8:
            fail(number, f'expected 8 cells separated by tabs (ids, duration, flags, str, str-min, range, '
                         f'loops, script): {line!r}')
        first, last = parse_ids(number, cells[0])
        duration = number_cell(number, cells[1], 'duration')
        flags = parse_flags(number, cells[2])
        lo = hi = 0
        if cells[5] != '-':
            m = re.fullmatch(r'([0-9]+)-([0-9]+)', cells[5])
            if not m or int(m.group(2)) < int(m.group(1)) or int(m.group(2)) > 9999:
                fail(number, f'bad range: {cells[5]!r}')
            lo, hi = int(m.group(1)), int(m.group(2))
        top = hi if cells[5] != '-' else None
        name = parse_name(number, cells[3], top)
        name_min = parse_name(number, cells[4], top)
        if name_min is not None and name is None:
            fail(number, 'str-min without str')
        if top is not None and '%d' not in cells[3]:
            fail(number, f'a range for a name without "%d": {cells[3]!r}')
        loops = 0 if cells[6] == '-' else number_cell(number, cells[6], 'loops')
        if loops and name is None:
            fail(number, 'loops without a name')
        script = parse_script(number, cells[7], builders)
        if script is not None and 'invalid' in flags:
            fail(number, 'an invalid id has no script')
        for i in range(first, last + 1):
            if i in rows:
                fail(number, f'id {i} listed twice')
            rows[i] = Row(duration, flags, name, name_min, lo, hi, loops, script)
    return rows


def c_literal(data):
    return 'nullptr' if data is None else c_string(data)


def c_argument(kind, value):
    if kind == 'texture':
        return f'{{BuilderArgKind::kTexture, 0, 0.0f, {c_string(value)}}}'
    if kind == 'int':
        return f'{{BuilderArgKind::kInt, {value}, {float(value)!r}f, nullptr}}'
    return f'{{BuilderArgKind::kFloat, {int(value)}, {value!r}f, nullptr}}'


def c_script(script, index):
    if script is None:
        return 'EffectScript::kNone, -1, {}'
    if script == 'inline':
        return 'EffectScript::kInline, -1, {}'
    name, args = script
    record = ', '.join(c_argument(k, v) for k, v in args)
    return f'EffectScript::kBuilder, {index[name]}, {{{len(args)}, {{{record}}}}}'


def main():
    write, path = tsvgen.command_line(__doc__, DEFAULT_INPUT)
    builders = read_builders(BUILDERS)
    index = {name: i for i, name in enumerate(builders)}
    with open(path, encoding='utf-8') as f:
        listed = parse(f.readlines(), builders)
    rows = [listed.get(i) or Row(i) for i in range(ID_COUNT)]
    named = sum(1 for r in rows if r.name is not None)
    every = sum(1 for r in rows if 'every-update' in r.flags)
    scripted = sum(1 for r in rows if r.script is not None)
    out = io.StringIO()
    out.write('// Generated by scripts/gen-effect-ids.py; edit src/effects/scripted/effectids.tsv, not this file.\n')
    out.write(f'// {ID_COUNT} ids: {len(listed)} listed, {ID_COUNT - len(listed)} holding their own number; '
              f'{named} with a .str animation, {every} on every update, {scripted} with a script.\n')
    out.write('#include "effects/scripted/effectidtable.h"\n')

    out.write('\n// The builders rows may name, by index (scriptbuilders.tsv).\n')
    out.write('const char* const kScriptBuilderNames[] = {\n')
    for name in builders:
        out.write(f'    "{name}",\n')
    out.write('};\n')
    out.write(f'const int32_t kScriptBuilderCount = {len(builders)};\n\n')
    out.write('// {duration, flags, .str name, name with minimal effects, random first, random last, extra passes,\n'
              '//  script, builder, its arguments}\n')
    out.write('const EffectIdRow kEffectIdRows[kEffectIdCount] = {\n')
    for i, r in enumerate(rows):
        flags = ' | '.join(FLAGS[f] for f in r.flags) or '0'
        comment = f'  // {i}'
        if r.name is not None and any(byte >= 0x80 for byte in r.name):
            comment += ' ' + r.name.decode('cp949')  # the escapes, readable
        out.write(f'    {{{r.duration}, {flags}, {c_literal(r.name)}, {c_literal(r.name_min)}, {r.first}, {r.last}, '
                  f'{r.loops}, {c_script(r.script, index)}}},{comment}\n')
    out.write('};\n')
    tsvgen.emit(out.getvalue(), OUTPUT, write)


if __name__ == '__main__':
    main()
