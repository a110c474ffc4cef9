#include "navigation/navimgr.h"

#include "context/playerstate.h"
#include "navigation/navihooks.h"

bool CNaviMgr::AddMap(std::unique_ptr<CNaviMapInfo> map) {
  if (!map) return false;
  m_mapsByName.try_emplace(map->GetName(), map.get());
  m_maps.push_back(std::move(map));
  return true;
}

bool CNaviMgr::AddScrollLink(std::unique_ptr<CNavi_Link> link) {
  if (!link) return false;
  m_scrollLinks.push_back(std::move(link));
  return true;
}

CNaviMapInfo* CNaviMgr::FindMap(const std::string& name) const {
  const auto found = m_mapsByName.find(name);
  return found == m_mapsByName.end() ? nullptr : found->second;
}

CNavi_Link* CNaviMgr::FindScrollLink(int32_t number, bool byId) const {
  if (!byId) {
    if (number < 0 || static_cast<size_t>(number) >= m_scrollLinks.size()) return nullptr;
    return m_scrollLinks[static_cast<size_t>(number)].get();
  }
  for (const auto& link : m_scrollLinks) {
    if (link->GetId() == number) return link.get();
  }
  return nullptr;
}

CNavi_Link* CNaviMgr::FindScrollLinkByName(const char* text) const {
  for (const auto& link : m_scrollLinks) {
    if (link->NameEquals(text)) return link.get();
  }
  return nullptr;
}

CNavi_Object* CNaviMgr::FindObjectById(int32_t id, int32_t flags) const {
  // Script ids of 9999 and below are list places, not ids.
  constexpr int32_t kLowestObjectId = 10000;
  if (id < kLowestObjectId) return nullptr;
  for (const auto& map : m_maps) {
    CNavi_Object* found = nullptr;
    if (flags & kFindNpcs) found = map->FindNpc(id, true);
    if (!found && (flags & kFindMobs)) found = map->FindMob(id, true);
    if (!found && (flags & kFindLinks)) found = map->FindLink(id, true);
    if (found) return found;
  }
  return nullptr;
}

CNaviMapInfo* CNaviMgr::GetCurrentMap() const {
  const PlayerState* player = ContextPlayer();
  const std::string name = player ? player->m_currentMapName : std::string();
  if (m_currentMap && m_currentMap->GetName() == name) return m_currentMap;
  m_currentMap = FindMap(name);
  return m_currentMap;
}

void CNaviMgr::ClearSearchState() {
  m_destMap = nullptr;
  m_destX = 0;
  m_destY = 0;
  m_bestCost = kNoBestCost;
  m_startLinks.clear();
  m_destLinks.clear();
  m_searchNodes.clear();
}

void CNaviMgr::ClearGraph() {
  ClearSearchState();
  m_currentMap = nullptr;
  m_scrollLinks.clear();
  m_mapsByName.clear();
  m_maps.clear();
}

void CNaviMgr::ClearVisitedMarks() {
  for (const auto& map : m_maps) map->SetVisited(false);
}

NaviHooks& GetNaviHooks() {
  static NaviHooks hooks;
  return hooks;
}
