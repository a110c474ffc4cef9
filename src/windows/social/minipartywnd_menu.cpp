// The mini party card's commands and right-click menu: the member commands of the party list,
// applied to the card's own member, and the menu whose choice comes back to the card of its slot.
#include <algorithm>
#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/social/messengerstate.h"
#include "windows/social/minipartywnd.h"
#include "windows/social/partymembermenu.h"

namespace {

constexpr int32_t kCardMenuOwner = 301;
constexpr int kCardMsgLeave = 357;
constexpr int kCardMsgExpel = 363;
constexpr int kCardMsgDelegate = 1533;
constexpr int kCardMsgCannotDelegate = 1534;
constexpr int kCardMsgOverlapped = 3236;
constexpr int kCardMsgNotSupported = 191;
constexpr int kCardSideGap = 2;
constexpr uint32_t kCardChatRed = 255;
void CardToMode(int message, intptr_t a1) { wndparts::SendToMode(message, a1); }

bool CardAsk(int messageId) { return wndparts::Box(GetMsgString(messageId), UIMessageBox::kKindYesNo) == kBtnYes; }

bool CardCloseIfOpen(UIWindowMgr& windows, int id) {
  if (!windows.FindWindowById(id)) return false;
  windows.CloseWindowById(id);
  return true;
}

bool CardIsOwn(const CPartyMemberRecord& member) {
  const PlayerState* player = ContextPlayer();
  return player && player->m_accountId == member.m_accountId;
}

}  // namespace

void UIMiniPartyInfoWnd::RunCommand(int32_t command) {
  if (Messenger().m_functionLimit) return;
  const CPartyMemberRecord& member = Member();
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!member.m_isValid || !windows) return;
  switch (command) {
    case kCmdInfo: wndparts::ShowOkBox(GetMsgString(kCardMsgNotSupported)); return;
    case kCmdPartySettings: TogglePartySettings(); return;
    case kCmdWhisper: {
      if (!CardIsOwn(member)) partymenu::OpenWhisper(member);
      return;
    }
    case kCmdExpel:
      if (!CardIsOwn(member) && CardAsk(kCardMsgExpel))
        CardToMode(kReqPartyExpel, reinterpret_cast<intptr_t>(member.m_name.c_str()));
      return;
    case kCmdLeave:
      if (CardIsOwn(member) && CardAsk(kCardMsgLeave)) CardToMode(kReqPartyLeave, 0);
      return;
    default: return;
  }
}

void UIMiniPartyInfoWnd::TogglePartySettings() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows) return;
  CardCloseIfOpen(*windows, kWindowIdPartyInvitationTo);
  const PartyState* party = ContextParty();
  if (!CardCloseIfOpen(*windows, kWindowIdPartySetting) && party && party->GetPartyMemberCount() != 0)
    windows->CreateWindowById(kWindowIdPartySetting);
  windows->CloseWindowById(kWindowIdFriendOption);
  UIWindow* settings = windows->FindWindowById(kWindowIdPartySetting);
  if (settings && m_parent) settings->Move(m_parent->GetX() + m_parent->GetWidth() + kCardSideGap, m_parent->GetY());
}

void UIMiniPartyInfoWnd::OpenMenu() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  m_menuEntries.clear();
  if (!windows) return;
  if (windows->FindWindowById(kWindowIdMenu)) windows->CloseWindowById(kWindowIdMenu);
  const CPartyMemberRecord& member = Member();
  if (member.m_isValid) partymenu::AddMemberLines(m_menuEntries, CardIsOwn(member), RequestValues.m_isPartyLeader != 0);
  partymenu::Add(m_menuEntries, partymenu::kRemoveCard);
  UIWindow* menu = windows->CreateWindowById(kWindowIdMenu);
  const auto* card = dynamic_cast<const UIMiniPartyWnd*>(m_parent);
  if (!menu || !card) return;
  menu->HandleMessage(this, kWndMsgRemoveAll, 0, 0, 0, 0);
  for (const PopupMenuEntry& e : m_menuEntries)
    menu->HandleMessage(this, kWndMsgAddEntry, reinterpret_cast<intptr_t>(e.m_text.c_str()), 0, 0, 0);
  menu->HandleMessage(this, kWndMsgSetOwner, kCardMenuOwner, card->m_slot, 0, 0);
  menu->HandleMessage(this, kWndMsgFitMenu, 0, 0, 0, 0);
  const int x = std::min(windows->ScreenWidth() - menu->GetWidth(), std::max(1, ShellState.Mouse.GetXPos() + 1));
  const int y = std::min(windows->ScreenHeight() - menu->GetHeight(), std::max(1, ShellState.Mouse.GetYPos() + 1));
  menu->Move(x, y);
}

void UIMiniPartyInfoWnd::OnMenuChosen(intptr_t index) {
  const CPartyMemberRecord& member = Member();
  if (member.m_isValid && m_menuEntries.empty()) {
    // Another card's menu was chosen over this one: the cards overlap.
    wndparts::ShowOkBox(GetMsgString(kCardMsgOverlapped));
    return;
  }
  if (index < 0 || static_cast<size_t>(index) >= m_menuEntries.size()) return;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  switch (m_menuEntries[static_cast<size_t>(index)].m_id) {
    case partymenu::kExpel: RunCommand(kCmdExpel); return;
    case partymenu::kWhisper: RunCommand(kCmdWhisper); return;
    case partymenu::kLeave: RunCommand(kCmdLeave); return;
    case partymenu::kDelegate:
      if (!member.m_isValid || member.m_isOffline) {
        if (windows)
          windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kCardMsgCannotDelegate)),
                                    kCardChatRed, 0, 0);
      } else if (CardAsk(kCardMsgDelegate)) {
        CardToMode(kReqPartyLeader, member.m_accountId);
      }
      return;
    case partymenu::kMail: CardToMode(kReqNameLookup, reinterpret_cast<intptr_t>(member.m_name.c_str())); return;
    case partymenu::kRemoveCard:
      if (windows) windows->QueueMiniPartyRemoval(static_cast<int32_t>(member.m_accountId));
      return;
    default: return;
  }
}
