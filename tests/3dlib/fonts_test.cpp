#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "3dlib/charsetescape.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/fontcache.h"
#include "3dlib/renderoptions.h"
#include "3dlib/screentext.h"
#include "core/config/clientinfo.h"
#include "modes/login/loginmode.h"
#include "support/game_hooks.h"
#include "ui/language.h"

namespace {

// "한글" and "가나다" in CP949.
const std::string kHangul = "\xC7\xD1\xB1\xDB";
const std::string kGanada = "\xB0\xA1\xB3\xAA\xB4\xD9";

class FontTest : public ::testing::Test {
 protected:
  kestest::ScopedGameHooks hooks;  // the language object's user language
  void TearDown() override {
    RenderOptions.Reset();
    ClientInfo.Reset();
  }
  // Draws with a holder of that kind onto a fresh black canvas.
  std::unique_ptr<CDCBitmap> Draw(int kind, const std::string& text, bool escaped) {
    auto canvas = std::make_unique<CDCBitmap>(120, 24);
    canvas->Fill(nullptr, 0);
    CDCHolder holder(canvas.get());
    holder.SelectFont(kind, 16, false);
    holder.SetTextColor(0xFFFFFF);
    if (escaped) {
      holder.TextOutEscaped(2, 2, text.c_str(), static_cast<int>(text.size()));
    } else {
      holder.TextOutA(2, 2, text.c_str(), static_cast<int>(text.size()));
    }
    return canvas;
  }
  SIZE Extent(int kind, const std::string& text) {
    CDCSurface dc(nullptr, 0, 0);
    CDCHolder holder(&dc);
    holder.SelectFont(kind, 16, false);
    SIZE size;
    holder.GetTextExtentEscaped(text.c_str(), static_cast<int>(text.size()), size);
    return size;
  }
  static bool Same(const CDCBitmap& a, const CDCBitmap& b) {
    return std::memcmp(a.GetPixels(), b.GetPixels(), a.GetWidth() * a.GetHeight() * 4) == 0;
  }
  static int Lit(const CDCBitmap& a) {
    int n = 0;
    for (uint32_t i = 0; i < a.GetWidth() * a.GetHeight(); ++i) n += (a.GetPixels()[i] & 0xFFFFFF) != 0;
    return n;
  }
};

TEST_F(FontTest, PrefixesAreFoundOnlyWhenTheOptionIsOn) {
  struct Case {
    const char* text;
    int length;
    int expected;
  };
  ClientInfo.CharsetPrefixOption = true;
  for (const Case& c : {Case{"ab|81cd", 7, 2}, Case{"|81", 3, 0}, Case{"|8g1", 4, 4}, Case{"ab|8", 4, 4},
                        Case{"|A1x", 4, 0}, Case{"ab|81cd", 4, 4}, Case{"x|\xB0\xA1", 4, 4}, Case{"ab\0|81", 6, 6}}) {
    EXPECT_EQ(FindCharsetEscape(c.text, c.length), c.expected) << c.text;
  }
  EXPECT_TRUE(IsCharsetEscapeAt("|a1"));
  EXPECT_FALSE(IsCharsetEscapeAt("|a"));
  EXPECT_EQ(ParseCharsetEscape("|81"), 129);
  EXPECT_EQ(ParseCharsetEscape("|a1"), 161);
  const char tag[] = "^FF00aaText";
  EXPECT_TRUE(IsRgbColorTag(tag, tag + 7));
  EXPECT_FALSE(IsRgbColorTag(tag, tag + 6));
  EXPECT_FALSE(IsRgbColorTag("^FF00ag", tag + 7));
  ClientInfo.CharsetPrefixOption = false;
  EXPECT_EQ(FindCharsetEscape("ab|81cd", 7), 7);
  EXPECT_FALSE(IsCharsetEscapeAt("|81"));
}

TEST_F(FontTest, PrefixSwitchesToTheKoreanCharsetAndIsNotDrawn) {
  ClientInfo.CharsetPrefixOption = true;
  // Kind 1 is a Latin font; the prefix makes the rest CP949 text in a charset-129 font.
  auto escaped = Draw(1, "|81" + kHangul, true);
  auto korean = Draw(0, kHangul, false);
  EXPECT_GT(Lit(*korean), 20);
  EXPECT_TRUE(Same(*escaped, *korean));
  bool korean129 = false;
  for (const FontCacheEntry& e : InstanceFontCache()->Entries()) korean129 |= e.kind == 1 && e.charset == 129;
  EXPECT_TRUE(korean129);
  EXPECT_EQ(Extent(1, "|81" + kHangul).cx, Extent(0, kHangul).cx);
}

TEST_F(FontTest, WhatIsNoPrefixIsDrawnAsItStands) {
  ClientInfo.CharsetPrefixOption = true;
  auto literal = Draw(1, "|8gabc", true);
  ClientInfo.CharsetPrefixOption = false;
  EXPECT_TRUE(Same(*literal, *Draw(1, "|8gabc", false)));
  // With the option off a real prefix is six characters of text.
  EXPECT_GT(Extent(1, "|81abc").cx, Extent(1, "abc").cx);
  EXPECT_TRUE(Same(*Draw(1, "|81abc", true), *Draw(1, "|81abc", false)));
  ClientInfo.CharsetPrefixOption = true;
  // A prefix closing the text adds nothing; only the first prefix counts when measuring.
  EXPECT_EQ(Extent(1, "ab|81").cx, Extent(1, "ab").cx);
  const SIZE two = Extent(1, "|81ab|a1cd");
  ClientInfo.CharsetPrefixOption = false;
  EXPECT_EQ(two.cx, Extent(0, "ab|a1cd").cx);
}

TEST_F(FontTest, KoreanTextHasTheAdvancesFreeTypeGives) {
  plat::HFONT font = InstanceFontCache()->GetFont(0, 16, 129, false);
  ASSERT_NE(font, nullptr);
  EXPECT_NE(plat::GetFontFamily(font).find("Nanum"), std::string::npos) << plat::GetFontFamily(font);
  int32_t expected = 0;
  for (char32_t c : {U'가', U'나', U'다'}) expected += plat::QueryGlyphAdvance(font, c);
  EXPECT_GT(expected, 0);
  const SIZE size = Extent(0, kGanada);
  EXPECT_EQ(size.cx, expected);
  EXPECT_EQ(size.cy, 16);  // a positive height is the cell height
  EXPECT_EQ(MeasureText(kGanada.c_str(), 0, 0, 16, 0).cx, expected);
  EXPECT_EQ(MeasureText("", 0, 0, 16, 0).cx, 0);
  EXPECT_EQ(MeasureText(nullptr, 3, 0, 16, 0).cy, 0);
}

// A text without prefixes is measured from the kept widths of its characters, stepped in the code
// page of the font's own charset: the holder that converts the whole run gives the same size, in
// every face, weight and height, and again after the font cache let its fonts (and their widths) go.
TEST_F(FontTest, MeasureTextAgreesWithTheHolderInEveryCharset) {
  struct Case {
    int kind;
    std::string text;
  };
  const Case cases[] = {{0, kGanada + "Ab1"},
                        {1, "Hello, world"},
                        {2,
                         "\x82\xA0\x82\xA2"
                         "A"},  // "あいA" in Shift-JIS
                        {3,
                         "\xC4\xE3\xBA\xC3"
                         "!"},             // "你好!" in GBK
                        {9, "\xCF\xF0"}};  // two Cyrillic letters of code page 1251
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      for (const int height : {12, 16}) {
        for (const int style : {0, 1}) {
          CDCSurface dc(nullptr, 0, 0);
          CDCHolder holder(&dc);
          holder.SelectFont(c.kind, height, style != 0);
          SIZE expected;
          holder.GetTextExtentEscaped(c.text.c_str(), static_cast<int>(c.text.size()), expected);
          const SIZE measured = MeasureText(c.text.c_str(), 0, c.kind, height, style);
          EXPECT_GT(expected.cx, 0);
          EXPECT_EQ(measured.cx, expected.cx) << "kind " << c.kind << " height " << height << " style " << style;
          EXPECT_EQ(measured.cy, expected.cy) << "kind " << c.kind << " height " << height << " style " << style;
        }
      }
    }
    InstanceFontCache()->Clear();
  }
}

