// The NPC shop's lists: the purchase list's limits (one equipment item, 30,000 of one item, the
// money held in 64 bits), buying and its refusal above what one request carries, the shop list's
// take-backs and refused drops, the grips' sizes, the saved rectangle's test, the price and hover
// texts, and the purchase list's records.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/itemwindowstate.h"
#include "context/shopsalesound.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/tab.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itempurchasewnd.h"
#include "windows/item/itemsellwnd.h"
#include "windows/item/itemshopwnd.h"
#include "windows/item/shoplist_fixture.h"
#include "windows/item/shoplistparts.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

constexpr int32_t kPotion = 501;
constexpr int32_t kSword = 1101;
constexpr int32_t kUsableType = 0;
constexpr int32_t kWeaponType = 4;

using ChatWindow = kestest::ChatLineWindow;

CItemRecord Goods(int32_t index, int32_t number, int32_t type, int32_t price, int32_t price2, int32_t count = 0) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_type = type;
  r.m_price = price;
  r.m_price2 = price2;
  r.m_count = count;
  r.m_isIdentified = 1;
  return r;
}

class ShopWindows : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    chat = new ChatWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    SkipShopAmountPrompt = 0;
    DialogWindowTest::TearDown();
  }
  // The shop's goods dragged out as the shop list starts it.
  void DragGoods(const CItemRecord& goods, int32_t amount) {
    kestest::DragShopGoods(drag, goods, amount, kDragFromShop);
  }
  // Opened, with the chat lines of their missing bitmaps left behind.
  UIItemPurchaseWnd* OpenPurchase() {
    auto* w = Open<UIItemPurchaseWnd>(kWindowIdItemPurchase);
    chat->lines.clear();
    return w;
  }
  UIItemShopWnd* OpenShop(int id = kWindowIdItemShop) {
    auto* w = Open<UIItemShopWnd>(id);
    chat->lines.clear();
    return w;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& [text, colour] : chat->lines) {
      if (colour == kRed) out.push_back(text);
    }
    return out;
  }
  UIItemSellWnd* OpenSell(int id = kWindowIdItemSell) {
    auto* w = Open<UIItemSellWnd>(id);
    chat->lines.clear();
    return w;
  }
  void HoldInInventory(int32_t index, int32_t count) {
    CItemRecord r = Goods(index, kPotion, kUsableType, 10, 10, count);
    context->m_inventoryList.Append(r);
  }
  // The player's item offered in the shop's sell list, dragged out of it.
  void DragOffered(int32_t index, int32_t amount) { DragGoods(Goods(index, kPotion, kUsableType, 10, 8), amount); }
  int32_t Listed(int32_t number) const { return context->FindPurchaseValueByNumber(std::to_string(number)); }

  static constexpr intptr_t kRed = 0x0000FF;
  static constexpr std::pair<int, const char*> kTexts[] = {
      {55, "not enough money"}, {119, "one is enough"}, {1704, "at most %d"}, {588, "ea"}};
  UIActiveDrag drag;
  ChatWindow* chat = nullptr;
};

TEST_F(ShopWindows, TheLimitCutsTheAmountWhileTheMoneyTestUsesTheDrop) {
  struct Case {
    int32_t money;
    int32_t wantListed;
    std::vector<std::string> wantLines;
  };
  const Case cases[] = {{35000, 30000, {"at most 30000"}}, {34999, 15000, {"at most 30000", "not enough money"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    context->ClearShopLists();
    chat->lines.clear();
    const CItemRecord potion = Goods(-1, kPotion, kUsableType, 1, 1);
    CItemRecord held = potion;
    held.m_count = 15000;
    context->AddPurchaseItem(held);
    context->m_money = c.money;
    UIItemPurchaseWnd* purchase = OpenPurchase();
    ASSERT_NE(purchase, nullptr);
    DragGoods(potion, 20000);
    const Messages messages = InMode([&] { purchase->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); });
    EXPECT_EQ(Listed(kPotion), c.wantListed);
    EXPECT_EQ(Lines(), c.wantLines);
    EXPECT_EQ(messages, (Messages{{kReqEndDrag, 0}}));
    Manager().CloseWindowById(kWindowIdItemPurchase);
  }
}

TEST_F(ShopWindows, MoneyAndTotalsPassTwoToTheThirtyFirst) {
  context->m_money = 2000000000;
  const CItemRecord dear = Goods(-1, kPotion, kUsableType, 1000000, 1000000);
  UIItemPurchaseWnd* purchase = OpenPurchase();
  DragGoods(dear, 20000);  // 20,000,000,000 Z: in 32 bits it would wrap below the money held
  InMode([&] { purchase->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); });
  EXPECT_EQ(Listed(kPotion), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"not enough money"}));
}

