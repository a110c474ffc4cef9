// A mini party card dragged by its face: it follows the pointer while the button is held, snapping
// to the screen's edges and to the framed windows as those do, and, let go, takes the grid's slot
// under the pointer, pushing the cards from there on down by one. The press also offers the member
// to a skill waiting for its target.
#include "context/partyqueries.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/minipartygrid.h"
#include "ui/snapmgr.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowparts.h"
#include "windows/social/messengerstate.h"
#include "windows/social/minipartywnd.h"

namespace {

constexpr int kCardDragMsgLastLine = 3145;

}  // namespace

UIWindow* UIMiniPartyInfoWnd::HitTest(int x, int y) {
  if (!IsPickable() || GetShow() == 0) return nullptr;
  return x >= m_x && x < m_x + m_w && y >= m_y && y < m_y + m_h ? this : nullptr;
}

void UIMiniPartyInfoWnd::OnLButtonDown(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (Messenger().m_functionLimit || !windows || !m_parent) return;
  windows->SetCapture(this);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_pressX = gx + x;
  m_pressY = gy + y;
  m_cardX = m_parent->GetX();
  m_cardY = m_parent->GetY();
  // Only for the drag: let go, the card stands in the grid again and leaves the groups.
  windows->GetSnapMgr().Register(m_parent);
  const CPartyMemberRecord& member = Member();
  if (member.m_isValid && !member.m_isOffline) GetUIHooks().targetPartyMember(static_cast<int32_t>(member.m_accountId));
}

void UIMiniPartyInfoWnd::OnMouseMove(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows || windows->GetCapture() != this || !m_parent) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_parent->Move(m_cardX + gx + x - m_pressX, m_cardY + gy + y - m_pressY);
  int snapX = 0, snapY = 0;
  windows->GetSnapOffset(m_parent, snapX, snapY, false);
  if (snapX || snapY) m_parent->Move(m_parent->GetX() + snapX, m_parent->GetY() + snapY);
}

void UIMiniPartyInfoWnd::OnLButtonUp(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows || windows->GetCapture() != this) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  DropCardAt(gx + x, gy + y);
  windows->LayoutMiniPartyWindows();
  if (const auto* card = dynamic_cast<const UIMiniPartyWnd*>(m_parent))
    plat::LogTrace("game: mini party %d at %d %d %d %d", card->m_memberId, card->GetX(), card->GetY(), card->GetWidth(),
                   card->GetHeight());
  windows->ReleaseCapture();
  windows->GetSnapMgr().Unregister(m_parent);
}

void UIMiniPartyInfoWnd::DropCardAt(int screenX, int screenY) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  auto* card = dynamic_cast<UIMiniPartyWnd*>(m_parent);
  if (!windows || !card) return;
  const int slot = miniparty::SlotAt(*windows, screenX, screenY);
  const int slots = miniparty::SlotCount(*windows);
  if (slot == card->m_slot || slot < 0 || slot >= slots) return;
  if (slot == slots - 1 && windows->FindMiniPartyWindowBySlot(slot)) {
    wndparts::ShowOkBox(GetMsgString(kCardDragMsgLastLine));
    return;
  }
  // The card holding the slot and those after it move down by one.
  windows->ShiftMiniPartySlots(slot, card->m_memberId);
  card->m_slot = slot;
  ContextSetMiniPartyValue(card->m_memberId, slot);
  plat::LogTrace("game: mini party %d slot %d", card->m_memberId, slot);
}
