#include "ui/textlayout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "3dlib/fontcache.h"
#include "3dlib/screentext.h"
#include "core/config/clientinfo.h"
#include "platform/codepage.h"
#include "platform/gdi.h"
#include "ui/colorcodes.h"
#include "ui/linktags.h"

namespace {

using Lines = std::vector<std::string>;

// Widths of the default font 0, 12, normal; texts stepped in the process code page the test sets.
class TextLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    m_saved = plat::ProcessCodePage().Number();
    m_savedLanguage = ClientInfo.LanguageId;
    plat::SetProcessCodePage(949);
    ClientInfo.LanguageId = 0;  // the interface font as requested
  }
  void TearDown() override {
    plat::SetProcessCodePage(m_saved);
    ClientInfo.LanguageId = m_savedLanguage;
  }
  static int Width(const std::string& text, const TextFont& font = TextFont{}) {
    return MeasureTextWidth(text.c_str(), static_cast<int>(text.size()), font);
  }

 private:
  int m_saved = 949;
  int32_t m_savedLanguage = 0;
};

TEST_F(TextLayoutTest, WidthsAreSumsOfCharacters) {
  EXPECT_GT(Width("a"), 0);
  EXPECT_EQ(Width("ab"), Width("a") + Width("b"));
  EXPECT_EQ(Width("\xC7\xD1"
                  "a"),
            Width("\xC7\xD1") + Width("a"));
  EXPECT_EQ(Width(""), 0);
  EXPECT_EQ(MeasureTextWidth(nullptr, 4, TextFont{}), 0);
}

TEST_F(TextLayoutTest, WidthsAreLearntAgainWhenTheFontsChange) {
  InstanceFontCache()->Clear();
  plat::SetFixedTextMetrics(true);
  EXPECT_EQ(Width("ab"), 12);
  plat::SetFixedTextMetrics(false);
  InstanceFontCache()->Clear();
  EXPECT_EQ(Width("ab"), MeasureText("ab", 2, 0, 12, 0).cx);
}

TEST_F(TextLayoutTest, WrapWithBreaksKeepsCarriageReturns) {
  Lines lines;
  std::vector<bool> flags;
  WrapTextWithBreaks("ab\r\ncd", 1000, lines, flags);
  EXPECT_EQ(lines, (Lines{"ab\r\n", "cd"}));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));

  lines.clear();
  flags.clear();
  WrapTextWithBreaks("abcd", Width("ab"), lines, flags);
  EXPECT_EQ(lines, (Lines{"ab", "cd"}));

  lines.clear();
  WrapTextWithBreaks("WWW", 1, lines, flags);  // each character wider than the width stands alone
  EXPECT_EQ(lines, (Lines{"W", "W", "W"}));

  lines.clear();
  WrapTextWithBreaks("ab", 0, lines, flags);
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextLayoutTest, ColourCodedWrapping) {
  Lines lines;
  WrapColorCodedText("abc\r\ndef", 1000, lines);
  EXPECT_EQ(lines, (Lines{"abc", "def"}));
  lines.clear();
  WrapColorCodedText("a\r\n\r\nb", 1000, lines);
  EXPECT_EQ(lines, (Lines{"a", " ", "b"}));
  lines.clear();
  WrapColorCodedText("\r\n\r\n", 1000, lines);
  EXPECT_EQ(lines, (Lines{" ", " "}));
  lines.clear();
  WrapColorCodedText("abcd", Width("ab"), lines);
  EXPECT_EQ(lines, (Lines{"ab", "cd"}));
}

TEST_F(TextLayoutTest, ColourCodesAddAboutNothing) {
  // The code's own width goes against that of "^000000": same digits, same width.
  Lines lines;
  WrapColorCodedText("^000000abcd", Width("abcd"), lines);
  EXPECT_EQ(lines, (Lines{"^000000abcd"}));
}

TEST_F(TextLayoutTest, BracketedNamesMoveWhole) {
  Lines lines;
  WrapColorCodedText("ab [cd]", Width("ab [c"), lines);
  EXPECT_EQ(lines, (Lines{"ab ", "[cd]"}));
  lines.clear();
  WrapColorCodedText("ab [cdefgh]", Width("ab [c"), lines);  // wider than a line: cut as usual
  EXPECT_EQ(lines.front(), "ab [c");
}

TEST_F(TextLayoutTest, ColourCodedWrappingStopsWhenNothingFits) {
  Lines lines;
  WrapColorCodedText("ab", 1, lines);
  EXPECT_TRUE(lines.empty());
  WrapColorCodedText("", 100, lines);
  WrapColorCodedText("ab", 0, lines);
  WrapColorCodedText(nullptr, 100, lines);
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextLayoutTest, ColourCodedWrappingIsBounded) {
  const std::string many(5000, '\n');
  Lines lines;
  WrapColorCodedText(many.c_str(), 100, lines);
  EXPECT_EQ(lines.size(), static_cast<size_t>(kMaxWrappedLines));
  lines.clear();
  const std::string longLine(3000, 'i');
  WrapColorCodedText(longLine.c_str(), 1 << 30, lines);
  EXPECT_EQ(lines.front().size(), static_cast<size_t>(kMaxWrappedLineCharacters));
}

