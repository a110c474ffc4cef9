// The map information table: the rows of "mapNameTable.txt", the script "system\mapInfo_true.lub"
// in a private Lua state of its own, and the display-name look-up.
#include "data/mapinfomgr.h"

#include <lua.hpp>

#include "3dlib/dc.h"
#include "data/mapname.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/tablescript.h"

MapNameBanner::MapNameBanner() = default;
MapNameBanner::~MapNameBanner() = default;

CMapInfoMgr::CMapInfoMgr() { m_created = 1; }

CMapInfoMgr::~CMapInfoMgr() = default;

bool CMapInfoMgr::Load() {
  const char* text = GetMsgString(kMsgUnknownMapName);
  m_defaultText = text ? text : "";
  CTableScript script("CMapInfoMgr");
  if (!script.IsOpen()) return false;
  script.Register({{"AddMapDisplayName", AddMapDisplayName},
                   {"AddMapSignName", AddMapSignName},
                   {"AddMapBackgroundBmp", AddMapBackgroundBmp}},
                  this);
  if (!script.RunFile(kScriptName)) return false;
  // main reports through the row functions; a main that answers false has failed (its text is shown),
  // any other answer, none included, is taken as success.
  return script.RunMain(true);
}

void CMapInfoMgr::StoreMapNameEntry(const std::string& mapName, const std::string& displayName, bool showName) {
  MapInfo& info = m_maps[mapName];
  info.displayName = displayName;
  info.showName = showName;
}

MapInfo* CMapInfoMgr::Find(const std::string& mapName) {
  auto it = m_maps.find(NormalizeInstancedMapName(mapName));
  return it == m_maps.end() ? nullptr : &it->second;
}

const std::string& CMapInfoMgr::GetDisplayName(const std::string& mapName) {
  const MapInfo* info = Find(mapName);
  return info ? info->displayName : m_defaultText;
}

int CMapInfoMgr::AddMapDisplayName(lua_State* state) {
  const int name = ArgumentFromTop(state, 1, 3), display = ArgumentFromTop(state, 2, 3),
            show = ArgumentFromTop(state, 3, 3);
  if (!IsStringArgument(state, name)) return ReturnRowResult(state, false, "argument 1st is must string");
  if (!IsStringArgument(state, display)) return ReturnRowResult(state, false, "argument 2nd is must string");
  if (!IsBooleanArgument(state, show)) return ReturnRowResult(state, false, "argument 3th is must boolean");
  MapInfo& info = ScriptOwner<CMapInfoMgr>(state)->m_maps[StringArgument(state, name)];
  info.displayName = StringArgument(state, display);
  info.showName = lua_toboolean(state, show) != 0;
  return ReturnRowResult(state, true, nullptr);
}

int CMapInfoMgr::AddMapSignName(lua_State* state) {
  const int name = ArgumentFromTop(state, 1, 3), first = ArgumentFromTop(state, 2, 3),
            second = ArgumentFromTop(state, 3, 3);
  if (!IsStringArgument(state, name)) return ReturnRowResult(state, false, "argument 1st is must string");
  if (!IsStringArgument(state, first)) return ReturnRowResult(state, false, "argument 2nd is must string");
  if (!IsStringArgument(state, second)) return ReturnRowResult(state, false, "argument 3st is must string");
  MapInfo& info = ScriptOwner<CMapInfoMgr>(state)->m_maps[StringArgument(state, name)];
  info.signName1 = StringArgument(state, first);
  info.signName2 = StringArgument(state, second);
  return ReturnRowResult(state, true, nullptr);
}

int CMapInfoMgr::AddMapBackgroundBmp(lua_State* state) {
  const int name = ArgumentFromTop(state, 1, 2), picture = ArgumentFromTop(state, 2, 2);
  if (!IsStringArgument(state, name)) return ReturnRowResult(state, false, "argument 1nd is must string");
  if (!IsStringArgument(state, picture)) return ReturnRowResult(state, false, "argument 2st is must string");
  ScriptOwner<CMapInfoMgr>(state)->m_maps[StringArgument(state, name)].backgroundName = StringArgument(state, picture);
  return ReturnRowResult(state, true, nullptr);
}
