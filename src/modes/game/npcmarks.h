#pragma once
// Quest and event marks over non-player characters by NPC id for one map visit
// (packets/questmarker.cpp sets them, map entry empties them; the NPCs and the mini maps show them).
#include <cstdint>

#include "modes/game/flatidmap.h"
#include "modes/game/gamemodeparts.h"
#include "modes/game/npcmarks.h"

// The mark kind the NPC shows (9999 none) and its value, and the point of the minimap's mark (-1
// and -1 for none).
struct NpcMark {
  int16_t kind = 9999;
  uint16_t value = 0;
  int32_t x = -1, y = -1;
};

struct NpcMarkState {
  FlatIdMap<int32_t, NpcMark> m_npcMarks;
  // The NPC's mark; null when it has none.
  const NpcMark* FindNpcMark(int32_t npcId) const {
    const auto found = m_npcMarks.find(npcId);
    return found == m_npcMarks.end() ? nullptr : &found->second;
  }
  void Reset() { *this = NpcMarkState(); }
};

inline NpcMarkState& GameModeNpcMarks(const CGameMode& mode) { return GameModePart<NpcMarkState>(mode); }
