// Player vending shops: the set-up the server allows (its slots clamped, refused beside a chat
// room), the sign over an owner, another's stock read alike from both packets, the purchases that
// failed, the own stock and its sales.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/itemliststate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/packets/itemrecords.h"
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
using serverpackets::PutText;
using serverpackets::SetLength;

struct Option {
  uint16_t id;
  uint16_t value;
  uint8_t parameter;
};

struct VendorItem {
  uint32_t price;
  int16_t count;
  int16_t index;
  uint32_t number;
  std::vector<Option> options;  // five
  uint32_t locations;
  uint16_t extra3;
};

void PutVendorItem(Bytes& p, const VendorItem& item, bool own) {
  Put32(p, item.price);
  Put16(p, static_cast<uint16_t>(item.count));
  Put16(p, static_cast<uint16_t>(item.index));
  Put8(p, 4);  // type
  Put32(p, item.number);
  Put8(p, 1);  // identified
  Put8(p, 0);  // damaged
  Put8(p, 7);  // refine
  for (uint32_t card : {4001u, 0u, 0u, 4002u}) Put32(p, card);
  for (const Option& o : item.options) {
    Put16(p, o.id);
    Put16(p, o.value);
    Put8(p, o.parameter);
  }
  if (own) return;
  Put32(p, item.locations);
  Put16(p, item.extra3);
}

const VendorItem kPotion{50, 10, 2, 501, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0, 0};
const VendorItem kArmour{900, 1, 3, 2301, {{3, 10, 1}, {0, 0, 0}, {7, 20, 2}, {0, 0, 0}, {0, 0, 0}}, 0x10, 9};

Bytes VendorStock(uint16_t id, uint32_t owner, const std::vector<VendorItem>& items) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  Put32(p, owner);
  Put32(p, 77);  // shop id
  for (const VendorItem& item : items) PutVendorItem(p, item, false);
  return SetLength(p);
}

struct StockEntry {
  int32_t index, number, count, price;
  bool operator==(const StockEntry&) const = default;
};

std::vector<StockEntry> VendorStockList(const ItemListState& lists) {
  std::vector<StockEntry> out;
  for (const CItemRecord& r : lists.m_vendorStockList)
    out.push_back({r.m_index, r.GetItemNumber(), r.m_count, r.m_price});
  return out;
}

// An actor that keeps the texts of the signs it is told to show.
class SignNotingActor : public kestest::TracedActor {
 public:
  using TracedActor::TracedActor;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (message == kActorMsgVendingTitleOn && a1) signs.emplace_back(reinterpret_cast<const char*>(a1));
    if (message == kActorMsgVendingTitleOff) signs.emplace_back("(off)");
    return TracedActor::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::string> signs;
};

class Vending : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    RequestValues.Reset();
    ShopModeState.Reset();
  }
  void TearDown() override {
    RequestValues.Reset();
    ShopModeState.Reset();
    ItemPacketTest::TearDown();
  }
  bool ModeGot(int message) const {
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) return true;
    }
    return false;
  }
  SignNotingActor* AddSignActor(int32_t id) {
    auto* actor = new SignNotingActor(trace);
    actor->m_gid = id;
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  ItemListState& Lists() { return *ContextItemLists(); }
};

TEST_F(Vending, TheSetUpClampsItsSlotsAndOpensTheSetUpWindow) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    int16_t slots;
    int32_t stored;
  };
  for (const Case& c : {Case{1, 3}, Case{20, 13}, Case{7, 7}, Case{-4, 3}}) {
    SCOPED_TRACE(c.slots);
    windows.Reset();
    Lists().m_shopSetupList.Append(Item(4, 501, 1));
    Bytes p;
    Put16(p, kPacketShopSetupAllowed);
    Put16(p, static_cast<uint16_t>(c.slots));
    Feed(p);
    EXPECT_EQ(RequestValues.m_shopSlotCount, c.stored);
    EXPECT_EQ(Lists().m_shopSetupList.Count(), 0);
    EXPECT_EQ(windows.madeWindows, std::vector<int>{kWindowIdMerchantShopMake});
  }
}

