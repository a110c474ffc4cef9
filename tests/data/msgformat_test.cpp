// The formatting of message-table texts: conversions take only values of their kind.
#include "data/msgformat.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatMessageTextTest, ConversionsTakeValuesOfTheirKindOnly) {
  EXPECT_EQ(FormatMessageText("%s(%d)", {"refused", 77}), "refused(77)");
  EXPECT_EQ(FormatMessageText("%1.2d/%1.2d", {5, 12}), "05/12");
  EXPECT_EQ(FormatMessageText("100%% %d", {3}), "100% 3");
  // A text where a number belongs, or a missing value, leaves the conversion as written.
  EXPECT_EQ(FormatMessageText("%d and %s", {"text"}), "%d and text");
  EXPECT_EQ(FormatMessageText("%s %s", {"one"}), "one %s");
  EXPECT_EQ(FormatMessageText("%n%p", {1, 2}), "%n%p");
}

TEST(FormatMessageTextTest, ARealConversionTakesOnlyAReal) {
  EXPECT_EQ(FormatMessageText("%d: x%.2f", {7, 1.5}), "7: x1.50");
  // A number where a real belongs, or a real where a number belongs, stays as written.
  EXPECT_EQ(FormatMessageText("%f %d", {3}), "%f 3");
  EXPECT_EQ(FormatMessageText("%d %f", {2.5}), "%d 2.500000");
  EXPECT_EQ(FormatMessageText("%s %f", {"a", "b"}), "a %f");
  EXPECT_EQ(FormatMessageText("%999.999f", {1.0e300}).size(), 511u) << "cut at the buffer, never past it";
}

}  // namespace
