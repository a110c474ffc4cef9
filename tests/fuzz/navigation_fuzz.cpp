// The navigation tables come from scripts: any rows a script answers load without a hang or a read
// past the records, every search over them gives records that point into the tables, the result
// list goes through its replay bytes and back, route-file text gives only cells of known maps, and
// routes toward the results and the requests of replayed events run to their ends.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "resources/attrres.h"
#include "world/world.h"

namespace {

// Every query answers from the input's bytes, one byte a choice; an input that runs out ends every
// list. Names come from a few letters so that rows meet the maps they name.
constexpr const char* kNaviFuzzScript = R"(
local at = 1
function feed(bytes) data = bytes at = 1 end
local function b() if at > #data then return nil end local v = data:byte(at) at = at + 1 return v end
local names = { "prontera", "izlude", "gl_in01", "prt_in", "Kafra", "$$DB", "NULL", "P", "E" }
local function s() local v = b() if v == nil or v % 11 == 0 then return nil end
  if v % 11 == 10 then return string.rep("a", v) end return names[v % 11] end
local function d() local v = b() if v == nil then return 0 end return (v - 128) * (b() or 1) * 97 end
-- A list goes on while its next byte says so, three times in four.
local function more() local v = b() return v ~= nil and v % 4 ~= 0 end
function queryNavi_MapInfo(i) if not more() then return nil, nil, 0, 0, 0 end
  return s() or "prontera", s(), (b() or 0) % 2 == 0 and 5001 or 5004, d(), d() end
local function object(i) if not more() then return nil, 0, 0, 0, nil, nil, 0, 0 end
  return s() or "izlude", d(), d(), d(), s(), s(), d(), d() end
queryNavi_NpcInfo, queryNavi_MobInfo = object, object
function queryNavi_LinkInfo(i) if not more() then return nil, 0, 0, 0, nil, nil, 0, 0, nil, 0, 0 end
  return s() or "prontera", d(), d(), d(), s(), s(), d(), d(), s() or "izlude", d(), d() end
function queryNavi_PickNpc(i) if not more() then return nil, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 end
  return s(), d(), d(), d(), d(), d(), d(), d(), d(), d(), d(), d() end
function queryNavi_Distance_Map(i) if not more() then return nil, 0 end return s() or "izlude", (b() or 0) % 4 end
function queryNavi_Distance_Link(i, j) return d() end
function queryNavi_Distance_Pass(i, j, k) local v = b() if v == nil then return "NULL", 0, 0 end
  return names[v % 9 + 1], d(), d() end
queryNavi_NpcDistance_Map, queryNavi_NpcDistance_Link = queryNavi_Distance_Map, queryNavi_Distance_Link
function queryNavi_NpcDistance_Pass(i, j, k) if at > #data then return nil, 0, 0 end return s(), d(), d() end
function queryNavi_Scroll(w) if not more() then return "NULL", 0, 0, "NULL", 0, 0 end
  return s(), d(), d(), s(), d(), d() end
function queryNavi_Scroll_Pass(w, k) if at > #data then return 0, 0 end return d(), d() end
)";

CLuaBridge* NaviFuzzBridge() {
  static std::unique_ptr<CLuaBridge> bridge;
  if (!bridge) {
    bridge = std::make_unique<CLuaBridge>();
    if (!bridge->Open() || luaL_dostring(bridge->GetState(), kNaviFuzzScript) != 0) __builtin_trap();
  }
  return bridge.get();
}

// A flat walkable grid the route search runs on, as a map's attribute file holds it.
C3dAttr* NaviFuzzGrid() {
  static std::unique_ptr<C3dAttr> attr;
  if (!attr) {
    constexpr int32_t kCells = 64;
    std::vector<uint8_t> bytes{'H', 'V', 'A', 'T', 1, 2};
    auto put = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(kCells);
    put(kCells);
    for (int32_t i = 0; i < kCells * kCells * 5; ++i) put(0);
    attr = std::make_unique<C3dAttr>();
    if (!attr->Parse(bytes.data(), bytes.size())) __builtin_trap();
  }
  return attr.get();
}

