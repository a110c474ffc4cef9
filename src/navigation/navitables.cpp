// The navigation tables read out of the navigation scripts: one query call a record, step by step.
// A failing call shows its box and ends its step; the next step still runs.
#include <cstring>
#include <memory>

#include "core/lua/luabridge.h"
#include "navigation/navimgr.h"

namespace {

constexpr int32_t kMapQueryLimit = 9999;
constexpr int32_t kObjectQueryLimit = 99999;
constexpr int32_t kPickNpcQueryLimit = 9999;
constexpr int32_t kDistanceQueryLimit = 999999;
// The distance tables hold three rows an entry.
constexpr int32_t kDistanceIndexStep = 3;
constexpr int32_t kScrollQueryLimit = 200;
// A list that never reaches its end mark stops here.
constexpr int32_t kPassQueryLimit = 9999;
constexpr int32_t kNoId = -1;
constexpr const char* kErrorCaption = "Error";
constexpr const char* kPickNpcCaption = "Error queryNavi_PickNpc ";
// "Map 루아 읽기 실패 %d" and the like: reading that script failed.
constexpr const char* kMapReadFailure = "Map \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kNpcReadFailure = "Npc \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kMobReadFailure =
    "\xB8\xF3\xBD\xBA\xC5\xCD \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kLinkReadFailure = "Link \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kPickNpcReadFailure = "Failed to read Link lua %d";
constexpr const char* kDistanceReadFailure =
    "\xBF\xF6\xC7\xC1 \xB1\xE6 \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kNpcDistanceReadFailure =
    "Npc \xBF\xF6\xC7\xC1 \xB1\xE6 \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kScrollReadFailure = "Scroll \xC1\xA4\xBA\xB8 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";
constexpr const char* kEndOfPasses = "NULL";

void ShowReadFailure(const char* format, int32_t index, const char* caption = kErrorCaption) {
  ShowMessageBoxF(caption, format, index);
}

bool IsText(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

// A pass list ends at the id 0 with the distance 0.
bool IsEndOfPasses(int32_t id, int32_t distance) { return id == 0 && distance == 0; }

// One row of a pass list: a text (a kind or a map name), an id and a distance.
struct DistancePass {
  const char* text = nullptr;
  int32_t id = kNoId;
  int32_t distance = 0;
};

// A pass list ends only at its end mark, which a failing call never gives: the failure ends the list
// with its box (false).
bool ReadDistancePass(CLuaBridge* bridge, const char* function, const char* failure, int32_t i, int32_t j, int32_t k,
                      DistancePass& pass) {
  if (CallLuaFunction(bridge, function, "ddd>sdd", i, j, k, &pass.text, &pass.id, &pass.distance)) return true;
  ShowReadFailure(failure, i);
  return false;
}

// Walks a distance table: its maps at indices 1, 4, 7, ... and each map's entries, handing on the id
// that each entry names. A failing entry call skips that entry.
template <typename OnEntry>
void WalkDistanceTable(const CNaviMgr& navigation, CLuaBridge* bridge, const char* mapFunction,
                       const char* entryFunction, const char* failure, OnEntry onEntry) {
  for (int32_t i = 1; i < kDistanceQueryLimit; i += kDistanceIndexStep) {
    const char* mapName = nullptr;
    int32_t count = 0;
    if (!CallLuaFunction(bridge, mapFunction, "d>sd", i, &mapName, &count)) {
      ShowReadFailure(failure, i);
      return;
    }
    if (!mapName) return;
    const CNaviMapInfo* map = navigation.FindMap(mapName);
    if (!map) continue;
    for (int32_t j = 1; j <= count; ++j) {
      int32_t id = kNoId;
      if (CallLuaFunction(bridge, entryFunction, "dd>d", i, j, &id)) onEntry(i, j, *map, id);
    }
  }
}

}  // namespace

bool CNaviMgr::LoadTables(CLuaBridge* bridge) {
  // The old records go; no target may point into them.
  m_route.targets.clear();
  m_route.activeTarget = CNaviTargetRecord();
  m_route.requestTarget = CNaviTargetRecord();
  ClearGraph();
  LoadMaps(bridge);
  LoadNpcs(bridge, false);
  LoadNpcs(bridge, true);
  LoadLinks(bridge);
  LoadPickNpcs(bridge);
  LoadLinkDistances(bridge);
  LoadNpcDistances(bridge);
  LoadScrolls(bridge);
  FoldSearchNames();
  m_currentMap = FindMap("prontera");
  return true;
}

void CNaviMgr::LoadMaps(CLuaBridge* bridge) {
  for (int32_t i = 1; i < kMapQueryLimit; ++i) {
    const char* name = nullptr;
    const char* displayName = nullptr;
    int32_t kind = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (!CallLuaFunction(bridge, "queryNavi_MapInfo", "d>ssddd", i, &name, &displayName, &kind, &width, &height)) {
      ShowReadFailure(kMapReadFailure, i);
      return;
    }
    if (!name) return;
    AddMap(std::make_unique<CNaviMapInfo>(GetMapCount(), name, displayName ? displayName : "", width, height, kind));
  }
}

void CNaviMgr::LoadNpcs(CLuaBridge* bridge, bool monsters) {
  const char* function = monsters ? "queryNavi_MobInfo" : "queryNavi_NpcInfo";
  for (int32_t j = 1; j < kObjectQueryLimit; ++j) {
    const char* mapName = nullptr;
    const char* name = nullptr;
    const char* secondName = nullptr;
    int32_t id = 0;
    int32_t type = navitype::kNpcDefault;
    int32_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
    if (!CallLuaFunction(bridge, function, "d>sdddssdd", j, &mapName, &id, &type, &value, &name, &secondName, &x, &y)) {
      ShowReadFailure(monsters ? kMobReadFailure : kNpcReadFailure, j);
      return;
    }
    if (!mapName) return;
    CNaviMapInfo* map = FindMap(mapName);
    if (!map) continue;
    auto object = std::make_unique<CNavi_Object>(type, value, name, secondName, x, y, map);
    object->SetId(id);
    if (monsters) {
      map->AddMob(std::move(object));
    } else {
      map->AddNpc(std::move(object));
    }
  }
}

void CNaviMgr::LoadLinks(CLuaBridge* bridge) {
  for (int32_t l = 1; l < kObjectQueryLimit; ++l) {
    const char* mapName = nullptr;
    const char* name = nullptr;
    const char* secondName = nullptr;
    const char* destName = nullptr;
    int32_t id = 0;
    int32_t type = navitype::kNpcDefault;
    int32_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t destX = 0;
    int32_t destY = 0;
    if (!CallLuaFunction(bridge, "queryNavi_LinkInfo", "d>sdddssddsdd", l, &mapName, &id, &type, &value, &name,
                         &secondName, &x, &y, &destName, &destX, &destY)) {
      ShowReadFailure(kLinkReadFailure, l);
      return;
    }
    if (!mapName) return;
    CNaviMapInfo* map = FindMap(mapName);
    CNaviMapInfo* destMap = destName ? FindMap(destName) : nullptr;
    if (!map || !destMap) continue;
    auto link = std::make_unique<CNavi_Link>(type, value, name, secondName, x, y, map, destMap, destX, destY);
    link->SetId(id);
    map->AddLink(std::move(link));
  }
}

void CNaviMgr::LoadPickNpcs(CLuaBridge* bridge) {
  // Set once before the first call: a row that leaves a value unset keeps the previous row's.
  int32_t looks[CNavi_Object::kAppearanceCount] = {};
  for (int32_t m = 1; m < kPickNpcQueryLimit; ++m) {
    const char* mapName = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    if (!CallLuaFunction(bridge, "queryNavi_PickNpc", "d>sddddddddddd", m, &mapName, &x, &y, &looks[0], &looks[1],
                         &looks[2], &looks[3], &looks[4], &looks[5], &looks[6], &looks[7], &looks[8])) {
      ShowReadFailure(kPickNpcReadFailure, m, kPickNpcCaption);
      return;
    }
    if (!mapName) return;
    const CNaviMapInfo* map = FindMap(mapName);
    CNavi_Object* npc = map ? map->FindNpcAt(x, y) : nullptr;
    if (npc) std::memcpy(npc->appearance, looks, sizeof looks);
  }
}

void CNaviMgr::LoadLinkDistances(CLuaBridge* bridge) {
  WalkDistanceTable(*this, bridge, "queryNavi_Distance_Map", "queryNavi_Distance_Link", kDistanceReadFailure,
                    [this, bridge](int32_t i, int32_t j, const CNaviMapInfo& map, int32_t linkId) {
                      if (CNavi_Link* link = map.FindLink(linkId, true)) LoadLinkPasses(bridge, i, j, link);
                    });
}

void CNaviMgr::LoadLinkPasses(CLuaBridge* bridge, int32_t i, int32_t j, CNavi_Link* link) {
  for (int32_t k = 1; k < kPassQueryLimit; ++k) {
    DistancePass pass;
    if (!ReadDistancePass(bridge, "queryNavi_Distance_Pass", kDistanceReadFailure, i, j, k, pass)) return;
    if (IsText(pass.text, kEndOfPasses)) return;
    // "P": a link of the same map reached on foot; "E": a link of the destination map; others nothing.
    if (IsText(pass.text, "P")) {
      if (CNavi_Link* other = link->GetMap() ? link->GetMap()->FindLink(pass.id, true) : nullptr) {
        link->AddPass({other, pass.distance});
      }
    } else if (IsText(pass.text, "E")) {
      if (CNavi_Link* exit = link->GetDestMap() ? link->GetDestMap()->FindLink(pass.id, true) : nullptr) {
        link->AddExit({exit, pass.distance});
      }
    }
  }
}

void CNaviMgr::LoadNpcDistances(CLuaBridge* bridge) {
  WalkDistanceTable(*this, bridge, "queryNavi_NpcDistance_Map", "queryNavi_NpcDistance_Link", kNpcDistanceReadFailure,
                    [this, bridge](int32_t i, int32_t j, const CNaviMapInfo& map, int32_t npcId) {
                      if (CNavi_Object* npc = map.FindNpc(npcId, true)) LoadNpcPasses(bridge, i, j, npc);
                    });
}

void CNaviMgr::LoadNpcPasses(CLuaBridge* bridge, int32_t i, int32_t j, CNavi_Object* npc) {
  for (int32_t k = 1; k < kPassQueryLimit; ++k) {
    DistancePass pass;
    if (!ReadDistancePass(bridge, "queryNavi_NpcDistance_Pass", kNpcDistanceReadFailure, i, j, k, pass)) return;
    if (IsEndOfPasses(pass.id, pass.distance)) return;
    const CNaviMapInfo* linkMap = pass.text ? FindMap(pass.text) : nullptr;
    CNavi_Link* link = linkMap ? linkMap->FindLink(pass.id, true) : FindScrollLink(pass.id, true);
    if (link) npc->AddPass({link, pass.distance});
  }
}

void CNaviMgr::LoadScrolls(CLuaBridge* bridge) {
  for (int32_t w = 1; w < kScrollQueryLimit; ++w) {
    const char* name = nullptr;
    const char* destName = nullptr;
    int32_t id = 0;
    int32_t value = 0;
    int32_t destX = 0;
    int32_t destY = 0;
    if (!CallLuaFunction(bridge, "queryNavi_Scroll", "d>sddsdd", w, &name, &id, &value, &destName, &destX, &destY)) {
      ShowReadFailure(kScrollReadFailure, w);
      return;
    }
    if (IsText(name, kEndOfPasses) && IsText(destName, kEndOfPasses)) return;
    CNaviMapInfo* destMap = destName ? FindMap(destName) : nullptr;
    if (!destMap) continue;
    auto scroll =
        std::make_unique<CNavi_Link>(navitype::kScroll, value, name, nullptr, 0, 0, nullptr, destMap, destX, destY);
    scroll->SetId(id);
    CNavi_Link* added = scroll.get();
    AddScrollLink(std::move(scroll));
    LoadScrollPasses(bridge, w, added);
  }
}

void CNaviMgr::LoadScrollPasses(CLuaBridge* bridge, int32_t w, CNavi_Link* scroll) {
  for (int32_t k = 1; k < kPassQueryLimit; ++k) {
    int32_t linkId = kNoId;
    int32_t distance = 0;
    if (!CallLuaFunction(bridge, "queryNavi_Scroll_Pass", "dd>dd", w, k, &linkId, &distance)) {
      ShowReadFailure(kScrollReadFailure, w);
      return;
    }
    if (IsEndOfPasses(linkId, distance)) return;
    if (CNavi_Link* exit = scroll->GetDestMap()->FindLink(linkId, true)) scroll->AddExit({exit, distance});
  }
}
