// The inventory: its tabs and filters, the refresh and its trace, the saved layout, minimising,
// lifting, drops by source kind and their finish, and the count under the grid.
#include "windows/item/itemwnd.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/itemwindowstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/shownvaluewindows.h"
#include "ui/skinmgr.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdeallocknotice.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/makewnds.h"
#include "windows/item/refiningwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItem, UIItemWnd);
WINDOW_SHOWS_VALUES(kWindowIdItem, Inventory, ShownValueBit(ShownValue::kItemCounts));

namespace {

constexpr int kMsgInventoryTitle = 106;
constexpr int kTabTexts[UIItemWnd::kTabCount] = {1465, 2050, 1471, 2051};
constexpr uint32_t kFavoritesTabColour = 0xFFDECE;
constexpr int kTabThickness = 17;
constexpr int kTabPadding = 10;
constexpr int kTabX = 3;
constexpr int kTabY = 18;
constexpr int kCountX = 35;
constexpr int kCountBottomLess = 15;
constexpr int kInventoryDefaultX = 0;
constexpr int kInventoryDefaultY = 120;
constexpr int kInventoryDefaultWidth = 280;
constexpr int kInventoryDefaultHeight = 120;
constexpr int kTitleButtonX = 3;
constexpr int kMinimizeRightLess = 28;
constexpr int kCloseRightLess = 14;
constexpr int kTitleButtonY = 3;
constexpr int32_t kMenuIconCommand = 269;
constexpr int32_t kMenuIconInventory = 177;
constexpr uint8_t kToOtherTab = 1;
constexpr uint8_t kToFavorites = 0;
constexpr int32_t kMsgMailAttach = 104;
constexpr int32_t kConfirmedUseItem = 12802;
constexpr int kMsgConfirmUse = 2373;
constexpr int kMsgConfirmOpen = 1226;
constexpr int kMsgNoMagnifier = 2735;
constexpr int32_t kArrowType = 6;
constexpr int32_t kBoxType = 18;
constexpr int kYesNoBox = 2;
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;
constexpr int32_t kMagnifiers[] = {611, 12325};
constexpr int kDropLockWidth = 14;
constexpr int kDropLockHeight = 11;
constexpr int kDropLockX = 79;
constexpr int kDropLockBottomLess = 16;
constexpr int kMsgDropLockTip = 2843;
constexpr int kCompareSize = 12;
constexpr int kCompareX = 103;
constexpr int kCompareBottomLess = 17;
constexpr int kMsgCompareTip = 2842;
constexpr int kIconNumX = 23;
constexpr int kIconNumBottomLess = 17;
constexpr int kMsgIconNumTip = 3560;
constexpr int kDealLockX = 124;
constexpr int kDealLockBottomLess = 19;
constexpr int kMsgDealLockTip = 2952;
constexpr int kSortX = 157;
constexpr int kSortBottomLess = 19;
constexpr int kMsgSortTip = 3007;
// The deal-lock button's normal, hover and pressed looks: open, then locked.
constexpr const char* kDealLockLooks[2][3] = {
    {"bt_itemDeal_lock_off.bmp", "bt_itemDeal_lock_over.bmp", "bt_itemDeal_lock_press.bmp"},
    {"bt_itemDeal_lock_on.bmp", "bt_itemDeal_lock_on_over.bmp", "bt_itemDeal_lock_on_press.bmp"}};
constexpr int kNoticeX = 30;
constexpr int kNoticeBottomLess = 50;

// The item types of the three ordinary tabs.
bool IsOneOf(int32_t type, std::initializer_list<int32_t> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Closing the inventory clears the marks of new items and tells the menu icons.
bool CloseInventory(UIWindows& mgr, int id) {
  if (ItemListState* lists = ContextItemLists()) lists->ClearInventoryFlagB();
  const bool closed = mgr.RunUsualCloseStep(id);
  if (UIWindow* menu = mgr.FindWindowById(kWindowIdMenuIcon)) {
    menu->HandleMessage(nullptr, kWndMsgCommand, kMenuIconCommand, kMenuIconInventory, 0, 0);
  }
  return closed;
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdItem, CloseInventory);

bool UIItemWnd::IsListedOnTab(const CItemRecord& record, int tab, int32_t radio1, int32_t radio2, int32_t radio3) {
  if (record.m_index == 0) return false;
  if (record.m_flagA == 1) return tab == kFavoritesTab;
  const int32_t type = record.m_type;
  switch (tab) {
    case 0:
      if (radio1 == 0) return type == 0;
      if (radio1 == 2) return type == 1 || type == 2;
      if (radio1 == 3) return IsOneOf(type, {0, 1, 2, 18});
      return false;
    case 1:
      if (radio2 == 0) return IsOneOf(type, {5, 8, 9});
      if (radio2 == 1) return IsOneOf(type, {4, 11, 12, 13, 14});
      if (radio2 == 3) return IsOneOf(type, {4, 5, 8, 9, 11, 12, 13, 14, 15});
      return false;
    case 2: return radio3 == 4 && IsOneOf(type, {3, 6, 7, 10, 16, 17, 19});
    default: return false;
  }
}

std::string UIItemWnd::CountText(int32_t held, int32_t limit) {
  return std::to_string(held) + "/" + std::to_string(limit);
}

void UIItemWnd::SetFilters(int32_t radio1, int32_t radio2, int32_t radio3) {
  m_curRadio1 = radio1;
  m_curRadio2 = radio2;
  m_curRadio3 = radio3;
}

void UIItemWnd::OnCreate(int width, int height) {
  CreateGridChildren(width, height, true);
  m_baseButton = AddBaseButton();
  m_minimizeButton = AddMinimizeButton("Ctrl+E", width);
  m_closeButton = AddCloseButton("Alt+E", width);
  m_orgHeight = height;
  m_tabControl = new UITabControl();
  m_tabControl->Create(0, kTabThickness, kTabPadding, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int text : kTabTexts) m_tabControl->AddTab(GetMsgString(text));
  if (m_tabControl->m_tabColors.size() > static_cast<size_t>(kFavoritesTab)) {
    m_tabControl->m_tabColors[kFavoritesTab] = static_cast<int32_t>(kFavoritesTabColour);
  }
  m_tabControl->Move(kTabX, kTabY);
  AddChild(m_tabControl);
  BuildBottomControls(height);
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

int UIItemWnd::HeightWithTabs(int requested) const {
  // The grid is never lower than the tabs stacked along its left edge.
  const int tabs = m_tabControl ? m_tabControl->GetHeight() : 0;
  const int h = std::clamp(requested, kMinGripHeight, kMaxGripHeight);
  const int rows = (std::max(h, tabs + kFrameHeight) - tabs - kFrameHeight) / kCell;
  return tabs + kFrameHeight + kCell * rows;
}

void UIItemWnd::BuildBottomControls(int height) {
  const ItemWindowState* locks = ContextItemWindows();
  const UIWindows* mgr = InstanceUIWindows();
  m_dropLockCheck = new UICheckBox();
  m_dropLockCheck->Create(kDropLockWidth, kDropLockHeight);
  m_dropLockCheck->SetBitmaps(InventoryPicturePath("item_drop_lock_on.bmp"),
                              InventoryPicturePath("item_drop_lock_off.bmp"));
  m_dropLockCheck->SetCheckQuiet(locks ? locks->m_itemDropLock : 0);
  m_dropLockCheck->SetToolTip(GetMsgString(kMsgDropLockTip));
  AddChild(m_dropLockCheck);
  m_compareCheck = new UICheckBox();
  m_compareCheck->Create(kCompareSize, kCompareSize);
  m_compareCheck->SetBitmaps(InventoryPicturePath("item_compare_on.bmp"), InventoryPicturePath("item_compare_off.bmp"));
  m_compareCheck->SetId(kCmdCompare);
  m_compareCheck->SetCheckQuiet(mgr ? mgr->m_itemCompareOn : 0);
  m_compareCheck->SetToolTip(GetMsgString(kMsgCompareTip));
  AddChild(m_compareCheck);
  const std::string icons = InventoryPicturePath("icon_num.bmp");
  m_iconNumButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdIconNumbers, kIconNumX,
                                        height - kIconNumBottomLess, icons, icons, icons);
  m_iconNumButton->SetToolTip(GetMsgString(kMsgIconNumTip));
  m_dealLockButton =
      wndparts::AddButton(this, new UIBitmapButton(), kCmdDealLock, kDealLockX, height - kDealLockBottomLess,
                          InventoryPicturePath(kDealLockLooks[0][0]), InventoryPicturePath(kDealLockLooks[0][1]),
                          InventoryPicturePath(kDealLockLooks[0][2]));
  if (locks && locks->m_itemDealLock) TakeDealLockBitmaps(true);
  m_dealLockButton->SetToolTip(GetMsgString(kMsgDealLockTip));
  m_sortButton = wndparts::AddButton(this, new UIBitmapButton(), kCmdSort, kSortX, height - kSortBottomLess,
                                     InventoryPicturePath("bt_sort.bmp"), InventoryPicturePath("bt_sort_over.bmp"),
                                     InventoryPicturePath("bt_sort_press.bmp"));
  m_sortButton->SetToolTip(GetMsgString(kMsgSortTip));
  PlaceBottomControls(height);
}

void UIItemWnd::PlaceBottomControls(int height) {
  if (m_dropLockCheck) m_dropLockCheck->Move(kDropLockX, height - kDropLockBottomLess);
  if (m_compareCheck) m_compareCheck->Move(kCompareX, height - kCompareBottomLess);
  if (m_iconNumButton) m_iconNumButton->Move(kIconNumX, height - kIconNumBottomLess);
  if (m_dealLockButton) m_dealLockButton->Move(kDealLockX, height - kDealLockBottomLess);
  if (m_lockNotice) m_lockNotice->Move(kNoticeX, height - kNoticeBottomLess);
  if (m_sortButton) m_sortButton->Move(kSortX, height - kSortBottomLess);
}

void UIItemWnd::TakeDealLockBitmaps(bool locked) {
  if (!m_dealLockButton) return;
  for (int state = 0; state < 3; ++state) {
    m_dealLockButton->SetBitmapName(InventoryPicturePath(kDealLockLooks[locked ? 1 : 0][state]).c_str(), state);
  }
  m_dealLockButton->Resize(m_dealLockButton->m_bitmapWidth, m_dealLockButton->m_bitmapHeight);
}

bool UIItemWnd::LockedView() const {
  const ItemWindowState* locks = ContextItemWindows();
  return m_curTab == kFavoritesTab && locks && locks->m_itemDealLock == 1;
}

void UIItemWnd::ToggleDealLock() {
  ItemWindowState* locks = ContextItemWindows();
  if (!locks) return;
  if (locks->m_itemDealLock == 1) {
    CloseLockNotice();
    locks->m_itemDealLock = 0;
  } else {
    if (!m_lockNotice) {
      m_lockNotice = new UINoticeMessageBox_LockSellItem();
      m_lockNotice->Create(UINoticeMessageBox_LockSellItem::kWidth, UINoticeMessageBox_LockSellItem::kHeight);
      m_lockNotice->Move(kNoticeX, m_h - kNoticeBottomLess);
      AddChild(m_lockNotice);
    }
    locks->m_itemDealLock = 1;
  }
  TakeDealLockBitmaps(locks->m_itemDealLock == 1);
  if (m_dealLockButton) m_dealLockButton->Invalidate();
  Refresh();
}

void UIItemWnd::CloseLockNotice() {
  if (!m_lockNotice) return;
  UIWindow* notice = m_lockNotice;
  m_lockNotice = nullptr;
  RemoveChild(notice, true);
  Invalidate();
}

void UIItemWnd::OnProcess() {
  if (m_lockNotice) m_lockNotice->OnProcess();
}

void UIItemWnd::Refresh() {
  // The notice shows over the favourites it guards; the lock and the sort work on that tab only.
  if (m_lockNotice) m_lockNotice->SetShow(LockedView() ? 1 : 0);
  const bool favorites = m_curTab == kFavoritesTab;
  if (m_dealLockButton && (m_dealLockButton->m_disabled != 0) == favorites) m_dealLockButton->SetActive(favorites);
  if (m_sortButton && (m_sortButton->m_disabled != 0) == favorites) m_sortButton->SetActive(favorites);
  const ItemWindowState* state = ContextItemWindows();
  if (m_curTab == kFavoritesTab && state && state->m_favoritesSorted) {
    LoadFavoriteItems();
    TraceTab();
    return;
  }
  m_items.clear();
  for (const CItemRecord& record :
       ItemListRecords(&ItemListState::GetInventoryCount, &ItemListState::GetInventoryItemAt)) {
    if (IsListedOnTab(record, m_curTab, m_curRadio1, m_curRadio2, m_curRadio3)) m_items.push_back(record);
  }
  Invalidate();
  UpdateScrollBar();
  TraceTab();
  TraceTabPlaces();
}

void UIItemWnd::TraceTab() const {
  std::string line;
  for (const CItemRecord& r : m_items) line += " " + r.m_itemNumber + "x" + std::to_string(r.m_count);
  plat::LogTrace("ui: inventory tab %d:%s", m_curTab, line.c_str());
}

void UIItemWnd::TraceTabPlaces() const {
  if (!m_tabControl || !plat::TraceEnabled()) return;
  int gx = 0, gy = 0;
  m_tabControl->GetGlobalPos(gx, gy);
  for (int tab = 0; tab < m_tabControl->GetTabCount() && tab < static_cast<int>(m_tabControl->m_tabSizes.size());
       ++tab) {
    const int along = m_tabControl->TabStart(tab);
    const int size = m_tabControl->m_tabSizes[static_cast<size_t>(tab)];
    if (m_tabControl->IsHorizontal()) {
      plat::LogTrace("ui: inventory tab %d at %d %d %d %d", tab, gx + along, gy, size, m_tabControl->GetHeight());
    } else {
      plat::LogTrace("ui: inventory tab %d at %d %d %d %d", tab, gx, gy + along, m_tabControl->GetWidth(), size);
    }
  }
}

void UIItemWnd::Restore(UIRectInfo* info) {
  m_savedInfo = info;
  if (!info) return;
  const bool valid = RecordOnScreen(*info) && info->curTab >= 0 && info->curTab <= kFavoritesTab &&
                     info->curRadio1 <= kRestoredRadio1 && info->curRadio2 <= kRestoredRadio2 &&
                     info->curRadio3 <= kRestoredRadio3;
  if (!valid) {
    *info = UIRectInfo();
    PlaceRecord(*info, kInventoryDefaultX, kInventoryDefaultY, kInventoryDefaultWidth, kInventoryDefaultHeight);
    info->orgHeight = kInventoryDefaultHeight;
    info->curRadio1 = kRestoredRadio1;
    info->curRadio2 = kRestoredRadio2;
    info->curRadio3 = kRestoredRadio3;
  }
  HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, info->width, info->orgHeight, 0);
  m_curTab = info->curTab;
  SetFilters(kRestoredRadio1, kRestoredRadio2, kRestoredRadio3);
  if (m_tabControl) m_tabControl->SetCurTab(m_curTab);
  Invalidate();
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  if (info->height != info->orgHeight) ToggleMinimized();
  Move(info->x, info->y);
  TraceTabPlaces();
}

void UIItemWnd::SaveLayout() {
  if (!m_savedInfo) return;
  SaveWindowRect(m_savedInfo, *this, m_orgHeight);
  m_savedInfo->curTab = m_curTab;
  m_savedInfo->curRadio1 = m_curRadio1;
  m_savedInfo->curRadio2 = m_curRadio2;
  m_savedInfo->curRadio3 = m_curRadio3;
}

void UIItemWnd::ToggleMinimized() {
  int height = m_orgHeight;
  if (m_h != kTitleHeight) {
    m_orgHeight = m_h;
    height = kTitleHeight;
  }
  UIFrameWnd::Resize(m_w, height);
  if (UIWindows* mgr = InstanceUIWindows()) {
    mgr->RememberWindowRect(this);
    mgr->BringToFront(this);
  }
}

void UIItemWnd::SendTabMove(int32_t index, bool toFavorites) {
  std::vector<uint8_t> packet = {static_cast<uint8_t>(kPacket0907 & 0xFF), static_cast<uint8_t>(kPacket0907 >> 8),
                                 static_cast<uint8_t>(index & 0xFF), static_cast<uint8_t>((index >> 8) & 0xFF),
                                 toFavorites ? kToFavorites : kToOtherTab};
  dialogparts::SendPacket(std::move(packet));
}

void UIItemWnd::OnDrop(int x, int y, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag) return EndItemDrag();
  switch (drag->Kind()) {
    case kDragFromInventory:
      if (drag->dropTarget == m_tabControl && m_tabControl) {
        SendTabMove(drag->Index(), m_tabControl->GetTabAt(x, y) == kFavoritesTab);
      }
      return EndItemDrag();
    case kDragFromStorage:
    case kDragFromCart:
    case kDragFromMail:
      if (drag->Count() == 1) {
        HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
        return;
      }
      dialogparts::AskItemAmount(UIItemDropCntWnd::kModeInventory);
      return;
    case kDragKindEquipped:
    case kDragKindSpecialEquipped:
    case kDragFromSwapFirst:
    case kDragFromSwapSecond: HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0); return;
    case kDragKindRefining:
      // The item dragged back out of the refining window: the window empties.
      if (UIWindows* mgr = InstanceUIWindows()) {
        if (auto* refining = dynamic_cast<UIRefiningWnd*>(mgr->FindWindowById(kWindowIdRefining))) refining->ResetAll();
      }
      return EndItemDrag();
    case kDragKindNamedPicture:
      // A material dragged back out of the make process goes back into the inventory.
      if (UIWindows* mgr = InstanceUIWindows()) {
        if (UIWindow* process = mgr->FindWindowById(kWindowIdMakeTargetProcess)) {
          process->HandleMessage(this, UIMakeTargetProcessWnd::kMsgReturnMaterial,
                                 reinterpret_cast<intptr_t>(drag->fields.texts[kDragTextName].c_str()), 0, 0, 0);
        }
      }
      return EndItemDrag();
    default: return EndItemDrag();
  }
}

