#include "effects/classes/turnedcells.h"

void TurnedCellCorners(int32_t n, float sine, float cosine, int32_t col, int32_t row, bool mirrored,
                       float (&uv)[4][2]) {
  const float side = static_cast<float>(n);
  const float half = side / 2;
  const auto corner = [&](int32_t x, int32_t y, float(&out)[2]) {
    const float across = static_cast<float>(x) - half, down = static_cast<float>(y) - half;
    const float u = (down * sine + across * cosine + half) / side;
    out[0] = mirrored ? 1.0f - u : u;
    out[1] = (down * cosine - across * sine + half) / side;
  };
  corner(col, row, uv[0]);
  corner(col + 1, row, uv[1]);
  corner(col, row + 1, uv[2]);
  corner(col + 1, row + 1, uv[3]);
}
