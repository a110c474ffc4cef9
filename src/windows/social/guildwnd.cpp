#include "windows/social/guildwnd.h"

#include <algorithm>

#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

namespace {

// The right bit each tab needs, by tab; tabs 0, 3 and 6 are not tested against theirs.
constexpr uint32_t kGuildTabRightMasks[UIGuildWnd::kTabCount] = {0, 0x01, 0x02, 0x04, 0x10, 0x80, 0x40};
constexpr bool kGuildTabNeedsRight[UIGuildWnd::kTabCount] = {false, true, true, false, true, true, false};

// The labels' texts are messages 340 to 345, by tab.
constexpr int kMsgGuildFirstTabLabel = 340;
constexpr int kGuildLabelWidth = 62;
constexpr int kGuildLabelHeight = 15;
constexpr int kGuildLabelX = 3;
constexpr int kGuildLabelY = 22;
constexpr const char* kGuildNamelessMark = "<NAMELESS>";

// The strip and the label cells under the labels.
constexpr int kGuildStripY = 17;
constexpr int kGuildStripHeight = 24;
constexpr int kGuildCellX = 1;
constexpr int kGuildCellY = 18;
constexpr int kGuildCellWidth = 64;
constexpr int kGuildCellHeight = 23;
constexpr int kGuildButtonBarStyle = 2;

// The colour chip's cells: the strip, the chosen label and the body, the edges and other labels.
constexpr int kGuildStripChipX = 10;
constexpr int kGuildStripChipY = 2;
constexpr int kGuildBodyChipX = 2;
constexpr int kGuildBodyChipY = 2;
constexpr int kGuildEdgeChipX = 14;
constexpr int kGuildEdgeChipY = 6;

}  // namespace

void UIGuildWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  CreateTabs();
}

void UIGuildWnd::CreateTabs() {
  if (m_labels[0]) return;
  if (!GuildRights.known) wndparts::SendToMode(kReqGuildCheckMaster);
  for (int i = 0; i < kLabelCount; ++i) {
    auto* label = new UIStaticText();
    label->Create(kGuildLabelWidth, kGuildLabelHeight);
    label->SetTextEllipsis(GetMsgString(kMsgGuildFirstTabLabel + i));
    label->Move(kGuildLabelX + kLabelStep * i, kGuildLabelY);
    AddChild(label);
    m_labels[static_cast<size_t>(i)] = label;
  }
  AddCloseButton(kCloseTooltip, 0);
}

std::string UIGuildWnd::StripNameless(const std::string& text) {
  const size_t mark = text.find(kGuildNamelessMark);
  return mark == std::string::npos ? text : text.substr(0, mark);
}

uint32_t UIGuildWnd::TabRightMask(int tab) { return tab >= 0 && tab < kTabCount ? kGuildTabRightMasks[tab] : 0; }

bool UIGuildWnd::IsTabAllowed(int tab) {
  if (tab < 0 || tab >= kTabCount || tab == kTotalInfoTab) return false;
  return !kGuildTabNeedsRight[tab] || GuildRights.Has(kGuildTabRightMasks[tab]);
}

void UIGuildWnd::RequestGuildPage(int page, bool flagged) {
  wndparts::SendToMode(kReqGuildPage, page, flagged ? 0 : 1);
}

void UIGuildWnd::RequestPages(std::initializer_list<int> pages) {
  if (GuildInfo.masterName.empty()) RequestGuildPage(0, false);
  for (int page : pages) RequestGuildPage(page, true);
}

