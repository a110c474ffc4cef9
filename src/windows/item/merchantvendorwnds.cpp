// Another player's shop: its list that grows with the stock, the picked list with the amounts cut to
// the stock and to 30,000 and the payability checks, and the confirmation that sends the purchase.
#include "windows/item/merchantvendorwnds.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "core/saturating.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/recordedcommand.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"

REGISTER_WINDOW_WITH(kWindowIdMerchantItemShop, VendorShopList, UIMerchantItemShopWnd(0));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreItemShop, BuyingStoreList, UIMerchantItemShopWnd(1));
REGISTER_WINDOW_WITH(kWindowIdMerchantItemPurchase, VendorBuyList, UIMerchantItemPurchaseWnd(0));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreItemSell, BuyingStoreSellList, UIMerchantItemPurchaseWnd(1));
REGISTER_WINDOW(kWindowIdMerchantItemPurchaseMsg, UIMerchantItemPurchaseMSGWnd);

namespace {

constexpr int kVendorFewestRows = 4;
constexpr uint32_t kVendorLastMinute = 60000;
constexpr uint32_t kVendorRed = 0x0000FF;
constexpr int kVendorWidth = 280, kBuyingStoreWidth = 350, kVendorHeight = 120;
constexpr int kVendorWidestVending = 320, kVendorWidestBuying = 426, kVendorNarrowest = 232, kVendorHighest = 336;
constexpr int kVendorResetY = 120, kVendorResetHeight = 312;
constexpr int kPurchaseResetX = 280, kPurchaseResetY = 280, kPurchaseResetHeight = 152;
constexpr int kVendorTextX = 12, kVendorTextBottomLess = 21, kVendorTextWidth = 160, kVendorTextHeight = 15;
constexpr int kVendorTitleX = 16, kVendorTitleY = 2;
constexpr int kVendorTimeX = 20, kVendorTimeBottomLess = 20, kVendorLimitTimedX = 170;
constexpr int kVendorFont = 12;
constexpr int kBuyRightLess = 106, kVendorCancelRightLess = 61, kVendorButtonBottomLess = 24;
constexpr int kVendorNameX = 36, kVendorRowTextY = 29, kVendorIconY = 21, kPriceRightLess = 18;
constexpr uint32_t kMsPerDay = 86400000, kMsPerHour = 3600000, kMsPerMinute = 60000, kMsPerSecond = 1000;
constexpr int kHoursPerDay = 24, kMinutesPerHour = 60, kSecondsPerMinute = 60;
constexpr int kMsgVendingTitle = 227, kMsgBuyingTitle = 1737, kMsgLimitLine = 1735, kMsgTimeLeft = 2927;
constexpr int kMsgBuyListTitle = 228, kMsgVendorSellListTitle = 168;
constexpr int kMsgStockCut = 1706, kMsgSellStockCut = 1739, kMsgBuyCap = 1704, kMsgSellCap = 1705;
constexpr int kMsgCannotPay = 55, kMsgTooMuchRaru = 694, kMsgSinglePiece = 119, kMsgAboveLimit = 1740;
constexpr int kMsgConfirmTitle = 2326, kMsgConfirmLine1 = 2327, kMsgConfirmTotal = 2328, kMsgConfirmLine3 = 2329;
constexpr int32_t kDragFromVendorShop = 12, kDragFromBuyList = 13, kDragFromSellList = 21, kDragFromSellMirror = 22;
constexpr int32_t kAmountModeFromBuyList = 11, kAmountModeBuy = 12, kAmountModeSell = 17;
constexpr int32_t kSinglePieceTypes[] = {4, 5, 8, 9, 11, 12, 13, 14, 15};
constexpr int64_t kRaruCeiling = 2147483648LL;
constexpr uint16_t kShopRecords[2][3] = {{21200, 21201, 0}, {21250, 21251, 21253}};
constexpr uint16_t kPurchaseRecords[2][2] = {{21150, 21151}, {21100, 21101}};
constexpr int kConfirmTitleWidth = 100, kConfirmLineWidth = 200, kConfirmLineX = 10;
constexpr int kConfirmLine1Y = 20, kConfirmTotalY = 40, kConfirmLine3Y = 60;
constexpr int kVendorButtonBarStyle = 2;

constexpr int kMsgStockOptions = 2600, kMsgPickedPieces = 588;
constexpr int kVendorIconCell = 32, kVendorIconLeft = 40, kVendorIconTop = 17;
constexpr int kVendorRowBalloonX = 70, kVendorRowBalloonY = 25;

// The balloon at a point of the window, in the name's colour.
void ShowVendorBalloon(const UIWindow& window, const CItemRecord& record, const std::string& text, int x, int y) {
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return;
  int gx = 0, gy = 0;
  window.GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx + x, gy + y, HasClientContext() ? ContextGetItemNameColor(record) : 0, 0);
}

