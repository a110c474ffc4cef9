// A mini party card dragged by its face: it follows the pointer while the button is held and, let
// go, takes the grid's slot under the pointer, pushing the cards from there on down by one.
#include "context/partyqueries.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/minipartygrid.h"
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
}

void UIMiniPartyInfoWnd::OnMouseMove(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows || windows->GetCapture() != this || !m_parent) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_parent->Move(m_cardX + gx + x - m_pressX, m_cardY + gy + y - m_pressY);
}

void UIMiniPartyInfoWnd::OnLButtonUp(int x, int y) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (!windows || windows->GetCapture() != this) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  DropCardAt(gx + x, gy + y);
  windows->LayoutMiniPartyWindows();
  windows->ReleaseCapture();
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
}
