// The friend and party list's ten buttons and its right-click menu: the tab switch, the size modes,
// whispering, the side windows beside the list, deleting friends, expelling and inviting members,
// leaving, handing over the leadership, the mini party cards and the function-limit flag.
#include <algorithm>
#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/radiobtn.h"
#include "ui/popupmenu.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/messengerstate.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/partymembermenu.h"

namespace {

constexpr int kMessengerBoxWidth = 280;
constexpr int kMessengerBoxHeight = 120;
constexpr int kMessengerBoxOk = 0;
constexpr int kMessengerBoxYesNo = 2;
constexpr int kMessengerBoxCancel = 4;
constexpr int kMessengerMsgNotSupported = 191;
constexpr int kMessengerMsgDeleteFriend = 356;
constexpr int kMessengerMsgLeave = 357;
constexpr int kMessengerMsgExpel = 363;
constexpr int kMessengerMsgInviteLeaderOnly = 2070;
constexpr int kMessengerMsgDelegate = 1533;
constexpr int kMessengerMsgCannotDelegate = 1534;
constexpr int kMessengerMsgNameComing = 3041;
constexpr int kMessengerMsgInviteFormat = 1330;
constexpr const char* kMessengerNamelessTag = "<NAMELESS>";
constexpr uint32_t kMessengerChatRed = 255;
constexpr int kMessengerButtonRise = 40;
constexpr int kMessengerButtonStep = 26;
constexpr int kMessengerLimitButtonX = 135;
constexpr int kMessengerOffPlace = -100;
constexpr int kMessengerPartyButtonX[3] = {161, 187, 213};

// The command of each button, and its tips in friend and party mode.
struct MessengerButtonRow {
  int32_t command;
  int friendTip;
  int partyTip;
};
constexpr MessengerButtonRow kMessengerButtons[UIMessengerGroupWnd::kCommandButtons] = {
    {UIMessengerGroupWnd::kCmdMail, 98, 98},
    {UIMessengerGroupWnd::kCmdWhisper, 99, 99},
    {UIMessengerGroupWnd::kCmdInfo, 100, 100},
    {UIMessengerGroupWnd::kCmdSideWindow, 355, 101},
    {UIMessengerGroupWnd::kCmdRemove, 351, 97},
    {UIMessengerGroupWnd::kCmdFunctionLimit, 1626, 1626},
    {UIMessengerGroupWnd::kCmdFunctionLimit, 1627, 1627},
    {UIMessengerGroupWnd::kCmdForm, 2054, 2054},
    {UIMessengerGroupWnd::kCmdLeaveAsk, 2055, 2055},
    {UIMessengerGroupWnd::kCmdInvite, 2056, 2056},
};
constexpr int kMessengerLimitSetButton = 5;
constexpr int kMessengerLimitClearButton = 6;
constexpr int kMessengerFormButton = 7;
constexpr int kMessengerLeaveButton = 8;
constexpr int kMessengerInviteButton = 9;

void MessengerToMode(int message, intptr_t a1, intptr_t a2 = 0) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, a2, 0, 0);
}

bool MessengerIsLeader() { return RequestValues.m_isPartyLeader != 0; }

int32_t MessengerPartyCount() {
  const PartyState* party = ContextParty();
  return party ? party->GetPartyMemberCount() : 0;
}

void MessengerShowBox(int messageId, int kind) {
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) {
    windows->MessageBox(GetMsgString(messageId), kind, 0, 0, 0, UIMessageBox::kKoreanCaption, kMessengerBoxWidth,
                        kMessengerBoxHeight, 0);
  }
}

// Closes the window when open; answers whether it was.
bool MessengerCloseIfOpen(UIWindowMgr& windows, int id) {
  if (!windows.FindWindowById(id)) return false;
  windows.CloseWindowById(id);
  return true;
}

}  // namespace

bool UIMessengerGroupWnd::Ask(int messageId) const {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return false;
  return windows->MessageBox(GetMsgString(messageId), kMessengerBoxYesNo, 0, 0, 0, UIMessageBox::kKoreanCaption,
                             kMessengerBoxWidth, kMessengerBoxHeight, 0) == kBtnYes;
}

