// A point's screen offsets: worked out side by side they are each what the one-value way gives,
// about the range's ends, at the signed zeros, beyond any screen and for no number at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actors/screenoffset.h"

TEST(ScreenOffset, BothAtOnceAreEachAsTheOneValueWay) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bound = 2147483520.0f;
  std::vector<float> values = {0.0f,   -0.0f,  0.5f,   -0.5f,   0.999f,        -0.999f,        1.0f,       -1.0f,
                               799.9f, -12.7f, 1e-40f, -1e-40f, 3e9f,          -3e9f,          inf,        -inf,
                               nan,    -nan,   bound,  -bound,  2147483648.0f, -2147483648.0f, 16777217.0f};
  // The floats next to the bound on either side, and the largest whole ones inside it.
  for (const float v : {bound, -bound}) {
    values.push_back(std::nextafter(v, 0.0f));
    values.push_back(std::nextafter(v, v * 2));
    values.push_back(std::nextafter(std::nextafter(v, 0.0f), 0.0f));
  }
  for (const float x : values) {
    for (const float y : values) {
      const ScreenOffsetPair pair = ScreenOffsetsOf(x, y);
      ASSERT_EQ(pair.x, ScreenOffsetOf(x)) << x << ", " << y;
      ASSERT_EQ(pair.y, ScreenOffsetOf(y)) << x << ", " << y;
    }
  }
}
