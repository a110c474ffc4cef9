// The later shop packets and item changes: lists with a kind byte filed as the own shop or the shop
// browsed, set-up slots clamped per shop kind, the alternative-currency shop's entries and result
// sizes, open results, equipment changes found wherever the item is, trade items, merging, the
// inventory expansion and the boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actors/item.h"
#include "context/equipslotstate.h"
#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/pararesultwnd.h"
#include "windows/shop/riveroboxwnd.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;
using serverpackets::SetLength;

class ShopLists : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    RequestValues.Reset();
    ShopModeState.Reset();
    if (ItemWindowState* state = ContextItemWindows()) state->Reset();
  }
  void TearDown() override {
    RequestValues.Reset();
    ShopModeState.Reset();
    if (ItemWindowState* state = ContextItemWindows()) state->Reset();
    ItemPacketTest::TearDown();
  }
  bool ShopModeGot(int message) const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) return true;
    }
    return false;
  }
  ItemListState& Lists() { return *ContextItemLists(); }
};

// A fixed packet of the id and these bytes.
Bytes ShopPacket(uint16_t id, std::initializer_list<uint8_t> fields) {
  Bytes p = kestest::Fixed(id);
  p.insert(p.end(), fields.begin(), fields.end());
  return p;
}

// A 0x0A8D/0x0A91 header: owner, shop, kind, time (and for 0x0A91 the limit and 4 bytes).
Bytes ShopKindHeader(uint16_t id, uint8_t kind) {
  Bytes p = kestest::Fixed(id);
  Put16(p, 0);
  Put32(p, 150201);
  Put32(p, 77);
  Put8(p, kind);
  Put32(p, 3600);
  if (id == kPacketBuyingStoreStock) {
    Put32(p, 500000);  // limit
    Put32(p, 0);
  }
  return p;
}

void PutShopVendorEntry(Bytes& p, uint32_t price, int16_t count, int16_t index, uint32_t number) {
  Put32(p, price);
  Put16(p, static_cast<uint16_t>(count));
  Put16(p, static_cast<uint16_t>(index));
  Put8(p, 4);
  Put32(p, number);
  Put8(p, 1);
  Put8(p, 0);
  Put8(p, 0);
  for (int i = 0; i < 4; ++i) Put32(p, 0);
  for (int i = 0; i < 25; ++i) Put8(p, 0);
  Put32(p, 0);
  Put16(p, 0);
}

void PutBuyingEntry(Bytes& p, uint32_t price, int16_t count, uint32_t number) {
  Put32(p, price);
  Put16(p, static_cast<uint16_t>(count));
  Put8(p, 3);
  Put32(p, number);
}

struct ShopRow {
  int32_t index, number, count, price;
  bool operator==(const ShopRow&) const = default;
};

std::vector<ShopRow> RowsOf(const CItemList& list) {
  std::vector<ShopRow> out;
  for (const CItemRecord& r : list) out.push_back({r.m_index, r.GetItemNumber(), r.m_count, r.m_price});
  return out;
}

