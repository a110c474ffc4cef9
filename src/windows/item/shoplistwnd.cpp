// The shop lists' shared rectangle, grip, selection, description, balloon and rows.
#include "windows/item/shoplistwnd.h"

#include <limits>

#include "context/contextaccess.h"
#include "context/itemlist.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/shoplistparts.h"

namespace {

constexpr int kListNameX = 76;
constexpr int kListTextRowY = 29;
constexpr int kListSelectionX = 72;
constexpr int kListSelectionRowY = 19;
constexpr int kListSelectionWidth = 191;
constexpr int kListSelectionHeight = 28;
constexpr int kListPriceRightLess = 18;
constexpr int kListFontHeight = 12;
constexpr int kSelectionChipColumn = 6;
constexpr int kSelectionChipRow = 2;
constexpr int kListChipColumn = 2;
constexpr int kListChipRow = 2;
constexpr int kListAltBar = 2;
constexpr int kListFillRightLess = 50;
constexpr int kListTotalX = 12;
constexpr int kListTotalBottomLess = 21;
constexpr int kListTotalMovedBottomLess = 20;
constexpr int kListTotalWidth = 160;
constexpr int kListLineHeight = 15;
constexpr int kListTitleX = 16;
constexpr int kListTitleY = 2;
constexpr int kConfirmRightLess = 106;
constexpr int kShopListCancelRightLess = 61;
constexpr int kShopListButtonBottomLess = 24;

}  // namespace

void UIShopListWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

UIStaticText* UIShopListWnd::AddTitle(int titleMsg, int titleWidth) {
  auto* title = new UIStaticText();
  title->Create(titleWidth, kListLineHeight);
  title->Move(kListTitleX, kListTitleY);
  title->SetText(GetMsgString(titleMsg), 1);
  AddChild(title);
  return title;
}

void UIShopListWnd::AddTotalAndTitle(int height, int titleMsg, int titleWidth) {
  m_totalText = new UIStaticText();
  m_totalText->Create(kListTotalWidth, kListLineHeight);
  m_totalText->Move(kListTotalX, height - kListTotalBottomLess);
  AddChild(m_totalText);
  AddTitle(titleMsg, titleWidth);
}