void UIItemWnd::FinishDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  if (drag) {
    const int32_t extra = drag->fields.words[kDragWordSource];
    switch (drag->Kind()) {
      case kDragKindEquipped: wndparts::SendToMode(kReqUnequipItem, extra, 0); break;
      case kDragKindSpecialEquipped: wndparts::SendToMode(kReqUnequipItem, extra, 1); break;
      case kDragFromSwapFirst: wndparts::SendToMode(kReqSwapEquipRemove, extra, 0); break;
      case kDragFromSwapSecond: wndparts::SendToMode(kReqSwapEquipRemove, extra, 1); break;
      case kDragFromStorage: wndparts::SendToMode(kReqStorageTake, drag->Index(), drag->Count()); break;
      case kDragFromCart: wndparts::SendToMode(kReqCartTake, drag->Index(), drag->Count()); break;
      case kDragFromMail:
        if (UIWindows* mgr = InstanceUIWindows()) {
          if (UIWindow* compose = mgr->FindWindowById(kWindowIdMailCompose)) {
            compose->HandleMessage(nullptr, kMsgMailAttach, drag->Index(), drag->Count(), 0, 0);
          }
        }
        break;
      default: break;
    }
  }
  EndItemDrag();
}

void UIItemWnd::OnLButtonDown(int x, int y) {
  if (PressOnTitleBar(x, y) || ShellState.ReplayPlaybackActive) return;
  const CItemRecord shown = GetItemAt(x, y);
  if (shown.m_index == 0 || shown.m_listByte1 != 0) return;
  const CItemRecord fresh = DragListCopy(kDragFromInventory, &ItemListState::GetInventoryItem, shown.m_index);
  if (fresh.m_index == 0) return;
  // With Shift the item's link goes into the focused input, chosen by its control id.
  if (plat::Window().IsKeyDown(VK_SHIFT)) InsertItemLinkIntoFocus(fresh);
}

