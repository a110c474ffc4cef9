// The shop, trade, vending and buying-store requests as a server sees them: the list packets and
// their limit, the vending titles, the empty forms and the gates.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "data/bartermarketitemmgr.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/tradepackets.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;

using kestest::kOwnAccount;
using kestest::TextArg;

using kestest::Field;
using kestest::Packet;
using kestest::PutLE;

CItemRecord TradeItem(int32_t index, int32_t number, int32_t count, int32_t price = 0) {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = std::to_string(number);
  item.m_count = count;
  item.m_price = price;
  item.m_isIdentified = 1;
  return item;
}

class TradeRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    RequestValues.Reset();
    context->m_accountId = kOwnAccount;
    mode.SetWorld(std::make_unique<CWorld>());
    for (int id : {51, 72, 297}) {
      texts.push_back("msg" + std::to_string(id));
      SetMsgStringForTest(id, texts.back().c_str());
    }
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    for (int id : {51, 72, 297}) SetMsgStringForTest(id, nullptr);
    RequestValues.Reset();
    UiHarness::TearDown();
  }

  A Request(int id, A a1 = 0, A a2 = 0, A a3 = 0) { return mode.HandleMessage(id, a1, a2, a3, 0); }
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xCE, 0x00}, steps, [&] { Request(15); });
  }
  void OpenWindow(int id) { AddWindowOfId(id, "w" + std::to_string(id), 0, 0, 20, 20); }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }
  void AddPurchases(int count) {
    for (int i = 0; i < count; ++i) context->AddPurchaseItem(TradeItem(0, 500 + i, 1));
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
  std::vector<std::string> texts;
};

TEST_F(TradeRequests, APurchaseListOfTheLimitIsSentAndOneMoreSendsNothing) {
  AddPurchases(340);
  for (int id : {kWindowIdChooseSellBuy, kWindowIdItemShop, kWindowIdItemPurchase}) OpenWindow(id);
  Bytes full = Packet(0x00C8, {{2044, 2}});
  for (int i = 0; i < 340; ++i) PutLE(full, 1, 2), PutLE(full, 500 + i, 4);
  ExpectSent({full}, [&] { Request(34); });
  EXPECT_EQ(context->GetPurchaseCount(), 0);
  EXPECT_FALSE(IsOpen(kWindowIdItemPurchase));

  AddPurchases(341);
  for (int id : {kWindowIdChooseSellBuy, kWindowIdItemShop, kWindowIdItemPurchase}) OpenWindow(id);
  plat::LogCapture log;
  ExpectSent({}, [&] { Request(34); });
  EXPECT_EQ(context->GetPurchaseCount(), 341);
  EXPECT_TRUE(IsOpen(kWindowIdItemPurchase));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("2050"), std::string::npos) << log.Lines()[0].text;
}

TEST_F(TradeRequests, TheDeadSendNoListButTheShopStillCloses) {
  context->AddInventoryItem(TradeItem(7, 501, 10), false);
  context->AddSellItem(TradeItem(7, 501, 3));
  OpenWindow(kWindowIdItemSell);
  GameModeRequestGates(mode).m_isDead = 1;
  ExpectSent({}, [&] {
    Request(35);
    Request(37, 110000123);
    Request(38, 110000123);
  });
  EXPECT_EQ(context->GetSellCount(), 0);
  EXPECT_FALSE(IsOpen(kWindowIdItemSell));
  GameModeRequestGates(mode).m_isDead = 0;
  context->AddSellItem(TradeItem(7, 501, 3));
  ExpectSent({Packet(0x00C9, {{8, 2}, {7, 2}, {3, 2}}), Packet(0x00C5, {{110000123, 4}, {1, 1}}),
              Packet(0x00C5, {{110000123, 4}, {0, 1}})},
             [&] {
               Request(35);
               Request(37, 110000123);
               Request(38, 110000123);
             });
}

