#!/usr/bin/env python3
"""Lists pairs of functions of the effect primitives that are near-copies of each other.

The primitive families share one arc walk, one set of emitters and one table file, so that no
type carries its own copy of another's loop. This check holds them to it: every function over
12 lines of the .cpp files given (by default those of src/effects/primitives/) is reduced to its
shape, its names and numbers blanked and its comments and spacing dropped, and two functions of
the same shape are a pair. Prints each pair with the files and lines; exits 1 when it found any.

Usage: scripts/find-prim-copies.py [FILE_OR_FOLDER...]
"""
import os
import re
import sys

MOST_LINES = 12
DEFAULT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'effects', 'primitives')
KEYWORDS = {
    'auto', 'bool', 'break', 'case', 'const', 'constexpr', 'continue', 'default', 'do', 'double', 'else',
    'float', 'for', 'if', 'int', 'return', 'static', 'static_cast', 'struct', 'switch', 'void', 'while',
}
# A line that opens a function body at the file's top level (or in a namespace).
FUNCTION_HEAD = re.compile(r'^[A-Za-z_][\w:<>,\s\*&]*\b([A-Za-z_]\w*)\s*\([^;{}]*\)\s*(const\s*)?\{\s*$')
NAMESPACE = re.compile(r'^\s*namespace\b[^{]*\{\s*$')


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    return re.sub(r'//[^\n]*', '', text)


def shape(body):
    body = re.sub(r'\b\d[\w.]*\b', '0', body)
    body = re.sub(r'\b[A-Za-z_]\w*\b', lambda m: m.group(0) if m.group(0) in KEYWORDS else 'n', body)
    return re.sub(r'\s+', '', body)


def functions(path):
    """(name, first line, line count, shape) of each function of the file."""
    with open(path, encoding='utf-8') as f:
        lines = strip_comments(f.read()).split('\n')
    found = []
    depth = 0  # braces open, namespaces not counted
    i = 0
    while i < len(lines):
        line = lines[i]
        if NAMESPACE.match(line):
            i += 1
            continue
        head = FUNCTION_HEAD.match(line) if depth == 0 else None
        if not head:
            depth += line.count('{') - line.count('}')
            depth = max(depth, 0)
            i += 1
            continue
        open_braces = 0
        body = []
        start = i
        while i < len(lines):
            open_braces += lines[i].count('{') - lines[i].count('}')
            body.append(lines[i])
            i += 1
            if open_braces <= 0:
                break
        found.append((head.group(1), start + 1, len(body), shape('\n'.join(body[1:]))))
    return found


def sources(args):
    for arg in args or [DEFAULT_ROOT]:
        if os.path.isdir(arg):
            for name in sorted(os.listdir(arg)):
                if name.endswith('.cpp'):
                    yield os.path.join(arg, name)
        else:
            yield arg


def main():
    by_shape = {}
    for path in sources(sys.argv[1:]):
        for name, line, count, body in functions(path):
            if count > MOST_LINES:
                by_shape.setdefault(body, []).append(f'{os.path.basename(path)}:{line} {name}')
    pairs = [places for places in by_shape.values() if len(places) > 1]
    for places in pairs:
        print('near-copies: ' + ', '.join(places))
    return 1 if pairs else 0


if __name__ == '__main__':
    sys.exit(main())