// The top left of the icon cell under a point.
int VendorIconX(int x) { return kVendorIconLeft + kVendorIconCell * ((x - kVendorIconLeft) / kVendorIconCell); }
int VendorIconY(int y) { return 1 + kVendorIconCell * ((y - kVendorIconTop) / kVendorIconCell); }

void VendorChatLine(const std::string& text) {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr) return;
  mgr->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  mgr->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kVendorRed, 0, 0);
}

UIWindow* VendorWindow(int id) {
  UIWindows* mgr = InstanceUIWindows();
  return mgr ? mgr->FindWindowById(id) : nullptr;
}

void TellVendorWindow(int id, int message) {
  if (UIWindow* w = VendorWindow(id)) w->HandleMessage(nullptr, message, 0, 0, 0, 0);
}

void CloseVendorWindows(std::initializer_list<int> ids) {
  if (UIWindows* mgr = InstanceUIWindows()) {
    for (int id : ids) mgr->CloseWindowById(id);
  }
}

void DescribeVendorRecord(const CItemRecord& record) {
  UIWindows* mgr = InstanceUIWindows();
  if (UIWindow* detail = mgr ? mgr->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

// A right press on a row describes its good; with Alt held it hands the good straight to the other
// list of the trade, as a drag dropped there would.
void VendorRightPress(UIWindow& from, const CItemRecord& record, int32_t dragKind, int otherWindow) {
  if (record.m_index == 0) return;
  if (!plat::Window().IsKeyDown(VK_MENU)) return DescribeVendorRecord(record);
  if (UIWindow* other = VendorWindow(otherWindow)) {
    StartItemDrag(dragKind, record, record.m_count);
    other->HandleMessage(&from, UIMerchantItemShopWnd::kMsgFinishDrop, 0, 0, 0, 0);
  }
}

void ResetRect(UIRectInfo& r, int x, int y, int width, int height) {
  r = UIRectInfo();
  PlaceRecord(r, x, y, width, height);
}

int VendorScreenHeight() {
  const UIWindows* mgr = InstanceUIWindows();
  return mgr ? mgr->ScreenHeight() : 0;
}

// Toward zero on both sides of the default width, as the cart's grip.
int VendorWidthStep(int w) {
  const int offset = w - kVendorWidth;
  const int cell = UIItemBaseWnd::kCell;
  return kVendorWidth + (offset < 0 ? -(-offset / cell * cell) : offset / cell * cell);
}

int VendorHeightStep(int h) {
  h = std::min(h, kVendorHighest);
  return kVendorHeight + std::max(0, h - kVendorHeight) / UIItemBaseWnd::kCell * UIItemBaseWnd::kCell;
}

}  // namespace

bool ReadShopLimitPayload(std::span<const uint8_t> payload, uint32_t& limit) {
  // A payload under four bytes keeps the limit.
  if (payload.size() < sizeof limit) return false;
  limit = 0;
  for (size_t i = 0; i < sizeof limit; ++i) limit |= uint32_t{payload[i]} << (8 * i);
  return true;
}

uint32_t ShopTimeLeft(uint32_t setAt, uint32_t duration, uint32_t now) {
  const uint32_t elapsed = now - setAt;
  return elapsed < duration ? duration - elapsed : 0;
}

uint32_t ShopTimeColour(uint32_t left) { return left <= kVendorLastMinute ? kVendorRed : 0; }

int32_t GrowingListRows(int32_t entries, int32_t extraHeight, int32_t screenHeight) {
  const int32_t fit = std::max(kVendorFewestRows, (screenHeight - extraHeight) / UIItemBaseWnd::kCell);
  return std::clamp(entries, kVendorFewestRows, fit);
}

// ---- the shop's list ----

UIMerchantItemShopWnd::UIMerchantItemShopWnd(int32_t mode) : m_mode(mode) { m_altButtonBar = 1; }

void UIMerchantItemShopWnd::OnCreate(int, int height) {
  if (m_mode == kModeBuyingStore) {
    m_limitText =
        wndparts::AddText(this, kVendorTextX, height - kVendorTextBottomLess, kVendorTextWidth, kVendorTextHeight, "");
    m_limitText->SetTextFitWidth(FormatMessageText(GetMsgString(kMsgLimitLine), {0}).c_str());
  }
  m_columns = 1;
  m_rows = (height - kFrameHeight) / kCell;
  m_extraHeight = height - kCell * m_rows;
  Refresh();
}

void UIMerchantItemShopWnd::SetRemainingTime(uint32_t durationMs) {
  m_openTime = plat::Clock().Milliseconds();
  m_duration = durationMs;
}

uint32_t UIMerchantItemShopWnd::TimeLeft() const {
  return m_duration == 0 ? 0 : ShopTimeLeft(m_openTime, m_duration, plat::Clock().Milliseconds());
}

void UIMerchantItemShopWnd::OnProcess() { Invalidate(); }

void UIMerchantItemShopWnd::Refresh() {
  m_items.clear();
  if (const ItemListState* lists = ContextItemLists()) {
    for (int i = 0; i < lists->GetVendorStockCount(); ++i) {
      CItemRecord record;
      lists->GetVendorStockItemAt(record, i);
      if (record.m_index != 0) m_items.push_back(record);
    }
  }
  // The list grows with the stock up to the screen; the wheel scrolls what does not fit.
  m_rows = GrowingListRows(static_cast<int32_t>(m_items.size()), m_extraHeight, VendorScreenHeight());
  Resize(m_w, kCell * m_rows + m_extraHeight);
  Invalidate();
}

void UIMerchantItemShopWnd::ResizeFromRect(int width, int height) {
  const int w = std::min(width, m_mode == kModeBuyingStore ? kVendorWidestBuying : kVendorWidestVending);
  const int newWidth = VendorWidthStep(std::max(w, kVendorNarrowest));
  const int newHeight = VendorHeightStep(height);
  if (newWidth != m_w || newHeight != m_h) {
    Resize(newWidth, newHeight);
    m_rows = (newHeight - kFrameHeight) / kCell;
  }
  if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
}

void UIMerchantItemShopWnd::OnDraw() {
  const char* head = GetMsgString(m_mode == kModeBuyingStore ? kMsgBuyingTitle : kMsgVendingTitle);
  const bool open = DrawListRows(kVendorButtonBarStyle, kVendorIconY, [this](const CItemRecord& record, int y0) {
    const std::string price = " " + Int64WithCommas(record.m_price) + " Z";
    TextOutRight(m_w - kPriceRightLess, y0 + kVendorRowTextY, price.c_str(), 0, 0, kVendorFont, 0, 0);
    DrawItemName(kLeftMargin + kVendorNameX, y0 + kVendorRowTextY, m_w / 2, record, kVendorFont);
  });
  if (!open) return;
  TextOut(kVendorTitleX, kVendorTitleY, head, 0, 0, kVendorFont, 0, 0);
  const uint32_t left = TimeLeft();
  if (left == 0) return;
  const std::string text =
      FormatMessageText(GetMsgString(kMsgTimeLeft),
                        {static_cast<int32_t>(left / kMsPerDay), static_cast<int32_t>(left / kMsPerHour % kHoursPerDay),
                         static_cast<int32_t>(left / kMsPerMinute % kMinutesPerHour),
                         static_cast<int32_t>(left / kMsPerSecond % kSecondsPerMinute)});
  TextOut(kVendorTimeX, m_h - kVendorTimeBottomLess, text.c_str(), 0, 0, kVendorFont, ShopTimeColour(left), 1);
  if (m_limitText) m_limitText->Move(kVendorLimitTimedX, m_h - kVendorTimeBottomLess);
}

void UIMerchantItemShopWnd::Select(int x, int y) {
  const int at = GetItemIndexAt(x, y);
  if (at != m_selected) Invalidate();
  m_selected = at;
}

void UIMerchantItemShopWnd::OnLButtonDown(int x, int y) {
  if (y < kTitleHeight) return UIFrameWnd::OnLButtonDown(x, y);
  if (m_mode == kModeBuyingStore) return;
  Select(x, y);
  const CItemRecord record = GetItemByIndex(m_selected);
  if (record.m_index != 0) StartItemDrag(kDragFromVendorShop, record, 1);
}

std::string VendorStockBalloonText(const CItemRecord& record) {
  const std::string name = record.GetDisplayName();
  if (!record.m_isIdentified || record.m_optionCount == 0) return name;
  return FormatMessageText(GetMsgString(kMsgStockOptions), {name, record.m_optionCount});
}

std::string VendorPickedBalloonText(const CItemRecord& record) {
  return record.GetDisplayName() + " " + std::to_string(record.m_count) + " " + GetMsgString(kMsgPickedPieces) + " " +
         Int64WithCommas(record.m_price2) + " Raru";
}

void UIMerchantItemShopWnd::OnMouseHover(int x, int y) {
  // Over an icon the balloon stands on its cell; elsewhere on the row, beside the name.
  const CItemRecord icon = GetItemAt(x, y);
  if (icon.m_index != 0) {
    ShowVendorBalloon(*this, icon, VendorStockBalloonText(icon), VendorIconX(x), VendorIconY(y));
    return;
  }
  const int row = GetItemIndexAt(x, y);
  if (row < 0) return;
  const CItemRecord record = GetItemByIndex(row);
  if (record.m_index == 0) return;
  ShowVendorBalloon(*this, record, VendorStockBalloonText(record), kVendorRowBalloonX,
                    kVendorRowBalloonY + kVendorIconCell * ((y - kVendorIconTop) / kVendorIconCell));
}

void UIMerchantItemShopWnd::OnRButtonDown(int x, int y) {
  Select(x, y);
  VendorRightPress(*this, GetItemByIndex(m_selected), kDragFromVendorShop, kWindowIdMerchantItemPurchase);
}

void UIMerchantItemShopWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag || drag->Kind() != kDragFromBuyList) return EndItemDrag();
  if (drag->Count() == 1) {
    HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
    return;
  }
  dialogparts::AskItemAmount(kAmountModeFromBuyList);
}

