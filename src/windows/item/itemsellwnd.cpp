// The sell lists: drops from the shop's list, the total line, selling or exchanging, cancelling,
// the records, the grip and the drawing.
#include "windows/item/itemsellwnd.h"

#include <span>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/shopsalesound.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uimessagebox.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItemSell, UIItemSellWnd);
REGISTER_WINDOW(kWindowIdItemSell2, UIItemSellWnd2);
WINDOW_CLOSE_STEP(kWindowIdItemSell, shoplist::CloseShopList);

namespace {

constexpr int kMsgSellListTitle = 168;
constexpr int kMsgExchangeListTitle = 1569;
constexpr int kMsgExchangeConfirm = 1584;
constexpr int kSellTitleWidth = 90;
constexpr int kSellNameWidth = 100;
constexpr int kSellBoxWidth = 280;
constexpr int kSellBoxHeight = 120;
constexpr int kSellBoxYesNo = 2;

std::string SellTotalLine(int64_t total) { return "Total : " + shoplist::Grouped(total) + " Raru"; }

}  // namespace

void UIItemSellWnd::OnCreate(int width, int height) {
  AddTotalTitleAndButtons(width, height, m_exchange ? kMsgExchangeListTitle : kMsgSellListTitle, kSellTitleWidth,
                          m_exchange ? "btn_exchange" : "btn_sell");
  if (!m_exchange) m_totalText->SetText(SellTotalLine(0).c_str(), 0);
  AddGrip(width, height, UIResizer::kEdgeBottom);
  AddBar(width, BarLengthFor(height));
  StartRows(height);
}

void UIItemSellWnd::Rebuild() {
  const ItemListState* lists = ContextItemLists();
  const int64_t total = FillFromList(lists ? &lists->m_sellList : nullptr);
  if (!m_exchange) {
    m_total = SellTotalLine(total);
    if (m_totalText) m_totalText->SetTextFitWidth(m_total.c_str());
  }
  Invalidate();
  UpdateScrollBar();
}

void UIItemSellWnd::TakeDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (drag && drag->Kind() != 0 && lists && lists->IsInShopStock(drag->Index())) {
    const CItemRecord item = RecordOfDrag(*drag);
    lists->AddSellItem(item);
    lists->RemoveShopStockItem(item);
    shoplist::RefreshWindow(ShopId());
    HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
  EndItemDrag();
}

void UIItemSellWnd::EndShop() {
  if (UIWindows* mgr = InstanceUIWindows()) {
    mgr->CloseWindowById(ShopId());
    mgr->CloseWindowById(OwnId());
  }
  if (!m_exchange) wndparts::SendToMode(kReqCloseShopWindows);
  if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
}

void UIItemSellWnd::Sell() {
  const bool hasContext = HasClientContext();
  if (hasContext && !ContextAreSellItemsValid()) {
    // An entry left the inventory or shrank: nothing is sold, and the player is told so.
    shoplist::RedChatLine(0, "Nothing was sold: an item of the list is no longer held.");
    return;
  }
  wndparts::SendToMode(kReqNpcSell);
  EndShop();
}

void UIItemSellWnd::Exchange() {
  const ItemListState* lists = ContextItemLists();
  if (!lists || lists->GetSellCount() == 0) return;
  UIWindows* mgr = InstanceUIWindows();
  const int answer = mgr ? mgr->MessageBox(GetMsgString(kMsgExchangeConfirm), kSellBoxYesNo, 1, 0, 0,
                                           UIMessageBox::kKoreanCaption, kSellBoxWidth, kSellBoxHeight, 0)
                         : 0;
  wndparts::SendToMode(answer == kBtnYes ? kReqBuyerSell : kReqBuyerSellNone, m_exchangeKind);
  EndShop();
}

UIStateRecords UIItemSellWnd::GetStateRecords() {
  if (!m_exchange) return EmptyStateBlock(kRecordBegin, kRecordEnd);
  UIStateRecords records;
  AddStateRecord(records, kExchangeRecordBegin);
  AddStateInt32(records, kExchangeKindRecord, m_exchangeKind);
  AddStateRecord(records, kExchangeRecordEnd);
  return records;
}

