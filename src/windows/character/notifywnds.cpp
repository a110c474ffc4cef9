#include "windows/character/notifywnds.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/uibutton.h"
#include "ui/itemnameruns.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UINotifyLevelUpWnd::kWindowId, UINotifyLevelUpWnd);
REGISTER_WINDOW(UINotifyJobLevelUpWnd::kWindowId, UINotifyJobLevelUpWnd);
REGISTER_WINDOW(UINotifyQuestWnd::kWindowId, UINotifyQuestWnd);
REGISTER_WINDOW(UINotifyItemObtainWnd::kWindowId, UINotifyItemObtainWnd);

void UINotifyLevelUpWnd::OnCreate(int, int) { AddNoticeButton("lv_up"); }

void UINotifyLevelUpWnd::AddNoticeButton(const char* base) {
  const std::string stem = std::string(kUIFolder) + "basic_interface\\" + base;
  wndparts::AddButton(this, new UIBitmapButton(), kButtonId, 0, 0, stem + "_off.bmp", stem + "_off.bmp",
                      stem + "_on.bmp");
}

UIWindow* UINotifyLevelUpWnd::RaiseWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return nullptr;
  // The request closes this notice (the target's show step): nothing of it is touched after.
  UIWindow* target = windows->CreateWindowById(id);
  if (target) windows->BringToFront(target);
  return target;
}

int64_t UINotifyLevelUpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 != kButtonId) return 0;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* status = windows ? windows->CreateWindowById(kWindowIdStatus) : nullptr;
  if (!status) return 0;
  // A minimised status window is restored by its own minimise button.
  if (status->GetHeight() == kMinimisedHeight) {
    status->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0);
  }
  windows->BringToFront(status);
  return 0;
}

int64_t UINotifyJobLevelUpWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kButtonId) RaiseWindow(kWindowIdNewSkillList);
  return 0;
}

void UINotifyQuestWnd::OnCreate(int, int) { AddNoticeButton("quest"); }

int64_t UINotifyQuestWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kButtonId) RaiseWindow(kWindowIdRenewQuest);
  return 0;
}

int UINotifyItemObtainWnd::StripWidth(int textWidth) {
  const int wanted = textWidth + kWidthExtra;
  return (wanted + kWidthStep - 1) / kWidthStep * kWidthStep;
}

int64_t UINotifyItemObtainWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp:
      // The handlers send the item's record after its amount: its name is the one to show.
      if (const auto* record = reinterpret_cast<const CItemRecord*>(a1)) {
        m_item = *record;
        ComposeText();
      }
      return 0;
    case kWndMsgItemCount: TakeAmount(a1 != 0, static_cast<int32_t>(a2), reinterpret_cast<const char*>(a3)); return 0;
    case kWndMsgIdentified: m_identified = a1 != 0 ? 1 : 0; return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UINotifyItemObtainWnd::TakeAmount(bool money, int32_t amount, const char* iconName) {
  m_isMoney = money ? 1 : 0;
  m_amount = amount;
  m_iconName = money || !iconName ? "" : iconName;
  if (!money) {
    // Until the record comes, the item of that number as the notice's flag shows it.
    m_item.Clear();
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(m_iconName.c_str(), &end, 10);
    if (errno == 0 && end != m_iconName.c_str() && number >= INT32_MIN && number <= INT32_MAX) {
      m_item.SetItemNumber(static_cast<int32_t>(number));
    }
    m_item.m_isIdentified = m_identified;
  }
  ComposeText();
  m_lastUpdate = plat::Clock().Milliseconds();
}

void UINotifyItemObtainWnd::ComposeText() {
  if (m_isMoney) {
    char grouped[32];
    m_noticeText = FormatMessageText(GetMsgString(kMsgMoney), {FormatNumberWithCommas(m_amount, grouped)});
  } else {
    CItemRecord shown = m_item;
    shown.m_isIdentified = m_identified;
    m_noticeText = FormatMessageText(GetMsgString(kMsgItem), {shown.GetDisplayName(), m_amount});
  }
  const int width = StripWidth(GetTextWidth(m_noticeText.c_str(), 0, 0, kTextHeight, 0));
  if (width != m_w) Resize(width, m_h);
  plat::LogTrace("notice: %s%s x%d, %d wide", m_isMoney ? "money" : "item ",
                 m_isMoney ? "" : m_item.m_itemNumber.c_str(), m_amount, width);
  Invalidate();
}

void UINotifyItemObtainWnd::OnProcess() {
  if (plat::Clock().Milliseconds() - m_lastUpdate <= kLifeMs) return;
  wndparts::CloseWindowOf(kWindowId);
}

// The record the handlers send carries the stack's new total; the strip tells the amount obtained.
std::string UINotifyItemObtainWnd::AmountText() const {
  return FormatMessageText(GetMsgString(kMsgAmount), {m_amount});
}

void UINotifyItemObtainWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  if (!m_iconName.empty()) DrawItemIconByName(kIconX, kIconY, m_iconName.c_str(), m_identified != 0);
  ItemNameRuns runs;
  CItemRecord shown = m_item;
  shown.m_isIdentified = m_identified;
  ComposeItemNameRuns(shown, runs, true);
  runs.runs.push_back(AmountText());
  const int x = m_isMoney ? kIconX : kTextX;
  DrawNameRunsInWidth(x, kTextY, m_w - kTextRightRoom, runs, 0, kTextHeight + 1);
}