void UIMerchantItemShopWnd::FinishDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (m_mode == kModeVending && drag && lists) {
    lists->RemoveVendorPurchase(RecordOfDrag(*drag));
    TellVendorWindow(kWindowIdMerchantItemPurchase, kWndMsgRefreshData);
    Refresh();
  }
  EndItemDrag();
}

void UIMerchantItemShopWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

UIStateRecords UIMerchantItemShopWnd::GetStateRecords() {
  UIStateRecords records;
  const uint16_t* tags = kShopRecords[m_mode == kModeBuyingStore ? 1 : 0];
  AddStateRecord(records, tags[0]);
  if (m_mode == kModeBuyingStore) AddStateRecord(records, tags[2], &m_raruLimit, sizeof m_raruLimit);
  AddStateRecord(records, tags[1]);
  return records;
}

int64_t UIMerchantItemShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgResize: ResizeFromRect(static_cast<int>(a2), static_cast<int>(a3)); return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgOwnerActor: m_vendorId = static_cast<uint32_t>(a1); return 0;
    case kWndMsgSetUp: {
      m_rectInfo = reinterpret_cast<UIRectInfo*>(a1);
      if (!m_rectInfo) return 0;
      UIRectInfo& r = *m_rectInfo;
      const int least = m_mode == kModeBuyingStore ? kBuyingStoreWidth : kVendorWidth;
      if (r.width < least || r.height < kVendorHeight || !RecordOnScreen(r)) {
        ResetRect(r, 0, kVendorResetY, least, kVendorResetHeight);
      }
      HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, r.width, r.height, 0);
      Move(r.x, r.y);
      return 0;
    }
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgShopValue:
      m_raruLimit = static_cast<uint32_t>(a1);
      if (m_limitText) {
        m_limitText->SetTextFitWidth(
            FormatMessageText(GetMsgString(kMsgLimitLine), {Int64WithCommas(m_raruLimit)}).c_str());
        m_limitText->Move(kVendorTextX, m_h - kVendorTextBottomLess);
      }
      return 0;
    case kWndMsgRestoreState:
      if (a1) {
        const uint16_t* tags = kShopRecords[m_mode == kModeBuyingStore ? 1 : 0];
        ReadWindowStateBlock(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)),
                             tags[0], [this](uint16_t tag, std::span<const uint8_t> payload) {
                               if (tag == kShopRecords[1][2]) ReadShopLimitPayload(payload, m_raruLimit);
                             });
      }
      return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- the picked list ----