TEST_F(TradeRequests, AVendingShopOpenedWithoutTheFlagHasNoTitle) {
  ASSERT_TRUE(context->AddShopSetupItem(TradeItem(2, 501, 5, 100), false));
  const std::string longTitle(90, 't');
  Bytes closed = Packet(0x01B2, {{93, 2}});
  Field(closed, "", 80).push_back(0);
  PutLE(closed, 2, 2), PutLE(closed, 5, 2), PutLE(closed, 100, 4);
  Bytes open = Packet(0x01B2, {{93, 2}});
  Field(open, longTitle.substr(0, 79), 80).push_back(1);
  PutLE(open, 2, 2), PutLE(open, 5, 2), PutLE(open, 100, 4);
  ExpectSent({closed, open}, [&] {
    Request(82, TextArg("My shop"), 0);
    ASSERT_TRUE(context->AddShopSetupItem(TradeItem(2, 501, 5, 100), false));
    Request(82, TextArg(longTitle), 1);
  });
  EXPECT_EQ(RequestValues.m_vendingTitle, longTitle.substr(0, 79));
  EXPECT_EQ(context->GetVendingSetupCount(), 0);
}

// A set-up window that keeps the cell the player picked for a placed shop (none below 0).
class PlacedCellSetUpWindow : public kestest::FakeWindow, public IShopSetupView {
 public:
  PlacedCellSetUpWindow(std::string name, kestest::WindowLog* log, int16_t x, int16_t y)
      : kestest::FakeWindowOf<UIWindow>(std::move(name), log), m_x(x), m_y(y) {}
  void SetBusy(bool) override {}
  bool IsBusy() const override { return false; }
  void PreparePlacedShop(int32_t, const int16_t*) override {}
  void SetPlaceCell(int16_t x, int16_t y) override { m_x = x, m_y = y; }
  bool PlaceCell(int16_t& x, int16_t& y) const override {
    if (m_x < 0) return false;
    x = m_x, y = m_y;
    return true;
  }
  void SubmitPlacedShop() override {}
  void PrintSaleList() override {}
  void PrintBuyList() override {}

 private:
  int16_t m_x, m_y;
};

TEST_F(TradeRequests, APlacedShopIsSentOnTheCellItsSetUpWindowKeeps) {
  struct Case {
    int request;
    int window;  // 0: none open
    int16_t x, y;
    uint16_t wantX, wantY;
  };
  const Case cases[] = {
      {294, kWindowIdMerchantShopMake, 12, 34, 12, 34},
      {294, kWindowIdMerchantShopMake, -1, -1, 0, 0},  // no cell picked
      {294, 0, 0, 0, 0, 0},
      {294, kWindowIdBuyingStoreMake, 12, 34, 0, 0},  // the other shop kind's window
      {296, kWindowIdBuyingStoreMake, 40, 7, 40, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.request << " window " << c.window << " cell " << c.x);
    if (c.window != 0) AddWindowOfId<PlacedCellSetUpWindow>(c.window, "setup", 0, 0, 20, 20, c.x, c.y);
    ASSERT_TRUE(context->AddShopSetupItem(TradeItem(2, 501, 5, 100), false));
    Bytes want;
    if (c.request == 294) {
      want = Packet(0x0A7F, {{96, 2}});
      Field(want, "Stall", 80);
      PutLE(want, c.wantX, 2), PutLE(want, c.wantY, 2);
      PutLE(want, 2, 2), PutLE(want, 5, 2), PutLE(want, 100, 4);
    } else {
      want = Packet(0x0A92, {{106, 2}, {900, 4}, {0, 4}});
      Field(want, "Stall", 80);
      PutLE(want, c.wantX, 2), PutLE(want, c.wantY, 2);
      PutLE(want, 501, 4), PutLE(want, 5, 2), PutLE(want, 100, 4);
    }
    ExpectSent({want}, [&] { Request(c.request, TextArg("Stall"), 900); });
    context->ClearShopSetupList();
    for (int id : {kWindowIdMerchantShopMake, kWindowIdBuyingStoreMake}) Manager().SetWindowOfId(id, nullptr);
  }
}

TEST_F(TradeRequests, TheEmptyBuyerFormIsTwelveBytesWithFlagZero) {
  context->AddInventoryItem(TradeItem(7, 501, 10), false);
  context->AddSellItem(TradeItem(7, 501, 3));
  ExpectSent({Packet(0x07E4, {{12, 2}, {2000777, 4}, {0, 4}})}, [&] { Request(265, 2000777); });
  EXPECT_EQ(context->GetSellCount(), 0);
}

