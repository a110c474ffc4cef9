#!/usr/bin/env python3
# Writes the dress-room fuzz target's seeds into tests/fuzz/seeds/dressroom/ (the files are
# committed): the player's sex, job and worn values, then each of the four lists (a shape byte: bit
# 7 endless, the rest a third of the entry count; then each entry's kind, name and id), then the
# actions on the window.
# Usage: scripts/gen-dressroom-seeds.py
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
OUT = os.path.join(ROOT, 'tests/fuzz/seeds/dressroom')

TEXT, NUMBER, NOTHING = 0, 1, 2


def player(sex, job, head_palette, head_style, body_palette):
    return struct.pack('<Biiii', sex, job, head_palette, head_style, body_palette)


def dress_list(entries, endless=False):
    data = bytes([(0x80 if endless else 0) | ((len(entries) + 2) // 3)])
    for kind, name, ident in entries:
        data += bytes([kind])
        if kind == TEXT:
            data += bytes([len(name)]) + name
        elif kind == NUMBER:
            data += struct.pack('<i', int(name))
        data += struct.pack('<i', ident)
    return data


def actions(*steps):
    return bytes(steps)


def write(seed, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, seed), 'wb') as f:
        f.write(data)


plain = [(TEXT, b'ash', 3), (TEXT, b'rose', 5), (TEXT, b'gold', 9)]
write('four_lists_and_every_action',
      player(0, 7, 5, 1, 0) + dress_list(plain) + dress_list([(TEXT, b'short', 1), (TEXT, b'long', 2), (TEXT, b'x', 3)]) +
      dress_list([], endless=True) + dress_list([(TEXT, b'robe', 70), (NUMBER, b'12', 71), (NOTHING, b'', 0)]) +
      actions(0, 3, 1, 1, 2, 6, 3, 0, 2, 1, 255, 2, 3))
write('names_with_zero_bytes_and_no_names',
      player(1, -1, -7, 0x7FFFFFFF, 0) + dress_list([(TEXT, b'a\x00b', -1), (TEXT, b'', 0), (NOTHING, b'', 4)]) +
      dress_list([(NUMBER, b'-5', 2), (TEXT, b'\xb8\xde', 8), (TEXT, b'\xff' * 40, 9)]) + dress_list([]) +
      dress_list([], endless=True) + actions(0, 2, 1, 0, 0, 0xFF, 3, 1, 200, 3, 0, 7, 3))