UIMerchantItemPurchaseWnd::UIMerchantItemPurchaseWnd(int32_t mode) : m_mode(mode) {
  m_altButtonBar = 1;
  if (ItemListState* lists = ContextItemLists()) lists->ClearVendorPurchaseList();
}

const std::string& UIMerchantItemPurchaseWnd::TotalText() const {
  static const std::string kNone;
  return m_totalText ? m_totalText->m_fullText : kNone;
}

void UIMerchantItemPurchaseWnd::OnCreate(int width, int height) {
  m_totalText =
      wndparts::AddText(this, kVendorTextX, height - kVendorTextBottomLess, kVendorTextWidth, kVendorTextHeight, "");
  m_totalText->SetTextFitWidth("Total : 0 Raru");
  UIStaticText* title = wndparts::AddText(this, kVendorTitleX, kVendorTitleY, kVendorTextWidth, kVendorTextHeight, "");
  title->SetText(GetMsgString(m_mode == kModeSell ? kMsgVendorSellListTitle : kMsgBuyListTitle), 1);
  m_buttons[0] = AddNamedButton(m_mode == kModeSell ? "btn_sell" : "btn_buy", kCmdTrade, width - kBuyRightLess,
                                height - kVendorButtonBottomLess);
  m_buttons[1] =
      AddNamedButton("btn_cancel", kBtnCancel, width - kVendorCancelRightLess, height - kVendorButtonBottomLess);
  m_rows = (height - kFrameHeight) / kCell;
  m_columns = 1;
  m_extraHeight = height - kCell * m_rows;
  Refresh();
}

