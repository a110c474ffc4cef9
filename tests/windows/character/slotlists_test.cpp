// The equipment window's ten slots and the cash shop's two lists: where each item is drawn, which
// source a slot reads, and the special sale's count and time left.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "windows/character/uiequipwnd.h"
#include "windows/character/uincashwnd.h"

namespace {

struct SlotPlaceCase {
  int slot;
  UIEquipWnd::SlotPlace place;
};
void PrintTo(const SlotPlaceCase& c, std::ostream* os) { *os << "slot " << c.slot; }

class EquipSlotPlaces : public testing::TestWithParam<SlotPlaceCase> {};

TEST_P(EquipSlotPlaces, IconAndNameAtTopTwenty) {
  const SlotPlaceCase& c = GetParam();
  const UIEquipWnd::SlotPlace at = UIEquipWnd::SlotPlaceOf(c.slot, 20);
  EXPECT_EQ(at.iconX, c.place.iconX);
  EXPECT_EQ(at.iconY, c.place.iconY);
  EXPECT_EQ(at.nameX, c.place.nameX);
  EXPECT_EQ(at.nameY, c.place.nameY);
}

INSTANTIATE_TEST_SUITE_P(Slots, EquipSlotPlaces,
                         testing::Values(SlotPlaceCase{0, {6, 64, 33, 71}}, SlotPlaceCase{3, {6, 142, 33, 149}},
                                         SlotPlaceCase{4, {251, 64, 172, 71}}, SlotPlaceCase{7, {251, 142, 172, 149}},
                                         SlotPlaceCase{8, {6, 38, 33, 45}}, SlotPlaceCase{9, {251, 38, 172, 45}}));

CItemRecord Piece(int32_t index, int32_t count, uint32_t mask = 0x10) {
  CItemRecord item;
  item.m_index = index;
  item.m_count = count;
  item.m_wearState = mask;
  item.m_isIdentified = 1;
  item.SetItemNumber(2300 + index);
  return item;
}

class EquipSlotSources : public testing::Test {
 protected:
  kestest::ScopedClientContext context;
  UIEquipWnd equip;
};

TEST_F(EquipSlotSources, EachPageAndSourceReadsItsOwnArray) {
  context->SetEquipSlot(4, Piece(11, 1));
  context->SetCostumeEquipSlot(4, Piece(12, 1));
  context->SetViewedEquipItem(Piece(13, 1, 0x10));
  struct Case {
    int32_t secondSource;
    int32_t page;
    int32_t index;  // 0: the slot shows nothing
  };
  for (const Case& c : {Case{0, 0, 11}, Case{0, 1, 12}, Case{1, 0, 13}, Case{1, 1, 0}}) {
    equip.m_secondSource = c.secondSource;
    equip.m_page = c.page;
    CItemRecord item;
    EXPECT_EQ(equip.SlotItem(4, item), c.index != 0) << c.secondSource << "/" << c.page;
    if (c.index != 0) {
      EXPECT_EQ(item.m_index, c.index);
    }
  }
}

TEST_F(EquipSlotSources, AStackOrAnEmptySlotShowsNothing) {
  context->SetEquipSlot(0, Piece(21, 2));
  context->SetEquipSlot(1, Piece(0, 1));
  context->SetEquipSlot(2, Piece(22, 1));
  CItemRecord item;
  EXPECT_FALSE(equip.SlotItem(0, item));
  EXPECT_FALSE(equip.SlotItem(1, item));
  EXPECT_TRUE(equip.SlotItem(2, item));
}

TEST(CashTimeLeft, HoursMinutesAndSeconds) {
  struct Case {
    uint32_t end;
    uint32_t now;
    const char* text;
  };
  for (const Case& c : {Case{1000 + 3723000, 1000, "1:02:03"}, Case{5000, 5000, "0:00:00"}, Case{59999, 0, "0:00:59"},
                        Case{90000000, 0, "25:00:00"}, Case{500, 0xFFFFFFFFu - 499, "0:00:01"}}) {
    EXPECT_EQ(UInCashWnd::TimeLeftText(c.end, c.now), c.text) << c.end << " at " << c.now;
  }
}

class CashLists : public testing::Test {
 protected:
  void SetUp() override { LoadMsgStringTable(); }
  static CItemRecord Entry(int32_t price, int32_t count, uint32_t end = 0) {
    CItemRecord entry;
    entry.SetItemNumber(12000 + price);
    entry.m_price = price;
    entry.m_count = count;
    entry.m_expireTime = end;
    return entry;
  }
  const UInCashWnd::ListText* Find(const std::vector<UInCashWnd::ListText>& texts, const std::string& text) {
    for (const UInCashWnd::ListText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  UInCashWnd shop;
};

TEST_F(CashLists, TheSecondPageStartsAtTheNinthEntryInTwoColumns) {
  for (int32_t price = 1; price <= 10; ++price) shop.m_gridList.push_back(Entry(price * 1000, 1));
  shop.m_page = 2;
  const std::vector<UInCashWnd::ListText> texts = shop.LayoutListTexts(0);
  ASSERT_EQ(texts.size(), 4u);  // two entries, each a label and a price
  EXPECT_EQ(texts[1].text, " 9,000 C");
  EXPECT_EQ(texts[1].x, 71 + 152);
  EXPECT_EQ(texts[1].y, 56 + 84);
  EXPECT_TRUE(texts[1].rightAligned);
  EXPECT_EQ(texts[3].text, " 10,000 C");
  EXPECT_EQ(texts[3].y, 56 + 106 + 84);
  EXPECT_EQ(texts[0].text, GetMsgString(1854));
  EXPECT_EQ(texts[0].x, 71 + 112);
}

TEST_F(CashLists, TheSpecialSaleShowsCountAndTimeLeft) {
  for (int32_t k = 0; k < 5; ++k) shop.m_gridList.push_back(Entry(100, k == 4 ? -1 : 7, 2000 + 3723000));
  shop.m_tab = UInCashWnd::kSpecialSaleTab;
  const std::vector<UInCashWnd::ListText> texts = shop.LayoutListTexts(2000);
  // The fifth entry: the first of the right column.
  const std::string unknownCount = std::string(GetMsgString(1855)) + " : ??";
  const UInCashWnd::ListText* count = Find(texts, unknownCount);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x, 257 + 10);
  EXPECT_EQ(count->y, 56 + 85);
  EXPECT_TRUE(count->onGrey);
  EXPECT_NE(Find(texts, std::string(GetMsgString(1855)) + " : 7"), nullptr);
  int timesLeft = 0;
  for (const UInCashWnd::ListText& t : texts) {
    if (t.text != "1:02:03") continue;
    ++timesLeft;
    EXPECT_TRUE(t.rightAligned);
  }
  EXPECT_EQ(timesLeft, 5);
  shop.m_tab = 0;
  EXPECT_EQ(shop.LayoutListTexts(2000).size(), 10u) << "other tabs show label and price only";
}

TEST_F(CashLists, TheCartShowsFourEntriesFromItsScrollPosition) {
  for (int32_t price = 1; price <= 6; ++price) shop.m_cartView.push_back(Entry(price, price));
  shop.m_cartScroll = 2;
  const std::vector<UInCashWnd::ListText> texts = shop.LayoutListTexts(0);
  ASSERT_EQ(texts.size(), 16u);
  EXPECT_EQ(texts[1].text, " 3 C");
  EXPECT_EQ(texts[1].x, 550);
  EXPECT_EQ(texts[1].y, 56 + 42);
  EXPECT_EQ(texts[3].text, std::string(" 3 ") + GetMsgString(1856));
  EXPECT_EQ(texts[3].x, 590);
  EXPECT_TRUE(texts[3].rightAligned);
  EXPECT_EQ(texts[15].text, std::string(" 6 ") + GetMsgString(1856));
  EXPECT_EQ(texts[15].y, 56 + 3 * 106 + 84);
}

}  // namespace