TEST_F(ShopWindows, ASecondEquipmentItemIsRefused) {
  context->m_money = 100000;
  const CItemRecord sword = Goods(-1, kSword, kWeaponType, 500, 500);
  UIItemPurchaseWnd* purchase = OpenPurchase();
  for (int i = 0; i < 2; ++i) {
    DragGoods(sword, 1);
    InMode([&] { purchase->OnDrop(60, 30, &drag); });
  }
  EXPECT_EQ(Listed(kSword), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one is enough"}));
}

TEST_F(ShopWindows, TwoDropsOfOneGoodMakeOneEntry) {
  context->m_money = 100000;
  const CItemRecord potion = Goods(-1, kPotion, kUsableType, 50, 50);
  UIItemPurchaseWnd* purchase = OpenPurchase();
  for (int amount : {2, 3}) {
    DragGoods(potion, amount);
    InMode([&] { purchase->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); });
  }
  EXPECT_EQ(context->GetPurchaseCount(), 1);
  EXPECT_EQ(Listed(kPotion), 5);
  EXPECT_EQ(purchase->TotalText(), "Total : 250 Raru");
}

TEST_F(ShopWindows, BuyingAsksTheModeAndEndsTheShop) {
  context->AddPurchaseItem(Goods(-1, kPotion, kUsableType, 50, 50, 1));
  UIItemPurchaseWnd* purchase = OpenPurchase();
  const Messages messages = InMode([&] { Command(purchase, UIItemPurchaseWnd::kCmdBuy); });
  EXPECT_EQ(messages, (Messages{{kReqNpcBuy, 0}, {kReqCloseShopWindows, 0}}));
  EXPECT_EQ(context->GetPurchaseCount(), 0);
}

TEST_F(ShopWindows, MoreKindsThanOneRequestCarriesAreRefusedAndKept) {
  for (int32_t i = 0; i < 341; ++i) context->AddPurchaseItem(Goods(-1, 2000 + i, kUsableType, 1, 1, 1));
  OpenShop();
  UIItemPurchaseWnd* purchase = OpenPurchase();
  const Messages messages = InMode([&] { Command(purchase, UIItemPurchaseWnd::kCmdBuy); });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(context->GetPurchaseCount(), 341);
  EXPECT_NE(Manager().FindWindowById(kWindowIdItemShop), nullptr);
  EXPECT_NE(Manager().FindWindowById(kWindowIdItemPurchase), nullptr);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(ShopWindows, TheShopTakesBackFromEitherList) {
  UIItemShopWnd* shop = OpenShop();
  // From the purchase list, in buy mode.
  context->AddPurchaseItem(Goods(-1, kPotion, kUsableType, 50, 50, 4));
  shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 0, 0, 0, 0);
  DragGoods(Goods(-1, kPotion, kUsableType, 50, 50), 3);
  drag.fields.words[kDragWordKind] = kDragFromPurchase;
  Messages messages = InMode([&] { shop->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); });
  EXPECT_EQ(Listed(kPotion), 1);
  EXPECT_EQ(messages, (Messages{{kReqEndDrag, 0}}));
  // From the sell list, in sell mode: the stock gets the amount back.
  shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 1, 0, 0, 0);
  context->AddShopStockItem(Goods(7, kPotion, kUsableType, 10, 10, 2));
  context->AddSellItem(Goods(7, kPotion, kUsableType, 10, 10, 3));
  DragGoods(Goods(7, kPotion, kUsableType, 10, 10), 3);
  drag.fields.words[kDragWordKind] = kDragFromSell;
  InMode([&] { shop->HandleMessage(nullptr, shoplist::kMsgTakeBack, 1, 0, 0, 0); });
  EXPECT_EQ(context->GetShopStockAmountByIndex(7), 5);
  EXPECT_EQ(context->GetSellAmount(7), 0);
  ASSERT_EQ(shop->Items().size(), 1u);
  EXPECT_EQ(shop->Items().front().m_count, 5);
}

