// The friend and party list's creation, refresh, geometry, scrolling and pointer handling, and the
// steps in which windows 34 and 69 differ from the window manager's common protocol.
#include "windows/social/messengerwnd.h"

#include <algorithm>
#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/socialextras.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/gage.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/social/messengerstate.h"
#include "windows/social/minipartydragwnd.h"

REGISTER_WINDOW(UIMessengerGroupWnd::kWindowId, UIMessengerGroupWnd);

MessengerState& Messenger() {
  static MessengerState state;
  return state;
}

namespace {

constexpr int kMessengerMsgFriends = 102;
constexpr int kMessengerMsgParty = 103;
constexpr const char* kMessengerCloseTip = "Alt+Z";
constexpr int kMessengerTitleStrip = 16;
constexpr int kMessengerListTop = 17;
constexpr int kMessengerChrome = 58;  // title strip, foot strip and tabs
constexpr int kMessengerFriendChrome = 180;
constexpr int kMessengerFriendMinRows = 5;
constexpr int kMessengerMaxVisibleRows = 12;
constexpr int kMessengerGaugeWidth = 60;
constexpr int kMessengerGaugeHeight = 5;
constexpr int kMessengerGaugeX = 47;
constexpr double kMessengerGaugeRise = 0.76;
constexpr int kMessengerIconSide = 50;
constexpr int kMessengerOffScreen = -100;
constexpr int kMessengerWheelStep = 3;
constexpr int kMessengerFewRows = 4;
constexpr int kMessengerTabStep = 60;
constexpr int kMessengerTabRise = 16;
constexpr int kMessengerTabHeight = 12;
constexpr int kMessengerFriendTabWidth = 48;
constexpr int kMessengerTabSlack = 13;
constexpr int kMessengerGripSide = 16;
constexpr int kMessengerGripInset = 15;
constexpr int kMessengerSystemButtonLeft = 28;
constexpr int kMessengerCloseLeft = 14;
constexpr int kMessengerTitleX = 16;
constexpr int kMessengerTitleSlack = 57;
constexpr uint32_t kMessengerEmptyGauge = 0x444444;
constexpr int32_t kMessengerDeadValue = 1;
// The service types whose friend list keeps the party list's row count.
constexpr int32_t kMessengerPlainRowServices[] = {kServiceGermany, kServiceBrazil, kServiceVietnam, kServiceFrance};
// The replay option byte that allows the messenger window while a replay plays back.
constexpr int kMessengerReplayOption = 5;

std::string MessengerPartyArt(const std::string& name) { return std::string(kUIFolder) + "renewalparty\\" + name; }

bool MessengerInGame() { return CModeRunner::CurrentType() == kModeGame; }

// Window 34 replaces the list of the saved tab; a replay shows it only when it allows it.
UIWindow* OpenMessengerGroup(UIWindows& mgr, int id) {
  if (ShellState.ReplayPlaybackActive && !InstanceCReplayMgr()->Header().options[kMessengerReplayOption]) {
    return nullptr;
  }
  mgr.CloseWindowById(kWindowIdMessengerGroup);
  return mgr.CreateWindowByRow(id);
}

bool CloseMessengerGroup(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  mgr.CloseWindowById(kWindowIdPartySetting);
  mgr.CloseWindowById(kWindowIdFriendOption);
  static_cast<UIWindowMgr&>(mgr).ClearMiniPartyDragWindow();
  return result;
}

// Window 69 is the list on its saved tab: it opens window 34 and presses the tab; it registers
// nothing itself.
UIWindow* OpenMessengerOnSavedTab(UIWindows& mgr, int) {
  if (UIWindow* messenger = mgr.CreateWindowById(kWindowIdMessenger)) {
    const int tab = mgr.GetRectInfo("MESSENGERGROUPWNDINFO").radio == 0 ? UIMessengerGroupWnd::kTabFriends
                                                                        : UIMessengerGroupWnd::kTabParty;
    messenger->HandleMessage(nullptr, kWndMsgCommand, UIMessengerGroupWnd::kCmdTab, tab, 0, 0);
  }
  return nullptr;
}

bool CloseMessengerOnSavedTab(UIWindows& mgr, int) {
  if (UIWindow* messenger = mgr.GetKeptWindow(kWindowIdMessenger)) messenger->SaveLayout();
  const bool result = mgr.CloseWindowById(kWindowIdMessenger);
  static_cast<UIWindowMgr&>(mgr).ClearMiniPartyDragWindow();
  return result;
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdMessenger, OpenMessengerGroup);
WINDOW_CLOSE_STEP(kWindowIdMessenger, CloseMessengerGroup);
WINDOW_OPEN_RULE(kWindowIdMessengerGroup, OpenMessengerOnSavedTab);
WINDOW_CLOSE_STEP(kWindowIdMessengerGroup, CloseMessengerOnSavedTab);

// ---- The job icon ----

void UIJobIconButton::OnLButtonDown(int x, int y) {
  if (m_parent) m_parent->OnLButtonDown(x + m_x, y + m_y);
}

void UIJobIconButton::OnLButtonUp(int x, int y) {
  if (m_parent) m_parent->OnLButtonUp(x + m_x, y + m_y);
}

void UIJobIconButton::OnRButtonUp(int x, int y) {
  if (m_parent) m_parent->OnRButtonUp(x + m_x, y + m_y);
}

void UIJobIconButton::OnDraw() {
  int state = m_state;
  if (m_disabled && !m_bitmapNames[kLookDisabled].empty()) state = kLookDisabled;
  if (state < 0 || state >= kBitmapStates) state = kStateNormal;
  if (CBitmapRes* bitmap = LoadButtonBitmap(m_bitmapNames[state])) {
    constexpr int kGreyTint = 0;
    if (m_greyed == 1) DrawBitmapAlphaCopy(kGreyTint, 0, 0, bitmap, true, false);
    else DrawBitmap(0, 0, bitmap, true);
  }
  if (m_parent) m_parent->Invalidate();
}

// ---- The list window ----

void UIMessengerGroupWnd::OnCreate(int width, int height) {
  m_minimize = AddMinimizeButton("", width);
  m_maximize = wndparts::AddButton(this, new UIBitmapButton(), kCmdMaximize, width - kMessengerSystemButtonLeft,
                                   kSystemButtonTop, MessengerPartyArt("btn_titlebar_maximum_out.bmp"),
                                   MessengerPartyArt("btn_titlebar_maximum_over.bmp"),
                                   MessengerPartyArt("btn_titlebar_maximum_press.bmp"));
  const std::string icon = MessengerPartyArt("icon_jobs_4046.bmp");
  for (int i = 0; i < kMaxRows; ++i) {
    auto* gauge = new UIPcGage();
    gauge->Create(kMessengerGaugeWidth, kMessengerGaugeHeight);
    gauge->Move(kMessengerOffScreen, kMessengerOffScreen);
    AddChild(gauge);
    m_gauges[static_cast<size_t>(i)] = gauge;
    auto* job = new UIJobIconButton();
    for (int state : {UIButton::kStateNormal, UIButton::kStateHover, UIButton::kStatePressed})
      job->SetBitmapName(icon.c_str(), state);
    job->Create(kMessengerIconSide, kMessengerIconSide);
    job->Move(kMessengerOffScreen, kMessengerOffScreen);
    AddChild(job);
    m_icons[static_cast<size_t>(i)] = job;
  }
  m_scroll = wndparts::AddVerticalBar(this, width - kMessengerGripInset, kMessengerListTop, height - kMessengerChrome);
  m_mode = kModeParty;
  const int tabWidths[2] = {kMessengerFriendTabWidth,
                            GetTextWidth(GetMsgString(kMessengerMsgParty), 0, 0, 12, 0) + kMessengerTabSlack};
  const int captions[2] = {kMessengerMsgFriends, kMessengerMsgParty};
  for (int i = 0; i < 2; ++i) {
    auto* tab = new UIRadioBtn();
    tab->m_caption = GetMsgString(captions[i]);
    tab->Create(tabWidths[i], kMessengerTabHeight);
    tab->Move(4 + kMessengerTabStep * i, height - kMessengerTabRise);
    tab->SetId(kCmdTab);
    AddChild(tab);
    tab->HandleMessage(this, kWndMsgStateChanged, i == 1 ? 1 : 0, 0, 0, 0);
    m_tabs[static_cast<size_t>(i)] = tab;
  }
  m_title = new UIStaticText();
  m_title->Create(width - kMessengerTitleSlack, 15);
  m_title->Move(kMessengerTitleX, 2);
  AddChild(m_title);
  m_title->SetText(TitleText().c_str(), 1);
  m_close = AddCloseButton(kMessengerCloseTip, width);
  for (int i = 0; i < kCommandButtons; ++i) {
    const std::string stem = std::string(kUIFolder) + "basic_interface\\mesbtn_0" + std::to_string(i + 1);
    const bool disabledLook = i == 0 || i == 2;
    auto* button = new UIBitmapButton();
    button->SetBitmapName((stem + (disabledLook ? "_disable.bmp" : ".bmp")).c_str(), UIButton::kStateNormal);
    button->SetBitmapName((stem + (disabledLook ? "_disable.bmp" : "_a.bmp")).c_str(), UIButton::kStateHover);
    button->SetBitmapName((stem + (disabledLook ? "_disable.bmp" : "_b.bmp")).c_str(), UIButton::kStatePressed);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    if (disabledLook) button->m_disabled = 1;
    AddChild(button);
    m_buttons[static_cast<size_t>(i)] = button;
  }
  UpdateCommandTips();
  m_resizer = wndparts::AddResizeGrip(this, kMessengerGripSide, UIResizer::kEdgeBottomRight,
                                      width - kMessengerGripInset, height - kMessengerGripInset);
  PlacePartyButtons();
  Refresh();
}

void UIMessengerGroupWnd::SaveLayout() {
  if (!m_savedRect) return;
  SaveWindowRect(m_savedRect, *this);
  m_savedRect->radio = m_mode;
  m_savedRect->sizeMode = m_sizeMode;
}

std::string UIMessengerGroupWnd::TitleText() const {
  if (m_mode == kModeFriends) {
    return std::string(GetMsgString(kMessengerMsgFriends)) + "(" + std::to_string(m_entries.size()) + "/" +
           std::to_string(kFriendLimit) + ")";
  }
  const PartyState* party = ContextParty();
  const std::string name = party ? party->m_partyName : std::string();
  const std::string caption = GetMsgString(kMessengerMsgParty);
  return name.empty() ? caption : caption + "(" + name + ")";
}

bool UIMessengerGroupWnd::IsOwnEntry(const CPartyMemberRecord& entry) const {
  const PlayerState* player = ContextPlayer();
  return player && entry.m_isValid && entry.m_name == player->GetCharacterName();
}

CPartyMemberRecord UIMessengerGroupWnd::GetEntryAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_entries.size()) return CPartyMemberRecord();
  return m_entries[static_cast<size_t>(index)];
}

