// The buying store's packets: the opening result with its overweight figure, the own store's list,
// its end, the failed and the made sales, another store's sign; and the limited sales' lines, their
// balloon and the cash shop's remembered tab.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/itemliststate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/shopmodestate.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::SetLength;

class BuyingStorePacket : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    ShopModeState.Reset();
  }
  void TearDown() override {
    ShopModeState.Reset();
    ItemPacketTest::TearDown();
  }
  static Bytes Result(uint16_t id, int16_t result, uint32_t value) {
    Bytes p = kestest::Fixed(id);
    Put16(p, static_cast<uint16_t>(result));
    Put32(p, value);
    return p;
  }
  static bool CategoryIs(DWORD want) {
    DWORD value = 0;
    return plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                                     "CASH_CATEGORY", value) &&
           value == want;
  }
};

TEST_F(BuyingStorePacket, TheOpeningResultSaysWhyAndEndsTheSetUpWhereItFailed) {
  UseTexts(std::vector<std::pair<int, const char*>>{
      {1741, "failed"}, {1742, "over by %d"}, {1797, "no goods"}, {3229, "not here"}});
  mode->m_weight.m_weight = 1000;
  mode->m_weight.m_maxWeight = 2000;
  struct Case {
    int16_t result;
    int32_t weight;
    const char* line;  // null: none
    const char* box;   // null: none
    bool setUpEnds;
  };
  const Case cases[] = {
      {1, 0, "failed", nullptr, true},        {2, 12345, nullptr, "over by 434", false},
      {2, 8009, nullptr, "over by 0", false}, {9, 0, "no goods", nullptr, false},
      {10, 0, "not here", nullptr, true},     {3, 0, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    ContextItemLists()->AddShopSetupItem(Item(2, 501, 1), false);
    Feed(Result(kPacketBuyingStoreOpenResult, c.result, static_cast<uint32_t>(c.weight)));
    EXPECT_EQ(notices.ChatLineTexts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    ASSERT_EQ(notices.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(notices.boxes[0].text, c.box);
      EXPECT_EQ(notices.boxes[0].width, 280);
    }
    EXPECT_EQ(ContextItemLists()->GetVendingSetupCount(), c.setUpEnds ? 0 : 1);
    const std::vector<int> closed = {kWindowIdBuyingStoreMake, kWindowIdBuyingStoreMirror};
    EXPECT_EQ(notices.closedWindows, c.setUpEnds ? closed : std::vector<int>{});
    ContextItemLists()->ClearShopSetupList();
  }
}

// A window that keeps the messages with their first value.
class BuyingStoreArgWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    got.emplace_back(message, a1);
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> got;
};

TEST_F(BuyingStorePacket, TheOwnListReplacesTheStoreAndOpensItsWindowWithTheLimit) {
  auto* store = OpenAs<BuyingStoreArgWindow>(kWindowIdBuyingStoreMyShop);
  CItemRecord old = Item(1, 999, 1);
  ContextItemLists()->AddMyShopItem(old);
  for (const size_t records : {size_t{2}, size_t{0}}) {
    SCOPED_TRACE(records);
    store->got.clear();
    ShopModeState.isShopOpen = 0;
    Bytes p = kestest::Fixed(kPacketBuyingStoreList);
    Put16(p, 0);
    Put32(p, 0);
    Put32(p, 50000);
    for (size_t i = 0; i < records; ++i) {
      Put32(p, static_cast<uint32_t>(100 * (i + 1)));
      Put16(p, static_cast<uint16_t>(i + 3));
      Put8(p, 3);
      Put32(p, static_cast<uint32_t>(700 + i));
    }
    p.resize(p.size() + 5);  // no whole record
    Feed(SetLength(p));
    const ItemListState& lists = *ContextItemLists();
    ASSERT_EQ(lists.GetMyShopCount(), static_cast<int32_t>(records));
    for (size_t i = 0; i < records; ++i) {
      CItemRecord r;
      lists.GetMyShopItemAt(r, static_cast<int>(i));
      EXPECT_EQ(r.m_index, static_cast<int32_t>(i + 1));
      EXPECT_EQ(r.GetItemNumber(), static_cast<int32_t>(700 + i));
      EXPECT_EQ(r.m_count, static_cast<int32_t>(i + 3));
      EXPECT_EQ(r.m_price, static_cast<int32_t>(100 * (i + 1)));
      EXPECT_EQ(r.m_price2, r.m_price);
    }
    EXPECT_EQ(store->got, (std::vector<std::pair<int, intptr_t>>{{kWndMsgRefreshData, 0}, {kWndMsgShopValue, 50000}}));
    EXPECT_EQ(ShopModeState.isShopOpen, 1);
  }
}

// A purchase report tells the store the Raru it may still spend only where it carries that figure
// (0x09E6); the plain report (0x081B) leaves the limit the list gave.
TEST_F(BuyingStorePacket, APurchaseKeepsTheLimitUnlessTheReportGivesWhatIsLeft) {
  auto* store = OpenAs<BuyingStoreArgWindow>(kWindowIdBuyingStoreMyShop);
  Bytes list = kestest::Fixed(kPacketBuyingStoreList);
  Put16(list, 0);
  Put32(list, 150001);
  Put32(list, 100);
  Put32(list, 20);  // price
  Put16(list, 40);  // wanted
  Put8(list, 3);
  Put32(list, 909);
  Feed(SetLength(list));
  ASSERT_EQ(store->got.back(), (std::pair<int, intptr_t>{kWndMsgShopValue, 100}));
  Bytes plain = kestest::Fixed(kPacketBuyingStorePurchase);
  Put32(plain, 909);
  Put16(plain, 2);
  Put32(plain, 40);
  Bytes logged = kestest::Fixed(kPacketTradeLogged);
  Put32(logged, 909);
  Put16(logged, 1);
  Put32(logged, 20);  // the value
  Put32(logged, 40);  // the limit left
  Put32(logged, 0);
  Put32(logged, 0);
  struct Case {
    const char* name;
    Bytes packet;
    std::vector<std::pair<int, intptr_t>> got;
  };
  const Case cases[] = {
      {"0x081B", plain, {{kWndMsgRefreshData, 0}}},
      {"0x09E6", logged, {{kWndMsgShopValue, 40}, {kWndMsgRefreshData, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->got.clear();
    Feed(c.packet);
    EXPECT_EQ(store->got, c.got);
  }
}

TEST_F(BuyingStorePacket, TheStoreEndsWhateverTheResult) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1743, "limit reached"}, {1744, "all bought"}});
  const std::pair<int16_t, const char*> cases[] = {{3, "limit reached"}, {4, "all bought"}, {5, nullptr}};
  for (const auto& [result, line] : cases) {
    SCOPED_TRACE(result);
    kestest::WindowNoticeSpy notices;
    trace.clear();
    Bytes p = kestest::Fixed(kPacketBuyingStoreEnded);
    Put16(p, static_cast<uint16_t>(result));
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), line ? std::vector<std::string>{line} : std::vector<std::string>{});
    EXPECT_EQ(MessagesTo(-1), std::vector<int>{kReqCloseShopWindows});
    EXPECT_EQ(notices.closedWindows, std::vector<int>{kWindowIdBuyingStoreMyShop});
  }
}

