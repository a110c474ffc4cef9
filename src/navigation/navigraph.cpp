#include "navigation/navigraph.h"

#include <algorithm>

#include "navigation/navimgr.h"

const CNaviMapInfo* CNaviTargetRecord::Map() const {
  const CNaviMapInfo* const* map = std::get_if<const CNaviMapInfo*>(&object);
  return map ? *map : nullptr;
}

const CNavi_Object* CNaviTargetRecord::Target() const {
  const CNavi_Object* const* target = std::get_if<const CNavi_Object*>(&object);
  return target ? *target : nullptr;
}

CNavi_Object::CNavi_Object(int32_t type, int32_t value, const char* name, const char* secondName, int32_t x, int32_t y,
                           CNaviMapInfo* map)
    : m_type(type),
      m_value(value),
      m_name(name ? name : ""),
      m_secondName(secondName ? secondName : ""),
      m_x(x),
      m_y(y),
      m_map(map) {}

int32_t CNavi_Object::GetJob() const {
  if (m_type == navitype::kMonster || m_type == navitype::kBossMonster) {
    return static_cast<int32_t>(static_cast<uint32_t>(m_value) & 0xFFFFu);
  }
  return m_value;
}

bool CNavi_Object::SetId(int32_t id) {
  if (m_id != -1) return false;
  m_id = id;
  return true;
}

void CNavi_Object::SetType(int32_t) { m_type = navitype::kUntyped; }

bool CNavi_Object::SetPos(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return false;
  m_x = x;
  m_y = y;
  return true;
}

CNavi_Object* CNavi_Object::FindPassAt(int32_t x, int32_t y) const {
  for (const CNaviPass& pass : m_passes) {
    if (pass.object && pass.object->GetX() == x && pass.object->GetY() == y) return pass.object;
  }
  return nullptr;
}

namespace {

// Pass lists hold links; the first whose arrival cell is (x, y).
CNavi_Object* FindPassLinkTo(const std::vector<CNaviPass>& passes, int32_t x, int32_t y) {
  for (const CNaviPass& pass : passes) {
    const auto* link = dynamic_cast<const CNavi_Link*>(pass.object);
    if (link && link->GetDestX() == x && link->GetDestY() == y) return pass.object;
  }
  return nullptr;
}

bool SameMapName(const CNaviMapInfo* a, const CNaviMapInfo* b) { return a && b && a->GetName() == b->GetName(); }

template <typename List>
auto FindInList(const List& list, int32_t number, bool byId) -> decltype(list.front().get()) {
  if (byId) {
    for (const auto& entry : list) {
      if (entry->GetId() == number) return entry.get();
    }
    return nullptr;
  }
  if (number < 0 || static_cast<size_t>(number) >= list.size()) return nullptr;
  return list[static_cast<size_t>(number)].get();
}

template <typename List, typename Test>
auto FindFirst(const List& list, Test test) -> decltype(list.front().get()) {
  for (const auto& entry : list) {
    if (test(*entry)) return entry.get();
  }
  return nullptr;
}

template <typename List, typename Object>
bool ListHolds(const List& list, const Object* object) {
  return object && std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry.get() == object; });
}

}  // namespace

CNavi_Object* CNavi_Object::FindPassTo(int32_t x, int32_t y) const { return FindPassLinkTo(m_passes, x, y); }

bool CNavi_Object::IsSameSpot(const CNavi_Object& other) const {
  return m_x == other.m_x && m_y == other.m_y && SameMapName(m_map, other.m_map);
}

CNavi_Link::CNavi_Link(int32_t type, int32_t value, const char* name, const char* secondName, int32_t x, int32_t y,
                       CNaviMapInfo* map, CNaviMapInfo* destMap, int32_t destX, int32_t destY)
    : CNavi_Object(type, value, name, secondName, x, y, map), m_destMap(destMap), m_destX(destX), m_destY(destY) {}

CNaviMapInfo* CNavi_Link::GetMap() const {
  if (m_type != navitype::kScroll) return m_map;
  CNaviMgr* navigation = InstanceCNaviMgr();
  return navigation ? const_cast<CNaviMapInfo*>(navigation->GetCurrentMap()) : nullptr;
}

