#!/usr/bin/env python3
# Writes the game-packet fuzz target's seeds of the shop, prompt, quest, memorial and mail packets
# into tests/fuzz/seeds/gamepackets/ (the files are committed; the unit test
# tests/modes/game/packets/mailqueststreams_test.cpp plays them too): each id once with a plain body,
# then the mail and quest lists with hostile lengths and counts. The first byte of a seed is the
# fuzz target's flags (0). Usage: scripts/gen-mail-quest-seeds.py
import struct

from gamepacketseeds import fixed, name, variable, write


def mail_entry(kind, mail_id, title_length, title):
    return (struct.pack('<Bq', kind, mail_id) + b'\x00\x04' + name('Guide Maren') + struct.pack('<ih', 600, title_length)
            + title)


def old_mail_entry(mail_id, title_length, title):
    return struct.pack('<q', mail_id) + b'\x00\x06' + name('Maren') + bytes(4) + struct.pack('<ih', 60, title_length) + title


def quest_entry(quest, hunts, wide, claimed=None):
    body = struct.pack('<IBIih', quest, 1, 0, 0, len(hunts) if claimed is None else claimed)
    for target, goal in hunts:
        hid = struct.pack('<q', 77) if wide else struct.pack('<i', 77)
        body += hid + struct.pack('<IIHHHH', 0, target, 0xFFFF, 0xFFFF, 1, goal) + name('Bloblet')
    return body


def quest_added(pid, quest, count, hunts):
    wide = pid == 0x0B0C
    body = struct.pack('<IBiih', quest, 1, 0, 0, count)
    for target in hunts:
        hid = struct.pack('<q', 9) if wide else struct.pack('<i', 9)
        body += hid + struct.pack('<IIHHH', 0, target, 1, 2, 3) + name('Bloblet')
    return fixed(pid, body, 155 if wide else 143)


mail_hostile = []
for t in (-41, -100, 30000):
    mail_hostile.append(variable(0x0AC2, b'\x01' + mail_entry(0, 1, 3, b'One') + mail_entry(0, 2, t, b'Two')
                                 + mail_entry(0, 3, 5, b'Three')))
mail_hostile += [
    variable(0x0AC2, b'\x00'),
    variable(0x09F0, bytes([1, 200, 1]) + old_mail_entry(4, 2, b'Hi') + old_mail_entry(5, -44, b'')),
    variable(0x0A7D, bytes([1, 3, 1]) + old_mail_entry(6, 30000, b'x')),
    variable(0x09EB, bytes([1]) + struct.pack('<qHqB', 4, 60000, -1, 7) + b'Body'),
    variable(0x09EB, bytes([1]) + struct.pack('<qHqB', 4, 4, 5000, 7) + b'Body' + bytes(59 * 3)),
    fixed(0x09F6, bytes([9]) + struct.pack('<q', 4), 11),
    fixed(0x09F4, struct.pack('<qBB', 4, 1, 0), 12),
    fixed(0x09F2, struct.pack('<qBB', 999, 1, 0), 12),
    fixed(0x09ED, bytes([4]), 3), fixed(0x09ED, bytes([200]), 3),
    fixed(0x0A12, name('Maren') + bytes([1]), 27), fixed(0x09E7, bytes([1]), 3), fixed(0x09E7, bytes([0]), 3),
    fixed(0x0A51, bytes(32), 34), fixed(0x0A07, struct.pack('<BhHH', 1, -1, 65535, 65535), 9),
]
write('mail_lists_of_hostile_lengths', mail_hostile)

quest_hostile = [
    variable(0x09F8, struct.pack('<i', 2) + quest_entry(700, [(1002, 3)], False) + quest_entry(701, [], False, -1)),
    variable(0x09F8, struct.pack('<i', 2) + quest_entry(702, [(1002, 3)], False) + quest_entry(703, [], False, 30000)),
    variable(0x09F8, struct.pack('<i', 90000) + quest_entry(704, [(1002, 3)] * 5, False)),
    variable(0x0AFF, struct.pack('<i', -5) + quest_entry(705, [(4250, 3)], True)),
    variable(0x0AFF, struct.pack('<i', 1) + quest_entry(706, [(3999, 3), (4249, 1)], True)),
    quest_added(0x0B0C, 1001, 5, [1002, 31999, 4250]), quest_added(0x09F9, 1002, -2, []),
    variable(0x0A23, struct.pack('<iIHII', 200, 9, 1, 2, 3) + struct.pack('<IB', 120001, 1) + bytes(44) + b'\x01'),
    fixed(0x097D, struct.pack('<h', 7) + name('A' * 24) * 10, 288), fixed(0x097E, struct.pack('<hii', 4, 5, 6), 12),
    fixed(0x0AF6, bytes(86), 88), fixed(0x0AF6, bytes(86), 88),
    # The system error first, while the memorial window is closed (open, it asks in a modal box).
    fixed(0x02D5, b'', 2),
    fixed(0x02CB, name('Crypt', 61) + struct.pack('<h', 3), 65), fixed(0x02CC, struct.pack('<h', -1), 4),
    fixed(0x02CD, name('Crypt' * 20, 61) + struct.pack('<ii', 3600, 0), 71),
    fixed(0x02CE, struct.pack('<ii', 4, 0), 10), fixed(0x02B4, struct.pack('<I', 700), 6),
    variable(0x08FE, struct.pack('<IIHH', 700, 1002, 10, 4) * 4 + b'\x01'),
]
write('quest_lists_of_hostile_counts', quest_hostile)

