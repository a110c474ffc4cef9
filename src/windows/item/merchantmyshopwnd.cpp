// The own open shop: the grid of what is left, the time left, the sale-sound box, closing into the
// log; and the log itself, whose partner names come from the name cache as they arrive.
#include "windows/item/merchantmyshopwnd.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <span>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/requestvalues.h"
#include "context/shopsalesound.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/recordedcommand.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/merchantvendorwnds.h"

REGISTER_WINDOW_WITH(kWindowIdMerchantItemMyShop, OwnVendingShop, UIMerchantItemMyShopWnd(0));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreMyShop, OwnBuyingStore, UIMerchantItemMyShopWnd(1));

namespace {

constexpr int kOwnTextX = 12, kOwnLimitBottomLess = 26, kOwnTextWidth = 160, kOwnTextHeight = 15;
constexpr int kOwnTitleX = 16, kOwnTitleY = 2, kOwnTitleWidth = 240;
constexpr int kOwnCheckWidth = 240, kOwnCheckHeight = 12;
constexpr int kOwnCheckBottomLess[2] = {18, 12};
constexpr int kOwnScrollY = 14;
constexpr int kOwnCloseRightLess = 61, kOwnButtonBottomLess = 24, kOwnEndShopGap = 66, kOwnEndShopWidth = 42;
constexpr int kOwnTimeX[2] = {20, 12}, kOwnTimeBottomLess[2] = {20, 12}, kOwnTimeFont[2] = {12, 11};
constexpr int kOwnDefaultX = 200, kOwnDefaultY = 120;
constexpr int kMsgOwnTitle[2] = {3237, 1734}, kMsgOwnTitleNamed[2] = {226, 1734};
constexpr int kMsgOwnSound[2] = {2642, 2698};
constexpr int kMsgOwnLimit = 1735, kMsgOwnTime = 2927, kMsgOwnEndShop = 2925, kMsgOwnEndShopAsk = 2926;
constexpr int kMsgOwnHoverOptions = 2757, kMsgOwnHoverBuying = 1736;
constexpr uint16_t kOwnRecords[2][2] = {{21000, 21001}, {21050, 21051}};
constexpr uint16_t kOwnLimitRecord = 21052;
constexpr uint32_t kOwnMsPerDay = 86400000, kOwnMsPerHour = 3600000, kOwnMsPerMinute = 60000, kOwnMsPerSecond = 1000;
constexpr uint32_t kOwnHours = 24, kOwnSixty = 60;

}  // namespace

// ---- the own shop ----

void UIMerchantItemMyShopWnd::OnCreate(int width, int height) {
  const int m = m_mode == kModeBuyingStore ? 1 : 0;
  if (m_mode == kModeBuyingStore) {
    m_limitText = wndparts::AddText(this, kOwnTextX, height - kOwnLimitBottomLess, kOwnTextWidth, kOwnTextHeight, "");
    m_limitText->SetTextFitWidth(FormatMessageText(GetMsgString(kMsgOwnLimit), {0}).c_str());
  }
  m_titleStatic = wndparts::AddText(this, kOwnTitleX, kOwnTitleY, kOwnTitleWidth, kOwnTextHeight, "");
  m_titleStatic->SetText(GetMsgString(kMsgOwnTitle[m]), 1);
  CreateGridChildren(width, height, true);
  m_scrollBar->Move(width - kBarWidth, kOwnScrollY);
  m_soundCheckBox = new UICheckBox();
  m_soundCheckBox->Create(kOwnCheckWidth, kOwnCheckHeight);
  m_soundCheckBox->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp",
                                        std::string(kUIFolder) + "checkbox_0.bmp", GetMsgString(kMsgOwnSound[m]));
  m_soundCheckBox->Move(kOwnTextX, height - kOwnCheckBottomLess[m]);
  m_soundCheckBox->SetId(kCmdSaleSound);
  AddChild(m_soundCheckBox);
  m_soundCheckBox->SetCheckQuiet(ShopSaleSound);
  m_buttons[0] = AddNamedButton("btn_close", kBtnClose, width - kOwnCloseRightLess, height - kOwnButtonBottomLess);
  m_columns = (width - kLeftMargin) / kCell;
  m_rows = (height - kFrameHeight) / kCell;
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

void UIMerchantItemMyShopWnd::SetRemainingTime(uint32_t durationMs) {
  m_openTime = plat::Clock().Milliseconds();
  m_duration = durationMs;
}

uint32_t UIMerchantItemMyShopWnd::TimeLeft() const {
  return m_duration == 0 ? 0 : ShopTimeLeft(m_openTime, m_duration, plat::Clock().Milliseconds());
}

const std::string& UIMerchantItemMyShopWnd::TitleText() const {
  static const std::string kNone;
  return m_titleStatic ? m_titleStatic->m_fullText : kNone;
}

void UIMerchantItemMyShopWnd::OnProcess() { Invalidate(); }

void UIMerchantItemMyShopWnd::OnDraw() {
  UIItemBaseWnd::OnDraw();
  const uint32_t left = TimeLeft();
  if (left == 0) return;
  const int m = m_mode == kModeBuyingStore ? 1 : 0;
  const std::string text =
      FormatMessageText(GetMsgString(kMsgOwnTime), {static_cast<int32_t>(left / kOwnMsPerDay),
                                                    static_cast<int32_t>(left / kOwnMsPerHour % kOwnHours),
                                                    static_cast<int32_t>(left / kOwnMsPerMinute % kOwnSixty),
                                                    static_cast<int32_t>(left / kOwnMsPerSecond % kOwnSixty)});
  TextOut(kOwnTimeX[m], m_h - kOwnTimeBottomLess[m], text.c_str(), 0, 0, kOwnTimeFont[m], ShopTimeColour(left), 1);
}

