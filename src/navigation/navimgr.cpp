#include "navigation/navimgr.h"

#include <cstdio>

#include "core/lua/luabridge.h"
#include "core/shell/shellstate.h"
#include "platform/msgbox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

constexpr int32_t kMapQueryLimit = 9999;
// "Map 루아 읽기 실패 %d" (reading the map script failed)
constexpr const char* kMapReadFailure = "Map \xB7\xE7\xBE\xC6 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0 %d";

}  // namespace

bool CNaviMgr::LoadTables(CLuaBridge* bridge) {
  m_currentMap = nullptr;
  m_maps.clear();
  for (int32_t i = 1; i < kMapQueryLimit; ++i) {
    const char* name = nullptr;
    const char* displayName = nullptr;
    NaviMapRecord map;
    if (!CallLuaFunction(bridge, "queryNavi_MapInfo", "d>ssddd", i, &name, &displayName, &map.kind, &map.width,
                         &map.height)) {
      char text[64];
      std::snprintf(text, sizeof(text), kMapReadFailure, i);
      MessageBoxA(ShellState.MainWindow, text, "Error", MB_OK);
      break;
    }
    if (!name) break;
    map.index = static_cast<int32_t>(m_maps.size());
    map.name = name;
    map.displayName = displayName ? displayName : "";
    m_maps.push_back(std::move(map));
  }
  m_currentMap = FindMap("prontera");
  return true;
}

const NaviMapRecord* CNaviMgr::FindMap(const std::string& name) const {
  for (const NaviMapRecord& map : m_maps) {
    if (map.name == name) return &map;
  }
  return nullptr;
}

void CNaviMgr::StartNaviToMap(const std::string& mapName, int32_t x, int32_t y) {
  m_target = NaviTarget{NaviTarget::kMapCell, mapName, 0, 0, 0, x, y, 0};
  ++m_targetCount;
}

void CNaviMgr::StartNaviByLink(const std::string& mapName, int32_t kind, int32_t optionBits, int32_t flag,
                               int32_t value1, int32_t value2, int32_t value3) {
  m_target = NaviTarget{NaviTarget::kLink, mapName, kind, optionBits, flag, value1, value2, value3};
  ++m_targetCount;
}

void CNaviMgr::SetTargetFromMap(const std::string& name, int32_t kind, int32_t value) {
  m_target = NaviTarget{NaviTarget::kFromMap, name, kind, 0, 0, value, 0, 0};
  ++m_targetCount;
  // An open world map shows the new target at once.
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (UIWindow* map = windows ? windows->GetOpenWindow(kWindowIdKsMap) : nullptr) {
    ShowTargetMap(map);
    ShowSearchHighlights(map);
  }
}

std::vector<std::string> CNaviMgr::GetRouteMapNames() const {
  std::vector<std::string> names;
  for (const NaviStateTarget& target : m_route.targets) {
    if (target.map) names.push_back(target.map->name);
  }
  return names;
}
