// The cart: its refresh from the cart list, the grip's sizes, the counters, drops from the
// inventory and the storage, lifting with the Shift link, Alt + right moves and its saved place.
#include "windows/item/merchantitemwnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/itemwindowstate.h"
#include "context/storedvaluestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "world/mappropertymgr.h"

REGISTER_WINDOW(kWindowIdMerchantItem, UIMerchantItemWnd);

namespace {

constexpr int kCartMerchantMapProperty = 40;
constexpr uint32_t kCartRefusalColour = 255;
constexpr int kCartRefusedMsg = 2380;
constexpr int kCartTitleMsg = 222;
constexpr int kCartHoverMsg = 2551;
constexpr int kCartPiecesMsg = 588;
constexpr int kCartAmountMode = 8;
constexpr int kCartTitleWidth = 90;
constexpr int kCartTitleX = 16;
constexpr int kCartTitleY = 2;
constexpr int kCartLineHeight = 15;
constexpr int kCartCountWidth = 220;
constexpr int kCartCountBottomLess = 19;
constexpr int kCartScrollY = 14;
constexpr int kCartMinWidth = 232;
constexpr int kCartMaxWidth = 320;
constexpr int kCartMaxHeight = 240;
constexpr int kCartCloseRightLess = 14;
constexpr int kCartCloseY = 3;
constexpr int kCartNumIconX = 10, kCartNumIconBottomLess = 22;
constexpr int kCartNumX = 23;
constexpr int kCartWeightIconX = 75, kCartWeightIconBottomLess = 20;
constexpr int kCartWeightX = 90;
constexpr int kCartDefaultX = 200;
constexpr int kCartDefaultY = 120;

// The cart opens only on a map whose properties allow a shop; before the map properties exist no
// map does.
UIWindow* OpenCart(UIWindows& mgr, int id) {
  const CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
  if (!properties || !properties->GetProperty(ContextInterface()->m_mapPropertyType, kCartMerchantMapProperty)) {
    mgr.OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    mgr.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kCartRefusedMsg)), kCartRefusalColour,
                         0, 0);
    return nullptr;
  }
  return mgr.CreateWindowByRow(id);
}

int32_t CartItemCount() {
  const ItemListState* lists = ContextItemLists();
  return lists ? lists->m_cartItemCount : 0;
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdMerchantItem, OpenCart);

int UIMerchantGridBase::ResizedWidth(int requested) {
  const int w = std::clamp(requested, kCartMinWidth, kCartMaxWidth);
  const int offset = w - kDefaultWidth;
  // Toward zero on both sides of the default width.
  return kDefaultWidth + (offset < 0 ? -(-offset / kCell * kCell) : offset / kCell * kCell);
}

int UIMerchantGridBase::ResizedHeight(int requested) {
  const int h = std::clamp(requested, kDefaultHeight, kCartMaxHeight);
  return kDefaultHeight + (h - kDefaultHeight) / kCell * kCell;
}

std::string UIMerchantItemWnd::CounterText() {
  char text[96];
  std::snprintf(text, sizeof text, "Num: %d/%d Weight: %d/%d", CartItemCount(), StoredValues.cartCapacity,
                StoredValues.cartWeight, StoredValues.cartWeightLimit);
  return text;
}

const std::string& UIMerchantItemWnd::CountText() const {
  static const std::string kNone;
  return m_countText ? m_countText->m_fullText : kNone;
}

void UIMerchantItemWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText();
  title->Create(kCartTitleWidth, kCartLineHeight);
  title->Move(kCartTitleX, kCartTitleY);
  AddChild(title);
  title->SetText(GetMsgString(kCartTitleMsg), 1);
  m_countText = new UIStaticText();
  m_countText->Create(kCartCountWidth, kCartLineHeight);
  m_countText->Move(kCartTitleX, height - kCartCountBottomLess);
  AddChild(m_countText);
  m_countText->SetText(CounterText().c_str(), 0);
  CreateGridChildren(width, height, true);
  m_scrollBar->Move(width - kBarWidth, kCartScrollY);
  m_closeButton = AddCloseButton("Alt+W", width);
  m_columns = (width - kLeftMargin) / kCell;
  m_rows = (height - kFrameHeight) / kCell;
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  m_countText->SetShow(0);
}

void UIMerchantGridBase::RefillFrom(int32_t (ItemListState::*count)() const,
                                    void (ItemListState::*at)(CItemRecord&, int) const) {
  m_items.clear();
  for (const CItemRecord& record : ItemListRecords(count, at)) {
    if (record.m_index != 0) m_items.push_back(record);
  }
  Invalidate();
  UpdateScrollBar();
}

void UIMerchantGridBase::RestoreRect(UIRectInfo* info, int defaultX, int defaultY) {
  m_rectInfo = info;
  if (!info) return;
  if (info->width < kDefaultWidth || info->height < kDefaultHeight || !RecordOnScreen(*info)) {
    *info = UIRectInfo();
    PlaceRecord(*info, defaultX, defaultY, kDefaultWidth, kDefaultHeight);
  }
  HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, info->width, info->height, 0);
  Move(info->x, info->y);
}

bool UIMerchantGridBase::ResizeGrid(int requestedWidth, int requestedHeight) {
  const int width = ResizedWidth(requestedWidth);
  const int height = ResizedHeight(requestedHeight);
  if (width == m_w && height == m_h) return false;
  UIFrameWnd::Resize(width, height);
  m_columns = (m_w - kLeftMargin) / kCell;
  m_rows = (m_h - kFrameHeight) / kCell;
  PlaceGripAndBar(kCartScrollY, m_h - kFrameHeight);
  UpdateScrollBar();
  return true;
}

