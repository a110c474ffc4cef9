// The cash shop's cart as drags change it: a grid entry dropped on the cart goes in (the special
// sale only up to its stock), a cart entry dropped back on the grid comes out. The entry is the
// game mode's drag record, which the item count window may have given a new count; the cart
// itself is the context's purchase list, the window keeps a copy and the total.
#include <cstdlib>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/scrollbar.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uincashwnd.h"

namespace {

// The cart shows four rows; the scroll range grows with the entries from here on.
constexpr int32_t kCashCartScrollFrom = 4;
constexpr int32_t kCashCartScrollLast = 7;
constexpr int32_t kCashCartPullBackLast = 6;
constexpr int32_t kCashCartShownBelow = 3;

int64_t CashCartCost(const CItemRecord& entry) {
  return static_cast<int64_t>(entry.m_count) * UInCashWnd::UnitPrice(entry);
}

}  // namespace

CItemRecord UInCashWnd::CartEntryFromDrag(const UIDraggedItem& drag, int32_t tab) {
  CItemRecord entry;
  entry.m_index = drag.Index();
  entry.m_count = drag.Count();
  entry.m_price = drag.fields.words[kDragWordValueA];
  entry.m_price2 = drag.fields.words[kDragWordValueB];
  entry.m_type = drag.fields.words[kDragWordType];
  entry.m_isIdentified = drag.fields.flag;
  entry.SetItemNumber(std::atoi(drag.fields.texts[kDragTextName].c_str()));
  entry.m_listWord = static_cast<uint16_t>(tab);
  return entry;
}

void UInCashWnd::ChangeCart() {
  if (const UIDraggedItem* drag = ActiveDrag(); drag && HasClientContext()) {
    CItemRecord entry = CartEntryFromDrag(*drag, m_dragTab);
    if (drag->Kind() == kDragGridEntry) {
      if (!AddToCart(entry)) return;
    } else if (drag->Kind() == kDragCartEntry) {
      RemoveFromCart(entry);
    }
    RebuildCartView();
  }
  dialogparts::SendToMode(kReqEndDrag);
}

bool UInCashWnd::FitToSaleStock(CItemRecord& entry) const {
  const int32_t number = entry.GetItemNumber();
  const CItemRecord* stock = nullptr;
  for (const CItemRecord& shown : m_gridList) {
    if (shown.GetItemNumber() == number) {
      stock = &shown;
      break;
    }
  }
  if (!stock) return true;
  if (stock->m_count <= 0) {
    dialogparts::Box(GetMsgString(kMsgSoldOut), dialogparts::kBoxOk);
    return false;
  }
  const int64_t inCart = ContextItemLists()->FindPurchaseValueByNumber(entry.m_itemNumber);
  if (inCart + entry.m_count <= stock->m_count) return true;
  dialogparts::Box(FormatMessageText(GetMsgString(kMsgStockLeft), {stock->m_count}), dialogparts::kBoxOk);
  // What the cart already holds of the stock may be all of it (the stock fell since): then nothing
  // goes in rather than a count of none or less.
  const int64_t left = stock->m_count - inCart;
  if (left <= 0) return false;
  entry.m_count = static_cast<int32_t>(left);
  return true;
}

bool UInCashWnd::AddToCart(CItemRecord& entry) {
  ItemListState* context = ContextItemLists();
  if (context->GetPurchaseCount() >= kCartCapacity || (m_tab == kSpecialSaleTab && !FitToSaleStock(entry))) {
    dialogparts::SendToMode(kReqEndDrag);
    return false;
  }
  ContextItemLists()->AddPurchaseItem(entry);
  m_cartTotal += CashCartCost(entry);
  const int32_t count = context->GetPurchaseCount();
  if (count == kCashCartScrollFrom) {
    m_cartScroll = 1;
  } else if (count > kCashCartScrollFrom && count <= kCashCartScrollLast) {
    m_cartScroll = count - kCashCartShownBelow;
  }
  UpdateCartBar();
  Invalidate();
  return true;
}

void UInCashWnd::RemoveFromCart(const CItemRecord& entry) {
  ItemListState* context = ContextItemLists();
  ContextItemLists()->RemovePurchaseItem(entry);
  m_cartTotal -= CashCartCost(entry);
  const int32_t count = context->GetPurchaseCount();
  if (count == kCashCartShownBelow) {
    m_cartScroll = 0;
  } else if (count >= kCashCartScrollFrom && count <= kCashCartPullBackLast &&
             m_cartScroll > count - kCashCartShownBelow) {
    m_cartScroll = count - kCashCartShownBelow;
  }
  UpdateCartBar();
}

void UInCashWnd::UpdateCartBar() {
  if (!m_cartBar) return;
  const int32_t count = ContextItemLists()->GetPurchaseCount();
  if (count <= kCashCartShownBelow) {
    m_cartBar->SetRange(0, kCartRows, kCartRows);
    m_cartBar->SetShow(0);
  } else {
    m_cartBar->SetShow(1);
    m_cartBar->SetRange(count + 1 - kCartRows, kCartRows, count + 1);
  }
  m_cartBar->SetPos(m_cartScroll);
  m_cartBar->Invalidate();
}

void UInCashWnd::RebuildCartView() {
  m_cartView.clear();
  const ItemListState* context = ContextItemLists();
  for (int i = 0; i < context->GetPurchaseCount(); ++i) {
    CItemRecord entry;
    context->GetPurchaseItemAt(entry, i);
    if (entry.m_index != 0) m_cartView.push_back(entry);
  }
  Invalidate();
}
