// The route search: a path on the current map when the target lies there, else a chain of links
// across maps found level by level (fewest links first, then the cheapest by cells walked).
#include <algorithm>
#include <cstdlib>

#include "context/playerstate.h"
#include "data/msgstringtable.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

// "메시지"
constexpr const char* kRouteBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";
constexpr int kRouteBoxWidth = 280;
constexpr int kRouteBoxHeight = 120;
constexpr int kMsgNoNavigationHere = 2293;
constexpr int32_t kRouteImageSize = 126;
// The path search's settings: the middle of the start cell, the mode of callers that are not actors.
constexpr int32_t kSubCell = 8;
constexpr uint8_t kPathMode = CGridPathSearch::kModeDefault;
constexpr int32_t kLinkPathTimePerCell = 10;
constexpr int32_t kMaxSearchLevels = 100;

namespace code {
constexpr int32_t kAlreadyThere = 11;
constexpr int32_t kPathHere = 9;
constexpr int32_t kMapIsHere = 3;
constexpr int32_t kMonsterMapIsHere = 2;
constexpr int32_t kNoMapRecord = -93;
constexpr int32_t kNoGameMode = -95;
constexpr int32_t kNoRoute = -96;
constexpr int32_t kBadDestination = -97;
constexpr int32_t kBadStart = -98;
constexpr int32_t kNotOnThisMap = -99;
}  // namespace code

constexpr int32_t kTypeFeeWarp = 204;
constexpr int32_t kTypeAirship = 205;
constexpr int32_t kTypeSelectorWarpA = 202;
constexpr int32_t kTypeSelectorWarpB = 203;
constexpr int32_t kSelectorWarpA = 2;
constexpr int32_t kSelectorWarpB = 1;

bool RouteUnvisited(const CNavi_Link& link) { return link.GetDestMap() && !link.GetDestMap()->IsVisited(); }

// Which links a search may take with the options given; a link without a destination map leads
// nowhere.
bool AdmitsLink(const CNavi_Link& link, bool paidWarps, bool airships, int32_t selector) {
  if (!link.GetDestMap()) return false;
  switch (link.GetType()) {
    case kTypeFeeWarp: return paidWarps && RouteUnvisited(link);
    case kTypeAirship: return airships && RouteUnvisited(link);
    case kTypeSelectorWarpA: return paidWarps && selector == kSelectorWarpA;
    case kTypeSelectorWarpB: return paidWarps && selector == kSelectorWarpB;
    default: return RouteUnvisited(link);
  }
}

void AdmitNode(std::vector<CNaviSearchNode>& nodes, int32_t parent, CNavi_Link* link, int32_t level, int32_t cost) {
  link->GetDestMap()->SetVisited(true);
  link->SetLevel(level);
  nodes.push_back({parent, link, cost});
}

const CNaviMapInfo* GoalMapOf(const CNaviTargetRecord& request) {
  if (request.kind == navikind::kMapCell || request.kind == navikind::kWholeMap) return request.Map();
  const CNavi_Object* object = request.Target();
  return object ? object->GetMap() : nullptr;
}

}  // namespace

CGridPathSearch& CNaviMgr::PathSearch() {
  if (!m_pathSearch) {
    m_pathSearch = std::make_unique<CGridPathSearch>();
    m_pathSearch->SetUnlimited(true);
  }
  return *m_pathSearch;
}

bool CNaviMgr::GetPlayerCell(int32_t& x, int32_t& y) { return GetNaviHooks().playerCell(x, y); }

bool CNaviMgr::IsCurrentMapName(const std::string& name) const {
  const PlayerState* player = ContextPlayer();
  if (!player || name.empty()) return false;
  if (player->m_currentMapName == name) return true;
  CResourceCache* cache = InstanceCResourceCache();
  return cache && cache->MakeAttrFileName(player->m_currentMapName.c_str()) == name;
}

CNaviMapInfo* CNaviMgr::FindMapOrAlias(const std::string& name) const {
  if (CNaviMapInfo* map = FindMap(name)) return map;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || name.empty()) return nullptr;
  return FindMap(cache->MakeAttrFileName(name.c_str()));
}

