#pragma once
// The colour values (0x00BBGGRR, as the canvas takes them) that the windows and controls of the
// framework draw their texts, frames and balloons with. Files take the ones they use with
// `using uicolor::kWhite;` so that their own names stay short.
#include <cstdint>

namespace uicolor {

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
// A balloon's text colour: white with its top byte set, which the balloon reads as "opaque".
inline constexpr uint32_t kBalloonWhite = 0xFFFFFFFF;

// A colour from its three parts, each cut to a byte.
constexpr uint32_t Rgb(int32_t red, int32_t green, int32_t blue) {
  return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
         (static_cast<uint32_t>(blue & 0xFF) << 16);
}

}  // namespace uicolor