TEST_F(ShopLists, AKindedListFillsTheOwnShopOrTheBrowsedStock) {
  struct Case {
    uint16_t id;
    uint8_t kind;
    bool own;
    std::vector<ShopRow> rows;
  };
  const Case cases[] = {
      {kPacketVendorStockEx, 1, true, {{2, 501, 10, 50}, {3, 2301, 1, 900}}},
      {kPacketVendorStockEx, 0, false, {{2, 501, 10, 50}, {3, 2301, 1, 900}}},
      // The buying store's entries count their places from 1.
      {kPacketBuyingStoreStock, 1, true, {{1, 501, 10, 50}, {2, 2301, 1, 900}}},
      {kPacketBuyingStoreStock, 2, false, {{1, 501, 10, 50}, {2, 2301, 1, 900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " kind " << int{c.kind});
    Lists().ClearMyShopList();
    Lists().ClearVendorStockList();
    ShopModeState.isShopBrowsing = 0;
    Bytes p = ShopKindHeader(c.id, c.kind);
    if (c.id == kPacketVendorStockEx) {
      PutShopVendorEntry(p, 50, 10, 2, 501);
      PutShopVendorEntry(p, 900, 1, 3, 2301);
    } else {
      PutBuyingEntry(p, 50, 10, 501);
      PutBuyingEntry(p, 900, 1, 2301);
    }
    Put8(p, 0xEE);  // a trailing byte that makes no entry
    Feed(SetLength(p));
    EXPECT_EQ(RowsOf(c.own ? Lists().m_myShopList : Lists().m_vendorStockList), c.rows);
    EXPECT_TRUE(RowsOf(c.own ? Lists().m_vendorStockList : Lists().m_myShopList).empty());
    EXPECT_EQ(ShopModeState.isShopBrowsing, 1);
  }
}

TEST_F(ShopLists, TheBuyingStoreWindowsHearTheLimitAndTheOwner) {
  auto* stock = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreItemShop);
  auto* sell = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreItemSell);
  auto* mirror = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreMirrorSell);
  auto* mine = OpenAs<kestest::MessageNotingWindow>(kWindowIdBuyingStoreMyShop);
  Bytes other = ShopKindHeader(kPacketBuyingStoreStock, 0);
  Feed(SetLength(other));
  EXPECT_EQ(stock->messages, (std::vector<int>{kWndMsgRefreshData, kWndMsgOwnerActor, kWndMsgShopValue}));
  EXPECT_EQ(sell->messages, (std::vector<int>{kWndMsgRefreshData, kWndMsgOwnerActor}));
  EXPECT_EQ(mirror->messages, std::vector<int>{kWndMsgRefreshData});
  EXPECT_TRUE(mine->messages.empty());
  Bytes own = ShopKindHeader(kPacketBuyingStoreStock, 1);
  Feed(SetLength(own));
  EXPECT_EQ(mine->messages, (std::vector<int>{kWndMsgRefreshData, kWndMsgShopValue, kWndMsgOwnerActor}));
}

TEST_F(ShopLists, SetUpSlotsAreClampedPerShopKind) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    uint16_t id;
    uint8_t slots;
    int32_t stored;
    int window;
  };
  const Case cases[] = {
      {kPacket0A93, 9, 5, kWindowIdBuyingStoreMake},    {kPacket0A93, 1, 2, kWindowIdBuyingStoreMake},
      {kPacket0A93, 3, 3, kWindowIdBuyingStoreMake},    {kPacket0A7E, 1, 3, kWindowIdMerchantShopMake},
      {kPacket0A7E, 20, 13, kWindowIdMerchantShopMake}, {kPacket0A7E, 8, 8, kWindowIdMerchantShopMake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " slots " << int{c.slots});
    windows.Reset();
    Lists().m_shopSetupList.Append(Item(4, 501, 1));
    Bytes p = kestest::Fixed(c.id);
    if (c.id == kPacket0A7E) {
      Put16(p, 0);
      Put8(p, c.slots);
      Put16(p, 7);  // one value
      SetLength(p);
    } else {
      Put8(p, c.slots);
    }
    Feed(p);
    EXPECT_EQ(RequestValues.m_shopSlotCount, c.stored);
    EXPECT_EQ(Lists().m_shopSetupList.Count(), 0);
    EXPECT_EQ(windows.madeWindows, std::vector<int>{c.window});
  }
}

TEST_F(ShopLists, ASetUpWaitsForTheModeOrIsRefusedBesideAnotherWindow) {
  kestest::WindowNoticeSpy windows;
  // The buying store is refused beside the vending set-up; the vending set-up is not.
  windows.openWindows = {kWindowIdMerchantShopMake};
  Feed(ShopPacket(kPacket0A93, {4}));
  EXPECT_EQ(windows.boxes.size(), 1u);
  EXPECT_TRUE(windows.madeWindows.empty());
  windows.Reset();
  Bytes vending = kestest::Fixed(kPacket0A7E);
  Put16(vending, 0);
  Put8(vending, 4);
  Feed(SetLength(vending));
  EXPECT_TRUE(windows.boxes.empty());
  EXPECT_EQ(windows.madeWindows, std::vector<int>{kWindowIdMerchantShopMake});

  windows.Reset();
  windows.openWindows.clear();
  RequestValues.m_shopSlotCount = 0;
  ShopModeState.pendingAction = 1;
  Feed(ShopPacket(kPacket0A93, {4}));
  Feed(vending);
  EXPECT_TRUE(ShopModeGot(kReqRequestA94));
  EXPECT_TRUE(ShopModeGot(kReqRequestA8C));
  EXPECT_EQ(RequestValues.m_shopSlotCount, 0);
  EXPECT_TRUE(windows.madeWindows.empty());
}

