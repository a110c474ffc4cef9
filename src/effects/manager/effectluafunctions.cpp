#include "effects/manager/effectluafunctions.h"

#include <lua.hpp>

#include "core/lua/luafunctions.h"

namespace {
// Every property call names an effect id and a property code; no effect of any kind runs.
int NoRunningEffect(lua_State* state) {
  luaL_checknumber(state, 1);
  luaL_checknumber(state, 2);
  return 0;
}
}  // namespace

int SetEmitterInfo(lua_State* state) { return NoRunningEffect(state); }
int SetMagicFloorInfo(lua_State* state) { return NoRunningEffect(state); }
int SetEvilsPawInfo(lua_State* state) { return NoRunningEffect(state); }
int SetOtherEffectInfo(lua_State* state) { return NoRunningEffect(state); }
int SetAnimatedEmitterInfo(lua_State* state) { return NoRunningEffect(state); }

namespace {

const ScriptFunctionRegistrar kFunctions({
    {"SetEmitterInfo", SetEmitterInfo},
    {"SetMagicFloorInfo", SetMagicFloorInfo},
    {"SetEvilsPawInfo", SetEvilsPawInfo},
    {"SetOtherEffectInfo", SetOtherEffectInfo},
    {"SetAnimatedEmitterInfo", SetAnimatedEmitterInfo},
});

}  // namespace
