// The storage's rows shared by its three windows, and the category and search windows: their
// refresh, sort and search, the grip's sizes, the saved layout and their drops.
#include <algorithm>
#include <cstdio>
#include <string>

#include "context/contextaccess.h"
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
#include "platform/log.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/itemstorewnd.h"

namespace {

constexpr int kStoreRowNameFont = 12;
constexpr int kStoreNameTextY = 12;  // the name's line below the row's top, beside the icon
constexpr int kStoreHoverMsg = 2600;
constexpr int kSubGripSize = 16;
constexpr int kSubMaxWidth = 320;
constexpr int kSubMinHeight = 145;
constexpr int kSubMaxHeight = 336;
constexpr int kSubHeightBase = 160;  // heights round to a cell from here
constexpr int kSubBottomRows = 38;
constexpr int kSubTitleY = 2;
constexpr int kSubTitleX = 16;
constexpr int kSubTitleHeight = 15;
constexpr int kSubTitleWidthLess = 32;
constexpr int kSubCountX = 16;
constexpr int kSubCountBottomLess = 20;
constexpr int kSubNameRightLess = 76;
constexpr int kSubNameX = 50;
constexpr int kFindCloseRightLess = 16;
constexpr int kFindCloseY = 3;
constexpr int kFindDefaultX = 510;
constexpr int kFindDefaultY = 360;
constexpr int kFindDefaultWidth = 280;
constexpr int kFindDefaultHeight = 312;
constexpr int kSubDefaultPlaces[storelists::kCategoryCount][2] = {{210, 50},  {60, 50},  {210, 205}, {60, 205},
                                                                  {210, 360}, {60, 360}, {210, 515}, {60, 515}};

bool StoreRectOnScreen(const UIRectInfo& r, int minWidth, int minHeight) {
  return r.width >= minWidth && r.height >= minHeight && RecordOnScreen(r);
}

// Closing a category window by id unchecks its box in the storage window (whose command then
// finds it closed).
bool CloseCategoryWindow(UIWindows& mgr, int id) {
  const bool closed = mgr.RunUsualCloseStep(id);
  if (auto* storage = dynamic_cast<UIItemStoreWnd*>(mgr.FindWindowById(kWindowIdStore))) {
    storage->UncheckCategory(storelists::CategoryOfWindow(id));
  }
  return closed;
}

}  // namespace

REGISTER_WINDOW_WITH(146, ItemStoreSub0, UIItemStoreSubWnd(0));
REGISTER_WINDOW_WITH(147, ItemStoreSub1, UIItemStoreSubWnd(1));
REGISTER_WINDOW_WITH(148, ItemStoreSub2, UIItemStoreSubWnd(2));
REGISTER_WINDOW_WITH(149, ItemStoreSub3, UIItemStoreSubWnd(3));
REGISTER_WINDOW_WITH(150, ItemStoreSub4, UIItemStoreSubWnd(4));
REGISTER_WINDOW_WITH(151, ItemStoreSub5, UIItemStoreSubWnd(5));
REGISTER_WINDOW_WITH(152, ItemStoreSub6, UIItemStoreSubWnd(6));
REGISTER_WINDOW_WITH(kWindowIdItemStoreSubOther, ItemStoreSub7, UIItemStoreSubWnd(7));
REGISTER_WINDOW(kWindowIdItemStoreFind, UIItemStoreFindWnd);
WINDOW_CLOSE_STEP(146, CloseCategoryWindow);
WINDOW_CLOSE_STEP(147, CloseCategoryWindow);
WINDOW_CLOSE_STEP(148, CloseCategoryWindow);
WINDOW_CLOSE_STEP(149, CloseCategoryWindow);
WINDOW_CLOSE_STEP(150, CloseCategoryWindow);
WINDOW_CLOSE_STEP(151, CloseCategoryWindow);
WINDOW_CLOSE_STEP(152, CloseCategoryWindow);
WINDOW_CLOSE_STEP(kWindowIdItemStoreSubOther, CloseCategoryWindow);