TEST_F(ShopLists, OpenResultsCloseTheSetUpOrSayWhy) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{2983, "r2"}, {1954, "r3"}, {56, "r8"}};
  UseTexts(texts);
  struct Case {
    uint8_t type, result;
    std::vector<int> closed;
    std::vector<std::string> lines;
    bool listCleared;
  };
  const Case cases[] = {
      {100, 0, {kWindowIdMerchantShopMake}, {}, true},
      {101, 0, {kWindowIdBuyingStoreMake}, {}, true},
      {100, 2, {}, {"r2"}, false},
      {101, 3, {}, {"r3"}, false},
      {101, 6, {kWindowIdBuyingStoreMake, kWindowIdBuyingStoreMirror}, {}, true},
      {100, 7, {kWindowIdMerchantShopMake}, {}, true},
      {101, 8, {}, {"r8"}, false},
      {100, 9, {}, {}, false},
      {55, 0, {}, {}, false},  // no shop type
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.type} << "/" << int{c.result});
    windows.Reset();
    Lists().m_shopSetupList.Append(Item(4, 501, 1));
    Feed(ShopPacket(kPacketShopOpenResult, {c.type, c.result}));
    EXPECT_EQ(windows.closedWindows, c.closed);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
    EXPECT_EQ(Lists().m_shopSetupList.Count() == 0, c.listCleared);
    Lists().ClearShopSetupList();
  }
}

void PutParaEntry(Bytes& p, uint32_t number, uint32_t price, uint32_t count, uint16_t second, uint16_t index) {
  Put32(p, number);
  Put8(p, 5);
  Put32(p, price);
  Put32(p, count);
  Put16(p, second);
  Put8(p, 4);  // refine
  for (uint32_t card : {4001u, 0u, 0u, 0u}) Put32(p, card);
  Put16(p, index);
}

TEST_F(ShopLists, TheParaShopListsOnlyWhatIsInStock) {
  auto* shop = OpenAs<kestest::MessageNotingWindow>(kWindowIdParaItemShop);
  Lists().AppendShopStockItem(Item(9, 909, 1));
  Bytes p = kestest::Fixed(kPacketParaShopStock);
  Put16(p, 0);
  PutParaEntry(p, 501, 30, 5, 125, 1);
  PutParaEntry(p, 502, 40, 0, 80, 2);  // none left: not listed
  PutParaEntry(p, 503, 50, 2, 9, 3);
  Feed(SetLength(p));
  ASSERT_EQ(Lists().GetShopStockCount(), 2);
  CItemRecord first;
  CItemRecord second;
  Lists().GetShopStockItemAt(first, 0);
  Lists().GetShopStockItemAt(second, 1);
  EXPECT_EQ(first.GetItemNumber(), 501);
  EXPECT_EQ(first.m_price2, 30);
  EXPECT_EQ(first.m_listValue1, 12);
  EXPECT_EQ(Lists().GetShopStockFlag(first), 1);  // matched by its index
  EXPECT_EQ(first.m_cards[0], 4001);
  EXPECT_EQ(first.m_isIdentified, 1);
  EXPECT_EQ(second.GetItemNumber(), 503);
  EXPECT_EQ(second.m_listValue1, 0);
  EXPECT_EQ(second.m_index, 3);
  EXPECT_EQ(shop->messages, (std::vector<int>{kWndMsgItemCount, kWndMsgRefreshData}));
}

