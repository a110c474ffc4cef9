#pragma once
// The byte writers every server packet is built with: little-endian fields over a byte vector, text
// fields, the packed cells and moves of the map packets. Written field by field from the protocol,
// apart from the client's own code, so that the tests compare the client against an independent
// reading and the demo server speaks what the tests check.
#include <cstdint>
#include <string>
#include <vector>

namespace serverpackets {

using Bytes = std::vector<uint8_t>;

void Put8(Bytes& out, uint32_t v);
void Put16(Bytes& out, uint32_t v);
void Put32(Bytes& out, uint32_t v);
// A text in a field of `size` bytes, zero-padded (cut to size bytes, so possibly unterminated).
void PutText(Bytes& out, const std::string& text, size_t size);
// Writes the total length into offset 2 of a variable-length packet.
Bytes& SetLength(Bytes& packet);

// The 3-byte position field: cell x and y (10 bits each), the direction (4 bits).
void PutPackedPosition(Bytes& out, uint32_t x, uint32_t y, uint32_t dir);
// The 6-byte move field: start and goal cells (10 bits each), the start's sub-cell (4 bits each).
void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX = 8,
                   uint32_t subY = 8);
// The cell of a 3-byte position field (the direction left out).
void ReadPackedCell(const uint8_t field[3], int& x, int& y);

// An id alone (challenges, 0x01C7, 0x02F2).
Bytes IdOnlyPacket(uint16_t id);
// A packet of the id with `length` bytes: the id, then zeros (with the length at offset 2 when
// variable is set).
Bytes ZeroPacket(uint16_t id, size_t length, bool variable = false);

}  // namespace serverpackets
