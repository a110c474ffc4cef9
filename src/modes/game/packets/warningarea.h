#pragma once
// The cells of a skill's warning area: a width by height block around the centre cell, as the data
// scripts size it.
#include <cstdint>
#include <vector>

struct WarningCell {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const WarningCell&) const = default;
};

// A script's side above this is taken as this (a script answering 10^9 would be a hang).
inline constexpr int32_t kMaxWarningAreaSide = 64;

// Column by column, cell (x + i - width / 2, y + j - height / 2) for i below width and j below
// height, the halves rounded toward zero; nothing for a side of 0 or less.
std::vector<WarningCell> WarningAreaCells(int32_t centreX, int32_t centreY, int32_t width, int32_t height);