TEST_F(ShopLists, TheParaResultWindowGrowsFromThreeEntries) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{3043, "purchase failed"}};
  UseTexts(texts);
  struct Case {
    uint8_t result;
    size_t entries;
    int height;
    size_t lines;
  };
  for (const Case& c : {Case{1, 2, 120, 0}, Case{1, 3, 216, 0}, Case{0, 0, 120, 1}, Case{1, 5, 280, 0}}) {
    SCOPED_TRACE(c.entries);
    windows.Reset();
    Windows().CloseWindowById(kWindowIdParaResult);
    Bytes p = kestest::Fixed(kPacketParaPurchaseResult);
    Put16(p, 0);
    Put8(p, c.result);
    for (size_t i = 0; i < c.entries; ++i) {
      Put32(p, 4000 + static_cast<uint32_t>(i));  // item
      Put16(p, 2);                                // count
      Put32(p, 50);                               // price
      Put8(p, 7);                                 // refine
      for (uint32_t card : {4001u, 0u, 0u, 4004u}) Put32(p, card);
      Put16(p, 30 + static_cast<uint16_t>(i));  // index
    }
    p.insert(p.end(), 28, 0);  // a torn entry after them is not read
    Feed(SetLength(p));
    auto* result = dynamic_cast<UIParaResultWnd*>(Windows().FindWindowById(kWindowIdParaResult));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetHeight(), c.height);
    EXPECT_EQ(windows.ChatLineTexts().size(), c.lines);
    ASSERT_EQ(result->Items().size(), c.entries);
    int i = 0;
    for (const CItemRecord& r : result->Items()) {
      EXPECT_EQ(r.GetItemNumber(), 4000 + i);
      EXPECT_EQ(r.m_index, 30 + i);
      EXPECT_EQ(r.m_refine, 7) << "the full result keeps the refine level";
      EXPECT_EQ(r.m_cards[0], 4001);
      EXPECT_EQ(r.m_cards[3], 4004);
      EXPECT_EQ(r.m_price2, 50);
      ++i;
    }
    EXPECT_EQ(result->TotalText(), "Total : " + std::to_string(100 * c.entries) + " Raru");
  }
  Windows().CloseWindowById(kWindowIdParaResult);
}

Bytes TradeItem(uint32_t number, int32_t count) {
  Bytes p = kestest::Fixed(kPacketTradeItemAdded);
  Put32(p, number);
  Put8(p, 4);
  Put32(p, static_cast<uint32_t>(count));
  Put8(p, 1);
  Put8(p, 0);
  Put8(p, 7);
  for (int i = 0; i < 4; ++i) Put32(p, 0);
  Put16(p, 3);
  Put16(p, 10);
  Put8(p, 1);
  for (int i = 0; i < 20; ++i) Put8(p, 0);
  Put32(p, 0x10);
  Put16(p, 9);
  return p;
}

TEST_F(ShopLists, ATradeItemWithANegativeCountCancelsAndIsStillShown) {
  struct Case {
    uint32_t number;
    int32_t count;
    bool cancels;
    int32_t amount;
    int32_t shown;
  };
  for (const Case& c : {Case{2301, 2, false, 0, 1}, Case{2301, -1, true, 0, 1}, Case{0, 5000, false, 5000, 0}}) {
    SCOPED_TRACE(testing::Message() << c.number << " x " << c.count);
    trace.clear();
    ContextEquipSlots()->ClearPartnerExchangeSlots();
    ContextEquipSlots()->m_partnerExchangeAmount = 0;
    Feed(TradeItem(c.number, c.count));
    EXPECT_EQ(ShopModeGot(kReqTradeCancel), c.cancels);
    EXPECT_EQ(ContextEquipSlots()->m_partnerExchangeAmount, c.amount);
    EXPECT_EQ(ContextEquipSlots()->CountPartnerExchangeSlots(), c.shown);
    if (c.shown == 1) {
      CItemRecord offered;
      ContextEquipSlots()->GetPartnerExchangeSlot(offered, 0);
      EXPECT_EQ(offered.m_index, -1);
      EXPECT_EQ(offered.m_wearLocation, 0x10u);
      EXPECT_EQ(offered.m_optionCount, 1);
    }
  }
}

Bytes ItemUpgraded(uint16_t index, uint16_t refine) {
  Bytes p = kestest::Fixed(kPacketItemUpgraded);
  Put16(p, index);
  Put8(p, 1);
  Put16(p, refine);
  for (uint32_t card : {4001u, 4002u, 0u, 0u}) Put32(p, card);
  for (int i = 0; i < 25; ++i) Put8(p, 0);
  return p;
}

