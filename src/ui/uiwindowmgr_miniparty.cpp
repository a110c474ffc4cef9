// The mini-party windows: one small window per party member, laid out in a grid of columns from
// the left edge by its slot, and the copy that follows the pointer while one is dragged.
#include <algorithm>
#include <vector>

#include "context/partyqueries.h"
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "platform/log.h"
#include "ui/minipartybase.h"
#include "ui/minipartygrid.h"
#include "ui/uihooks.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The mini-party window's command that carries news of its member.
constexpr int kMiniPartyCommand = 34;
constexpr uint32_t kDragAlpha = 128;
constexpr int32_t kClosedState = 1;
// The cards take at most this share of the screen's width.
constexpr double kMiniPartyWidthShare = 0.9;

}  // namespace

namespace miniparty {

int GridTop(UIWindowMgr& windows) {
  const UIWindow* icons = windows.FindWindowById(kWindowIdMenuIcon);
  return icons ? icons->GetY() + icons->GetHeight() : windows.ScreenHeight() * 3 / 10;
}

int PitchX(const UIWindowMgr& windows) { return windows.m_miniPartyCellWidth + kCellGap; }
int PitchY(const UIWindowMgr& windows) { return windows.m_miniPartyCellHeight + kCellGap; }

int Rows(UIWindowMgr& windows) {
  return std::max((windows.ScreenHeight() - GridTop(windows)) / PitchY(windows) - 3, 1);
}

int SlotAt(UIWindowMgr& windows, int screenX, int screenY) {
  const int top = GridTop(windows);
  int slot = screenY > top ? (screenY - top) / PitchY(windows) : 0;
  if (screenX > windows.m_miniPartyCellWidth + kGridLeft) slot += Rows(windows) * (screenX / PitchX(windows));
  return slot;
}

int SlotCount(UIWindowMgr& windows) {
  return Rows(windows) * static_cast<int>(windows.ScreenWidth() * kMiniPartyWidthShare / PitchX(windows));
}

}  // namespace miniparty

void UIWindowMgr::LayoutMiniPartyWindows() {
  const int top = miniparty::GridTop(*this);
  const int rows = miniparty::Rows(*this);
  for (UIMiniPartyBase* w : m_miniPartyWindows) {
    const int s = std::max(w->m_slot, 0);
    w->Move(s / rows * miniparty::PitchX(*this) + miniparty::kGridLeft, top + s % rows * miniparty::PitchY(*this));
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
    plat::LogTrace("game: mini party %d slot %d", occupant->m_memberId, slot + 1);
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
