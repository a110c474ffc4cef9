#!/usr/bin/env python3
"""Writes src/effects/scripted/cuescriptdata.cpp, the rows of the sound-cue frame scripts.

Input: src/effects/scripted/cuescripts.tsv (its header describes the columns): one tab-separated row
per action,
  IDS  FRAME  ACTION  WAVE  HEIGHT  PLACE  ENDS  ARGS
with "-" for an empty cell. The rows go out sorted by id, each id's in the file's order. The
operations on the master and the builder calls are for ids whose row of effectids.tsv is "inline",
and a call names a builder of scriptbuilders.tsv with arguments of the kinds it lists.

Usage: scripts/gen-cue-scripts.py [--write] [src/effects/scripted/cuescripts.tsv]

Without --write the file goes to standard output. The output is committed; the build never runs
this script. The test suite runs it and checks that the committed file is what it writes.
"""
import importlib.util
import io
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the scripts
import tsvgen  # noqa: E402
from cliterals import c_string  # noqa: E402

ID_LAST = 1599
NAME_BYTES = 63
SCRIPTED = tsvgen.source_path('effects', 'scripted')
DEFAULT_INPUT = os.path.join(SCRIPTED, 'cuescripts.tsv')
OUTPUT = os.path.join(SCRIPTED, 'cuescriptdata.cpp')
ACTIONS = {'cue': 'kCue', 'shake': 'kShake', 'pillar': 'kPillar', 'none': 'kNone', 'stroffset': 'kStrOffset',
           'loop': 'kLoop', 'call': 'kCall', 'mode': 'kMode', 'always-mode': 'kAlwaysMode', 'tint': 'kTint',
           'spin': 'kSpin', 'wrap': 'kWrap', 'blink': 'kBlink', 'message': 'kMessage'}
# The operations on the master and the builder calls: only an inline id runs them.
STEP_ACTIONS = {'call', 'mode', 'always-mode', 'tint', 'spin', 'wrap', 'blink', 'message'}
MESSAGES = {'stop': 'kStopEffect', 'number': 'kShowNumber'}
MOST_DIVISOR = 1000
FIELDS = {'scale': 'kScaleIndex', 'scale2': 'kSecondScaleIndex', 'alpha': 'kCopyAlpha', 'step': 'kEffectStep',
          'glow': 'kGlowLevel', 'param': 'kModeParameter'}
LAST_FRAME = 2**31 - 1
MOST_SWEEP = 12
MOST_TIMES = 1000
MOST_GROUP = 8
PLACES = {'-': 'kHere', 'follow': 'kFollow', 'always': 'kFollowAlways', 'listener': 'kListener',
          'overhead': 'kOverhead', 'always-here': 'kFollowAlwaysHere', 'master-offset': 'kLessMasterOffset'}
ENDS = {'str': 'false', 'lives': 'true', 'quiet': 'true'}


