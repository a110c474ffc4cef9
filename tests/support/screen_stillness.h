#pragma once
// How the end-to-end walks tell that a screen holds still: the pixels in which two looks at it
// differ, leaving out a part that moves by itself (the selected slot's loop on the character
// selection), or only inside the part watched (a window on the map, whose world moves by itself).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestest {

// A part of the screen, right and bottom edges outside.
struct MovingBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const MovingBox&) const = default;
};

// The pixels in which two screens of this width differ outside the box (all of them when their
// sizes differ).
size_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                       const std::optional<MovingBox>& moving = std::nullopt);

// The pixels in which two screens of this width differ inside the box (all of the box's pixels
// when their sizes differ), and how many pixels of such a screen the box covers.
size_t DifferingPixelsInside(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                             const MovingBox& box);
size_t PixelsInside(const MovingBox& box, int width, int height);

// Whether two screens of this size differ anywhere inside the rectangle (x, y, w, h); false when
// either is not of the size.
bool RegionDiffers(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int height, int x, int y,
                   int w, int h);

}  // namespace kestest
