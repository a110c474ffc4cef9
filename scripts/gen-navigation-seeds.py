#!/usr/bin/env python3
# Writes the fuzz seeds of the navigation's outside inputs (the files are committed):
#   tests/fuzz/seeds/navisnapshot/  recording chunks with route legs (8022) and path ends (8021),
#                                    whole, cut short and run long, with NPC and monster targets;
#   tests/fuzz/seeds/navigation/     route-file text in the input's second half (the first half feeds
#                                    the tables' script), good lines and bad ones;
#   tests/fuzz/seeds/gamepackets/    the private airplane's answers (0x0A4A) known and unknown.
# Usage: scripts/gen-navigation-seeds.py
import os
import struct

from gamepacketseeds import fixed, write as write_game_seed

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')


def record(tag, payload=b''):
    return struct.pack('<HI', tag, len(payload)) + payload


def text(value):
    raw = value.encode('ascii')
    return struct.pack('<H', len(raw)) + raw


def head(kind, value, x, y, name, second, map_name):
    return struct.pack('<iiii', kind, value, x, y) + text(name) + text(second) + text(map_name)


def link(kind, map_name, dest_name, x=15, y=10, dest_x=5, dest_y=6):
    return head(kind, 0, x, y, 'gate', '', map_name) + struct.pack('<ii', dest_x, dest_y) + text(dest_name)


def ends(*cells):
    return struct.pack('<' + 'i' * len(cells), *cells)


def snapshot_seeds():
    leg = link(201, 'prontera', 'izlude')
    npc = struct.pack('<i', 2) + head(100, -1, 150, 180, 'Kafra', '', 'prontera')
    mob = struct.pack('<i', 3) + head(300, 5 << 16 | 1002, 12, 0x30201, 'Poring', 'poring', 'izlude')
    whole = struct.pack('<i', 1) + b'izlude'
    open_, end = record(8000), record(8001)
    guided = record(8012, struct.pack('<i', 2))
    return {
        'route_of_a_scroll_and_two_links': open_ + record(8022, link(400, 'prontera', 'izlude'))
        + record(8022, leg) + record(8022, link(200, 'izlude', 'prontera')) + record(8008, whole)
        + record(8021, ends(1, 2, 3, 4)) + guided + end,
        'route_leg_cut_short': open_ + record(8022, leg[:-1]) + end,
        'route_leg_run_long': open_ + record(8022, leg + b'\x00') + end,
        'route_leg_name_past_its_record': open_ + record(8022, leg[:16] + b'\xff\xff' + leg[18:]) + end,
        'npc_and_monster_targets': open_ + record(8006, npc) + record(8006, mob) + record(8007, npc)
        + record(8008, mob) + record(8021, ends(0, 0, 9, 9)) + end,
        'npc_target_cut_short': open_ + record(8006, npc[:-3]) + record(8008, npc[:10]) + end,
        'path_ends_of_each_length': open_ + record(8008, whole) + record(8021, ends(1, 2, 3)[:15])
        + record(8021, ends(1, 2, 3, 4) + b'\x00') + record(8021, ends(-1, -1, 2**31 - 1, -2**31)) + end,
        'route_leg_target': open_ + record(8007, struct.pack('<i', 6)) + record(8022, leg) + guided
        + record(8023, b'\x01') + end,
    }


def route_file_seeds():
    texts = {
        'route_file_lines': 'prontera 150/180 west gate\nizlude,20/30\tpier\r\ndemofield 16/14 pond\n',
        'route_file_bad_cells': 'prontera 150/501\nprontera /5\nprontera 5/\nprontera 150 180\nprontera\n',
        'route_file_long_line': 'prontera 1/1 ' + 'x' * 1100 + '\nizlude 2/2 after\n',
        'route_file_words_only': '\n\n\t ,\t\n,,, ,\n',
    }
    # The first half of a seed feeds the tables' script; the text is the second half.
    return {name: bytes(len(body)) + body.encode('ascii') for name, body in texts.items()}


def write_seeds(folder, seeds):
    out = os.path.join(ROOT, 'tests/fuzz/seeds', folder)
    os.makedirs(out, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


def main():
    write_seeds('navisnapshot', snapshot_seeds())
    write_seeds('navigation', route_file_seeds())
    answers = [fixed(0x0A4A, struct.pack('<I', value), 6) for value in (0, 1, 2, 5, 6, 0xFFFFFFFF)]
    write_game_seed('private_airplane_answers_known_and_not', answers)


if __name__ == '__main__':
    main()