CPartyMemberRecord UIMessengerGroupWnd::SelectedEntry() const { return GetEntryAt(m_selected); }

CPartyMemberRecord UIMessengerGroupWnd::HitTestRow(int x, int y) {
  m_selected = -1;
  if (x < 2 || x > m_w - 2 || y <= kMessengerTitleStrip || y >= m_visibleRows * m_rowHeight + kMessengerListTop) {
    return CPartyMemberRecord();
  }
  const int index = (y - kMessengerListTop) / m_rowHeight + m_firstRow;
  if (index >= static_cast<int>(m_entries.size())) return CPartyMemberRecord();
  m_selected = index;
  return m_entries[static_cast<size_t>(index)];
}

void UIMessengerGroupWnd::SetHitPoints(int index, uint32_t accountId, int32_t hp, int32_t maxHp) {
  if (index < 0 || index >= kMaxRows) return;
  const PlayerState* player = ContextPlayer();
  if (player && accountId == player->m_accountId) {
    hp = player->m_hp;
    maxHp = player->m_maxHp;
  }
  m_gauges[static_cast<size_t>(index)]->SetValues(hp, maxHp);
}

void UIMessengerGroupWnd::Refresh() {
  m_entries.clear();
  for (UIPcGage* gauge : m_gauges) gauge->Move(kMessengerOffScreen, kMessengerOffScreen);
  if (m_mode == kModeFriends) {
    if (const SocialState* social = ContextSocial()) {
      for (const CPartyMemberRecord& f : social->m_friendList) {
        if (f.m_isValid) m_entries.push_back(f);
      }
    }
    m_rowHeight = kFriendRowHeight;
  } else {
    if (const PartyState* party = ContextParty()) {
      for (const CPartyMemberRecord& m : party->m_partyList) {
        if (m.m_isValid) m_entries.push_back(m);
      }
    }
    m_rowHeight = kPartyLayouts[m_sizeMode].rowHeight;
  }
  // The window has a gauge and an icon for each of its first rows only.
  if (m_entries.size() > kMaxRows) {
    if (!m_longListLogged)
      plat::LogTrace("game: list window shows the first %d of %zu rows", kMaxRows, m_entries.size());
    m_longListLogged = true;
    m_entries.resize(kMaxRows);
  }
  if (m_mode == kModeParty && MessengerInGame()) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
      const CPartyMemberRecord& e = m_entries[i];
      const bool online = e.m_isValid && !e.m_isOffline;
      if (online) {
        const UIPartyMemberVitals vitals = GetUIHooks().partyMemberVitals(e.m_accountId);
        if (vitals.present) SetHitPoints(static_cast<int>(i), e.m_accountId, vitals.hp, vitals.maxHp);
      }
      UIJobIconButton* icon = m_icons[i];
      icon->m_greyed = online ? 0 : 1;
      const int job = SocialExtras.DetailOf(e.m_accountId).job;
      const bool dead = e.m_value == kMessengerDeadValue;
      const std::string art = MessengerPartyArt("icon_jobs_" + std::to_string(job) + (dead ? "_die.bmp" : ".bmp"));
      for (int state : {UIButton::kStateNormal, UIButton::kStateHover, UIButton::kStatePressed})
        icon->SetBitmapName(art.c_str(), state);
    }
  }
  UpdateScrollRange();
  Invalidate();
  if (m_title) m_title->SetText(TitleText().c_str(), 1);
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) {
    if (UIWindow* settings = windows->FindWindowById(kWindowIdPartySetting))
      settings->HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

void UIMessengerGroupWnd::UpdateScrollRange() {
  const int perRow = std::max(1, m_entriesPerRow);
  const int total = (static_cast<int>(m_entries.size()) + perRow - 1) / perRow;
  const int maximum = std::max(0, total - m_visibleRows);
  m_scrollActive = maximum != 0;
  if (m_scroll) {
    m_firstRow = m_scroll->FitToContent(m_firstRow, m_visibleRows, total);
  } else if (!m_scrollActive) {
    m_firstRow = 0;
  }
  PlaceGauges();
}

void UIMessengerGroupWnd::PlaceGauges() {
  if (m_mode != kModeParty || !MessengerInGame()) return;
  const int perRow = std::max(1, m_entriesPerRow);
  const PlayerState* player = ContextPlayer();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    UIPcGage* gauge = m_gauges[i];
    const int drawn = static_cast<int>(i) - m_firstRow * perRow;
    if (drawn < 0) {
      gauge->Move(kMessengerOffScreen, kMessengerOffScreen);
      continue;
    }
    if (drawn >= m_visibleRows * perRow) {
      gauge->SetShow(0);
      continue;
    }
    const int y =
        static_cast<int>(m_rowHeight * kMessengerGaugeRise) + (drawn / perRow) * m_rowHeight + kMessengerListTop;
    if (gauge->GetY() != y) gauge->Move(kMessengerGaugeX, y);
    const CPartyMemberRecord& e = m_entries[i];
    const bool own = player && e.m_accountId == player->m_accountId;
    const bool present = own || GetUIHooks().partyMemberVitals(e.m_accountId).present;
    if (!present || e.m_isOffline) {
      gauge->SetShow(0);
    } else {
      gauge->SetShow(1);
      gauge->SetEmptyColour(kMessengerEmptyGauge);
    }
  }
}

