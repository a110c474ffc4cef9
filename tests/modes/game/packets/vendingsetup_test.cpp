// The own shop's opening result, another's buying store with the three windows it fills, and the
// cash shop's tab lists with the update of one limited entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/itemliststate.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

class VendingSetup : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    ShopModeState.Reset();
  }
  void TearDown() override {
    ShopModeState.Reset();
    ItemPacketTest::TearDown();
  }
  bool ModeGot(int message) const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) return true;
    }
    return false;
  }
  ItemListState& Lists() { return *ContextItemLists(); }
  Bytes OpenResult(uint8_t result) {
    Bytes p;
    Put16(p, kPacketVendingOpenResult);
    Put8(p, result);
    return p;
  }
};

TEST_F(VendingSetup, TheOpeningResultEndsOrKeepsTheShop) {
  const std::pair<int, const char*> texts[] = {{2639, "vending failed"}, {3229, "not here"}};
  UseTexts(texts);
  kestest::WindowNoticeSpy notices;
  struct Case {
    uint8_t result;
    bool ended;
    size_t boxes;
    const char* line;  // null: none
    uint8_t shopOpen;
  };
  const Case cases[] = {
      {2, false, 0, nullptr, 0}, {1, true, 1, nullptr, 0}, {3, true, 0, "not here", 0}, {0, false, 0, nullptr, 1}};
  // The own shop's pictures, missing here, are reported in the chat once: before lines are counted.
  Windows().CreateWindowById(kWindowIdMerchantItemMyShop);
  Windows().CloseWindowById(kWindowIdMerchantItemMyShop);
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.result);
    trace.clear();
    notices.Reset();
    ShopModeState.isShopOpen = 0;
    Lists().m_myShopList.Append(Item(6, 700, 1));
    Lists().m_vendorStockList.Append(Item(2, 501, 1));
    const size_t lines = Windows().ChatLines().size();
    Feed(OpenResult(c.result));
    EXPECT_EQ(ModeGot(kReqCloseShopWindows), c.ended);
    EXPECT_EQ(Lists().m_myShopList.Count() == 0, c.ended);
    EXPECT_EQ(Lists().m_vendorStockList.Count() == 0, c.ended);
    ASSERT_EQ(notices.boxes.size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(notices.boxes[0].text, "vending failed");
    }
    EXPECT_EQ(Windows().ChatLines().size(), lines + (c.line ? 1 : 0));
    if (c.line) {
      EXPECT_EQ(Windows().ChatLines().back(), c.line);
    }
    EXPECT_EQ(ShopModeState.isShopOpen, c.shopOpen);
    Lists().m_myShopList.Clear();
    Lists().m_vendorStockList.Clear();
  }
}

Bytes BuyingStore(size_t records) {
  Bytes p;
  Put16(p, kPacketBuyingStoreItemList);
  Put16(p, 0);
  Put32(p, 2000005);  // owner
  Put32(p, 31);       // store
  Put32(p, 100000);   // money limit
  for (size_t i = 0; i < records; ++i) {
    Put32(p, static_cast<uint32_t>(100 * (i + 1)));
    Put16(p, static_cast<uint16_t>(i + 5));
    Put8(p, 3);
    Put32(p, static_cast<uint32_t>(501 + i));
  }
  return SetLength(p);
}

TEST_F(VendingSetup, ABuyingStoreNumbersItsRecordsAndFillsItsWindows) {
  auto* shop = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreItemShop);
  auto* sell = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreItemSell);
  auto* mirror = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreMirrorSell);
  Lists().m_vendorStockList.Append(Item(9, 909, 1));
  Feed(BuyingStore(0));
  EXPECT_EQ(Lists().m_vendorStockList.Count(), 0);
  EXPECT_EQ(shop->messages, (std::vector<int>{23, 28, 119}));
  EXPECT_EQ(sell->messages, (std::vector<int>{23, 28}));
  EXPECT_EQ(mirror->messages, (std::vector<int>{23}));
  EXPECT_EQ(ShopModeState.isShopOpen, 1);

  Feed(BuyingStore(3));
  std::vector<std::pair<int32_t, int32_t>> indexed;
  for (const CItemRecord& r : Lists().m_vendorStockList) indexed.push_back({r.m_index, r.GetItemNumber()});
  EXPECT_EQ(indexed, (std::vector<std::pair<int32_t, int32_t>>{{1, 501}, {2, 502}, {3, 503}}));
  EXPECT_EQ(Lists().m_vendorStockList.Records()[2].m_price2, 300);
  EXPECT_EQ(Lists().m_vendorStockList.Records()[2].m_count, 7);
}

Bytes CashTab(int16_t tab, int16_t count, size_t entries) {
  Bytes p;
  Put16(p, kPacketCashShopTabList);
  Put16(p, 0);
  Put16(p, static_cast<uint16_t>(count));
  Put16(p, static_cast<uint16_t>(tab));
  for (size_t i = 0; i < entries; ++i) {
    Put32(p, static_cast<uint32_t>(12000 + i));
    Put32(p, 250);
  }
  return SetLength(p);
}

TEST_F(VendingSetup, CashTabsTakeTheirEntriesWithinTheCount) {
  struct Case {
    int16_t tab;
    int16_t count;
    size_t entries;
    int32_t listed;
    uint16_t mark;
  };
  const Case cases[] = {{8, 2, 2, 2, 0xFFFF}, {3, 1, 2, 1, 3}, {4, 9, 2, 2, 4}, {5, -1, 2, 0, 0}, {10, 2, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    SCOPED_TRACE(c.count);
    Lists().ClearCashTabs();
    Feed(CashTab(c.tab, c.count, c.entries));
    int32_t listed = 0;
    for (int tab = 0; tab < ItemListState::kCashTabCount; ++tab) listed += Lists().GetCashTabCount(tab);
    EXPECT_EQ(listed, c.listed);
    if (c.listed == 0) continue;
    const CItemRecord& first = Lists().m_cashTabLists[c.tab].Records()[0];
    EXPECT_EQ(first.m_equipWordA, c.mark);
    EXPECT_EQ(first.m_type, 4);
    EXPECT_EQ(first.m_index, -1);
    EXPECT_EQ(first.m_price2, 250);
    EXPECT_EQ(first.GetItemNumber(), 12000);
  }
}

TEST_F(VendingSetup, OnlyALimitedEntryHeldIsUpdated) {
  kestest::WindowNoticeSpy notices;
  Feed(CashTab(8, 1, 1));
  Bytes unknown;
  Put16(unknown, kPacketCashShopItemUpdate);
  Put32(unknown, 13000);
  Put32(unknown, 4);
  Feed(unknown);
  EXPECT_TRUE(notices.told.empty());
  Bytes known;
  Put16(known, kPacketCashShopItemUpdate);
  Put32(known, 12000);
  Put32(known, 4);
  Feed(known);
  EXPECT_EQ(Lists().m_cashTabLists[8].Records()[0].m_count, 4);
  EXPECT_EQ(notices.told, (std::vector<kestest::WindowNoticeSpy::Told>{{kWindowIdCashShop, 23, 0}}));
  Lists().ClearCashTabs();
}

}  // namespace
