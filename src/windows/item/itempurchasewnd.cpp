// The purchase list: drops from the shop's list within the limits, the total line, buying and
// cancelling, its records, the grip and the drawing.
#include "windows/item/itempurchasewnd.h"

#include <algorithm>
#include <span>
#include <string>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItemPurchase, UIItemPurchaseWnd);

namespace {
// The purchase list brings the parameter-change display.
void OpenParameterDisplay(UIWindows& mgr, int, UIWindow&) { mgr.CreateWindowById(kWindowIdItemParamChange); }
}  // namespace

WINDOW_CLOSE_STEP(kWindowIdItemPurchase, shoplist::CloseShopList);
WINDOW_SHOW_STEP(kWindowIdItemPurchase, OpenParameterDisplay);

namespace {

constexpr int kMsgPurchaseTitle = 166;
constexpr int kMsgNotEnoughCash = 1254;
constexpr int kMsgCashNotCovered = 1329;
constexpr int kMsgConfirmCashAndPoints = 1312;
constexpr int kMsgConfirmCash = 1253;
constexpr int kMsgPointsLabel = 1306;
constexpr int kMsgPointsUnit = 1307;
constexpr int kPointsLabelX = 12;
constexpr int kPointsUnitX = 179;
constexpr int kPointsTextBottomLess = 48;
constexpr int kPointsFillX = 109;
constexpr int kPointsFillBottomLess = 51;
constexpr int kPointsFillWidth = 66;
constexpr int kPointsFillHeight = 18;
constexpr uint32_t kPointsFillGrey = 0x8E8E8E;
constexpr int kPointsFont = 12;
constexpr int kPurchaseOkBox = 0;
constexpr int kPurchaseYesNoBox = 2;
constexpr int kPurchaseBoxWidth = 280;
constexpr int kPurchaseBoxHeight = 120;
constexpr const char* kTooManyCashEntries =
    "\xC7\xD1 \xB9\xF8\xBF\xA1 10\xB0\xB3 \xC0\xCC\xBB\xF3 \xB1\xB8\xB8\xC5 \xC7\xD2 "
    "\xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";
// More kinds than one purchase request carries: refused here so that nothing is lost.
constexpr const char* kTooManyKinds = "Too many kinds of goods for one purchase: take some back first.";
constexpr const char* kCashWordKorea = "\xC4\xB3\xBD\xC3";
constexpr int kPointsEditParkedAt = -100;
constexpr int kPointsEditX = 110;
constexpr int kPointsEditBottomLess = 50;
constexpr int kPointsEditWidth = 64;
constexpr int kPointsEditHeight = 16;
constexpr int kPointsEditGrey = 232;
constexpr int kTotalWidth = 160;
constexpr int kNameWidth = 95;
constexpr int kServiceKorea = 0;
constexpr int kServicePublisher = 6;

}  // namespace

UIItemPurchaseWnd::UIItemPurchaseWnd() : UIShopListWnd(shoplist::kChosenListRect) {}

bool UIItemPurchaseWnd::IsSingleEquipmentType(int32_t type) {
  switch (type) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return true;
    default: return false;
  }
}