int64_t UIMessengerGroupWnd::OnHitPoints(uint32_t accountId, int32_t hp, int32_t maxHp) {
  if (m_mode != kModeParty || !MessengerInGame()) return 0;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const CPartyMemberRecord& e = m_entries[i];
    if (!e.m_isValid || e.m_isOffline || e.m_accountId != accountId) continue;
    const PlayerState* player = ContextPlayer();
    const bool own = player && accountId == player->m_accountId;
    if (own || GetUIHooks().partyMemberVitals(accountId).present)
      SetHitPoints(static_cast<int>(i), accountId, hp, maxHp);
    PlaceGauges();
    Invalidate();
    return 1;
  }
  return 0;
}

void UIMessengerGroupWnd::ScrollTo(int firstRow) {
  m_firstRow = firstRow;
  UpdateScrollRange();
  Invalidate();
}

void UIMessengerGroupWnd::OnResize(int32_t edge, int width, int height) {
  if (edge != UIResizer::kEdgeBottomRight) return;
  const bool small = m_sizeMode == 1;
  const int newWidth = small ? kSmallWidth : kBigWidth;
  int newHeight = std::max(height, small ? kSmallHeight : kBigHeight);
  (void)width;
  m_rowHeight = m_mode == kModeParty ? kPartyLayouts[m_sizeMode].rowHeight : kFriendRowHeight;
  const int rows = std::min((newHeight - kMessengerChrome) / m_rowHeight, kMessengerMaxVisibleRows);
  newHeight = kMessengerChrome + rows * m_rowHeight;
  if (newWidth != m_w || newHeight != m_h) {
    m_firstRow = 0;
    Resize(newWidth, newHeight);
  }
  if (m_scroll) m_scroll->Resize(m_scroll->GetWidth(), m_h - kMessengerChrome);
  const int32_t service = ClientInfo.ServiceType;
  const bool plainRows = std::find(std::begin(kMessengerPlainRowServices), std::end(kMessengerPlainRowServices),
                                   service) != std::end(kMessengerPlainRowServices);
  if (m_mode == kModeParty || plainRows) {
    m_visibleRows = (m_h - kMessengerChrome) / m_rowHeight;
  } else {
    m_visibleRows = (m_h - kMessengerFriendChrome) / kFriendRowHeight + kMessengerFriendMinRows;
  }
  if (m_close) m_close->Move(m_w - kMessengerCloseLeft, kSystemButtonTop);
  if (m_scroll) m_scroll->Move(m_w - kMessengerGripInset, kMessengerListTop);
  if (m_resizer) m_resizer->Move(m_w - kMessengerGripInset, m_h - kMessengerGripInset);
  if (m_minimize) {
    m_minimize->Move(m_w - kMessengerSystemButtonLeft, kSystemButtonTop);
    m_minimize->SetShow(small ? 0 : 1);
  }
  if (m_maximize) {
    m_maximize->Move(m_w - kMessengerSystemButtonLeft, kSystemButtonTop);
    m_maximize->SetShow(small ? 1 : 0);
  }
  for (int i = 0; i < 2; ++i) {
    if (m_tabs[static_cast<size_t>(i)])
      m_tabs[static_cast<size_t>(i)]->Move(4 + kMessengerTabStep * i, m_h - kMessengerTabRise);
  }
  PlacePartyButtons();
  if (m_title) {
    m_title->Resize(m_w - kMessengerTitleSlack, 12);
    m_title->Move(kMessengerTitleX, 3);
    m_title->SetText(TitleText().c_str(), 1);
  }
  UpdateScrollRange();
  KeepSideWindowBeside(true);
  Invalidate();
}

