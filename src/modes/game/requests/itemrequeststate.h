#pragma once
// What the item requests keep across maps: the 10-second gate of the swap-equipment set.
#include <cstdint>

struct ItemRequestStateData {
  static constexpr uint32_t kSwapGateMs = 10000;
  // When the set was last swapped; a gate never started is open.
  uint32_t swapGateTime = 0;
  bool swapGateStarted = false;

  void Reset() { *this = ItemRequestStateData(); }
};
extern ItemRequestStateData ItemRequestState;
