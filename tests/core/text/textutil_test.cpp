#include "core/text/textutil.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/text/tokenizer.h"
#include "support/pack_fixture.h"

namespace {

std::vector<std::string> Tokens(const char* line) {
  CTokenizer t;
  t.Tokenize(line);
  std::vector<std::string> out;
  for (size_t i = 0; i < t.size(); ++i) out.push_back(t[i]);
  return out;
}

TEST(Tokenizer, Cases) {
  using V = std::vector<std::string>;
  struct Case {
    const char* line;
    V tokens;
  } cases[] = {
      {"one two", V{"one", "two"}},
      {"   word", V{"word"}},
      {"word// comment", V{}},
      {"word // comment", V{"word"}},
      {"a\tb\r\n", V{"a", "b"}},
      {"\xC7\xD1\xB1\xB9\xBE\xEE\xC5\xD8\xBD\xBA\xC6\xAE", V{"\xC7\xD1\xB1\xB9\xBE\xEE\xC5\xD8\xBD\xBA\xC6\xAE"}},
      {"\xB0\xA0 \xB0\xA1", V{"\xB0\xA0", "\xB0\xA1"}},
      {"", V{}},
      {"//", V{}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << c.line;
  EXPECT_EQ(Tokens(std::string(2000, 'x').c_str()), V{std::string(1023, 'x')});
}

// A typed line keeps an address whole: only a word that begins with "//" ends the split.
TEST(Tokenizer, TypedWordsKeepSlashesInsideAWord) {
  using V = std::vector<std::string>;
  struct Case {
    const char* line;
    V words;
  } cases[] = {
      {"/web http://a.b/c", V{"/web", "http://a.b/c"}},
      {"/web ftp://x", V{"/web", "ftp://x"}},
      {"word // comment", V{"word"}},
      {"//", V{}},
      {"a\t//b c", V{"a"}},
  };
  for (const Case& c : cases) {
    CTokenizer t;
    t.TokenizeWords(c.line);
    V words;
    for (size_t i = 0; i < t.size(); ++i) words.push_back(t[i]);
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(Tokenizer, OutOfRangeIsAnEmptyTokenWithoutBoxes) {
  kestest::ScopedMessageBoxes boxes;
  CTokenizer t;
  t.Tokenize("a b");
  EXPECT_EQ(t[1], "b");
  EXPECT_EQ(t[2], "");
  EXPECT_EQ(t[size_t(-1)], "");
  EXPECT_TRUE(boxes.TakeTexts().empty());
}

TEST(Tokenizer, ReadsLines) {
  std::istringstream in("first line\nsecond\n" + std::string(1500, 'y') + "\nlast");
  CTokenizer t;
  ASSERT_TRUE(t.ReadLine(in));
  EXPECT_EQ(t.size(), 2u);
  ASSERT_TRUE(t.ReadLine(in));
  EXPECT_EQ(t[0], "second");
  ASSERT_TRUE(t.ReadLine(in));
  EXPECT_EQ(t[0], std::string(1023, 'y'));
  ASSERT_TRUE(t.ReadLine(in));
  EXPECT_EQ(t[0], std::string(477, 'y'));
  ASSERT_TRUE(t.ReadLine(in));
  EXPECT_EQ(t[0], "last");
  EXPECT_FALSE(t.ReadLine(in));
}

TEST(TextUtil, CommaFormatting) {
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},      {1234567, "1,234,567"},
               {-123, "-123"},     {-1234, "-1,234"},    {-2147483648LL, "-2,147,483,648"},
               {100000, "100,000"}};
  for (const Case& c : cases) {
    char buffer[32];
    EXPECT_STREQ(FormatNumberWithCommas(static_cast<int32_t>(c.value), buffer), c.text);
    EXPECT_STREQ(FormatInt64WithCommas(c.value, buffer, sizeof(buffer)), c.text);
    EXPECT_EQ(Int64WithCommas(c.value), c.text);
  }
  char buffer[32];
  EXPECT_STREQ(FormatInt64WithCommas(-9223372036854775807LL - 1, buffer, sizeof(buffer)), "-9,223,372,036,854,775,808");
  // The string form holds the longest text whole.
  EXPECT_EQ(Int64WithCommas(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Int64WithCommas(9876543210LL), "9,876,543,210");
}

struct DigitsCase {
  int32_t value;
  int width;
  const char* text;
};
class NumberDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(NumberDigits, ZeroPaddedAndCutToTheLastDigits) {
  EXPECT_EQ(FormatNumberDigits(GetParam().value, GetParam().width), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(TextUtil, NumberDigits,
                         testing::Values(DigitsCase{1234, 3, "234"}, DigitsCase{5, 5, "00005"},
                                         DigitsCase{1234, 0, "1234"}, DigitsCase{-7, 0, "-7"},
                                         DigitsCase{42, 12, "0000000042"}, DigitsCase{1234567890, 10, "1234567890"}));

struct GroupedCase {
  int32_t value;
  bool grouped;
  bool plus;
  const char* text;
};
class NumberGrouped : public testing::TestWithParam<GroupedCase> {};

TEST_P(NumberGrouped, GroupsOfThreeWithTheSignInFront) {
  EXPECT_EQ(FormatNumberGrouped(GetParam().value, GetParam().grouped, GetParam().plus), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(TextUtil, NumberGrouped,
                         testing::Values(GroupedCase{-1000, true, false, "-1,000"},
                                         GroupedCase{1234567, true, false, "1,234,567"},
                                         GroupedCase{1234567, false, false, "1234567"},
                                         GroupedCase{1000, true, true, "+1,000"}, GroupedCase{0, true, true, "0"},
                                         GroupedCase{-5, false, true, "-5"},
                                         // Without grouping the plain decimal: no plus sign.
                                         GroupedCase{5, false, true, "5"}, GroupedCase{1234, false, true, "1234"}));

// Each pass is repeated from the start until nothing is left to replace, so a quote escaped after
// a backslash still becomes a quote.
TEST(TextUtil, UnescapeRepeatsEachPassUntilNothingIsLeft) {
  const struct {
    std::string in, out;
  } cases[] = {{"\\\\\"", "\""},           {"say \\\\\"hi\\\\\"", "say \"hi\""},
               {"\\\\\\\"", "\""},         {"\\\\n", "\\\n"},
               {"a\\\\rb", "a\\\rb"},     {"\\", "\\"},
               {"\\\\", "\\\\"},         {"\\\\\\\\\"x", "\"x"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    UnescapeText(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(TextUtil, SmallHelpers) {
  std::string text = "\\na\\rb \\\"q\\\" \\x";
  UnescapeText(text);
  EXPECT_EQ(text, "\na\rb \"q\" \\x");

  std::string lower = "ABC\xB0Z\xC5\xCDXyZ";
  StrToLowerMbcs(lower);
  EXPECT_EQ(lower, "abc\xB0Z\xC5\xCDxyz");
  char trailing[] = "A\xB0";
  StrToLowerMbcs(trailing);
  EXPECT_STREQ(trailing, "a\xB0");

  struct Hex {
    const char* text;
    int value;
  } hex[] = {{"0x1f", 31}, {"0x", 0}, {"", 0}, {"0xFF", 255}, {"1234", 0x34}, {"0xg1", 1}, {"0x7fffffff", 0x7fffffff},
             {"0x123456789", 0x23456789}};
  for (const Hex& h : hex) EXPECT_EQ(ParseHexString(h.text), h.value) << h.text;

  const char* path = "a\\b\\c";
  EXPECT_EQ(FindLastChar(path, '\\'), path + 3);
  EXPECT_EQ(FindLastChar(path, '/'), nullptr);
  EXPECT_EQ(FindLastChar("", '\\'), nullptr);

  EXPECT_EQ(FormatString("%d-%s", 7, "x"), "7-x");
  EXPECT_EQ(FormatString("%s", std::string(5000, 'z').c_str()).size(), 4095u);
}

}  // namespace
