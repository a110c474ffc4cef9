// The shop's log: one line per trade with the good, the partner (named once the name cache has
// the name), the value and the time; shown when the own shop closes, discarded by its Close.
#include "windows/item/merchantitemlogwnd.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "platform/codepage.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW_WITH(kWindowIdMerchantItemLog, SalesLog, UIMerchantItemLogWnd(UIMerchantItemLogWnd::kModeSales));
REGISTER_WINDOW_WITH(kWindowIdMerchantItemLog2, PurchasesLog,
                     UIMerchantItemLogWnd(UIMerchantItemLogWnd::kModePurchases));

namespace {

constexpr int kLogTitleTexts[2] = {2559, 2560};
constexpr int kLogTitleWidth = 160, kLogTitleX = 16, kLogTitleY = 2, kLogLineHeight = 15;
constexpr int kLogScrollY = 14, kLogCloseRightLess = 61, kLogButtonBottomLess = 24;
constexpr int kLogNameRightLess = 370, kLogValueRightLess = 220, kLogTimeRightLess = 110;
constexpr int kLogIconY = 21, kLogTextY = 29, kLogFont = 12;
constexpr int kLogLeastHeight = 120, kLogMostHeight = 336;
constexpr int kLogChipColumn = 2, kLogChipRow = 2, kLogButtonBarStyle = 2;
constexpr int kLogCp949 = 949;

}  // namespace

std::string UIMerchantItemLogWnd::ShownPartnerName(const std::string& name) {
  return name.substr(0, plat::CodePageOf(kLogCp949).FitBytes(name.c_str(), name.size(), kShownNameBytes));
}

std::string UIMerchantItemLogWnd::TradeTimeText(int32_t tradeTime) {
  const time_t t = static_cast<time_t>(tradeTime);
  struct tm local {};
  if (!localtime_r(&t, &local)) return std::string();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d - %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec);
  return text;
}

int UIMerchantItemLogWnd::ResizedHeight(int requested) {
  const int h = std::min(requested, kLogMostHeight);
  return kLogLeastHeight + std::max(0, h - kLogLeastHeight) / kCell * kCell;
}

std::string UIMerchantItemLogWnd::TitleText() const { return m_title ? m_title->m_fullText : std::string(); }

void UIMerchantItemLogWnd::OnCreate(int width, int height) {
  m_title = wndparts::AddText(this, kLogTitleX, kLogTitleY, kLogTitleWidth, kLogLineHeight, "");
  m_title->SetText(GetMsgString(kLogTitleTexts[m_logMode == kModePurchases ? 1 : 0]), 1);
  CreateGridChildren(width, height, true);
  m_scrollBar->Move(width - kBarWidth, kLogScrollY);
  m_buttons[0] = AddNamedButton("btn_close", kBtnClose, width - kLogCloseRightLess, height - kLogButtonBottomLess);
  m_columns = 1;
  m_rows = (height - kFrameHeight) / kCell;
}

void UIMerchantItemLogWnd::OnProcess() {
  // Only a name the cache holds now replaces the placeholder: no request goes out per frame.
  const std::string unknown = GetMsgString(kMsgUnknownName);
  bool replaced = false;
  for (lcData& line : m_logLines) {
    if (line.partnerName != unknown || !IsPlayerNameKnown(line.partnerId)) continue;
    line.partnerName = GetPlayerNameById(line.partnerId);
    replaced = true;
  }
  if (replaced) Invalidate();
}

void UIMerchantItemLogWnd::OnDraw() {
  DrawTitleBar(false, "", m_w);
  if (m_h <= kTitleHeight) return;
  FillRect(0, kTitleHeight, m_w, m_h - kFrameHeight, ColorChipRef(kLogChipColumn, kLogChipRow));
  DrawEdges(m_h - kFrameHeight);
  int shown = 0;
  int n = 0;
  auto line = m_logLines.begin();
  for (const CItemRecord& record : m_items) {
    const auto current = line;
    if (line != m_logLines.end()) ++line;
    if (IsHiddenRecord(record)) continue;
    if (n++ < m_firstRow) continue;
    if (shown >= m_rows || current == m_logLines.end()) break;
    const int y = kLogTextY + kCell * shown;
    DrawItemIcon(kLeftMargin + kIconInset, kLogIconY + kCell * shown, record, false, false);
    TextOut(m_w - kLogNameRightLess, y, ShownPartnerName(current->partnerName).c_str(), 0, 0, kLogFont, 0, 0);
    char value[48];
    std::snprintf(value, sizeof value, " %10s Raru", Int64WithCommas(record.m_price).c_str());
    TextOut(m_w - kLogValueRightLess, y, value, 0, 0, kLogFont, 0, 0);
    TextOut(m_w - kLogTimeRightLess, y, TradeTimeText(current->tradeTime).c_str(), 0, 0, kLogFont, 0, 0);
    ++shown;
  }
  DrawButtonBar(kLogButtonBarStyle, m_w, 1);
}

void UIMerchantItemLogWnd::OnMouseHover(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  ShowCellBalloon(x, y, record, HoverText(record));
}

void UIMerchantItemLogWnd::OnRButtonDown(int x, int y) {
  const CItemRecord record = GetItemAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (record.m_index == 0 || !mgr) return;
  if (UIWindow* detail = mgr->CreateWindowById(kWindowIdItemCollection)) {
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

int64_t UIMerchantItemLogWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnClose) {
        if (UIWindows* mgr = InstanceUIWindows()) {
          mgr->CloseWindowById(m_logMode == kModePurchases ? kWindowIdMerchantItemLog2 : kWindowIdMerchantItemLog);
        }
      }
      return 0;
    case kWndMsgResize: {
      const int h = ResizedHeight(static_cast<int>(a3));
      if (h != m_h) {
        Resize(m_w, h);
        m_columns = 1;
        m_rows = (h - kFrameHeight) / kCell;
        PlaceGripAndBar(kLogScrollY, m_h - kFrameHeight);
        UpdateScrollBar();
      }
      if (m_buttons[0]) m_buttons[0]->Move(m_w - kLogCloseRightLess, m_h - kLogButtonBottomLess);
      if (UIWindows* mgr = InstanceUIWindows()) mgr->RememberWindowRect(this);
      return 0;
    }
    case kWndMsgRefreshData: {
      if (!a1) return 0;
      const auto& record = *reinterpret_cast<const CItemRecord*>(a1);
      m_items.push_back(record);
      lcData line;
      line.partnerId = static_cast<uint32_t>(a2);
      // One lookup when the line comes: an unknown name is asked for once by the cache.
      line.partnerName = GetPlayerNameById(line.partnerId);
      line.itemText = record.GetDisplayName();
      line.tradeTime = static_cast<int32_t>(a3);
      m_logLines.push_back(std::move(line));
      Invalidate();
      UpdateScrollBar();
      return 0;
    }
    default: return UIItemBaseWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
