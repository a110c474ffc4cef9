#pragma once
// The server-time keep-alive of one map visit: when it was last sent, the flag the packet handlers
// read, and how many server-time answers came.
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct KeepAliveState {
  // The server-time keep-alive: when it was last sent, and a flag the packet handlers read.
  uint32_t m_keepAliveTime = 0;
  int32_t m_keepAliveFlag = 0;
  // The server-time answers this mode received: the first sets the clock, the later ones adjust it.
  int32_t m_serverTimeAnswers = 0;

  void Reset() { *this = KeepAliveState(); }
};

inline KeepAliveState& GameModeKeepAlive(const CGameMode& mode) { return GameModePart<KeepAliveState>(mode); }