void UIItemPurchaseWnd::OnCreate(int width, int height) {
  m_pointsEdit = new UIEditCtrl();
  m_pointsEdit->Create(kPointsEditWidth, kPointsEditHeight);
  m_pointsEdit->m_maxLength = kPointsChars;
  m_pointsEdit->Move(kPointsEditParkedAt, kPointsEditParkedAt);
  m_pointsEdit->SetBackColor(kPointsEditGrey, kPointsEditGrey, kPointsEditGrey);
  m_pointsEdit->SetText("0");
  AddChild(m_pointsEdit);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->SetFocus(m_pointsEdit);
  m_enterCommandId = kCmdPointsEntered;
  AddTotalTitleAndButtons(width, height, kMsgPurchaseTitle, kTotalWidth, "btn_buy");
  AddGrip(width, height, UIResizer::kEdgeBottom);
  AddBar(width, height - kFrameHeight);
  m_columns = 1;
  m_rows = (height - kFrameHeight) / kCell;
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

std::string UIItemPurchaseWnd::TotalLine(const std::string& number) const {
  if (!m_cashMode) return "Total : " + number + " Raru";
  if (ClientInfo.ServiceType == kServiceKorea) return "Total : " + number + " " + kCashWordKorea;
  if (ClientInfo.ServiceType == kServicePublisher) return "Total : " + number + " " + shoplist::CurrencyWord(true);
  return "Total : " + number + " Point";
}

void UIItemPurchaseWnd::Rebuild() {
  const ItemListState* lists = ContextItemLists();
  const int64_t total = FillFromList(lists ? &lists->m_purchaseList : nullptr);
  m_total = TotalLine(shoplist::Grouped(total));
  if (m_totalText) m_totalText->SetTextFitWidth(m_total.c_str());
  plat::LogTrace("ui: purchase total %lld", static_cast<long long>(total));
  // Where Buy stands on the screen, so that a walk from outside can press it.
  if (const UIBitmapButton* buy = m_buttons[0]) {
    int x = 0, y = 0;
    buy->GetGlobalPos(x, y);
    plat::LogTrace("ui: purchase buy at %d %d %d %d", x, y, buy->GetWidth(), buy->GetHeight());
  }
  Invalidate();
  UpdateScrollBar();
}

void UIItemPurchaseWnd::SetCashMode(bool cash) {
  m_cashMode = cash ? 1 : 0;
  PlaceChildren();
  m_total = TotalLine("0");
  if (m_totalText) m_totalText->SetTextFitWidth(m_total.c_str());
  Invalidate();
}

void UIItemPurchaseWnd::PlaceChildren() {
  if (m_pointsEdit) {
    if (m_cashMode) m_pointsEdit->Move(kPointsEditX, m_h - kPointsEditBottomLess);
    else m_pointsEdit->Move(kPointsEditParkedAt, kPointsEditParkedAt);
  }
}

void UIItemPurchaseWnd::PlaceAfterResize() {
  PlaceTotalAndButtons(true);
  PlaceChildren();
}

UIStateRecords UIItemPurchaseWnd::GetStateRecords() { return EmptyStateBlock(kRecordBegin, kRecordEnd); }

bool UIItemPurchaseWnd::Restore(const uint8_t* bytes, size_t length) {
  if (!bytes) return false;
  // Whole records only, up to the end marker; a block cut before it changes nothing.
  bool ended = false;
  constexpr uint16_t kNoEndTag = 0;
  ReadStateBlock(std::span<const uint8_t>(bytes, length), kRecordBegin, kNoEndTag,
                 [&](uint16_t tag, std::span<const uint8_t>) { ended = ended || tag == kRecordEnd; });
  if (!ended) return false;
  if (UIWindows* mgr = InstanceUIWindows()) {
    if (UIWindow* shop = mgr->CreateWindowById(GoodsWindowId())) {
      shop->HandleMessage(nullptr, shoplist::kMsgShopMode, 0, 0, 0, 0);
      shop->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    }
  }
  SetCashMode(false);
  Rebuild();
  return true;
}

void UIItemPurchaseWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag || drag->Kind() != kDragFromShop) return EndItemDrag();
  if (IsSingleEquipmentType(drag->fields.words[kDragWordType])) {
    HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0);
    return;
  }
  AskAmount(DropAmountMode());
}

int32_t UIItemPurchaseWnd::DropAmountMode() const { return UIItemDropCntWnd::kModePurchase; }

void UIItemPurchaseWnd::TakeDrop() {
  UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  const PlayerState* player = ContextPlayer();
  if (!drag || drag->Kind() == 0 || !lists) return EndItemDrag();
  CItemRecord item = RecordOfDrag(*drag);
  if (IsSingleEquipmentType(item.m_type) && lists->FindPurchaseValueByNumber(item.m_itemNumber) > 0) {
    EndItemDrag();
    shoplist::RedChatLine(kMsgSecondEquipment);
    return;
  }
  int32_t amount = drag->Count();
  // In 64 bits: a basket of dear goods passes 2^31 long before the checks would notice.
  const int64_t cost = lists->GetPurchaseTotal() + static_cast<int64_t>(amount) * item.m_price2;
  int64_t money = player ? player->m_money : 0;
  if (m_cashMode) {
    if (lists->GetPurchaseCount() >= kMaxCashEntries) {
      shoplist::RedChatLine(0, kTooManyCashEntries);
      return EndItemDrag();
    }
    const ItemWindowState* balances = ContextItemWindows();
    money = balances ? static_cast<int64_t>(balances->m_cashPoints) + balances->m_freePoints : 0;
  }
  int32_t existing = 0;
  for (const CItemRecord& r : m_items) {
    if (r.m_itemNumber == item.m_itemNumber) existing = r.m_count;
  }
  if (static_cast<int64_t>(existing) + amount > shoplist::kPurchaseLimit) {
    amount = shoplist::kPurchaseLimit - existing;
    shoplist::RedChatLine(0, FormatMessageText(GetMsgString(kMsgPurchaseTooMany), {shoplist::kPurchaseLimit}).c_str());
  }
  if (amount > 0) {
    if (money < cost) {
      shoplist::RedChatLine(m_cashMode ? kMsgNotEnoughCash : kMsgNotEnoughMoney);
    } else {
      item.m_count = amount;
      lists->AddPurchaseItem(item);
      HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    }
  }
  EndItemDrag();
}

int64_t UIItemPurchaseWnd::ClampedPoints(bool withinTotal) {
  const ItemWindowState* balances = ContextItemWindows();
  const ItemListState* lists = ContextItemLists();
  const char* typed = m_pointsEdit ? m_pointsEdit->GetText() : nullptr;
  int64_t spend = std::max<int64_t>(0, UIItemDropCntWnd::ParseAmount(typed ? typed : ""));
  spend = std::min<int64_t>(spend, balances ? balances->m_freePoints : 0);
  if (withinTotal) spend = std::min<int64_t>(spend, lists ? lists->GetPurchaseTotal() : 0);
  UIWindows* mgr = InstanceUIWindows();
  if (m_pointsEdit) {
    if (mgr) mgr->SetFocus(m_pointsEdit);
    m_pointsEdit->SetText(std::to_string(spend).c_str());
  }
  if (mgr) mgr->SetFocus(nullptr);
  return spend;
}

