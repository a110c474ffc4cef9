#include "serverpackets/packetbytes.h"

namespace serverpackets {

void Put8(Bytes& out, uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
void Put16(Bytes& out, uint32_t v) {
  Put8(out, v);
  Put8(out, v >> 8);
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}
void PutText(Bytes& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}
Bytes& SetLength(Bytes& packet) {
  packet[2] = static_cast<uint8_t>(packet.size());
  packet[3] = static_cast<uint8_t>(packet.size() >> 8);
  return packet;
}

void PutPackedPosition(Bytes& out, uint32_t x, uint32_t y, uint32_t dir) {
  Put8(out, (x >> 2) & 0xFF);
  Put8(out, ((x & 0x3) << 6) | ((y >> 4) & 0x3F));
  Put8(out, ((y & 0xF) << 4) | (dir & 0xF));
}

void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX,
                   uint32_t subY) {
  const uint64_t bits = (uint64_t{startX & 0x3FF} << 38) | (uint64_t{startY & 0x3FF} << 28) |
                        (uint64_t{goalX & 0x3FF} << 18) | (uint64_t{goalY & 0x3FF} << 8) | ((subX & 0xF) << 4) |
                        (subY & 0xF);
  for (int shift = 40; shift >= 0; shift -= 8) Put8(out, static_cast<uint32_t>(bits >> shift) & 0xFF);
}

void ReadPackedCell(const uint8_t field[3], int& x, int& y) {
  x = (field[0] << 2) | (field[1] >> 6);
  y = ((field[1] & 0x3F) << 4) | (field[2] >> 4);
}

Bytes IdOnlyPacket(uint16_t id) {
  Bytes p;
  Put16(p, id);
  return p;
}

Bytes ZeroPacket(uint16_t id, size_t length, bool variable) {
  Bytes p(length < 2 ? 2 : length, 0);
  p[0] = static_cast<uint8_t>(id & 0xFF);
  p[1] = static_cast<uint8_t>(id >> 8);
  if (variable && p.size() >= 4) SetLength(p);
  return p;
}

}  // namespace serverpackets
