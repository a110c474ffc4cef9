// The item grid: hidden records, hit testing, scrolling, the grip's sizes, drawing and favourites.
#include "windows/item/itembasewnd.h"

#include <algorithm>
#include <string>

#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"

namespace {

constexpr int kGridHitRightLess = 20;  // GetItemAt's grid ends this far inside the right edge
constexpr int kEdgeStep = 8;           // the edge bitmaps are tiled in 8-pixel steps
constexpr int kBodyFillX = 20;
constexpr int kBodyFillRightLess = 24;
constexpr int kBodyFillMarginLess = 60;
constexpr int kGripSize = 16;
constexpr int kItemBaseChipColumn = 2;
constexpr int kItemBaseChipRow = 2;
constexpr int kButtonBarPlain = 0;
constexpr int kButtonBarAlt = 2;
constexpr int kWheelPageRows = 4;  // below this many rows the wheel steps one row less than a page
constexpr int kWheelStep = 3;
constexpr int kCounterFont = 11;
constexpr uint32_t kCounterGrey = 0x232323;
constexpr uint32_t kCounterRed = 0x0000FF;
constexpr uint32_t kCounterBlack = 0;
constexpr int kMsgHoverCount = 183;
constexpr int kMsgHoverOptions = 2551;
constexpr const char* kGridLeftEdge = "basic_interface\\itemwin_left.bmp";
constexpr const char* kGridRightEdge = "basic_interface\\itemwin_right.bmp";

struct TypeGroupRow {
  int32_t type;
  int32_t group;
};

// The order in which favourites are listed by item type; types not named here come last.
constexpr TypeGroupRow kTypeSortGroups[] = {
    {0, 0}, {1, 0}, {2, 0},  {18, 1}, {4, 2},  {11, 2}, {12, 2}, {13, 2}, {14, 2}, {5, 3},
    {8, 3}, {9, 3}, {15, 3}, {10, 4}, {16, 4}, {17, 4}, {19, 4}, {6, 5},  {3, 6},  {7, 6},
};
constexpr int32_t kOtherTypeGroup = 10;

int RoundDownToCells(int span) { return span / UIItemBaseWnd::kCell * UIItemBaseWnd::kCell; }

// LoadUIBitmap goes through the skin.
CBitmapRes* GridBitmap(const char* name) { return LoadUIBitmap(std::string(kUIFolder) + name); }

}  // namespace

int32_t ItemTypeSortGroup(int32_t type) {
  for (const TypeGroupRow& row : kTypeSortGroups) {
    if (row.type == type) return row.group;
  }
  return kOtherTypeGroup;
}

bool UIItemBaseWnd::IsHiddenRecord(const CItemRecord& record) {
  return record.m_isDamaged != 0 && IdRules::IsPetEggItem(record.GetItemNumber());
}

int UIItemBaseWnd::GripWidth(int requested) {
  const int w = std::clamp(requested, kMinGripWidth, kMaxGripWidth);
  // Toward zero on both sides of the middle width.
  const int offset = w - kMidGripWidth;
  return kMidGripWidth + (offset < 0 ? -RoundDownToCells(-offset) : RoundDownToCells(offset));
}

int UIItemBaseWnd::GripHeight(int requested) {
  const int h = std::clamp(requested, kMinGripHeight, kMaxGripHeight);
  return kFrameHeight + RoundDownToCells(h - kFrameHeight);
}

std::string UIItemBaseWnd::HoverText(const CItemRecord& record) {
  const std::string name = record.GetDisplayName();
  if (record.m_isIdentified && record.m_optionCount != 0)
    return FormatMessageText(GetMsgString(kMsgHoverOptions), {name, record.m_optionCount, record.m_count});
  return FormatMessageText(GetMsgString(kMsgHoverCount), {name, record.m_count});
}