TEST_F(BuyingStorePacket, AFailedSaleSaysWhyAndClosesTheOtherStore) {
  UseTexts(std::vector<std::pair<int, const char*>>{{57, "failed"}, {1747, "%s: too many"}, {1745, "broke"}});
  HoldInInventory(4, 512, 9);
  std::string name;
  {
    CItemRecord held;
    ContextItemLists()->GetInventoryItem(held, 4);
    name = held.GetDisplayName();
  }
  const std::pair<int16_t, std::string> cases[] = {{5, "failed"}, {6, name + ": too many"}, {7, "broke"}, {8, ""}};
  for (const auto& [result, line] : cases) {
    SCOPED_TRACE(result);
    kestest::WindowNoticeSpy notices;
    Feed(Result(kPacketBuyingStoreSellFailed, result, 512));
    EXPECT_EQ(notices.ChatLineTexts(), line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line});
    EXPECT_EQ(notices.closedWindows, (std::vector<int>{kWindowIdBuyingStoreItemShop, kWindowIdBuyingStoreItemSell,
                                                       kWindowIdBuyingStoreMirrorSell}));
  }
}

TEST_F(BuyingStorePacket, ASaleLowersTheStackAndACountOfNoneSellsNothing) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1746, "%s x%d for %d"}});
  HoldInInventory(4, 512, 9);
  CItemRecord held;
  ContextItemLists()->GetInventoryItem(held, 4);
  const std::string name = held.GetDisplayName();
  const struct {
    int16_t count;
    int32_t left;
    std::string line;
  } cases[] = {{3, 6, name + " x3 for 1500"}, {0, 6, ""}, {-2, 6, ""}, {6, 0, name + " x6 for 3000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    kestest::WindowNoticeSpy notices;
    Bytes p = kestest::Fixed(kPacketBuyingStoreItemSold);
    Put16(p, 4);
    Put16(p, static_cast<uint16_t>(c.count));
    Put32(p, 500);
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    CItemRecord after;
    ContextItemLists()->GetInventoryItem(after, 4);
    EXPECT_EQ(after.m_count, c.left);
  }
}