TEST_F(ShopLists, AnUpgradeChangesTheItemWhereverItIsHeld) {
  kestest::WindowNoticeSpy windows;
  HoldInInventory(7, 1201, 1);
  CItemRecord worn = Item(8, 2301, 1);
  ContextEquipSlots()->m_equipSlots[2] = worn;
  CItemRecord costume = Item(9, 19500, 1);
  ContextEquipSlots()->m_costumeEquipSlots[4] = costume;

  Feed(ItemUpgraded(7, 5));
  Feed(ItemUpgraded(8, 6));
  Feed(ItemUpgraded(9, 7));
  Feed(ItemUpgraded(33, 9));  // held nowhere
  CItemRecord held;
  Lists().GetInventoryItem(held, 7);
  EXPECT_EQ(held.m_refine, 5);
  EXPECT_EQ(held.m_isDamaged, 1);
  EXPECT_EQ(held.m_cards[1], 4002);
  EXPECT_EQ(ContextEquipSlots()->m_equipSlots[2].m_refine, 6);
  EXPECT_EQ(ContextEquipSlots()->m_costumeEquipSlots[4].m_refine, 7);
  CItemRecord nowhere;
  Lists().GetInventoryItem(nowhere, 33);
  EXPECT_EQ(nowhere.m_index, 0);
  for (const CItemRecord& slot : ContextEquipSlots()->m_equipSlots) EXPECT_NE(slot.m_refine, 9);
  // The description window hears of a change only while it is open.
  EXPECT_TRUE(windows.told.empty());
  windows.openWindows = {kWindowIdItemCollection};
  Feed(ItemUpgraded(7, 6));
  ASSERT_EQ(windows.told.size(), 1u);
  EXPECT_EQ(windows.told[0].message, kWndMsgShowItemDescription);
}

TEST_F(ShopLists, TheExpansionValueIsKeptOnlyWithinItsRange) {
  kestest::WindowNoticeSpy windows;
  windows.openWindows = {kWindowIdItem};
  struct Case {
    int16_t value;
    int32_t kept;
  };
  for (const Case& c : {Case{30, 30}, Case{101, 30}, Case{-1, 30}, Case{100, 100}, Case{0, 0}}) {
    SCOPED_TRACE(c.value);
    Bytes p = kestest::Fixed(kPacketExtraInventorySlots);
    Put16(p, static_cast<uint16_t>(c.value));
    Feed(p);
    EXPECT_EQ(ContextItemWindows()->m_extraInventorySlots, c.kept);
  }
  EXPECT_EQ(windows.told.size(), 3u) << "the inventory refreshed for each kept value";
}

TEST_F(ShopLists, ExpansionAnswersSayTheirLines) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {
      {3562, "e1"}, {3563, "e2"}, {3564, "e3"}, {3565, "e4"}, {3566, "expanded"}};
  UseTexts(texts);
  struct Case {
    uint16_t id;
    uint8_t result;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kPacketInventoryExpansionResult, 0, {"expanded"}}, {kPacketInventoryExpansionResult, 4, {"e4"}},
      {kPacketInventoryExpansionResult, 5, {}},           {kPacketInventoryExpansionAsk, 2, {"e2"}},
      {kPacketInventoryExpansionAsk, 1, {"e1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << "/" << int{c.result});
    windows.Reset();
    Bytes p = kestest::Fixed(c.id);
    Put8(p, c.result);
    if (c.id == kPacketInventoryExpansionAsk) Put32(p, 6961);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

TEST_F(ShopLists, AnExpansionQuestionUnansweredIsANo) {
  // While another modal window is up, the box answers at once with cancel: the mode hears no.
  auto* modal = OpenAs<kestest::MessageNotingWindow>(kWindowIdMergeItem);
  Windows().BeginModal(modal);
  Bytes p = kestest::Fixed(kPacketInventoryExpansionAsk);
  Put8(p, 0);
  Put32(p, 6961);
  Feed(p);
  Windows().EndModal();
  EXPECT_TRUE(ShopModeGot(kReqRequestB19));
  EXPECT_FALSE(ShopModeGot(kReqRequestB16));
}

TEST_F(ShopLists, MergeResultsSayTheirLinesAndCloseTheMergeWindow) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{2171, "merged"}, {2172, "m1"}, {2173, "m2"}};
  UseTexts(texts);
  struct Case {
    uint8_t result;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{0, {"merged"}}, Case{1, {"m1"}}, Case{2, {"m2"}}, Case{3, {}}}) {
    SCOPED_TRACE(int{c.result});
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketMergeResult);
    Put16(p, 5);
    Put16(p, 30);
    Put8(p, c.result);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
    EXPECT_EQ(windows.closedWindows, std::vector<int>{kWindowIdMergeItem});
  }
}

