// A screen offset: whole pixels toward zero, about the range's ends, at the signed zeros, beyond any
// screen and for no number at all (the screen's corner, 0).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "actors/screenoffset.h"

TEST(ScreenOffset, WholePixelsTowardZeroWithinTheRangeElseTheCorner) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bound = 2147483520.0f;
  struct Case {
    float value;
    int32_t offset;
  };
  const Case cases[] = {
      {0.0f, 0},
      {-0.0f, 0},
      {0.5f, 0},
      {-0.5f, 0},
      {0.999f, 0},
      {-0.999f, 0},
      {1.0f, 1},
      {-1.0f, -1},
      {799.9f, 799},
      {-12.7f, -12},
      {1e-40f, 0},
      {-1e-40f, 0},
      {3e9f, 0},
      {-3e9f, 0},
      {inf, 0},
      {-inf, 0},
      {nan, 0},
      {-nan, 0},
      {bound, 0},
      {-bound, 0},
      {2147483648.0f, 0},
      {-2147483648.0f, 0},
      {16777217.0f, 16777216},  // the float nearest
      // The floats next to the bound on either side, and the largest whole ones inside it.
      {std::nextafter(bound, 0.0f), 2147483392},
      {std::nextafter(bound, inf), 0},
      {std::nextafter(std::nextafter(bound, 0.0f), 0.0f), 2147483264},
      {std::nextafter(-bound, 0.0f), -2147483392},
      {std::nextafter(-bound, -inf), 0},
      {std::nextafter(std::nextafter(-bound, 0.0f), 0.0f), -2147483264},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenOffsetOf(c.value), c.offset) << c.value;
}
