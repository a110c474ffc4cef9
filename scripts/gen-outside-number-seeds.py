#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of numbers from outside that once overflowed or froze
# the client into tests/fuzz/seeds/gamepackets/ (the files are committed; the unit test
# tests/modes/game/packets/outsidenumberstreams_test.cpp plays them too): the camera packet of a
# rotation of 1e20 (15 bytes), two cart additions of one index whose counts sum past 2^31 (62
# bytes), a character beside the player whose gauge gets 1,000,000,000 of 100 hit points (83
# bytes), and repeated additions of one index through every list that merges counts, then
# removals of the most negative and the largest amounts.
# Usage: scripts/gen-outside-number-seeds.py
import struct

from gamepacketseeds import OUT, fixed, write

HUGE = 0x7FFFFFF0
INDEX = 5
ITEM = 1201
OTHER = 110010


def camera(mode, range_, rotation, latitude):
    return struct.pack('<HB', 0x0A78, mode) + struct.pack('<fff', range_, rotation, latitude)


def untyped_add(pid, index, count, size):
    return fixed(pid, struct.pack('<HiiBBB', index, count, ITEM, 1, 0, 0), size)


def typed_add(pid, index, count, size):
    return fixed(pid, struct.pack('<HiiBBBB', index, count, ITEM, 4, 1, 0, 0), size)


def packed_position(x, y, direction):
    return bytes([(x >> 2) & 0xFF, ((x & 3) << 6 | (y >> 4)) & 0xFF, ((y & 0xF) << 4 | direction) & 0xFF])


def character_standing(actor, x, y):
    # Type 0 (a character), the id, the speed; the rest of the look 0 up to the place and the level.
    body = struct.pack('<BIh', 0, actor, 150) + bytes(38) + packed_position(x, y, 0) + bytes(3) + struct.pack('<h', 1)
    return fixed(0x0078, body, 55)


def hit_points(actor, hp, max_hp):
    return fixed(0x080E, struct.pack('<Iii', actor, hp, max_hp), 14)


def removal(pid, index, amount):
    return fixed(pid, struct.pack('<HI', index, amount & 0xFFFFFFFF), 8)


additions = []
for _ in range(3):
    additions += [untyped_add(0x0124, INDEX, HUGE, 31), typed_add(0x01C5, INDEX, HUGE, 32),
                  typed_add(0x01C4, INDEX, HUGE, 32), typed_add(0x0A0B, INDEX, HUGE, 57),
                  typed_add(0x0A0A, INDEX, HUGE, 57)]
removals = [removal(pid, INDEX, amount) for pid in (0x0125, 0x00F6) for amount in (-0x80000000, 0x7FFFFFFF, -1)]

seeds = {
    'camera_rotation_of_1e20': [camera(0, 300.0, 1e20, -45.0)],
    'cart_additions_of_one_index_past_2_31': [untyped_add(0x0124, INDEX, HUGE, 31)] * 2,
    'gauge_of_a_billion_of_100_hit_points':
        [character_standing(OTHER, 1, 1), hit_points(OTHER, 1000000000, 100), hit_points(OTHER, -1000000000, 100)],
    'repeated_additions_of_one_index_then_hostile_removals': additions + removals,
}
for name, packets in seeds.items():
    write(name, packets)
    print(name, sum(len(p) for p in packets))
