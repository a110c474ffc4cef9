// The shop packets: the NPC shop's sell list and its purchase list result, the own shop's set-up
// with its slot bounds, the cash purchases' lines, the cash shop's window and the shop search's
// pages kept for the search window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/requestvalues.h"
#include "context/storesearchstate.h"
#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/pararesultwnd.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;
using serverpackets::SetLength;

// A window that keeps every message with its first two values.
class ShopCashArgWindow : public UIWindow {
 public:
  struct Got {
    int message;
    intptr_t a1;
    intptr_t a2;
    std::string text;  // a1 as text for an added entry
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    got.push_back({message, a1, a2, message == kWndMsgAddEntry && a1 ? reinterpret_cast<const char*>(a1) : ""});
    return 0;
  }
  std::vector<Got> got;
};

class ShopCashPacket : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    ShopModeState.Reset();
    TradeState.Reset();
    StoreSearchState.Reset();
  }
  void TearDown() override {
    ShopModeState.Reset();
    TradeState.Reset();
    StoreSearchState.Reset();
    RequestValues.Reset();
    ItemPacketTest::TearDown();
  }
  std::vector<int> ModeMessages() const { return MessagesTo(-1); }
};

TEST_F(ShopCashPacket, TheVendingSetUpBoundsItsSlotsAndRefusesWhileTrading) {
  UseTexts(std::vector<std::pair<int, const char*>>{{587, "shop and chat room"}});
  struct Case {
    uint8_t slots;
    int32_t pending;
    uint8_t exchanging;
    int32_t stored;  // 0: not stored
    bool made;
    std::vector<int> modeMessages;
  };
  const Case cases[] = {
      {0, 0, 0, 2, true, {}},
      {1, 0, 0, 2, true, {}},
      {3, 0, 0, 3, true, {}},
      {9, 0, 0, 5, true, {}},
      {4, 7, 0, 0, false, {kReqCloseVending}},
      {4, 0, 1, 4, false, {kReqCloseBuyingStore}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.slots});
    kestest::WindowNoticeSpy notices;
    trace.clear();
    ShopModeState.Reset();
    RequestValues.m_buyingStoreSlotCount = 0;
    ShopModeState.pendingAction = c.pending;
    TradeState.m_isExchanging = c.exchanging;
    ContextItemLists()->AddShopSetupItem(Item(2, 501, 1), false);
    Bytes p = kestest::Fixed(kPacketVendingSetup);
    Put8(p, c.slots);
    Feed(p);
    EXPECT_EQ(RequestValues.m_buyingStoreSlotCount, c.stored);
    EXPECT_EQ(ModeMessages(), c.modeMessages);
    EXPECT_EQ(notices.madeWindows, c.made ? std::vector<int>{kWindowIdBuyingStoreMake} : std::vector<int>{});
    EXPECT_EQ(notices.boxes.size(), c.exchanging ? 1u : 0u);
    if (c.exchanging) {
      EXPECT_EQ(notices.boxes[0].text, "shop and chat room");
    }
    EXPECT_EQ(ContextItemLists()->GetVendingSetupCount(), c.pending ? 1 : 0);
    ContextItemLists()->ClearShopSetupList();
    TradeState.Reset();
  }
}

Bytes SellList(const std::vector<std::pair<int16_t, int32_t>>& records) {
  Bytes p = kestest::Fixed(kPacketNpcSellList);
  Put16(p, 0);
  for (const auto& [index, price] : records) {
    Put16(p, static_cast<uint16_t>(index));
    Put32(p, static_cast<uint32_t>(price));
    Put32(p, static_cast<uint32_t>(price + 1));
  }
  return SetLength(p);
}