void UIItemWnd::OnLButtonDblClk(int x, int y) {
  if (y <= kTitleHeight - 1) {
    HandleMessage(nullptr, kWndMsgCommand, kCmdMinimize, 0, 0, 0);
    return;
  }
  if (plat::Window().IsKeyDown(VK_SHIFT)) return;
  const CItemRecord record = GetItemAt(x, y);
  if (record.m_index != 0) UseOrWear(record);
}

void UIItemWnd::UseOrWear(const CItemRecord& record) {
  const int32_t index = record.m_index;
  const int32_t type = record.m_type;
  UIWindows* mgr = InstanceUIWindows();
  if (IsOneOf(type, {0, 1, 2})) {
    if (record.GetItemNumber() == kConfirmedUseItem && mgr &&
        mgr->MessageBox(GetMsgString(kMsgConfirmUse), kYesNoBox, 1, 0, 0, UIMessageBox::kKoreanCaption, kBoxWidth,
                        kBoxHeight, 0) == kBtnNo) {
      return;
    }
    wndparts::SendToMode(kReqUseItem, index);
    return;
  }
  if (IsOneOf(type, {3, 7})) return;
  if (type == kArrowType) {
    wndparts::SendToMode(kReqSelectArrowItem, index);
    return;
  }
  if (IsOneOf(type, {10, 16, 17, 19})) {
    if (record.m_wearState == 0) wndparts::SendToMode(kReqEquipPlain, index, record.m_wearLocation);
    return;
  }
  if (type == kBoxType) {
    const std::string text = FormatMessageText(GetMsgString(kMsgConfirmOpen), {record.GetDisplayName()});
    if (mgr && mgr->MessageBox(text.c_str(), kYesNoBox, 1, 0, 0, UIMessageBox::kKoreanCaption, kBoxWidth, kBoxHeight,
                               0) == kBtnYes) {
      wndparts::SendToMode(kReqUseItem, index);
    }
    return;
  }
  if (!record.m_isIdentified || record.m_wearLocation == 0 || record.m_wearState != 0) return;
  if (UIWindow* refining = mgr ? mgr->FindWindowById(kWindowIdRefining) : nullptr) {
    refining->HandleMessage(this, kWndMsgRefreshData, index, 0, 0, 0);
    return;
  }
  wndparts::SendToMode(kReqEquipItem, index, record.m_wearLocation);
}

