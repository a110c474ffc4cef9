// The texture corners of a turned picture over a block of ground cells: unturned, mirrored, and a
// quarter turn, in a small and a wider block.
#include "effects/classes/turnedcells.h"

#include <gtest/gtest.h>

namespace {

struct CornerCase {
  const char* name;
  int32_t n;
  float sine, cosine;
  int32_t col, row;
  bool mirrored;
  float uv[4][2];
};

TEST(TurnedCellCorners, EachCornerTakesItsPlaceInTheTurnedPicture) {
  const CornerCase cases[] = {
      {"unturned first cell", 2, 0.0f, 1.0f, 0, 0, false, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}}},
      {"unturned last cell", 2, 0.0f, 1.0f, 1, 1, false, {{0.5f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}}},
      {"mirrored first cell", 2, 0.0f, 1.0f, 0, 0, true, {{1.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}}},
      {"quarter turn", 2, 1.0f, 0.0f, 0, 0, false, {{0.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {0.5f, 0.5f}}},
      {"wide, turned", 4, 1.0f, 0.0f, 3, 0, false, {{0.0f, 0.25f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}}},
  };
  for (const CornerCase& c : cases) {
    float uv[4][2];
    TurnedCellCorners(c.n, c.sine, c.cosine, c.col, c.row, c.mirrored, uv);
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(uv[k][0], c.uv[k][0]) << c.name << ", corner " << k;
      EXPECT_FLOAT_EQ(uv[k][1], c.uv[k][1]) << c.name << ", corner " << k;
    }
  }
}

}  // namespace
