// The limited-stock shop's lists: the stock cuts the amount and unlimited stock stays, the money is
// tested before the weight, loads past 16 bits still count, a second equipment item is refused,
// take-backs restore the goods, and buying picks the request by how the goods are matched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/requests/shoplists.h"
#include "modes/game/requests/tradepackets.h"
#include "network/packetids.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"
#include "windows/item/pararesultwnd.h"
#include "windows/item/parashopwnds.h"
#include "windows/item/shoplist_fixture.h"
#include "windows/item/shoplistparts.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

constexpr int32_t kParaPotion = 502;
constexpr int32_t kParaSword = 1101;
constexpr int32_t kParaUsableType = 0;
constexpr int32_t kParaWeaponType = 4;

using ChatWindow = kestest::ChatLineWindow;

// A goods entry as the shop packets store it: listed ones (0x0AA9) carry an index.
CItemRecord Goods(int32_t index, int32_t number, int32_t type, int32_t price, int32_t stock, uint16_t weight,
                  bool listed) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_type = type;
  r.m_price = r.m_price2 = price;
  r.m_count = stock;
  r.m_isIdentified = 1;
  r.m_listValue1 = weight;
  r.m_isListed = listed ? 1 : 0;
  return r;
}

class ParaShopWindows : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    chat = new ChatWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
    GetUIHooks().playerWeight = [this] { return weight; };
    context->m_money = 1000000;
  }
  void TearDown() override {
    GetUIHooks().playerWeight = [] { return UIPlayerWeight(); };
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    DialogWindowTest::TearDown();
  }
  void Drag(const CItemRecord& goods, int32_t amount, int32_t kind = kDragFromShop) {
    kestest::DragShopGoods(drag, goods, amount, kind);
  }
  UIParaItemPurchaseWnd* OpenPurchase() {
    auto* w = Open<UIParaItemPurchaseWnd>(kWindowIdParaItemPurchase);
    chat->lines.clear();
    return w;
  }
  // Drops the goods into the purchase list as the amount window hands them over.
  Messages DropIntoPurchase(UIParaItemPurchaseWnd* purchase, const CItemRecord& goods, int32_t amount) {
    Drag(goods, amount);
    return InMode([&] { purchase->HandleMessage(nullptr, shoplist::kMsgTakeBack, amount, 0, 0, 0); });
  }
  int32_t Bought(int32_t number) const { return context->FindPurchaseValueByNumber(std::to_string(number)); }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {55, "no raru"}, {119, "one is enough"}, {2531, "above stock"}, {2536, "too heavy"}, {1704, "at most %d"}};
  UIActiveDrag drag;
  ChatWindow* chat = nullptr;
  UIPlayerWeight weight{0, 100000};
};

TEST_F(ParaShopWindows, TheStockCutsTheAmountAndUnlimitedStockStays) {
  struct Case {
    int32_t stock;
    bool listed;
    int32_t wantBought;
    int32_t wantStockCount;  // goods entries left
    std::vector<std::string> wantLines;
  };
  const Case cases[] = {
      {20, true, 20, 0, {"above stock"}},
      {20, false, 20, 0, {"above stock"}},
      {-1, true, 50, 1, {}},
      {-1, false, 50, 1, {}},
      {80, true, 50, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " " << c.listed);
    context->ClearShopLists();
    const CItemRecord potion = Goods(c.listed ? 3 : -1, kParaPotion, kParaUsableType, 200, c.stock, 1, c.listed);
    context->AppendShopStockItem(potion);
    UIParaItemPurchaseWnd* purchase = OpenPurchase();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(DropIntoPurchase(purchase, potion, 50), (Messages{{kReqEndDrag, 0}}));
    EXPECT_EQ(Bought(kParaPotion), c.wantBought);
    EXPECT_EQ(context->GetShopStockCount(), c.wantStockCount);
    if (c.stock == -1) {
      EXPECT_EQ(context->GetShopStockAmountByNumber(potion), -1);
    }
    EXPECT_EQ(chat->RedLines(), c.wantLines);
    Manager().CloseWindowById(kWindowIdParaItemPurchase);
  }
}