void UIShopListWnd::StartRows(int height) {
  m_columns = 1;
  m_rows = RowsFor(height);
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIShopListWnd::AddTotalTitleAndButtons(int width, int height, int titleMsg, int titleWidth,
                                            const char* confirmButton) {
  AddTotalAndTitle(height, titleMsg, titleWidth);
  m_buttons[0] =
      AddNamedButton(confirmButton, kCmdConfirm, width - kConfirmRightLess, height - kShopListButtonBottomLess);
  m_buttons[1] =
      AddNamedButton("btn_cancel", kCmdCancel, width - kShopListCancelRightLess, height - kShopListButtonBottomLess);
}

void UIShopListWnd::PlaceTotalAndButtons(bool moveTotal) {
  if (moveTotal && m_totalText) m_totalText->Move(kListTotalX, m_h - kListTotalMovedBottomLess);
  if (m_buttons[0]) m_buttons[0]->Move(m_w - kConfirmRightLess, m_h - kShopListButtonBottomLess);
  if (m_buttons[1]) m_buttons[1]->Move(m_w - kShopListCancelRightLess, m_h - kShopListButtonBottomLess);
}

int64_t UIShopListWnd::FillFromList(const CItemList* list) {
  m_items.clear();
  int64_t total = 0;
  if (list) {
    for (const CItemRecord& record : *list) {
      if (record.m_index == 0) continue;
      // A count and a price from outside each fit 32 bits, their product 64; a sum of such
      // products may not, and is held at the end of the range it passed.
      const int64_t line = static_cast<int64_t>(record.m_count) * record.m_price2;
      if (line > 0 && total > std::numeric_limits<int64_t>::max() - line) {
        total = std::numeric_limits<int64_t>::max();
      } else if (line < 0 && total < std::numeric_limits<int64_t>::min() - line) {
        total = std::numeric_limits<int64_t>::min();
      } else {
        total += line;
      }
      m_items.push_back(record);
    }
  }
  if (m_selected >= static_cast<int32_t>(m_items.size())) m_selected = -1;
  return total;
}

void UIShopListWnd::AskAmount(int32_t mode) { dialogparts::AskItemAmount(mode); }

bool UIShopListWnd::DrawListFrame() {
  DrawTitleBar(false, "", m_w);
  if (m_h == kTitleHeight) return false;
  const int body = m_h - kFrameHeight;
  DrawEdges(body);
  DrawButtonBar(m_altButtonBar ? kListAltBar : 0, m_w, 1);
  const uint32_t background = ColorChipRef(kListChipColumn, kListChipRow);
  FillRect(kLeftMargin, kTitleHeight, m_w - kListFillRightLess, kCell * (body / kCell), background);
  const int rows = RowsFor(m_h);
  for (int i = 0; i < rows; ++i) DrawSlotBackground(kLeftMargin, kTitleHeight + kCell * i);
  return true;
}

void UIShopListWnd::AddGrip(int width, int height, int32_t edge) {
  m_resizer = wndparts::AddResizeGrip(this, kCell / 2, edge, width - kBarWidth, height - kBarWidth);
}

int64_t UIShopListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgResize:
      if (m_resizer && a1 == m_resizer->m_edge) ResizeList(static_cast<int>(a2), static_cast<int>(a3));
      return 0;
    case kWndMsgRefreshData: Rebuild(); return 0;
    case kWndMsgSetUp: TakeRect(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIShopListWnd::AddBar(int width, int length) {
  m_scrollBar = wndparts::AddVerticalBar(this, width - kBarWidth, kListBarTop, length);
}

void UIShopListWnd::TakeRect(UIRectInfo* rect) {
  m_rectInfo = rect;
  if (!rect) return;
  shoplist::FixSavedRect(*rect, m_defaultRect.x, m_defaultRect.y, m_defaultRect.width, m_defaultRect.height);
  ResizeList(rect->width, rect->height);
  Move(rect->x, rect->y);
}

void UIShopListWnd::ResizeList(int requestedWidth, int requestedHeight) {
  const int width = shoplist::GripWidth(requestedWidth);
  const int height = shoplist::GripHeight(requestedHeight);
  if (width != m_w || height != m_h) {
    UIFrameWnd::Resize(width, height);
    m_columns = 1;
    m_rows = RowsFor(height);
    if (m_resizer) m_resizer->Move(width - kBarWidth, height - kBarWidth);
    if (m_scrollBar) {
      m_scrollBar->Move(width - kBarWidth, kListBarTop);
      m_scrollBar->Resize(m_scrollBar->GetWidth(), BarLengthFor(height));
    }
    UpdateScrollBar();
  }
  PlaceAfterResize();
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UIShopListWnd::SelectAt(int x, int y) {
  const int position = GetItemIndexAt(x, y);
  if (position == m_selected) return;
  m_selected = position;
  Invalidate();
}

void UIShopListWnd::ShowEntry(const CItemRecord& entry, intptr_t worn) {
  if (entry.m_index == 0) return;
  UIWindows* mgr = InstanceUIWindows();
  if (UIWindow* detail = mgr ? mgr->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&entry), worn, 0, 0);
  }
}

void UIShopListWnd::ShowBalloon(int x, int y, const CItemRecord& entry, const std::string& text) {
  if (!text.empty()) ShowCellBalloon(x, y, entry, text);
}

void UIShopListWnd::DrawRows(int nameWidth, bool withPrice, bool cashPrice) {
  const uint32_t selection = ColorChipRef(kSelectionChipColumn, kSelectionChipRow);
  const int64_t skipped = static_cast<int64_t>(m_firstRow) * m_columns;
  int position = 0;
  int r = 0;
  for (const CItemRecord& entry : m_items) {
    if (r >= m_rows * m_columns) break;
    const int here = position++;
    if (here < skipped || IsHiddenRecord(entry)) continue;
    if (here == m_selected) {
      FillRect(kListSelectionX, kListSelectionRowY + kCell * r, kListSelectionWidth, kListSelectionHeight, selection);
    }
    DrawItemIcon(kLeftMargin + kIconInset, kTitleHeight + kIconInset + kCell * r, entry, false, false);
    DrawItemName(kListNameX, kListTextRowY + kCell * r, nameWidth, entry, kListFontHeight);
    if (withPrice) {
      const std::string price = shoplist::PriceText(entry, cashPrice);
      TextOutRight(m_w - kListPriceRightLess, kListTextRowY + kCell * r, price.c_str(), 0, 0, kListFontHeight, 0, 0);
    }
    ++r;
  }
}
