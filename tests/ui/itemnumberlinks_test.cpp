#include "ui/itemnumberlinks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

using Pieces = std::vector<std::string>;

Pieces Split(const std::string& text, int width) {
  Pieces pieces;
  SplitTextLines(text.c_str(), pieces, width);
  return pieces;
}

Pieces Links(const std::string& text, int width, int returnSplits = 0) {
  Pieces pieces;
  ParseItemLinks(text.c_str(), pieces, width, returnSplits);
  return pieces;
}

// Item 501 is named in the item table; the process steps CP949.
class ItemLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageBoxService(&boxes);  // the tables the test does not write are missing
    m_savedCodePage = plat::ProcessCodePage().Number();
    plat::SetProcessCodePage(949);
    std::filesystem::create_directories(dir.File("data"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/item.txt"), "501#\r\nRed_Potion#\r\n#\r\nBottle#\r\n#\r\n"));
    ItemTables().Reset();
    LoadItemTextTables();
  }
  void TearDown() override {
    ItemTables().Reset();
    plat::SetProcessCodePage(m_savedCodePage);
    plat::SetMessageBoxService(nullptr);
  }
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::ScriptedMessageBox boxes;

 private:
  int m_savedCodePage = 949;
};

TEST_F(ItemLinksTest, SplitsAtSpacesNewlinesAndTheWidth) {
  EXPECT_EQ(Split("hello world foo", 8), (Pieces{"hello ", "world ", "foo"}));
  EXPECT_EQ(Split("abcdefghij", 4), (Pieces{"abcd", "efgh", "ij"}));  // no space: cut at the width
  EXPECT_EQ(Split("ab\ncd", 10), (Pieces{"ab", "\ncd"}));             // the newline starts the next piece
  // A double-byte character that straddles the width makes the piece one byte longer.
  EXPECT_EQ(Split("a\xC7\xD1"
                  "b",
                  2),
            (Pieces{"a\xC7\xD1", "b"}));
  EXPECT_TRUE(Split("", 5).empty());
}

TEST_F(ItemLinksTest, AnItemLinkBecomesItsName) {
  EXPECT_EQ(Links("^nItemID^501 word", 30), (Pieces{"", "Red Potion", " word"}));
  EXPECT_EQ(Links("a^nItemID^0 z", 30), (Pieces{"a", " z"}));  // number 0: no name
  CItemRecord unknown;
  unknown.SetItemNumber(12);
  std::string unknownName;
  unknown.GetTableName(unknownName);
  EXPECT_EQ(Links("^nItemID^12AB!", 30), (Pieces{"", unknownName, "!"}));  // the table's name for item 12
  // More than nine digits are no link: the text stays as it is.
  EXPECT_EQ(Links("^nItemID^1234567890", 30), (Pieces{"^nItemID^1234567890"}));
}

TEST_F(ItemLinksTest, ColourCodesTakeNoWidth) {
  EXPECT_EQ(Links("^ff0000abcdefghi", 10), (Pieces{"^ff0000abcdefghi"}));
  // Ten visible bytes fill a row; the row may break right after the code.
  EXPECT_EQ(Links("^ff0000abcdefghij", 10), (Pieces{"^ff0000", "abcdefghij"}));
}

TEST_F(ItemLinksTest, CarriageReturnsSplitWhenAsked) {
  EXPECT_EQ(Links("\rab\r\ncd", 30, 1), (Pieces{"", "ab", "cd"}));
  EXPECT_EQ(Links("ab\rcd", 30, 0), (Pieces{"ab\rcd"}));
}

TEST_F(ItemLinksTest, ABracketedNameMovesToTheNextRow) {
  EXPECT_EQ(Links("say [Red Potion] now", 14), (Pieces{"say ", "[Red Potion]", " now"}));
  // Pulling back would leave the row before it empty: the row goes on (and the cutting ends).
  EXPECT_EQ(Links("a[b]", 4), (Pieces{"a[b]"}));
  // The row breaks before the character in front of the bracket.
  EXPECT_EQ(Links("ab[cd]x", 5), (Pieces{"a", "b[cd]", "x"}));
  // Wider than a row: read on as ordinary text.
  EXPECT_EQ(Links("say [Red Potion] now", 8), (Pieces{"say [Red ", "Potion]", " now"}));
}

TEST_F(ItemLinksTest, ColourEscapesCarryOverWithThePrefixOption) {
  const bool saved = ClientInfo.CharsetPrefixOption;
  ClientInfo.CharsetPrefixOption = true;
  EXPECT_EQ(Split("|81aaaa bbbb cccc", 8), (Pieces{"|81aaaa ", "|81bbbb ", "|81cccc"}));
  ClientInfo.CharsetPrefixOption = false;
  EXPECT_EQ(Split("|81aaaa bbbb cccc", 8), (Pieces{"|81aaaa ", "bbbb ", "cccc"}));
  ClientInfo.CharsetPrefixOption = saved;
}

TEST(ItemIdLink, Recognition) {
  const std::string text = "^nItemID^12AB rest";
  int length = -1, number = -1;
  ASSERT_EQ(ParseItemIdLink(text.c_str(), text.c_str() + text.size(), length, number), 1);
  EXPECT_EQ(length, 13);
  EXPECT_EQ(number, 12);
  const std::string none = "^nItemID^ x";
  length = number = -1;
  EXPECT_EQ(ParseItemIdLink(none.c_str(), none.c_str() + none.size(), length, number), 0);
  EXPECT_EQ(length, -1);                                                          // untouched
  EXPECT_EQ(ParseItemIdLink(text.c_str(), text.c_str() + 5, length, number), 0);  // cut short
}

TEST(ItemIdLink, CaretColourCodes) {
  const std::string code = "^0aF9c1x";
  EXPECT_EQ(IsCaretColourCode(code.c_str(), code.c_str() + code.size()), 1);
  EXPECT_EQ(IsCaretColourCode(code.c_str(), code.c_str() + 6), 0);
  const std::string bad = "^0aG9c1";
  EXPECT_EQ(IsCaretColourCode(bad.c_str(), bad.c_str() + bad.size()), 0);
}

}  // namespace
