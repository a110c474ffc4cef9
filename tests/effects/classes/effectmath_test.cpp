#include "effects/classes/effectmath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(EffectMath, AnyWholeDegreeReadsTheSameTurn) {
  struct Case {
    int64_t degree;
    int32_t reduced;
  };
  const Case cases[] = {{0, 0}, {359, 359}, {360, 0}, {-1, 359}, {-359, 1}, {-360, 0}, {721, 1}, {-721, 359}};
  for (const Case& c : cases) {
    EXPECT_EQ(EffectDegree(c.degree), c.reduced) << c.degree;
    EXPECT_FLOAT_EQ(EffectSin(c.degree), GetSinByDegree(c.reduced)) << c.degree;
    EXPECT_FLOAT_EQ(EffectCos(c.degree), GetCosByDegree(c.reduced)) << c.degree;
  }
  EXPECT_LT(EffectSin(-1), 0.0f);
  EXPECT_NEAR(EffectSin(-90), -1.0f, 1e-5f);
}
