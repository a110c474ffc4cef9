#include "windows/mapchat/worldmaproutes.h"

#include <cmath>
#include <initializer_list>

#include "core/lua/luabridge.h"
#include "windows/mapchat/mapchatscripttables.h"

namespace {

// The airship cycles: the calls in order (the last returns to the first), and for each member the
// call its route starts from (a map called twice starts from the listed call).
struct AirshipMember {
  const char* name;
  size_t startCall;
};
struct AirshipCycle {
  int32_t kind;
  std::initializer_list<const char*> calls;
  std::initializer_list<AirshipMember> members;
};
const AirshipCycle kAirshipCycles[] = {
    {1,
     {"einbroch.rsw", "lighthalzen.rsw", "einbroch.rsw", "yuno.rsw", "hugel.rsw", "yuno.rsw"},
     {{"einbroch.rsw", 0}, {"lighthalzen.rsw", 1}, {"hugel.rsw", 4}, {"yuno.rsw", 5}}},
    {0, {"izlude.rsw", "yuno.rsw", "ra_fild12.rsw"}, {{"izlude.rsw", 0}, {"yuno.rsw", 1}, {"ra_fild12.rsw", 2}}},
};

const CWorldViewMap* FindRouteMapInWorld0(const std::string& name) {
  const CWorldViewData& view = InstanceCWorldViewData();
  return view.m_worlds.empty() ? nullptr : view.m_worlds.front()->FindMapByName(name);
}

void AppendLegsFound(const std::vector<std::string>& names, std::vector<RouteLeg>& legs) {
  for (const std::string& name : names) {
    if (const CWorldViewMap* map = FindRouteMapInWorld0(name)) legs.push_back(MakeRouteLeg(name, map->m_rect, 0));
  }
}

float LegDistance(const RouteLeg& a, const RouteLeg& b) {
  return std::hypot(b.centreX - a.centreX, b.centreY - a.centreY);
}

}  // namespace

RouteLeg MakeRouteLeg(const std::string& name, const WorldViewRect& rect, int32_t value) {
  RouteLeg leg;
  leg.name = name;
  leg.rect = rect;
  leg.value = value;
  leg.width = static_cast<float>(rect.right - rect.left);
  leg.height = static_cast<float>(rect.bottom - rect.top);
  leg.centreX = static_cast<float>(rect.left) + leg.width * 0.5f;
  leg.centreY = static_cast<float>(rect.top) + leg.height * 0.5f;
  return leg;
}

// ---- The teleport service ----

CKafraMoveMapServiceInfo::CKafraMoveMapServiceInfo(CLuaBridge* bridge) {
  CallLuaFunction(bridge, "ReadKafraMoveMapServiceInfo", "");
  CallLuaFunction(bridge, "ReadKafraMiniMapPosInfo", "");
}

void CKafraMoveMapServiceInfo::BuildDestinations(const std::string& origin) {
  const std::vector<std::string>& names = MapChatScriptTables.kafraServiceMapList[origin];
  m_destinations.clear();
  AppendLegsFound(names, m_destinations);
}

void CKafraMoveMapServiceInfo::Update(const CWorldViewMap* hovered, float dt) {
  const auto& table = MapChatScriptTables.kafraServiceMapList;
  if (!hovered || table.find(hovered->m_mapName) == table.end()) {
    m_currentName.clear();
    m_destinations.clear();
    return;
  }
  if (hovered->m_mapName != m_currentName) {
    m_currentName = hovered->m_mapName;
    BuildDestinations(m_currentName);
    m_origin = MakeRouteLeg(m_currentName, hovered->m_rect, 0);
    m_progress = 0;
  }
  m_progress += dt;
  if (m_progress > 1) m_progress = 1;
}

// ---- The airships ----

std::vector<std::string> CFlyingShipRouteInfo::RouteNamesFrom(int32_t kind, const std::string& mapName) {
  std::vector<std::string> names;
  for (const AirshipCycle& cycle : kAirshipCycles) {
    if (cycle.kind != kind) continue;
    const std::vector<const char*> calls(cycle.calls);
    for (const AirshipMember& member : cycle.members) {
      if (mapName != member.name) continue;
      for (size_t n = 0; n <= calls.size(); ++n) names.emplace_back(calls[(member.startCall + n) % calls.size()]);
      return names;
    }
  }
  return names;
}

void CFlyingShipRouteInfo::Reset() {
  m_segment = 0;
  m_distance = 0;
  m_active = 0;
  m_built = 0;
}

bool CFlyingShipRouteInfo::IsRouteMember(int32_t kind, const std::string& mapName) {
  for (const AirshipCycle& cycle : kAirshipCycles) {
    if (cycle.kind != kind) continue;
    for (const AirshipMember& member : cycle.members) {
      if (mapName == member.name) return true;
    }
  }
  return false;
}

bool CFlyingShipRouteInfo::BuildRoute(const CWorldViewMap* hovered) {
  // Every frame asks: a route already built for a member stays without naming its calls again.
  if (m_built && hovered && IsRouteMember(m_kind, hovered->m_mapName)) return true;
  const std::vector<std::string> names =
      hovered ? RouteNamesFrom(m_kind, hovered->m_mapName) : std::vector<std::string>();
  if (names.empty()) {
    if (m_active) Reset();
    return false;
  }
  if (m_built) return true;
  SetLegs(names);
  return true;
}

void CFlyingShipRouteInfo::SetLegs(const std::vector<std::string>& names) {
  m_legs.clear();
  AppendLegsFound(names, m_legs);
  m_built = 1;
}

bool UpdateAirshipRoute(const CWorldViewMap* hovered, CFlyingShipRouteInfo& route, float dt,
                        const std::function<void()>& onWrap) {
  if (!route.BuildRoute(hovered)) return false;
  const size_t legs = route.m_legs.size();
  if (legs < 2) return false;
  const int32_t lastSegment = static_cast<int32_t>(legs) - 2;
  if (route.m_segment < 0 || route.m_segment > lastSegment) route.m_segment = 0;
  route.m_active = 1;
  if (route.m_distance > route.m_segmentLength) {
    if (route.m_segment >= lastSegment) {
      if (onWrap) onWrap();
      route.m_segment = 0;
    } else {
      ++route.m_segment;
    }
    route.m_distance = 0;
  }
  if (route.m_distance == 0) {
    // Legs sharing a centre make a segment of no length: the ship passes over it (at most one
    // round of the segments, so a route of such segments only stands still).
    for (size_t tried = 0; tried <= legs; ++tried) {
      const auto at = static_cast<size_t>(route.m_segment);
      route.m_segmentLength = LegDistance(route.m_legs[at], route.m_legs[at + 1]);
      if (route.m_segmentLength > 0) break;
      route.m_segment = route.m_segment >= lastSegment ? 0 : route.m_segment + 1;
    }
    if (route.m_segmentLength <= 0) {
      route.m_fraction = 0;
      return false;
    }
  }
  route.m_distance += dt * CFlyingShipRouteInfo::kPixelsPerSecond;
  route.m_fraction = route.m_distance / route.m_segmentLength;
  return true;
}