void UIMessengerGroupWnd::UpdateCommandTips() {
  for (int i = 0; i < kCommandButtons; ++i) {
    UIBitmapButton* b = m_buttons[static_cast<size_t>(i)];
    if (!b) continue;
    const MessengerButtonRow& row = kMessengerButtons[i];
    b->SetId(row.command);
    b->SetToolTip(GetMsgString(m_mode == kModeFriends ? row.friendTip : row.partyTip));
  }
}

void UIMessengerGroupWnd::PlacePartyButtons() {
  const int y = m_h - kMessengerButtonRise;
  for (int i = 0; i < kMessengerLimitSetButton; ++i) {
    if (m_buttons[static_cast<size_t>(i)]) m_buttons[static_cast<size_t>(i)]->Move(5 + kMessengerButtonStep * i, y);
  }
  UIBitmapButton* limitSet = m_buttons[kMessengerLimitSetButton];
  UIBitmapButton* limitClear = m_buttons[kMessengerLimitClearButton];
  UIBitmapButton* shown = Messenger().m_functionLimit ? limitSet : limitClear;
  UIBitmapButton* hidden = Messenger().m_functionLimit ? limitClear : limitSet;
  if (shown) shown->Move(kMessengerLimitButtonX, y);
  if (hidden) hidden->Move(kMessengerOffPlace, kMessengerOffPlace);
  UIBitmapButton* form = m_buttons[kMessengerFormButton];
  UIBitmapButton* leave = m_buttons[kMessengerLeaveButton];
  UIBitmapButton* invite = m_buttons[kMessengerInviteButton];
  if (!form || !leave || !invite) return;
  const bool party = m_mode == kModeParty;
  const bool inParty = MessengerPartyCount() != 0;
  form->SetShow(party && !inParty ? 1 : 0);
  leave->SetShow(party && inParty ? 1 : 0);
  invite->SetShow(party && inParty ? 1 : 0);
  if (party && inParty) {
    invite->Move(kMessengerPartyButtonX[0], y);
    leave->Move(kMessengerPartyButtonX[1], y);
  } else if (party) {
    form->Move(kMessengerPartyButtonX[0], y);
  }
}

void UIMessengerGroupWnd::OnCommand(UIWindow* sender, int32_t command, intptr_t a2) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  switch (command) {
    case kCloseButtonId:
      if (windows) windows->CloseWindowById(kWindowIdMessengerGroup);
      return;
    case kMinimizeButtonId:
    case kCmdMaximize:
      m_sizeMode = command == kMinimizeButtonId ? 1 : 0;
      HandleMessage(this, kWndMsgResize, 7, m_sizeMode ? kSmallWidth : kBigWidth,
                    m_sizeMode ? kSmallHeight : kBigHeight, 0);
      return;
    case kCmdTab: OnTab(sender, static_cast<int32_t>(a2)); return;
    case kCmdFunctionLimit: ToggleFunctionLimit(sender); return;
    default: break;
  }
  // Every member command is held while the function limit is set.
  if (Messenger().m_functionLimit) return;
  switch (command) {
    case kCmdWhisper: Whisper(); return;
    case kCmdInfo:
      if (SelectedEntry().m_isValid) MessengerShowBox(kMessengerMsgNotSupported, kMessengerBoxOk);
      return;
    case kCmdSideWindow: ToggleSideWindow(); return;
    case kCmdRemove: RemoveEntry(); return;
    case kCmdLeave: LeaveParty(true); return;
    case kCmdForm: FormParty(); return;
    case kCmdLeaveAsk: LeaveParty(false); return;
    case kCmdInvite: Invite(); return;
    default: UIFrameWnd::HandleMessage(sender, kWndMsgCommand, command, a2, 0, 0); return;
  }
}