std::vector<CItemRecord> ItemListRecords(int32_t (ItemListState::*count)() const,
                                         void (ItemListState::*at)(CItemRecord&, int) const) {
  std::vector<CItemRecord> records;
  const ItemListState* lists = ContextItemLists();
  if (!lists) return records;
  const int n = (lists->*count)();
  records.resize(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) (lists->*at)(records[static_cast<size_t>(i)], i);
  return records;
}

bool UIItemBaseWnd::PressOnTitleBar(int x, int y) {
  if (y >= kTitleHeight) return false;
  UIFrameWnd::OnLButtonDown(x, y);
  return true;
}

namespace {

template <class Find, class Key>
CItemRecord DragCopyFound(int32_t kind, Find find, const Key& key) {
  CItemRecord copy;
  if (const ItemListState* lists = ContextItemLists()) (lists->*find)(copy, key);
  if (copy.m_index != 0) StartItemDrag(kind, copy, copy.m_count);
  return copy;
}

}  // namespace

CItemRecord UIItemBaseWnd::DragListCopy(int32_t kind, FindByIndex find, int32_t index) {
  return DragCopyFound(kind, find, index);
}

CItemRecord UIItemBaseWnd::DragListCopy(int32_t kind, FindByNumber find, const std::string& number) {
  return DragCopyFound(kind, find, number);
}

void UIItemBaseWnd::ShowCellBalloon(int x, int y, const CItemRecord& record, const std::string& text) const {
  CMode* mode = CModeRunner::CurrentMode();
  if (record.m_index == 0 || !mode) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  gx += kLeftMargin + kCell * ((x - kLeftMargin) / kCell);
  gy += 1 + kCell * ((y - kTitleHeight) / kCell);
  mode->ShowBalloonNotice(text.c_str(), gx, gy, HasClientContext() ? ContextGetItemNameColor(record) : 0, 0);
}

void UIItemBaseWnd::OnDrop(int, int, const void*) { EndItemDrag(); }

void UIItemBaseWnd::CreateGridChildren(int width, int height, bool withGrip) {
  m_columns = (width - kLeftMargin) / kCell;
  m_rows = (height - kFrameHeight) / kCell;
  m_scrollBar = wndparts::AddVerticalBar(this, width - kBarWidth, kTitleHeight, height - kFrameHeight);
  if (withGrip)
    m_resizer =
        wndparts::AddResizeGrip(this, kGripSize, UIResizer::kEdgeBottomRight, width - kBarWidth, height - kBarWidth);
}

int UIItemBaseWnd::ShownPositionAtCell(int cell) const {
  if (cell < 0 || m_columns <= 0) return -1;
  const int64_t skipped = static_cast<int64_t>(m_firstRow) * m_columns;
  int position = 0;
  int shown = 0;
  for (const CItemRecord& record : m_items) {
    const int here = position++;
    if (here < skipped) continue;
    if (IsHiddenRecord(record)) continue;
    if (shown++ == cell) return here;
  }
  return -1;
}

CItemRecord UIItemBaseWnd::GetItemAt(int x, int y) const {
  if (x < kLeftMargin || x >= m_w - kGridHitRightLess) return {};
  if (y <= kTitleHeight - 1 || y >= kTitleHeight + kCell * m_rows) return {};
  const int column = (x - kLeftMargin) / kCell;
  if (column > m_columns - 1) return {};
  const int row = (y - kTitleHeight) / kCell;
  return GetItemByIndex(ShownPositionAtCell(column + row * m_columns));
}

int UIItemBaseWnd::GetItemIndexAt(int x, int y) const {
  if (x < kLeftMargin || m_columns <= 0) return -1;
  if (y <= kTitleHeight - 1 || y >= kTitleHeight + kCell * m_rows) return -1;
  const int column = std::min(m_columns - 1, (x - kLeftMargin) / kCell);
  const int row = (y - kTitleHeight) / kCell;
  return ShownPositionAtCell(column + row * m_columns);
}