TEST_F(ShopCashPacket, TheSellListTakesHeldItemsOnlyAndGuardsDealLockedFavourites) {
  HoldInInventory(2, 501, 3);
  HoldInInventory(5, 502, 1);
  CItemRecord favourite = Item(6, 503, 1);
  favourite.m_flagA = 1;
  context->UpdateInventoryItem(favourite, false);
  auto* shop = OpenAs<ShopCashArgWindow>(kWindowIdItemShop);
  for (const uint8_t lock : {0, 1}) {
    SCOPED_TRACE(int{lock});
    context->m_itemWindows.m_itemDealLock = lock;
    shop->got.clear();
    Bytes p = SellList({{2, 100}, {3, 200}, {5, 300}, {6, 400}});
    p.push_back(0xAB);  // a part of a record past the last whole one
    Feed(p);
    const ItemListState& lists = *ContextItemLists();
    ASSERT_EQ(lists.GetShopStockCount(), lock ? 2 : 3);
    std::vector<std::pair<int32_t, int32_t>> stock;
    for (int i = 0; i < lists.GetShopStockCount(); ++i) {
      CItemRecord r;
      lists.GetShopStockItemAt(r, i);
      stock.emplace_back(r.m_index, r.m_price);
      EXPECT_EQ(r.m_price2, r.m_price + 1);
    }
    std::vector<std::pair<int32_t, int32_t>> want = {{2, 100}, {5, 300}};
    if (!lock) want.emplace_back(6, 400);
    EXPECT_EQ(stock, want);
    ASSERT_EQ(shop->got.size(), 2u);
    EXPECT_EQ(shop->got[0].message, kWndMsgItemCount);
    EXPECT_EQ(shop->got[0].a1, 1);
    EXPECT_EQ(shop->got[1].message, kWndMsgRefreshData);
  }
}

