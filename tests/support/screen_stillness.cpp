#include "support/screen_stillness.h"

#include <algorithm>

namespace kestest {

size_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                       const std::optional<MovingBox>& moving) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  const size_t columns = width > 0 ? static_cast<size_t>(width) : 1;
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (moving && moving->Holds(static_cast<int>(i % columns), static_cast<int>(i / columns))) continue;
    ++n;
  }
  return n;
}

size_t PixelsInside(const MovingBox& box, int width, int height) {
  const int w = std::min(box.right, width) - std::max(box.left, 0), h = std::min(box.bottom, height) - std::max(box.top, 0);
  return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
}

size_t DifferingPixelsInside(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                             const MovingBox& box) {
  const int height = width > 0 ? static_cast<int>(std::max(a.size(), b.size()) / static_cast<size_t>(width)) : 0;
  if (a.size() != b.size()) return PixelsInside(box, width, height);
  size_t n = 0;
  for (int row = std::max(0, box.top); row < std::min(height, box.bottom); ++row) {
    for (int col = std::max(0, box.left); col < std::min(width, box.right); ++col) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
      n += a[at] != b[at] ? 1 : 0;
    }
  }
  return n;
}

bool RegionDiffers(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int height, int x, int y,
                   int w, int h) {
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (width <= 0 || height <= 0 || a.size() != size || b.size() != size) return false;
  for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
    for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
      if (a[at] != b[at]) return true;
    }
  }
  return false;
}

}  // namespace kestest