// The kept widths are found by the font a request resolves to now: when the language type changes
// between two measurements, text of mixed scripts (Hangul, Hanja, Latin, digits, punctuation) is
// measured in the new language's font, as the holder selecting the same request measures it.
TEST_F(FontTest, MeasureTextFollowsTheLanguageOfEachCall) {
  const std::string mixed = kHangul + " Ab12 \xF9\xD3\xED\xAE, " + kGanada + "!";  // "한글 Ab12 漢字, 가나다!"
  struct Case {
    int language, service, height, style;
  };
  for (const Case& c : {Case{0, 0, 12, 0}, Case{1, 0, 12, 0}, Case{0, 0, 12, 1}, Case{5, 5, 16, 0}, Case{1, 6, 12, 1},
                        Case{8, 0, 16, 0}, Case{0, 0, 16, 0}}) {
    ClientInfo.LanguageId = c.language;
    ClientInfo.ServiceType = c.service;
    CDCSurface dc(nullptr, 0, 0);
    CDCHolder holder(&dc);
    holder.SelectFont(0, c.height, c.style != 0);
    SIZE expected;
    holder.GetTextExtentEscaped(mixed.c_str(), static_cast<int>(mixed.size()), expected);
    const SIZE measured = MeasureText(mixed.c_str(), 0, 0, c.height, c.style);
    EXPECT_GT(expected.cx, 0);
    EXPECT_EQ(measured.cx, expected.cx) << "language " << c.language << " height " << c.height;
    EXPECT_EQ(measured.cy, expected.cy) << "language " << c.language << " height " << c.height;
  }
}

