#include "core/lua/sandboxedscript.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/lua/savedscript.h"
#include "core/lua/scriptbudget.h"

namespace {

// A layout file is a few kilobytes run once: far below these.
constexpr size_t kSandboxMemoryBytes = size_t{4} << 20;
constexpr uint64_t kSandboxInstructions = 1'000'000;
constexpr uint32_t kSandboxMilliseconds = 2'000;

// The table on top of the sandbox's stack into a new table on the target's (string keys, number and
// string values only).
void CopyPlainFields(lua_State* sandbox, lua_State* target) {
  lua_newtable(target);
  int copied = 0;
  lua_pushnil(sandbox);
  while (lua_next(sandbox, -2) != 0) {
    // lua_next with a non-string key on the stack is fine; lua_tolstring would turn a number key
    // into a string and confuse the walk, so only real strings are read.
    const int valueType = lua_type(sandbox, -1);
    if (lua_type(sandbox, -2) == LUA_TSTRING && (valueType == LUA_TNUMBER || valueType == LUA_TSTRING) &&
        copied < SandboxCopyRules::kMaxFields) {
      size_t keyLength = 0;
      const char* key = lua_tolstring(sandbox, -2, &keyLength);
      lua_pushlstring(target, key, keyLength);
      if (valueType == LUA_TNUMBER) {
        lua_pushnumber(target, lua_tonumber(sandbox, -1));
      } else {
        size_t length = 0;
        const char* text = lua_tolstring(sandbox, -1, &length);
        lua_pushlstring(target, text, std::min(length, SandboxCopyRules::kMaxStringBytes));
      }
      lua_rawset(target, -3);
      ++copied;
    }
    lua_pop(sandbox, 1);
  }
}

}  // namespace

bool RunSandboxedScript(lua_State* target, std::string_view source, const char* what, const SandboxCopyRules& rules,
                        std::string& error) {
  if (!target) return false;
  if (savedscript::IsCompiledChunk(source.data(), source.size())) {
    error = "a compiled chunk is not run";
    return false;
  }
  lua_State* sandbox = NewBudgetedLuaState(kSandboxMemoryBytes, kSandboxInstructions, kSandboxMilliseconds);
  if (!sandbox) {
    error = "no Lua state";
    return false;
  }
  const bool ran =
      luaL_loadbuffer(sandbox, source.data(), source.size(), what) == 0 && BudgetedPCall(sandbox, 0, 0, what) == 0;
  if (!ran) {
    const char* text = lua_tostring(sandbox, -1);
    error = text ? text : "the script failed";
    CloseBudgetedLuaState(sandbox);
    return false;
  }
  // The named tables are this script's alone: any the target held before go.
  for (int n = 1; n <= rules.maxTables; ++n) {
    lua_pushnil(target);
    lua_setglobal(target, (rules.tablePrefix + std::to_string(n)).c_str());
  }
  for (int n = 1; n <= rules.maxTables; ++n) {
    const std::string name = rules.tablePrefix + std::to_string(n);
    lua_getglobal(sandbox, name.c_str());
    if (!lua_istable(sandbox, -1)) {
      lua_pop(sandbox, 1);
      break;
    }
    CopyPlainFields(sandbox, target);
    lua_setglobal(target, name.c_str());
    lua_pop(sandbox, 1);
  }
  for (const std::string& name : rules.numbers) {
    lua_getglobal(sandbox, name.c_str());
    if (lua_type(sandbox, -1) == LUA_TNUMBER) {
      lua_pushnumber(target, lua_tonumber(sandbox, -1));
      lua_setglobal(target, name.c_str());
    }
    lua_pop(sandbox, 1);
  }
  CloseBudgetedLuaState(sandbox);
  return true;
}