// ---- the shared rows ----

int32_t UIItemStoreListBase::SortChoice() {
  const ItemWindowState* windows = ContextItemWindows();
  const StorageChoices choices = windows ? windows->m_storageChoices : StorageChoices();
  if (choices.m_storageSort[kSortAscending] == 1) return kSortAscending;
  if (choices.m_storageSort[kSortDescending] == 1) return kSortDescending;
  return kSortListOrder;
}

void UIItemStoreListBase::ApplySortChoice() {
  const int32_t choice = SortChoice();
  if (choice == kSortAscending) storelists::SortByNameAscending(m_items);
  else if (choice == kSortDescending) storelists::SortByNameDescending(m_items);
}

void UIItemStoreListBase::FillFromStorage(int category) {
  m_items.clear();
  if (!ContextItemLists()) return;
  for (const CItemRecord& record : ItemListRecords(&ItemListState::GetStorageCount, &ItemListState::GetStorageItemAt)) {
    if (record.m_index == 0) continue;
    if (category >= 0 && !storelists::IsInCategory(record.m_type, storelists::IsCostumeRecord(record), category)) {
      continue;
    }
    m_items.push_back(record);
  }
  ApplySortChoice();
}

void UIItemStoreListBase::TraceShown(const char* name) const {
  if (!plat::TraceEnabled()) return;
  std::string line;
  for (const CItemRecord& r : m_items) line += " " + r.m_itemNumber + "x" + std::to_string(r.m_count);
  plat::LogTrace("ui: %s:%s", name, line.c_str());
}

CItemRecord UIItemStoreListBase::RecordInRowAt(int x, int y) const {
  if (x < m_iconX || x > m_iconX + kCell - 1) return {};
  if (y <= kTitleHeight - 1 || y >= kTitleHeight + 1 + kCell * m_rows) return {};
  const int row = (y - kTitleHeight) / kCell;
  if (row >= m_rows) return {};
  return GetItemByIndex(ShownPositionAtCell(row));
}

void UIItemStoreListBase::OnLButtonDown(int x, int y) {
  if (PressOnTitleBar(x, y) || ShellState.ReplayPlaybackActive) return;
  const CItemRecord shown = RecordInRowAt(x, y);
  if (shown.m_index != 0 && shown.m_listByte1 == 0) {
    DragListCopy(kDragFromStorage, &ItemListState::FindStorageItem, shown.m_index);
  }
}

void UIItemStoreListBase::OnRButtonDown(int x, int y) {
  const CItemRecord record = RecordInRowAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (record.m_index == 0 || !mgr) return;
  if (!plat::Window().IsKeyDown(VK_MENU)) {
    if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
      detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    }
    return;
  }
  SendQuickMove({{kWindowIdItem, kReqStorageTake}, {kWindowIdMerchantItem, kReqStorageToCart}}, record.m_index,
                record.m_count);
}

