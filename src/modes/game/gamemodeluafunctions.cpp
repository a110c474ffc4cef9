// The game mode's data-script functions: the on/off chat commands.
#include <lua.hpp>

#include "core/lua/luafunctions.h"
#include "modes/game/gamemode.h"

namespace {

int c_SetCmdOnOffList(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  CGameMode::SetCmdOnOffOption(name, CheckScriptInt(state, 2));
  return 0;
}

int c_GetCmdOnOffValue(lua_State* state) {
  CGameMode::CmdOnOffOption option = CGameMode::GetCmdOnOffOption(luaL_checkstring(state, 1));
  lua_pushnumber(state, option.setting ? (*option.setting & 0xFF) : -1);
  return 1;
}

const ScriptFunctionRegistrar kFunctions({
    {"c_SetCmdOnOffList", c_SetCmdOnOffList},
    {"c_GetCmdOnOffValue", c_GetCmdOnOffValue},
});

}  // namespace
