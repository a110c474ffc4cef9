#pragma once
// Whether a new-item mark went from an item since the item windows last looked: the mark packet
// sets it, the item windows test and clear it. One for the process, as the game mode is one.
#include <cstdint>

struct ItemMarkState {
  uint8_t m_isItemChanged = 0;

  void Reset() { *this = ItemMarkState(); }
};
extern ItemMarkState ItemMarks;
