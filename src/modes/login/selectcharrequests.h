#pragma once
// The requests that the character selection sends to the character server itself: reserving a
// character's deletion, cancelling the reservation, and moving a character to another slot.
#include <cstdint>
#include <vector>

#include "network/packetids.h"

namespace selectcharreq {
// {id, character id}
std::vector<uint8_t> ReserveDeletion(uint32_t charId);
std::vector<uint8_t> CancelDeletion(uint32_t charId);
// {id, source slot, target slot, the low 16 bits of the source character's move allowance}
std::vector<uint8_t> MoveCharacter(int32_t sourceSlot, int32_t targetSlot, int32_t moveAllowance);
}  // namespace selectcharreq
