#include "data/tipboxmgr.h"

#include <lua.hpp>

#include "core/lua/scriptbudget.h"
#include "data/tablescript.h"

bool CTipBoxMgr::Load() {
  CTableScript script("TipBox");
  if (!script.IsOpen()) return false;
  lua_State* state = script.GetState();
  // The source form first, then the compiled one.
  int status = LoadScriptFile(state, kSourceName);
  if (status != 0) {
    lua_settop(state, 0);
    status = LoadScriptFile(state, kCompiledName);
  }
  if (status != 0 || BudgetedPCall(state, 0, 0, kSourceName) != 0) {
    script.ShowError(lua_tostring(state, -1));
    lua_settop(state, 0);
    return false;
  }
  lua_settop(state, 0);
  return script.RunMain();
}