void UIMerchantGridBase::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

void UIMerchantGridBase::ShowDescription(const CItemRecord& record) {
  UIWindows* mgr = InstanceUIWindows();
  if (UIWindow* detail = mgr ? mgr->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

void UIMerchantGridBase::ShowRecordBalloon(const CItemRecord& record, int x, int y, int optionsMsg) {
  const std::string name = record.GetDisplayName();
  const std::string text =
      record.m_isIdentified && record.m_optionCount != 0
          ? FormatMessageText(GetMsgString(optionsMsg), {name, record.m_optionCount, record.m_count})
          : name + " " + std::to_string(record.m_count) + " " + GetMsgString(kCartPiecesMsg);
  ShowCellBalloon(x, y, record, text);
}

void UIMerchantItemWnd::ResizeTo(int requestedWidth, int requestedHeight) {
  ResizeGrid(requestedWidth, requestedHeight);
  if (m_countText) m_countText->Move(kCartTitleX, m_h - kCartCountBottomLess);
  if (m_closeButton) m_closeButton->Move(m_w - kCartCloseRightLess, kCartCloseY);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UIMerchantItemWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  UIWindows* mgr = InstanceUIWindows();
  if (RefuseDropDuringTrade()) return;
  if (mgr && (mgr->FindWindowById(kWindowIdSayDialog) || mgr->FindWindowById(kWindowIdChoose))) return EndItemDrag();
  if (!drag || (drag->Kind() != kDragFromInventory && drag->Kind() != kDragFromStorage)) return EndItemDrag();
  // The worn ammunition stays; the refusal ends the drag as every other does.
  if (drag->Kind() == kDragFromInventory && IsReservedItemDrag(drag->Index())) return EndItemDrag();
  if (drag->Count() == 1) {
    HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
    return;
  }
  dialogparts::AskItemAmount(kCartAmountMode);
}

void UIMerchantItemWnd::FinishDrop() {
  if (const UIDraggedItem* drag = ActiveDrag()) {
    if (drag->Kind() == kDragFromInventory) wndparts::SendToMode(kReqCartPut, drag->Index(), drag->Count());
    else if (drag->Kind() == kDragFromStorage) wndparts::SendToMode(kReqStorageToCart, drag->Index(), drag->Count());
  }
  EndItemDrag();
}

void UIMerchantItemWnd::OnLButtonDown(int x, int y) {
  if (y < kTitleHeight) UIFrameWnd::OnLButtonDown(x, y);
  if (ShellState.ReplayPlaybackActive) return;
  const CItemRecord shown = GetItemAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (shown.m_index == 0 || !mgr || mgr->FindWindowById(kWindowIdMerchantShopMake)) return;
  if (shown.m_listByte1 != 0) return;  // a move of it waits for the server
  const CItemRecord fresh = DragListCopy(kDragFromCart, &ItemListState::FindMerchantItem, shown.m_index);
  if (fresh.m_index == 0) return;
  if (plat::Window().IsKeyDown(VK_SHIFT)) InsertItemLinkIntoFocus(fresh);
}

void UIMerchantItemWnd::OnRButtonDown(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (record.m_index == 0 || !mgr) return;
  if (!plat::Window().IsKeyDown(VK_MENU)) return ShowDescription(record);
  if (mgr->FindWindowById(kWindowIdExchange) || mgr->FindWindowById(kWindowIdMerchantShopMake)) return;
  SendQuickMove({{kWindowIdStore, kReqCartToStorage}, {kWindowIdItem, kReqCartTake}}, record.m_index, record.m_count);
}

void UIMerchantItemWnd::OnMouseHover(int x, int y) { ShowRecordBalloon(GetItemAt(x, y), x, y, kCartHoverMsg); }

int64_t UIMerchantItemWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowIdMerchantItem)) return 0;
  switch (message) {
    case kWndMsgCommand: return 0;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) ResizeTo(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kWndMsgRefreshData:
      RefillFrom(&ItemListState::GetMerchantItemCount, &ItemListState::GetMerchantItemAt);
      return 0;
    case kWndMsgSetUp: RestoreRect(reinterpret_cast<UIRectInfo*>(a1), kCartDefaultX, kCartDefaultY); return 0;
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgStorageCounts:
      if (m_countText) m_countText->SetText(CounterText().c_str(), 0);
      Invalidate();
      return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIMerchantItemWnd::OnDraw() {
  UIItemBaseWnd::OnDraw();
  if (m_h == kTitleHeight) return;
  if (CBitmapRes* icon = LoadUIBitmap(std::string(kUIFolder) + "inventory\\icon_num.bmp")) {
    DrawBitmap(kCartNumIconX, m_h - kCartNumIconBottomLess, icon, true);
  }
  DrawCounter(kCartNumX, m_h - kCartCountBottomLess, CartItemCount(), StoredValues.cartCapacity);
  if (CBitmapRes* icon = LoadUIBitmap(std::string(kUIFolder) + "inventory\\icon_weight.bmp")) {
    DrawBitmap(kCartWeightIconX, m_h - kCartWeightIconBottomLess, icon, true);
  }
  DrawCounter(kCartWeightX, m_h - kCartCountBottomLess, StoredValues.cartWeight, StoredValues.cartWeightLimit);
}
