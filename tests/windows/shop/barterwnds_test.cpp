// The barter market and chosen list: the grip's sizes, the add checks (second equipment, type 18,
// the cap, the weight), unlimited stock, take-backs, the purchase check's refusals, buying and the
// buy button's balloon.
#include "windows/shop/barterwnds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/itemwindowstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/bartermarketitemmgr.h"
#include "data/msgstringtable.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplist_fixture.h"
#include "windows/item/shoplistparts.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

constexpr int32_t kBarterPotion = 501;
constexpr int32_t kBarterSword = 1101;
constexpr int32_t kBarterBox = 12000;
constexpr int32_t kBarterGel = 909;
constexpr int32_t kBarterJellopy = 7001;
constexpr int32_t kBarterUsableType = 0;
constexpr int32_t kBarterWeaponType = 5;
constexpr int32_t kBarterType18 = 18;

BarterItemEntry BarterOffer(int32_t number, int32_t type, int32_t stock, int32_t currency, int32_t price,
                            float weight) {
  BarterItemEntry e;
  e.record.Clear();
  e.record.SetItemNumber(number);
  e.record.m_type = type;
  e.record.m_index = 1;
  e.record.m_isIdentified = 1;
  e.record.m_count = stock;
  e.price = price;
  e.currencyItem = currency;
  e.weight = weight;
  e.unlimited = stock == -1 ? 1 : 0;
  e.marketValue = number + 7;
  return e;
}

CItemRecord BarterHeld(int32_t index, int32_t number, int32_t count) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_isIdentified = 1;
  return r;
}

class BarterWindows : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
    chat = new kestest::ChatLineWindow();
    chat->Create(10, 10);
    Manager().AddWindow(chat);
    Manager().SetWindowOfId(kWindowIdNewChat, chat);
    GetUIHooks().playerWeight = [this] { return weight; };
    GetUIHooks().startBarterItemDrag = [this](int32_t kind, const CItemRecord& record,
                                              const UIDragExtendedValues& extended, int32_t count,
                                              int32_t) { Lift(kind, record, extended, count); };
    barter = InstanceCBarterMarketItemMgr();
    ASSERT_NE(barter, nullptr);
    barter->Clear();
    market = Open<UIBartermarketWnd>(kWindowIdBartermarket);
    chosen = Open<UIBarterItemPurchaseWnd>(kWindowIdBarterItemPurchase);
    ASSERT_NE(market, nullptr);
    ASSERT_NE(chosen, nullptr);
  }
  void TearDown() override {
    ResetUIHooks();
    Manager().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    barter->Clear();
    DialogWindowTest::TearDown();
  }
  void Lift(int32_t kind, const CItemRecord& record, const UIDragExtendedValues& extended, int32_t count) {
    kestest::DragShopGoods(drag, record, count, kind);
    drag.extended = extended;
  }
  void Show(std::initializer_list<BarterItemEntry> offers) {
    barter->Clear();
    for (const BarterItemEntry& e : offers) barter->AddItemsFromPacket(e);
    market->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    chosen->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    chat->lines.clear();
  }
  // The offer as the market lifts it, with the amount the amount window gave, dropped on the
  // chosen list (message 38).
  Messages Choose(const BarterItemEntry& offer, int32_t amount) {
    Lift(kDragFromBarter, offer.record, barter::ExtendedOf(offer), amount);
    return InMode([&] { chosen->HandleMessage(nullptr, shoplist::kMsgTakeBack, amount, 0, 0, 0); });
  }
  int32_t ChosenOf(int32_t number) const { return barter->GetCartCountByNumber(std::to_string(number)); }
  int32_t StockOf(const BarterItemEntry& e) const {
    return barter->GetMarketCount(e.record.m_itemNumber, e.currencyItem);
  }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {119, "one equipment"}, {3569, "one of those"}, {1704, "at most %d"}, {56, "too heavy"}, {3554, "no offer"},
      {3568, "no room"},      {3556, "no currency"},  {3567, "cap %d"},     {3553, "%s %d"},   {807, "amount above"}};
  UIActiveDrag drag;
  kestest::ChatLineWindow* chat = nullptr;
  UIPlayerWeight weight{0, 100000};
  CBarterMarketItemMgr* barter = nullptr;
  UIBartermarketWnd* market = nullptr;
  UIBarterItemPurchaseWnd* chosen = nullptr;
};

