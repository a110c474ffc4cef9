#!/usr/bin/env bash
# Checks that no call in src/ passes a state or a message as a bare number: the state of
# ChangeState (its first argument) and the message of HandleMessage and SendMsg (the second of the
# six-argument form, sender first; the first of the five-argument form of the modes) name it from
# its list: actors/actorstates.h, world/scenemessages.h, core/shell/messagenumbers.h,
# core/shell/gamerequestids.h. A window id is named once, in ui/windowids.h: a constant elsewhere
# whose name says it is a window's (it ends in WindowId, Wnd or Window, maybe with digits, or begins
# with kWindowId; a message, command, state, hot key, record or request of a window says so in its
# name) must not be given a bare number, it refers to that list's name. Comments and texts are not
# read. Fails and lists the calls and the constants.
# Usage: scripts/check-raw-numbers.sh [ROOT]  (ROOT defaults to this repository)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
[ -d "$root/src" ] || { echo "check-raw-numbers: no src/ in $root" >&2; exit 1; }
exec python3 - "$root" <<'PYTHON'
import os
import re
import sys

root = sys.argv[1]
CALL = re.compile(r'\b(ChangeState|HandleMessage|SendMsg)\s*\(')
# A whole number, maybe signed, suffixed, parenthesised or cast: 12, -1, 0x53u, (83), int{7}.
NUMBER = r'[-+]?\s*(?:0[xX][0-9a-fA-F]+|[0-9]+)[uUlL]*'
RAW = re.compile(r'\(?\s*' + NUMBER + r'\s*\)?|static_cast<[^<>]*>\(\s*' + NUMBER + r'\s*\)|\w+\{\s*' + NUMBER + r'\s*\}')


# What the check does not read: comments (a block one may run to the end), texts and characters
# (each to its closing quote or the line's end; a quote after a letter or digit is a digit
# separator). One expression over the whole file: a scan by character took most of the run.
HIDDEN = re.compile(r"""//[^\n]*|/\*.*?(?:\*/|\Z)|"(?:\\.|[^"\\\n])*"?|(?<![^\W_])'(?:\\.|[^'\\\n])*'?""", re.DOTALL)
NOT_NEWLINE = re.compile(r'[^\n]')


def blank(text):
    """The text with comments, texts and characters blanked out (lines kept where they are)."""
    return HIDDEN.sub(lambda hidden: NOT_NEWLINE.sub(' ', hidden.group(0)), text)


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends at start, or None when it does not close."""
    args, depth, begin = [], 0, start
    for i in range(start, len(text)):
        c = text[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(text[begin:i])
                return args
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(text[begin:i])
            begin = i + 1
    return None


# A constant's declaration with a bare number (an enumerator too): kName = 12, kName{12}.
DECLARATION = re.compile(r'\b(k\w+)\s*(?:=(?!=)\s*|\{\s*)\(?\s*(' + NUMBER + r')\s*\)?\s*[,;}]')
SAYS_WINDOW = re.compile(r'(?:Window|Wnd)(?:Id)?[0-9]*$|^kWindowId')
SAYS_OTHER = re.compile(r'Msg|Message|Cmd|State|HotKey|Record|Req')
WINDOW_IDS = os.path.join('src', 'ui', 'windowids.h')

found = []
windows = []
for folder, _, files in os.walk(os.path.join(root, 'src')):
    for name in sorted(files):
        if not name.endswith(('.h', '.hpp', '.cpp', '.cc')):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8', errors='replace') as f:
            text = blank(f.read())
        for call in CALL.finditer(text):
            args = arguments(text, call.end())
            if not args:
                continue
            which = 1 if call.group(1) != 'ChangeState' and len(args) >= 6 else 0
            if RAW.fullmatch(args[which].strip()):
                line = text.count('\n', 0, call.start()) + 1
                shown = ', '.join(' '.join(a.split()) for a in args)
                found.append(f'{os.path.relpath(path, root)}:{line}: {call.group(1)}({shown})')
        if os.path.relpath(path, root) == WINDOW_IDS:
            continue
        for declared in DECLARATION.finditer(text):
            name = declared.group(1)
            if SAYS_WINDOW.search(name) and not SAYS_OTHER.search(name):
                line = text.count('\n', 0, declared.start()) + 1
                windows.append(f'{os.path.relpath(path, root)}:{line}: {name} = {" ".join(declared.group(2).split())}')
if found:
    print('A state or message passed as a bare number (name it from its list):', file=sys.stderr)
    print('\n'.join(found), file=sys.stderr)
if windows:
    print('A window id given as a number outside ui/windowids.h (refer to its name there):', file=sys.stderr)
    print('\n'.join(windows), file=sys.stderr)
if found or windows:
    sys.exit(1)
print('check-raw-numbers: ok')
PYTHON
