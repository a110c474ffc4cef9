#pragma once
// The own character's values that the local player is built from and steers by, beside the look
// the client context keeps (job, sex, hair, palettes, garment, option word) and the map cell and
// direction of its map handover (m_login). One process-wide struct with Reset: the status packets
// keep them; until one arrives they hold a fresh character's values.
#include <cstdint>

struct OwnPlayerValues {
  int32_t walkSpeed = 150;  // ms per cell
  int32_t attackRange = 1;  // cells
  int32_t costume = 0;
  int32_t weapon = 0;
  int32_t leftHand = 0;
  int32_t bodyState = 0;
  uint32_t healthState = 0;
  // The sprite-switch value of its status (0: none).
  int32_t spriteSwitch = 0;

  void Reset() { *this = OwnPlayerValues(); }
};
extern OwnPlayerValues OwnPlayer;
