// The forbidden-word list: reading it, testing texts against it and masking the words.
#include "ui/forbiddenwordfilter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/itemtexttables.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(ForbiddenWordFilter, ReadsLowerCasedWordsAndSkipsBlankOnes) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  std::filesystem::create_directories(dir.File("data"));
  CForbiddenWordFilter filter;
  EXPECT_FALSE(filter.Load("manner.txt"));
  EXPECT_TRUE(filter.GetWords().empty());

  // The CP949 word's trail byte 0x41 ('A') stays as it is.
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/manner.txt"),
                                     "BadWord# \t #\r\n// a comment#\r\n\x81\x41X\r\n  Two Words #"));
  ASSERT_TRUE(filter.Load("manner.txt"));
  std::vector<std::string> words(filter.GetWords().begin(), filter.GetWords().end());
  EXPECT_EQ(words, (std::vector<std::string>{"badword", "\x81\x41x", "  two words "}));
  EXPECT_FALSE(filter.IsClean("a BADWORD here"));
  EXPECT_TRUE(filter.IsClean("a bad word"));
}

// Item 1201 has a name; 1202 reads as the unknown-item fallback. "jn" and "jo" are their base-62
// numbers.
class ForbiddenWordFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    ItemTables().items[1202].identifiedName = "Unknown Item";
    m_filter.AddWord("bad");
  }
  void TearDown() override { ItemTables().Reset(); }

  std::string Filtered(std::string text) {
    m_filter.Filter(text);
    return text;
  }

  CForbiddenWordFilter m_filter;
};

// What the test finds is what is masked: every occurrence where the scan finds it, whatever the case
// of its letters.
TEST_F(ForbiddenWordFilterTest, EveryOccurrenceTheScanFindsIsMasked) {
  EXPECT_FALSE(m_filter.IsClean("so BAD"));
  EXPECT_TRUE(m_filter.HasForbiddenWord("so BAD"));
  EXPECT_EQ(Filtered("so BAD"), "so ***");
  EXPECT_EQ(Filtered("bad and bad"), "*** and ***");
  EXPECT_EQ(Filtered("BAD and bad"), "*** and ***");
  EXPECT_EQ(Filtered("badbad"), "******");
}

TEST_F(ForbiddenWordFilterTest, DoubleByteWordBecomesOneStarPerCharacter) {
  m_filter.AddWord("\xBE\xC7\xB4\xEB");  // two CP949 characters, four bytes
  const std::string text = "x\xBE\xC7\xB4\xEBy";
  EXPECT_FALSE(m_filter.IsClean(text.c_str()));
  const std::string masked = Filtered(text);
  EXPECT_EQ(masked, "x**y");
  EXPECT_EQ(masked.size(), text.size() - 2);

  // The writable-buffer form ends the shorter text in place.
  char buffer[16] = "x\xBE\xC7\xB4\xEBy";
  m_filter.Filter(buffer, nullptr);
  EXPECT_STREQ(buffer, "x**y");
}

TEST_F(ForbiddenWordFilterTest, TrailByteNeverStartsAMatch) {
  m_filter.AddWord("a");
  // 0x81 0x61 is one CP949 character whose trail byte is 'a'.
  EXPECT_TRUE(m_filter.IsClean("\x81\x61"));
  EXPECT_FALSE(
      m_filter.IsClean("\x81\x61"
                       "a"));
}

struct LinkCase {
  const char* name;
  const char* text;
  bool clean;
  const char* filtered;
};

class ForbiddenWordLinkTest : public ForbiddenWordFilterTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ForbiddenWordLinkTest, SkipsOnlyLinksThatReadAsItems) {
  EXPECT_EQ(m_filter.IsClean(GetParam().text), GetParam().clean);
  EXPECT_EQ(Filtered(GetParam().text), GetParam().filtered);
}

INSTANTIATE_TEST_SUITE_P(
    Links, ForbiddenWordLinkTest,
    ::testing::Values(
        // The code's letters "bad" spell the word once lower-cased: skipped inside a readable link.
        LinkCase{"Readable", "<ITEML>000021jn*bad+1,2</ITEML>", true, "<ITEML>000021jn*bad+1,2</ITEML>"},
        LinkCase{"ReadableMixedCase", "<iteml>000021jn(BAD</ITEML>", true, "<iteml>000021jn(BAD</ITEML>"},
        LinkCase{"UnknownItem", "<ITEML>000021jo*bad</ITEML>", false, "<ITEML>000021jo****</ITEML>"},
        LinkCase{"NotACode", "<ITEML>bad</ITEML>", false, "<ITEML>***</ITEML>"},
        LinkCase{"NotClosed", "<ITEML>000021jn bad", false, "<ITEML>000021jn ***"},
        LinkCase{"WordRightAfterLink", "<ITEML>000021jn</ITEML>bad", false, "<ITEML>000021jn</ITEML>***"},
        LinkCase{"TwoLinks", "<ITEML>000021jn</ITEML><ITEML>000021jn&bad</ITEML>", true,
                 "<ITEML>000021jn</ITEML><ITEML>000021jn&bad</ITEML>"},
        LinkCase{"OpeningNotAtScan", "x<ITEML>000021jn(bad</ITEML>", true, "x<ITEML>000021jn(bad</ITEML>"},
        // The word is masked where it is seen, after the link, never inside it.
        LinkCase{"WordAlsoInsideTheLink", "<ITEML>000021jn&bad</ITEML> bad", false, "<ITEML>000021jn&bad</ITEML> ***"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// A word that spells a link's code: the link stays byte for byte and the word after it is masked.
TEST_F(ForbiddenWordFilterTest, ALinkStaysWholeAndTheVisibleWordIsMasked) {
  m_filter.AddWord("jn");
  const std::string text = "<ITEML>000021jn&00</ITEML> jn";
  EXPECT_FALSE(m_filter.IsClean(text.c_str()));
  EXPECT_EQ(Filtered(text), "<ITEML>000021jn&00</ITEML> **");
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%s", text.c_str());
  m_filter.Filter(buffer, nullptr);
  EXPECT_STREQ(buffer, "<ITEML>000021jn&00</ITEML> **");
}

TEST_F(ForbiddenWordFilterTest, LongTextsFilterWhole) {
  std::string text(5000, 'x');
  text.replace(10, 3, "bad");
  text.replace(4990, 3, "bad");
  const std::string masked = Filtered(text);
  ASSERT_EQ(masked.size(), text.size());
  EXPECT_EQ(masked.substr(10, 3), "***");
  EXPECT_EQ(masked.substr(4990, 3), "***");
  EXPECT_FALSE(m_filter.IsClean(text.c_str()));
}

TEST(ForbiddenWordFilterEmpty, EmptyListAndEmptyTextAreClean) {
  CForbiddenWordFilter filter;
  EXPECT_TRUE(filter.IsClean("anything"));
  std::string text = "anything";
  filter.Filter(text);
  EXPECT_EQ(text, "anything");
  filter.AddWord("x");
  EXPECT_TRUE(filter.IsClean(""));
  EXPECT_TRUE(filter.IsClean(nullptr));
  std::string empty;
  filter.Filter(empty);
  EXPECT_TRUE(empty.empty());
  filter.Filter(nullptr, nullptr);
}

}  // namespace
