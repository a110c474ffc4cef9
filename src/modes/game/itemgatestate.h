#pragma once
// What the item requests and answers wait on (requests/itemrequests*.cpp, packets/itemresults.cpp).
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct ItemGateState {
  // Equipping and taking off wait 2,000 ms after the last ask; a drop or use waits for its answer.
  uint32_t m_lastEquipRequestTime = 0;
  uint32_t m_lastUnequipRequestTime = 0;
  uint8_t m_isItemDropPending = 0;
  // During playback the drag outlives request 18 while this is set.
  uint8_t m_keepDragOnEnd = 0;
  // The item last chosen for arrow making.
  int32_t m_selectedArrowItem = 0;
  // The items of an ended exchange wait to go back with the next removal; the storage list changed
  // since the storage window showed it.
  uint8_t m_isReturnPending = 0;
  uint8_t m_isStorageChanged = 0;
  void Reset() { *this = ItemGateState(); }
};

inline ItemGateState& GameModeItemGates(const CGameMode& mode) { return GameModePart<ItemGateState>(mode); }