TEST_F(ShopWindows, DropsTheShopDoesNotTakeEndTheDrag) {
  struct Case {
    bool sell;
    int32_t kind;
    int32_t amount;
    Messages want;
  };
  const Case cases[] = {
      {true, kDragFromPurchase, 1, {{kReqEndDrag, 0}}},
      {false, kDragFromSell, 1, {{kReqEndDrag, 0}}},
      {false, kDragFromInventory, 1, {{kReqEndDrag, 0}}},
      {false, kDragFromPurchase, 1, {{kReqEndDrag, 0}}},  // taken back at once, then ended
  };
  UIItemShopWnd* shop = OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sell << " " << c.kind);
    shop->HandleMessage(nullptr, shoplist::kMsgShopMode, c.sell ? 1 : 0, 0, 0, 0);
    DragGoods(Goods(-1, kPotion, kUsableType, 1, 1), c.amount);
    drag.fields.words[kDragWordKind] = c.kind;
    EXPECT_EQ(InMode([&] { shop->OnDrop(60, 30, &drag); }), c.want);
  }
}

TEST_F(ShopWindows, AnOpenTradeRefusesEveryDrop) {
  auto* trade = new ChatWindow();
  trade->Create(10, 10);
  Manager().AddWindow(trade);
  Manager().SetWindowOfId(kWindowIdExchange, trade);
  UIItemShopWnd* shop = OpenShop();
  UIItemPurchaseWnd* purchase = OpenPurchase();
  context->m_money = 1000;
  DragGoods(Goods(-1, kPotion, kUsableType, 1, 1), 1);
  const Messages messages = InMode([&] {
    purchase->OnDrop(60, 30, &drag);
    shop->OnDrop(60, 30, &drag);
  });
  EXPECT_EQ(messages, (Messages{{kReqEndDrag, 0}, {kReqEndDrag, 0}}));
  EXPECT_EQ(Listed(kPotion), 0);
  Manager().SetWindowOfId(kWindowIdExchange, nullptr);
}

struct SizeCase {
  int width;
  int height;
  int wantWidth;
  int wantHeight;
};

TEST_F(ShopWindows, TheGripsSnapToTheirSizes) {
  const SizeCase cases[] = {{240, 400, 248, 312}, {300, 100, 280, 120}, {319, 200, 312, 184}, {500, 130, 312, 120}};
  UIItemShopWnd* shop = OpenShop();
  UIItemPurchaseWnd* purchase = OpenPurchase();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    shop->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, c.width, c.height, 0);
    EXPECT_EQ(shop->GetWidth(), c.wantWidth);
    EXPECT_EQ(shop->GetHeight(), c.wantHeight);
    EXPECT_EQ(shop->Rows(), (c.wantHeight - 29 - 17) / 32);
    purchase->HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottom, c.width, c.height, 0);
    EXPECT_EQ(purchase->GetWidth(), c.wantWidth);
    EXPECT_EQ(purchase->GetHeight(), c.wantHeight);
    EXPECT_EQ(purchase->Rows(), (c.wantHeight - 58) / 32);
  }
}

TEST_F(ShopWindows, ASavedRectangleThatFailsTheTestIsReset) {
  struct Case {
    UIRectInfo saved;
    UIRectInfo want;
  };
  UIRectInfo small;
  small.width = 200;
  small.height = 100;
  UIRectInfo kept;
  kept.x = 10;
  kept.y = 20;
  kept.width = 280;
  kept.height = 152;
  UIRectInfo off = kept;
  off.x = 700;
  UIRectInfo reset;
  reset.y = 120;
  reset.width = 280;
  reset.height = 312;
  const Case cases[] = {{small, reset}, {kept, kept}, {off, reset}};
  UIItemShopWnd* shop = OpenShop();
  for (const Case& c : cases) {
    UIRectInfo rect = c.saved;
    shop->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&rect), 0, 0, 0);
    EXPECT_EQ(rect.x, c.want.x);
    EXPECT_EQ(rect.y, c.want.y);
    EXPECT_EQ(shop->GetWidth(), c.want.width);
    EXPECT_EQ(shop->GetHeight(), c.want.height);
    shop->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);
  }
}

