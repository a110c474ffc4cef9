#pragma once
// Set when an item answer or an item or cart change came in: the item windows may send their next
// item request (they test and clear it).
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct ItemRequestState {
  uint8_t m_isItemRequestReady = 0;
  void Reset() { *this = ItemRequestState(); }
};

inline ItemRequestState& GameModeItemRequest(const CGameMode& mode) { return GameModePart<ItemRequestState>(mode); }
