#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "support/temp_dir.h"

namespace {

struct StepCase {
  int codePage;
  std::string text;
  std::vector<size_t> starts;  // the character starts Next visits
};

class CodePageStepping : public testing::TestWithParam<StepCase> {};

TEST_P(CodePageStepping, NextAndPrevVisitWholeCharacters) {
  const StepCase& c = GetParam();
  const plat::CodePage& page = plat::CodePageOf(c.codePage);
  const char* start = c.text.c_str();
  const char* end = start + c.text.size();
  std::vector<size_t> visited;
  for (const char* p = start; p < end; p = page.Next(p)) visited.push_back(static_cast<size_t>(p - start));
  EXPECT_EQ(visited, c.starts);
  // Backwards from the end the same starts come back in reverse.
  std::vector<size_t> back;
  for (const char* p = end; p > start;) {
    p = page.Prev(start, p);
    back.insert(back.begin(), static_cast<size_t>(p - start));
  }
  EXPECT_EQ(back, c.starts);
}

INSTANTIATE_TEST_SUITE_P(LeadBytes, CodePageStepping,
                         testing::Values(StepCase{949,
                                                  "a\xC7\xD1"
                                                  "b",
                                                  {0, 1, 3}},  // Hangul: two bytes
                                         StepCase{936,
                                                  "\xC4\xE3"
                                                  "x",
                                                  {0, 2}},  // GBK
                                         StepCase{950,
                                                  "\xA7\x41"
                                                  "\xA7",
                                                  {0, 2}},  // Big5; a lone lead byte at the end
                                         StepCase{932,
                                                  "\x95\x5C"
                                                  "\xB1"
                                                  "\x81\x40",
                                                  {0, 2, 3}},                 // Shift-JIS: kana 0xB1 is one byte
                                         StepCase{1252, "\xC7\xD1", {0, 1}},  // single-byte code pages
                                         StepCase{874, "\xA1\xA2", {0, 1}}));

TEST(CodePage, NextStopsAtTheEndAndAtZero) {
  const plat::CodePage& page = plat::CodePageOf(949);
  const char text[4] = {'\xC7', 0, 0, 0};  // a lead byte followed by the terminator
  EXPECT_EQ(page.Next(text), text + 1);
  EXPECT_EQ(page.Next(text + 1), text + 1);  // a zero stays
  const char pair[] = "\xC7\xD1";
  EXPECT_EQ(page.Next(pair, pair + 1), pair + 1);  // the range ends inside the character
  EXPECT_EQ(page.Prev(pair, pair), pair);
}

TEST(CodePage, FindSkipsTrailBytes) {
  // In Shift-JIS the second byte of 0x95 0x5C is a backslash, which is not a separator.
  const std::string text =
      "\x95\x5C"
      "a\\b";
  const plat::CodePage& sjis = plat::CodePageOf(932);
  const char* begin = text.c_str();
  EXPECT_EQ(sjis.Find(begin, begin + text.size(), '\\') - begin, 3);
  EXPECT_EQ(sjis.Find(begin, begin + text.size(), 'z'), begin + text.size());
  EXPECT_EQ(plat::CodePageOf(1252).Find(begin, begin + text.size(), '\\') - begin, 1);
}

TEST(CodePage, FitBytesNeverSplitsACharacter) {
  const std::string text = "ab\xC7\xD1\xB1\xDB";
  const plat::CodePage& page = plat::CodePageOf(949);
  EXPECT_EQ(page.FitBytes(text.data(), text.size(), 3), 2u);
  EXPECT_EQ(page.FitBytes(text.data(), text.size(), 4), 4u);
  EXPECT_EQ(page.FitBytes(text.data(), text.size(), 100), 6u);
}

TEST(CodePage, ProcessCodePageIsOneObject) {
  const int saved = plat::ProcessCodePage().Number();
  plat::SetProcessCodePage(932);
  EXPECT_EQ(plat::ProcessCodePage().Number(), 932);
  EXPECT_EQ(&plat::ProcessCodePage(), &plat::CodePageOf(932));
  EXPECT_TRUE(plat::ProcessCodePage().IsLeadByte(0x81));
  EXPECT_FALSE(plat::ProcessCodePage().IsLeadByte(0xB1));
  plat::SetProcessCodePage(saved);
}

TEST(CodePage, CodePageZeroIsTheLocalesAnsiCodePage) {
  kestest::ScopedEnv all("LC_ALL", "ko_KR.UTF-8");
  EXPECT_EQ(plat::AnsiCodePage(), 949);
  const plat::CodePage ansi(0);
  EXPECT_EQ(ansi.Number(), 0);
  EXPECT_EQ(ansi.Effective(), 949);
  EXPECT_TRUE(ansi.IsLeadByte(0xC7));
  std::string out;
  ASSERT_TRUE(plat::ConvertCodePage("\xC7\xD1", 0, 65001, out));
  EXPECT_EQ(out, "\xED\x95\x9C");
}

TEST(CodePage, LanguagesOfLocaleNames) {
  struct Case {
    const char* locale;
    uint16_t langId;
    int codePage;
  } cases[] = {{"ko_KR.UTF-8", 0x0412, 949}, {"zh_TW.UTF-8", 0x0404, 950}, {"zh_CN.GB18030", 0x0804, 936},
               {"ja_JP", 0x0411, 932},       {"de_DE@euro", 0x0407, 1252}, {"tr_TR", 0x041F, 1254},
               {"ru", 0x0419, 1251},         {"C", 0x0409, 1252},          {"POSIX", 0x0409, 1252},
               {"kok_IN", 0x0409, 1252},     {nullptr, 0x0409, 1252}};
  for (const Case& c : cases) {
    EXPECT_EQ(plat::LangIdOfLocaleName(c.locale), c.langId) << (c.locale ? c.locale : "null");
    EXPECT_EQ(plat::AnsiCodePageOfLocaleName(c.locale), c.codePage) << (c.locale ? c.locale : "null");
  }
}

TEST(CodePage, UserAndKeyboardLanguagesComeFromTheLocaleVariables) {
  kestest::ScopedEnv all("LC_ALL", nullptr);
  kestest::ScopedEnv messages("LC_MESSAGES", "it_IT.UTF-8");
  kestest::ScopedEnv ctype("LC_CTYPE", "zh_TW.UTF-8");
  kestest::ScopedEnv lang("LANG", "en_US.UTF-8");
  EXPECT_EQ(plat::UserDefaultLangId(), 0x0410);
  EXPECT_EQ(plat::KeyboardLangId(), 0x0404);
}

TEST(CodePage, ASequenceTheConverterSwallowsWholeEndsTheText) {
  std::u32string out;
  ASSERT_TRUE(plat::CodePageToUtf32("\xA2\xE8", 2, 949, out));
  EXPECT_EQ(out, U"?");
  ASSERT_TRUE(plat::CodePageToUtf32("a\xA2\xE8", 3, 949, out));
  EXPECT_EQ(out, U"a?");
}

// The kept conversion tables of the double-byte code pages.
class DoubleByteTables : public testing::TestWithParam<int> {};

// Threads meeting a code page's lead bytes for the first time at once read the same characters.
TEST_P(DoubleByteTables, ThreadsFillingRowsAtOnceReadTheSameText) {
  const int codePage = GetParam();
  std::string text;
  for (int lead = 0x81; lead < 0xFF; ++lead) text += {static_cast<char>(lead), static_cast<char>(0xA1)};
  const std::u32string expected = plat::CodePageToUtf32(text, codePage);
  std::vector<std::u32string> seen(4);
  std::vector<std::thread> threads;
  for (std::u32string& out : seen) {
    threads.emplace_back([&text, &out, codePage] { plat::CodePageToUtf32(text.data(), text.size(), codePage, out); });
  }
  for (std::thread& t : threads) t.join();
  for (const std::u32string& out : seen) EXPECT_EQ(out, expected);
}

// They make what a whole-text iconv conversion makes: every byte and pair alone, a pair before
// every kind of byte, texts of random bytes, at the end of the text and inside it, the error marks
// included.
TEST_P(DoubleByteTables, ConvertAsIconvDoesOverTheWholeText) {
  const int codePage = GetParam();
  std::u32string kept;
  const auto expectSame = [&](const std::string& text) {
    ASSERT_TRUE(plat::CodePageToUtf32(text.data(), text.size(), codePage, kept));
    ASSERT_EQ(kept, plat::CodePageToUtf32(text, codePage)) << testing::PrintToString(text);
  };
  for (int lead = 0x80; lead < 256; ++lead) {
    expectSame(std::string(1, static_cast<char>(lead)));
    expectSame(std::string(1, static_cast<char>(lead)) + "a");
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      expectSame(pair);
      expectSame(pair + "\xB0\xA1z");
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    std::string text(1 + random() % 12, '\0');
    for (char& c : text) c = static_cast<char>(random() % 3 == 0 ? 'a' + random() % 26 : 0x80 + random() % 128);
    expectSame(text);
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, DoubleByteTables, testing::Values(949, 932, 936, 950));

TEST(CodePage, Utf16RoundTrip) {
  const std::string hangul = "\xC7\xD1\xB1\xDB";  // "한글" in CP949
  const std::u16string wide = plat::CodePageToUtf16(hangul, 949);
  EXPECT_EQ(wide, u"\uD55C\uAE00");
  EXPECT_EQ(plat::Utf16ToCodePage(wide, 949), hangul);
  EXPECT_EQ(plat::Utf16ToCodePage(u"\uD55C", 1252), "?");
}

}  // namespace
