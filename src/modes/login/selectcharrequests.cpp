#include "modes/login/selectcharrequests.h"

#include "core/lebytes.h"

namespace selectcharreq {

namespace {
std::vector<uint8_t> IdAndCharacter(uint16_t id, uint32_t charId) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  w.U16(id);
  w.U32(charId);
  return out;
}
}  // namespace

std::vector<uint8_t> ReserveDeletion(uint32_t charId) { return IdAndCharacter(kPacketReserveDeletion, charId); }

std::vector<uint8_t> CancelDeletion(uint32_t charId) { return IdAndCharacter(kPacketCancelDeletion, charId); }

std::vector<uint8_t> MoveCharacter(int32_t sourceSlot, int32_t targetSlot, int32_t moveAllowance) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  w.U16(kPacketMoveCharacter);
  w.U16(static_cast<uint16_t>(sourceSlot));
  w.U16(static_cast<uint16_t>(targetSlot));
  w.U16(static_cast<uint16_t>(moveAllowance));
  return out;
}

}  // namespace selectcharreq