TEST_F(ShopCashPacket, ThePurchaseListSizesItsWindowByTheRecords) {
  UseTexts(std::vector<std::pair<int, const char*>>{{54, "done"}, {3043, "failed"}, {221, "kinds"}});
  struct Case {
    int16_t result;
    size_t records;
    const char* line;  // null: none
    int height;        // 0: no window
  };
  const Case cases[] = {
      {0, 1, "done", 120}, {0, 2, "done", 120}, {3, 3, "kinds", 152}, {-1, 5, "failed", 216}, {4, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    kestest::WindowNoticeSpy notices;
    trace.clear();
    Windows().CloseWindowById(kWindowIdParaResult);
    trace.clear();
    Bytes p = kestest::Fixed(kPacketNpcBuyResultList);
    Put16(p, 0);
    Put16(p, static_cast<uint16_t>(c.result));
    for (size_t i = 0; i < c.records; ++i) {
      Put32(p, static_cast<uint32_t>(1200 + i));
      Put16(p, static_cast<uint16_t>(i + 1));
      Put32(p, 10 + static_cast<uint32_t>(i));
    }
    Feed(SetLength(p));
    const std::vector<std::string> lines = notices.ChatLineTexts();
    EXPECT_EQ(lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    auto* list = dynamic_cast<UIParaResultWnd*>(Windows().FindWindowById(kWindowIdParaResult));
    if (c.height == 0) {
      EXPECT_EQ(ModeMessages(), std::vector<int>{kReqRequest9D8});
      EXPECT_EQ(list, nullptr);
      continue;
    }
    EXPECT_TRUE(ModeMessages().empty());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetHeight(), c.height);
    std::vector<std::pair<int32_t, int32_t>> bought;  // item, amount
    int64_t total = 0;
    for (const CItemRecord& r : list->Items()) {
      bought.emplace_back(r.GetItemNumber(), r.m_count);
      EXPECT_EQ(r.m_price, r.m_price2) << "the price stands for both";
      total += static_cast<int64_t>(r.m_price2) * r.m_count;
    }
    std::vector<std::pair<int32_t, int32_t>> want;
    int64_t wantTotal = 0;
    for (size_t i = 0; i < c.records; ++i) {
      want.emplace_back(1200 + static_cast<int32_t>(i), static_cast<int32_t>(i + 1));
      wantTotal += static_cast<int64_t>(10 + i) * static_cast<int64_t>(i + 1);
    }
    EXPECT_EQ(bought, want);
    EXPECT_EQ(total, wantTotal);
    EXPECT_EQ(list->TotalText(), "Total : " + std::to_string(wantTotal) + " Raru");
  }
  Windows().CloseWindowById(kWindowIdParaResult);
}

Bytes CashBuyResult(uint32_t points, uint32_t freePoints, uint16_t result) {
  Bytes p = kestest::Fixed(kPacketCashBuyResult);
  Put32(p, points);
  Put32(p, freePoints);
  Put16(p, result);
  return p;
}

TEST_F(ShopCashPacket, ACashPurchaseSaysItsResultAndOnlySuccessStoresThePoints) {
  const std::vector<std::pair<int, const char*>> texts = {{1227, "r1"}, {1228, "r2"}, {56, "r3"},   {1229, "r4"},
                                                          {1230, "r5"}, {1254, "r6"}, {1813, "r7"}, {1572, "r9"},
                                                          {1814, "r8"}, {54, "done"}};
  UseTexts(texts);
  struct Case {
    uint16_t result;
    const char* line;
    uint32_t colour;
    bool stored;
  };
  const Case cases[] = {
      {1, "r1", 0xFF, false}, {2, "r2", 0xFF, false},  {3, "r3", 0xFF, false},      {4, "r4", 0xFF, false},
      {5, "r5", 0xFF, false}, {6, "r6", 0xFF, false},  {7, "r7", 0xFF, false},      {9, "r9", 0xFF, false},
      {8, "r8", 0xFF, true},  {12, nullptr, 0, false}, {0, "done", 0xFFFF00, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    context->m_itemWindows.m_cashPoints = 1;
    context->m_itemWindows.m_freePoints = 2;
    Feed(CashBuyResult(700, 800, c.result));
    EXPECT_EQ(context->m_itemWindows.m_cashPoints, c.stored ? 700u : 1u);
    EXPECT_EQ(context->m_itemWindows.m_freePoints, c.stored ? 800u : 2u);
    if (!c.line) {
      EXPECT_TRUE(notices.managerMessages.empty());
      continue;
    }
    ASSERT_EQ(notices.managerMessages.size(), 2u);
    EXPECT_EQ(notices.managerMessages[0].message, kMgrMsgShowChatWindow);
    EXPECT_EQ(notices.managerMessages[1].text, c.line);
    EXPECT_EQ(static_cast<uint32_t>(notices.managerMessages[1].a2), c.colour);
  }
}

TEST_F(ShopCashPacket, TheCashShopsSecondResultTellsTheOpenShopItsPoints) {
  UseTexts(std::vector<std::pair<int, const char*>>{
      {1814, "r8"}, {1944, "r9"}, {1945, "r10"}, {1946, "r11"}, {1947, "r12"}, {57, "other"}});
  auto* shop = OpenAs<ShopCashArgWindow>(kWindowIdCashShop);
  const std::pair<int16_t, const char*> cases[] = {{0, nullptr}, {8, "r8"},   {9, "r9"},    {10, "r10"},
                                                   {11, "r11"},  {12, "r12"}, {3, "other"}, {-2, "other"}};
  for (const auto& [result, line] : cases) {
    SCOPED_TRACE(result);
    kestest::WindowNoticeSpy notices;
    shop->got.clear();
    Bytes p = kestest::Fixed(kPacketCashBuyResult2);
    Put32(p, 0);
    Put16(p, static_cast<uint16_t>(result));
    Put32(p, 900);
    Put32(p, 33);
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), line ? std::vector<std::string>{line} : std::vector<std::string>{});
    const bool told = result == 0 || result == 8;
    ASSERT_EQ(shop->got.size(), told ? 1u : 0u);
    if (told) {
      EXPECT_EQ(shop->got[0].message, 122);
      EXPECT_EQ(shop->got[0].a1, 900);
      EXPECT_EQ(shop->got[0].a2, 33);
    }
  }
}

TEST_F(ShopCashPacket, TheCashShopOpensAndClosesByTurns) {
  for (const uint16_t id : {kPacketCashShopOpen0845, kPacketCashShopOpen0A2B}) {
    Bytes p = kestest::Fixed(id);
    Put32(p, 5);
    Put32(p, 6);
    if (id == kPacketCashShopOpen0A2B) Put32(p, 0);
    Feed(p);
    EXPECT_NE(Windows().FindWindowById(kWindowIdCashShop), nullptr) << id;
    Feed(p);
    EXPECT_EQ(Windows().FindWindowById(kWindowIdCashShop), nullptr) << id;
  }
}

