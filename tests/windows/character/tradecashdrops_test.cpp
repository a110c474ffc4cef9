// Drops on the trade and cash shop windows: what ends the drag at once, what the window takes
// itself (message 38) and what asks the item count window how many (message 13 with a purpose);
// and how the cash shop's cart changes when it takes the drag itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/draggeditem.h"
#include "ui/uimessagebox.h"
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

const Messages kOnlyEndsTheDrag = {{kReqEndDrag, 0}};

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
            (Messages{{kReqTradeAddItem, 7}, {kReqEndDrag, 0}}));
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
        CashDropCase{"a single cart entry back on the grid", UInCashWnd::kDragCartEntry, 444, 1, true, {}, true},
        CashDropCase{"a cart entry missing from the cart", UInCashWnd::kDragCartEntry, 100, 0, true, {}, true},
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
    EXPECT_EQ(sent, (Messages{{kReqTradeAddItem, 12}, {kReqEndDrag, 0}}));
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

// ---- the cash shop's cart, changed by the drag that ended (message 38) ----

class CashCart : public TradeAndCashDrops {
 protected:
  void SetUp() override {
    TradeAndCashDrops::SetUp();
    LoadMsgStringTable();
  }
  // The game mode's record of a drag of the item number: shown price 900, unit price 1000.
  static void Hold(UIActiveDrag& held, int32_t kind, const char* number, int32_t count) {
    held.fields.words[kDragWordKind] = kind;
    held.fields.words[kDragWordIndex] = 3;
    held.fields.words[kDragWordValueA] = 900;
    held.fields.words[kDragWordValueB] = 1000;
    held.fields.words[kDragWordCount] = count;
    held.fields.texts[kDragTextName] = number;
  }
  // Message 38 as the shop sends it itself, in the game mode; every modal box it shows is answered
  // and its text kept.
  Messages ChangeCart(UInCashWnd& shop) {
    return kestest::RunInMode(
        kModeGame, [&] { shop.HandleMessage(&shop, UInCashWnd::kMsgCartChanged, 0, 0, 0, 0); },
        [this](int) {
          if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow())) {
            boxes.push_back(box->DisplayText());
            box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
          }
          Frame();
        });
  }
  // The cart as "number x count" entries, from the context and from the window's copy.
  std::string Cart() const {
    std::string text;
    for (int i = 0; i < context->GetPurchaseCount(); ++i) {
      CItemRecord entry;
      context->GetPurchaseItemAt(entry, i);
      text += entry.m_itemNumber + "x" + std::to_string(entry.m_count) + " ";
    }
    return text;
  }
  static std::string ViewOf(const UInCashWnd& shop) {
    std::string text;
    for (const CItemRecord& entry : shop.m_cartView)
      text += entry.m_itemNumber + "x" + std::to_string(entry.m_count) + " ";
    return text;
  }
  static CItemRecord SaleEntry(const char* number, int32_t stock) {
    CItemRecord entry;
    entry.m_index = 1;
    entry.SetItemNumber(std::stoi(number));
    entry.m_count = stock;
    return entry;
  }

  std::vector<std::string> boxes;
};

TEST_F(CashCart, AGridEntryGoesInAtItsUnitPriceAndTheDragEnds) {
  UInCashWnd shop;
  UIActiveDrag held;
  Hold(held, UInCashWnd::kDragGridEntry, "501", 2);
  shop.m_dragTab = 3;
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  Hold(held, UInCashWnd::kDragGridEntry, "501", 5);
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(Cart(), "501x7 ");
  EXPECT_EQ(ViewOf(shop), Cart());
  EXPECT_EQ(shop.m_cartTotal, 7000);
  CItemRecord entry;
  context->GetPurchaseItemAt(entry, 0);
  EXPECT_EQ(entry.m_price, 900);
  EXPECT_EQ(entry.m_price2, 1000);
  EXPECT_TRUE(boxes.empty());
  // The entry goes into the purchase list with the tab the dragged entry came from.
  EXPECT_EQ(UInCashWnd::CartEntryFromDrag(held, 3).m_listWord, 3);
}