shops = [
    variable(0x0A8D, struct.pack('<IIBI', 1, 2, 1, 0) + bytes(63 * 2 + 5)),
    variable(0x0A91, struct.pack('<IIBII', 1, 2, 0, 0, 9) + bytes(4) + struct.pack('<IhBI', 50, -3, 3, 501) * 3),
    fixed(0x0A81, bytes([101, 6]), 4), fixed(0x0A81, bytes([100, 2]), 4), fixed(0x0A93, bytes([9]), 3),
    variable(0x0A7E, bytes([200]) + struct.pack('<H', 7) * 3), variable(0x0AA9, bytes(34 * 3 + 7)),
    variable(0x0AAB, bytes([0]) + bytes(29 * 4)), fixed(0x0ADD, struct.pack('<IIHBhh', 9, 909, 3, 1, -5, 30000), 24),
    fixed(0x0B13, struct.pack('<HBH', 77, 1, 10), 48), fixed(0x0AB9, struct.pack('<HH', 77, 10), 47),
    fixed(0x0ADA, name('R' * 24) + struct.pack('<IBB', 1201, 10, 1), 32),
    fixed(0x0A96, struct.pack('<IBi', 0, 0, -5), 61), fixed(0x0A96, struct.pack('<IBi', 1201, 4, -1), 61),
    fixed(0x096F, struct.pack('<HHB', 5, 30, 0), 7), variable(0x096D, struct.pack('<H', 4) * 3 + b'\x01'),
    variable(0x096D, b''), fixed(0x0B15, struct.pack('<BI', 2, 6961), 7), fixed(0x0B17, bytes([0]), 3),
    fixed(0x0B18, struct.pack('<h', -1), 4), fixed(0x0B18, struct.pack('<h', 101), 4),
    fixed(0x0A4E, struct.pack('<I', 12345), 6), fixed(0x0A50, struct.pack('<H', 5), 4),
    fixed(0x0AB4, struct.pack('<I', 12346), 6), fixed(0x0AB7, struct.pack('<H', 0), 4),
]
prompts = [
    fixed(0x0101, struct.pack('<I', 1), 6), fixed(0x0101, struct.pack('<I', 0xFFFFFFFF), 6),
    fixed(0x0142, struct.pack('<I', 110001), 6), fixed(0x0145, name('..\\..\\x', 16) + b'\x02', 19),
    fixed(0x01B3, name('P' * 64, 64) + b'\xff', 67), fixed(0x0144, struct.pack('<IIIIBI', 1, 0, 40, 41, 255, 0xFF), 23),
    fixed(0x0144, struct.pack('<IIIIBI', 1, 2, 0, 0, 9, 0), 23), fixed(0x018B, struct.pack('<h', 1), 4),
    fixed(0x014A, struct.pack('<I', 3), 6), fixed(0x014B, b'\x00' + name('Z' * 24), 27),
]
for kind in (0, 1, 10, 11, 20, 21, 22, 30, 40, 99):
    prompts.append(fixed(0x020E, name('' if kind in (10, 11) else 'F' * 24) + struct.pack('<IBB', 1002, 7, kind), 32))
write('shop_lists_and_prompts_every_id', shops + prompts)

