#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of the shop, cash-shop, shop-search, buying-store,
# guild-storage, party-booking, social and swap-set packets into tests/fuzz/seeds/gamepackets/ (the
# files are committed): each id once with a plain body, then the list packets with counts and
# lengths that do not match what arrived. The first byte of a seed is the fuzz target's flags (0).
# Usage: scripts/gen-shop-party-seeds.py
import struct

from gamepacketseeds import fixed, name, variable, write


def search_record(shop, number, options):
    body = struct.pack('<II', shop, shop + 1) + name('Stall', 80) + struct.pack('<IBIhB', number, 4, 100, 2, 7)
    body += struct.pack('<4I', 4001, 0, 0, 0)
    for i in range(5):
        body += struct.pack('<HHB', options[i] if i < len(options) else 0, 9, 0)
    return body


def log_record(who, when, action, number):
    return (struct.pack('<IIiBi', 1, number, 3, action, 4) + bytes(8) + struct.pack('<Bh', 1, 3) +
            struct.pack('<4I', 0, 0, 0, 0) + name(who) + name(when) + b'\x00')


def booking(bid, leader):
    return struct.pack('<i', bid) + name(leader) + struct.pack('<IhBb', 0, 50, 0, 0) + struct.pack('<6h', 4, -1, -1, -1, -1, -1)


shops = [
    variable(0x00C7, struct.pack('<hii', 2, 10, 12) + struct.pack('<hii', 3, 20, 22)),
    fixed(0x00CA, b'\x00', 3),
    variable(0x0B4E, struct.pack('<h', 0) + b''.join(struct.pack('<IhI', 1200 + i, 1, 5) for i in range(3))),
    fixed(0x0810, b'\x09', 3),
    variable(0x0287, struct.pack('<II', 10, 20) + struct.pack('<IIBI', 5, 4, 0, 501)),
    fixed(0x0289, struct.pack('<IIH', 1, 2, 0), 12),
    fixed(0x0845, struct.pack('<II', 1, 2), 10),
    fixed(0x0A2B, struct.pack('<III', 1, 2, 0), 14),
    fixed(0x08D3, struct.pack('<II', 1, 2), 10),
    fixed(0x0849, struct.pack('<IhII', 0, 8, 1, 2), 16),
    fixed(0x083A, struct.pack('<HB', 1, 0), 5),
    variable(0x0836, struct.pack('<BBB', 1, 0, 3) + search_record(1, 512, [0, 3, 0, 5])),
    fixed(0x0837, b'\x04', 3),
]
buying = [
    fixed(0x0812, struct.pack('<hi', 2, 12345), 8),
    variable(0x0813, struct.pack('<II', 0, 5000) + struct.pack('<ihBI', 10, 2, 3, 501)),
    fixed(0x081A, struct.pack('<h', 3), 4),
    fixed(0x0824, struct.pack('<hI', 6, 501), 8),
    fixed(0x081C, struct.pack('<hhi', 2, 1, 50), 10),
    fixed(0x0816, struct.pack('<I', 2000001), 6),
    fixed(0x09B2, struct.pack('<II', 512, 0xFFFFFFFF), 10),
    fixed(0x09B3, struct.pack('<I', 512), 6),
]
guild = [
    fixed(0x09BB, struct.pack('<hh', 1, 0), 6),
    fixed(0x09BF, struct.pack('<h', 2), 4),
    variable(0x09DA, struct.pack('<hh', 0, 1) + log_record('Ann', '2026-01-02', 1, 501)),
    variable(0x09DA, struct.pack('<hh', 1, 1) + log_record('Bo', '2026-01-03', 2, 502)),
]
party = [
    fixed(0x0803, struct.pack('<h', 0), 4),
    variable(0x0805, b'\x00' + booking(7, 'Ann') + booking(9, 'Bo'), 5 + 2 * 48),
    fixed(0x0807, struct.pack('<H', 3), 4),
    fixed(0x0809, booking(11, 'Cy'), 50),
    fixed(0x080A, struct.pack('<I6h', 11, 1, 2, -1, -1, -1, -1), 18),
    fixed(0x080B, struct.pack('<I', 11), 6),
    fixed(0x02C9, b'\x01', 3),
    fixed(0x07D8, struct.pack('<IBB', 2, 1, 1), 8),
    fixed(0x0207, struct.pack('<II', 3001, 4001) + b'N' * 24, 34),
    fixed(0x020A, struct.pack('<II', 3001, 4001), 10),
    fixed(0x00DA, b'\x05', 3),
    fixed(0x00D1, b'\x00\x01', 4),
    fixed(0x0AE1, name('Target') + b'\x01\x02', 28),
]
swap = [
    fixed(0x0A98, struct.pack('<HIH', 2, 2, 0), 10),
    fixed(0x0A9A, struct.pack('<HIH', 2, 2, 1), 10),
    variable(0x0A9B, struct.pack('<HI', 2, 2) + struct.pack('<HI', 99, 4) + struct.pack('<HI', 3, 1024)),
    fixed(0x0A9D, struct.pack('<H', 0), 4),
    fixed(0x0AC8, b'', 2),
]
hostile = [
    # Records cut short at the packet's end and counts past the records.
    variable(0x00C7, struct.pack('<hii', 2, 10, 12) + bytes(3)),
    variable(0x0B4E, struct.pack('<h', -1) + bytes(7)),
    variable(0x0836, struct.pack('<BBB', 0, 1, 0) + bytes(140)),
    variable(0x0813, struct.pack('<II', 0, 1) + bytes(10)),
    variable(0x09DA, struct.pack('<hh', 1, 0x7FFF) + bytes(92)),
    variable(0x09DA, struct.pack('<hh', 1, -3)),
    variable(0x0805, b'\x01' + bytes(47)),
    variable(0x0A9B, bytes(5)),
    fixed(0x081C, struct.pack('<hhi', 2, -5, 0x7FFFFFFF), 10),
]

write('shop_and_cash_every_id', shops)
write('buying_store_and_limited_sales_every_id', buying)
write('guild_storage_every_id', guild)
write('party_booking_and_social_every_id', party)
write('swap_set_every_id', swap)
write('shop_party_lists_hostile_lengths', hostile)