void UIMessengerGroupWnd::OnTab(UIWindow* sender, int32_t tab) {
  const int oldMode = m_mode;
  for (int i = 0; i < 2; ++i) {
    UIRadioBtn* radio = m_tabs[static_cast<size_t>(i)];
    if (!radio) continue;
    // A sender that is no tab picks neither: both go unchecked and the mode stays.
    const bool picked = tab == kTabOfSender ? sender == radio : tab == i + 1;
    radio->Invalidate();
    radio->HandleMessage(this, kWndMsgStateChanged, picked ? 1 : 0, 0, 0, 0);
    if (picked) m_mode = i == 0 ? kModeFriends : kModeParty;
  }
  UpdateCommandTips();
  if (m_mode != oldMode) Refresh();
  HandleMessage(this, kWndMsgResize, 7, m_w, m_h, 0);
}

void UIMessengerGroupWnd::ToggleFunctionLimit(UIWindow* sender) {
  UIBitmapButton* limitSet = m_buttons[kMessengerLimitSetButton];
  UIBitmapButton* limitClear = m_buttons[kMessengerLimitClearButton];
  if (sender == limitSet) Messenger().m_functionLimit = false;
  else if (sender == limitClear) Messenger().m_functionLimit = true;
  else return;
  PlacePartyButtons();
}

void UIMessengerGroupWnd::Whisper() {
  const CPartyMemberRecord entry = SelectedEntry();
  if (!entry.m_isValid || IsOwnEntry(entry)) return;
  partymenu::OpenWhisper(entry);
}

void UIMessengerGroupWnd::ToggleSideWindow() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  MessengerCloseIfOpen(*windows, kWindowIdPartyInvitationTo);
  if (m_mode == kModeParty) {
    const bool wasOpen = MessengerCloseIfOpen(*windows, kWindowIdPartySetting);
    if (!wasOpen && MessengerPartyCount() != 0) windows->CreateWindowById(kWindowIdPartySetting);
    windows->CloseWindowById(kWindowIdFriendOption);
  } else {
    if (!MessengerCloseIfOpen(*windows, kWindowIdFriendOption)) windows->CreateWindowById(kWindowIdFriendOption);
    windows->CloseWindowById(kWindowIdPartySetting);
  }
  const int sideId = m_mode == kModeParty ? kWindowIdPartySetting : kWindowIdFriendOption;
  if (UIWindow* side = windows->FindWindowById(sideId)) side->Move(m_x + m_w + kSideGap, m_y);
}

void UIMessengerGroupWnd::RemoveEntry() {
  const CPartyMemberRecord entry = SelectedEntry();
  if (!entry.m_isValid) return;
  if (m_mode == kModeFriends) {
    if (Ask(kMessengerMsgDeleteFriend)) MessengerToMode(kReqFriendRemove, entry.m_accountId, entry.m_charId);
    return;
  }
  if (IsOwnEntry(entry)) return;
  if (Ask(kMessengerMsgExpel)) MessengerToMode(kReqPartyExpel, reinterpret_cast<intptr_t>(entry.m_name.c_str()));
}

void UIMessengerGroupWnd::LeaveParty(bool fromOwnEntry) {
  if (fromOwnEntry) {
    // Command 219 leaves only from the player's own row.
    if (!IsOwnEntry(SelectedEntry())) return;
    if (Ask(kMessengerMsgLeave)) MessengerToMode(kReqPartyLeave, 0);
    return;
  }
  if (!Ask(kMessengerMsgLeave)) return;
  MessengerToMode(kReqPartyLeave, 0);
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CloseWindowById(kWindowIdPartyInvitationTo);
}

void UIMessengerGroupWnd::FormParty() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  MessengerCloseIfOpen(*windows, kWindowIdFriendOption);
  const bool wasOpen = MessengerCloseIfOpen(*windows, kWindowIdPartySetting);
  if (!wasOpen && MessengerPartyCount() == 0 && m_mode == kModeParty) windows->CreateWindowById(kWindowIdPartySetting2);
}

void UIMessengerGroupWnd::Invite() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  MessengerCloseIfOpen(*windows, kWindowIdFriendOption);
  MessengerCloseIfOpen(*windows, kWindowIdPartySetting);
  if (MessengerCloseIfOpen(*windows, kWindowIdPartyInvitationTo)) return;
  if (!MessengerIsLeader()) {
    MessengerShowBox(kMessengerMsgInviteLeaderOnly, kMessengerBoxCancel);
    return;
  }
  UIWindow* invitation = windows->CreateWindowById(kWindowIdPartyInvitationTo);
  if (invitation && m_mode == kModeParty) invitation->Move(m_x + m_w + kSideGap, m_y);
}

