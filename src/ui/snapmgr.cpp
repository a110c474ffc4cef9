#include "ui/snapmgr.h"

#include <algorithm>
#include <cstdlib>

#include "context/interfacestate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

namespace {

// Closed spans that share at least one point.
bool SpansOverlap(int a, int aLength, int b, int bLength) { return !(a + aLength < b) && !(b + bLength < a); }

void RemoveFirst(std::vector<SnapObject*>& list, const SnapObject* object) {
  auto it = std::find(list.begin(), list.end(), object);
  if (it != list.end()) list.erase(it);
}

}  // namespace

int SnapObject::GetSide(const SnapObject& other) const {
  const int x = m_window->GetX(), y = m_window->GetY(), w = m_window->GetWidth(), h = m_window->GetHeight();
  const UIWindow* o = other.m_window;
  const int ox = o->GetX(), oy = o->GetY(), ow = o->GetWidth(), oh = o->GetHeight();
  const bool vertical = SpansOverlap(y, h, oy, oh);
  const bool horizontal = SpansOverlap(x, w, ox, ow);
  if (x == ox + ow && vertical) return kSideLeft;
  if (x + w != ox) {
    if (y == oy + oh && horizontal) return kSideAbove;
  } else if (vertical) {
    return kSideRight;
  }
  if (y + h == oy && horizontal) return kSideBelow;
  return -1;
}

CSnapMgr::~CSnapMgr() = default;

void CSnapMgr::OnWindowCreated(UIWindow* window, int32_t id) {
  if (!window || !ContextInterface() || !ContextInterface()->m_rectTracking) return;
  if (id == kAnchorId) RegisterAnchor(window);
  else if (std::find(kMemberIds.begin(), kMemberIds.end(), id) != kMemberIds.end()) Register(window);
}

SnapObject* CSnapMgr::Find(const UIWindow* window) const {
  for (const auto& object : m_objects) {
    if (object->m_window == window) return object.get();
  }
  return nullptr;
}

void CSnapMgr::RegisterAnchor(UIWindow* window) {
  if (!window || m_anchor || IsRegistered(window)) return;
  m_objects.push_back(std::make_unique<SnapObject>(window));
  m_anchor = m_objects.back().get();
}

void CSnapMgr::Register(UIWindow* window) {
  if (!window || IsAnchor(window) || IsRegistered(window)) return;
  auto object = std::make_unique<SnapObject>(window);
  LinkNeighbours(object.get());
  m_objects.push_back(std::move(object));
}

void CSnapMgr::Unregister(UIWindow* window) {
  SnapObject* object = Find(window);
  if (!object) return;
  if (object == m_anchor) m_anchor = nullptr;
  for (const auto& other : m_objects) {
    for (auto& list : other->m_neighbours) list.erase(std::remove(list.begin(), list.end(), object), list.end());
  }
  m_objects.erase(std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& o) { return o.get() == object; }));
}

void CSnapMgr::Clear() {
  m_anchor = nullptr;
  m_objects.clear();
}

void CSnapMgr::LinkNeighbours(SnapObject* object) {
  for (const auto& r : m_objects) {
    if (r.get() == object) continue;
    const int side = object->GetSide(*r);
    for (auto& list : object->m_neighbours) RemoveFirst(list, r.get());
    for (auto& list : r->m_neighbours) RemoveFirst(list, object);
    if (side < 0) continue;
    object->m_neighbours[static_cast<size_t>(side)].push_back(r.get());
    r->m_neighbours[static_cast<size_t>(SnapObject::Opposite(side))].push_back(object);
  }
}

void CSnapMgr::LinkAll() {
  for (const auto& object : m_objects) LinkNeighbours(object.get());
}

void CSnapMgr::ClearVisited() {
  for (const auto& object : m_objects) object->m_visited = 0;
}

bool CSnapMgr::Reaches(SnapObject* from, const SnapObject* to) {
  ClearVisited();
  // Depth first through the four lists in side order, each object entered once.
  std::vector<SnapObject*> stack{from};
  from->m_visited = 1;
  while (!stack.empty()) {
    SnapObject* current = stack.back();
    stack.pop_back();
    if (current == to) return true;
    for (int side = SnapObject::kSideCount - 1; side >= 0; --side) {
      const auto& list = current->m_neighbours[static_cast<size_t>(side)];
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->m_visited) continue;
        (*it)->m_visited = 1;
        stack.push_back(*it);
      }
    }
  }
  return false;
}

bool CSnapMgr::IsAttachedToAnchor(const UIWindow* window) {
  if (!m_anchor || m_anchor->m_window == window) return false;
  SnapObject* object = Find(window);
  return object && Reaches(object, m_anchor);
}

bool CSnapMgr::AreAttached(const UIWindow* window, const UIWindow* other) {
  SnapObject* a = Find(window);
  SnapObject* b = Find(other);
  if (!a || !b || a == b) return false;
  return Reaches(a, b);
}