TEST_F(Vending, TheSetUpIsCancelledBesideAChatRoomOrAPendingAction) {
  kestest::WindowNoticeSpy windows;
  SetMsgStringForTest(587, "no shop with a chat room");
  Bytes p;
  Put16(p, kPacketShopSetupAllowed);
  Put16(p, 5);

  windows.openWindows = {kWindowIdChatRoom};
  Feed(p);
  ASSERT_EQ(windows.boxes.size(), 1u);
  EXPECT_EQ(windows.boxes[0].text, "no shop with a chat room");
  EXPECT_EQ(windows.boxes[0].width, 280);
  EXPECT_TRUE(windows.madeWindows.empty());
  EXPECT_TRUE(ModeGot(kReqCloseVending));
  EXPECT_EQ(RequestValues.m_shopSlotCount, 5);

  trace.clear();
  windows.Reset();
  windows.openWindows.clear();
  RequestValues.m_shopSlotCount = 0;
  ShopModeState.pendingAction = 1;
  Feed(p);
  EXPECT_TRUE(ModeGot(kReqCloseVending));
  EXPECT_EQ(RequestValues.m_shopSlotCount, 0) << "only the cancel";
  EXPECT_TRUE(windows.boxes.empty());
  EXPECT_TRUE(windows.madeWindows.empty());
  SetMsgStringForTest(587, nullptr);
}

// Options copied from the front keep every used one in order, past a gap.
TEST_F(Vending, TheVendorEntryReadsBackWhatWasWritten) {
  Bytes p;
  Put16(p, kPacketVendorStock0800);
  PutVendorItem(p, kArmour, false);
  ASSERT_EQ(p.size(), 2 + kVendorEntry63);
  const PacketView view(p.data(), p.size());
  CItemRecord record;
  ReadVendorEntry63(view, 2, record);
  EXPECT_EQ(record.m_price, 900);
  EXPECT_EQ(record.m_price2, 900);
  EXPECT_EQ(record.m_count, 1);
  EXPECT_EQ(record.m_index, 3);
  EXPECT_EQ(record.GetItemNumber(), 2301);
  EXPECT_EQ(record.m_refine, 7);
  EXPECT_EQ(record.m_cards[3], 4002);
  EXPECT_EQ(record.m_wearLocation, 0x10u);
  EXPECT_EQ(record.m_equipWordB, 9);
  ASSERT_EQ(record.m_optionCount, 2);
  EXPECT_EQ(record.m_options[0] | record.m_options[1] << 8, 3);
  EXPECT_EQ(record.m_options[5] | record.m_options[6] << 8, 7);
  EXPECT_EQ(record.m_options[7], 20) << "the second used option's value";
  EXPECT_FALSE(view.IsShort());

  CItemRecord own;
  ReadMyShopEntry57(view, 2, own);
  EXPECT_EQ(own.m_optionCount, 2);
  EXPECT_EQ(own.m_wearLocation, 0u) << "the own entry has no locations";
}

TEST_F(Vending, AWholeTitleShowsOverItsOwner) {
  SignNotingActor* owner = AddSignActor(150201);
  Bytes sign;
  Put16(sign, kPacketShopSign);
  Put32(sign, 150201);
  const std::string title(80, 'W');
  PutText(sign, title, 80);
  Feed(sign);
  Bytes stranger = sign;
  stranger[2] = 0x11;  // nobody of that id
  Feed(stranger);
  Bytes closed;
  Put16(closed, kPacketShopClosed);
  Put32(closed, 150201);
  Feed(closed);
  EXPECT_EQ(owner->signs, (std::vector<std::string>{title, "(off)"}));
}