TEST_F(BarterWindows, TheGripSnapsToTheListSizes) {
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  const Case cases[] = {
      {400, 500, 312, 312}, {232, 100, 248, 120}, {300, 200, 280, 184}, {279, 151, 280, 120}, {247, 335, 248, 312}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    market->HandleMessage(nullptr, kWndMsgResize, 7, c.width, c.height, 0);
    EXPECT_EQ(market->GetWidth(), c.wantWidth);
    EXPECT_EQ(market->GetHeight(), c.wantHeight);
    EXPECT_EQ(market->Rows(), (c.wantHeight - 46) / 32);
    chosen->HandleMessage(nullptr, kWndMsgResize, 3, c.width, c.height, 0);
    EXPECT_EQ(chosen->GetWidth(), c.wantWidth);
    EXPECT_EQ(chosen->GetHeight(), c.wantHeight);
    EXPECT_EQ(chosen->Rows(), (c.wantHeight - 38) / 32);
  }
}

TEST_F(BarterWindows, EquipmentAndTypeEighteenAreChosenOnceAtATime) {
  const BarterItemEntry sword = BarterOffer(kBarterSword, kBarterWeaponType, 3, kBarterGel, 5, 0.0f);
  const BarterItemEntry box = BarterOffer(kBarterBox, kBarterType18, 3, kBarterGel, 5, 0.0f);
  Show({sword, box});
  for (const BarterItemEntry* e : {&sword, &box}) {
    EXPECT_EQ(Choose(*e, 1), (Messages{{kReqEndDrag, 0}}));
    EXPECT_EQ(Choose(*e, 1), (Messages{{kReqEndDrag, 0}}));
  }
  EXPECT_EQ(ChosenOf(kBarterSword), 1);
  EXPECT_EQ(ChosenOf(kBarterBox), 1);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"one equipment", "one of those"}));
}

TEST_F(BarterWindows, TheCapTheWeightAndAMissingOfferRefuse) {
  struct Case {
    float unitWeight;
    UIPlayerWeight carried;
    int32_t already;
    int32_t amount;
    int32_t wantChosen;
    std::vector<std::string> wantLines;
  };
  const Case cases[] = {
      {0.0f, {0, 0}, 0, 30000, 30000, {}},             // weight 0 skips the weight test
      {0.0f, {0, 0}, 2, 29999, 2, {"at most 30000"}},  // the cap counts what was chosen
      {2.0f, {10, 30}, 0, 10, 10, {}},                 // 20 free, exactly 10 of 2
      {2.0f, {10, 30}, 0, 11, 0, {"too heavy"}},       // one too many
      {2.0f, {10, 30}, 4, 7, 4, {"too heavy"}},        // the chosen list weighs too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unitWeight << " " << c.already << " " << c.amount);
    const BarterItemEntry potion = BarterOffer(kBarterPotion, kBarterUsableType, -1, kBarterGel, 2, c.unitWeight);
    Show({potion});
    weight = c.carried;
    if (c.already > 0) {
      weight = {0, 100000};
      Choose(potion, c.already);
      weight = c.carried;
      chat->lines.clear();
    }
    Choose(potion, c.amount);
    EXPECT_EQ(ChosenOf(kBarterPotion), c.wantChosen);
    EXPECT_EQ(chat->RedLines(), c.wantLines);
  }
  Show({});
  Choose(BarterOffer(kBarterPotion, kBarterUsableType, 5, kBarterGel, 2, 1.0f), 1);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"no offer"}));
}

TEST_F(BarterWindows, UnlimitedStockStaysAndTakeBacksRestoreLimitedStock) {
  const BarterItemEntry unlimited = BarterOffer(kBarterPotion, kBarterUsableType, -1, kBarterGel, 2, 0.0f);
  const BarterItemEntry limited = BarterOffer(kBarterJellopy, kBarterUsableType, 8, kBarterGel, 1, 0.0f);
  Show({unlimited, limited});
  Choose(unlimited, 5);
  Choose(limited, 5);
  EXPECT_EQ(StockOf(unlimited), -1);
  EXPECT_EQ(StockOf(limited), 3);
  ASSERT_EQ(chosen->Entries().size(), 2u);
  EXPECT_EQ(barter->GetTotals(), (std::map<int32_t, int32_t>{{kBarterGel, 15}}));
  for (const BarterItemEntry* e : {&unlimited, &limited}) {
    BarterItemEntry back = *e;
    back.record.m_count = 5;
    Lift(kDragFromPurchase, back.record, barter::ExtendedOf(back), 5);
    EXPECT_EQ(InMode([&] { market->HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0); }),
              (Messages{{kReqEndDrag, 0}}));
  }
  EXPECT_EQ(StockOf(unlimited), -1);
  EXPECT_EQ(StockOf(limited), 8);
  EXPECT_TRUE(chosen->Entries().empty());
  EXPECT_TRUE(barter->GetTotals().empty());
  EXPECT_EQ(market->Entries().size(), 2u);
}

