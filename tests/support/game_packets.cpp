#include "support/game_packets.h"

namespace kestest {

void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX,
                   uint32_t subY) {
  const uint64_t bits = (uint64_t{startX & 0x3FF} << 38) | (uint64_t{startY & 0x3FF} << 28) |
                        (uint64_t{goalX & 0x3FF} << 18) | (uint64_t{goalY & 0x3FF} << 8) | ((subX & 0xF) << 4) |
                        (subY & 0xF);
  for (int shift = 40; shift >= 0; shift -= 8) Put8(out, static_cast<uint32_t>(bits >> shift) & 0xFF);
}

Bytes OtherActorMovesPacket(uint32_t actorId, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY,
                            uint32_t tick) {
  Bytes p;
  Put16(p, 0x0086);
  Put32(p, actorId);
  PutPackedMove(p, startX, startY, goalX, goalY);
  Put32(p, tick);
  return p;
}

Bytes PlayerMovesPacket(uint32_t tick, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY) {
  Bytes p;
  Put16(p, 0x0087);
  Put32(p, tick);
  PutPackedMove(p, startX, startY, goalX, goalY);
  return p;
}

Bytes ActionPacket(uint32_t sourceId, uint32_t targetId, uint32_t tick, int16_t sourceSpeed, int16_t targetSpeed,
                   int16_t damage, int16_t count, uint8_t actionType) {
  Bytes p;
  Put16(p, 0x008B);
  Put32(p, sourceId);
  Put32(p, targetId);
  Put32(p, tick);
  Put16(p, static_cast<uint16_t>(sourceSpeed));
  Put16(p, static_cast<uint16_t>(targetSpeed));
  Put16(p, static_cast<uint16_t>(damage));
  Put16(p, static_cast<uint16_t>(count));
  Put8(p, actionType);
  return p;
}

Bytes FacingPacket(uint32_t actorId, int16_t headDir, uint8_t bodyDir) {
  Bytes p;
  Put16(p, 0x009C);
  Put32(p, actorId);
  Put16(p, static_cast<uint16_t>(headDir));
  Put8(p, bodyDir);
  return p;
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
  if (variable && p.size() >= 4) {
    p[2] = static_cast<uint8_t>(p.size() & 0xFF);
    p[3] = static_cast<uint8_t>((p.size() >> 8) & 0xFF);
  }
  return p;
}

}  // namespace kestest