void UIMerchantItemPurchaseWnd::Refresh() {
  m_items.clear();
  int64_t total = 0;
  if (const ItemListState* lists = ContextItemLists()) {
    for (int i = 0; i < lists->GetVendorItemCount(); ++i) {
      CItemRecord record;
      lists->GetVendorItemAt(record, i);
      if (record.m_index == 0) continue;
      total += static_cast<int64_t>(record.m_count) * record.m_price2;
      m_items.push_back(record);
    }
  }
  if (m_totalText) m_totalText->SetTextFitWidth(("Total : " + Int64WithCommas(total) + " Raru").c_str());
  m_rows = GrowingListRows(static_cast<int32_t>(m_items.size()), m_extraHeight, VendorScreenHeight());
  Resize(m_w, kCell * m_rows + m_extraHeight);
  for (int i = 0; i < 2; ++i) {
    if (m_buttons[i]) m_buttons[i]->Move(m_buttons[i]->GetX(), m_h - kVendorButtonBottomLess);
  }
  if (m_totalText) m_totalText->Move(kVendorTextX, m_h - kVendorTextBottomLess);
  Invalidate();
}

void UIMerchantItemPurchaseWnd::OnDraw() {
  DrawListRows(kVendorButtonBarStyle, kVendorIconY, [this](const CItemRecord& record, int y0) {
    DrawItemName(kLeftMargin + kVendorNameX, y0 + kVendorRowTextY, m_w / 3, record, kVendorFont);
    const std::string price = " " + Int64WithCommas(record.m_price) + " Raru";
    TextOutRight(m_w - kPriceRightLess, y0 + kVendorRowTextY, price.c_str(), 0, 0, kVendorFont, 0, 0);
  });
}

