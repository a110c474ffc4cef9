// The cash-point shop's list: its whole records become the shop list, both balances are kept, and
// the shop and purchase windows are told the cash-point buy mode; nothing while the cash window or
// the cash shop is open.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"
#include "windows/item/shoplistparts.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put32;
using serverpackets::Put8;

struct CashListTold {
  int message;
  intptr_t a1, a2;
  bool operator==(const CashListTold&) const = default;
};

class CashListNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    told.push_back({message, a1, a2});
    return 0;
  }
  std::vector<CashListTold> told;
};

Bytes CashList(uint32_t cash, uint32_t free, size_t entries, size_t strayBytes) {
  Bytes p = kestest::Fixed(kPacketCashShopList);
  serverpackets::Put16(p, 0);
  Put32(p, cash);
  Put32(p, free);
  for (size_t i = 0; i < entries; ++i) {
    Put32(p, 100 + static_cast<uint32_t>(i));  // price
    Put32(p, 90 + static_cast<uint32_t>(i));   // discounted
    Put8(p, 0);
    Put32(p, 12000 + static_cast<uint32_t>(i));
  }
  p.insert(p.end(), strayBytes, 0);
  return serverpackets::SetLength(p);
}

class CashShopListTest : public kestest::ItemPacketTest {
 protected:
  void TearDown() override {
    if (ItemWindowState* state = ContextItemWindows()) state->Reset();
    ItemPacketTest::TearDown();
  }
};

TEST_F(CashShopListTest, TheGoodsAndBalancesOpenThePairInCashMode) {
  kestest::WindowNoticeSpy windows;
  auto* shop = OpenAs<CashListNotingWindow>(kWindowIdItemShop);
  auto* purchase = OpenAs<CashListNotingWindow>(kWindowIdItemPurchase);
  Feed(CashList(300, 40, 2, 5));  // a cut third record is not read
  const ItemListState& lists = *ContextItemLists();
  ASSERT_EQ(lists.m_shopStockList.Count(), 2);
  CItemRecord first;
  lists.GetShopStockItemAt(first, 0);
  EXPECT_EQ(first.GetItemNumber(), 12000);
  EXPECT_EQ(first.m_price, 100);
  EXPECT_EQ(first.m_price2, 90);
  EXPECT_EQ(ContextItemWindows()->m_cashPoints, 300u);
  EXPECT_EQ(ContextItemWindows()->m_freePoints, 40u);
  EXPECT_EQ(shop->told, (std::vector<CashListTold>{{shoplist::kMsgShopMode, 0, 1}, {kWndMsgRefreshData, 0, 0}}));
  EXPECT_EQ(purchase->told, (std::vector<CashListTold>{{shoplist::kMsgShopMode, 1, 0}, {kWndMsgRefreshData, 0, 0}}));
}

TEST_F(CashShopListTest, NothingWhileTheCashWindowsAreOpen) {
  for (int open : {kWindowIdNCash, kWindowIdCashShop}) {
    SCOPED_TRACE(open);
    kestest::WindowNoticeSpy windows;
    windows.openWindows = {open};
    Feed(CashList(300, 40, 1, 0));
    EXPECT_EQ(ContextItemWindows()->m_cashPoints, 0u);
    EXPECT_EQ(ContextItemLists()->m_shopStockList.Count(), 0);
  }
}

// A group of users barred from paid goods gets one red result line and nothing else: no goods, no
// balances, no window told (a window told the cash mode would offer what cannot be bought).
TEST_F(CashShopListTest, ARestrictedGroupGetsOnlyTheNotice) {
  struct Case {
    uint8_t restricted;
    int goods;
    uint32_t cash;
    size_t lines;
    size_t shopTold;
  };
  const Case cases[] = {{0, 2, 300, 0, 2}, {1, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.restricted);
    kestest::WindowNoticeSpy windows;
    ContextItemWindows()->Reset();
    ContextItemWindows()->m_cashPurchaseRestricted = c.restricted;
    ContextItemLists()->ClearShopLists();
    auto* shop = OpenAs<CashListNotingWindow>(kWindowIdItemShop);
    Feed(CashList(300, 40, 2, 0));
    EXPECT_EQ(ContextItemLists()->m_shopStockList.Count(), c.goods);
    EXPECT_EQ(ContextItemWindows()->m_cashPoints, c.cash);
    EXPECT_EQ(shop->told.size(), c.shopTold);
    const std::vector<std::string> lines = windows.ChatLineTexts();
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lines == 0) continue;
    EXPECT_FALSE(lines[0].empty());
    ASSERT_EQ(windows.managerMessages.size(), 2u);
    EXPECT_EQ(windows.managerMessages[0].message, kMgrMsgShowChatWindow) << "the chat window is raised first";
    EXPECT_EQ(windows.managerMessages[1].a2, 0xFF) << "in red";
  }
}

}  // namespace