def load_effect_ids():
    """The effect-id table's generator, for its builder list and argument forms."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gen-effect-ids.py')
    spec = importlib.util.spec_from_file_location('gen_effect_ids', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


EFFECT_IDS = load_effect_ids()


def inline_ids():
    builders = EFFECT_IDS.read_builders(EFFECT_IDS.BUILDERS)
    with open(EFFECT_IDS.DEFAULT_INPUT, encoding='utf-8') as f:
        rows = EFFECT_IDS.parse(f.readlines(), builders)
    return builders, {i for i, row in rows.items() if row.script == 'inline'}


def parse_frames(text, fail):
    """(first, last, period, low, high) of `N`, `N-M`, `N-` or `*`, with an optional `%P<K` or
    `%P>=K`: the frames of the range whose remainder by P is below K, or at least K."""
    m = re.fullmatch(r'(?:(\*)|([0-9]+)(?:(-)([0-9]+)?)?)(?:%([0-9]+)(<|>=)([0-9]+))?', text)
    if not m:
        fail(f'frame is a number, a range "N-M", "N-" or "*", with an optional "%P<K" or "%P>=K": {text!r}')
    if m.group(1):
        first, last = 0, LAST_FRAME
    else:
        first = int(m.group(2))
        last = first if not m.group(3) else (int(m.group(4)) if m.group(4) else LAST_FRAME)
    if last < first or first > LAST_FRAME:
        fail(f'the frames run backwards: {text!r}')
    period = low = high = 0
    if m.group(5):
        period, bound = int(m.group(5)), int(m.group(7))
        if not 1 < period <= 10000 or not 0 < bound < period:
            fail(f'a remainder test needs a period above 1 and a bound inside it: {text!r}')
        low, high = (0, bound - 1) if m.group(6) == '<' else (bound, period - 1)
    return first, last, period, low, high


def parse_value(text, fail):
    """(per frame, added, mask, divisor) of a value `A`, `f`, `Kf`, `f+A`, `A-Kf` ... with an
    optional `/D` and `&M`: a whole number linear in the frame, divided by D (toward zero), its
    low bits kept when masked."""
    m = re.fullmatch(r'([^&/]+)(?:/([0-9]+))?(?:&([0-9]+))?', text)
    if not m:
        fail(f'bad value: {text!r}')
    divisor = int(m.group(2)) if m.group(2) else 1
    if not 1 <= divisor <= MOST_DIVISOR:
        fail(f'a value divides by 1 to {MOST_DIVISOR}: {text!r}')
    mask = int(m.group(3)) if m.group(3) else 0
    if mask not in (0, 255, 65535):
        fail(f'a value keeps its low 8 or 16 bits: {text!r}')
    terms = re.findall(r'([+-]?)([0-9]*)(f?)', m.group(1))
    if ''.join(''.join(t) for t in terms) != m.group(1):
        fail(f'bad value: {text!r}')
    per, add, seen = 0, 0, False
    for sign, number, frame in terms:
        if not number and not frame:
            continue
        seen = True
        k = (-1 if sign == '-' else 1) * (int(number) if number else 1)
        if frame:
            per += k
        else:
            add += k
    if not seen or abs(per) > 1000 or abs(add) > 2**20:
        fail(f'bad value: {text!r}')
    return per, add, mask, divisor


def parse_call(number, args, builders, fail):
    """(builder, [(kind, value)], times, sweep index, sweep values) of `Name arg... [xN]`, one
    argument `{a,b,c}` or `{a..b}` or `{a..b/s}` taking each value in turn."""
    words = re.findall(r'"[^"]*"|[^\s"]+', args)
    if not words:
        fail('a call names a builder')
    returns = len(words) > 1 and words[-1] == 'returns'
    if returns:
        words = words[:-1]
    times, group = 1, 1
    m = re.fullmatch(r'x([0-9]+)(?::([0-9]+))?', words[-1]) if len(words) > 1 else None
    if m:
        times = int(m.group(1))
        group = int(m.group(2)) if m.group(2) else 1
        words = words[:-1]
        if not 1 <= times <= MOST_TIMES:
            fail(f'a call runs 1 to {MOST_TIMES} times: {args!r}')
        if not 1 <= group <= MOST_GROUP:
            fail(f'a group holds 1 to {MOST_GROUP} calls: {args!r}')
    name, values = words[0], words[1:]
    if name not in builders:
        fail(f'unknown builder: {name!r}')
    kinds = builders[name]
    if len(values) != len(kinds):
        fail(f'{name} takes {len(kinds)} arguments ({",".join(kinds) or "none"}), not {len(values)}')
    parsed, sweep_index, sweep = [], -1, []
    for index, (kind, value) in enumerate(zip(kinds, values)):
        if value.startswith('{'):
            m = re.fullmatch(r'\{(-?[0-9]+)\.\.(-?[0-9]+)(?:/([0-9]+))?\}', value)
            if m:
                step = int(m.group(3)) if m.group(3) else 1
                sweep = list(range(int(m.group(1)), int(m.group(2)) + 1, max(step, 1)))
            elif re.fullmatch(r'\{-?[0-9]+(,-?[0-9]+)*\}', value):
                sweep = [int(v) for v in value[1:-1].split(',')]
            else:
                fail(f'a sweep is {{a,b,c}}, {{a..b}} or {{a..b/s}}: {value!r}')
            if kind == 'texture' or sweep_index >= 0 or not 1 <= len(sweep) <= MOST_SWEEP:
                fail(f'a call sweeps one number argument over 1 to {MOST_SWEEP} values: {args!r}')
            sweep_index = index
            parsed.append((kind, 0 if kind == 'int' else 0.0))
            continue
        parsed.append((kind, EFFECT_IDS.parse_argument(number, value, kind, name)))
    return name, parsed, times, sweep_index, sweep, group, returns


def parse_mode(args, fail):
    m = re.fullmatch(r'0x([0-9A-Fa-f]+)(?: ([a-z0-9]+) (\S+))?', args)
    if not m or int(m.group(1), 16) == 0 or int(m.group(1), 16) & (int(m.group(1), 16) - 1):
        fail(f'a mode is one bit "0xB", with an optional field and value: {args!r}')
    field = m.group(2)
    if field is not None and field not in FIELDS:
        fail(f'unknown field: {field!r}')
    value = parse_value(m.group(3), fail) if field else (0, 0, 0, 1)
    return int(m.group(1), 16), field, value


def parse_step(number, action, args, builders, fail):
    if action == 'call':
        return ('call', parse_call(number, args, builders, fail))
    if action in ('mode', 'always-mode'):
        return ('mode', parse_mode(args, fail))
    if action == 'tint':
        if args == 'random':
            return ('tint', None)
        parts = args.split(' ')
        if len(parts) != 3:
            fail(f'a tint is three values or "random": {args!r}')
        return ('tint', [parse_value(p, fail) for p in parts])
    if action == 'spin':
        if not re.fullmatch(r'-?[0-9]+(\.[0-9]+)?', args):
            fail(f'a spin is a number of degrees: {args!r}')
        return ('spin', float(args))
    if action == 'blink':
        parts = args.split(' ')
        wave = len(parts) == 4 and parts[3] == 'wave'
        if len(parts) != 3 and not wave:
            fail(f'a blink is three values, then "wave" when the master waves too: {args!r}')
        return ('blink', ([parse_value(p, fail) for p in parts[:3]], wave))
    if action == 'message':
        m = re.fullmatch(r'(stop) ([0-9]+)|(number) 0x([0-9A-Fa-f]{8})', args)
        if not m:
            fail(f'a message is "stop ID" or "number 0xAARRGGBB": {args!r}')
        return ('message', ('stop', int(m.group(2))) if m.group(1) else ('number', int(m.group(4), 16)))
    if args != '-':
        fail(f'a {action} has no arguments: {args!r}')
    return (action, None)


def parse(lines):
    rows = []
    ends_of = {}
    builders, inline = inline_ids()
    for number, line in tsvgen.data_lines(lines):
        def fail(message):
            raise SystemExit(f'line {number}: {message}')
        cells = line.split('\t')
        if len(cells) != 8:
            fail(f'expected 8 cells separated by tabs (ids, frame, action, wave, height, place, ends, args): {line!r}')
        ids = tsvgen.id_ranges(cells[0], ID_LAST, 'ids', 'id', fail)
        action, wave, height, place, ends, args = cells[2:]
        if action not in ACTIONS:
            fail(f'unknown action: {action!r}')
        frames = parse_frames(cells[1], fail)
        if place not in PLACES:
            fail(f'unknown place: {place!r}')
        if ends not in ENDS:
            fail(f'ends is str, lives or quiet: {ends!r}')
        if not re.fullmatch(r'-?[0-9]+(\.[0-9]+)?', height):
            fail(f'height is not a number: {height!r}')
        data = None
        if action == 'cue':
            if wave == '-' or '%' in wave:
                fail(f'a cue needs a wave without "%": {wave!r}')
            try:
                data = wave.encode('cp949')
            except UnicodeEncodeError:
                fail(f'wave {wave!r} has no CP949 form')
            if len(data) > NAME_BYTES:
                fail(f'wave longer than {NAME_BYTES} bytes: {wave!r}')
        elif wave != '-':
            fail(f'only a cue has a wave: {wave!r}')
        if (place == 'master-offset') != (action == 'stroffset' and place == 'master-offset'):
            fail('only an offset row is measured less the master\'s offset')
        if place == 'overhead' and action != 'cue':
            fail('only a cue plays overhead')
        speed, life, step = 0.0, 0, None
        if action in STEP_ACTIONS:
            step = parse_step(number, action, args, builders, fail)
            for i in ids:
                if i not in inline:
                    fail(f'id {i} runs operations but its row of effectids.tsv is not "inline"')
        elif action == 'pillar':
            m = re.fullmatch(r'([0-9]+(?:\.[0-9]+)?) ([0-9]+)', args)
            if not m:
                fail(f'a pillar takes a rise speed and a lifetime: {args!r}')
            speed, life = float(m.group(1)), int(m.group(2))
        elif args != '-':
            fail(f'only a pillar has arguments: {args!r}')
        for i in ids:
            if ends_of.setdefault(i, ends) != ends:
                fail(f'the rows of id {i} disagree on ends')
            rows.append((i, len(rows), frames, action, data, float(height), place, ends, speed, life, step))
    rows.sort(key=lambda r: (r[0], r[1]))
    check_groups(rows)
    return rows


def check_groups(rows):
    """A call `xN:G` repeats itself and the G-1 calls after it of its id, each once a turn."""
    for index, row in enumerate(rows):
        step = row[10]
        if not step or step[0] != 'call' or step[1][5] == 1:
            continue
        group = step[1][5]
        members = rows[index + 1:index + group]
        if len(members) != group - 1 or any(
                m[0] != row[0] or not m[10] or m[10][0] != 'call' or m[10][1][2] != 1 or m[10][1][5] != 1
                for m in members):
            raise SystemExit(f'id {row[0]}: a group of {group} takes the {group - 1} calls after it, each run once')


def c_value(value):
    per, add, mask, divisor = value
    if divisor != 1:
        return f'{{{per}, {add}, {mask}u, {divisor}}}'
    return f'{{{per}, {add}, {mask}u}}'


def c_step(step):
    """The CueStep of a row's operation: {builder, args, times, sweep index, sweep count, sweep,
    bit, field, value, random tint, tint, spin}, then, when any is set, {group, returns, message,
    message argument, blink waves}."""
    kind, data = step
    builder, args, times, sweep_index, sweep, group, returns = 'nullptr', '{}', 1, -1, [], 1, False
    bit, field, value, random, tint, spin = 0, '-', (0, 0, 0, 1), 'false', [(0, 0, 0, 1)] * 3, 0.0
    message, message_arg, blink_wave = None, 0, False
    if kind == 'call':
        name, parsed, times, sweep_index, sweep, group, returns = data
        builder = f'"{name}"'
        record = ', '.join(EFFECT_IDS.c_argument(k, v) for k, v in parsed)
        args = f'{{{len(parsed)}, {{{record}}}}}'
    elif kind == 'mode':
        bit, field, value = data
        field = field or '-'
    elif kind == 'tint':
        if data is None:
            random = 'true'
        else:
            tint = data
    elif kind == 'blink':
        tint, blink_wave = data
    elif kind == 'message':
        message, message_arg = data
    elif kind == 'spin':
        spin = data
    field_name = 'kNone' if field == '-' else FIELDS[field]
    sweep_text = ', '.join(str(v) for v in sweep)
    tint_text = ', '.join(c_value(v) for v in tint)
    more = ''
    if group != 1 or returns or message or blink_wave:
        message_name = MESSAGES[message] if message else 'kNone'
        more = (f', {group}, {"true" if returns else "false"}, CueMessage::{message_name}, 0x{message_arg:X}u, '
                f'{"true" if blink_wave else "false"}')
    return (f'    {{{builder}, {args}, {times}, {sweep_index}, {len(sweep)}, {{{sweep_text}}}, 0x{bit:X}u, '
            f'CueField::{field_name}, {c_value(value)}, {random}, {{{tint_text}}}, {spin!r}f{more}}},\n')


def main():
    write, path = tsvgen.command_line(__doc__, DEFAULT_INPUT)
    with open(path, encoding='utf-8') as f:
        rows = parse(f.readlines())
    out = io.StringIO()
    out.write('// Generated by scripts/gen-cue-scripts.py; edit src/effects/scripted/cuescripts.tsv, not this file.\n')
    out.write(f'// {len(rows)} rows of {len(set(r[0] for r in rows))} ids.\n')
    out.write('#include "effects/scripted/cuescripts.h"\n\n')
    steps = [r[10] for r in rows if r[10] is not None]
    if steps:
        out.write('namespace {\n\n')
        out.write('// {builder, arguments, times, swept argument, sweep count, sweep, bit, field, value, random tint, '
                  'tint, spin}\n')
        out.write('const CueStep kCueSteps[] = {\n')
        for step in steps:
            out.write(c_step(step))
        out.write('};\n\n}  // namespace\n\n')
    out.write('// {id, frame, action, wave, height, place, lives its duration, pillar rise speed, pillar lifetime,\n'
              '//  last frame, remainder period, lowest and highest remainder, operation}\n')
    out.write('const CueRow kCueRows[] = {\n')
    step_index = 0
    for i, _, frames, action, data, height, place, ends, speed, life, step in rows:
        first, last, period, low, high = frames
        wave = 'nullptr' if data is None else c_string(data)
        comment = ''
        if data is not None and any(b >= 0x80 for b in data):
            comment = '  // ' + data.decode('cp949')
        step_text = 'nullptr'
        quiet = ', true' if ends == 'quiet' else ''
        if step is not None:
            step_text = f'&kCueSteps[{step_index}]'
            step_index += 1
        out.write(f'    {{{i}, {first}, CueAction::{ACTIONS[action]}, {wave}, {height!r}f, CuePlace::{PLACES[place]}, '
                  f'{ENDS[ends]}, {speed!r}f, {life}, {last}, {period}, {low}, {high}, {step_text}{quiet}}},{comment}\n')
    out.write('};\n')
    out.write(f'const size_t kCueRowCount = {len(rows)};\n')
    tsvgen.emit(out.getvalue(), OUTPUT, write)


if __name__ == '__main__':
    main()
