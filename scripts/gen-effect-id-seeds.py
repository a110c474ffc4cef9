#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of effect ids from outside into
# tests/fuzz/seeds/gamepackets/ (the files are committed): the actor effect 0x01F3 with every id
# from 0 to 65,535 on the player and the four actors in turn, and the numbered actor effect 0x019B
# with every kind from 0 to 65,535 on the four actors, 400 packets a file: each id launches an
# effect that steps with the world, so a file of thousands cost the fuzzer tens of milliseconds an
# input, and its mutations as much. The scripted effects the ids start reach their table, their
# script or none, each within its own table.
# Usage: scripts/gen-effect-id-seeds.py
import struct

from gamepacketseeds import fixed, write

PLAYER = 2000001
ACTORS = [PLAYER, 110001, 110002, 110003, 110004]
IDS = 65536
PER_SEED = 400


def actor_effect(pid, actor, effect):
    return fixed(pid, struct.pack('<II', actor, effect), 10)


for first in range(0, IDS, PER_SEED):
    last = min(first + PER_SEED, IDS) - 1
    ids = range(first, last + 1)
    write('actor_effect_ids_%05d_to_%05d' % (first, last),
          [actor_effect(0x01F3, ACTORS[i % len(ACTORS)], i) for i in ids])
    write('numbered_actor_effect_kinds_%05d_to_%05d' % (first, last),
          [actor_effect(0x019B, ACTORS[1 + i % 4], i) for i in ids])