TEST_F(TextLayoutTest, PlainWrappingWithWidths) {
  Lines lines;
  std::vector<int> widths;
  WrapPlainText("ab cd\nef", Width("ab c"), TextFont{}, lines, widths);
  EXPECT_EQ(lines, (Lines{"ab c", "d", "ef"}));
  EXPECT_EQ(widths, (std::vector<int>{Width("ab c"), Width("d"), Width("ef")}));
  lines.clear();
  widths.clear();
  WrapPlainText("one\\ntwo", 0, TextFont{}, lines, widths);  // "\n" written as two characters
  EXPECT_EQ(lines, (Lines{"one", "two"}));
}

TEST_F(TextLayoutTest, MarkupWrappingCarriesTheColour) {
  Lines lines;
  std::vector<int> widths;
  WrapMarkupText("^ff0000abcd", Width("ab"), TextFont{}, lines, widths);
  EXPECT_EQ(lines, (Lines{"^ff0000ab", "^ff0000cd"}));
  EXPECT_EQ(widths, (std::vector<int>{Width("ab"), Width("cd")}));
}

TEST_F(TextLayoutTest, MarkupCodesAreNotMeasured) {
  const TextFont bold{0, 12, 1};
  EXPECT_EQ(MeasureMarkupText("^bX^/bY", TextFont{}), Width("X", bold) + Width("Y"));
  EXPECT_EQ(MeasureMarkupText("^ff0000ab", TextFont{}), Width("ab"));
  EXPECT_EQ(MeasureMarkupText("^ 0x1F2ab", TextFont{}), Width("ab"));     // base 16 as strtol reads it
  EXPECT_EQ(MeasureMarkupText("^GG0000", TextFont{}), Width("^GG0000"));  // no code: ordinary text
}

TEST_F(TextLayoutTest, MarkupLinePieces) {
  int width = 0;
  const auto pieces = LayoutMarkupLine("a^0000ffb^bc", 0, TextFont{}, 0x123456, width);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].text, "a");
  EXPECT_EQ(pieces[0].colour, 0x123456u);
  EXPECT_EQ(pieces[1].text, "b");
  EXPECT_EQ(pieces[1].colour, 0xFF0000u);  // 0x0000FF as RRGGBB is blue
  EXPECT_EQ(pieces[1].x, Width("a"));
  EXPECT_EQ(pieces[2].weight, 1);
  // Writing stops after the character whose end passes the limit.
  const auto cut = LayoutMarkupLine("abcdef", Width("ab") + 1, TextFont{}, 0, width);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].text, "abc");
  EXPECT_EQ(width, Width("abcdef"));
}

TEST_F(TextLayoutTest, EllipsisAndByteCuts) {
  const char* fits = "abc";
  EXPECT_EQ(EllipsizeText(fits, 1000, TextFont{}), fits);
  EXPECT_STREQ(EllipsizeText("abcdefgh", Width("abc..."), TextFont{}), "abc...");
  const char* nothing = "WWWW";
  EXPECT_EQ(EllipsizeText(nothing, 2, TextFont{}), nothing);

  const char* shortText = "ab";
  EXPECT_EQ(TruncateTextBytes(shortText, 5), shortText);
  EXPECT_STREQ(TruncateTextBytes("a\xC7\xD1"
                                 "b",
                                 2),
               "a");  // the limit falls inside the character
  EXPECT_STREQ(TruncateTextBytes("a\xC7\xD1"
                                 "b",
                                 3),
               "a\xC7\xD1");
  const char* lead = "\xC7\xD1";
  EXPECT_EQ(TruncateTextBytes(lead, 1), lead);  // not one character fits
}

TEST_F(TextLayoutTest, ReverseKeepsCharactersWhole) {
  EXPECT_EQ(ReverseText("a\xC7\xD1"
                        "b"),
            "b\xC7\xD1"
            "a");
  const std::string longText(1000, 'x');
  EXPECT_EQ(ReverseText(longText + "y"), "y" + longText);  // any length
}

TEST(WideCuts, UnitsWithBitSevenGoInPairs) {
  std::u16string wide = u"AB\u00E9\u00E8";
  DropLastWideCharacter(wide);  // é and è: both have bit 7 set
  EXPECT_EQ(wide, u"AB");
  wide = u"A\u00E9";
  DropLastWideCharacter(wide);  // A and é: only the last
  EXPECT_EQ(wide, u"A");
  wide = u"\u00E9";
  DropLastWideCharacter(wide);
  EXPECT_EQ(wide, u"");
  DropLastWideCharacter(wide);
}

