// The barter chosen list: drops from the market within the add checks, the purchase check, buying
// and cancelling, and its close step.
#include <cmath>
#include <cstdint>
#include <string>

#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/itempurchasewnd.h"
#include "windows/item/shoplistparts.h"
#include "windows/shop/barterwnds.h"

REGISTER_WINDOW(kWindowIdBarterItemPurchase, UIBarterItemPurchaseWnd);

namespace {

constexpr int kMsgChosenTitle = 166;
constexpr int kMsgSecondOfType18 = 3569;
constexpr int kMsgTooManyOfOne = 1704;
constexpr int kMsgNoSuchOffer = 3554;
constexpr int kMsgTooHeavy = 56;
constexpr int kMsgNoRoom = 3568;
constexpr int kMsgNotEnoughCurrency = 3556;
constexpr int kMsgAboveCap = 3567;
constexpr int kChosenTitleWidth = 160;
constexpr int kBuyRightLess = 106;
constexpr int kCancelRightLess = 61;
constexpr int kButtonBottomLess = 24;
constexpr int kEdgeBottom = 3;

void SendModeMessage(int message) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, 0, 0, 0, 0);
}

// Closing the chosen list tells the mode that the barter ended (0x0B12).
bool CloseBarterPurchase(UIWindows& mgr, int id) {
  SendModeMessage(kReqRequestB12);
  return mgr.RunUsualCloseStep(id);
}

bool IsOneAtATime(int32_t type) {
  return UIItemPurchaseWnd::IsSingleEquipmentType(type) || IdRules::IsItemType18(type);
}

int32_t OwnedCount(const ItemListState& lists, int32_t itemNumber) {
  CItemRecord owned;
  lists.FindInventoryItemByNumber(owned, itemNumber, false);
  return owned.m_index != 0 ? owned.m_count : 0;
}

void RefuseLine(int msgId) {
  EndItemDrag();
  shoplist::RedChatLine(msgId);
}

void RefuseAboveLimit(int msgId) {
  const std::string text = FormatMessageText(GetMsgString(msgId), {barter::kPurchaseLimit});
  shoplist::RedChatLine(0, text.c_str());
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdBarterItemPurchase, CloseBarterPurchase);

namespace barter {

int CheckPurchase(const CBarterMarketItemMgr& barter, const Holdings& held) {
  if (!held.lists) return kMsgNoRoom;
  const ItemListState& lists = *held.lists;
  std::map<int32_t, int64_t> totals;
  for (const BarterItemEntry& entry : barter.GetItemList()) {
    totals[entry.record.GetItemNumber()] += entry.record.m_count;
  }
  int64_t slots = int64_t{lists.GetInventoryCount()} + held.wornItems;
  for (const BarterItemEntry& entry : barter.GetItemList()) {
    // Equipment takes a slot of its own; anything else only when no stack of it is held.
    CItemRecord owned;
    lists.FindInventoryItemByNumber(owned, entry.record.GetItemNumber(), false);
    if (IsOneAtATime(entry.record.m_type) || owned.m_index == 0) ++slots;
  }
  if (slots > int64_t{kBaseInventorySlots} + held.extraSlots) return kMsgNoRoom;
  for (const auto& [currency, need] : barter.GetTotals()) {
    if (OwnedCount(lists, currency) < need) return kMsgNotEnoughCurrency;
  }
  for (const auto& [number, total] : totals) {
    if (OwnedCount(lists, number) + total > kPurchaseLimit) return kMsgAboveCap;
  }
  return 0;
}

Holdings CurrentHoldings() {
  Holdings held;
  held.lists = ContextItemLists();
  if (const EquipSlotState* worn = ContextEquipSlots()) held.wornItems = worn->CountWornItems();
  if (const ItemWindowState* windows = ContextItemWindows()) held.extraSlots = windows->m_extraInventorySlots;
  return held;
}

}  // namespace barter

