#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of the guild storage log as it is paged (0x09DA in two
# parts, 25 records put in and 3 taken out: three pages of the put-in tab) and of the warp list
# (0x0ABF with a map, "Random", "cancel", an empty name and a name that fills its 16 bytes) into
# tests/fuzz/seeds/gamepackets/ (the files are committed), then the same lists with lengths that
# cut their last record. The first byte of a seed is the fuzz target's flags (0).
# Usage: scripts/gen-storage-log-warp-seeds.py
import struct

from gamepacketseeds import name, variable, write

PUT_IN = 1
TAKEN_OUT = 2
LOG_PART = 0
LOG_LAST_PART = 1


def log_record(index, action):
    return (struct.pack('<IIiBi', index, 501 + index % 4, 100 + index, action, 4) + bytes(8) +
            struct.pack('<Bh', 1, 3) + struct.pack('<4I', 0, 0, 0, 0) + name('Who%d' % index) +
            name('2026-12-19 10:%02d' % index) + b'\x00')


def log_part(result, records):
    return variable(0x09DA, struct.pack('<hh', result, len(records)) + b''.join(records))


def warp(names):
    return variable(0x0ABF, b''.join(n[:16] + bytes(16 - len(n[:16])) for n in names))


records = [log_record(i, PUT_IN if i < 25 else TAKEN_OUT) for i in range(28)]
paging = [log_part(LOG_PART, records[:15]), log_part(LOG_LAST_PART, records[15:])]
warps = [warp([b'prontera.gat', b'Random', b'cancel', b'', b'abcdefghijklmnop'])]
hostile = [
    # A last record cut short, and a warp list whose last name lacks bytes.
    variable(0x09DA, struct.pack('<hh', LOG_LAST_PART, 2) + records[0] + records[1][:50]),
    variable(0x0ABF, name('izlude.gat', 16) + b'abc'),
]

write('guild_storage_log_paging', paging)
write('warp_list_window', warps)
write('storage_log_warp_hostile_lengths', hostile)
