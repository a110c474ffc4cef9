// The mirror of a shop being set up: its list built from the cart or the inventory when it opens,
// lifting into the set-up window, drops back from the set-up and sell lists, the grip, the saved
// place and its state records.
#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/merchantitemwnd.h"

REGISTER_WINDOW_WITH(kWindowIdMerchantMirrorItem, MirrorVending, UIMerchantMirrorItemWnd(0));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreMirror, MirrorBuyingStore, UIMerchantMirrorItemWnd(1));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreMirrorSell, MirrorSellToStore, UIMerchantMirrorItemWnd(2));

namespace {

constexpr int kMirrorTitleTexts[3] = {232, 1733, 1738};
constexpr int kMirrorHoverMsg = 2756;
constexpr int kMirrorTitleWidth = 150;
constexpr int kMirrorTitleX = 16, kMirrorTitleY = 2, kMirrorTitleHeight = 15;
constexpr int kMirrorScrollY = 14;
constexpr int32_t kFromVendingSetup = 10;
constexpr int32_t kFromBuyingSetup = 19;
constexpr int32_t kFromSellList = 21;
constexpr int32_t kMirrorDragKinds[3] = {11, 20, 22};
constexpr int32_t kAmountModeSellMirror = 18;
constexpr int32_t kAmountModeMirror = 10;
constexpr int kMirrorDefaultY = 120;

}  // namespace

int32_t UIMerchantMirrorItemWnd::DragKindOf(int32_t mode) {
  return kMirrorDragKinds[std::clamp<int32_t>(mode, kModeVending, kModeSellToStore)];
}

void UIMerchantMirrorItemWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText();
  title->Create(kMirrorTitleWidth, kMirrorTitleHeight);
  title->Move(kMirrorTitleX, kMirrorTitleY);
  AddChild(title);
  title->SetText(GetMsgString(kMirrorTitleTexts[std::clamp<int32_t>(m_mirrorMode, 0, 2)]), 1);
  CreateGridChildren(width, height, true);
  m_scrollBar->Move(width - kBarWidth, kMirrorScrollY);
  if (ItemListState* context = ContextItemLists()) {
    if (m_mirrorMode == kModeBuyingStore) ContextBuildMirrorListFromInventory();
    else if (m_mirrorMode == kModeSellToStore) ContextBuildMirrorListFromInventoryB();

    // A replay being played brings the mirror's list from its own records.
    else if (!ShellState.ReplayPlaybackActive) context->CopyMerchantListToMirror();
  }
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIMerchantMirrorItemWnd::Refresh() {
  RefillFrom(&ItemListState::GetMirrorItemCount, &ItemListState::GetMirrorItemAt);
}

void UIMerchantMirrorItemWnd::OnLButtonDown(int x, int y) {
  if (y < kTitleHeight) UIFrameWnd::OnLButtonDown(x, y);
  if (ShellState.ReplayPlaybackActive) return;
  const CItemRecord shown = GetItemAt(x, y);
  const ItemListState* lists = ContextItemLists();
  if (shown.m_index == 0 || !lists) return;
  CItemRecord fresh;
  lists->FindMirrorItem(fresh, shown.m_index);
  if (fresh.m_index != 0) StartItemDrag(DragKindOf(m_mirrorMode), fresh, fresh.m_count);
}

void UIMerchantMirrorItemWnd::OnRButtonDown(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (record.m_index == 0 || !mgr) return;
  if (!plat::Window().IsKeyDown(VK_MENU)) return ShowDescription(record);
  const ItemListState* lists = ContextItemLists();
  CItemRecord fresh;
  if (lists) lists->FindMirrorItem(fresh, record.m_index);
  if (fresh.m_index == 0) return;
  // The whole entry goes into the set-up list at once.
  for (const auto& [setup, kind] : {std::pair{kWindowIdMerchantShopMake, kMirrorDragKinds[kModeVending]},
                                    std::pair{kWindowIdBuyingStoreMake, kMirrorDragKinds[kModeBuyingStore]}}) {
    if (UIWindow* target = mgr->FindWindowById(setup)) {
      StartItemDrag(kind, fresh, fresh.m_count);
      target->HandleMessage(this, kMsgFinishDrop, 0, 0, 0, 0);
      return;
    }
  }
}

void UIMerchantMirrorItemWnd::OnMouseHover(int x, int y) { ShowRecordBalloon(GetItemAt(x, y), x, y, kMirrorHoverMsg); }

void UIMerchantMirrorItemWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag) return EndItemDrag();
  const int32_t kind = drag->Kind();
  if (kind == kFromBuyingSetup || ((kind == kFromVendingSetup || kind == kFromSellList) && drag->Count() == 1)) {
    HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
    return;
  }
  if (kind != kFromVendingSetup && kind != kFromSellList) return EndItemDrag();
  dialogparts::AskItemAmount(m_mirrorMode == kModeSellToStore ? kAmountModeSellMirror : kAmountModeMirror);
}

void UIMerchantMirrorItemWnd::FinishDrop() {
  ItemListState* lists = ContextItemLists();
  if (const UIDraggedItem* drag = ActiveDrag(); drag && lists) {
    const CItemRecord record = RecordOfDrag(*drag);
    switch (drag->Kind()) {
      case kFromVendingSetup:
        if (lists->GetShopSetupAmount(record.m_index) != 0) {
          lists->AddMirrorItem(record, kModeVending);
          lists->RemoveShopSetupItem(record, false);
        }
        break;
      case kFromBuyingSetup:
        if (lists->AddMirrorItem(record, m_mirrorMode)) lists->RemoveShopSetupItem(record, m_mirrorMode != 0);
        break;
      case kFromSellList:
        lists->AddMirrorItem(record, m_mirrorMode);
        lists->RemoveVendorPurchase(record);
        if (UIWindows* mgr = InstanceUIWindows()) {
          if (UIWindow* sell = mgr->FindWindowById(kWindowIdBuyingStoreItemSell)) {
            sell->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
          }
        }
        break;
      default: break;
    }
  }
  EndItemDrag();
}

UIStateRecords UIMerchantMirrorItemWnd::GetStateRecords() { return EmptyStateBlock(kRecordBegin, kRecordEnd); }

int64_t UIMerchantMirrorItemWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                               intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: return 0;
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) {
        ResizeGrid(static_cast<int>(a2), static_cast<int>(a3));
        if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
      }
      return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: RestoreRect(reinterpret_cast<UIRectInfo*>(a1), 0, kMirrorDefaultY); return 0;
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgRestoreState:
      if (a1) {
        // A second opening record ends the walk; the end record asks for the list again.
        ReadStateBlock(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)),
                       kRecordBegin, kRecordBegin, [this](uint16_t tag, std::span<const uint8_t>) {
                         if (tag == kRecordEnd) Refresh();
                       });
      }
      return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
