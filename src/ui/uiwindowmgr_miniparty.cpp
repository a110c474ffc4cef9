// The mini-party windows: one small window per party member, laid out in a grid of columns from
// the left edge by its slot, and the copy that follows the pointer while one is dragged.
#include <algorithm>
#include <vector>

#include "context/partyqueries.h"
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "ui/minipartybase.h"
#include "ui/uihooks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The mini-party window's command that carries news of its member.
constexpr int kMiniPartyCommand = 34;
constexpr uint32_t kDragAlpha = 128;
constexpr int32_t kClosedState = 1;

}  // namespace

void UIWindowMgr::LayoutMiniPartyWindows() {
  const UIWindow* icons = FindWindowById(kWindowIdMenuIcon);
  const int top = icons ? icons->GetY() + icons->GetHeight() : m_screenHeight * 3 / 10;
  // A screen too low for four rows still gets one row a column.
  const int rows = std::max((m_screenHeight - top) / (m_miniPartyCellHeight + 3) - 3, 1);
  for (UIMiniPartyBase* w : m_miniPartyWindows) {
    const int s = std::max(w->m_slot, 0);
    w->Move(s / rows * (m_miniPartyCellWidth + 3) + 20, top + s % rows * (m_miniPartyCellHeight + 3));
  }
}

void UIWindowMgr::AddMiniPartyWindow(UIMiniPartyBase* window) {
  if (!window) return;
  AddWindow(window);
  m_miniPartyWindows.push_back(window);
  LayoutMiniPartyWindows();
}

int UIWindowMgr::FindFreeMiniPartySlot() const {
  const int count = static_cast<int>(m_miniPartyWindows.size());
  for (int slot = 0; slot < count; ++slot) {
    if (!FindMiniPartyWindowBySlot(slot)) return slot;
  }
  return count;
}

void UIWindowMgr::ShiftMiniPartySlots(int slot, int32_t member) {
  // A run of occupied slots from the slot on moves up by one; each window moves once at most.
  for (size_t moves = 0; moves < m_miniPartyWindows.size(); ++moves) {
    UIMiniPartyBase* occupant = nullptr;
    for (UIMiniPartyBase* w : m_miniPartyWindows) {
      if (w->m_slot == slot && w->m_memberId != member) occupant = w;
    }
    if (!occupant) return;
    occupant->m_slot = slot + 1;
    ContextSetMiniPartyValue(occupant->m_memberId, slot + 1);
    member = occupant->m_memberId;
    ++slot;
  }
}

UIMiniPartyBase* UIWindowMgr::FindMiniPartyWindowByMember(int32_t member) const {
  for (UIMiniPartyBase* w : m_miniPartyWindows) {
    if (w->m_memberId == member) return w;
  }
  return nullptr;
}

UIMiniPartyBase* UIWindowMgr::FindMiniPartyWindowBySlot(int slot) const {
  for (UIMiniPartyBase* w : m_miniPartyWindows) {
    if (w->m_slot == slot) return w;
  }
  return nullptr;
}

void UIWindowMgr::NotifyMiniPartyWindow(int32_t member, intptr_t a, intptr_t b) {
  if (UIMiniPartyBase* w = FindMiniPartyWindowByMember(member)) {
    w->HandleMessage(nullptr, kWndMsgCommand, kMiniPartyCommand, member, a, b);
  }
}

void UIWindowMgr::NotifyKeyedWindows(int32_t member, intptr_t hp, intptr_t maxHp) {
  // A copy: a window's answer may change the list.
  const std::vector<UIMiniPartyBase*> windows(m_miniPartyWindows.begin(), m_miniPartyWindows.end());
  for (UIMiniPartyBase* w : windows) w->HandleMessage(nullptr, kWndMsgCommand, kMiniPartyCommand, member, hp, maxHp);
}

void UIWindowMgr::QueueMiniPartyRemoval(int32_t member) {
  ContextRemoveMiniPartyEntry(member);
  m_miniPartyRemovals.push_back(member);
}

void UIWindowMgr::DeleteMarkedMiniPartyWindows() {
  std::vector<int32_t> removals;
  removals.swap(m_miniPartyRemovals);
  for (int32_t member : removals) {
    std::vector<UIMiniPartyBase*> matching;
    for (UIMiniPartyBase* w : m_miniPartyWindows) {
      if (w->m_memberId == member) matching.push_back(w);
    }
    for (UIMiniPartyBase* w : matching) {
      std::erase(m_miniPartyWindows, w);
      DestroyTopLevelWindow(w);
    }
  }
}

UIMiniPartyBase* UIWindowMgr::MakeMiniPartyWindow(const MiniPartyEntry& entry) {
  UIMiniPartyBase* w = GetUIHooks().makeMiniPartyWindow();
  if (!w) return nullptr;
  w->Create(UIMiniPartyBase::kWidth, UIMiniPartyBase::kHeight);
  w->m_slot = entry.value;
  AddMiniPartyWindow(w);
  w->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
  return w;
}

void UIWindowMgr::CreateMiniPartyWindows() {
  for (const MiniPartyEntry& entry : ContextParty()->m_miniPartyList) {
    if (entry.flag) MakeMiniPartyWindow(entry);
  }
}

void UIWindowMgr::RebuildMiniPartyWindows() {
  for (UIMiniPartyBase* w : m_miniPartyWindows) PostDeleteWindow(w);
  m_miniPartyWindows.clear();
  PartyState* context = ContextParty();
  std::vector<MiniPartyEntry> kept;
  for (const MiniPartyEntry& entry : context->m_miniPartyList) {
    const auto& party = context->m_partyList;
    const bool inParty = std::any_of(party.begin(), party.end(), [&entry](const CPartyMemberRecord& member) {
      return member.m_accountId == static_cast<uint32_t>(entry.id);
    });
    if (entry.flag && inParty) kept.push_back(entry);
  }
  ContextClearMiniPartyList();
  for (const MiniPartyEntry& entry : kept) {
    MakeMiniPartyWindow(entry);
    ContextAddMiniPartyEntry(entry.id, entry.value);
  }
  if (IsMiniPartyDragActive()) BringToFront(m_miniPartyDrag);
  if (UIWindow* menu = FindWindowById(kWindowIdMenu)) BringToFront(menu);
}

void UIWindowMgr::SetMiniPartyDragWindow(UIMiniPartyBase* window) {
  if (m_miniPartyDrag) PostDeleteWindow(m_miniPartyDrag);
  m_miniPartyDrag = window;
  if (!window) return;
  window->FadeTo(kDragAlpha);
  AddWindow(window);
}

void UIWindowMgr::MoveMiniPartyDragWindow(int x, int y) {
  if (m_miniPartyDrag && m_miniPartyDrag->m_dragging) {
    m_miniPartyDrag->Move(x - m_miniPartyDrag->m_grabX, y - m_miniPartyDrag->m_grabY);
  }
}

bool UIWindowMgr::IsMiniPartyDragActive() const {
  return m_miniPartyDrag && m_miniPartyDrag->m_dragging && m_miniPartyDrag->GetState() != kClosedState;
}

void UIWindowMgr::CloseSpecialWindow() {
  if (!m_miniPartyDrag || !m_miniPartyDrag->m_dragging) return;
  m_miniPartyDrag->SetState(kClosedState);
  PostDeleteWindow(m_miniPartyDrag);
  m_miniPartyDrag = nullptr;
}

void UIWindowMgr::ClearMiniPartyDragWindow() {
  if (m_miniPartyDrag) PostDeleteWindow(m_miniPartyDrag);
  m_miniPartyDrag = nullptr;
}