TEST_F(ParaShopWindows, MoneyIsTestedBeforeTheLoadAndLoadsPassSixteenBits) {
  struct Case {
    int32_t money;
    int32_t carried;
    int32_t maxWeight;
    int32_t amount;
    int32_t wantBought;
    std::vector<std::string> wantLines;
  };
  // 10,000 potions of weight 7 weigh 70,000: cut to 16 bits they would weigh 4,464.
  const Case cases[] = {
      {1999999, 10, 100, 10000, 0, {"no raru"}},     // short of both: the money is told
      {2000000, 0, 69999, 10000, 0, {"too heavy"}},  // past 16 bits still too heavy
      {2000000, 1, 70000, 10000, 0, {"too heavy"}},  // with what is carried
      {2000000, 0, 70000, 10000, 10000, {}},         // exactly the most
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " " << c.maxWeight);
    context->ClearShopLists();
    context->m_money = c.money;
    weight = {c.carried, c.maxWeight};
    const CItemRecord potion = Goods(3, kParaPotion, kParaUsableType, 200, -1, 7, true);
    context->AppendShopStockItem(potion);
    UIParaItemPurchaseWnd* purchase = OpenPurchase();
    DropIntoPurchase(purchase, potion, c.amount);
    EXPECT_EQ(Bought(kParaPotion), c.wantBought);
    EXPECT_EQ(chat->RedLines(), c.wantLines);
    Manager().CloseWindowById(kWindowIdParaItemPurchase);
  }
}

TEST_F(ParaShopWindows, TheLoadCountsWhatIsAlreadyBoughtEvenWhenItsStockRanOut) {
  weight = {0, 100};
  const CItemRecord heavy = Goods(3, kParaPotion, kParaUsableType, 10, 6, 10, true);
  const CItemRecord light = Goods(4, 503, kParaUsableType, 10, 50, 1, true);
  context->AppendShopStockItem(heavy);
  context->AppendShopStockItem(light);
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  DropIntoPurchase(purchase, heavy, 6);  // 60 of 100; the entry's stock is gone
  EXPECT_EQ(context->GetShopStockCount(), 1);
  EXPECT_EQ(parashop::PurchaseLoad(*context), 60);
  DropIntoPurchase(purchase, light, 41);
  EXPECT_EQ(Bought(503), 0);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"too heavy"}));
  DropIntoPurchase(purchase, light, 40);
  EXPECT_EQ(Bought(503), 40);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"too heavy"}));
}

TEST_F(ParaShopWindows, ASecondEquipmentItemIsRefused) {
  const CItemRecord sword = Goods(5, kParaSword, kParaWeaponType, 100, 3, 0, true);
  context->AppendShopStockItem(sword);
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  for (int i = 0; i < 2; ++i) {
    Drag(sword, 1);
    EXPECT_EQ(InMode([&] { purchase->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  }
  EXPECT_EQ(Bought(kParaSword), 1);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"one is enough"}));
}