CNaviMapInfo* CNaviMgr::FindCurrentMapRecord() const {
  if (CNaviMapInfo* map = GetCurrentMap()) return map;
  const PlayerState* player = ContextPlayer();
  return player ? FindMapOrAlias(player->m_currentMapName) : nullptr;
}

bool CNaviMgr::BindPathToWorld() {
  CWorld* world = GetNaviHooks().world();
  if (!world || !world->m_attr) return false;
  PathSearch().SetAttr(world->m_attr);
  return true;
}

bool CNaviMgr::BindWorld() {
  if (!GetNaviHooks().world()) return false;
  m_ground = GetNaviHooks().ground();
  return BindPathToWorld();
}

bool CNaviMgr::SetDestination(CNaviMapInfo* map, int32_t x, int32_t y) {
  if (!map) return false;
  m_destMap = map;
  m_destX = x;
  m_destY = y;
  return true;
}

bool CNaviMgr::RunCellPath(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY, bool withImagePoints) {
  m_cellPath.ClearSteps();
  CGridPathSearch& search = PathSearch();
  const bool found = search.GetAttr() &&
                     search.FindPath(0, startX, startY, kSubCell, kSubCell, goalX, goalY, 1, m_cellPath, kPathMode);
  search.Reset();
  if (!withImagePoints) return found;
  m_imagePoints.clear();
  const CNaviMapInfo* map = found ? FindCurrentMapRecord() : nullptr;
  if (!map) return found;
  for (const CellStep& step : m_cellPath.m_steps) {
    const NaviImagePoint point = CellToImage(map, step.x, step.y, kRouteImageSize);
    if (std::find(m_imagePoints.begin(), m_imagePoints.end(), point) == m_imagePoints.end()) {
      m_imagePoints.push_back(point);
    }
  }
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(kWindowIdNavigationV4) : nullptr) window->Invalidate();
  return found;
}

bool CNaviMgr::PathLength(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY, int32_t& cells) {
  CCellPath path;
  CGridPathSearch& search = PathSearch();
  const bool found = search.GetAttr() && search.FindPath(1, startX, startY, kSubCell, kSubCell, goalX, goalY,
                                                         kLinkPathTimePerCell, path, kPathMode);
  search.Reset();
  if (found) cells = static_cast<int32_t>(path.m_steps.size());
  return found;
}

int32_t CNaviMgr::RouteOnCurrentMap(int32_t x, int32_t y) {
  const CNaviMapInfo* current = FindCurrentMapRecord();
  if (!current) return code::kNoMapRecord;
  const CNaviTargetRecord& request = m_route.requestTarget;
  const CNaviMapInfo* goal = nullptr;
  int32_t goalX = x, goalY = y;
  switch (request.kind) {
    case navikind::kMapCell:
      if (x < 0 || y < 0) return code::kBadDestination;
      goal = request.Map();
      break;
    case navikind::kWholeMap: return request.Map() == current ? code::kMapIsHere : code::kNotOnThisMap;
    case navikind::kNpc:
      if (const CNavi_Object* npc = request.Target()) {
        goal = npc->GetMap();
        goalX = npc->GetX();
        goalY = npc->GetY();
      }
      break;
    case navikind::kMonster: return GoalMapOf(request) == current ? code::kMonsterMapIsHere : code::kNotOnThisMap;
    default: break;
  }
  if (goal != current) return code::kNotOnThisMap;
  int32_t playerX = 0, playerY = 0;
  if (!GetPlayerCell(playerX, playerY)) return code::kNoGameMode;
  BindWorld();
  if (!RunCellPath(playerX, playerY, goalX, goalY, false)) return code::kNotOnThisMap;
  SetDestination(const_cast<CNaviMapInfo*>(goal), goalX, goalY);
  m_route.showPath = 1;
  m_route.routeActive = 1;
  m_marker = true;
  m_route.guidanceState = NaviRouteState::kGuiding;
  return code::kPathHere;
}