TEST_F(TradeRequests, AShopIsLookedIntoOnceASecondAndNeverTheOwn) {
  clock.Advance(5000);
  ExpectSent({Packet(0x0130, {{2000777, 4}}), Packet(0x0817, {{2000778, 4}})}, [&] {
    Request(84, kOwnAccount);
    Request(84, 2000777);
    clock.Advance(999);
    Request(84, 2000777);
    Request(270, 2000778);
    clock.Advance(1);
    Request(270, 2000778);
    OpenWindow(kWindowIdMerchantItemShop);
    clock.Advance(1000);
    Request(84, 2000777);
  });
}

TEST_F(TradeRequests, AnItemIsAddedToTheTradeOnceUntilTheAnswer) {
  ExpectSent({Packet(0x00E8, {{40, 2}, {7, 4}})}, [&] {
    Request(51, 40, 7);
    Request(51, 41, 2);
  });
  EXPECT_EQ(GameModeRequestGates(mode).m_tradeAddAmount, 7);
}

TEST_F(TradeRequests, ListLayoutsCarryTheirEntries) {
  const std::vector<requests::ShopListEntry> entries = {{3, 2, 501, 100, 9}, {0, 1, 502, 50, 8}};
  const Bytes buying = requests::BuildBuyingStoreOpen(1000, true, "buy", entries);
  Bytes want = Packet(0x0811, {{109, 2}, {1000, 4}, {1, 1}});
  Field(want, "buy", 80);
  PutLE(want, 501, 4), PutLE(want, 2, 2), PutLE(want, 100, 4);
  Field(want, "", 10);  // the record without an index counts but is not written
  EXPECT_EQ(buying, want);
  const Bytes barter = requests::BuildBarterBuy(entries);
  Bytes wantBarter = Packet(0x0B0F, {{32, 2}, {501, 4}, {2, 4}, {3, 2}, {9, 4}, {502, 4}, {1, 4}, {0, 2}, {8, 4}});
  EXPECT_EQ(barter, wantBarter);
  EXPECT_EQ(requests::BuildCurrencyShopBuyB(entries),
            Packet(0x0AAA, {{24, 2}, {501, 4}, {2, 4}, {3, 2}, {502, 4}, {1, 4}, {0, 2}}));
  EXPECT_EQ(requests::BuildBuyingStoreSell(7, 8, entries),
            Packet(0x0819, {{28, 2}, {7, 4}, {8, 4}, {3, 2}, {501, 4}, {2, 2}, {0, 2}, {502, 4}, {1, 2}}));
}

// The exchange request names, for each chosen entry, the first inventory entry of its currency
// (0xFFFF when the player holds none) and the offer's key.
TEST_F(TradeRequests, TheBarterExchangeNamesTheCurrencysInventoryEntry) {
  CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  ASSERT_NE(barter, nullptr);
  barter->Clear();
  context->AddInventoryItem(TradeItem(8, 909, 6), false);
  for (const auto& [number, currency, key] : {std::tuple{501, 909, 11}, std::tuple{502, 7001, 12}}) {
    BarterItemEntry entry;
    entry.record = TradeItem(1, number, 2);
    entry.currencyItem = currency;
    entry.price = 2;
    entry.marketValue = key;
    barter->MergeCartItem(entry);
  }
  ExpectSent({Packet(0x0B0F, {{32, 2}, {501, 4}, {2, 4}, {8, 2}, {11, 4}, {502, 4}, {2, 4}, {0xFFFF, 2}, {12, 4}})},
             [&] { Request(kReqBarterBuy); });
  barter->Clear();
  ExpectSent({}, [&] { Request(kReqBarterBuy); });
}

TEST_F(TradeRequests, ItemNumbersReadLikeAtoiWithoutOverflow) {
  struct Case {
    const char* text;
    uint32_t number;
  };
  const Case cases[] = {{"501", 501},
                        {"  42x", 42},
                        {"-1", 0xFFFFFFFF},
                        {"none", 0},
                        {"", 0},
                        {"99999999999999999999", 0x7FFFFFFF},
                        {"4294967296", 0x7FFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(requests::ItemNumberOfText(c.text), c.number) << c.text;
}

}  // namespace