TEST(ShopPriceText, OnePriceOrTheListPriceAndTheOneThatApplies) {
  const std::pair<CItemRecord, const char*> cases[] = {{Goods(1, kPotion, 0, 50, 50), " 50 Z"},
                                                       {Goods(1, kPotion, 0, 50, 45), " 50 -> 45 Z"},
                                                       {Goods(1, kPotion, 0, 1500, 1500), " 1,500 Z"},
                                                       {Goods(1, kPotion, 0, 15000, 12000), " 15000 -> 12,000 Z"}};
  for (const auto& [entry, want] : cases) EXPECT_EQ(shoplist::PriceText(entry, false), want);
  EXPECT_EQ(shoplist::PriceText(Goods(1, kPotion, 0, 5, 5), true), " 5 C");
}

TEST_F(ShopWindows, TheBalloonByModePricesAndOptions) {
  SetMsgStringForTest(2758, "S2 %s %d %d %s %d %s %s");
  SetMsgStringForTest(2759, "S1 %s %d %d %s %s %s");
  SetMsgStringForTest(2760, "B2 %s %d %d %s %s");
  SetMsgStringForTest(2761, "B1 %s %d %s %s");
  struct Case {
    bool sell;
    int32_t price;
    int32_t options;
    const char* want;
  };
  const Case cases[] = {
      {false, 1200, 0, "N 1,200 Raru"},          {false, 1300, 0, "N 1300 -> 1,200 Raru"},
      {false, 1200, 2, "B1 N 2 1,200 Raru"},     {false, 1300, 2, "B2 N 2 1300 1,200 Raru"},
      {true, 1200, 0, "N 3 ea 1,200 Raru"},      {true, 1300, 0, "N 3 ea 1300 -> 1,200 Raru"},
      {true, 1200, 2, "S1 N 2 3 ea 1,200 Raru"}, {true, 1300, 2, "S2 N 2 3 ea 1300 1,200 Raru"},
  };
  ItemTables().items[kPotion].identifiedName = "N";
  for (const Case& c : cases) {
    CItemRecord entry = Goods(1, kPotion, 0, c.price, 1200, 3);
    entry.m_optionCount = c.options;
    EXPECT_EQ(shoplist::BalloonText(entry, c.sell, false, true), c.want);
  }
  CItemRecord withOptions = Goods(1, kPotion, 0, 1200, 1200, 3);
  withOptions.m_optionCount = 2;
  EXPECT_EQ(shoplist::BalloonText(withOptions, false, false, false), "N 1,200 Raru");  // the second kind's
  for (int id : {2758, 2759, 2760, 2761}) SetMsgStringForTest(id, nullptr);
  ItemTables().Reset();
}

TEST_F(ShopWindows, ThePurchaseRecordsRoundTripAndACutBlockChangesNothing) {
  UIItemPurchaseWnd* purchase = OpenPurchase();
  const std::vector<uint8_t> block = JoinStateRecords(purchase->GetStateRecords());
  ASSERT_EQ(block.size(), 12u);
  EXPECT_EQ(block[0] | block[1] << 8, UIItemPurchaseWnd::kRecordBegin);
  EXPECT_EQ(block[6] | block[7] << 8, UIItemPurchaseWnd::kRecordEnd);
  const std::vector<uint8_t> cut(block.begin(), block.begin() + 9);
  purchase->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(cut.data()),
                          static_cast<intptr_t>(cut.size()), 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemShop), nullptr);
  purchase->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                          static_cast<intptr_t>(block.size()), 0, 0);
  auto* shop = dynamic_cast<UIItemShopWnd*>(Manager().FindWindowById(kWindowIdItemShop));
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->SellMode());
  EXPECT_EQ(purchase->TotalText(), "Total : 0 Raru");
}