void UIBarterItemPurchaseWnd::OnCreate(int width, int height) {
  AddTitle(kMsgChosenTitle, kChosenTitleWidth);
  AddGrip(width, height, kEdgeBottom);
  AddBar(width, BarLengthFor(height));
  const std::string base = std::string(kUIFolder) + "btn_buy";
  m_buttons[0] = wndparts::AddButton(this, new UIPurchaseButton(), kCmdBuy, width - kBuyRightLess,
                                     height - kButtonBottomLess, base + ".bmp", base + "_a.bmp", base + "_b.bmp");
  m_buttons[1] = AddNamedButton("btn_cancel", kCmdCancel, width - kCancelRightLess, height - kButtonBottomLess);
  StartRows(height);
}

int UIBarterItemPurchaseWnd::DragSource() const { return kDragFromPurchase; }

int UIBarterItemPurchaseWnd::DropSource() const { return kDragFromBarter; }

bool UIBarterItemPurchaseWnd::TakesAtOnce(const UIDraggedItem& drag) const {
  return IsOneAtATime(drag.fields.words[kDragWordType]);
}

int32_t UIBarterItemPurchaseWnd::AmountMode() const { return UIItemDropCntWnd::kModeBarterPurchase; }

void UIBarterItemPurchaseWnd::TakeDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  if (!drag || !barter || drag->Kind() == 0) return EndItemDrag();
  const BarterItemEntry entry = barter::EntryOfDrag(*drag);
  const std::string& number = entry.record.m_itemNumber;
  if (barter->CartContains(number)) {
    if (UIItemPurchaseWnd::IsSingleEquipmentType(entry.record.m_type)) return RefuseLine(kMsgSecondEquipment);
    if (IdRules::IsItemType18(entry.record.m_type)) return RefuseLine(kMsgSecondOfType18);
  }
  const int32_t amount = entry.record.m_count;
  if (amount < 1) return EndItemDrag();
  if (int64_t{barter->GetCartCountByNumber(number)} + amount > barter::kPurchaseLimit) {
    EndItemDrag();
    return RefuseAboveLimit(kMsgTooManyOfOne);
  }
  const float weight = barter->GetMarketWeight(number, entry.currencyItem);
  if (weight < 0.0f) return RefuseLine(kMsgNoSuchOffer);
  if (weight > 0.0f) {
    const UIPlayerWeight carried = GetUIHooks().playerWeight();
    const double free = static_cast<double>(carried.maxWeight) - carried.weight - barter->GetCartTotalWeight();
    const int64_t unit = static_cast<int64_t>(std::trunc(weight));
    // A unit below one weighs nothing whole: no division by zero.
    if (unit > 0 && static_cast<int64_t>(std::trunc(free)) / unit < amount) return RefuseLine(kMsgTooHeavy);
  }
  barter->MergeCartItem(entry);
  barter->RemoveMarketItem(entry);
  barter->RecalculateTotals();
  Rebuild();
  shoplist::RefreshWindow(kWindowIdBartermarket);
  EndItemDrag();
}

void UIBarterItemPurchaseWnd::Cancel() {
  SendModeMessage(kReqCloseShopWindows);
  if (CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr()) barter->Clear();
}

void UIBarterItemPurchaseWnd::Buy() {
  CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  if (!barter) return;
  if (const int refusal = barter::CheckPurchase(*barter, barter::CurrentHoldings()); refusal != 0) {
    if (refusal == kMsgAboveCap) RefuseAboveLimit(refusal);
    else shoplist::RedChatLine(refusal);
    HandleMessage(nullptr, kWndMsgCommand, kCmdCancel, 0, 0, 0);
    return;
  }
  SendModeMessage(kReqBarterBuy);
  Cancel();
}

int64_t UIBarterItemPurchaseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                               intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdBuy) Buy();
      else if (a1 == kCmdCancel) Cancel();
      return 0;
    case shoplist::kMsgTakeBack: TakeDrop(); return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