TEST_F(ParaShopWindows, DropsFromElsewhereEndTheDrag) {
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  auto* shop = Open<UIParaItemShopWnd>(kWindowIdParaItemShop);
  ASSERT_NE(shop, nullptr);
  const CItemRecord potion = Goods(3, kParaPotion, kParaUsableType, 10, 5, 1, true);
  Drag(potion, 1, kDragFromInventory);
  EXPECT_EQ(InMode([&] { purchase->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  Drag(potion, 1, kDragFromShop);
  EXPECT_EQ(InMode([&] { shop->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(context->GetPurchaseCount(), 0);
}

TEST_F(ParaShopWindows, ATakeBackRestoresTheGoodsTheStockHadLost) {
  const CItemRecord potion = Goods(3, kParaPotion, kParaUsableType, 10, 4, 2, true);
  context->AppendShopStockItem(potion);
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  auto* shop = Open<UIParaItemShopWnd>(kWindowIdParaItemShop);
  shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 0, 0, 0, 0);
  DropIntoPurchase(purchase, potion, 4);
  ASSERT_EQ(context->GetShopStockCount(), 0);
  EXPECT_TRUE(shop->Items().empty());
  Drag(potion, 3, kDragFromPurchase);
  EXPECT_EQ(InMode([&] { shop->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); }),
            (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(Bought(kParaPotion), 1);
  EXPECT_EQ(context->GetShopStockAmountByIndex(3), 3);
  ASSERT_EQ(shop->Items().size(), 1u);
  EXPECT_EQ(shop->Items().front().m_count, 3);
  // The goods come back matched by their index and with their weight.
  CItemRecord back;
  context->GetShopStockItemAt(back, 0);
  EXPECT_EQ(context->GetShopStockFlag(back), 1);
  EXPECT_EQ(back.m_listValue1, 2);
}

TEST_F(ParaShopWindows, BuyingPicksTheRequestByHowTheGoodsAreMatched) {
  struct Case {
    bool listed;
    int wantRequest;
    std::vector<uint8_t> wantPacket;
  };
  const Case cases[] = {
      // 0x09D6: length 4 + 8n, {u32 item number, u32 amount}.
      {false, kReqCurrencyShopBuy, {0xD6, 0x09, 0x0C, 0x00, 0xF6, 0x01, 0, 0, 0x02, 0, 0, 0}},
      // 0x0AAA: length 4 + 10n, {u32 item number, u32 amount, u16 index}.
      {true, kReqCurrencyShopBuyB, {0xAA, 0x0A, 0x0E, 0x00, 0xF6, 0x01, 0, 0, 0x02, 0, 0, 0, 0x03, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    context->ClearShopLists();
    const CItemRecord potion = Goods(c.listed ? 3 : -1, kParaPotion, kParaUsableType, 200, 3, 1, c.listed);
    context->AppendShopStockItem(potion);
    UIParaItemPurchaseWnd* purchase = OpenPurchase();
    DropIntoPurchase(purchase, potion, 2);
    const std::vector<requests::ShopListEntry> entries = requests::PurchaseEntries(*context);
    EXPECT_EQ(c.listed ? requests::BuildCurrencyShopBuyB(entries) : requests::BuildCurrencyShopBuy(entries),
              c.wantPacket);
    EXPECT_EQ(InMode([&] { Command(purchase, UIParaItemPurchaseWnd::kCmdBuy); }), (Messages{{c.wantRequest, 0}}));
    EXPECT_EQ(context->GetPurchaseCount(), 0);
    Manager().CloseWindowById(kWindowIdParaItemPurchase);
  }
}

TEST_F(ParaShopWindows, CancelEndsTheShop) {
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  context->AppendShopStockItem(Goods(3, kParaPotion, kParaUsableType, 200, 3, 1, true));
  const Messages messages = InMode([&] { Command(purchase, UIParaItemPurchaseWnd::kCmdCancel); });
  EXPECT_EQ(messages, (Messages{{kReqRequest9D8, 0}, {kReqCloseShopWindows, 0}}));
  EXPECT_EQ(context->GetShopStockCount(), 0);
}

// The game mode's message 40 closes the shop's windows after Cancel or the result's OK; their close
// steps must not tell the server a second time. A shop opened again is told again.
TEST_F(ParaShopWindows, TheShopsEndIsSentOnce) {
  auto ends = [](const Messages& messages) {
    return std::count(messages.begin(), messages.end(), std::pair<int, intptr_t>{kReqRequest9D8, 0});
  };
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  const Messages cancelled = InMode(
      [&] {
        Command(purchase, UIParaItemPurchaseWnd::kCmdCancel);
        Manager().CloseWindowById(kWindowIdParaItemPurchase);
      },
      kModeGame);
  EXPECT_EQ(ends(cancelled), 1);
  purchase = OpenPurchase();
  auto* result = Open<UIParaResultWnd>(kWindowIdParaResult);
  ASSERT_NE(result, nullptr);
  purchase->SetShow(0);
  const Messages confirmed = InMode(
      [&] {
        Command(result, UIParaResultWnd::kCmdOk);
        Manager().CloseWindowById(kWindowIdParaResult);
        Manager().CloseWindowById(kWindowIdParaItemPurchase);
      },
      kModeGame);
  EXPECT_EQ(ends(confirmed), 1);
  // Closed by the manager alone (a map change), the shop still ends.
  OpenPurchase();
  const Messages closed = InMode([&] { Manager().CloseWindowById(kWindowIdParaItemPurchase); }, kModeGame);
  EXPECT_EQ(ends(closed), 1);
}

TEST_F(ParaShopWindows, TheRecordsBringBackTheLimitedStockGoods) {
  UIParaItemPurchaseWnd* purchase = OpenPurchase();
  const std::vector<uint8_t> block = JoinStateRecords(purchase->GetStateRecords());
  purchase->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                          static_cast<intptr_t>(block.size()), 0, 0);
  EXPECT_NE(dynamic_cast<UIParaItemShopWnd*>(Manager().FindWindowById(kWindowIdParaItemShop)), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdItemShop), nullptr);
}

}  // namespace
