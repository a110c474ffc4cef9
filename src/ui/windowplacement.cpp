#include "ui/windowplacement.h"

#include <algorithm>
#include <cstdint>

namespace {

bool CoversNone(const PlaceRect& r, const std::vector<PlaceRect>& open) {
  return std::none_of(open.begin(), open.end(), [&](const PlaceRect& o) { return RectsOverlap(r, o); });
}

// The left edges (or top edges) worth trying: the window's own, the screen's two ends, and beside
// each open window on either side.
std::vector<int> Edges(int own, int size, int screen, const std::vector<PlaceRect>& open, bool across) {
  std::vector<int> edges = {own, 0, screen - size};
  for (const PlaceRect& o : open) {
    const int start = across ? o.x : o.y;
    const int length = across ? o.width : o.height;
    edges.push_back(start + length);
    edges.push_back(start - size);
  }
  std::erase_if(edges, [&](int e) { return e < 0 || e + size > screen; });
  return edges;
}

}  // namespace

bool RectsOverlap(const PlaceRect& a, const PlaceRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PlaceRect PlaceApart(const PlaceRect& wanted, const std::vector<PlaceRect>& open, int screenWidth, int screenHeight,
                     const std::optional<PlaceRect>& last) {
  if (screenWidth <= 0 || screenHeight <= 0 || CoversNone(wanted, open)) return wanted;
  std::optional<PlaceRect> best;
  int64_t bestDistance = 0;
  for (int x : Edges(wanted.x, wanted.width, screenWidth, open, true)) {
    for (int y : Edges(wanted.y, wanted.height, screenHeight, open, false)) {
      const PlaceRect candidate{x, y, wanted.width, wanted.height};
      if (!CoversNone(candidate, open)) continue;
      const int64_t dx = x - wanted.x, dy = y - wanted.y;
      const int64_t distance = dx * dx + dy * dy;
      // The first of equally near places wins: the order of the edges decides, not chance.
      if (!best || distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  if (best) return *best;
  const PlaceRect from = last.value_or(wanted);
  PlaceRect cascaded{from.x + kPlaceCascadeStep, from.y + kPlaceCascadeStep, wanted.width, wanted.height};
  // Off the screen's end the cascade starts again at its corner.
  if (cascaded.x + cascaded.width > screenWidth || cascaded.y + cascaded.height > screenHeight) {
    cascaded.x = std::min(kPlaceCascadeStep, std::max(0, screenWidth - cascaded.width));
    cascaded.y = std::min(kPlaceCascadeStep, std::max(0, screenHeight - cascaded.height));
  }
  return cascaded;
}
