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

// The conversion f takes a real value and nothing else; no other conversion takes one.
TEST(FormatMessageTextTest, FTakesARealValueOnly) {
  struct Case {
    const char* format;
    std::initializer_list<MessageArg> args;
    const char* out;
  };
  const Case cases[] = {
      {"%.1f%%", {12.34}, "12.3%"},
      {"%5.2f|", {2.5}, " 2.50|"},
      {"%f", {7}, "%f"},
      {"%f", {"seven"}, "%f"},
      {"%d", {1.5}, "%d"},
      {"%s", {1.5}, "%s"},
      {"%.0f of %d", {99.6, 3}, "100 of 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMessageText(c.format, c.args), c.out) << c.format;
}

}  // namespace