TEST_F(Vending, BothStockPacketsGiveTheSameList) {
  auto* shop = OpenAs<kestest::MessageNotingWindow>(kWindowIdMerchantItemShop);
  auto* purchase = OpenAs<kestest::MessageNotingWindow>(kWindowIdMerchantItemPurchase);
  std::vector<std::vector<StockEntry>> lists;
  for (uint16_t id : {kPacketVendorStock0133, kPacketVendorStock0800}) {
    ShopModeState.isShopBrowsing = 0;
    Feed(VendorStock(id, 150201, {kPotion, kArmour}));
    lists.push_back(VendorStockList(Lists()));
    EXPECT_EQ(ShopModeState.isShopBrowsing, 1);
  }
  EXPECT_EQ(lists[0], (std::vector<StockEntry>{{2, 501, 10, 50}, {3, 2301, 1, 900}}));
  EXPECT_EQ(lists[0], lists[1]);
  EXPECT_EQ(shop->messages, (std::vector<int>{23, 28, 23, 28}));
  EXPECT_EQ(purchase->messages, (std::vector<int>{23, 28, 23, 28}));

  // A 0x0133 too short to name its shop changes nothing.
  ShopModeState.isShopBrowsing = 0;
  Bytes shortStock;
  Put16(shortStock, kPacketVendorStock0133);
  Put16(shortStock, 0);
  Put32(shortStock, 150201);
  Put16(shortStock, 0);
  Feed(SetLength(shortStock));
  EXPECT_EQ(VendorStockList(Lists()), lists[0]);
  EXPECT_EQ(ShopModeState.isShopBrowsing, 0);
}

TEST_F(Vending, FailedPurchasesSayTheirReason) {
  const std::pair<int, const char*> texts[] = {{229, "%s failed: %s"}, {240, "%s: only %d left"}, {55, "no money"},
                                               {56, "too heavy"},      {1878, "too rich"},        {281, "trading"},
                                               {1695, "wrong shop"},   {1797, "no sale"}};
  UseTexts(texts);
  auto* chat = OpenAs<kestest::ChatNotingWindow>(kWindowIdNewChat);
  CItemRecord bought = Item(3, 2301, 1);
  bought.m_name = "Armour";
  Lists().m_vendorPurchaseCopy.Append(bought);
  struct Case {
    int16_t index;
    uint8_t reason;
    const char* line;  // null: none
  };
  const Case cases[] = {
      {3, 1, "failed: no money"},
      {3, 2, "failed: too heavy"},
      {3, 4, ": only 6 left"},
      {3, 8, "failed: too rich"},
      {3, 5, "trading"},
      {9, 6, "wrong shop"},
      {9, 7, "no sale"},
      {9, 1, nullptr},
      {3, 0, nullptr},
      {3, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(+c.reason);
    const size_t before = chat->lines.size();
    Bytes p;
    Put16(p, kPacketShopPurchaseFailed);
    Put16(p, static_cast<uint16_t>(c.index));
    Put16(p, 6);
    Put8(p, c.reason);
    Feed(p);
    if (!c.line) {
      EXPECT_EQ(chat->lines.size(), before);
      continue;
    }
    ASSERT_EQ(chat->lines.size(), before + 1);
    const std::string& line = chat->lines.back();
    EXPECT_NE(line.find(c.line), std::string::npos) << line;
    EXPECT_EQ(chat->colours.back(), c.reason == 7 ? 0x0000FFu : 0x6464FFu);
  }
}

TEST_F(Vending, AnEmptyOwnStockClosesTheBrowsing) {
  OpenAs<kestest::MessageNotingWindow>(kWindowIdMerchantItemShop);
  Lists().m_vendorStockList.Append(Item(2, 501, 1));
  Lists().m_vendorPurchaseList.Append(Item(2, 501, 1));
  Lists().m_myShopList.Append(Item(6, 700, 1));
  Bytes empty;
  Put16(empty, kPacketMyShopStock);
  Put16(empty, 0);
  Put32(empty, 0);
  Feed(SetLength(empty));
  EXPECT_TRUE(ModeGot(kReqCloseShopWindows));
  EXPECT_EQ(Windows().FindWindowById(kWindowIdMerchantItemShop), nullptr);
  EXPECT_EQ(Lists().m_vendorStockList.Count(), 0);
  EXPECT_EQ(Lists().m_vendorPurchaseList.Count(), 0);
  EXPECT_EQ(Lists().m_myShopList.Count(), 0);

  trace.clear();
  Bytes stock;
  Put16(stock, kPacketMyShopStock);
  Put16(stock, 0);
  Put32(stock, 0);
  PutVendorItem(stock, kArmour, true);
  PutVendorItem(stock, kPotion, true);
  Feed(SetLength(stock));
  EXPECT_FALSE(ModeGot(kReqCloseShopWindows));
  ASSERT_EQ(Lists().m_myShopList.Count(), 2);
  EXPECT_EQ(Lists().m_myShopList.Records()[0].m_optionCount, 2);
}

// A sale reaches the log as (record, buyer, time): these reports name no buyer, and the time is
// the clock's calendar seconds.
class SaleLogWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == kWndMsgRefreshData && a1) {
      const auto* sold = reinterpret_cast<const CItemRecord*>(a1);
      sales.push_back({sold->m_index, sold->m_count, sold->m_price, a2, a3});
    }
    return 0;
  }
  struct Sale {
    int32_t index, count, price;
    intptr_t buyer, time;
    bool operator==(const Sale&) const = default;
  };
  std::vector<Sale> sales;
};

