#include "support/game_hooks.h"
#include <gtest/gtest.h>
#include "support/game_hooks.h"

#include "support/game_hooks.h"
#include <cstring>
#include "support/game_hooks.h"
#include <memory>
#include "support/game_hooks.h"
#include <string>
#include "support/game_hooks.h"

#include "3dlib/charsetescape.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/fontcache.h"
#include "3dlib/screentext.h"
#include "core/config/clientinfo.h"
#include "modes/login/loginmode.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "support/game_hooks.h"
#include "ui/language.h"

#include "support/game_hooks.h"
namespace {
#include "support/game_hooks.h"

#include "support/game_hooks.h"
// "한글" and "가나다" in CP949.
#include "support/game_hooks.h"
const std::string kHangul = "\xC7\xD1\xB1\xDB";
#include "support/game_hooks.h"
const std::string kGanada = "\xB0\xA1\xB3\xAA\xB4\xD9";
#include "support/game_hooks.h"

#include "support/game_hooks.h"
class FontTest : public ::testing::Test {
#include "support/game_hooks.h"
 protected:
#include "support/game_hooks.h"
  kestest::ScopedGameHooks hooks;  // the language object's user language
#include "support/game_hooks.h"
  void TearDown() override {
#include "support/game_hooks.h"
    CharsetPrefixOption = false;
#include "support/game_hooks.h"
    LanguageId = 0;
#include "support/game_hooks.h"
    ServiceType = 0;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  // Draws with a holder of that kind onto a fresh black canvas.
#include "support/game_hooks.h"
  std::unique_ptr<CDCBitmap> Draw(int kind, const std::string& text, bool escaped) {
#include "support/game_hooks.h"
    auto canvas = std::make_unique<CDCBitmap>(120, 24);
#include "support/game_hooks.h"
    canvas->Fill(nullptr, 0);
#include "support/game_hooks.h"
    CDCHolder holder(canvas.get());
#include "support/game_hooks.h"
    holder.SelectFont(kind, 16, false);
#include "support/game_hooks.h"
    holder.SetTextColor(0xFFFFFF);
#include "support/game_hooks.h"
    if (escaped) {
#include "support/game_hooks.h"
      holder.TextOutEscaped(2, 2, text.c_str(), static_cast<int>(text.size()));
#include "support/game_hooks.h"
    } else {
#include "support/game_hooks.h"
      holder.TextOutA(2, 2, text.c_str(), static_cast<int>(text.size()));
#include "support/game_hooks.h"
    }
#include "support/game_hooks.h"
    return canvas;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  SIZE Extent(int kind, const std::string& text) {
#include "support/game_hooks.h"
    CDCSurface dc(nullptr, 0, 0);
#include "support/game_hooks.h"
    CDCHolder holder(&dc);
#include "support/game_hooks.h"
    holder.SelectFont(kind, 16, false);
#include "support/game_hooks.h"
    SIZE size;
#include "support/game_hooks.h"
    holder.GetTextExtentEscaped(text.c_str(), static_cast<int>(text.size()), size);
#include "support/game_hooks.h"
    return size;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  static bool Same(const CDCBitmap& a, const CDCBitmap& b) {
#include "support/game_hooks.h"
    return std::memcmp(a.GetPixels(), b.GetPixels(), a.GetWidth() * a.GetHeight() * 4) == 0;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  static int Lit(const CDCBitmap& a) {
#include "support/game_hooks.h"
    int n = 0;
#include "support/game_hooks.h"
    for (uint32_t i = 0; i < a.GetWidth() * a.GetHeight(); ++i) n += (a.GetPixels()[i] & 0xFFFFFF) != 0;
#include "support/game_hooks.h"
    return n;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
};
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, PrefixesAreFoundOnlyWhenTheOptionIsOn) {
#include "support/game_hooks.h"
  struct Case {
#include "support/game_hooks.h"
    const char* text;
#include "support/game_hooks.h"
    int length;
#include "support/game_hooks.h"
    int expected;
#include "support/game_hooks.h"
  };
#include "support/game_hooks.h"
  CharsetPrefixOption = true;
#include "support/game_hooks.h"
  for (const Case& c : {Case{"ab|81cd", 7, 2}, Case{"|81", 3, 0}, Case{"|8g1", 4, 4}, Case{"ab|8", 4, 4},
#include "support/game_hooks.h"
                        Case{"|A1x", 4, 0}, Case{"ab|81cd", 4, 4}, Case{"x|\xB0\xA1", 4, 4}, Case{"ab\0|81", 6, 6}}) {
#include "support/game_hooks.h"
    EXPECT_EQ(FindCharsetEscape(c.text, c.length), c.expected) << c.text;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  EXPECT_TRUE(IsCharsetEscapeAt("|a1"));
#include "support/game_hooks.h"
  EXPECT_FALSE(IsCharsetEscapeAt("|a"));
#include "support/game_hooks.h"
  EXPECT_EQ(ParseCharsetEscape("|81"), 129);
#include "support/game_hooks.h"
  EXPECT_EQ(ParseCharsetEscape("|a1"), 161);
#include "support/game_hooks.h"
  const char tag[] = "^FF00aaText";
#include "support/game_hooks.h"
  EXPECT_TRUE(IsRgbColorTag(tag, tag + 7));
#include "support/game_hooks.h"
  EXPECT_FALSE(IsRgbColorTag(tag, tag + 6));
#include "support/game_hooks.h"
  EXPECT_FALSE(IsRgbColorTag("^FF00ag", tag + 7));
#include "support/game_hooks.h"
  CharsetPrefixOption = false;
#include "support/game_hooks.h"
  EXPECT_EQ(FindCharsetEscape("ab|81cd", 7), 7);
#include "support/game_hooks.h"
  EXPECT_FALSE(IsCharsetEscapeAt("|81"));
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, PrefixSwitchesToTheKoreanCharsetAndIsNotDrawn) {
#include "support/game_hooks.h"
  CharsetPrefixOption = true;
#include "support/game_hooks.h"
  // Kind 1 is a Latin font; the prefix makes the rest CP949 text in a charset-129 font.
#include "support/game_hooks.h"
  auto escaped = Draw(1, "|81" + kHangul, true);
#include "support/game_hooks.h"
  auto korean = Draw(0, kHangul, false);
#include "support/game_hooks.h"
  EXPECT_GT(Lit(*korean), 20);
#include "support/game_hooks.h"
  EXPECT_TRUE(Same(*escaped, *korean));
#include "support/game_hooks.h"
  bool korean129 = false;
#include "support/game_hooks.h"
  for (const FontCacheEntry& e : InstanceFontCache()->Entries()) korean129 |= e.kind == 1 && e.charset == 129;
#include "support/game_hooks.h"
  EXPECT_TRUE(korean129);
#include "support/game_hooks.h"
  EXPECT_EQ(Extent(1, "|81" + kHangul).cx, Extent(0, kHangul).cx);
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, WhatIsNoPrefixIsDrawnAsItStands) {
#include "support/game_hooks.h"
  CharsetPrefixOption = true;
#include "support/game_hooks.h"
  auto literal = Draw(1, "|8gabc", true);
#include "support/game_hooks.h"
  CharsetPrefixOption = false;
#include "support/game_hooks.h"
  EXPECT_TRUE(Same(*literal, *Draw(1, "|8gabc", false)));
#include "support/game_hooks.h"
  // With the option off a real prefix is six characters of text.
#include "support/game_hooks.h"
  EXPECT_GT(Extent(1, "|81abc").cx, Extent(1, "abc").cx);
#include "support/game_hooks.h"
  EXPECT_TRUE(Same(*Draw(1, "|81abc", true), *Draw(1, "|81abc", false)));
#include "support/game_hooks.h"
  CharsetPrefixOption = true;
#include "support/game_hooks.h"
  // A prefix closing the text adds nothing; only the first prefix counts when measuring.
#include "support/game_hooks.h"
  EXPECT_EQ(Extent(1, "ab|81").cx, Extent(1, "ab").cx);
#include "support/game_hooks.h"
  const SIZE two = Extent(1, "|81ab|a1cd");
#include "support/game_hooks.h"
  CharsetPrefixOption = false;
#include "support/game_hooks.h"
  EXPECT_EQ(two.cx, Extent(0, "ab|a1cd").cx);
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, KoreanTextHasTheAdvancesFreeTypeGives) {
#include "support/game_hooks.h"
  plat::HFONT font = InstanceFontCache()->GetFont(0, 16, 129, false);
#include "support/game_hooks.h"
  ASSERT_NE(font, nullptr);
#include "support/game_hooks.h"
  EXPECT_NE(plat::GetFontFamily(font).find("Nanum"), std::string::npos) << plat::GetFontFamily(font);
#include "support/game_hooks.h"
  int32_t expected = 0;
#include "support/game_hooks.h"
  for (char32_t c : {U'가', U'나', U'다'}) expected += plat::QueryGlyphAdvance(font, c);
#include "support/game_hooks.h"
  EXPECT_GT(expected, 0);
#include "support/game_hooks.h"
  const SIZE size = Extent(0, kGanada);
#include "support/game_hooks.h"
  EXPECT_EQ(size.cx, expected);
#include "support/game_hooks.h"
  EXPECT_EQ(size.cy, 16);  // a positive height is the cell height
#include "support/game_hooks.h"
  EXPECT_EQ(MeasureText(kGanada.c_str(), 0, 0, 16, 0).cx, expected);
#include "support/game_hooks.h"
  EXPECT_EQ(MeasureText("", 0, 0, 16, 0).cx, 0);
#include "support/game_hooks.h"
  EXPECT_EQ(MeasureText(nullptr, 3, 0, 16, 0).cy, 0);
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, SystemFontsAreDrawnWithoutAntialiasing) {
#include "support/game_hooks.h"
  auto canvas = Draw(0, kHangul + "Ag", false);
#include "support/game_hooks.h"
  for (uint32_t i = 0; i < canvas->GetWidth() * canvas->GetHeight(); ++i) {
#include "support/game_hooks.h"
    const uint32_t rgb = canvas->GetPixels()[i] & 0xFFFFFF;
#include "support/game_hooks.h"
    ASSERT_TRUE(rgb == 0 || rgb == 0xFFFFFF) << std::hex << rgb;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, EmbeddedKindsAreThirteenPixelsAndCachedByTheirRequest) {
#include "support/game_hooks.h"
  FontCache* cache = InstanceFontCache();
#include "support/game_hooks.h"
  const size_t before = cache->Entries().size();
#include "support/game_hooks.h"
  plat::HFONT font = cache->GetFont(22, 20, 129, false);
#include "support/game_hooks.h"
  ASSERT_NE(font, nullptr);
#include "support/game_hooks.h"
  EXPECT_EQ(plat::GetFontMetrics(font).emHeight, 13);
#include "support/game_hooks.h"
  EXPECT_EQ(cache->GetFont(22, 20, 129, false), font);
#include "support/game_hooks.h"
  EXPECT_EQ(cache->Entries().size(), before + 1);
#include "support/game_hooks.h"
  EXPECT_NE(cache->GetFont(22, 20, 129, true), font);
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST_F(FontTest, LanguageTypeDecidesKindZero) {
#include "support/game_hooks.h"
  struct Case {
#include "support/game_hooks.h"
    int language, service, userLanguage, kind, height, charset;
#include "support/game_hooks.h"
  };
#include "support/game_hooks.h"
  const uint16_t savedUser = CurrentLanguage->m_userLanguage;
#include "support/game_hooks.h"
  for (const Case& c : {Case{1, 6, 9, 8, 14, 0}, Case{1, 14, 9, 9, 15, 204}, Case{1, 0, 31, 6, 15, 162},
#include "support/game_hooks.h"
                        Case{1, 0, 9, 1, 15, 0}, Case{2, 0, 9, 2, 12, 128}, Case{5, 5, 9, 5, 15, 222},
#include "support/game_hooks.h"
                        Case{6, 12, 9, 7, 13, 0}, Case{6, 18, 31, 6, 15, 162}, Case{6, 18, 9, 7, 13, 0},
#include "support/game_hooks.h"
                        Case{7, 15, 9, 10, 15, 163}, Case{11, 19, 9, 11, 15, 178}, Case{8, 0, 9, 0, 12, 129}}) {
#include "support/game_hooks.h"
    LanguageId = c.language;
#include "support/game_hooks.h"
    ServiceType = c.service;
#include "support/game_hooks.h"
    CurrentLanguage->m_userLanguage = static_cast<uint16_t>(c.userLanguage);
#include "support/game_hooks.h"
    CDCHolder holder;
#include "support/game_hooks.h"
    holder.SelectFont(0, 12, false);
#include "support/game_hooks.h"
    EXPECT_EQ(holder.GetKind(), c.kind) << c.language << "/" << c.service;
#include "support/game_hooks.h"
    EXPECT_EQ(holder.GetHeight(), c.height) << c.language << "/" << c.service;
#include "support/game_hooks.h"
    EXPECT_EQ(holder.GetCharset(), c.charset) << c.language << "/" << c.service;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  CurrentLanguage->m_userLanguage = savedUser;
#include "support/game_hooks.h"
  LanguageId = 3;
#include "support/game_hooks.h"
  CDCHolder holder;
#include "support/game_hooks.h"
  holder.SelectFont(5, 10, true);  // only kind 0 is translated
#include "support/game_hooks.h"
  EXPECT_EQ(holder.GetKind(), 5);
#include "support/game_hooks.h"
  holder.SelectFont(24, 10, false);
#include "support/game_hooks.h"
  EXPECT_EQ(holder.GetCharset(), 1);
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
}  // namespace
#include "support/game_hooks.h"

#include "support/game_hooks.h"
namespace {
#include "support/game_hooks.h"

#include "support/game_hooks.h"
TEST(CharsetPrefixOptionTest, ServiceAndServerTypeSwitchItAndTheLoginModeHoldsItOff) {
#include "support/game_hooks.h"
  struct Case {
#include "support/game_hooks.h"
    int service, server;
#include "support/game_hooks.h"
    bool before, expected;
#include "support/game_hooks.h"
  };
#include "support/game_hooks.h"
  for (const Case& c : {Case{10, 0, false, true}, Case{0, 3, false, true}, Case{0, 0, true, true},
#include "support/game_hooks.h"
                        Case{0, 0, false, false}, Case{12, 0, true, false}, Case{18, 3, false, true}}) {
#include "support/game_hooks.h"
    ServiceType = c.service;
#include "support/game_hooks.h"
    ServerType = c.server;
#include "support/game_hooks.h"
    CharsetPrefixOption = c.before;
#include "support/game_hooks.h"
    SetLanguageByServiceType();
#include "support/game_hooks.h"
    EXPECT_EQ(CharsetPrefixOption, c.expected) << c.service << "/" << c.server;
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  CharsetPrefixOption = true;
#include "support/game_hooks.h"
  {
#include "support/game_hooks.h"
    CLoginMode login;
#include "support/game_hooks.h"
    EXPECT_FALSE(CharsetPrefixOption);
#include "support/game_hooks.h"
  }
#include "support/game_hooks.h"
  EXPECT_TRUE(CharsetPrefixOption);
#include "support/game_hooks.h"
  CharsetPrefixOption = false;
#include "support/game_hooks.h"
  ServiceType = ServerType = 0;
#include "support/game_hooks.h"
  SetLanguageByServiceType();
#include "support/game_hooks.h"
}
#include "support/game_hooks.h"

#include "support/game_hooks.h"
}  // namespace
