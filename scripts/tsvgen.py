"""The command line shared by the generators that turn one UTF-8 table into one committed C++ file."""
import os
import re
import sys

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')


def source_path(*parts):
    """A path below the source tree, where the tables and their generated files live."""
    return os.path.join(SOURCE, *parts)


def fail(path, number, message):
    raise SystemExit(f'{path}:{number}: {message}')


def whole(path, number, text, what, low, high):
    """The integer of a cell between low and high, or a stop naming the line and what it is."""
    try:
        value = int(text)
    except ValueError:
        fail(path, number, f'{what} is not a number: {text!r}')
    if not low <= value <= high:
        fail(path, number, f'{what} outside {low} to {high}: {text}')
    return value


def cp949(path, number, text, what):
    """The CP949 bytes of a text the program keeps, or a stop naming the line and what it is."""
    try:
        return text.encode('cp949')
    except UnicodeEncodeError:
        fail(path, number, f'{what} without a CP949 form: {text!r}')


def id_ranges(text, limit, many, one, stop):
    """The ids of a list `a,b-c,...`, each at most `limit`. A list that is not one, or a range that
    runs backwards or past the limit, calls `stop` (which does not return) with a message naming
    `many` or `one`."""
    ids = []
    for part in text.split(','):
        m = re.fullmatch(r'([0-9]+)(?:-([0-9]+))?', part)
        if not m:
            stop(f'bad {many}: {text!r}')
        first = int(m.group(1))
        last = int(m.group(2)) if m.group(2) else first
        if last < first or last > limit:
            stop(f'bad {one} range: {part!r}')
        ids.extend(range(first, last + 1))
    return ids


def data_lines(lines):
    """(line number, line) of each line holding a row: blank lines and '#' comments hold none."""
    for number, line in enumerate(lines, 1):
        line = line.rstrip('\r\n')
        if line.strip() and not line.startswith('#'):
            yield number, line


def read_utf8_lines(path):
    """The file's lines, or a stop naming the first byte that is not UTF-8."""
    with open(path, 'rb') as f:
        raw = f.read()
    try:
        return raw.decode('utf-8').split('\n')
    except UnicodeDecodeError as e:
        raise SystemExit(f'{path}: not UTF-8 at byte {e.start}')


def command_line(doc, default_input, argv=None):
    """(write, input path) of the command line `[--write] [input]` (argv, by default the program's
    arguments); more than one input stops with the usage."""
    args = sys.argv[1:] if argv is None else argv
    write = '--write' in args
    args = [a for a in args if a != '--write']
    if len(args) > 1:
        raise SystemExit(doc)
    return write, args[0] if args else default_input


def emit(text, output, write):
    """Writes the generated text to `output` with --write, else to standard output."""
    if write:
        with open(output, 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
    else:
        sys.stdout.write(text)


def run(doc, default_input, output, parse, render):
    """`[--write] [input]`: parses the table and writes the rendered file to `output` with --write,
    else to standard output."""
    write, path = command_line(doc, default_input)
    emit(render(parse(os.path.basename(path), read_utf8_lines(path))), output, write)


def span_table(head, row_type, array, span, rows, unformatted=True, inside=(), after=()):
    """The text of a generated table file: the `head` lines (comments and includes), then the `rows`
    as the array `array` of `row_type` in an anonymous namespace (between clang-format off and on
    when `unformatted`) with the `inside` lines after it, then the span `span` over the array and
    the `after` lines."""
    out = list(head) + ['', 'namespace {', '']
    if unformatted:
        out.append('// clang-format off')
    out.append(f'constexpr {row_type} {array}[] = {{')
    out += rows
    out.append('};')
    if unformatted:
        out.append('// clang-format on')
    out += inside
    out += ['', '}  // namespace', '', f'constinit const std::span<const {row_type}> {span}({array});']
    out += after
    out.append('')
    return '\n'.join(out)