TEST_F(TextLayoutTest, CuttingInWideCharacters) {
  plat::SetProcessCodePage(1252);
  EXPECT_EQ(CutTextToWidth("abcdefgh", Width("abc..."), TextFont{}), "abc...");
  EXPECT_EQ(CutTextToWidth("ab\xE9\xE8xyz", Width("ab\xE9\xE8..."), TextFont{}), "ab\xE9\xE8...");
  EXPECT_EQ(CutTextToWidth("WW", 1, TextFont{}), "W...");  // one unit left: it and "..." whatever the width
  EXPECT_EQ(CutTextToWidth("fits", 1000, TextFont{}), "fits");
}

TEST(ColourCodes, ParseAndFind) {
  uint32_t colour = 0;
  const char* text = "^FF0000red";
  EXPECT_EQ(ParseColorCode(text, colour), text + 7);
  EXPECT_EQ(colour, 0x0000FFu);
  EXPECT_EQ(ParseColorCode(text + 1, colour), text + 1);  // not at a '^'
  const char* loose = "^GG0000";
  ParseColorCode(loose, colour);
  EXPECT_EQ(colour, 0u);  // any other character counts as 0
  const char* shortCode = "^F";
  EXPECT_EQ(ParseColorCode(shortCode, colour), shortCode + 2);  // never past the end

  const std::string coded = "x^GG0000y^00ff00z";
  const char* begin = coded.c_str();
  EXPECT_EQ(FindColorCode(begin, begin + coded.size()) - begin, 9);
  EXPECT_EQ(FindColorCode(begin, begin + 12), begin + 12);  // the code must end before the end
  EXPECT_EQ(StripColorCodes("^ff0000red^00ff00green"), "redgreen");
  EXPECT_EQ(StripColorCodes("a^GG0000"), "a^GG0000");
}

TEST(ColourCodes, NumberColours) {
  struct Case {
    int64_t amount;
    int32_t text, second;
  } cases[] = {
      {1000000000, 0x7F00FF, 0x0000FF}, {100000000, 0x64C8C8, 0}, {10000000, 0x0000FF, -1},   {1000000, 0x00FF00, 0},
      {123456, 0xFF0000, -1},           {10000, 0xFF1EFF, -1},    {1000, 0x00FFFF, 0x0000FF}, {999, 0xFFFF00, 0xFF0000},
      {50, 0xC800C8, 0xFF0000},         {9, 0xFFFF00, 0},         {-5, 0xFFFF00, 0}};
  for (const Case& c : cases) {
    const NumberColors colours = GetNumberColors(c.amount);
    EXPECT_EQ(colours.text, c.text) << c.amount;
    EXPECT_EQ(colours.second, c.second) << c.amount;
  }
}

TEST(LinkTags, Stripping) {
  EXPECT_EQ(StripItemTags("a<ITEM>b</ITEM>c"), "abc");
  EXPECT_EQ(StripInfoTags("a<INFO>b</INFO>c"), "ac");
  EXPECT_EQ(StripItemTags("a<ITEM>b"), "a<ITEM>b");
  EXPECT_EQ(StripInfoTags("a<INFO>b"), "a<INFO>b");
  EXPECT_EQ(StripUrlTags("<URL>x</URL>y<URL>z</URL>"), "xyz");
  EXPECT_EQ(StripNaviTags("<NAVI>n</NAVI>"), "n");
  EXPECT_EQ(StripQuestTags("<QUEST>q</QUEST>"), "q");
  EXPECT_EQ(StripTipboxTags("<TIPBOX>t</TIPBOX>"), "t");
}

TEST(LinkTags, Parsing) {
  std::vector<MarkupRun> runs;
  ParseUrlMarkup("abc<URL>site<INFO>u</INFO></URL>more", runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].visiblePosition, 3);
  EXPECT_EQ(runs[0].label, "site");
  EXPECT_EQ(runs[0].info, "u");

  runs.clear();
  ParseNaviMarkup("<INFO>h</INFO>x<NAVI>a</NAVI>yy<NAVI>b<INFO>z</NAVI><NAVI>c", runs);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].visiblePosition, 1);  // the hidden part before it does not count
  EXPECT_EQ(runs[1].visiblePosition, 4);
  EXPECT_EQ(runs[1].info, "z");  // no "</INFO>": to the end of the span

  runs.clear();
  ParseTipboxMarkup("plain", runs);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(HasLinkTags("x<ITEML>y"));
  EXPECT_FALSE(HasLinkTags("<NR>"));
}

}  // namespace
