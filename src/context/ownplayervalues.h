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
  int32_t shield = 0;  // the worn shield, kept apart from the left hand of the weapon pair
  // The headgears the look changes gave; until one comes the chosen character's record gives them.
  int32_t headgearBottom = 0, headgearTop = 0, headgearMid = 0;
  bool headgearsTold = false;
  // The status points left and the six base statuses with their bonuses (parameters 13 to 18);
  // their raise costs and the derived values are the player state's.
  int32_t statusPoints = 0;
  int32_t baseStatuses[6] = {};
  int32_t statusBonuses[6] = {};
  int32_t bodyState = 0;
  uint32_t healthState = 0;
  // The sprite-switch value of its status (0: none).
  int32_t spriteSwitch = 0;

  void Reset() { *this = OwnPlayerValues(); }
};
extern OwnPlayerValues OwnPlayer;