// A map or monster target on the map the player is on: the destination is that map, no older
// route goes on, and the target is shown without guidance.
int32_t CNaviMgr::ArriveOnCurrentMap(const CNaviTargetRecord& request) {
  SetDestination(const_cast<CNaviMapInfo*>(GoalMapOf(request)), -1, -1);
  m_legs.clear();
  m_cellPath.ClearSteps();
  m_imagePoints.clear();
  m_route.legIndex = -1;
  m_route.totalDistance = 0;
  m_route.showPath = 0;
  m_route.routeActive = 0;
  m_marker = false;
  m_route.activeTarget = request;
  m_route.guidanceState = NaviRouteState::kPreview;
  return request.kind == navikind::kWholeMap ? code::kMapIsHere : code::kMonsterMapIsHere;
}

int32_t CNaviMgr::FindRoute(int32_t x, int32_t y) {
  const CNaviTargetRecord request = m_route.requestTarget;
  const bool cellTarget = request.kind == navikind::kMapCell || request.kind == navikind::kNpc;
  if (cellTarget && (request.Map() || request.Target())) {
    const CNaviMapInfo* goal = GoalMapOf(request);
    const CNavi_Object* npc = request.Target();
    const int32_t goalX = request.kind == navikind::kNpc && npc ? npc->GetX() : x;
    const int32_t goalY = request.kind == navikind::kNpc && npc ? npc->GetY() : y;
    int32_t playerX = 0, playerY = 0;
    if (goal && IsCurrentMapName(goal->GetName()) && GetPlayerCell(playerX, playerY) &&
        std::abs(playerX - goalX) <= 1 && std::abs(playerY - goalY) <= 1) {
      return code::kAlreadyThere;
    }
  }
  const int32_t onMap = RouteOnCurrentMap(x, y);
  if (onMap == code::kMapIsHere || onMap == code::kMonsterMapIsHere) return ArriveOnCurrentMap(request);
  // A failure here is the answer: it never resumes the route of an older search.
  if (onMap < 0 && onMap != code::kNotOnThisMap) return onMap;
  if (onMap == code::kNotOnThisMap) {
    if (!CollectDestinationLinks(x, y)) return code::kBadDestination;
    if (!CollectStartLinks()) return code::kBadStart;
    const uint8_t* options = m_route.options;
    const int32_t total =
        SearchAcrossMaps(m_legs, !cellTarget, options[0] != 0, options[1] != 0, options[2] != 0, m_route.warpSelector);
    m_route.totalDistance = total;
    if (total == 0) return code::kNoRoute;
  }
  return StartLeg();
}

bool CNaviMgr::CollectStartLinks() {
  const CNaviMapInfo* current = FindCurrentMapRecord();
  UIWindows* windows = InstanceUIWindows();
  if (!current) {
    if (windows) {
      windows->MessageBox(GetMsgString(kMsgNoNavigationHere), 0, 0, 0, 0, kRouteBoxCaption, kRouteBoxWidth,
                          kRouteBoxHeight, 0);
    }
    return false;
  }
  int32_t playerX = 0, playerY = 0;
  if (current->GetLinks().empty() || !GetPlayerCell(playerX, playerY)) return false;
  BindWorld();
  m_startLinks.clear();
  for (const auto& link : current->GetLinks()) {
    int32_t cells = 0;
    if (PathLength(playerX, playerY, link->GetX(), link->GetY(), cells)) m_startLinks.push_back({link.get(), cells});
  }
  return !m_startLinks.empty();
}

bool CNaviMgr::FindLinksInto(const CNaviMapInfo* map, std::vector<CNavi_Link*>& out) const {
  for (const auto& each : m_maps) {
    for (const auto& link : each->GetLinks()) {
      if (link->GetDestMap() == map) out.push_back(link.get());
    }
  }
  for (const auto& scroll : m_scrollLinks) {
    if (scroll->GetDestMap() == map) out.push_back(scroll.get());
  }
  return !out.empty();
}