TEST_F(ShopWindows, TheSkipAmountBoxIsOneValueForEveryShop) {
  UIItemShopWnd* shop = OpenShop();
  Command(shop, UIItemShopWnd::kCmdSkipAmount, 1);
  EXPECT_EQ(SkipShopAmountPrompt, 1);
  UIItemShopWnd* second = OpenShop(kWindowIdItemShop2);
  ASSERT_NE(second, nullptr);
  second->HandleMessage(nullptr, shoplist::kMsgShopMode, 0, 0, 0, 0);
  EXPECT_TRUE(second->SellMode());  // always selling
  Command(second, UIItemShopWnd::kCmdSkipAmount, 0);
  EXPECT_EQ(SkipShopAmountPrompt, 0);
}

// Counts and prices from outside whose products sum past 64 bits: the total is held at the end of
// the range, each way, instead of wrapping to the other sign.
TEST_F(ShopWindows, ASellTotalPastSixtyFourBitsIsHeld) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  const struct {
    int32_t count, price;
    const char* shown;
  } cases[] = {{kMost, kMost, "Total : 9,223,372,036,854,775,807 Raru"},
               {kMost, kLeast, "Total : -9,223,372,036,854,775,808 Raru"}};
  for (const auto& c : cases) {
    context->m_sellList.Clear();
    for (int32_t index = 1; index <= 3; ++index) {
      context->m_sellList.Append(Goods(index, kPotion, kUsableType, 10, c.price, c.count));
    }
    UIItemSellWnd* sell = OpenSell();
    EXPECT_EQ(sell->TotalText(), c.shown) << c.price;
    Manager().CloseWindowById(kWindowIdItemSell);
    Manager().DeletePendingWindows();
  }
}

TEST_F(ShopWindows, TwoDropsOfOneItemMakeOneSellEntry) {
  HoldInInventory(7, 10);
  context->AddShopStockItem(Goods(7, kPotion, kUsableType, 10, 8, 10));
  UIItemSellWnd* sell = OpenSell();
  for (int amount : {3, 4}) {
    DragOffered(7, amount);
    EXPECT_EQ(InMode([&] { sell->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); }),
              (Messages{{kReqEndDrag, 0}}));
  }
  EXPECT_EQ(context->GetSellCount(), 1);
  EXPECT_EQ(context->GetSellAmount(7), 7);
  EXPECT_EQ(context->GetShopStockAmountByIndex(7), 3);
  EXPECT_EQ(sell->TotalText(), "Total : 56 Raru");
}

TEST_F(ShopWindows, ADropWhoseEntryLeftTheStockOnlyEndsTheDrag) {
  HoldInInventory(7, 10);
  UIItemSellWnd* sell = OpenSell();
  DragOffered(7, 3);
  EXPECT_EQ(InMode([&] { sell->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); }),
            (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(context->GetSellCount(), 0);
}

TEST_F(ShopWindows, SellingAsksOnlyWhileTheInventoryCoversTheList) {
  struct Case {
    int32_t held;
    Messages want;
    bool kept;
  };
  // Closing the sell list tells the mode that the shop closed (289) before the shop ends (40).
  const Case cases[] = {{5, {{kReqNpcSell, 0}, {kReqRequest9D4, 0}, {kReqCloseShopWindows, 0}}, false}, {2, {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    context->m_inventoryList.Clear();
    context->ClearShopLists();
    HoldInInventory(7, 5);
    context->AddSellItem(Goods(7, kPotion, kUsableType, 10, 8, 4));
    context->m_inventoryList.FindIndex(7)->m_count = c.held;  // shrank after it was listed
    UIItemSellWnd* sell = OpenSell();
    const Messages messages = InMode([&] { Command(sell, UIItemSellWnd::kCmdConfirm); });
    EXPECT_EQ(messages, c.want);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdItemSell) != nullptr, c.kept);
    EXPECT_EQ(Lines().size(), c.kept ? 1u : 0u);
    EXPECT_EQ(context->GetSellCount(), c.kept ? 1 : 0);
    Manager().CloseWindowById(kWindowIdItemSell);
  }
}

TEST_F(ShopWindows, TheSellRecordsReopenTheShopInSellMode) {
  UIItemSellWnd* sell = OpenSell();
  const std::vector<uint8_t> block = JoinStateRecords(sell->GetStateRecords());
  ASSERT_EQ(block.size(), 12u);
  EXPECT_EQ(block[0] | block[1] << 8, UIItemSellWnd::kRecordBegin);
  sell->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                      static_cast<intptr_t>(block.size()), 0, 0);
  auto* shop = dynamic_cast<UIItemShopWnd*>(Manager().FindWindowById(kWindowIdItemShop));
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->SellMode());
}