void UIMessengerGroupWnd::OnSetUp(UIRectInfo* record) {
  m_savedRect = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIMessengerGroupWnd", *record);
  m_sizeMode = record->sizeMode == 1 ? 1 : 0;
  OnResize(UIResizer::kEdgeBottomRight, record->width, record->height);
  Move(record->x, record->y);
}

UIWindow* UIMessengerGroupWnd::SideWindow(bool orInvitation) const {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return nullptr;
  if (m_mode != kModeParty) return windows->FindWindowById(kWindowIdFriendOption);
  UIWindow* side = windows->FindWindowById(kWindowIdPartySetting);
  if (!side && orInvitation) side = windows->FindWindowById(kWindowIdPartyInvitationTo);
  return side;
}

void UIMessengerGroupWnd::KeepSideWindowBeside(bool afterResize) {
  if (UIWindow* side = SideWindow(!afterResize)) side->Move(m_x + m_w + kSideGap, m_y);
}

void UIMessengerGroupWnd::FadeSideWindow(uint32_t alpha) {
  if (UIWindow* side = SideWindow(true)) side->FadeTo(alpha);
}

int64_t UIMessengerGroupWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdHitPoints) {
        return OnHitPoints(static_cast<uint32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
      }
      OnCommand(sender, static_cast<int32_t>(a1), a2);
      return 0;
    case kWndMsgScrollVertical: {
      const int old = m_firstRow;
      ScrollTo(m_firstRow + static_cast<int>(a1));
      return m_firstRow - old;
    }
    case kWndMsgScrollUp: ScrollTo(m_firstRow - m_visibleRows + 1); return 0;
    case kWndMsgScrollDown: ScrollTo(m_firstRow + m_visibleRows - 1); return 0;
    case kWndMsgResize: OnResize(static_cast<int32_t>(a1), static_cast<int>(a2), static_cast<int>(a3)); return 0;
    case kWndMsgRefreshData: Refresh(); return 0;
    case kWndMsgSetUp: OnSetUp(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgContextMenu: OpenMenu(); return 0;
    case kWndMsgMenuChosen: OnMenuChosen(a1); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIMessengerGroupWnd::OnLButtonDown(int x, int y) {
  if (y <= kMessengerTitleStrip) {
    UIFrameWnd::OnLButtonDown(x, y);
    m_dragging = true;
    FadeSideWindow(kDragAlpha);
    return;
  }
  const int old = m_selected;
  const CPartyMemberRecord entry = HitTestRow(x, y);
  if (m_selected != old) Invalidate();
  // A skill waiting for its target takes the pressed member.
  if (entry.m_isValid && !entry.m_isOffline) GetUIHooks().targetPartyMember(static_cast<int32_t>(entry.m_accountId));
  if (m_selected >= 0 && m_mode == kModeParty) StartMiniPartyDrag(x, y);
}

void UIMessengerGroupWnd::OnLButtonDblClk(int, int) {
  if (!Messenger().m_functionLimit) OnCommand(this, kCmdWhisper, 0);
}

void UIMessengerGroupWnd::OnLButtonUp(int x, int y) {
  UIFrameWnd::OnLButtonUp(x, y);
  if (m_dragging) FadeSideWindow(kOpaqueAlpha);
  m_dragging = false;
  UIDragMiniPartyWnd::EndDrag();
}

void UIMessengerGroupWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  KeepSideWindowBeside(false);
}

void UIMessengerGroupWnd::OnRButtonUp(int x, int y) {
  if (Messenger().m_functionLimit) return;
  const int old = m_selected;
  HitTestRow(x, y);
  if (m_selected != old) Invalidate();
  if (m_selected >= 0) HandleMessage(this, kWndMsgContextMenu, 0, 0, 0, 0);
}

void UIMessengerGroupWnd::OnMouseWheel(int delta) {
  if (!m_scrollActive || delta == 0) return;
  const int step = m_visibleRows < kMessengerFewRows ? m_visibleRows - 1 : kMessengerWheelStep;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}
