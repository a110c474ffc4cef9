// The limited-stock shop's two lists: take-backs into the goods, drops into the purchase list
// within the stock, the money and the weight the character carries, buying and cancelling.
#include "windows/item/parashopwnds.h"

#include <string>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/uihooks.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdParaItemShop, UIParaItemShopWnd);
REGISTER_WINDOW(kWindowIdParaItemPurchase, UIParaItemPurchaseWnd);

namespace {

constexpr int kMsgAboveStock = 2531;
constexpr int kMsgTooHeavy = 2536;
constexpr int32_t kUnlimitedStock = -1;
constexpr int32_t kAmountModeBackToGoods = 22;

// The limited-stock shop's windows tell the mode that it closed (the result window the game mode
// only).
bool CloseParaShop(UIWindows& mgr, int id) {
  if (id != kWindowIdParaResult || CModeRunner::CurrentType() == kModeGame) parashop::EndShopOnce();
  return mgr.RunUsualCloseStep(id);
}

// The goods entry of the record, by index or by item number.
const CItemRecord* GoodsOf(const ItemListState& lists, const CItemRecord& record, bool byIndex) {
  return byIndex ? lists.m_shopStockList.FindIndex(record.m_index)
                 : lists.m_shopStockList.FindNumber(record.GetItemNumber());
}

const CItemRecord* PurchaseOf(const ItemListState& lists, const CItemRecord& record, bool byIndex) {
  return byIndex ? lists.m_purchaseList.FindIndex(record.m_index) : lists.m_purchaseList.FindText(record.m_itemNumber);
}

void RefreshBoth() {
  shoplist::RefreshWindow(kWindowIdParaItemShop);
  shoplist::RefreshWindow(kWindowIdParaItemPurchase);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdParaItemPurchase, CloseParaShop);
WINDOW_CLOSE_STEP(kWindowIdParaResult, CloseParaShop);

namespace parashop {

bool IsMatchedByIndex(const ItemListState& lists, const CItemRecord& record) {
  if (lists.GetShopStockFlag(record) != 0) return true;
  const CItemRecord* bought = lists.m_purchaseList.FindIndex(record.m_index);
  return bought && bought->m_isListed != 0;
}

void EndShopOnce() {
  ItemWindowState* state = ContextItemWindows();
  if (state && state->m_paraShopEnded) return;
  if (state) state->m_paraShopEnded = 1;
  wndparts::SendToMode(kReqRequest9D8);
}

int64_t PurchaseLoad(const ItemListState& lists) {
  int64_t load = 0;
  for (const CItemRecord& r : lists.m_purchaseList) load += int64_t{r.m_listValue1} * r.m_count;
  return load;
}

}  // namespace parashop

// ---- 254: the goods ----

void UIParaItemShopWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag || drag->Kind() != kDragFromPurchase) return EndItemDrag();
  if (drag->Count() == 1) {
    HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0);
    return;
  }
  AskAmount(kAmountModeBackToGoods);
}

void UIParaItemShopWnd::TakeBackFromPurchase() {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (drag && lists && drag->Kind() != 0) {
    CItemRecord item = RecordOfDrag(*drag);
    const bool byIndex = parashop::IsMatchedByIndex(*lists, item);
    // The goods entry may be gone (its stock ran out): it comes back with the weight and key the
    // purchase entry kept.
    if (const CItemRecord* bought = PurchaseOf(*lists, item, byIndex)) item.m_listValue1 = bought->m_listValue1;
    item.m_isListed = byIndex ? 1 : 0;
    if (byIndex) {
      lists->RemovePurchaseItemEx(item);
      lists->AddShopStockItem(item);
    } else {
      lists->RemovePurchaseItem(item);
      lists->AddShopStockItemByName(item);
    }
    RefreshBoth();
  }
  EndItemDrag();
}

int64_t UIParaItemShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case shoplist::kMsgShopMode: SetMode(a1 == kSellModeValue, false); return 0;
    case shoplist::kMsgTakeBack:
      if (a1 == 0) TakeBackFromPurchase();
      return 0;
    default: return UIItemShopWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- 255: the purchase list ----

