#include "support/screen_stillness.h"

#include <algorithm>
#include <cstdlib>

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
  const int w = std::min(box.right, width) - std::max(box.left, 0),
            h = std::min(box.bottom, height) - std::max(box.top, 0);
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

MovingBox DifferingBox(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                       const std::optional<MovingBox>& inside) {
  if (a.size() != b.size() || width <= 0) return {};
  const int height = static_cast<int>(a.size() / static_cast<size_t>(width));
  const MovingBox part = inside.value_or(MovingBox{0, 0, width, height});
  MovingBox spread{width, height, 0, 0};
  for (int row = std::max(0, part.top); row < std::min(height, part.bottom); ++row) {
    for (int col = std::max(0, part.left); col < std::min(width, part.right); ++col) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col);
      if (a[at] == b[at]) continue;
      spread = MovingBox{std::min(spread.left, col), std::min(spread.top, row), std::max(spread.right, col + 1),
                         std::max(spread.bottom, row + 1)};
    }
  }
  return spread.right > spread.left ? spread : MovingBox{};
}

// A look at the screen as a focus sees it: the part that moves by itself blanked, and inside the
// box watched only whether each pixel counts, when the focus keeps some.
void FocusedLook(const std::vector<uint32_t>& screen, int width, const std::optional<MovingBox>& watched,
                 const std::optional<MovingBox>& leftOut, bool (*counts)(uint32_t), std::vector<uint32_t>& look) {
  look.assign(screen.begin(), screen.end());
  if (width <= 0 || (!leftOut && !(counts && watched))) return;
  const int height = static_cast<int>(look.size() / static_cast<size_t>(width));
  const auto each = [&](const MovingBox& box, const auto& change) {
    for (int y = std::max(0, box.top); y < std::min(height, box.bottom); ++y) {
      for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x) {
        uint32_t& p = look[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        p = change(p);
      }
    }
  };
  if (counts && watched) each(*watched, [&](uint32_t p) { return counts(p) ? 1u : 0u; });
  if (leftOut) each(*leftOut, [](uint32_t) { return 0u; });
}

std::vector<uint32_t> FocusedLook(const std::vector<uint32_t>& screen, int width,
                                  const std::optional<MovingBox>& watched, const std::optional<MovingBox>& leftOut,
                                  bool (*counts)(uint32_t)) {
  std::vector<uint32_t> look;
  FocusedLook(screen, width, watched, leftOut, counts, look);
  return look;
}

bool PixelsLookDifferent(uint32_t a, uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > DrawnOver::kChannelTolerance) return true;
  }
  return false;
}

DrawnOver CountDrawnOver(const std::vector<uint32_t>& screen, const std::vector<uint32_t>& behind, int width,
                         int height, const MovingBox& window, const MovingBox& leftOut) {
  DrawnOver counts;
  const size_t size = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
  if (screen.size() != size || behind.size() != size) return counts;
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      if (leftOut.Holds(px, py)) continue;
      const size_t i = static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px);
      const size_t different = PixelsLookDifferent(screen[i], behind[i]) ? 1 : 0;
      if (window.Holds(px, py)) {
        ++counts.inside;
        counts.drawn += different;
      } else {
        ++counts.outside;
        counts.astray += different;
      }
    }
  }
  return counts;
}

bool RegionDiffers(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int height, int x, int y,
                   int w, int h) {
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (width <= 0 || height <= 0 || a.size() != size || b.size() != size) return false;
  return DifferingPixelsInside(a, b, width, MovingBox{x, y, x + w, y + h}) > 0;
}

}  // namespace kestest
