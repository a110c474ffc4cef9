#pragma once
// The magic circle of type 112 laid on the 7 x 7 ground cells round the primitive's cell: each cell
// twice, at two zooms of the turned texture. The drawing hands the cells to the ground; the walk
// is here so that what it hands over can be read without one.
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"

inline constexpr int32_t kGroundCircleCells = 7;
inline constexpr uint32_t kGroundCircleColours[2] = {0xAA9999FFu, 0x559999FFu};
inline constexpr float kGroundCircleZoomStep = 0.1f;

// paint(x, y, colour, uv) for each cell of the circle round (column, row), in rows, each cell with
// the zoom `size` first and `size` + 0.1 after; the texture turned by `code`.
template <typename Paint>
void PaintGroundCircle(const PrimLayer& layer, int32_t column, int32_t row, Paint&& paint) {
  constexpr float kHalf = kGroundCircleCells / 2.0f;
  constexpr int32_t kCorners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const float s = EffectSin(layer.code), c = EffectCos(layer.code);
  const int32_t x0 = column - kGroundCircleCells / 2, y0 = row - kGroundCircleCells / 2;
  for (int32_t i = 0; i < kGroundCircleCells; ++i) {
    for (int32_t j = 0; j < kGroundCircleCells; ++j) {
      for (int32_t pass = 0; pass < 2; ++pass) {
        const float k = layer.size + static_cast<float>(pass) * kGroundCircleZoomStep;
        float uv[4][2];
        for (int32_t n = 0; n < 4; ++n) {
          const float q = static_cast<float>(j + kCorners[n][0]) - kHalf;
          const float r = static_cast<float>(i + kCorners[n][1]) - kHalf;
          uv[n][0] = ((r * s + q * c) * k + kHalf) / kGroundCircleCells;
          uv[n][1] = ((r * c - q * s) * k + kHalf) / kGroundCircleCells;
        }
        paint(x0 + j, y0 + i, kGroundCircleColours[pass], uv);
      }
    }
  }
}