CItemRecord UIItemBaseWnd::GetItemByIndex(int n) const {
  if (n < 0 || static_cast<size_t>(n) >= m_items.size()) return {};
  return *std::next(m_items.begin(), n);
}

void UIItemBaseWnd::UpdateScrollBar() {
  if (!m_scrollBar) return;
  const int columns = std::max(1, m_columns);
  const int total = static_cast<int>((m_items.size() + static_cast<size_t>(columns) - 1) / columns);
  const int maximum = std::max(0, total - m_rows);
  m_canScroll = maximum > 0 ? 1 : 0;
  m_firstRow = m_scrollBar->FitToContent(m_firstRow, m_rows, total);
}

uint32_t UIItemBaseWnd::CounterColour(int32_t value, int32_t limit) {
  return value < limit ? kCounterGrey : kCounterRed;
}

void UIItemBaseWnd::DrawCounter(int x, int y, int32_t value, int32_t limit) {
  const std::string number = std::to_string(value);
  TextOut(x, y, number.c_str(), 0, 0, kCounterFont, CounterColour(value, limit), 0);
  const std::string rest = "/" + std::to_string(limit);
  TextOut(x + 1 + GetTextWidth(number.c_str(), 0, 0, kCounterFont, 0), y, rest.c_str(), 0, 0, kCounterFont,
          kCounterBlack, 0);
}

int64_t UIItemBaseWnd::ScrollTo(int32_t row) {
  const int32_t old = m_firstRow;
  if (row == old) return 0;
  m_firstRow = row;
  UpdateScrollBar();
  Invalidate();
  return static_cast<int64_t>(m_firstRow) - old;
}

void UIItemBaseWnd::ResizeFromGrip(int requestedWidth, int requestedHeight) {
  ApplyGridSize(GripWidth(requestedWidth), GripHeight(requestedHeight));
}

