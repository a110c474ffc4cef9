// The amount window: each mode's row against its source list (the amount stored in the drag, the
// mode messages, whom it tells), its limits and their notices, the empty text, Enter, the amount as
// read, the replayed confirmation, and the name and amount it shows from the drag.
#include "windows/item/itemdropcntwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/item/itemdrag.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

constexpr int kMsgLimit = 1704;

// A destination or the chat window: what it was sent.
class NotedWindow : public UIFrameWnd {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgAddChatLine) {
      if (a1 && a2 == 0x0000FF) lines.emplace_back(reinterpret_cast<const char*>(a1));
    } else {
      messages.emplace_back(message, a1);
    }
    return 0;
  }
  std::optional<intptr_t> Told() const {
    for (const auto& [m, a1] : messages) {
      if (m == UIItemDropCntWnd::kMsgAmountDropped) return a1;
    }
    return std::nullopt;
  }
  Messages messages;
  std::vector<std::string> lines;
};

class AmountWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    SetMsgStringForTest(kMsgLimit, "at most %d");
    chat = Place(kWindowIdNewChat);
    // Made once, hidden, with the chat lines of its missing bitmaps left behind.
    Manager().OpenAndRaise(kWindowIdItemDropCount, 0);
    chat->lines.clear();
  }
  void TearDown() override {
    for (int id : placed) Manager().SetWindowOfId(id, nullptr);
    SetMsgStringForTest(kMsgLimit, nullptr);
    ShellState.ReplayPlaybackActive = false;
    ResetUIHooks();
    DialogWindowTest::TearDown();
  }
  NotedWindow* Place(int id) {
    auto* w = new NotedWindow();
    w->Create(100, 100);
    Manager().AddWindow(w);
    Manager().SetWindowOfId(id, w);
    placed.push_back(id);
    return w;
  }
  void Drag(int32_t kind, int32_t index, int32_t count, const char* number = "501") {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
    drag.fields.words[kDragWordCount] = count;
    drag.fields.texts[kDragTextName] = number;
  }
  void Hold(CItemList& list, int32_t index, int32_t count, const char* number = "501") {
    CItemRecord r;
    r.m_index = index;
    r.m_count = count;
    r.m_itemNumber = number;
    list.Append(r);
  }
  // Shows the window for the mode, types the text and presses OK inside the mode.
  Messages Confirm(int32_t mode, const char* typed) {
    return InMode([&] {
      Manager().OpenAndRaise(kWindowIdItemDropCount, 1);
      amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
      ASSERT_NE(amount, nullptr);
      amount->HandleMessage(nullptr, kWndMsgStateChanged, mode, 0, 0, 0);
      amount->AmountEdit()->SetText(typed);
      amount->HandleMessage(nullptr, kWndMsgCommand, UIItemDropCntWnd::kCmdConfirm, 0, 0, 0);
    });
  }

  UIActiveDrag drag;
  UIItemDropCntWnd* amount = nullptr;
  NotedWindow* chat = nullptr;
  std::vector<int> placed;
};

const Messages kEndOnly = {{kReqEndDrag, 0}};

struct RowCase {
  const char* name;
  int32_t mode;
  int32_t kind;
  const char* typed;
  int32_t dragged;  // the drag's count
  int32_t held;     // the source entry's count (0: none)
  int destination;
  int32_t wantCount;
  Messages wantMessages;
  std::optional<intptr_t> wantTold;
};

class AmountRows : public AmountWindow, public testing::WithParamInterface<RowCase> {
 protected:
  // Puts the entry into the list the mode reads.
  void HoldFor(const RowCase& c) {
    if (c.held == 0) return;
    ItemListState& lists = *context;
    switch (c.mode) {
      case 2:
      case 16: Hold(lists.m_shopStockList, 5, c.held); break;
      case 3: Hold(lists.m_purchaseList, 5, c.held); break;
      case 4:
      case 15: Hold(lists.m_sellList, 5, c.held); break;
      case 6: Hold(c.kind == kDragFromCart ? lists.m_merchantItemList : lists.m_storageList, 5, c.held); break;
      case 8: Hold(c.kind == kDragFromStorage ? lists.m_storageList : lists.m_inventoryList, 5, c.held); break;
      default: Hold(lists.m_inventoryList, 5, c.held); break;
    }
  }
};

