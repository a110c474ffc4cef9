"""The command line shared by the generators that turn one UTF-8 table into one committed C++ file."""
import os
import sys


def fail(path, number, message):
    raise SystemExit(f'{path}:{number}: {message}')


def cp949(path, number, text, what):
    """The CP949 bytes of a text the program keeps, or a stop naming the line and what it is."""
    try:
        return text.encode('cp949')
    except UnicodeEncodeError:
        fail(path, number, f'{what} without a CP949 form: {text!r}')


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
