// The shop's item list: its modes, the rebuild from the stock list, take-backs from the purchase
// and sell lists, drops, drags, the hover text, the grip and the drawing.
#include "windows/item/itemshopwnd.h"

#include <string>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/playerstate.h"
#include "context/shopsalesound.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItemShop, UIItemShopWnd);
REGISTER_WINDOW(kWindowIdItemShop2, UIItemShopWnd2);

namespace {

constexpr int kShopChipColumn = 2;
constexpr int kShopChipRow = 2;
constexpr int kShopAltBar = 2;
constexpr int kMsgShopTitle = 167;
constexpr int kMsgShopSellTitle = 185;
constexpr int kMsgShopBuyTitle = 186;
constexpr int kMsgShopExchangeTitle = 1568;
constexpr int kMsgSkipAmount = 295;
constexpr int kCaptionWidth = 70;
constexpr int kItemShopCheckX = 12;
constexpr int kItemShopCheckBottomLess = 20;
constexpr int kItemShopCheckWidth = 200;
constexpr int kItemShopCheckHeight = 12;
constexpr int kMsgCashBalance = 1210;
constexpr int kMsgFreeBalance = 1305;
constexpr int kBalanceX = 12;
constexpr int kBalanceRise = 21;
constexpr int kBalanceNameWidth = 100;
constexpr int kBalanceFont = 12;
constexpr int32_t kTakeBackPurchase = 0;
constexpr int32_t kTakeBackSell = 1;

UIWindows* ShopWindows() { return InstanceUIWindows(); }

}  // namespace

UIItemShopWnd::UIItemShopWnd(bool secondKind) : UIShopListWnd(shoplist::kGoodsListRect), m_secondKind(secondKind) {
  m_showCounts = 0;
}

void UIItemShopWnd::OnCreate(int width, int height) {
  m_caption = AddTitle(kMsgShopTitle, kCaptionWidth);
  AddGrip(width, height, UIResizer::kEdgeBottomRight);
  m_skipAmountCheck = new UICheckBox();
  m_skipAmountCheck->Create(kItemShopCheckWidth, kItemShopCheckHeight);
  m_skipAmountCheck->SetBitmapsAndCaption(UIFolderPath("checkbox_1.bmp"), UIFolderPath("checkbox_0.bmp"),
                                          GetMsgString(kMsgSkipAmount));
  m_skipAmountCheck->Move(kItemShopCheckX, height - kItemShopCheckBottomLess);
  m_skipAmountCheck->SetCheckQuiet(SkipShopAmountPrompt);
  AddChild(m_skipAmountCheck);
  AddBar(width, BarLengthFor(height));
  StartRows(height);
}

void UIItemShopWnd::SetMode(bool sell, bool cash) {
  m_cashMode = cash && !m_secondKind ? 1 : 0;
  m_sellMode = sell ? 1 : 0;
  m_showCounts = m_sellMode;
  const int title = m_secondKind ? kMsgShopExchangeTitle : (sell ? kMsgShopSellTitle : kMsgShopBuyTitle);
  if (m_caption) m_caption->SetTextFitWidth(GetMsgString(title));
  if (m_skipAmountCheck) {
    m_skipAmountCheck->SetHidden(sell ? 0 : 1);
    m_skipAmountCheck->m_inactive = sell ? 0 : 1;
  }
  m_balanceHeight = m_cashMode ? shoplist::kCashBalanceHeight : 0;
  m_rows = RowsFor(m_h);
  if (m_scrollBar) m_scrollBar->Resize(m_scrollBar->GetWidth(), BarLengthFor(m_h));
  UpdateScrollBar();
  Invalidate();
}

void UIItemShopWnd::Rebuild() {
  const ItemListState* lists = ContextItemLists();
  FillFromList(lists ? &lists->m_shopStockList : nullptr);
  Invalidate();
  UpdateScrollBar();
}

void UIItemShopWnd::PlaceAfterResize() {
  if (m_skipAmountCheck) m_skipAmountCheck->Move(kItemShopCheckX, m_h - kItemShopCheckBottomLess);
}

void UIItemShopWnd::TakeBack(int source) {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (drag && lists && drag->Kind() != 0) {
    const CItemRecord item = RecordOfDrag(*drag);
    if (source == kTakeBackPurchase) {
      lists->RemovePurchaseItem(item);
      shoplist::RefreshWindow(kWindowIdItemPurchase);
    } else {
      lists->AddShopStockItem(item);
      lists->RemoveSellItem(item);
      shoplist::RefreshWindow(SellListId());
    }
  }
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  EndItemDrag();
}

void UIItemShopWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade() || !drag) {
    if (!drag) EndItemDrag();
    return;
  }
  const int32_t kind = drag->Kind();
  const bool oneOrSkip = drag->Count() == 1 || SkipShopAmountPrompt != 0;
  if (m_secondKind) {
    // Both lists come back alike, and only while selling.
    if ((kind != kDragFromPurchase && kind != kDragFromSell) || !m_sellMode) return EndItemDrag();
    if (oneOrSkip) return static_cast<void>(HandleMessage(nullptr, shoplist::kMsgTakeBack, kTakeBackSell, 0, 0, 0));
    return AskAmount(UIItemDropCntWnd::kModeShop2FromSell);
  }
  if (kind == kDragFromPurchase) {
    // A purchase entry has no place in a sell list: the drag ends rather than staying armed.
    if (m_sellMode) return EndItemDrag();
    if (drag->Count() == 1) {
      HandleMessage(nullptr, shoplist::kMsgTakeBack, kTakeBackPurchase, 0, 0, 0);
      return;
    }
    return AskAmount(UIItemDropCntWnd::kModeShopFromPurchase);
  }
  if (kind == kDragFromSell) {
    if (!m_sellMode) return EndItemDrag();
    if (oneOrSkip) return static_cast<void>(HandleMessage(nullptr, shoplist::kMsgTakeBack, kTakeBackSell, 0, 0, 0));
    return AskAmount(UIItemDropCntWnd::kModeShopFromSell);
  }
  EndItemDrag();
}