TEST_F(CashCart, ACartEntryComesOutAndTheTotalFalls) {
  UInCashWnd shop;
  UIActiveDrag held;
  Hold(held, UInCashWnd::kDragGridEntry, "501", 4);
  ChangeCart(shop);
  Hold(held, UInCashWnd::kDragCartEntry, "501", 3);  // the count window's choice
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(Cart(), "501x1 ");
  EXPECT_EQ(shop.m_cartTotal, 1000);
  Hold(held, UInCashWnd::kDragCartEntry, "501", 1);
  ChangeCart(shop);
  EXPECT_EQ(Cart(), "");
  EXPECT_TRUE(shop.m_cartView.empty());
  EXPECT_EQ(shop.m_cartTotal, 0);
}

TEST_F(CashCart, AFullCartTakesNothingMore) {
  for (int i = 0; i < UInCashWnd::kCartCapacity; ++i) PutInCart(std::to_string(600 + i).c_str(), 1);
  UInCashWnd shop;
  UIActiveDrag held;
  Hold(held, UInCashWnd::kDragGridEntry, "501", 1);
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(context->GetPurchaseCount(), UInCashWnd::kCartCapacity);
  EXPECT_EQ(context->FindPurchaseValueByNumber("501"), 0);
  EXPECT_EQ(shop.m_cartTotal, 0);
}

TEST_F(CashCart, TheSpecialSaleSellsNoMoreThanItsStock) {
  UInCashWnd shop;
  shop.m_tab = UInCashWnd::kSpecialSaleTab;
  shop.m_gridList = {SaleEntry("501", 5), SaleEntry("502", 0)};
  UIActiveDrag held;
  Hold(held, UInCashWnd::kDragGridEntry, "502", 1);
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(boxes, std::vector<std::string>{GetMsgString(UInCashWnd::kMsgSoldOut)});
  EXPECT_EQ(Cart(), "");
  Hold(held, UInCashWnd::kDragGridEntry, "501", 3);
  ChangeCart(shop);
  Hold(held, UInCashWnd::kDragGridEntry, "501", 4);  // 3 + 4 of a stock of 5: 2 more go in
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(boxes.back(), FormatMessageText(GetMsgString(UInCashWnd::kMsgStockLeft), {5}));
  EXPECT_EQ(Cart(), "501x5 ");
  EXPECT_EQ(shop.m_cartTotal, 5000);
  // The stock fell below what the cart holds: nothing goes in, the cart keeps its count.
  shop.m_gridList[0].m_count = 4;
  Hold(held, UInCashWnd::kDragGridEntry, "501", 1);
  EXPECT_EQ(ChangeCart(shop), kOnlyEndsTheDrag);
  EXPECT_EQ(Cart(), "501x5 ");
  EXPECT_EQ(shop.m_cartTotal, 5000);
}

TEST_F(CashCart, TheCartScrollsToItsNewestRowsAndBackAsItEmpties) {
  UInCashWnd shop;
  UIActiveDrag held;
  std::vector<int32_t> positions;
  for (int i = 0; i < 7; ++i) {
    Hold(held, UInCashWnd::kDragGridEntry, std::to_string(501 + i).c_str(), 1);
    ChangeCart(shop);
    positions.push_back(shop.m_cartScroll);
  }
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 0, 0, 1, 2, 3, 4}));
  shop.m_cartScroll = 4;
  positions.clear();
  for (int i = 0; i < 5; ++i) {
    Hold(held, UInCashWnd::kDragCartEntry, std::to_string(501 + i).c_str(), 1);
    ChangeCart(shop);
    positions.push_back(shop.m_cartScroll);
  }
  EXPECT_EQ(positions, (std::vector<int32_t>{3, 2, 1, 0, 0}));
}

}  // namespace