TEST_F(Vending, ASaleIsReportedWithTheCalendarTime) {
  clock.SetUnixTime(1766000000);
  auto* log = OpenAs<SaleLogWindow>(kWindowIdMerchantItemLog);
  CItemRecord stall = Item(6, 700, 3);
  stall.m_price = 120;
  Lists().m_myShopList.Append(stall);
  Bytes p;
  Put16(p, kPacketShopItemSold);
  Put16(p, 6);
  Put16(p, 2);
  Feed(p);
  EXPECT_EQ(log->sales, (std::vector<SaleLogWindow::Sale>{{6, 2, 120, 0, static_cast<intptr_t>(clock.UnixTime())}}));
  EXPECT_EQ(Lists().GetMyShopAmount(6), 1);
}

TEST_F(Vending, ABuyingStorePurchaseIsLoggedWithTheCalendarTime) {
  clock.SetUnixTime(1766000000);
  auto* log = OpenAs<SaleLogWindow>(kWindowIdMerchantItemLog2);
  CItemRecord wanted = Item(1, 909, 10);
  wanted.m_price = 30;
  Lists().m_myShopList.Append(wanted);
  Bytes p;
  Put16(p, kPacketBuyingStorePurchase);
  Put32(p, 909);
  Put16(p, 3);
  Put32(p, 90);
  Feed(p);
  EXPECT_EQ(log->sales, (std::vector<SaleLogWindow::Sale>{{1, 3, 90, 0, static_cast<intptr_t>(clock.UnixTime())}}));
}

// A replay's snapshot brings the sign back through the image of its packet (tag 202).
TEST_F(Vending, AReplaySnapshotRestoresTheSign) {
  SignNotingActor* owner = AddSignActor(150201);
  Bytes sign;
  Put16(sign, kPacketShopSign);
  Put32(sign, 150201);
  PutText(sign, "Wanderer's Wares", 80);
  Bytes chunk;
  const auto put = [&chunk](uint16_t tag, const Bytes& payload) {
    Put16(chunk, tag);
    Put32(chunk, static_cast<uint32_t>(payload.size()));
    chunk.insert(chunk.end(), payload.begin(), payload.end());
  };
  put(10000, {});
  put(202, sign);
  put(10001, {});
  EXPECT_EQ(mode->ReadActorChunk(chunk), static_cast<int32_t>(chunk.size()));
  EXPECT_EQ(owner->signs, std::vector<std::string>{"Wanderer's Wares"});
}

}  // namespace