void UIItemBaseWnd::ApplyGridSize(int width, int height) {
  if (width != m_w || height != m_h) {
    UIFrameWnd::Resize(width, height);
    m_columns = (m_w - kLeftMargin) / kCell;
    m_rows = (m_h - kFrameHeight) / kCell;
    PlaceGripAndBar(kTitleHeight, m_h - kFrameHeight);
    UpdateScrollBar();
  }
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UIItemBaseWnd::PlaceGripAndBar(int barTop, int barLength) {
  if (m_resizer) m_resizer->Move(m_w - kBarWidth, m_h - kBarWidth);
  if (m_scrollBar) {
    m_scrollBar->Move(m_w - kBarWidth, barTop);
    m_scrollBar->Resize(m_scrollBar->GetWidth(), barLength);
  }
}

void UIItemBaseWnd::OnMouseWheel(int delta) {
  if (!m_canScroll) return;
  const int step = m_rows < kWheelPageRows ? m_rows - 1 : kWheelStep;
  HandleMessage(m_scrollBar, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

int64_t UIItemBaseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgPageUp:
      if (m_canScroll) HandleMessage(m_scrollBar, kWndMsgScrollVertical, -m_rows, 0, 0, 0);
      return 0;
    case kWndMsgPageDown:
      if (m_canScroll) HandleMessage(m_scrollBar, kWndMsgScrollVertical, m_rows, 0, 0, 0);
      return 0;
    case kWndMsgCommand:
    case kWndMsgRefreshData: return 0;
    case kWndMsgScrollVertical: return ScrollTo(static_cast<int32_t>(m_firstRow + static_cast<int64_t>(a1)));
    case kWndMsgScrollUp: return ScrollTo(m_firstRow - m_rows + 1);
    case kWndMsgScrollDown: return ScrollTo(m_firstRow + m_rows - 1);
    case kWndMsgResize:
      if (a1 == UIResizer::kEdgeBottomRight) ResizeFromGrip(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

bool UIItemBaseWnd::DrawListRows(int buttonBarStyle, int iconY,
                                 const std::function<void(const CItemRecord&, int top)>& texts) {
  DrawTitleBar(false, "", m_w);
  if (m_h <= kTitleHeight) return false;
  DrawEdges(m_h - kFrameHeight);
  DrawButtonBar(buttonBarStyle, m_w, 1);
  int j = 0;
  for (const CItemRecord& record : m_items) {
    if (IsHiddenRecord(record)) continue;
    if (j >= m_rows) break;
    const int y0 = kCell * j;
    DrawItemIcon(kLeftMargin + kIconInset, y0 + iconY, record, false, false);
    texts(record, y0);
    ++j;
  }
  return true;
}

void UIItemBaseWnd::DrawEdges(int body) {
  const int copies = (body + kEdgeStep - 1) / kEdgeStep;
  CBitmapRes* left = GridBitmap(kGridLeftEdge);
  CBitmapRes* right = GridBitmap(kGridRightEdge);
  for (int i = 0; i < copies; ++i) {
    if (left) DrawBitmap(0, kTitleHeight + kEdgeStep * i, left, false);
    if (right) DrawBitmap(m_w - right->GetWidth(), kTitleHeight + kEdgeStep * i, right, false);
  }
  const uint32_t colour = ColorChipRef(kItemBaseChipColumn, kItemBaseChipRow);
  FillRect(kBodyFillX, kTitleHeight, (m_w - kBodyFillMarginLess) % kCell, body, colour);
  FillRect(kBodyFillX, kTitleHeight + RoundDownToCells(body), m_w - kBodyFillRightLess, body % kCell, colour);
}

void UIItemBaseWnd::DrawRecordAt(int x, int y, const CItemRecord& record) {
  if (m_showCounts) {
    DrawItemIcon(x, y, record, false, false);
  } else {
    DrawItemIconByRecord(x, y, record, false);
  }
}

void UIItemBaseWnd::DrawRecords() {
  if (m_columns <= 0) return;
  const int64_t skipped = static_cast<int64_t>(m_firstRow) * m_columns;
  const int limit = m_rows * m_columns;
  int position = 0;
  int shown = 0;
  for (const CItemRecord& record : m_items) {
    if (shown >= limit) break;
    if (position++ < skipped || IsHiddenRecord(record)) continue;
    DrawRecordAt(kLeftMargin + kIconInset + kCell * (shown % m_columns),
                 kTitleHeight + kIconInset + kCell * (shown / m_columns), record);
    ++shown;
  }
}

void UIItemBaseWnd::OnDraw() {
  DrawTitleBar(false, "", m_w);
  if (m_h == kTitleHeight) return;
  DrawEdges(m_h - kFrameHeight);
  DrawButtonBar(m_altButtonBar ? kButtonBarAlt : kButtonBarPlain, m_w, 1);
  const int columns = (m_w - kLeftMargin) / kCell;
  const int rows = (m_h - kFrameHeight) / kCell;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) DrawSlotBackground(kLeftMargin + kCell * c, kTitleHeight + kCell * r);
  }
  DrawRecords();
}

void UIItemBaseWnd::LoadFavoriteItems() {
  m_items.clear();
  for (const CItemRecord& record :
       ItemListRecords(&ItemListState::GetInventoryCount, &ItemListState::GetInventoryItemAt)) {
    if (record.m_flagA == 1) m_items.push_back(record);
  }
  // Names are compared once each, as unsigned bytes (std::string's order), shorter prefix first.
  m_items.sort([](const CItemRecord& a, const CItemRecord& b) {
    const int32_t ga = ItemTypeSortGroup(a.m_type);
    const int32_t gb = ItemTypeSortGroup(b.m_type);
    if (ga != gb) return ga < gb;
    return a.GetDisplayName() < b.GetDisplayName();
  });
  Invalidate();
  UpdateScrollBar();
}
