#pragma once
// Map-server packets written field by field, apart from the client's code (for tests and the demo
// server's scripts).
#include <cstdint>
#include <string>

#include "support/login_script.h"

namespace kestest {

using login::Bytes;
using login::Put16;
using login::Put32;
using login::Put8;
using login::PutText;

// The 6-byte move field: start and goal cells (10 bits each), the start's sub-cell (4 bits each).
void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX = 8,
                   uint32_t subY = 8);

// 0x0086: another actor walks from a cell to a cell.
Bytes OtherActorMovesPacket(uint32_t actorId, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY,
                            uint32_t tick);
// 0x0087: the player's own walk.
Bytes PlayerMovesPacket(uint32_t tick, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY);
// 0x008B: an action of the source on the target.
Bytes ActionPacket(uint32_t sourceId, uint32_t targetId, uint32_t tick, int16_t sourceSpeed, int16_t targetSpeed,
                   int16_t damage, int16_t count, uint8_t actionType);
// 0x009C: head and body direction.
Bytes FacingPacket(uint32_t actorId, int16_t headDir, uint8_t bodyDir);
// An id alone (challenges, 0x01C7, 0x02F2).
Bytes IdOnlyPacket(uint16_t id);
// A packet of the id with `length` bytes: the id, then zeros (with the length at offset 2 when
// variable is set).
Bytes ZeroPacket(uint16_t id, size_t length, bool variable = false);

}  // namespace kestest