TEST_F(ShopWindows, TheExchangeKindRoundTripsAndAShortRecordKeepsItsOtherBytes) {
  UIItemSellWnd* exchange = OpenSell(kWindowIdItemSell2);
  ASSERT_NE(exchange, nullptr);
  exchange->HandleMessage(nullptr, kWndMsgRefreshData, 0x01020304, 0, 0, 0);
  const std::vector<uint8_t> block = JoinStateRecords(exchange->GetStateRecords());
  exchange->HandleMessage(nullptr, kWndMsgRefreshData, 9, 0, 0, 0);
  exchange->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                          static_cast<intptr_t>(block.size()), 0, 0);
  EXPECT_EQ(exchange->ExchangeKind(), 0x01020304);
  EXPECT_NE(Manager().FindWindowById(kWindowIdItemShop2), nullptr);
  // {20800}, {20802, two bytes}, {20801}: the two bytes replace the kind's low half.
  const std::vector<uint8_t> shortKind = {0x40, 0x51, 0,    0,    0,    0,    0x42, 0x51, 2, 0,
                                          0,    0,    0xAA, 0xBB, 0x41, 0x51, 0,    0,    0, 0};
  exchange->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(shortKind.data()),
                          static_cast<intptr_t>(shortKind.size()), 0, 0);
  EXPECT_EQ(exchange->ExchangeKind(), 0x0102BBAA);
  // Cut before its end marker: nothing changes.
  const std::vector<uint8_t> cut(shortKind.begin(), shortKind.begin() + 14);
  exchange->HandleMessage(nullptr, kWndMsgRefreshData, 5, 0, 0, 0);
  exchange->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(cut.data()),
                          static_cast<intptr_t>(cut.size()), 0, 0);
  EXPECT_EQ(exchange->ExchangeKind(), 5);
}

TEST_F(ShopWindows, ADoubleClickMovesBackOnlyWithTheSkipBoxSet) {
  HoldInInventory(7, 5);
  context->AddSellItem(Goods(7, kPotion, kUsableType, 10, 8, 4));
  UIItemShopWnd* shop = OpenShop();
  shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 1, 0, 0, 0);
  UIItemSellWnd* sell = OpenSell();
  int lifts = 0;
  GetUIHooks().startItemDrag = [&](int32_t kind, const CItemRecord& record, int32_t count, int32_t) {
    ++lifts;
    DragGoods(record, count);
    drag.fields.words[kDragWordKind] = kind;
  };
  InMode([&] { sell->OnLButtonDblClk(45, 22); });
  EXPECT_EQ(lifts, 0);
  SkipShopAmountPrompt = 1;
  InMode([&] { sell->OnLButtonDblClk(45, 22); });
  EXPECT_EQ(lifts, 1);
  EXPECT_EQ(context->GetSellCount(), 0);
  EXPECT_EQ(context->GetShopStockAmountByIndex(7), 4);
  ResetUIHooks();
}

// Cash-point mode: the drop's money is both balances, the spend is cut to the free points and the
// total, and buying asks first, refuses what the balances do not cover, and leaves the list open.
class CashPointShop : public ShopWindows {
 protected:
  void SetUp() override {
    ShopWindows::SetUp();
    for (const auto& [id, text] : kCashTexts) SetMsgStringForTest(id, text);
    purchase = OpenPurchase();
    ASSERT_NE(purchase, nullptr);
    purchase->HandleMessage(nullptr, shoplist::kMsgShopMode, 1, 0, 0, 0);
  }
  void TearDown() override {
    for (const auto& [id, text] : kCashTexts) SetMsgStringForTest(id, nullptr);
    context->m_itemWindows.Reset();
    ShopWindows::TearDown();
  }
  void Balances(uint32_t cash, uint32_t free) {
    context->m_itemWindows.m_cashPoints = cash;
    context->m_itemWindows.m_freePoints = free;
  }
  std::string Spend() const { return purchase->PointsEdit()->GetText(); }
  // The red lines of the purchase's own texts (a modal box also reports its missing pictures).
  std::vector<std::string> RefusalLines() const {
    std::vector<std::string> out;
    for (const std::string& line : Lines()) {
      for (const auto& [id, text] : kCashTexts) {
        if (line == text) out.push_back(line);
      }
    }
    return out;
  }

