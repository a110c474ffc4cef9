#include "windows/item/pararesultwnd.h"

#include "context/itemliststate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/recordedcommand.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/parashopwnds.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(UIParaResultWnd::kWindowId, UIParaResultWnd);

namespace {

constexpr int kParaTotalX = 12;
constexpr int kParaTotalMovedBottomLess = 20;
constexpr int kParaTitleWidth = 70;
constexpr int kParaOkRightLess = 61;
constexpr int kParaOkBottomLess = 24;
constexpr int kParaNameWidth = 95;

}  // namespace

UIParaResultWnd::~UIParaResultWnd() {
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
}

void UIParaResultWnd::OnCreate(int width, int height) {
  AddTotalAndTitle(height, kMsgResultTitle, kParaTitleWidth);
  AddGrip(width, height, UIResizer::kEdgeBottomRight);
  AddBar(width, BarLengthFor(height));
  m_buttons[0] = AddNamedButton("btn_ok", kCmdOk, width - kParaOkRightLess, height - kParaOkBottomLess);
  StartRows(height);
}

void UIParaResultWnd::AddItem(const CItemRecord& record) {
  m_items.push_back(record);
  Invalidate();
}

void UIParaResultWnd::AddResultItem(const CItemRecord& entry, int32_t amount) {
  CItemRecord record = entry;
  record.m_count = amount;
  record.m_refine = 0;
  record.m_isDamaged = 0;
  AddItem(record);
}

void UIParaResultWnd::Rebuild() {
  int64_t total = 0;
  for (const CItemRecord& record : m_items) total += static_cast<int64_t>(record.m_price2) * record.m_count;
  m_total = "Total : " + shoplist::Grouped(total) + " Raru";
  if (m_totalText) m_totalText->SetTextFitWidth(m_total.c_str());
  plat::LogTrace("ui: para result %zu entries, total %lld", m_items.size(), static_cast<long long>(total));
  Invalidate();
  UpdateScrollBar();
}

void UIParaResultWnd::PlaceAfterResize() {
  if (m_totalText) m_totalText->Move(kParaTotalX, m_h - kParaTotalMovedBottomLess);
  if (m_buttons[0]) m_buttons[0]->Move(m_w - kParaOkRightLess, m_h - kParaOkBottomLess);
  if (UIWindows* mgr = InstanceUIWindows()) {
    // Each half taken on its own, as the screen's odd pixel falls.
    Move(mgr->ScreenWidth() / 2 - m_w / 2, mgr->ScreenHeight() / 2 - m_h / 2);
  }
}

void UIParaResultWnd::OnLButtonDown(int x, int y) {
  if (y <= kTitleHeight - 1) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  SelectAt(x, y);
}

void UIParaResultWnd::OnRButtonDown(int x, int y) {
  SelectAt(x, y);
  ShowEntry(GetItemByIndex(m_selected), 0);
}

void UIParaResultWnd::OnMouseHover(int x, int y) {
  const CItemRecord entry = GetItemAt(x, y);
  if (entry.m_index != 0) ShowBalloon(x, y, entry, shoplist::ListBalloonText(entry, false));
}

void UIParaResultWnd::OnDraw() {
  if (!DrawListFrame()) return;
  DrawRows(kParaNameWidth, true, false);
}

int64_t UIParaResultWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kCmdOk) {
        parashop::EndShopOnce();
        wndparts::SendToMode(kReqCloseShopWindows);
        if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
      }
      return 0;
    case kWndMsgSetUp:
      m_total = "Total : 0 Raru";
      if (m_totalText) m_totalText->SetTextFitWidth(m_total.c_str());
      return 0;
    case kWndMsgItemCount:
      // The result packets' height for their rows.
      m_showCounts = 0;
      ResizeList(m_w, static_cast<int>(a2));
      return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
