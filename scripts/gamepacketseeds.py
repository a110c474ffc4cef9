# The pieces the game-packet fuzz target's seed writers share: packets of a fixed length and of a
# length field, zero-filled names, and the seed file itself (a flags byte of 0, then the packets)
# under tests/fuzz/seeds/gamepackets/.
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
OUT = os.path.join(ROOT, 'tests/fuzz/seeds/gamepackets')


def fixed(pid, body, size):
    data = struct.pack('<H', pid) + body
    return data[:size] + bytes(max(0, size - len(data)))


def variable(pid, body, length=None):
    size = 4 + len(body) if length is None else length
    return struct.pack('<HH', pid, size & 0xFFFF) + body


def name(text, size=24):
    raw = text.encode('ascii')[:size]
    return raw + bytes(size - len(raw))


def write(seed, packets):
    with open(os.path.join(OUT, seed), 'wb') as f:
        f.write(b'\x00' + b''.join(packets))
