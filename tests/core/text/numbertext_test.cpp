// Numbers typed into chat commands: read as atoi and atof read them inside the range, clamped to the
// nearest end outside it, and 0 for a text without a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/text/numbertext.h"

namespace {

TEST(NumberText, WholeNumbersAreClampedToThirtyTwoBits) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"12", 12},
      {"  -7x", -7},
      {"+5", 5},
      {"abc", 0},
      {"", 0},
      {nullptr, 0},
      {"2147483647", 2147483647},
      {"2147483648", std::numeric_limits<int32_t>::max()},
      {"-2147483649", std::numeric_limits<int32_t>::min()},
      {"99999999999999999999999", std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt32(c.text), c.value) << (c.text ? c.text : "(null)");
}

TEST(NumberText, FloatsBeyondTheirRangeStayFinite) {
  struct Case {
    const char* text;
    float value;
  };
  const float largest = std::numeric_limits<float>::max();
  const Case cases[] = {
      {"1.5", 1.5f},   {" -2.25 m", -2.25f}, {"0x10", 16.0f},     {"x", 0.0f},
      {nullptr, 0.0f}, {"1e99", largest},    {"-1e99", -largest}, {"inf", largest},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text), c.value) << (c.text ? c.text : "(null)");
}

}  // namespace