void UIMerchantItemPurchaseWnd::OnLButtonDown(int x, int y) {
  if (y < kTitleHeight) return UIFrameWnd::OnLButtonDown(x, y);
  const int at = GetItemIndexAt(x, y);
  if (at != m_selected) Invalidate();
  m_selected = at;
  if (ShellState.ReplayPlaybackActive) return;
  const CItemRecord shown = GetItemByIndex(m_selected);
  if (shown.m_index != 0)
    StartItemDrag(m_mode == kModeSell ? kDragFromSellList : kDragFromBuyList, shown, shown.m_count);
}

void UIMerchantItemPurchaseWnd::OnMouseHover(int x, int y) {
  const CItemRecord icon = GetItemAt(x, y);
  if (icon.m_index == 0) return;
  ShowVendorBalloon(*this, icon, VendorPickedBalloonText(icon), VendorIconX(x), VendorIconY(y));
}

void UIMerchantItemPurchaseWnd::OnRButtonDown(int x, int y) {
  m_selected = GetItemIndexAt(x, y);
  VendorRightPress(*this, GetItemByIndex(m_selected), kDragFromBuyList, kWindowIdMerchantItemShop);
}

void UIMerchantItemPurchaseWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag) return EndItemDrag();
  if (drag->Kind() == kDragFromVendorShop) {
    const CItemRecord record = RecordOfDrag(*drag);
    const bool single = std::find(std::begin(kSinglePieceTypes), std::end(kSinglePieceTypes), record.m_type) !=
                        std::end(kSinglePieceTypes);
    if (!single) return dialogparts::AskItemAmount(kAmountModeBuy);
    const ItemListState* lists = ContextItemLists();
    if (lists && lists->GetVendorPurchaseAmount(record.m_index) != 0) {
      EndItemDrag();
      VendorChatLine(GetMsgString(kMsgSinglePiece));
      return;
    }
    HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
    return;
  }
  if (drag->Kind() == kDragFromSellMirror) {
    if (drag->Count() < 2) {
      HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
      return;
    }
    return dialogparts::AskItemAmount(kAmountModeSell);
  }
  EndItemDrag();
}

void UIMerchantItemPurchaseWnd::FinishDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  ItemListState* lists = ContextItemLists();
  if (drag && lists) {
    CItemRecord record = RecordOfDrag(*drag);
    const int32_t already = lists->GetVendorPurchaseAmount(record.m_index);
    int32_t stock = 0;
    for (int i = 0; i < lists->GetVendorStockCount(); ++i) {
      CItemRecord entry;
      lists->GetVendorStockItemAt(entry, i);
      const bool same =
          m_mode == kModeBuy ? entry.m_index == record.m_index : entry.GetItemNumber() == record.GetItemNumber();
      if (same) {
        stock = entry.m_count;
        break;
      }
    }
    if (stock < AddSaturated(record.m_count, already)) {
      record.m_count = SubtractSaturated(stock, already);
      VendorChatLine(FormatMessageText(GetMsgString(m_mode == kModeBuy ? kMsgStockCut : kMsgSellStockCut), {stock}));
    }
    if (AddSaturated(record.m_count, already) > kMaxAmount) {
      record.m_count = SubtractSaturated(kMaxAmount, already);
      VendorChatLine(FormatMessageText(GetMsgString(m_mode == kModeBuy ? kMsgBuyCap : kMsgSellCap), {kMaxAmount}));
    }
    if (record.m_count > 0) {
      int64_t total = 0;
      for (int i = 0; i < lists->GetVendorItemCount(); ++i) {
        CItemRecord entry;
        lists->GetVendorItemAt(entry, i);
        total += static_cast<int64_t>(entry.m_count) * entry.m_price2;
      }
      const int64_t add = static_cast<int64_t>(record.m_count) * record.m_price2;
      const PlayerState* player = ContextPlayer();
      const int64_t raru = player ? player->m_money : 0;
      if (m_mode == kModeBuy) {
        if (raru < add + total) {
          VendorChatLine(GetMsgString(kMsgCannotPay));
        } else {
          lists->AddVendorPurchase(record);
          Refresh();
        }
      } else if (total + raru + add < kRaruCeiling) {
        lists->AddVendorPurchase(record);
        lists->RemoveMirrorItem(record, 2);
        Refresh();
        TellVendorWindow(kWindowIdBuyingStoreMirrorSell, kWndMsgRefreshData);
      } else {
        VendorChatLine(GetMsgString(kMsgTooMuchRaru));
      }
    }
  }
  EndItemDrag();
}