void UIMerchantItemMyShopWnd::OnLButtonDown(int x, int y) {
  if (y < kTitleHeight) UIFrameWnd::OnLButtonDown(x, y);
}

void UIMerchantItemMyShopWnd::OnRButtonDown(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  if (record.m_index != 0) ShowDescription(record);
}

void UIMerchantItemMyShopWnd::OnMouseHover(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  if (record.m_index == 0) return;
  if (m_mode == kModeBuyingStore) {
    ShowRecordBalloon(record, x, y, kMsgOwnHoverBuying);
    return;
  }
  ShowRecordBalloon(record, x, y, kMsgOwnHoverOptions);
}

void UIMerchantItemMyShopWnd::ShowCloseShopButton() {
  m_closed = 1;
  auto* button = new UIBasicButton();
  button->SetText(kOwnEndShopWidth, GetMsgString(kMsgOwnEndShop));
  button->Move(m_w - button->GetWidth() - kOwnEndShopGap, m_h - kOwnButtonBottomLess);
  button->SetId(kCmdEndShop);
  AddChild(button);
  ShopSaleSound = 0;
  if (m_soundCheckBox) m_soundCheckBox->SetShow(0);
  Invalidate();
}

void UIMerchantItemMyShopWnd::Close() {
  UIWindows* mgr = InstanceUIWindows();
  ItemListState* lists = ContextItemLists();
  if (!m_closed) wndparts::SendToMode(m_mode == kModeBuyingStore ? kReqCloseBuyingStore : kReqCloseVending);
  wndparts::SendToMode(kReqCloseShopWindows);
  const int x = m_x;
  const int y = m_y;
  const bool showLog = !m_closed;
  const int logId = m_mode == kModeBuyingStore ? kWindowIdMerchantItemLog2 : kWindowIdMerchantItemLog;
  if (lists) lists->ClearMyShopList();
  // This window is gone after the close: nothing of it is touched below.
  if (mgr) mgr->CloseWindowById(WindowId());
  if (!showLog || !mgr) return;
  if (UIWindow* log = mgr->CreateWindowById(logId)) {
    log->SetShow(1);
    log->Move(x, y);
  }
}

void UIMerchantItemMyShopWnd::EndShop() {
  if (!wndparts::AskYesNo(GetMsgString(kMsgOwnEndShopAsk))) return;
  wndparts::SendToMode(kReqRequestA80, m_ownerId);
  wndparts::SendToMode(kReqCloseShopWindows);
  wndparts::CloseWindowOf(WindowId());
}

void UIMerchantItemMyShopWnd::SetLimit(uint32_t raru) {
  m_raruLimit = raru;
  plat::LogTrace("ui: own store %d limit %u Raru", WindowId(), raru);
  if (!m_limitText) return;
  m_limitText->SetTextFitWidth(FormatMessageText(GetMsgString(kMsgOwnLimit), {Int64WithCommas(raru)}).c_str());
  m_limitText->Move(kOwnTextX, m_h - kOwnLimitBottomLess);
}

void UIMerchantItemMyShopWnd::PlaceBottomChildren() {
  const int m = m_mode == kModeBuyingStore ? 1 : 0;
  if (m_soundCheckBox) m_soundCheckBox->Move(kOwnTextX, m_h - kOwnCheckBottomLess[m]);
  if (m_buttons[0]) m_buttons[0]->Move(m_w - kOwnCloseRightLess, m_h - kOwnButtonBottomLess);
  if (m_limitText) m_limitText->Move(kOwnTextX, m_h - kOwnLimitBottomLess);
}

UIStateRecords UIMerchantItemMyShopWnd::GetStateRecords() {
  const uint16_t* tags = kOwnRecords[m_mode == kModeBuyingStore ? 1 : 0];
  return EmptyStateBlock(tags[0], tags[1]);
}

int64_t UIMerchantItemMyShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                               intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kBtnClose) Close();
      else if (a1 == kCmdSaleSound) ShopSaleSound = ShopSaleSound ? 0 : 1;
      else if (a1 == kCmdEndShop) EndShop();
      return 0;
    case kWndMsgResize:
      if (ResizeGrid(static_cast<int>(a2), static_cast<int>(a3))) PlaceBottomChildren();
      if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
      return 0;
    case kWndMsgRefreshData: RefillFrom(&ItemListState::GetMyShopCount, &ItemListState::GetMyShopItemAt); return 0;
    case kWndMsgOwnerActor: m_ownerId = static_cast<uint32_t>(a1); return 0;
    case kWndMsgSetUp: RestoreRect(reinterpret_cast<UIRectInfo*>(a1), kOwnDefaultX, kOwnDefaultY); return 0;
    case kWndMsgItemCount: {
      const int m = m_mode == kModeBuyingStore ? 1 : 0;
      const std::string title = std::string(GetMsgString(kMsgOwnTitleNamed[m])) + " : " + RequestValues.m_vendingTitle;
      if (m_titleStatic) m_titleStatic->SetTextEllipsis(title.c_str());
      return 0;
    }
    case kWndMsgShopValue: SetLimit(static_cast<uint32_t>(a1)); return 0;
    case kWndMsgRestoreState:
      if (a1) {
        const uint16_t* tags = kOwnRecords[m_mode == kModeBuyingStore ? 1 : 0];
        ReadStateBlock(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2)), tags[0],
                       tags[1], [this](uint16_t tag, std::span<const uint8_t> payload) {
                         uint32_t limit = m_raruLimit;
                         if (tag == kOwnLimitRecord && ReadShopLimitPayload(payload, limit)) SetLimit(limit);
                       });
        // The end record asks for the list and the title again.
        HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
        HandleMessage(nullptr, kWndMsgItemCount, 0, 0, 0, 0);
      }
      return 0;
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