TEST_P(AmountRows, StoreTellAndEnd) {
  const RowCase& c = GetParam();
  HoldFor(c);
  NotedWindow* destination = Place(c.destination);
  Drag(c.kind, 5, c.dragged);
  const Messages messages = Confirm(c.mode, c.typed);
  EXPECT_EQ(drag.Count(), c.wantCount);
  EXPECT_EQ(messages, c.wantMessages);
  EXPECT_EQ(destination->Told(), c.wantTold);
  EXPECT_FALSE(amount->GetShow());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AmountRows,
    testing::Values(
        RowCase{"StorageTakesOneForZero", 7, kDragFromInventory, "0", 10, 10, kWindowIdStore, 1, kEndOnly, 0},
        RowCase{"StorageClampsToTheEntry", 7, kDragFromInventory, "40", 10, 10, kWindowIdStore, 10, kEndOnly, 0},
        RowCase{"StorageWithoutEntryStops", 7, kDragFromInventory, "4", 10, 0, kWindowIdStore, 10, kEndOnly,
                std::nullopt},
        RowCase{"PurchaseCancelsZero", 1, kDragFromShop, "0", 1, 0, kWindowIdItemPurchase, 1, kEndOnly, std::nullopt},
        RowCase{"SellZeroCancels", 2, kDragFromInventory, "0", 8, 8, kWindowIdItemSell, 8, kEndOnly, std::nullopt},
        RowCase{"SellClamps", 2, kDragFromInventory, "9", 8, 8, kWindowIdItemSell, 8, kEndOnly, 0},
        RowCase{"SellMissingCancels", 16, kDragFromInventory, "3", 8, 0, kWindowIdItemSell2, 8, kEndOnly, std::nullopt},
        RowCase{"ShopTakesBackFromPurchase", 3, kDragFromPurchase, "2", 4, 4, kWindowIdItemShop, 2, kEndOnly, 0},
        RowCase{"ShopTakesBackFromSellWithOne", 4, kDragFromSell, "2", 4, 4, kWindowIdItemShop, 2, kEndOnly, 1},
        RowCase{"Shop2TakesBackFromSellWithOne", 15, kDragFromSell, "7", 4, 4, kWindowIdItemShop2, 4, kEndOnly, 1},
        RowCase{"TradeNeedsTheEntry", 5, kDragFromInventory, "3", 4, 0, kWindowIdExchange, 4, kEndOnly, std::nullopt},
        RowCase{"TradeClamps", 5, kDragFromInventory, "30", 4, 6, kWindowIdExchange, 6, kEndOnly, 0},
        RowCase{"InventoryFromStorage", 6, kDragFromStorage, "3", 9, 9, kWindowIdItem, 3, kEndOnly, 0},
        RowCase{"InventoryFromMailTakesTheDrag", 6, kDragFromMail, "30", 9, 0, kWindowIdItem, 9, kEndOnly, 0},
        RowCase{"InventoryOtherKindTellsUnchanged", 6, kDragFromShop, "3", 9, 0, kWindowIdItem, 9, kEndOnly, 0},
        RowCase{"CartFromStorage", 8, kDragFromStorage, "0", 9, 9, kWindowIdMerchantItem, 1, kEndOnly, 0},
        RowCase{"VendingPurchaseStoresTyped", 12, kDragFromShop, "77", 1, 0, kWindowIdMerchantItemPurchase, 77,
                kEndOnly, 0},
        RowCase{"ModeFourteenDoesNothing", 14, kDragFromInventory, "3", 9, 9, kWindowIdItem, 9, kEndOnly, std::nullopt},
        RowCase{"GroundAboveTheStackCancels", 0, kDragFromInventory, "6", 5, 5, kWindowIdItem, 5, kEndOnly,
                std::nullopt},
        RowCase{"GroundWholeStackDrops", 0, kDragFromInventory, "5", 5, 5, kWindowIdItem, 5,
                Messages{{kReqDropDraggedAmount, 5}, {kReqEndDrag, 0}}, std::nullopt},
        RowCase{"CashCountKeepsWithoutDrag", 20, kDragFromShop, "4", 0, 0, kWindowIdCashShop, 0, kEndOnly, 0},
        RowCase{"CashCountClamps", 20, kDragFromShop, "40", 6, 0, kWindowIdCashShop, 6, kEndOnly, 0}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(AmountWindow, APurchaseAboveTheLimitStoresItAndSaysSo) {
  NotedWindow* purchase = Place(kWindowIdItemPurchase);
  Drag(kDragFromShop, 5, 1);
  EXPECT_EQ(Confirm(UIItemDropCntWnd::kModePurchase, "45000"), kEndOnly);
  EXPECT_EQ(drag.Count(), 30000);
  EXPECT_EQ(purchase->Told(), 0);
  EXPECT_EQ(chat->lines, (std::vector<std::string>{"at most 30000"}));
}

TEST_F(AmountWindow, TheCashShopCartStopsAtAHundredWithABox) {
  NotedWindow* shop = Place(kWindowIdCashShop);
  Drag(kDragFromStorage, 5, 1);
  EXPECT_EQ(Confirm(UIItemDropCntWnd::kModeCashShopCart, "100"), kEndOnly);
  EXPECT_EQ(boxes, (std::vector<std::string>{"at most 100"}));
  EXPECT_EQ(shop->Told(), std::nullopt);
  Drag(kDragFromStorage, 5, 1);
  Confirm(UIItemDropCntWnd::kModeCashShopCart, "99");
  EXPECT_EQ(drag.Count(), 99);
  EXPECT_EQ(shop->Told(), 0);
}

TEST_F(AmountWindow, TheCartGivesNothingWhileTheVendingSetUpIsOpen) {
  NotedWindow* inventory = Place(kWindowIdItem);
  Place(kWindowIdMerchantShopMake);
  Hold(context->m_merchantItemList, 5, 9);
  Drag(kDragFromCart, 5, 9);
  EXPECT_EQ(Confirm(UIItemDropCntWnd::kModeInventory, "3"), kEndOnly);
  EXPECT_EQ(drag.Count(), 9);
  EXPECT_EQ(inventory->Told(), std::nullopt);
}

TEST_F(AmountWindow, AnEmptyTextConfirmsNothing) {
  Place(kWindowIdItem);
  Drag(kDragFromStorage, 5, 9);
  EXPECT_TRUE(Confirm(UIItemDropCntWnd::kModeInventory, "").empty());
  EXPECT_TRUE(amount->GetShow());
}

TEST_F(AmountWindow, EnterConfirmsLikeTheButton) {
  NotedWindow* storage = Place(kWindowIdStore);
  Hold(context->m_inventoryList, 5, 10);
  Drag(kDragFromInventory, 5, 10);
  const Messages messages = InMode([&] {
    Manager().OpenAndRaise(kWindowIdItemDropCount, 1);
    amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
    amount->HandleMessage(nullptr, kWndMsgStateChanged, 7, 0, 0, 0);
    amount->AmountEdit()->SetText("4");
    amount->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  });
  EXPECT_EQ(messages, kEndOnly);
  EXPECT_EQ(drag.Count(), 4);
  EXPECT_EQ(storage->Told(), 0);
}

TEST_F(AmountWindow, AReplayedConfirmationTakesItsAmountAndMode) {
  NotedWindow* storage = Place(kWindowIdStore);
  Hold(context->m_inventoryList, 5, 10);
  Drag(kDragFromInventory, 5, 10);
  int released = 0;
  GetUIHooks().releaseReplayDrag = [&] { ++released; };
  InMode([&] {
    Manager().OpenAndRaise(kWindowIdItemDropCount, 1);
    amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
    amount->AmountEdit()->SetText("");  // the replay does not read the box
    ShellState.ReplayPlaybackActive = true;
    amount->HandleMessage(nullptr, kWndMsgCommand, UIItemDropCntWnd::kCmdConfirm, UIItemDropCntWnd::kRecordedAmount, 3,
                          7);
  });
  EXPECT_EQ(released, 1);
  EXPECT_EQ(drag.Count(), 3);
  EXPECT_EQ(storage->Told(), 0);
}

TEST_F(AmountWindow, ShowingTakesTheDraggedAmount) {
  Drag(kDragFromInventory, 5, 12);
  InMode([&] {
    Manager().OpenAndRaise(kWindowIdItemDropCount, 1);
    amount = dynamic_cast<UIItemDropCntWnd*>(Manager().FindWindowById(kWindowIdItemDropCount));
  });
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(std::string(amount->AmountEdit()->GetText()), "12");
  EXPECT_EQ(Manager().GetFocus(), amount->AmountEdit());
  EXPECT_EQ(amount->m_enterCommandId, UIItemDropCntWnd::kCmdConfirm);
}

TEST(AmountText, ReadsTheLeadingNumberIn64BitsHeldToTheField) {
  const std::pair<const char*, int32_t> cases[] = {{"45000", 45000},
                                                   {"12abc", 12},
                                                   {"abc", 0},
                                                   {"", 0},
                                                   {"  7", 7},
                                                   {"-3", -3},
                                                   {"99999999999", 2147483647},
                                                   {"-99999999999", -2147483647 - 1},
                                                   {"000", 0}};
  for (const auto& [text, want] : cases) EXPECT_EQ(UIItemDropCntWnd::ParseAmount(text), want) << text;
}

TEST(AmountModes, EveryModeHasItsRow) {
  for (int32_t mode = 0; mode < UIItemDropCntWnd::kModeCount; ++mode) {
    const AmountModeRow* row = UIItemDropCntWnd::FindAmountMode(mode);
    ASSERT_NE(row, nullptr) << mode;
    EXPECT_EQ(row->mode, mode);
  }
  EXPECT_EQ(UIItemDropCntWnd::FindAmountMode(-1), nullptr);
  EXPECT_EQ(UIItemDropCntWnd::FindAmountMode(25), nullptr);
}

}  // namespace