TEST_F(BarterWindows, DropsPickTheOneUnitOrTheAmountWindow) {
  const BarterItemEntry sword = BarterOffer(kBarterSword, kBarterWeaponType, 3, kBarterGel, 5, 0.0f);
  const BarterItemEntry potion = BarterOffer(kBarterPotion, kBarterUsableType, 9, kBarterGel, 2, 0.0f);
  Show({sword, potion});
  Lift(kDragFromBarter, sword.record, barter::ExtendedOf(sword), 1);
  InMode([&] { chosen->OnDrop(60, 30, &drag); });
  EXPECT_EQ(ChosenOf(kBarterSword), 1);
  Lift(kDragFromBarter, potion.record, barter::ExtendedOf(potion), 1);
  InMode([&] { chosen->OnDrop(60, 30, &drag); });
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Mode(), UIItemDropCntWnd::kModeBarterPurchase);
  chat->lines.clear();  // what the amount window's opening logged
  // Above 30,000 the amount window refuses before the list is told.
  InMode([&] { amount->Confirm(30001, UIItemDropCntWnd::kModeBarterPurchase); });
  EXPECT_EQ(ChosenOf(kBarterPotion), 0);
  EXPECT_EQ(chat->RedLines(), (std::vector<std::string>{"amount above"}));
  Lift(kDragFromBarter, potion.record, barter::ExtendedOf(potion), 1);
  InMode([&] { amount->Confirm(4, UIItemDropCntWnd::kModeBarterPurchase); });
  EXPECT_EQ(ChosenOf(kBarterPotion), 4);
  // Anything but a barter drag ends at the chosen list, anything but a chosen entry at the market.
  Lift(kDragFromInventory, potion.record, barter::ExtendedOf(potion), 1);
  EXPECT_EQ(InMode([&] { chosen->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(InMode([&] { market->OnDrop(60, 30, &drag); }), (Messages{{kReqEndDrag, 0}}));
  EXPECT_EQ(ChosenOf(kBarterPotion), 4);
}

// Several units dragged back from the chosen list ask for the amount (mode 23), which takes at most
// what was chosen; one unit goes back at once.
TEST_F(BarterWindows, TakingBackAsksForAtMostTheChosenAmount) {
  const BarterItemEntry potion = BarterOffer(kBarterPotion, kBarterUsableType, 9, kBarterGel, 2, 0.0f);
  Show({potion});
  Choose(potion, 5);
  ASSERT_EQ(StockOf(potion), 4);
  BarterItemEntry back = potion;
  back.record.m_count = 5;
  Lift(kDragFromPurchase, back.record, barter::ExtendedOf(back), 5);
  InMode([&] { market->OnDrop(60, 30, &drag); });
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->Mode(), UIItemDropCntWnd::kModeBarterMarket);
  InMode([&] { amount->Confirm(9, UIItemDropCntWnd::kModeBarterMarket); });
  EXPECT_EQ(ChosenOf(kBarterPotion), 0);
  EXPECT_EQ(StockOf(potion), 9);
  Choose(potion, 2);
  back.record.m_count = 1;
  Lift(kDragFromPurchase, back.record, barter::ExtendedOf(back), 1);
  InMode([&] { market->OnDrop(60, 30, &drag); });
  EXPECT_EQ(ChosenOf(kBarterPotion), 1);
  EXPECT_EQ(StockOf(potion), 8);
}

TEST_F(BarterWindows, PressingARowLiftsItWithItsOfferFields) {
  const BarterItemEntry potion = BarterOffer(kBarterPotion, kBarterUsableType, 9, kBarterGel, 2, 3.0f);
  Show({potion});
  InMode([&] { market->OnLButtonDown(60, 17 + 5); });
  EXPECT_EQ(drag.Kind(), kDragFromBarter);
  EXPECT_EQ(drag.Count(), 1);
  EXPECT_EQ(drag.extended.value1, kBarterGel);
  EXPECT_EQ(drag.extended.value5, kBarterPotion + 7);
  EXPECT_EQ(market->Marked(), 0);
  Choose(potion, 3);
  drag.Clear();
  InMode([&] { chosen->OnLButtonDown(60, 17 + 5); });
  EXPECT_EQ(drag.Kind(), kDragFromPurchase);
  EXPECT_EQ(drag.Count(), 3);
  // Off the rows (past the list, beside the bar) nothing is lifted.
  drag.Clear();
  InMode([&] { market->OnLButtonDown(60, 17 + 32 + 5); });
  InMode([&] { market->OnLButtonDown(market->GetWidth() - 10, 17 + 5); });
  EXPECT_EQ(drag.Kind(), 0);
  EXPECT_EQ(market->BalloonTextAt(50, 20).substr(market->BalloonTextAt(50, 20).size() - 2), " 2");
  EXPECT_EQ(chosen->BalloonTextAt(50, 20).substr(chosen->BalloonTextAt(50, 20).size() - 2), " 6");
  EXPECT_EQ(market->BalloonTextAt(80, 20), "");
}

class BarterPurchaseCheck : public BarterWindows {
 protected:
  void Hold(int entries) {
    for (int i = 0; i < entries; ++i) context->m_inventoryList.Append(BarterHeld(100 + i, 2000 + i, 1));
  }
};

TEST_F(BarterPurchaseCheck, RoomCurrencyAndCapRefuseAndCancel) {
  struct Case {
    const char* name;
    int heldEntries;
    bool wearOne;
    int32_t extraSlots;
    int32_t gelHeld;
    int32_t potionHeld;
    int wantRefusal;
  };
  // The chosen list: 3 potions at 2 gel (6 gel).
  const Case cases[] = {
      {"99 + 1 worn + 1 new", 99, true, 0, 6, 0, 3568},
      {"room from the extension", 99, true, 1, 6, 0, 0},
      {"a held stack needs no slot", 99, true, 0, 6, 1, 0},
      {"short of gel", 2, false, 0, 5, 0, 3556},
      {"cap", 2, false, 0, 6, 29998, 3567},
      {"exactly the cap", 2, false, 0, 6, 29997, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context->m_inventoryList.Clear();
    const int stacks = (c.gelHeld > 0 ? 1 : 0) + (c.potionHeld > 0 ? 1 : 0);
    Hold(c.heldEntries - stacks);
    if (c.gelHeld > 0) context->m_inventoryList.Append(BarterHeld(2, kBarterGel, c.gelHeld));
    if (c.potionHeld > 0) context->m_inventoryList.Append(BarterHeld(3, kBarterPotion, c.potionHeld));
    context->m_equipSlots[0] = c.wearOne ? BarterHeld(90, kBarterSword, 1) : CItemRecord();
    ContextItemWindows()->m_extraInventorySlots = c.extraSlots;
    Show({BarterOffer(kBarterPotion, kBarterUsableType, -1, kBarterGel, 2, 0.0f)});
    Choose(BarterOffer(kBarterPotion, kBarterUsableType, -1, kBarterGel, 2, 0.0f), 3);
    ASSERT_EQ(barter::CheckPurchase(*barter, barter::CurrentHoldings()), c.wantRefusal);
    const Messages messages = InMode([&] { Command(chosen, UIBarterItemPurchaseWnd::kCmdBuy); });
    if (c.wantRefusal == 0) {
      EXPECT_EQ(messages, (Messages{{kReqBarterBuy, 0}, {kReqCloseShopWindows, 0}}));
      EXPECT_TRUE(chat->RedLines().empty());
    } else {
      EXPECT_EQ(messages, (Messages{{kReqCloseShopWindows, 0}}));
      ASSERT_EQ(chat->RedLines().size(), 1u);
    }
    EXPECT_TRUE(barter->GetItemList().empty());
  }
}

TEST_F(BarterWindows, CancelAndClosingTellTheMode) {
  Show({BarterOffer(kBarterPotion, kBarterUsableType, -1, kBarterGel, 2, 0.0f)});
  EXPECT_EQ(InMode([&] { Command(chosen, UIBarterItemPurchaseWnd::kCmdCancel); }),
            (Messages{{kReqCloseShopWindows, 0}}));
  EXPECT_TRUE(barter->GetMarketItems().empty());
  EXPECT_EQ(InMode([&] { Manager().CloseWindowById(kWindowIdBarterItemPurchase); }), (Messages{{kReqRequestB12, 0}}));
}

TEST(BarterBalloon, OneLinePerCurrencyAndAtMostThirty) {
  SetMsgStringForTest(3553, "%s %d");
  int lines = 0;
  std::map<int32_t, int32_t> totals{{501, 4}, {502, 6}, {503, 8}};
  std::string text = barter::RequirementText(totals, lines);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_EQ(text.substr(text.size() - 2), " 8");
  for (int32_t n = 600; n < 640; ++n) totals[n] = 1;
  text = barter::RequirementText(totals, lines);
  EXPECT_EQ(lines, 31);
  EXPECT_EQ(text.substr(text.size() - 4), "\n...");
  EXPECT_TRUE(barter::RequirementText({}, lines).empty());
  EXPECT_EQ(lines, 0);
  SetMsgStringForTest(3553, nullptr);
}

}  // namespace
