#pragma once
// What the corner minimap reads of the client's state besides the marks the game mode keeps: the
// cell of the vendor a shop search found (-1, -1: none), shown with its own icon. It outlives a
// map change, as the search does.
#include <cstdint>

struct MinimapValuesData {
  int32_t searchedVendorX = -1;
  int32_t searchedVendorY = -1;

  void Reset() { *this = MinimapValuesData(); }
};
extern MinimapValuesData MinimapValues;
