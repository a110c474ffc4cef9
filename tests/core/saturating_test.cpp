// Sums, differences and products held to their type's range, percents held to 0..100, and angles
// folded in one step whatever their size.
#include "core/saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(Saturating, SumsDifferencesAndProductsStopAtTheEndsOfTheirType) {
  struct Case {
    int32_t a, b, sum, difference, product;
  };
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {0x7FFFFFF0, 0x7FFFFFF0, kMost, 0, kMost},
      {kLeast, -1, kLeast, kLeast + 1, kMost},
      {kLeast, 1, kLeast + 1, kLeast, kLeast},
      {-1000000000, 1000000000, 0, -2000000000, kLeast},
      {kMost, kLeast, -1, kMost, kLeast},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SubtractSaturated(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(MultiplySaturated(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

TEST(Saturating, TheResultTakesTheFirstOperandsTypeWhateverTheSecondIs) {
  EXPECT_EQ(AddSaturated(int16_t{32000}, 1000), int16_t{32767});
  EXPECT_EQ(SubtractSaturated(uint16_t{5}, 9), uint16_t{0});
  EXPECT_EQ(AddSaturated(uint32_t{4000000000u}, uint32_t{4000000000u}), std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(MultiplySaturated(uint32_t{4000000000u}, uint32_t{4000000000u}), std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(MultiplySaturated(uint32_t{4000000000u}, -1), uint32_t{0});
  EXPECT_EQ(SaturateCast<int32_t>(int64_t{1} << 40), kMost);
  EXPECT_EQ(SaturateCast<uint8_t>(-7), uint8_t{0});
  EXPECT_EQ(SaturateCast<int8_t>(uint64_t{200}), int8_t{127});
}

TEST(Saturating, PercentsStayWithinZeroAndAHundred) {
  struct Case {
    int32_t current, maximum, percent;
  };
  for (const Case& c : {Case{50, 200, 25}, Case{1000000000, 100, 100}, Case{kMost, kMost, 100}, Case{-5, 100, 0},
                        Case{kMost - 1, kMost, 99}, Case{5, 0, 0}, Case{-5, -10, 0}}) {
    EXPECT_EQ(PercentOf(c.current, c.maximum), c.percent) << c.current << " of " << c.maximum;
  }
}

TEST(Saturating, AnglesOfAnySizeFoldIntoOneTurn) {
  struct Case {
    float degrees, folded;
  };
  for (const Case& c :
       {Case{725.0f, 5.0f}, Case{-90.0f, 270.0f}, Case{360.0f, 0.0f}, Case{-1e-6f, 0.0f},
        Case{std::numeric_limits<float>::infinity(), 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    EXPECT_FLOAT_EQ(FoldDegrees(c.degrees), c.folded) << c.degrees;
  }
  // Floats this large are coarser than a turn: one subtraction of 360 leaves them as they are.
  for (const float huge : {1e10f, 1e20f, -1e20f, std::numeric_limits<float>::max()}) {
    const float folded = FoldDegrees(huge);
    EXPECT_GE(folded, 0.0f) << huge;
    EXPECT_LT(folded, 360.0f) << huge;
    EXPECT_FLOAT_EQ(folded, static_cast<float>(std::fmod(std::fmod(double{huge}, 360.0) + 360.0, 360.0))) << huge;
  }
}

}  // namespace
