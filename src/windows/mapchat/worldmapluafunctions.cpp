#include "windows/mapchat/worldmapluafunctions.h"

#include <lua.hpp>

#include "core/lua/luabridge.h"
#include "core/lua/luafunctions.h"

std::map<std::string, std::vector<std::string>> kafraServiceMapList;
std::map<std::string, std::pair<float, float>> exceptionMiniMapPosList;

namespace {

int AddItmeTokafraServiceMapList(lua_State* state) {
  std::string origin = luaL_checkstring(state, 1);
  std::string destination = luaL_checkstring(state, 2);
  kafraServiceMapList[origin].push_back(destination);
  return 0;
}

int AddItmeToExceptionMiniMapPosList(lua_State* state) {
  std::string map = luaL_checkstring(state, 1);
  float x = static_cast<float>(LuaNumberToInt32(luaL_checknumber(state, 2)));
  float y = static_cast<float>(LuaNumberToInt32(luaL_checknumber(state, 3)));
  exceptionMiniMapPosList[map] = {x, y};
  return 0;
}

const ScriptFunctionRegistrar kFunctions({
    {"AddItmeTokafraServiceMapList", AddItmeTokafraServiceMapList},
    {"AddItmeToExceptionMiniMapPosList", AddItmeToExceptionMiniMapPosList},
});

}  // namespace
