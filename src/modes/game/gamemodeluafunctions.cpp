// The game mode's data-script functions: the option script's chat command switches.
#include <lua.hpp>

#include "core/lua/luafunctions.h"
#include "modes/game/gamemode.h"

namespace {

int c_SetCmdOnOffList(lua_State* state) {
  const char* text = luaL_checkstring(state, 1);
  CGameMode::RegisterChatCommandOption(text, CheckScriptInt(state, 2));
  return 0;
}

// The switch's first byte, or -1 when the command has none.
int c_GetCmdOnOffValue(lua_State* state) {
  const CGameMode::ChatCommandOption option = CGameMode::GetChatCommandOption(luaL_checkstring(state, 1));
  lua_pushnumber(state, option.value ? option.value.FirstByte() : -1);
  return 1;
}

const ScriptFunctionRegistrar kFunctions({
    {"c_SetCmdOnOffList", c_SetCmdOnOffList},
    {"c_GetCmdOnOffValue", c_GetCmdOnOffValue},
});

}  // namespace
