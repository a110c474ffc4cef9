// The party list's mini party cards: a party row pressed and dragged out of the list becomes the
// member's card where it is let go; the menu's "add" makes one in the lowest free slot.
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/gage.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "windows/social/messengerstate.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/minipartydragwnd.h"
#include "windows/social/minipartywnd.h"

namespace {

// The copy's grab point sits this far below the row's top.
constexpr int kMessengerGrabRise = 17;

}  // namespace

void UIMessengerGroupWnd::StartMiniPartyDrag(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const CPartyMemberRecord member = SelectedEntry();
  if (Messenger().m_functionLimit || !windows || !member.m_isValid) return;
  if (windows->HasMiniPartyWindow(static_cast<int32_t>(member.m_accountId))) return;
  if (windows->MiniPartyDragWindow()) return;
  auto* ghost = new UIDragMiniPartyWnd();
  ghost->Create(m_w, m_rowHeight);
  ghost->Move(UIDragMiniPartyWnd::kParkedAt, UIDragMiniPartyWnd::kParkedAt);
  ghost->Hold(member, m_selected, m_sizeMode);
  ghost->m_grabX = x;
  ghost->m_grabY = y - (m_selected - m_firstRow) * m_rowHeight - kMessengerGrabRise;
  const UIPcGage* gauge = m_selected < kMaxRows ? m_gauges[static_cast<size_t>(m_selected)] : nullptr;
  const UIPartyMemberVitals vitals = GetUIHooks().partyMemberVitals(member.m_accountId);
  ghost->TakeHitPoints(vitals.present && gauge, gauge ? gauge->m_bar1Current : 0, gauge ? gauge->m_bar1Max : 0);
  windows->SetMiniPartyDragWindow(ghost);
}

void UIMessengerGroupWnd::CreateMiniPartyWnd(int slot, const CPartyMemberRecord& member) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  PartyState* party = ContextParty();
  if (!windows || !party || !member.m_isValid) return;
  const MiniPartyEntry entry{1, static_cast<int32_t>(member.m_accountId), slot};
  auto* card = new UIMiniPartyWnd();
  card->Create(UIMiniPartyWnd::kWidth, UIMiniPartyWnd::kHeight);
  card->m_slot = slot;
  windows->AddMiniPartyWindow(card);
  card->HandleMessage(this, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
  party->AddMiniPartyEntry(entry.id, entry.value);
}