TEST_F(BuyingStorePacket, TheSignGoesFromTheOwnerOnTheMapOnly) {
  AddTracedActor(700);
  for (const uint32_t owner : {700u, 701u}) {
    Bytes p = kestest::Fixed(kPacketBuyingStoreSignRemoved);
    Put32(p, owner);
    Feed(p);
  }
  EXPECT_EQ(MessagesTo(700), std::vector<int>{kActorMsgBuyingTitleOff});
  EXPECT_TRUE(MessagesTo(701).empty());
}

TEST_F(BuyingStorePacket, ALimitedSaleMarksItsEntryAndRemembersTheTab) {
  UseTexts(std::vector<std::pair<int, const char*>>{{2525, "sale of %s started"}, {2526, "sale of %s ended"}});
  CItemRecord entry = Item(-1, 512, 1);
  entry.SetName("Apple");
  ContextItemLists()->m_cashTabLists[8].Append(entry);
  struct Case {
    uint32_t number;
    bool cashShopOpen;
    uint32_t seconds;
    const char* line;
    bool registry;
  };
  const Case cases[] = {
      {513, false, 60, nullptr, true},
      {512, true, 60, "sale of Apple started", false},
      {512, false, 4000000, "sale of Apple started", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                              "CASH_CATEGORY", 0);
    kestest::WindowNoticeSpy notices;
    if (c.cashShopOpen) notices.openWindows.push_back(kWindowIdCashShop);
    Bytes p = kestest::Fixed(kPacketCashLimitedSaleStart);
    Put32(p, c.number);
    Put32(p, c.seconds);
    const uint32_t before = timeGetTime();
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    EXPECT_EQ(CategoryIs(8), c.registry);
    EXPECT_EQ(notices.told.size(), c.cashShopOpen ? 1u : 0u);
    const CItemRecord* held = ContextItemLists()->FindCashTabItemByNumber(8, 512);
    ASSERT_NE(held, nullptr);
    if (!c.line) {
      EXPECT_EQ(held->m_equipWordB, 0);
      EXPECT_EQ(GeneralNoticeBalloon(*mode) ? GeneralNoticeBalloon(*mode)->Text() : "", "");
      continue;
    }
    EXPECT_EQ(held->m_equipWordA, 8);
    EXPECT_EQ(held->m_equipWordB, -1);
    // The end time never lies more than 2^31 - 1 ms ahead.
    const int64_t ahead = static_cast<int64_t>(static_cast<uint32_t>(held->m_expireTime - before));
    EXPECT_LE(ahead, c.seconds >= 2147484 ? 0x7FFFFFFF + 1000LL : c.seconds * 1000LL + 1000);
    EXPECT_GE(ahead, c.seconds >= 2147484 ? 0x7FFFFFFF - 1000LL : c.seconds * 1000LL);
    UITransBalloonText* balloon = GeneralNoticeBalloon(*mode);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Text(), "sale of Apple started");
    EXPECT_EQ(balloon->m_textColor, 0x62B0FFu);
  }
  Bytes end = kestest::Fixed(kPacketCashLimitedSaleEnd);
  Put32(end, 512);
  Feed(end);
  const CItemRecord* held = ContextItemLists()->FindCashTabItemByNumber(8, 512);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->m_equipWordA, 0xFFFF);
  EXPECT_EQ(GeneralNoticeBalloon(*mode)->Text(), "sale of Apple ended");
  EXPECT_EQ(GeneralNoticeBalloon(*mode)->m_textColor, 0xFF3200u);
}

}  // namespace