// The route search from a cell of the input toward each target, with the player on the first map.
void NaviFuzzRoutes(CNaviMgr& navigation, const uint8_t* data, size_t size) {
  static CWorld world;
  world.m_attr = NaviFuzzGrid();
  static int32_t cellX = 0, cellY = 0;
  cellX = size > 0 ? data[0] % 70 : 0;
  cellY = size > 1 ? data[1] % 70 : 0;
  NaviHooks& hooks = GetNaviHooks();
  hooks.world = []() -> CWorld* { return &world; };
  hooks.playerCell = [](int32_t& x, int32_t& y) {
    x = cellX;
    y = cellY;
    return true;
  };
  if (PlayerState* player = ContextPlayer()) {
    player->m_currentMapName = navigation.GetMapCount() > 0 ? navigation.GetMaps().front()->GetName() : "";
  }
  const std::vector<CNaviTargetRecord> targets = navigation.GetTargets();
  size_t at = 2;
  for (size_t i = 0; i < targets.size() && i < 8; ++i, at += 2) {
    navigation.GetRouteState().requestTarget = targets[i];
    for (uint8_t& option : navigation.GetRouteState().options) option = at < size ? data[at] & 1 : 0;
    navigation.GetRouteState().warpSelector = at < size ? data[at] % 3 : 0;
    const int32_t x = at + 1 < size ? data[at + 1] % 80 - 5 : 1;
    navigation.FindRoute(x, x / 2);
    for (int32_t leg = 0; leg < navigation.GetRouteLegCount(); ++leg) {
      if (!navigation.GetRouteLeg(leg)) __builtin_trap();
    }
    navigation.OnPlayerCell(x, x / 2);
    navigation.ResetRoute(false);
  }
  // The requests a replay's events carry, with the names and values of the input.
  for (const std::string& name :
       {std::string("prontera"), std::string("izlude"), std::string(reinterpret_cast<const char*>(data), size % 40)}) {
    const int32_t kind = size > 3 ? data[3] % 6 : 0;
    navigation.StartNaviByLink({name, kind, static_cast<uint8_t>(size > 4 ? data[4] : 0), 1, cellX + 3, cellY, 1002});
    navigation.StartNaviToMap(name, size > 5 && data[5] & 1 ? CNaviMgr::kWholeMapX : cellX, cellY);
  }
  navigation.ResetRoute(true);
  hooks.Reset();
}

// The typed half as a route file: each line that fits the window's buffer becomes at most one
// target, a cell of a map of the tables within 0..500, and every target is a group of its own.
void NaviFuzzRouteFile(CNaviMgr& navigation, const std::string& text) {
  navigation.ClearTargets();
  size_t lines = 0;
  for (size_t begin = 0; begin <= text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(begin, end - begin);
    begin = end + 1;
    if (line.size() >= UINavigationV4Wnd::kRouteLineBytes) continue;
    ++lines;
    navigation.AddTargetFromLine(UINavigationV4Wnd::SplitRouteLine(line));
  }
  if (static_cast<size_t>(navigation.GetTargetCount()) > lines) __builtin_trap();
  for (const CNaviTargetRecord& target : navigation.GetTargets()) {
    const CNaviMapInfo* map = target.Map();
    if (target.kind != navikind::kMapCell || !map || navigation.FindMap(map->GetName()) != map) __builtin_trap();
    if (target.x < 0 || target.x > 500 || target.y < 0 || target.y > 500) __builtin_trap();
  }
  navigation.BuildSingleGroups();
  if (navigation.GetGroups().size() != static_cast<size_t>(navigation.GetTargetCount())) __builtin_trap();
}

bool PointsIntoTables(const CNaviMgr& navigation, const CNaviTargetRecord& target) {
  if (target.kind == navikind::kWholeMap) return target.Map() && navigation.FindMap(target.Map()->GetName());
  const CNavi_Object* object = target.Target();
  if (!object || !object->GetMap()) return false;
  const CNaviMapInfo& map = *object->GetMap();
  return target.kind == navikind::kNpc ? map.HasNpc(object) : map.HasMob(object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!InstanceCNaviMgr() && !CNaviMgr::CreateInstance()) return 0;
  CNaviMgr& navigation = *InstanceCNaviMgr();
  CLuaBridge* bridge = NaviFuzzBridge();
  const size_t split = size / 2;
  lua_State* state = bridge->GetState();
  lua_getglobal(state, "feed");
  lua_pushlstring(state, reinterpret_cast<const char*>(data), split);
  if (lua_pcall(state, 1, 0, 0) != 0) __builtin_trap();
  navigation.LoadTables(bridge);

  const std::string typed(reinterpret_cast<const char*>(data) + split, size - split);
  const std::string queries[] = {typed, "$$all", "$$lv1~200", "$$DB " + typed, "pron " + typed};
  for (const std::string& query : queries) {
    for (int32_t kindFilter = 0; kindFilter <= navikind::kMonster + 1; ++kindFilter) {
      if (!navigation.SearchTargets(query, kindFilter)) continue;
      navigation.SortTargets();
      for (const CNaviTargetRecord& target : navigation.GetTargets()) {
        if (!PointsIntoTables(navigation, target)) __builtin_trap();
      }
    }
  }
  NaviFuzzRouteFile(navigation, typed);
  const std::vector<uint8_t> list = navigation.SerializeTargets();
  if (!list.empty() && !navigation.RestoreTargets(list)) __builtin_trap();
  navigation.SearchTargets("$$all", 0);
  NaviFuzzRoutes(navigation, data + split, size - split);
  return 0;
}