  static constexpr std::pair<int, const char*> kCashTexts[] = {
      {1254, "not enough cash"}, {1329, "cash alone is short"}, {1312, "%d cash and %d points?"}, {1253, "%d cash?"}};
  UIItemPurchaseWnd* purchase = nullptr;
};

TEST_F(CashPointShop, ADropIsPaidFromBothBalances) {
  Balances(30, 20);
  const struct {
    int32_t price;
    int32_t listed;
    std::vector<std::string> lines;
  } cases[] = {{50, 1, {}}, {51, 0, {"not enough cash"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    context->ClearShopLists();
    chat->lines.clear();
    DragGoods(Goods(-1, kPotion, kUsableType, c.price, c.price), 1);
    const Messages messages = InMode([&] { purchase->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); });
    EXPECT_EQ(Listed(kPotion), c.listed);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(messages, (Messages{{kReqEndDrag, 0}}));
  }
}

TEST_F(CashPointShop, EnterCutsTheSpendToTheFreePoints) {
  Balances(0, 100);
  const std::pair<const char*, const char*> cases[] = {{"250", "100"}, {"40", "40"}, {"40x", "40"},       {"-5", "0"},
                                                       {"abc", "0"},   {"", "0"},    {"999999999", "100"}};
  for (const auto& [typed, kept] : cases) {
    purchase->PointsEdit()->SetText(typed);
    Command(purchase, UIItemPurchaseWnd::kCmdPointsEntered);
    EXPECT_EQ(Spend(), kept) << typed;
    EXPECT_EQ(Manager().GetFocus(), nullptr);
  }
}

TEST_F(CashPointShop, BuyingAsksThenSendsTheSpendAndKeepsTheWindow) {
  struct Case {
    uint32_t cash, free;
    const char* typed;
    int answer;
    std::vector<std::string> boxes;
    Messages sent;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {30, 20, "20", kBtnYes, {"30 cash and 20 points?"}, {{kReqPointShopBuy, 20}}, {}},
      {30, 100, "80", kBtnYes, {"0 cash and 50 points?"}, {{kReqPointShopBuy, 50}}, {}},  // cut to the total
      {60, 0, "0", kBtnYes, {"50 cash?"}, {{kReqPointShopBuy, 0}}, {}},
      {60, 0, "0", kBtnNo, {"50 cash?"}, {}, {}},
      {30, 20, "0", kBtnYes, {"cash alone is short"}, {}, {}},
      {30, 10, "10", kBtnYes, {}, {}, {"not enough cash"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cash << "/" << c.free << " " << c.typed);
    context->ClearShopLists();
    context->AddPurchaseItem(Goods(-1, kPotion, kUsableType, 25, 25, 2));
    Balances(c.cash, c.free);
    boxes.clear();
    chat->lines.clear();
    boxAnswer = c.answer;
    purchase->PointsEdit()->SetText(c.typed);
    const Messages messages = InMode([&] { Command(purchase, UIItemPurchaseWnd::kCmdBuy); });
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(messages, c.sent);
    EXPECT_EQ(RefusalLines(), c.lines);
    if (!c.sent.empty()) {
      EXPECT_EQ(Spend(), "0");
    }
    EXPECT_NE(Manager().FindWindowById(kWindowIdItemPurchase), nullptr);
  }
  boxAnswer = kBtnYes;
  // An empty list buys nothing and asks nothing.
  context->ClearShopLists();
  boxes.clear();
  EXPECT_TRUE(InMode([&] { Command(purchase, UIItemPurchaseWnd::kCmdBuy); }).empty());
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
