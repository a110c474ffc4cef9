// The interface's data-script functions: message texts by number.
#include <lua.hpp>

#include "core/lua/luafunctions.h"
#include "data/msgstringtable.h"

namespace {

int c_GetMsgString(lua_State* state) {
  int32_t id = CheckScriptInt(state, 1);
  lua_pushstring(state, id < 0 ? "" : GetMsgString(id));
  return 1;
}

const ScriptFunctionRegistrar kFunctions({{"c_GetMsgString", c_GetMsgString}});

}  // namespace