void CNavi_Link::SetType(int32_t type) {
  m_type = type >= navitype::kLink && type <= navitype::kLinkLast ? type : navitype::kLink;
}

std::string CNavi_Link::GetDestMapName() const { return m_destMap ? m_destMap->GetName() : std::string(); }

CNavi_Object* CNavi_Link::FindExitTo(int32_t x, int32_t y) const { return FindPassLinkTo(m_exits, x, y); }

bool CNavi_Link::IsSameLink(const CNavi_Link& other) const {
  return m_x == other.m_x && m_y == other.m_y && m_destX == other.m_destX && m_destY == other.m_destY &&
         SameMapName(m_map, other.m_map) && SameMapName(m_destMap, other.m_destMap);
}

CNaviMapInfo::CNaviMapInfo(int32_t index, std::string name, std::string displayName, int32_t width, int32_t height,
                           int32_t kind)
    : m_index(index),
      m_name(std::move(name)),
      m_displayName(std::move(displayName)),
      m_width(width),
      m_height(height),
      m_kind(kind) {}

void CNaviMapInfo::SetVisited(bool visited) {
  if (m_kind == kOrdinaryKind) m_visited = visited;
}

bool CNaviMapInfo::AddNpc(std::unique_ptr<CNavi_Object> npc) {
  if (!npc) return false;
  m_npcs.push_back(std::move(npc));
  return true;
}

bool CNaviMapInfo::AddMob(std::unique_ptr<CNavi_Object> mob) {
  if (!mob) return false;
  m_mobs.push_back(std::move(mob));
  return true;
}

bool CNaviMapInfo::AddLink(std::unique_ptr<CNavi_Link> link) {
  if (!link) return false;
  m_links.push_back(std::move(link));
  return true;
}

void CNaviMapInfo::DeleteObjects() {
  m_npcs.clear();
  m_mobs.clear();
  m_links.clear();
  m_foldedNpcNames.clear();
  m_foldedMobNames.clear();
}

CNavi_Object* CNaviMapInfo::FindNpc(int32_t number, bool byId) const { return FindInList(m_npcs, number, byId); }
CNavi_Object* CNaviMapInfo::FindMob(int32_t number, bool byId) const { return FindInList(m_mobs, number, byId); }
CNavi_Link* CNaviMapInfo::FindLink(int32_t number, bool byId) const { return FindInList(m_links, number, byId); }

CNavi_Object* CNaviMapInfo::FindNpcAt(int32_t x, int32_t y) const {
  return FindFirst(m_npcs, [x, y](const CNavi_Object& npc) { return npc.GetX() == x && npc.GetY() == y; });
}

CNavi_Link* CNaviMapInfo::FindLinkAt(int32_t x, int32_t y) const {
  return FindFirst(m_links, [x, y](const CNavi_Link& link) { return link.GetX() == x && link.GetY() == y; });
}

CNavi_Object* CNaviMapInfo::FindNpcByName(const char* text) const {
  return FindFirst(m_npcs, [text](const CNavi_Object& npc) { return npc.NameEquals(text); });
}

CNavi_Object* CNaviMapInfo::FindMobByName(const char* text) const {
  return FindFirst(m_mobs, [text](const CNavi_Object& mob) { return mob.NameEquals(text); });
}

CNavi_Object* CNaviMapInfo::FindMobByJob(int32_t job) const {
  return FindFirst(m_mobs, [job](const CNavi_Object& mob) { return mob.GetJob() == job; });
}

CNavi_Object* CNaviMapInfo::FindMobBySecondName(const char* text) const {
  return FindFirst(m_mobs, [text](const CNavi_Object& mob) { return text && mob.GetSecondName() == text; });
}

CNavi_Link* CNaviMapInfo::FindEqualLink(const CNavi_Link& link) const {
  return FindFirst(m_links, [&link](const CNavi_Link& own) { return own.IsSameLink(link); });
}

bool CNaviMapInfo::HasNpc(const CNavi_Object* object) const { return ListHolds(m_npcs, object); }
bool CNaviMapInfo::HasMob(const CNavi_Object* object) const { return ListHolds(m_mobs, object); }
bool CNaviMapInfo::HasLink(const CNavi_Link* link) const { return ListHolds(m_links, link); }
