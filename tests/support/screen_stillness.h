#pragma once
// How the end-to-end walks tell that a screen holds still: the pixels in which two looks at it
// differ, leaving out a part that moves by itself (the selected slot's loop on the character
// selection), or only inside the part watched (a window on the map, whose world moves by itself);
// and whether a window has drawn over the picture behind it.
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
// The smallest box that holds every pixel in which two screens of this width differ (inside the
// box, when one is given): what kept a screen from holding still. Empty (all zero) when they are
// alike there or their sizes differ.
MovingBox DifferingBox(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width,
                       const std::optional<MovingBox>& inside = std::nullopt);
// A window's rectangle on a screen against the picture behind it: the pixels inside the rectangle
// (as far as it lies on the screen) and outside it, and how many of each look different from the
// picture (a channel off by more than the tolerance: textures may keep fewer bits than pictures).
struct DrawnOver {
  static constexpr int kChannelTolerance = 24;
  // The window has drawn when at least 1/N of its rectangle differs from the picture behind it:
  // a wait box over the background is not a whole-screen window.
  static constexpr size_t kDrawnShare = 20;
  size_t inside = 0, drawn = 0, outside = 0, astray = 0;
  bool WindowDrawn() const { return inside > 0 && drawn >= inside / kDrawnShare; }
};

// A look at a screen of this width as a stillness rule sees it: the part that moves by itself
// blanked (0), and, when the rule keeps only some pixels, each pixel of the box watched 1 where it
// counts and 0 where not; the rest as it is.
std::vector<uint32_t> FocusedLook(const std::vector<uint32_t>& screen, int width,
                                  const std::optional<MovingBox>& watched, const std::optional<MovingBox>& leftOut,
                                  bool (*counts)(uint32_t));
// The same look written into `look`, whose memory a walk's repeated looks at the screen reuse.
void FocusedLook(const std::vector<uint32_t>& screen, int width, const std::optional<MovingBox>& watched,
                 const std::optional<MovingBox>& leftOut, bool (*counts)(uint32_t), std::vector<uint32_t>& look);

// Whether two screen pixels (0x00RRGGBB) look different: a channel off by more than the tolerance.
bool PixelsLookDifferent(uint32_t a, uint32_t b);

// Counts a screen of this size against the picture behind it for the window's rectangle, leaving
// out a box of the screen (the cursor's corner) in both counts.
DrawnOver CountDrawnOver(const std::vector<uint32_t>& screen, const std::vector<uint32_t>& behind, int width,
                         int height, const MovingBox& window, const MovingBox& leftOut);

// Whether two screens of this size differ anywhere inside the rectangle (x, y, w, h); false when
// either is not of the size.
bool RegionDiffers(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, int height, int x, int y,
                   int w, int h);

}  // namespace kestest
