// The storage's shared rules: the category table (a costume belongs to its own category whatever
// its type), the category windows' ids, the stable name sorts and the search by whole CP949
// characters.
#include "windows/item/storelists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/codepage.h"

namespace {

TEST(StoreCategories, TheTypeTableAndTheCostumeRule) {
  struct Case {
    int32_t type;
    bool costume;
    int category;
    bool listed;
  };
  const Case cases[] = {
      {0, false, 0, true},   {2, false, 0, true},  {18, false, 0, false}, {18, false, 1, true}, {4, false, 2, true},
      {14, false, 2, true},  {5, false, 3, true},  {15, false, 3, true},  {5, true, 3, false},  {5, true, 4, true},
      {0, true, 0, false},   {0, true, 4, true},   {4, false, 4, false},  {10, false, 5, true}, {19, false, 5, true},
      {6, false, 6, true},   {6, false, 7, false}, {3, false, 7, true},   {7, false, 7, true},  {20, false, 7, false},
      {0, false, -1, false}, {0, false, 8, false}, {4, true, 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(storelists::IsInCategory(c.type, c.costume, c.category), c.listed)
        << "type " << c.type << " costume " << c.costume << " category " << c.category;
  }
}

TEST(StoreCategories, WindowIdsGoBothWays) {
  const int ids[storelists::kCategoryCount] = {146, 147, 148, 149, 150, 151, 152, 309};
  for (int category = 0; category < storelists::kCategoryCount; ++category) {
    EXPECT_EQ(storelists::CategoryWindowId(category), ids[category]);
    EXPECT_EQ(storelists::CategoryOfWindow(ids[category]), category);
  }
  for (int id : {145, 153, 308, 310, 33}) EXPECT_EQ(storelists::CategoryOfWindow(id), -1) << id;
  for (int category : {-1, 8}) EXPECT_EQ(storelists::CategoryWindowId(category), -1) << category;
  EXPECT_EQ(storelists::CategoryTextId(4), 3151);
  EXPECT_EQ(storelists::CategoryTextId(9), 0);
}

class StoreNames : public testing::Test {
 protected:
  void TearDown() override { ItemTables().Reset(); }
  static CItemRecord Named(int32_t index, int32_t number) {
    CItemRecord r;
    r.m_index = index;
    r.SetItemNumber(number);
    r.m_isIdentified = 1;
    return r;
  }
  static std::vector<int32_t> Order(const std::list<CItemRecord>& items) {
    std::vector<int32_t> out;
    for (const CItemRecord& r : items) out.push_back(r.m_index);
    return out;
  }
};

TEST_F(StoreNames, DescendingIsTheStableAscendingReversed) {
  ItemTextTables& tables = ItemTables();
  tables.items[701].identifiedName = "Pear";
  tables.items[702].identifiedName = "Apple";
  tables.items[703].identifiedName = "App";
  tables.items[704].identifiedName = "\xB0\xA1";  // bytes above 0x7F sort after ASCII
  const int32_t numbers[] = {701, 702, 704, 702, 703};
  std::list<CItemRecord> items;
  for (int i = 0; i < 5; ++i) items.push_back(Named(i + 1, numbers[i]));
  std::list<CItemRecord> ascending = items;
  ASSERT_TRUE(storelists::SortByNameAscending(ascending));
  EXPECT_EQ(Order(ascending), (std::vector<int32_t>{5, 2, 4, 1, 3}));
  EXPECT_EQ(ascending.front().m_name, "App");
  std::list<CItemRecord> descending = items;
  ASSERT_TRUE(storelists::SortByNameDescending(descending));
  // The two apples (2 before 4 in the list) come 4 before 2.
  EXPECT_EQ(Order(descending), (std::vector<int32_t>{3, 1, 4, 2, 5}));
  std::list<CItemRecord> none;
  EXPECT_FALSE(storelists::SortByNameAscending(none));
  EXPECT_FALSE(storelists::SortByNameDescending(none));
}

TEST(StoreSearch, MatchesWholeCharactersOnly) {
  plat::SetProcessCodePage(949);
  struct Case {
    const char* text;
    const char* word;
    bool found;
  };
  const Case cases[] = {
      {"Red Potion", "Pot", true},
      {"Red Potion", "pot", false},
      {"Red", "Red Potion", false},
      {"\xB0\xA1\xB0\xA1", "\xA1\xB0", false},  // the trail of one and the lead of the next
      {"\xB0\xA1\xB0\xA1", "\xB0\xA1", true},
      {"A\xB0\xA1", "\xA1", false},  // a trail byte is no character
      {"\xB0\xA1", "\xB0", false},   // nor the lead byte alone
      {"x\xB0\xA1y", "\xB0\xA1y", true},
      {"anything", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(storelists::ContainsByCharacters(c.text, c.word), c.found) << c.text << " / " << c.word;
  }
}

TEST_F(StoreNames, FilterKeepsTheMatchesAndFailsOnlyOnAnEmptyList) {
  ItemTextTables& tables = ItemTables();
  tables.items[701].identifiedName = "Red Potion";
  tables.items[702].identifiedName = "Jellopy";
  std::list<CItemRecord> items = {Named(1, 701), Named(2, 702), Named(3, 701)};
  std::list<CItemRecord> some = items;
  EXPECT_TRUE(storelists::FilterByName(some, "Potion"));
  EXPECT_EQ(Order(some), (std::vector<int32_t>{1, 3}));
  std::list<CItemRecord> nothing = items;
  EXPECT_TRUE(storelists::FilterByName(nothing, "Sword"));
  EXPECT_TRUE(nothing.empty());
  EXPECT_FALSE(storelists::FilterByName(nothing, "Potion"));
}

}  // namespace
