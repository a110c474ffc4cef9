#!/usr/bin/env python3
# Writes the scripted-effect fuzz target's seeds into tests/fuzz/seeds/keseffect/ (the files are
# committed): the demo's effects and the ids at the tables' edges launched on the master, their
# messages, ticks of every pattern and the master's leave, as tests/fuzz/keseffect_fuzz.cpp reads
# its input (a float is a selector byte of 2 or more, then its four bytes).
# Usage: scripts/gen-keseffect-seeds.py
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests/fuzz/seeds/keseffect')


def f(value):
    return b'\x02' + struct.pack('<f', value)


def launch(effect_id, ticks=1):
    # What 0x10 (on the master, through its launch), id of the table's range, the offset, the angle.
    return bytes([0x10]) + b'\x00' + struct.pack('<i', effect_id) + f(0) + f(0) + f(0) + f(0) + bytes([ticks])


def straight(effect_id, ticks=1):
    # What 0x20 (straight on the master), any id.
    return bytes([0x20]) + b'\x03' + struct.pack('<i', effect_id) + bytes([ticks])


def message(slot, kind, ticks, values=()):
    vectors = b''.join(f(v) for v in (1, 2, 3, 4, 5, 6))
    words = struct.pack('<iiii', 1, 2, 0x3F800000, 4)
    extra = b''.join(struct.pack('<i', v) for v in values)
    return bytes([1, slot]) + vectors + words + b'\x01' + bytes([kind]) + extra + bytes([ticks])


def idle(ticks, count):
    return bytes([4, ticks]) * count


def master_leaves(ticks=1):
    return bytes([0x82, ticks])


master = f(10) + f(0) + f(20)
seeds = {
    'demo_effects_and_their_cues': [launch(67), launch(371), launch(84), launch(228), idle(1, 80)],
    'every_update_ids_without_ticks': [launch(25, 0), launch(145, 0), launch(23, 0), idle(0, 40), idle(3, 40)],
    'ids_past_the_tables': [straight(1595), straight(1600), straight(60000), straight(-1), straight(0x7FFFFFFF),
                            idle(2, 20)],
    'messages_then_the_master_leaves': [launch(1058), message(0, 1, 1, (0xFFFF, 1058)), message(0, 0, 1),
                                        message(0, 2, 1), message(0, 3, 1, (33,)), launch(19), launch(243),
                                        master_leaves(), idle(1, 20)],
}
os.makedirs(OUT, exist_ok=True)
for name, parts in seeds.items():
    with open(os.path.join(OUT, name), 'wb') as out:
        out.write(master + b''.join(parts))