void UIItemShopWnd::DragSelected() {
  if (ShellState.ReplayPlaybackActive || m_selected < 0) return;
  const CItemRecord entry = GetItemByIndex(m_selected);
  if (entry.m_index == 0) return;
  int32_t amount = 1;
  if (const ItemListState* lists = ContextItemLists()) {
    CItemRecord held;
    lists->GetInventoryItem(held, entry.m_index);
    if (held.m_index != 0) amount = entry.m_count;
  }
  StartItemDrag(kDragFromShop, entry, amount);
}

void UIItemShopWnd::OnLButtonDown(int x, int y) {
  if (y <= kTitleHeight - 1) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  SelectAt(x, y);
  if (m_secondKind && x >= kLeftMargin + kCell && m_selected >= 0) {
    // Over the rest of a row the entry is shown first.
    ShowEntry(GetItemByIndex(m_selected), 1);
  }
  DragSelected();
}

void UIItemShopWnd::OnLButtonDblClk(int x, int y) {
  if (!m_sellMode || !SkipShopAmountPrompt) return;
  UIWindows* mgr = ShopWindows();
  UIWindow* list = mgr ? mgr->FindWindowById(SellListId()) : nullptr;
  if (!list) return;
  OnLButtonDown(x, y);
  if (const UIDraggedItem* drag = ActiveDrag()) {
    if (drag->Kind() != 0) list->OnDrop(x, y, drag);
  }
}

void UIItemShopWnd::OnRButtonDown(int x, int y) {
  CItemRecord entry;
  if (m_secondKind) {
    entry = GetItemAt(x, y);
  } else {
    SelectAt(x, y);
    entry = GetItemByIndex(m_selected);
  }
  ShowEntry(entry, 0);
}

std::string UIItemShopWnd::BalloonTextAt(int x, int y) const {
  const CItemRecord entry = GetItemAt(x, y);
  if (entry.m_index == 0) return {};
  return shoplist::BalloonText(entry, m_sellMode != 0, !m_secondKind && m_cashMode != 0, !m_secondKind);
}

void UIItemShopWnd::OnMouseHover(int x, int y) { ShowBalloon(x, y, GetItemAt(x, y), BalloonTextAt(x, y)); }

int64_t UIItemShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 != kCmdSkipAmount) return 0;
      if (!m_secondKind) {
        RecordCommandValues(*this, a1, a2, a3, a4);
        if (ShellState.ReplayPlaybackActive && m_skipAmountCheck) {
          m_skipAmountCheck->SetCheckQuiet(static_cast<int32_t>(a2));
          m_skipAmountCheck->Invalidate();
        }
      }
      SkipShopAmountPrompt = static_cast<int32_t>(a2);
      return 0;
    case shoplist::kMsgShopMode:
      if (m_secondKind) SetMode(true, false);
      else SetMode(a1 != 0, a2 != 0);
      return 0;
    case shoplist::kMsgTakeBack: TakeBack(static_cast<int>(a1)); return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemShopWnd::OnDraw() {
  DrawTitleBar(false, "", m_w);
  if (m_h == kTitleHeight) return;
  const int body = m_h - m_footerHeight - kTitleHeight;
  DrawEdges(body);
  DrawButtonBar(m_altButtonBar ? kShopAltBar : 0, m_w, 1);
  const uint32_t background = ColorChipRef(kShopChipColumn, kShopChipRow);
  const int rows = RowsFor(m_h);
  for (int i = 0; i < rows; ++i) DrawSlotBackground(kLeftMargin, kTitleHeight + kCell * i);
  const int filled = m_cashMode ? body / kCell : rows;
  FillRect(kLeftMargin + kCell, kTitleHeight, kCell * ((m_w - kLeftMargin) / kCell) - kCell, kCell * filled,
           background);
  if (m_cashMode) FillRect(kLeftMargin, kCell * filled - kBarWidth, kCell, kCell, background);
  DrawRows(kNameWidth, !m_secondKind, m_cashMode != 0);
  if (!m_cashMode) return;
  // Whose points these are and how many of each are left.
  const ItemWindowState* balances = ContextItemWindows();
  const PlayerState* player = ContextPlayer();
  const std::string name = FitPlainTextToWidth(player ? player->GetCharacterName() : std::string(), kBalanceNameWidth);
  const std::string cash =
      FormatMessageText(GetMsgString(kMsgCashBalance), {name, balances ? balances->m_cashPoints : 0u});
  const std::string free =
      FormatMessageText(GetMsgString(kMsgFreeBalance), {name, balances ? balances->m_freePoints : 0u});
  TextOut(kBalanceX, m_h - kBalanceRise, cash.c_str(), 0, 0, kBalanceFont, 0, 0);
  TextOut(kBalanceX, m_h - m_footerHeight - kBalanceRise, free.c_str(), 0, 0, kBalanceFont, 0, 0);
}