characters = [
    fixed(0x0A89, struct.pack('<IIhhBhII', 150301, 0, 12, 11, 1, 2, 0, 0) + bytes(12) + name('N' * 24), 61),
    fixed(0x0B05, struct.pack('<IIhhBhII', 150302, 4012, -1, 30000, 9, -5, 1, 1) + bytes(12) + name('') + b'\xff\xff', 63),
    variable(0x0B30, struct.pack('<III', 150302, 110001, 99) + b'\x01\x02'), variable(0x0B30, b''),
    fixed(0x0A8A, struct.pack('<I', 150301), 6),
    variable(0x0A44, name('P' * 24) + (struct.pack('<I', 7) + name('M') + name('x.gat', 16) + bytes(6)) * 2 + b'\x01'),
    variable(0x0A44, name('')),
    fixed(0x0A4B, name('..\\..\\x.gat', 16) + struct.pack('<HH', 1, 1), 22),
    fixed(0x019E, b'', 2), fixed(0x01E4, b'', 2), fixed(0x01F8, b'', 2), fixed(0x08B4, b'', 2),
    fixed(0x0A2F, struct.pack('<BI', 0, 0xFFFFFFFF), 7), fixed(0x0A2F, struct.pack('<BI', 1, 5), 7),
    fixed(0x0ACB, struct.pack('<Hq', 20, -1), 12), fixed(0x0ACB, struct.pack('<Hq', 1, 2 ** 62), 12),
    fixed(0x0ACB, struct.pack('<Hq', 999, 5), 12),
    fixed(0x0A30, struct.pack('<I', 150301) + name('T' * 24) * 4 + struct.pack('<I', 77), 106),
]
entry_queue = [fixed(0x08D8, bytes([r]) + name('Q' * 24), 27) for r in (1, 2, 10, 15, 200)]
entry_queue += [fixed(0x08DB, bytes([r]) + name('Q'), 27) for r in (1, 3, 14, 0)]
entry_queue += [fixed(0x08DC, name('Q'), 26), fixed(0x08DE, bytes([11]) + name('Q'), 27),
                fixed(0x08DF, name('Q' * 24) + name('R' * 24), 50), fixed(0x08DF, name('Q') + name('R'), 50),
                fixed(0x08E1, bytes([1]) + name('Q') + name('R'), 51), fixed(0x090E, b'', 2)]
refining = [variable(0x0AA2, struct.pack('<hB', 2, 1) + struct.pack('<IBI', 984, 90, 5000) * 3 + b'\x07'),
            variable(0x0AA2, struct.pack('<hB', -1, 0)), variable(0x0AA2, b'\x02')]
write('characters_entry_queue_and_refining', characters + entry_queue + refining)

# The system notices, the clan and name texts and the rest of travel: every id once, with names
# that fill their fields, counts past what arrived and texts without an end.
notices = [
    fixed(0x00C2, struct.pack('<I', 70000), 6), fixed(0x00CD, bytes([0]), 3), fixed(0x00CD, bytes([1]), 3),
    fixed(0x00D2, bytes([0, 1]), 4), fixed(0x00D2, bytes([9, 9]), 4),
    variable(0x00D4, name('B' * 23)), variable(0x00D4, b'X' * 24 + name('Y') + b'Z' * 10),
    fixed(0x0216, struct.pack('<I', 2), 6), fixed(0x0216, struct.pack('<I', 0xFFFFFFFF), 6),
    fixed(0x010B, struct.pack('<I', 5), 6), fixed(0x010D, b'', 2),
    fixed(0x07DD, b'R' * 24 + struct.pack('<II', 0xFFFFFFFF, 0x7FFFFFFF), 54),
    fixed(0x07E6, struct.pack('<HI', 0xFFFF, 0xFFFFFFFF), 8),
    variable(0x0ADB, struct.pack('<I', 0xFF00FF)), variable(0x0ADB, struct.pack('<I', 0) + b'%s%d' * 40),
    variable(0x0B55, b'T' * 300), variable(0x0B55, b'one\x00two'),
    fixed(0x08D9, name('Q' * 24) + struct.pack('<i', -1), 30),
]
clan = [
    fixed(0x0989, b'', 2),
    variable(0x098A, struct.pack('<I', 7) + name('C' * 24) + name('M' * 24) + name('m' * 16, 16) + bytes([200, 200])
             + name('A' * 24) + b'B' * 10),
    fixed(0x0988, struct.pack('<HH', 65535, 0), 6),
    fixed(0x0B47, struct.pack('<iiI', 0, 9, 110001), 14), fixed(0x0B47, struct.pack('<iiI', 77, -1, 999), 14),
    variable(0x0AFD, struct.pack('<I', 150401) + b'P' * 100), variable(0x0AFD, struct.pack('<I', 110001)),
    fixed(0x0977, struct.pack('<Iii', 110001, -5, 0), 14), fixed(0x0977, struct.pack('<Iii', 999, 1, 1), 14),
    fixed(0x0A36, struct.pack('<IB', 110001, 255), 7),
]
travel = [
    fixed(0x0B2B, struct.pack('<BII', 255, 0, 0), 11), variable(0x0B27, b''), variable(0x0B27, bytes(range(256)) * 2),
    fixed(0x08E2, bytes([255, 255, 255]) + b'N' * 16 + struct.pack('<HHH', 65535, 0, 1), 27),
    fixed(0x0ACC, struct.pack('<IqhH', 0, -(2 ** 63), 9, 1), 18),
]
# Last: the held packets' release, then the entry queue's reset.
write('notices_clan_and_travel', notices + clan + travel + [fixed(0x0B1B, b'', 2), fixed(0x090E, b'', 2)])