void UIItemWnd::Appraise(const CItemRecord& record) {
  if (IdRules::IsPetEggItem(record.GetItemNumber())) return;
  const ItemListState* lists = ContextItemLists();
  int32_t magnifiers = 0;
  if (lists) {
    for (int32_t number : kMagnifiers) {
      CItemRecord held;
      lists->FindInventoryItemByNumber(held, number, false);
      magnifiers += held.m_index != 0 ? held.m_count : 0;
    }
  }
  if (magnifiers < 1) shoplist::RedChatLine(kMsgNoMagnifier);
  // The server decides whether the appraisal goes through.
  if (m_curTab != kEquipmentTab || record.m_isIdentified) return;
  const auto index = static_cast<uint16_t>(record.m_index);
  dialogparts::SendPacket({static_cast<uint8_t>(kPacket0A35 & 0xFF), static_cast<uint8_t>(kPacket0A35 >> 8),
                           static_cast<uint8_t>(index & 0xFF), static_cast<uint8_t>(index >> 8)});
}

void UIItemWnd::OnRButtonDown(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  if (record.m_index == 0) return;
  const bool alt = plat::Window().IsKeyDown(VK_MENU);
  const bool ctrl = plat::Window().IsKeyDown(VK_CONTROL);
  if (ctrl) {
    Appraise(record);
    return;
  }
  if (alt) {
    QuickMove(record);
    return;
  }
  UIWindows* mgr = InstanceUIWindows();
  if (UIWindow* detail = mgr ? mgr->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

void UIItemWnd::QuickMove(const CItemRecord& record) {
  UIWindows* mgr = InstanceUIWindows();
  const ItemListState* lists = ContextItemLists();
  if (!mgr || !lists) return;
  // Not while an NPC talks.
  if (mgr->FindWindowById(kWindowIdSayDialog) || mgr->FindWindowById(kWindowIdChoose)) return;
  CItemRecord fresh;
  lists->GetInventoryItem(fresh, record.m_index);
  if (fresh.m_index == 0) return;
  StartItemDrag(kDragFromInventory, fresh, fresh.m_count);
  // A refused move ends the drag it started: the worn ammunition, a move still unanswered, or no
  // window to take it.
  const bool sent = !IsReservedItemDrag(fresh.m_index) && SendQuickMove({{kWindowIdStore, kReqStoragePut},
                                                                         {kWindowIdExchange, kReqTradeAddItem},
                                                                         {kWindowIdMerchantItem, kReqCartPut}},
                                                                        fresh.m_index, fresh.m_count);
  if (!sent) EndItemDrag();
}

void UIItemWnd::OnMouseHover(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  ShowCellBalloon(x, y, record, HoverText(record));
}

int64_t UIItemWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnClose && sender && sender == m_lockNotice) {
        CloseLockNotice();
      } else if (a1 == kBtnClose) {
        wndparts::CloseWindowOf(kWindowIdItem);
      } else if (a1 == kCmdCompare) {
        if (UIWindows* mgr = InstanceUIWindows()) mgr->m_itemCompareOn = a2 != 0 ? 1 : 0;
      } else if (a1 == kCmdDealLock) {
        ToggleDealLock();
      } else if (a1 == kCmdIconNumbers) {
        wndparts::SendToMode(kReqRequestB14);
      } else if (a1 == kCmdMinimize) {
        ToggleMinimized();
      } else if (a1 == kCmdDropLock) {
        if (ItemWindowState* locks = ContextItemWindows()) locks->m_itemDropLock = locks->m_itemDropLock ? 0 : 1;
      } else if (a1 == kCmdSort && m_curTab == kFavoritesTab) {
        if (ItemWindowState* state = ContextItemWindows()) state->m_favoritesSorted = 1;
        LoadFavoriteItems();
      }
      return 0;
    case kWndMsgResize:
      if (a1 != UIResizer::kEdgeBottomRight) return 0;
      ApplyGridSize(GripWidth(static_cast<int>(a2)), HeightWithTabs(static_cast<int>(a3)));
      m_orgHeight = m_h;
      if (m_minimizeButton) m_minimizeButton->Move(m_w - kMinimizeRightLess, kTitleButtonY);
      if (m_closeButton) m_closeButton->Move(m_w - kCloseRightLess, kTitleButtonY);
      if (m_baseButton) m_baseButton->Move(kTitleButtonX, kTitleButtonY);
      PlaceBottomControls(m_h);
      return 0;
    case kWndMsgTabChosen:
      m_curTab = static_cast<int32_t>(std::clamp<intptr_t>(a1, 0, kFavoritesTab));
      HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
      return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: Restore(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgFinishDrop: FinishDrop(); return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMsgInventoryTitle), m_w);
  if (m_h == kTitleHeight) return;
  DrawEdges(m_h - kFrameHeight);
  DrawButtonBar(0, m_w, 1);
  CBitmapRes* lockedSlot = LockedView() ? LoadUIBitmap(InventoryPicturePath("itemwin_mid_lock.bmp")) : nullptr;
  const int columns = (m_w - kLeftMargin) / kCell;
  const int rows = (m_h - kFrameHeight) / kCell;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (lockedSlot) DrawBitmap(kLeftMargin + kCell * c, kTitleHeight + kCell * r, lockedSlot, true);
      else DrawSlotBackground(kLeftMargin + kCell * c, kTitleHeight + kCell * r);
    }
  }
  DrawRecords();
  const ItemListState* lists = ContextItemLists();
  const int32_t held = lists ? lists->GetInventoryCount() : 0;
  const ItemWindowState* state = ContextItemWindows();
  const int32_t limit = kBaseSlots + (state ? state->m_extraInventorySlots : 0);
  DrawCounter(kCountX, m_h - kCountBottomLess, held, limit);
}
