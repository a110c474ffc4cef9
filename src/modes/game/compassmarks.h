#pragma once
// Points the server marks on the minimap for one map visit (packets/partyshare.cpp sets them, map
// entry empties them): one not kept goes 15 s after it was set, and all of them blink.
#include <cstdint>

#include "modes/game/compassmarks.h"
#include "modes/game/flatidmap.h"
#include "modes/game/gamemodeparts.h"

struct CompassMark {
  int32_t x = 0, y = 0;
  int32_t keep = 0;
  uint32_t color = 0;
  uint32_t created = 0;
};

struct CompassMarkState {
  FlatIdMap<int32_t, CompassMark> m_compassMarks;
  void RemoveCompassMark(int32_t markId) { m_compassMarks.erase(markId); }
  void Reset() { *this = CompassMarkState(); }
};

inline CompassMarkState& GameModeCompassMarks(const CGameMode& mode) { return GameModePart<CompassMarkState>(mode); }
