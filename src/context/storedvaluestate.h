#pragma once
// The single values the map server keeps current for the windows that read them
// (StoredValues, one process-wide struct with Reset): each packet replaces what the last one left.
#include <cstdint>

struct StoredValueState {
  int16_t autoActionValue = 0;      // read by the player's automatic actions (0x013A)
  int16_t worldBuildPair[2] = {};   // read when the world is built (0x02DE)
  // The cart item window's "Num: %d/%d Weight: %d/%d" (0x0121; the weights in whole units). The
  // item count is the context's m_cartItemCount.
  int16_t cartCapacity = 0;
  int32_t cartWeight = 0;
  int32_t cartWeightLimit = 0;

  void Reset() { *this = StoredValueState(); }
};
extern StoredValueState StoredValues;