void UIItemStoreListBase::OnMouseHover(int x, int y) {
  const CItemRecord record = RecordInRowAt(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (record.m_index == 0 || !mode) return;
  const std::string name = record.GetDisplayName();
  const std::string text = record.m_isIdentified && record.m_optionCount != 0
                               ? FormatMessageText(GetMsgString(kStoreHoverMsg), {name, record.m_optionCount})
                               : name;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  // One column: the balloon stands at the grid's left edge of the row.
  gx += kLeftMargin;
  gy += 1 + kCell * ((y - kTitleHeight) / kCell);
  mode->ShowBalloonNotice(text.c_str(), gx, gy, HasClientContext() ? ContextGetItemNameColor(record) : 0, 0);
}

void UIItemStoreListBase::SaveLayout() { SaveWindowRect(m_savedInfo, *this); }

void UIItemStoreListBase::FinishDrop() {
  if (const UIDraggedItem* drag = ActiveDrag()) {
    if (drag->Kind() == kDragFromInventory) wndparts::SendToMode(kReqStoragePut, drag->Index(), drag->Count());
    else if (drag->Kind() == kDragFromCart) wndparts::SendToMode(kReqCartToStorage, drag->Index(), drag->Count());
  }
  EndItemDrag();
}

void UIItemStoreListBase::TakeDrop(const UIDraggedItem* drag) {
  if (RefuseDropDuringTrade()) return;
  if (!drag || (drag->Kind() != kDragFromInventory && drag->Kind() != kDragFromCart)) return EndItemDrag();
  // The worn ammunition stays where it is; the refusal ends the drag like every other.
  if (drag->Kind() == kDragFromInventory && IsReservedItemDrag(drag->Index())) return EndItemDrag();
  if (drag->Count() == 1) {
    if (UIWindows* mgr = InstanceUIWindows()) {
      if (UIWindow* storage = mgr->FindWindowById(kWindowIdStore)) {
        storage->HandleMessage(this, kMsgFinishDrop, 0, 0, 0, 0);
        return;
      }
    }
    return EndItemDrag();
  }
  dialogparts::AskItemAmount(UIItemDropCntWnd::kModeStorage);
}

void UIItemStoreListBase::DrawRows(int nameX, int nameWidth) {
  const int columns = (m_w - kLeftMargin) / kCell;
  const int rows = m_rows;
  for (int k = 0; k < rows; ++k) DrawSlotBackground(m_iconX, kTitleHeight + kCell * k);
  FillRect(kLeftMargin + kCell, kTitleHeight, kCell * columns - kCell, kCell * rows,
           ColorChipRef(kStoreChipColumn, kStoreChipRow));
  int position = 0;
  int shown = 0;
  for (const CItemRecord& record : m_items) {
    if (shown >= rows) break;
    if (position++ < m_firstRow || IsHiddenRecord(record)) continue;
    const int top = kTitleHeight + kCell * shown;
    DrawRecordAt(m_iconX + kIconInset, top + kIconInset, record);
    DrawItemName(nameX, top + kStoreNameTextY, nameWidth, record, kStoreRowNameFont);
    ++shown;
  }
}

// ---- category windows ----

int UIItemStoreSubWnd::ResizedWidth(int requested) {
  const int w = std::max(std::min(requested, kSubMaxWidth), kDefaultWidth);
  return kDefaultWidth + kCell * ((w - kDefaultWidth) / kCell);
}

int UIItemStoreSubWnd::ResizedHeight(int requested) {
  const int h = std::clamp(requested, kSubMinHeight, kSubMaxHeight);
  return kDefaultHeight + kCell * ((h - kSubHeightBase) / kCell);
}

void UIItemStoreSubWnd::OnCreate(int width, int height) {
  CreateGridChildren(width, height, true);
  m_resizer->Resize(kSubGripSize, kSubGripSize);
  m_scrollBar->Move(width - kBarWidth, kTitleHeight - 3);
  m_scrollBar->Resize(m_scrollBar->GetWidth(), height - kSubBottomRows);
  m_columns = 1;
  m_rows = 3;
  m_firstRow = 0;
  m_canScroll = 0;
  m_titleText = new UIStaticText();
  m_titleText->Create(width - kSubTitleWidthLess, kSubTitleHeight);
  m_titleText->Move(kSubTitleX, kSubTitleY);
  AddChild(m_titleText);
  m_titleText->SetText(GetMsgString(storelists::CategoryTextId(m_category)), 0);
}

void UIItemStoreSubWnd::Refresh() {
  FillFromStorage(m_category);
  m_sorted = SortChoice() != kSortListOrder ? 1 : 0;
  Invalidate();
  UpdateScrollBar();
  TraceShown(("storage category " + std::to_string(m_category)).c_str());
}

void UIItemStoreSubWnd::Restore(UIRectInfo* info) {
  m_savedInfo = info;
  if (!info) return;
  const bool find = m_category < 0;
  if (!StoreRectOnScreen(*info, kDefaultWidth, kDefaultHeight)) {
    *info = UIRectInfo();
    if (find) {
      info->x = kFindDefaultX;
      info->y = kFindDefaultY;
      info->width = kFindDefaultWidth;
      info->height = kFindDefaultHeight;
    } else {
      info->x = kSubDefaultPlaces[m_category][0];
      info->y = kSubDefaultPlaces[m_category][1];
      info->width = kDefaultWidth;
      info->height = kDefaultHeight;
    }
  }
  Move(info->x, info->y);
  ResizeTo(info->width, info->height);
}

void UIItemStoreSubWnd::ResizeTo(int requestedWidth, int requestedHeight) {
  const int width = ResizedWidth(requestedWidth);
  const int height = ResizedHeight(requestedHeight);
  if (width != m_w || height != m_h) {
    m_firstRow = 0;
    UIFrameWnd::Resize(width, height);
    PlaceGripAndBar(kTitleHeight - 3, m_h - kSubBottomRows);
    PlaceTitleButtons();
    m_rows = (m_h - kSubBottomRows) / kCell;
    UpdateScrollBar();
  }
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UIItemStoreSubWnd::OnDrop(int, int, const void* item) { TakeDrop(static_cast<const UIDraggedItem*>(item)); }

int64_t UIItemStoreSubWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) ResizeTo(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: Restore(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgStorageCounts: {
      char text[32];
      std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(a1), static_cast<int>(a2));
      m_countText = text;
      Invalidate();
      return 0;
    }
    case kMsgUnsort:
      m_sorted = 0;
      Refresh();
      return 0;
    case kMsgSortAgain: {
      const int32_t choice = SortChoice();
      if (choice == kSortListOrder) return HandleMessage(sender, kMsgUnsort, 0, 0, 0, 0);
      m_sorted = 1;
      if (choice == kSortAscending) storelists::SortByNameAscending(m_items);
      else storelists::SortByNameDescending(m_items);
      Invalidate();
      UpdateScrollBar();
      return 0;
    }
    case kMsgSearch: return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemStoreSubWnd::OnDraw() {
  DrawTitleBar(true, "", m_w);
  FillRect(0, kTitleHeight, m_w, m_h - kSubBottomRows, ColorChipRef(kStoreChipColumn, kStoreChipRow));
  DrawButtonBar(0, m_w, 1);
  DrawRows(kSubNameX, m_w - kSubNameRightLess);
  TextOut(kSubCountX, m_h - kSubCountBottomLess, m_countText.c_str(), 0, 0, kStoreRowNameFont, 0, 0);
}

// ---- the search window ----

void UIItemStoreFindWnd::OnCreate(int width, int height) {
  UIItemStoreSubWnd::OnCreate(width, height);
  m_titleText->SetText(GetMsgString(kMsgFindTitle), 0);
  m_closeButton = AddCloseButton("", width);
  PlaceTitleButtons();
}

void UIItemStoreFindWnd::PlaceTitleButtons() {
  if (m_closeButton) m_closeButton->Move(m_w - kFindCloseRightLess, kFindCloseY);
}

void UIItemStoreFindWnd::Refresh() {
  FillFromStorage(-1);
  if (!m_searchText.empty()) storelists::FilterByName(m_items, m_searchText);
  Invalidate();
  UpdateScrollBar();
  TraceShown(("storage search \"" + m_searchText + "\"").c_str());
}

void UIItemStoreFindWnd::OnDrop(int, int, const void*) {
  if (RefuseDropDuringTrade()) return;
  EndItemDrag();
}

int64_t UIItemStoreFindWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCmdClose, kWindowId)) return 0;
  if (message == kMsgSearch) {
    if (!m_searchText.empty() && storelists::FilterByName(m_items, m_searchText)) {
      Invalidate();
      UpdateScrollBar();
    }
    return 0;
  }
  return UIItemStoreSubWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
