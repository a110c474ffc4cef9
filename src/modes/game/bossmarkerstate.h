#pragma once
// The mini map shows the boss monsters (status 253 of the player turns it on and off).
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct BossMarkerState {
  uint8_t m_isBossMarkerOn = 0;
  void Reset() { *this = BossMarkerState(); }
};

inline BossMarkerState& GameModeBossMarker(const CGameMode& mode) { return GameModePart<BossMarkerState>(mode); }
