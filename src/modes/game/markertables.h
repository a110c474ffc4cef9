#pragma once
// The mini map's two marker tables (packets/actorappear.cpp reads them): a marked actor's id to
// its cell (party, then guild members).
#include <cstdint>
#include <map>
#include <utility>

#include "modes/game/gamemodeparts.h"

struct MarkerTableState {
  std::map<int32_t, std::pair<int32_t, int32_t>> m_markerTables[2];
  void Reset() { *this = MarkerTableState(); }
};

inline MarkerTableState& GameModeMarkerTables(const CGameMode& mode) { return GameModePart<MarkerTableState>(mode); }