std::vector<UIWindow*> CSnapMgr::AnchorGroup() {
  std::vector<UIWindow*> group;
  if (!m_anchor) return group;
  for (const auto& object : m_objects) {
    if (object.get() != m_anchor && Reaches(object.get(), m_anchor)) group.push_back(object->m_window);
  }
  return group;
}

void CSnapMgr::BeginGroupDrag(UIWindow* window) {
  if (!IsAnchor(window)) return;
  for (UIWindow* member : AnchorGroup()) member->SaveDragOrigin();
}

void CSnapMgr::GetGroupSnapOffset(UIWindow* window, int& dx, int& dy) {
  if (!IsAnchor(window)) {
    dx = dy = 0;
    return;
  }
  int keptX = 0, keptY = 0;
  for (UIWindow* member : AnchorGroup()) {
    member->MoveByDragOffset(dx, dy);
    int ox = 0, oy = 0;
    InstanceUIWindows()->GetSnapOffset(member, ox, oy, true);
    if (std::abs(ox) > std::abs(keptX)) keptX = ox;
    if (std::abs(oy) > std::abs(keptY)) keptY = oy;
  }
  dx = keptX;
  dy = keptY;
}

void CSnapMgr::MoveGroup(UIWindow* window, int dx, int dy) {
  if (!IsAnchor(window)) return;
  for (UIWindow* member : AnchorGroup()) {
    member->MoveByDragOffset(dx, dy);
    InstanceUIWindows()->RememberWindowRect(member);
  }
}

void CSnapMgr::EndGroupDrag(UIWindow* window) {
  if (IsRegistered(window)) LinkAll();
}

int CSnapMgr::ChainHeight(SnapObject* start, int side) const {
  int sum = 0;
  // Bounded by the object count, so attachments that loop cannot hold the walk.
  size_t steps = 0;
  for (SnapObject* at = start; at && steps <= m_objects.size(); ++steps) {
    sum += at->m_window->GetHeight();
    SnapObject* next = nullptr;
    for (SnapObject* n : at->m_neighbours[static_cast<size_t>(side)]) {
      if (n->m_window->GetHeight() > 0) next = n;
    }
    at = next;
  }
  return sum;
}

bool CSnapMgr::IsAboveAnchor(SnapObject* object) {
  if (!m_anchor) return false;
  ClearVisited();
  std::vector<SnapObject*> stack(m_anchor->m_neighbours[SnapObject::kSideAbove].begin(),
                                 m_anchor->m_neighbours[SnapObject::kSideAbove].end());
  while (!stack.empty()) {
    SnapObject* current = stack.back();
    stack.pop_back();
    if (current == object) return true;
    if (current->m_visited) continue;
    current->m_visited = 1;
    for (SnapObject* n : current->m_neighbours[SnapObject::kSideAbove]) stack.push_back(n);
  }
  return false;
}

void CSnapMgr::MoveWindowBy(UIWindow* window, int dx, int dy) {
  window->Move(window->GetX() + dx, window->GetY() + dy);
  InstanceUIWindows()->RememberWindowRect(window);
}

void CSnapMgr::OnWindowResized(UIWindow* window, int dx, int dy, int side) {
  SnapObject* s = Find(window);
  if (!s || side < 0 || side >= SnapObject::kSideCount) return;
  const bool aboveAnchor = s != m_anchor && IsAboveAnchor(s);
  const int up = ChainHeight(s, SnapObject::kSideAbove);
  const int down = ChainHeight(s, SnapObject::kSideBelow);
  const int y = window->GetY();
  const int screenHeight = InstanceUIWindows()->ScreenHeight();
  // The stack below rested on the bottom of the screen before the change.
  const bool restedOnBottom = y + down - dy == screenHeight;
  if (y + window->GetHeight() != up) {
    // The stack above moves instead when this window lies above the anchor or the stack below
    // must keep resting on the bottom.
    if (aboveAnchor || restedOnBottom) {
      dy = -dy;
      side = SnapObject::kSideAbove;
      MoveWindowBy(window, dx, dy);
    }
  }
  ClearVisited();
  s->m_visited = 1;
  std::vector<SnapObject*> stack(s->m_neighbours[static_cast<size_t>(side)].rbegin(),
                                 s->m_neighbours[static_cast<size_t>(side)].rend());
  while (!stack.empty()) {
    SnapObject* n = stack.back();
    stack.pop_back();
    if (n->m_visited) continue;
    n->m_visited = 1;
    MoveWindowBy(n->m_window, dx, dy);
    const auto& next = n->m_neighbours[static_cast<size_t>(side)];
    for (auto it = next.rbegin(); it != next.rend(); ++it) stack.push_back(*it);
  }
  LinkAll();
}

CSnapMgr* InstanceCSnapMgr() { return &InstanceUIWindows()->GetSnapMgr(); }