void UIMerchantItemPurchaseWnd::CloseTrade() {
  wndparts::SendToMode(kReqCloseShopWindows);
  if (m_mode == kModeBuy) {
    CloseVendorWindows({kWindowIdMerchantItemShop, kWindowIdMerchantItemPurchase});
  } else {
    CloseVendorWindows({kWindowIdBuyingStoreItemShop, kWindowIdBuyingStoreItemSell, kWindowIdBuyingStoreMirrorSell});
  }
}

void UIMerchantItemPurchaseWnd::Trade() {
  if (m_mode == kModeBuy) {
    UIWindows* mgr = InstanceUIWindows();
    auto* confirm = dynamic_cast<UIMerchantItemPurchaseMSGWnd*>(
        mgr ? mgr->CreateWindowById(kWindowIdMerchantItemPurchaseMsg) : nullptr);
    if (confirm) confirm->SetPurchase(m_vendorId, m_shopId);
    // The purchase list stays in the context until the confirmation is answered.
    CloseTrade();
    return;
  }
  int64_t total = 0;
  for (const CItemRecord& record : m_items) total += static_cast<int64_t>(record.m_price2) * record.m_count;
  const auto* store = dynamic_cast<const UIMerchantItemShopWnd*>(VendorWindow(kWindowIdBuyingStoreItemShop));
  if (store && total > static_cast<int64_t>(store->RaruLimit())) {
    wndparts::ShowOkBox(GetMsgString(kMsgAboveLimit));
    return;
  }
  wndparts::SendToMode(kReqBuyingStoreSell, m_vendorId, m_shopId);
  CloseTrade();
}

void UIMerchantItemPurchaseWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

UIStateRecords UIMerchantItemPurchaseWnd::GetStateRecords() {
  const uint16_t* tags = kPurchaseRecords[m_mode == kModeSell ? 1 : 0];
  return EmptyStateBlock(tags[0], tags[1]);
}

int64_t UIMerchantItemPurchaseWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                 intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kCmdTrade) {
        Trade();
      } else if (a1 == kBtnCancel) {
        CloseTrade();
        if (ItemListState* lists = ContextItemLists()) lists->ClearVendorLists();
      }
      return 0;
    case kWndMsgResize: {
      const int w = VendorWidthStep(std::clamp(static_cast<int>(a2), kVendorNarrowest, kVendorWidestVending));
      const int h = VendorHeightStep(std::clamp(static_cast<int>(a3), kVendorHeight, kVendorHighest));
      if (w != m_w || h != m_h) {
        Resize(w, h);
        m_rows = (h - kFrameHeight) / kCell;
      }
      if (m_totalText) m_totalText->Move(kVendorTextX, m_h - kVendorTimeBottomLess);
      if (m_buttons[0]) m_buttons[0]->Move(m_w - kBuyRightLess, m_h - kVendorButtonBottomLess);
      if (m_buttons[1]) m_buttons[1]->Move(m_w - kVendorCancelRightLess, m_h - kVendorButtonBottomLess);
      if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
      return 0;
    }
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgOwnerActor:
      m_vendorId = static_cast<uint32_t>(a1);
      m_shopId = static_cast<uint32_t>(a2);
      return 0;
    case kWndMsgSetUp: {
      m_rectInfo = reinterpret_cast<UIRectInfo*>(a1);
      if (!m_rectInfo) return 0;
      UIRectInfo& r = *m_rectInfo;
      if (r.width < kVendorWidth || r.height < kVendorHeight || !RecordOnScreen(r)) {
        ResetRect(r, kPurchaseResetX, kPurchaseResetY, kVendorWidth, kPurchaseResetHeight);
      }
      HandleMessage(nullptr, kWndMsgResize, UIResizer::kEdgeBottomRight, r.width, r.height, 0);
      Move(r.x, r.y);
      return 0;
    }
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgRestoreState:
      if (a1) {
        const uint16_t* tags = kPurchaseRecords[m_mode == kModeSell ? 1 : 0];
        ReadWindowStateBlock(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)),
                             tags[0], [this](uint16_t, std::span<const uint8_t>) { Refresh(); });
      }
      return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- the confirmation ----

void UIMerchantItemPurchaseMSGWnd::OnCreate(int width, int height) {
  m_titleStatic = wndparts::AddText(this, kVendorTitleX, kVendorTitleY, kConfirmTitleWidth, kVendorTextHeight, "");
  m_titleStatic->SetTextEllipsis(GetMsgString(kMsgConfirmTitle));
  m_buyButton = AddNamedButton("btn_buy", kCmdBuy, width - kBuyRightLess, height - kVendorButtonBottomLess);
  m_cancelButton =
      AddNamedButton("btn_cancel", kBtnCancel, width - kVendorCancelRightLess, height - kVendorButtonBottomLess);
  m_textLine1 = wndparts::AddText(this, kConfirmLineX, kConfirmLine1Y, kConfirmLineWidth, kVendorTextHeight,
                                  GetMsgString(kMsgConfirmLine1));
  m_totalLine = wndparts::AddText(this, kConfirmLineX, kConfirmTotalY, kConfirmLineWidth, kVendorTextHeight, "");
  m_textLine3 = wndparts::AddText(this, kConfirmLineX, kConfirmLine3Y, kConfirmLineWidth, kVendorTextHeight,
                                  GetMsgString(kMsgConfirmLine3));
}

void UIMerchantItemPurchaseMSGWnd::OnDraw() {
  ClearDC(0);
  DrawTitleBar(false, "", m_w);
  DrawButtonBar(kVendorButtonBarStyle, m_w, 1);
}

const std::string& UIMerchantItemPurchaseMSGWnd::TotalText() const {
  static const std::string kNone;
  return m_totalLine ? m_totalLine->m_fullText : kNone;
}

void UIMerchantItemPurchaseMSGWnd::SetPurchase(uint32_t vendorId, uint32_t shopId) {
  m_vendorId = vendorId;
  m_shopId = shopId;
  // Summed in 64 bits: a list of many dear goods would wrap a 32-bit total.
  int64_t total = 0;
  if (const ItemListState* lists = ContextItemLists()) {
    for (int i = 0; i < lists->GetVendorItemCount(); ++i) {
      CItemRecord record;
      lists->GetVendorItemAt(record, i);
      if (record.m_index != 0) total += static_cast<int64_t>(record.m_count) * record.m_price;
    }
  }
  if (m_totalLine) m_totalLine->SetText((Int64WithCommas(total) + GetMsgString(kMsgConfirmTotal)).c_str(), 0);
  Invalidate();
}

int64_t UIMerchantItemPurchaseMSGWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2,
                                                    intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 != kCmdBuy && a1 != kBtnCancel) return 0;
  if (a1 == kCmdBuy) wndparts::SendToMode(kReqVendingBuy, m_vendorId, m_shopId);
  wndparts::CloseWindowOf(kWindowIdMerchantItemPurchaseMsg);
  if (ItemListState* lists = ContextItemLists()) lists->ClearVendorLists();
  return 0;
}
