// Drops on the trade and cash shop windows: what ends the drag at once, what the window takes
// itself (message 38) and what asks the item count window how many (message 13 with a purpose).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/draggeditem.h"
#include "ui/windowids.h"
#include "windows/character/uiexchangewnd.h"
#include "windows/character/uincashwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

// What a window was sent: message, a1, a2.
struct Sent {
  int message;
  intptr_t a1;
  intptr_t a2;
  bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& s, std::ostream* os) { *os << s.message << "(" << s.a1 << ", " << s.a2 << ")"; }

// The item count window as the drops see it.
class AmountWindow : public UIWindow {
 public:
  explicit AmountWindow(std::vector<Sent>* log) : m_log(log) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgStateChanged) m_log->push_back({message, a1, a2});
    return 0;
  }

 private:
  std::vector<Sent>* m_log;
};

// The two windows, keeping what they send themselves.
template <class Base>
class Kept : public Base {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (sender == this) own.push_back({message, a1, a2});
    return Base::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<Sent> own;
};

class TradeAndCashDrops : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    makers.Set(kWindowIdItemDropCount, [this] { return new AmountWindow(&asked); });
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdItemDropCount);
    UiHarness::TearDown();
  }
  static UIDraggedItem Drag(int32_t kind, int32_t count, const std::string& number = "") {
    UIDraggedItem drag;
    drag.fields.words[0] = kind;
    drag.fields.words[1] = 7;
    drag.fields.words[4] = count;
    drag.fields.texts[1] = number;
    return drag;
  }
  template <class W>
  Messages Drop(W& window, int x, const UIDraggedItem& drag) {
    return kestest::RunInMode(
        kModeGame, [&] { window.OnDrop(x, 10, &drag); }, nullptr);
  }
  void PutInCart(const char* number, int32_t count) {
    CItemRecord entry;
    entry.SetItemNumber(std::stoi(number));
    entry.m_count = count;
    context->AddPurchaseItem(entry);
  }

  kestest::ScopedClientContext context;
  kestest::ScopedWindowMakers makers;
  std::vector<Sent> asked;
};

const Messages kOnlyEndsTheDrag = {{kModeMsgCancelDrag, 0}};

TEST_F(TradeAndCashDrops, TheTradeEndsTheDragOfALockedOfferOrAnythingButTheInventory) {
  Kept<UIExchangeWnd> trade;
  EXPECT_EQ(Drop(trade, 10, Drag(2, 1)), kOnlyEndsTheDrag);
  trade.m_ownLocked = 1;
  EXPECT_EQ(Drop(trade, 10, Drag(UIExchangeWnd::kDragInventory, 1)), kOnlyEndsTheDrag);
  EXPECT_TRUE(trade.own.empty());
  EXPECT_TRUE(asked.empty());
}

TEST_F(TradeAndCashDrops, TheTradeOffersOnePieceAtOnceAndAsksForAStack) {
  Kept<UIExchangeWnd> trade;
  UIActiveDrag held;  // the game mode's record, which the offer reads
  held.fields.words[kDragWordIndex] = 7;
  held.fields.words[kDragWordCount] = 1;
  EXPECT_EQ(Drop(trade, 10, Drag(UIExchangeWnd::kDragInventory, 1)),
            (Messages{{UIExchangeWnd::kModeMsgTradeAddItem, 7}, {kModeMsgCancelDrag, 0}}));
  EXPECT_EQ(trade.own, (std::vector<Sent>{{UIExchangeWnd::kMsgOfferDragged, 0, 0}}));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(Drop(trade, 10, Drag(UIExchangeWnd::kDragInventory, 5)).empty());
  EXPECT_EQ(asked, (std::vector<Sent>{{kWndMsgStateChanged, UIExchangeWnd::kAmountForTrade, 0}}));
  EXPECT_EQ(trade.own.size(), 1u);
}

