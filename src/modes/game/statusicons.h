#pragma once
// The status icons on the player for one map visit (the status packets and the replay's status
// timers fill it; a map-server switch empties it).
#include <cstdint>
#include <vector>

#include "modes/game/gamemodeparts.h"

// Five values each, the first the status id.
struct StatusIconEntry {
  int32_t values[5] = {};
};

struct StatusIconState {
  std::vector<StatusIconEntry> m_statusIconList;
  void Reset() { *this = StatusIconState(); }
};

inline StatusIconState& GameModeStatusIcons(const CGameMode& mode) { return GameModePart<StatusIconState>(mode); }
