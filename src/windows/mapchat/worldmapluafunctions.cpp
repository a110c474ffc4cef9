// The world map's data-script functions: the teleport-service destinations of each map and the
// mini-map positions that replace the computed ones.
#include <lua.hpp>

#include <string>

#include "core/lua/luabridge.h"
#include "core/lua/luafunctions.h"
#include "windows/mapchat/mapchatscripttables.h"

namespace {

int AddItmeTokafraServiceMapList(lua_State* state) {
  std::string origin = luaL_checkstring(state, 1);
  std::string destination = luaL_checkstring(state, 2);
  MapChatScriptTables.kafraServiceMapList[origin].push_back(destination);
  return 0;
}

int AddItmeToExceptionMiniMapPosList(lua_State* state) {
  std::string map = luaL_checkstring(state, 1);
  float x = static_cast<float>(LuaNumberToInt32(luaL_checknumber(state, 2)));
  float y = static_cast<float>(LuaNumberToInt32(luaL_checknumber(state, 3)));
  MapChatScriptTables.exceptionMiniMapPosList[map] = {x, y};
  return 0;
}

const ScriptFunctionRegistrar kWorldMapFunctions({
    {"AddItmeTokafraServiceMapList", AddItmeTokafraServiceMapList},
    {"AddItmeToExceptionMiniMapPosList", AddItmeToExceptionMiniMapPosList},
});

}  // namespace