TEST_F(FontTest, SystemFontsAreDrawnWithoutAntialiasing) {
  auto canvas = Draw(0, kHangul + "Ag", false);
  for (uint32_t i = 0; i < canvas->GetWidth() * canvas->GetHeight(); ++i) {
    const uint32_t rgb = canvas->GetPixels()[i] & 0xFFFFFF;
    ASSERT_TRUE(rgb == 0 || rgb == 0xFFFFFF) << std::hex << rgb;
  }
}

TEST_F(FontTest, EmbeddedKindsAreThirteenPixelsAndCachedByTheirRequest) {
  FontCache* cache = InstanceFontCache();
  const size_t before = cache->Entries().size();
  plat::HFONT font = cache->GetFont(22, 20, 129, false);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(plat::GetFontMetrics(font).emHeight, 13);
  EXPECT_EQ(cache->GetFont(22, 20, 129, false), font);
  EXPECT_EQ(cache->Entries().size(), before + 1);
  EXPECT_NE(cache->GetFont(22, 20, 129, true), font);
}

TEST_F(FontTest, LanguageTypeDecidesKindZero) {
  struct Case {
    int language, service, userLanguage, kind, height, charset;
  };
  const uint16_t savedUser = CurrentLanguage()->m_userLanguage;
  for (const Case& c : {Case{1, 6, 9, 8, 14, 0}, Case{1, 14, 9, 9, 15, 204}, Case{1, 0, 31, 6, 15, 162},
                        Case{1, 0, 9, 1, 15, 0}, Case{2, 0, 9, 2, 12, 128}, Case{5, 5, 9, 5, 15, 222},
                        Case{6, 12, 9, 7, 13, 0}, Case{6, 18, 31, 6, 15, 162}, Case{6, 18, 9, 7, 13, 0},
                        Case{7, 15, 9, 10, 15, 163}, Case{11, 19, 9, 11, 15, 178}, Case{8, 0, 9, 0, 12, 129}}) {
    ClientInfo.LanguageId = c.language;
    ClientInfo.ServiceType = c.service;
    CurrentLanguage()->m_userLanguage = static_cast<uint16_t>(c.userLanguage);
    CDCHolder holder;
    holder.SelectFont(0, 12, false);
    EXPECT_EQ(holder.GetKind(), c.kind) << c.language << "/" << c.service;
    EXPECT_EQ(holder.GetHeight(), c.height) << c.language << "/" << c.service;
    EXPECT_EQ(holder.GetCharset(), c.charset) << c.language << "/" << c.service;
  }
  CurrentLanguage()->m_userLanguage = savedUser;
  ClientInfo.LanguageId = 3;
  CDCHolder holder;
  holder.SelectFont(5, 10, true);  // only kind 0 is translated
  EXPECT_EQ(holder.GetKind(), 5);
  holder.SelectFont(24, 10, false);
  EXPECT_EQ(holder.GetCharset(), 1);
}

}  // namespace

namespace {

TEST(CharsetPrefixOptionTest, ServiceAndServerTypeSwitchItAndTheLoginModeHoldsItOff) {
  struct Case {
    int service, server;
    bool before, expected;
  };
  for (const Case& c : {Case{10, 0, false, true}, Case{0, 3, false, true}, Case{0, 0, true, true},
                        Case{0, 0, false, false}, Case{12, 0, true, false}, Case{18, 3, false, true}}) {
    ClientInfo.ServiceType = c.service;
    ClientInfo.ServerType = c.server;
    ClientInfo.CharsetPrefixOption = c.before;
    SetLanguageByServiceType();
    EXPECT_EQ(ClientInfo.CharsetPrefixOption, c.expected) << c.service << "/" << c.server;
  }
  ClientInfo.CharsetPrefixOption = true;
  {
    CLoginMode login;
    EXPECT_FALSE(ClientInfo.CharsetPrefixOption);
  }
  EXPECT_TRUE(ClientInfo.CharsetPrefixOption);
  ClientInfo.CharsetPrefixOption = false;
  ClientInfo.ServiceType = ClientInfo.ServerType = 0;
  SetLanguageByServiceType();
}

}  // namespace