bool CNaviMgr::CollectDestinationLinks(int32_t x, int32_t y) {
  m_destLinks.clear();
  const CNaviTargetRecord& request = m_route.requestTarget;
  CNaviMapInfo* goal = const_cast<CNaviMapInfo*>(GoalMapOf(request));
  if (!goal) return false;
  if (request.kind == navikind::kNpc) {
    const CNavi_Object* npc = request.Target();
    if (npc->GetPasses().empty()) return false;
    m_destLinks = npc->GetPasses();
    return SetDestination(goal, npc->GetX(), npc->GetY());
  }
  int32_t goalX = -1, goalY = -1;
  if (request.kind == navikind::kMapCell) {
    goalX = x;
    goalY = y;
    CGridPathSearch& search = PathSearch();
    if (!search.SelectMapAttr(goal->GetName()) || search.GetAttrWidth() <= 0) return false;
    if (!search.IsWalkable(x, y)) return false;
  } else if (request.kind != navikind::kWholeMap && request.kind != navikind::kMonster) {
    return false;
  }
  std::vector<CNavi_Link*> into;
  if (!FindLinksInto(goal, into)) return false;
  for (CNavi_Link* link : into) {
    int32_t cells = 0;
    if (request.kind != navikind::kMapCell) {
      m_destLinks.push_back({link, 0});
    } else if (link->GetDestX() == x && link->GetDestY() == y) {
      m_destLinks.push_back({link, 1});
    } else if (PathLength(link->GetDestX(), link->GetDestY(), x, y, cells)) {
      m_destLinks.push_back({link, cells});
    }
  }
  if (m_destLinks.empty()) return false;
  return SetDestination(goal, goalX, goalY);
}

int32_t CNaviMgr::SearchAcrossMaps(std::vector<CNavi_Link*>& route, bool anyArrival, bool paidWarps, bool scrolls,
                                   bool airships, int32_t selector) {
  std::vector<CNaviSearchNode>& nodes = m_searchNodes;
  nodes.clear();
  ClearVisitedMarks();
  if (!m_startLinks.empty() && m_startLinks.front().object) {
    if (CNaviMapInfo* start = m_startLinks.front().object->GetMap()) start->SetVisited(true);
  }
  if (scrolls) {
    for (const auto& scroll : m_scrollLinks) {
      scroll->SetLevel(1);
      nodes.push_back({-1, scroll.get(), 1});
    }
  }
  for (const CNaviPass& start : m_startLinks) {
    auto* link = static_cast<CNavi_Link*>(start.object);
    if (link && AdmitsLink(*link, paidWarps, airships, selector)) AdmitNode(nodes, -1, link, 1, start.distance);
  }
  bool found = false;
  int32_t bestNode = -1;
  size_t levelStart = 0;
  for (int32_t level = 1;; ++level) {
    const size_t levelEnd = nodes.size();
    for (size_t i = levelStart; i < levelEnd; ++i) {
      const CNaviSearchNode node = nodes[i];
      if (node.link->GetDestMap() == m_destMap) {
        int32_t candidate = node.cost;
        bool arrives = anyArrival;
        if (!anyArrival) {
          const auto entry = std::find_if(m_destLinks.begin(), m_destLinks.end(),
                                          [&](const CNaviPass& pass) { return pass.object == node.link; });
          arrives = entry != m_destLinks.end();
          if (arrives) candidate += entry->distance;
        }
        if (arrives) {
          if (candidate < m_bestCost) {
            m_bestCost = candidate;
            bestNode = static_cast<int32_t>(i);
          }
          found = true;
          continue;
        }
      }
      if (found) continue;
      for (const CNaviPass& exit : node.link->GetExits()) {
        auto* next = dynamic_cast<CNavi_Link*>(exit.object);
        if (!next || next->GetLevel() != 0 || !AdmitsLink(*next, paidWarps, airships, selector)) continue;
        AdmitNode(nodes, static_cast<int32_t>(i), next, level + 1, node.cost + exit.distance);
      }
    }
    if (found || nodes.size() == levelEnd || level + 1 >= kMaxSearchLevels) break;
    levelStart = levelEnd;
  }
  int32_t total = 0;
  if (found && bestNode >= 0) {
    route.clear();
    for (int32_t at = bestNode; at >= 0; at = nodes[static_cast<size_t>(at)].parent) {
      route.push_back(nodes[static_cast<size_t>(at)].link);
    }
    std::reverse(route.begin(), route.end());
    total = m_bestCost;
  } else if (found) {
    route.clear();
    total = kNoBestCost;
  }
  m_bestCost = kNoBestCost;
  nodes.clear();
  for (const auto& map : m_maps) {
    for (const auto& link : map->GetLinks()) link->SetLevel(0);
  }
  return total;
}