Bytes SearchRecord(uint32_t shopId, const std::string& title, uint32_t number, const std::vector<uint16_t>& optionIds) {
  Bytes r;
  Put32(r, shopId);
  Put32(r, shopId + 1000);
  PutText(r, title, 80);
  Put32(r, number);
  Put8(r, 4);
  Put32(r, 12345);
  Put16(r, 3);
  Put8(r, 7);
  for (uint32_t card : {4001u, 0u, 4002u, 0u}) Put32(r, card);
  for (size_t i = 0; i < 5; ++i) {
    Put16(r, i < optionIds.size() ? optionIds[i] : 0);
    Put16(r, static_cast<uint32_t>(10 + i));
    Put8(r, 0);
  }
  return r;
}

Bytes SearchPage(uint8_t first, uint8_t next, uint8_t left, const std::vector<Bytes>& records) {
  Bytes p = kestest::Fixed(kPacketShopSearchResults);
  Put16(p, 0);
  Put8(p, first);
  Put8(p, next);
  Put8(p, left);
  for (const Bytes& r : records) p.insert(p.end(), r.begin(), r.end());
  return SetLength(p);
}

TEST_F(ShopCashPacket, SearchPagesGatherUntilTheNextFirstPage) {
  auto* search = OpenAs<ShopCashArgWindow>(kWindowIdSearchStoreInfo);
  Feed(SearchPage(1, 1, 4, {SearchRecord(1, "Apples", 512, {0, 3, 0, 5, 0}), SearchRecord(2, "Pears", 513, {})}));
  Bytes second = SearchPage(0, 0, 3, {SearchRecord(3, "Figs", 514, {2})});
  second.resize(second.size() + 40);  // a partial record after the whole ones
  Feed(second);
  ASSERT_EQ(StoreSearchState.results.size(), 3u);
  const StoreSearchResult& first = StoreSearchState.results[0];
  EXPECT_EQ(first.shopId, 1u);
  EXPECT_EQ(first.ownerAccountId, 1001u);
  EXPECT_EQ(first.title, "Apples");
  EXPECT_EQ(first.item.GetItemNumber(), 512);
  EXPECT_EQ(first.item.m_type, 4);
  EXPECT_EQ(first.item.m_price, 12345);
  EXPECT_EQ(first.item.m_count, 3);
  EXPECT_EQ(first.item.m_refine, 7);
  EXPECT_EQ(first.item.m_cards[2], 4002);
  // The options with an id, in order, from the first slot on.
  EXPECT_EQ(first.item.m_optionCount, 2);
  EXPECT_EQ(first.item.GetOptionId(0), 3);
  EXPECT_EQ(first.item.GetOptionValue(0), 11);
  EXPECT_EQ(first.item.GetOptionId(1), 5);
  EXPECT_EQ(StoreSearchState.results[1].item.m_optionCount, 0);
  EXPECT_EQ(StoreSearchState.results[2].title, "Figs");
  EXPECT_EQ(StoreSearchState.hasNextPage, 0);
  EXPECT_EQ(StoreSearchState.searchesLeft, 3);
  std::vector<intptr_t> events;
  for (const auto& g : search->got) {
    EXPECT_EQ(g.message, kWndMsgRefresh);
    EXPECT_EQ(g.a1, 1);
    events.push_back(g.a2);
  }
  EXPECT_EQ(events, (std::vector<intptr_t>{370, 167, 167}));
  Feed(SearchPage(1, 0, 2, {}));
  EXPECT_TRUE(StoreSearchState.results.empty());
  Bytes failed = kestest::Fixed(kPacketShopSearchFailed);
  Put8(failed, 4);
  Feed(failed);
  EXPECT_EQ(search->got.back().a2, 4);
}

TEST_F(ShopCashPacket, TheSearchWindowOpensForTheKindAndTheSearchesLeft) {
  kestest::WindowNoticeSpy notices;
  Bytes p = kestest::Fixed(kPacketShopSearchOpen);
  Put16(p, 2);
  Put8(p, 1);
  Feed(p);
  EXPECT_EQ(StoreSearchState.searchKind, 2);
  EXPECT_EQ(StoreSearchState.searchesLeft, 1);
  EXPECT_EQ(notices.madeWindows, std::vector<int>{kWindowIdSearchStoreInfo});
}

}  // namespace