void UIItemSellWnd::Restore(const uint8_t* bytes, size_t length) {
  if (!bytes) return;
  const uint16_t begin = m_exchange ? kExchangeRecordBegin : kRecordBegin;
  const uint16_t end = m_exchange ? kExchangeRecordEnd : kRecordEnd;
  bool ended = false;
  int32_t kind = m_exchangeKind;
  constexpr uint16_t kNoEndTag = 0;
  // Whole records only: a short 20802 keeps the kind's other bytes, a block cut before its end
  // changes nothing.
  const int64_t read = ReadStateBlock(std::span<const uint8_t>(bytes, length), begin, kNoEndTag,
                                      [&](uint16_t tag, std::span<const uint8_t> payload) {
                                        if (ended) return;
                                        if (tag == end) ended = true;
                                        else if (tag == kExchangeKindRecord) kind = StatePayloadInt32(payload, kind);
                                      });
  if (read < 0 || !ended) return;
  if (UIWindows* mgr = InstanceUIWindows()) {
    if (UIWindow* shop = mgr->CreateWindowById(ShopId())) {
      shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 1, 0, 0, 0);
      shop->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    }
  }
  m_exchangeKind = kind;
  HandleMessage(nullptr, kWndMsgRefreshData, m_exchange ? m_exchangeKind : 0, 0, 0, 0);
}

void UIItemSellWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag || drag->Kind() != kDragFromShop) return EndItemDrag();
  if (drag->Count() == 1 || SkipShopAmountPrompt) {
    HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0);
    return;
  }
  AskAmount(m_exchange ? UIItemDropCntWnd::kModeSell2 : UIItemDropCntWnd::kModeSell);
}

void UIItemSellWnd::OnLButtonDown(int x, int y) {
  if (PressOnTitleBar(x, y)) return;
  SelectAt(x, y);
  if (ShellState.ReplayPlaybackActive) return;
  CItemRecord shown = GetItemAt(x, y);
  if (shown.m_index == 0 && m_selected >= 0) {
    shown = GetItemByIndex(m_selected);
    ShowEntry(shown, 1);
  }
  if (shown.m_index != 0) DragListCopy(kDragFromSell, &ItemListState::FindSellItem, shown.m_index);
}

void UIItemSellWnd::OnLButtonDblClk(int x, int y) {
  if (!SkipShopAmountPrompt) return;
  UIWindows* mgr = InstanceUIWindows();
  UIWindow* shop = mgr ? mgr->FindWindowById(ShopId()) : nullptr;
  if (!shop) return;
  OnLButtonDown(x, y);
  const UIDraggedItem* drag = ActiveDrag();
  if (drag && drag->Kind() != 0) shop->OnDrop(x, y, drag);
}

void UIItemSellWnd::OnRButtonDown(int x, int y) { ShowEntry(GetItemAt(x, y), 0); }

void UIItemSellWnd::OnMouseHover(int x, int y) {
  const CItemRecord entry = GetItemAt(x, y);
  if (entry.m_index == 0) return;
  ShowBalloon(x, y, entry, shoplist::BalloonText(entry, true, false, !m_exchange));
}

int64_t UIItemSellWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (!m_exchange) {
        RecordCommandValues(*this, a1, a2, a3, a4);
      }
      if (a1 == kCmdConfirm) {
        if (m_exchange) Exchange();
        else Sell();
      } else if (a1 == kCmdCancel) {
        if (m_exchange) wndparts::SendToMode(kReqBuyerSellNone, m_exchangeKind);
        EndShop();
      }
      return 0;
    case kWndMsgRefreshData:
      if (m_exchange && a1 != 0) m_exchangeKind = static_cast<int32_t>(a1);
      Rebuild();
      return 0;
    case shoplist::kMsgTakeBack: TakeDrop(); return 0;
    case kWndMsgRestoreState: Restore(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)); return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemSellWnd::OnDraw() {
  if (DrawListFrame()) DrawRows(kSellNameWidth, !m_exchange, false);
}
