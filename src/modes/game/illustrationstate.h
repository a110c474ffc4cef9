#pragma once
// The NPC illustration the server asked for on one map visit (requests/systemrequests_view.cpp).
#include <cstdint>
#include <string>

#include "modes/game/gamemodeparts.h"

struct IllustrationState {
  // Where the NPC illustration shows (-1 nowhere) and its file name in lower case.
  int32_t m_illustrationKind = -1;
  std::string m_illustrationName;

  void Reset() { *this = IllustrationState(); }
};

inline IllustrationState& GameModeIllustration(const CGameMode& mode) { return GameModePart<IllustrationState>(mode); }
