#include "ui/snaprect.h"

#include <utility>

namespace {

bool Near(int32_t a, int32_t b) { return a - b <= SnapRect::kSnapDistance && b - a <= SnapRect::kSnapDistance; }

bool Overlap(const SnapEdge& a, const SnapEdge& b) { return a.from <= b.to && b.from <= a.to; }

}  // namespace

void SnapRect::Set(int32_t x, int32_t y, int32_t width, int32_t height) {
  left = {x, y, y + height};
  right = {x + width, y, y + height};
  top = {y, x, x + width};
  bottom = {y + height, x, x + width};
}

void SnapRect::Mirror() {
  std::swap(left, right);
  std::swap(top, bottom);
}

void SnapRect::GetSnapOffset(const SnapRect& other, int& dx, int& dy) const {
  dx = 0;
  dy = 0;
  // Side by side.
  if (Overlap(left, other.right)) {
    bool held = true;
    if (Near(other.right.at, left.at)) dx = left.at - other.right.at;
    else if (Near(other.left.at, right.at)) dx = right.at - other.left.at;
    else held = false;
    if (held) {
      if (Near(other.top.at, top.at)) dy = top.at - other.top.at;
      else if (Near(other.bottom.at, bottom.at)) dy = bottom.at - other.bottom.at;
    }
  }
  // Stacked; what it finds replaces the side-by-side answer.
  if (Overlap(top, other.bottom)) {
    if (Near(other.bottom.at, top.at)) dy = top.at - other.bottom.at;
    else if (Near(other.top.at, bottom.at)) dy = bottom.at - other.top.at;
    else return;
    if (Near(other.left.at, left.at)) dx = left.at - other.left.at;
    else if (Near(other.right.at, right.at)) dx = right.at - other.right.at;
  }
}