struct CashDropCase {
  const char* what;
  int32_t kind;
  int x;
  int32_t inCart;          // of the dragged item number
  bool takesItself;        // message 38 to itself
  std::vector<Sent> asks;  // of the item count window
  bool endsTheDrag;
};
void PrintTo(const CashDropCase& c, std::ostream* os) { *os << c.what; }

class CashDrops : public TradeAndCashDrops, public testing::WithParamInterface<CashDropCase> {};

TEST_P(CashDrops, WhereTheDropLands) {
  const CashDropCase& c = GetParam();
  if (c.inCart > 0) PutInCart("501", c.inCart);
  Kept<UInCashWnd> shop;
  const Messages mode = Drop(shop, c.x, Drag(c.kind, 1, "501"));
  EXPECT_EQ(mode, c.endsTheDrag ? kOnlyEndsTheDrag : Messages{});
  EXPECT_EQ(shop.own.size(), c.takesItself ? 1u : 0u);
  if (c.takesItself) {
    EXPECT_EQ(shop.own[0].message, UInCashWnd::kMsgCartChanged);
  }
  EXPECT_EQ(asked, c.asks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CashDrops,
    testing::Values(
        CashDropCase{"a single cart entry back on the grid", UInCashWnd::kDragCartEntry, 444, 1, true, {}, false},
        CashDropCase{"a cart entry missing from the cart", UInCashWnd::kDragCartEntry, 100, 0, true, {}, false},
        CashDropCase{"three of an item back on the grid",
                     UInCashWnd::kDragCartEntry,
                     444,
                     3,
                     false,
                     {{kWndMsgStateChanged, UInCashWnd::kAmountToRemove, 3}},
                     false},
        CashDropCase{"a cart entry at x 445", UInCashWnd::kDragCartEntry, 445, 1, false, {}, true},
        CashDropCase{"a grid entry on the cart",
                     UInCashWnd::kDragGridEntry,
                     445,
                     0,
                     false,
                     {{kWndMsgStateChanged, UInCashWnd::kAmountToBuy, 0}},
                     false},
        CashDropCase{"a grid entry left on the grid", UInCashWnd::kDragGridEntry, 444, 0, false, {}, true},
        CashDropCase{"an inventory item", 1, 500, 0, false, {}, true}));

// The amount window writes the chosen count into the game mode's record, then asks for the offer.
TEST_F(TradeAndCashDrops, TheOfferSendsTheDragsIndexAndCountThenEndsTheDrag) {
  UIExchangeWnd trade;
  {
    UIActiveDrag held;
    held.fields.words[kDragWordIndex] = 12;
    held.fields.words[kDragWordCount] = 40;
    std::vector<std::pair<int, intptr_t>> sent = kestest::RunInMode(
        kModeGame, [&] { trade.HandleMessage(&trade, UIExchangeWnd::kMsgOfferDragged, 0, 0, 0, 0); }, nullptr);
    EXPECT_EQ(sent, (Messages{{UIExchangeWnd::kModeMsgTradeAddItem, 12}, {kModeMsgCancelDrag, 0}}));
  }
  // Without a game mode's record there is nothing to offer; the drag still ends.
  EXPECT_EQ(ActiveDrag(), nullptr);
  EXPECT_EQ(kestest::RunInMode(
                kModeGame, [&] { trade.HandleMessage(&trade, UIExchangeWnd::kMsgOfferDragged, 0, 0, 0, 0); }, nullptr),
            kOnlyEndsTheDrag);
}

TEST_F(TradeAndCashDrops, AnOpenTradeTakesEveryCashShopDropAway) {
  AddWindowOfId(kWindowIdExchange, "trade", 0, 0, 20, 20);
  Kept<UInCashWnd> shop;
  EXPECT_EQ(Drop(shop, 500, Drag(UInCashWnd::kDragGridEntry, 1)), kOnlyEndsTheDrag);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(shop.own.empty());
}

}  // namespace
