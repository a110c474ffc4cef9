#!/usr/bin/env python3
# Writes the game-packet fuzz target's seed of the inline launchers into
# tests/fuzz/seeds/gamepackets/ (the file is committed): the actor effect 0x01F3 with the ids that
# make their objects themselves (1004 afterimages, 1051 halos, 1448 the frost rune and its bursts)
# on the player, on another actor and on an id no actor has, each asked again and again so that the
# afterimages pile up over the target's frames while the world steps them.
# Usage: scripts/gen-inline-launcher-seeds.py
import struct

from gamepacketseeds import fixed, write

PLAYER = 2000001
OTHER = 110001
ABSENT = 777777
IDS = [1004, 1051, 1448]
ROUNDS = 40


def actor_effect(actor, effect):
    return fixed(0x01F3, struct.pack('<II', actor, effect), 10)


write('inline_launchers_on_player_actor_and_absent',
      [actor_effect(actor, effect) for _ in range(ROUNDS) for actor in (PLAYER, OTHER, ABSENT) for effect in IDS])
