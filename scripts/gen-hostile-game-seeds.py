#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of hostile numbers into tests/fuzz/seeds/gamepackets/
# (the files are committed; the unit test tests/modes/game/packets/hostilestreams_test.cpp plays
# them too): a hundred packets of coded ids with random bodies of hostile words (the bit patterns of
# NaN and infinite floats, the extreme integers), then named moves (0x07F7) of characters with cells
# at the grid's corners and far off it, speeds of 0 and every sign, move times of NaN and infinite
# patterns, then moves, placements and the player's own move. The random bodies follow a fixed seed,
# so a run writes the same files. Usage: scripts/gen-hostile-game-seeds.py
import os
import random
import re
import struct

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
out = os.path.join(root, 'tests/fuzz/seeds/gamepackets')
lengths = {}
for m in re.finditer(r'\{0x([0-9A-Fa-f]+), 0x([0-9A-Fa-f]+), (-?\d+), (\d+), (\d)\}', open(os.path.join(root, 'src/network/packetlengthdata.cpp')).read()):
    a, b, n, mn = int(m.group(1), 16), int(m.group(2), 16), int(m.group(3)), int(m.group(4))
    for i in range(a, b + 1): lengths[i] = (n, mn)
coded = []
for line in open(os.path.join(root, 'src/modes/game/packets/codedids.tsv')):
    if line.startswith('#') or not line.strip(): continue
    pid = int(line.split('\t')[0], 16)
    if pid in lengths: coded.append(pid)

NAN, NNAN, INF, NINF = 0x7FC00000, 0xFFC00000, 0x7F800000, 0xFF800000
HOSTILE32 = [NAN, NNAN, INF, NINF, 0x7F7FFFFF, 0xFF7FFFFF, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0, 1, 0x00000001]
HOSTILE16 = [0, 1, 0x7FFF, 0x8000, 0xFFFF, 0x7FC0, 0x7F80, 0xFF80]

def packet(pid, body):
    n, mn = lengths[pid]
    if n == -1:
        size = max(mn, 4 + len(body))
        data = struct.pack('<HH', pid, size) + body
    else:
        size = n
        data = struct.pack('<H', pid) + body
    data = data[:size]
    return data + bytes(size - len(data))

def random_body(rng, pid):
    n, mn = lengths[pid]
    size = (mn + rng.randrange(0, 48)) if n == -1 else n
    words = []
    while sum(len(w) for w in words) < size:
        k = rng.randrange(4)
        words.append(struct.pack('<I', rng.choice(HOSTILE32)) if k == 0 else
                     struct.pack('<H', rng.choice(HOSTILE16)) if k == 1 else
                     bytes(rng.randrange(256) for _ in range(rng.randrange(1, 6))))
    body = b''.join(words)[:size - (4 if n == -1 else 2)]
    return packet(pid, body)

def packed_move(sx, sy, gx, gy, subx, suby):
    return bytes([(sx >> 2) & 0xFF, ((sx & 3) << 6 | (sy >> 4)) & 0xFF, ((sy & 0xF) << 4 | (gx >> 6)) & 0xFF,
                  ((gx & 0x3F) << 2 | (gy >> 8)) & 0xFF, gy & 0xFF, (subx & 0xF) << 4 | (suby & 0xF)])

def named_move(pid, actor, speed, move_start, move, job=4001, extra=None):
    # The named move's layout: type 4, id 5, speed 9, job 19, move start 33, position 63, level 71, name 75.
    p = bytearray(75)
    struct.pack_into('<HH', p, 0, pid, 75 + 8)
    p[4] = 0
    struct.pack_into('<I', p, 5, actor)
    struct.pack_into('<H', p, 9, speed & 0xFFFF)
    struct.pack_into('<H', p, 19, job & 0xFFFF)
    struct.pack_into('<I', p, 33, move_start & 0xFFFFFFFF)
    p[63:69] = move
    struct.pack_into('<H', p, 71, 99)
    for offset, value in (extra or {}).items(): struct.pack_into('<I', p, offset, value)
    return bytes(p) + b'hostile\0'

def other_moves(actor, move, tick):
    return packet(0x0086, struct.pack('<I', actor) + move + struct.pack('<I', tick & 0xFFFFFFFF))

def player_moves(move, tick):
    return packet(0x0087, struct.pack('<I', tick & 0xFFFFFFFF) + move)

def place_cell(actor, x, y):
    return packet(0x01FF, struct.pack('<Ihh', actor, x, y))

def hostile_moves(ids):
    stream = []
    for i, actor in enumerate(ids):
        for speed in (0, 1, 0x7FFF, 0x8000, 0xFFFF, 150):
            for start in (0, 0xFFFFFFFF, NAN, INF, NINF, 0x7FFFFFFF):
                move = packed_move(*[(0, 0, 63, 63, 0, 0), (1023, 1023, 0, 0, 15, 15), (32, 32, 32, 32, 8, 8),
                                     (63, 0, 0, 63, 15, 0), (1023, 0, 31, 31, 0, 15)][(speed + start + i) % 5])
                stream.append(named_move(0x07F7, actor, speed, start, move, extra={15: NAN, 49: INF}))
        stream.append(other_moves(actor, packed_move(10, 10, 1023, 1023, 15, 15), NAN))
        stream.append(other_moves(actor, packed_move(1023, 1023, 10, 10, 0, 0), 0xFFFFFFFF))
        stream.append(place_cell(actor, -32768, 32767))
        stream.append(place_cell(actor, 63, 63))
        stream.append(player_moves(packed_move(32, 32, 1023, 0, 15, 15), INF))
    return stream

rng = random.Random(72)
hostile = [random_body(rng, rng.choice(coded)) for _ in range(100)]
ids = [110001, 2000001, 0x7FC00000, 0x7F800000, 120001]
seeds = {
    'hostile_stream_then_named_moves': bytes([0]) + b''.join(hostile + hostile_moves(ids)),
    'named_moves_of_extreme_cells_speeds_and_times': bytes([0x06]) + b''.join(hostile_moves(ids)),
    'nan_and_infinite_float_fields_in_every_coded_id':
        bytes([0x01]) + b''.join(packet(pid, (struct.pack('<I', HOSTILE32[pid % 4]) * 64)) for pid in coded[::3]) +
        b''.join(hostile_moves([110002])),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), 'wb') as f: f.write(data)
    print(name, len(data))