void UIMessengerGroupWnd::OpenMenu() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  m_menuEntries.clear();
  if (!windows) return;
  MessengerCloseIfOpen(*windows, kWindowIdMenu);
  if (m_selected < 0 || Messenger().m_functionLimit) return;
  const CPartyMemberRecord entry = SelectedEntry();
  if (m_mode == kModeParty) {
    if (!entry.m_isValid) return;
    partymenu::AddMemberLines(m_menuEntries, IsOwnEntry(entry), MessengerIsLeader());
    if (!entry.m_isOffline) {
      partymenu::Add(m_menuEntries, partymenu::kAddCard);
      partymenu::Add(m_menuEntries, partymenu::kRemoveCard);
    }
  } else {
    partymenu::Add(m_menuEntries, partymenu::kWhisper);
    partymenu::Add(m_menuEntries, partymenu::kMail);
    partymenu::Add(m_menuEntries, partymenu::kDelete);
    const PartyState* party = ContextParty();
    CPartyMemberRecord member;
    if (entry.m_isValid && !entry.m_isOffline && MessengerIsLeader() && party &&
        !party->FindPartyMemberByName(member, entry.m_name).m_isValid) {
      // The invite line names the friend through the server's own wording.
      const std::string invite = FormatMessageText(GetMsgString(kMessengerMsgInviteFormat), {entry.m_name});
      m_menuEntries.emplace_back(invite, partymenu::kInvite);
    }
  }
  if (m_menuEntries.empty()) return;
  OpenPopupMenuAtPointer(*this, m_menuEntries, kWindowId);
}

void UIMessengerGroupWnd::DelegateLeader(const CPartyMemberRecord& entry) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  if (!entry.m_isValid || entry.m_isOffline) {
    windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMessengerMsgCannotDelegate)),
                              kMessengerChatRed, 3, 0);
    return;
  }
  if (Ask(kMessengerMsgDelegate)) MessengerToMode(kReqPartyLeader, entry.m_accountId);
}

void UIMessengerGroupWnd::OnMenuChosen(intptr_t index) {
  if (m_menuEntries.empty() || index < 0 || static_cast<size_t>(index) >= m_menuEntries.size()) return;
  const CPartyMemberRecord entry = SelectedEntry();
  if (entry.m_name.find(kMessengerNamelessTag) != std::string::npos) {
    MessengerShowBox(kMessengerMsgNameComing, kMessengerBoxOk);
    return;
  }
  if (!entry.m_isValid) return;
  const int32_t command = m_menuEntries[static_cast<size_t>(index)].m_id;
  switch (command) {
    case partymenu::kExpel:
    case partymenu::kDelete: HandleMessage(this, kWndMsgCommand, kCmdRemove, 0, 0, 0); return;
    case partymenu::kWhisper: HandleMessage(this, kWndMsgCommand, kCmdWhisper, 0, 0, 0); return;
    case partymenu::kLeave: HandleMessage(this, kWndMsgCommand, kCmdLeave, 0, 0, 0); return;
    case partymenu::kDelegate: DelegateLeader(entry); return;
    case partymenu::kMail: MessengerToMode(kReqNameLookup, reinterpret_cast<intptr_t>(entry.m_name.c_str())); return;
    case partymenu::kInvite: MessengerToMode(kReqPartyInvite, reinterpret_cast<intptr_t>(entry.m_name.c_str())); return;
    case partymenu::kAddCard: {
      PartyState* party = ContextParty();
      UIWindowMgr* windows = InstanceUIWindowMgr();
      MiniPartyEntry card;
      if (!party || !windows || party->FindMiniPartyInfo(card, static_cast<int32_t>(entry.m_accountId)).flag) return;
      CreateMiniPartyWnd(windows->FindFreeMiniPartySlot(), entry);
      return;
    }
    case partymenu::kRemoveCard:
      if (UIWindowMgr* windows = InstanceUIWindowMgr())
        windows->QueueMiniPartyRemoval(static_cast<int32_t>(entry.m_accountId));
      return;
    default: return;
  }
}
