#pragma once
// Where a window that opens by itself (a whisper, an invitation, a notice, the tip box, a shop or a
// dialog a server opens) goes among the windows already open: at its own place when that covers
// none of them; else at the free place nearest to its own, beside or under an open window or at an
// edge of the screen; else, when the screen has no free place of its size, cascaded from the last
// window placed this way.
#include <optional>
#include <vector>

struct PlaceRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PlaceRect&) const = default;
};

// The step of the cascade, down and to the right.
inline constexpr int kPlaceCascadeStep = 24;

// Whether the two share a pixel (touching edges do not).
bool RectsOverlap(const PlaceRect& a, const PlaceRect& b);

// The place of `wanted` (its size kept) on a screen of the size among the open rectangles; `last`
// the place the rule gave last, which the cascade starts from. A screen of no size keeps `wanted`.
PlaceRect PlaceApart(const PlaceRect& wanted, const std::vector<PlaceRect>& open, int screenWidth, int screenHeight,
                     const std::optional<PlaceRect>& last);
