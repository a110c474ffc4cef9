#pragma once
// What the trace has noted of where things were first drawn on the game screen (playerdrawnote.cpp,
// grounditemnote.cpp), so that a run under a display can find and click them. Kept only while the
// trace is on.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "modes/game/gamemodeparts.h"

struct DrawNoteState {
  // A new ground item waiting for its first drawn box, with its cell. At most kMaxGroundItems
  // wait; the oldest goes first.
  struct GroundItem {
    int32_t gid = 0;
    int32_t cellX = 0, cellY = 0;
  };
  static constexpr size_t kMaxGroundItems = 64;

  bool playerNoted = false;
  std::set<int32_t> actorIds;  // each other actor once per map
  std::vector<GroundItem> groundItems;

  void Reset() { *this = DrawNoteState(); }
};

inline DrawNoteState& GameModeDrawNotes(const CGameMode& mode) { return GameModePart<DrawNoteState>(mode); }
