#pragma once
// A rectangle kept as its four edges, each a position and the span it covers: the test that makes
// a dragged window snap to the screen border and to other windows within 10 pixels.
#include <cstdint>

struct SnapEdge {
  int32_t at = 0;    // x of a vertical edge, y of a horizontal one
  int32_t from = 0;  // the span the edge covers
  int32_t to = 0;
};

struct SnapRect {
  static constexpr int32_t kSnapDistance = 10;

  SnapEdge left;
  SnapEdge right;
  SnapEdge top;
  SnapEdge bottom;

  void Set(int32_t x, int32_t y, int32_t width, int32_t height);
  // Swaps left with right and top with bottom: the screen's inner edges then face a window's outer
  // edges.
  void Mirror();
  // How far other (the dragged window) must move to touch this rectangle; 0, 0 when it is not near.
  void GetSnapOffset(const SnapRect& other, int& dx, int& dy) const;
};
