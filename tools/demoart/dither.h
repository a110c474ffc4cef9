#pragma once
// The client keeps pictures of the texture cache in 16-bit texels (five bits a channel, four for a
// TGA picture), where a smooth sky falls into bands a level apart, the channels stepping on
// different rows. Each channel is spread over its two nearest levels by a 4 x 4 ordered pattern, so
// that the texels average out to the picture's colour, and written as the middle of its level,
// which the client's cut to that many bits keeps.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace demoart {

// The pixel at (x, y) of a picture (0xAARRGGBB, alpha kept) for texels of `bits` bits a channel.
inline uint32_t DitherPixel(uint32_t argb, int x, int y, int bits) {
  static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const float threshold = (static_cast<float>(kOrder[y & 3][x & 3]) + 0.5f) / 16.0f;
  const int top = (1 << bits) - 1, step = 256 >> bits;
  uint32_t out = argb & 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const float level = static_cast<float>((argb >> shift) & 255) * static_cast<float>(top) / 255.0f;
    const int cut = std::clamp(static_cast<int>(std::floor(level + threshold)), 0, top);
    out |= static_cast<uint32_t>(cut * step + step / 2) << shift;
  }
  return out;
}

}  // namespace demoart