void UIGuildWnd::OnDraw() {
  const int width = GetWidth();
  const int height = GetHeight();
  FillRect(0, kGuildStripY, width, kGuildStripHeight, ColorChipRef(kGuildStripChipX, kGuildStripChipY));
  for (int i = 0; i < kLabelCount; ++i) {
    const uint32_t colour = i == GetTabIndex() ? ColorChipRef(kGuildBodyChipX, kGuildBodyChipY)
                                               : ColorChipRef(kGuildEdgeChipX, kGuildEdgeChipY);
    FillRect(kGuildCellX + kLabelStep * i, kGuildCellY, kGuildCellWidth, kGuildCellHeight, colour);
  }
  DrawTitleBar(false, "", width);
  FillRect(0, kStripBottom, width, height - kStripBottom, ColorChipRef(kGuildEdgeChipX, kGuildEdgeChipY));
  FillRect(1, kStripBottom, width - 2, height - kStripBottom, ColorChipRef(kGuildBodyChipX, kGuildBodyChipY));
  DrawButtonBar(kGuildButtonBarStyle, width, 1);
}

void UIGuildWnd::OnLButtonDown(int x, int y) {
  if (y <= kTitleBottom) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  if (y > kStripBottom || x < 0) return;
  const int tab = x / kLabelStep;
  if (tab < kLabelCount && tab != GetTabIndex()) HandleMessage(this, kWndMsgShowTab, tab, 0, 0, 0);
}

int64_t UIGuildWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefresh: InvalidateTree(); return 0;
    case kWndMsgShowTab: SwitchToTab(static_cast<int>(a1)); return 0;
    case kWndMsgCommand:
      if (a1 != kCloseButtonId) break;
      InstanceUIWindows()->CloseWindowById(kWindowIdGuildOfTab);
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIGuildWnd", *record);
  Move(record->x, record->y);
}

void UIGuildWnd::SwitchToTab(int tab) {
  if (!IsTabAllowed(tab)) return;
  // Closing saves this tab's layout into the record, where the next tab finds its place; opened as
  // the guild window of the saved tab, it is window 59 too.
  UIWindows* manager = InstanceUIWindows();
  UIRectInfo* record = m_record;
  manager->CloseWindowById(kWindowIdGuildOfTab);
  if (record) {
    record->curTab = tab;
    manager->CreateWindowById(kWindowIdGuildOfTab);
  } else {
    manager->CreateWindowById(kWindowIdGuildFirst + tab);
  }
}

void UIGuildWnd::SaveLayout() {
  if (!m_record) return;
  SaveWindowRect(m_record, *this);
  m_record->curTab = GetTabIndex();
}

namespace {

// The guild window of the saved tab is that tab's window, registered under both ids; a tab above
// the last (after the guild record's check) opens nothing.
UIWindow* OpenGuildOfSavedTab(UIWindows& mgr, int id) {
  UIRectInfo& guild = mgr.GetRectInfo(UIGuildWnd::kRecordName);
  CheckRectRule("UIGuildWnd", guild, mgr.ScreenWidth(), mgr.ScreenHeight());
  if (guild.curTab < 0 || guild.curTab >= UIGuildWnd::kTabCount) return nullptr;
  UIWindow* w = mgr.CreateWindowById(kWindowIdGuildFirst + guild.curTab);
  return w ? mgr.RegisterWindowOfId(id, w) : nullptr;
}

// Whichever tab is open goes; true when one did.
bool CloseGuildOfSavedTab(UIWindows& mgr, int) {
  bool result = false;
  for (int tab = kWindowIdGuildFirst; tab <= kWindowIdGuildLast; ++tab) result = mgr.CloseWindowById(tab) || result;
  return result;
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdGuildOfTab, OpenGuildOfSavedTab);
WINDOW_CLOSE_STEP(kWindowIdGuildOfTab, CloseGuildOfSavedTab);

void GuildOkLock::Press(UIBitmapButton* ok) {
  if (ok) ok->m_disabled = 1;
  // Zero means no press: a press at clock 0 counts from 1.
  m_pressedAt = std::max<uint32_t>(plat::Clock().Milliseconds(), 1);
}

bool GuildOkLock::Release(UIBitmapButton* ok) {
  // Unsigned difference: the lock ends after 400 ms across the clock's wrap too.
  if (!m_pressedAt || plat::Clock().Milliseconds() - m_pressedAt < kMs) return false;
  m_pressedAt = 0;
  if (ok) ok->m_disabled = 0;
  return true;
}