void UIItemPurchaseWnd::BuyWithPoints() {
  const ItemListState* lists = ContextItemLists();
  const ItemWindowState* balances = ContextItemWindows();
  UIWindows* mgr = InstanceUIWindows();
  if (!lists || !balances || !mgr || lists->GetPurchaseCount() == 0) return;
  const int64_t spend = ClampedPoints(true);
  const int64_t total = lists->GetPurchaseTotal();
  const int64_t cash = balances->m_cashPoints;
  if (cash + balances->m_freePoints < total) {
    shoplist::RedChatLine(kMsgNotEnoughCash);
    return;
  }
  if (spend == 0 && cash < total) {
    mgr->MessageBox(GetMsgString(kMsgCashNotCovered), kPurchaseOkBox, 1, 0, 0, UIMessageBox::kKoreanCaption,
                    kPurchaseBoxWidth, kPurchaseBoxHeight, 0);
    return;
  }
  const std::string question = spend > 0
                                   ? FormatMessageText(GetMsgString(kMsgConfirmCashAndPoints), {total - spend, spend})
                                   : FormatMessageText(GetMsgString(kMsgConfirmCash), {total});
  if (mgr->MessageBox(question.c_str(), kPurchaseYesNoBox, 1, 0, 0, UIMessageBox::kKoreanCaption, kPurchaseBoxWidth,
                      kPurchaseBoxHeight, 0) != kBtnYes) {
    return;
  }
  if (m_pointsEdit) m_pointsEdit->SetText("0");
  wndparts::SendToMode(kReqPointShopBuy, static_cast<intptr_t>(spend));
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIItemPurchaseWnd::Buy() {
  if (m_cashMode) return BuyWithPoints();
  const ItemListState* lists = ContextItemLists();
  if (lists && lists->GetPurchaseCount() > kMaxEntries) {
    // The request could not carry them: the list and the windows stay for the player to trim.
    shoplist::RedChatLine(0, kTooManyKinds);
    return;
  }
  wndparts::SendToMode(kReqNpcBuy);
  wndparts::SendToMode(kReqCloseShopWindows);
  if (ItemListState* owned = ContextItemLists()) owned->ClearShopLists();
}

void UIItemPurchaseWnd::OnLButtonDown(int x, int y) {
  if (PressOnTitleBar(x, y)) return;
  SelectAt(x, y);
  if (ShellState.ReplayPlaybackActive || m_selected < 0) return;
  const CItemRecord shown = GetItemByIndex(m_selected);
  if (shown.m_index != 0) DragListCopy(kDragFromPurchase, &ItemListState::FindPurchaseItemByName, shown.m_itemNumber);
}

void UIItemPurchaseWnd::OnRButtonDown(int x, int y) {
  SelectAt(x, y);
  ShowEntry(GetItemByIndex(m_selected), 0);
}

void UIItemPurchaseWnd::OnMouseHover(int x, int y) {
  const CItemRecord entry = GetItemAt(x, y);
  if (entry.m_index != 0) ShowBalloon(x, y, entry, shoplist::ListBalloonText(entry, m_cashMode != 0));
}

int64_t UIItemPurchaseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kCmdBuy) {
        Buy();
      } else if (a1 == kCmdPointsEntered) {
        if (m_cashMode) ClampedPoints(false);
      } else if (a1 == kCmdCancel) {
        if (UIWindows* mgr = InstanceUIWindows()) {
          mgr->CloseWindowById(kWindowIdItemShop);
          mgr->CloseWindowById(kWindowIdItemPurchase);
        }
        wndparts::SendToMode(kReqCloseShopWindows);
        if (ItemListState* lists = ContextItemLists()) lists->ClearShopLists();
      }
      return 0;
    case shoplist::kMsgShopMode: SetCashMode(a1 != 0); return 0;
    case shoplist::kMsgTakeBack: TakeDrop(); return 0;
    case kWndMsgRestoreState: Restore(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)); return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIItemPurchaseWnd::OnDraw() {
  if (!DrawListFrame()) return;
  DrawRows(kNameWidth, true, m_cashMode != 0);
  if (m_cashMode) DrawPointsRow();
}

void UIItemPurchaseWnd::DrawPointsRow() {
  TextOut(kPointsLabelX, m_h - kPointsTextBottomLess, GetMsgString(kMsgPointsLabel), 0, 0, kPointsFont, 0, 0);
  TextOut(kPointsUnitX, m_h - kPointsTextBottomLess, GetMsgString(kMsgPointsUnit), 0, 0, kPointsFont, 0, 0);
  FillRect(kPointsFillX, m_h - kPointsFillBottomLess, kPointsFillWidth, kPointsFillHeight, kPointsFillGrey);
}