void UIParaItemPurchaseWnd::TakeParaDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (!drag || drag->Kind() == 0 || !lists) return EndItemDrag();
  CItemRecord item = RecordOfDrag(*drag);
  const bool byIndex = parashop::IsMatchedByIndex(*lists, item);
  if (IsSingleEquipmentType(item.m_type)) {
    const CItemRecord* bought = PurchaseOf(*lists, item, byIndex);
    if (bought && bought->m_count > 0) {
      EndItemDrag();
      shoplist::RedChatLine(kMsgSecondEquipment);
      return;
    }
  }
  int32_t amount = drag->Count();
  // Money, stock and load in 64 bits: none of them may wrap below what the player holds.
  const int64_t cost = lists->GetPurchaseTotal() + int64_t{amount} * item.m_price2;
  const PlayerState* player = ContextPlayer();
  const bool enough = (player ? int64_t{player->m_money} : 0) >= cost;
  int32_t existing = 0;
  for (const CItemRecord& r : m_items) {
    if (r.m_itemNumber == item.m_itemNumber) existing = r.m_count;
  }
  if (int64_t{existing} + amount > shoplist::kPurchaseLimit) {
    amount = shoplist::kPurchaseLimit - existing;
    shoplist::RedChatLine(0, FormatMessageText(GetMsgString(kMsgPurchaseTooMany), {shoplist::kPurchaseLimit}).c_str());
  }
  const CItemRecord* goods = GoodsOf(*lists, item, byIndex);
  const int32_t stock = goods ? goods->m_count : 0;
  if (stock != kUnlimitedStock && stock < amount) {
    amount = stock;
    shoplist::RedChatLine(kMsgAboveStock);
  }
  if (amount > 0) {
    const int32_t unitWeight = goods ? goods->m_listValue1 : 0;
    const int64_t load = int64_t{unitWeight} * amount + parashop::PurchaseLoad(*lists);
    const UIPlayerWeight carried = GetUIHooks().playerWeight();
    if (!enough) {
      shoplist::RedChatLine(kMsgNotEnoughMoney);
    } else if (load + carried.weight > carried.maxWeight) {
      shoplist::RedChatLine(kMsgTooHeavy);
    } else {
      item.m_count = amount;
      item.m_isListed = byIndex ? 1 : 0;
      item.m_listValue1 = unitWeight;
      if (byIndex) {
        lists->RemoveShopStockItemByIndex(item);
        lists->AddPurchaseItemEx(item);
      } else {
        lists->RemoveShopStockItemByNumber(item);
        lists->AddPurchaseItem(item);
      }
      RefreshBoth();
    }
  }
  EndItemDrag();
}

void UIParaItemPurchaseWnd::OnCreate(int width, int height) {
  UIItemPurchaseWnd::OnCreate(width, height);
  if (ItemWindowState* state = ContextItemWindows()) state->m_paraShopEnded = 0;
}

void UIParaItemPurchaseWnd::BuyPara() {
  const ItemListState* lists = ContextItemLists();
  CItemRecord first;
  if (lists && lists->GetPurchaseCount() > 0) lists->GetPurchaseItemAt(first, 0);
  wndparts::SendToMode(first.m_isListed != 0 ? kReqCurrencyShopBuyB : kReqCurrencyShopBuy);
  if (ItemListState* owned = ContextItemLists()) owned->ClearShopLists();
}

int64_t UIParaItemPurchaseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 != kCmdBuy && a1 != kCmdCancel) return 0;
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kCmdBuy) {
        BuyPara();
      } else {
        parashop::EndShopOnce();
        wndparts::SendToMode(kReqCloseShopWindows);
        if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
      }
      return 0;
    case shoplist::kMsgShopMode: SetCashMode(false); return 0;
    case shoplist::kMsgTakeBack: TakeParaDrop(); return 0;
    default: return UIItemPurchaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