// A merge window that keeps the indexes it is offered.
class MergeNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message != kWndMsgSetUp) return 0;
    const auto* indexes = reinterpret_cast<const uint16_t*>(a1);
    offered.assign(indexes, indexes + a2);
    return 0;
  }
  std::vector<uint16_t> offered;
};

TEST_F(ShopLists, MergeCandidatesCountFromWhatArrived) {
  auto* merge = OpenAs<MergeNotingWindow>(kWindowIdMergeItem);
  Bytes p = kestest::Fixed(kPacketMergeCandidates);
  Put16(p, 0);
  Put16(p, 4);
  Put16(p, 9);
  Put8(p, 1);  // half an index
  SetLength(p);
  p[2] = 0xFF;  // a length field that promises more than arrived
  Feed(p);
  EXPECT_EQ(merge->offered, (std::vector<uint16_t>{4, 9}));
  merge->offered.clear();
  Bytes none = kestest::Fixed(kPacketMergeCandidates);
  Put16(none, 4);
  Feed(none);
  EXPECT_TRUE(merge->offered.empty());
}

TEST_F(ShopLists, AGroundItemShowsItsDropDisplay) {
  Bytes p = kestest::Fixed(kPacketGroundItemEx);
  Put32(p, 7001);
  Put32(p, 909);
  Put16(p, 3);
  Put8(p, 1);
  Put16(p, 12);
  Put16(p, 10);
  Put8(p, 4);
  Put8(p, 12);
  Put16(p, 6);
  Put8(p, 1);
  Put16(p, 2);
  Feed(p);
  ASSERT_EQ(mode->GetWorld()->m_itemList.size(), 1u);
  const CItem* item = mode->GetWorld()->m_itemList.front();
  EXPECT_EQ(item->m_itemGid, 7001);
  EXPECT_EQ(item->m_amount, 6);
  EXPECT_EQ(item->m_isFalling, 1);
  Feed(p);
  EXPECT_EQ(mode->GetWorld()->m_itemList.size(), 1u) << "one object per ground id";
}

TEST_F(ShopLists, TheBoxesLoadTheirItemAndAreReleasedOrClosedByTheirResult) {
  kestest::WindowNoticeSpy windows;
  SetMsgStringForTest(2897, "not enough");
  Bytes open = kestest::Fixed(kPacketSynthesisBoxOpen);
  Put32(open, 12345);
  Feed(open);
  auto* box = dynamic_cast<UIRiveroBoxWnd*>(Windows().FindWindowById(kWindowIdRiveroBox));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->BoxItem(), 12345);
  // While it is open, a second opening loads nothing.
  windows.openWindows = {kWindowIdRiveroBox};
  Bytes again = kestest::Fixed(kPacketSynthesisBoxOpen);
  Put32(again, 777);
  Feed(again);
  EXPECT_EQ(box->BoxItem(), 12345);
  struct Case {
    uint16_t result;
    bool closed;
    const char* notice;
  };
  for (const Case& c :
       {Case{0, true, ""}, Case{5, false, "not enough"}, Case{7, false, "not enough"}, Case{3, false, ""}}) {
    SCOPED_TRACE(c.result);
    windows.Reset();
    windows.openWindows = {kWindowIdRiveroBox};
    box->SetRequestPending(1);
    box->Notice("");
    Bytes p = kestest::Fixed(kPacketSynthesisBoxResult);
    Put16(p, c.result);
    Feed(p);
    EXPECT_EQ(!windows.closedWindows.empty(), c.closed);
    EXPECT_EQ(box->NoticeText(), c.notice);
    EXPECT_EQ(box->RequestPending(), c.result == 0 ? 1 : 0);
  }
  Windows().CloseWindowById(kWindowIdRiveroBox);
  SetMsgStringForTest(2897, nullptr);
}

}  // namespace
