// Saved scripts in an environment of their own: the names they may read, the sandboxed run, what of
// its writes comes over, and the check a writer makes before the text reaches the disk.
#include "core/lua/savedscript.h"

#include <lua.hpp>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/lua/scriptbudget.h"

namespace savedscript {
namespace {

// The checker's own budget: a key file is a few hundred calls.
constexpr size_t kCheckMemoryBytes = size_t{16} << 20;
constexpr uint64_t kCheckInstructions = 10'000'000;
constexpr uint32_t kCheckMilliseconds = 2'000;
constexpr char kLuaSignatureByte = '\033';
constexpr const char* kStandInCalls = "calls";

// Pushes a new environment table whose reads fall back on a table holding only the names given,
// copied from the globals (a missing one stays nil); writes land in the environment itself.
void PushSandbox(lua_State* state, const std::vector<std::string>& names) {
  lua_newtable(state);  // the environment
  lua_newtable(state);  // its metatable
  lua_newtable(state);  // the readable names
  for (const std::string& name : names) {
    lua_getfield(state, LUA_GLOBALSINDEX, name.c_str());
    lua_setfield(state, -2, name.c_str());
  }
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, -2);
}

// The table on top of the stack into a new table pushed above it (string keys, number and string
// values only): functions, tables and metatables the text made stay behind.
void PushPlainCopy(lua_State* state) {
  const int source = lua_gettop(state);
  lua_newtable(state);
  const int copy = source + 1;
  int copied = 0;
  lua_pushnil(state);
  while (copied < SavedScriptRules::kMaxFields && lua_next(state, source) != 0) {
    // lua_tolstring on a number key would turn it into a string under lua_next: only real strings.
    const int valueType = lua_type(state, -1);
    if (lua_type(state, -2) == LUA_TSTRING && (valueType == LUA_TNUMBER || valueType == LUA_TSTRING)) {
      lua_pushvalue(state, -2);
      if (valueType == LUA_TNUMBER) {
        lua_pushnumber(state, lua_tonumber(state, -2));
      } else {
        size_t length = 0;
        const char* text = lua_tolstring(state, -2, &length);
        lua_pushlstring(state, text, std::min(length, SavedScriptRules::kMaxStringBytes));
      }
      lua_rawset(state, copy);
      ++copied;
    }
    lua_pop(state, 1);
  }
  // A walk cut short leaves its key on the stack.
  lua_settop(state, copy);
}

// What the rules name, from the environment on top of the stack into the globals.
void CopyNamedWrites(lua_State* state, const SavedScriptRules& rules) {
  const int environment = lua_gettop(state);
  for (int n = 1; n <= rules.maxTables; ++n) {
    lua_pushnil(state);
    lua_setfield(state, LUA_GLOBALSINDEX, (rules.tablePrefix + std::to_string(n)).c_str());
  }
  for (int n = 1; n <= rules.maxTables; ++n) {
    const std::string name = rules.tablePrefix + std::to_string(n);
    lua_pushstring(state, name.c_str());
    lua_rawget(state, environment);
    if (!lua_istable(state, -1)) break;
    PushPlainCopy(state);
    lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
    lua_pop(state, 1);
  }
  lua_settop(state, environment);
  for (const std::string& name : rules.numbers) {
    lua_pushstring(state, name.c_str());
    lua_rawget(state, environment);
    if (lua_type(state, -1) == LUA_TNUMBER) {
      lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
    } else {
      lua_pop(state, 1);
    }
  }
}

int RecordStandInCall(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, kStandInCalls);
  const lua_Number calls = lua_tonumber(state, -1);
  lua_pop(state, 1);
  lua_pushnumber(state, calls + 1);
  lua_setfield(state, LUA_REGISTRYINDEX, kStandInCalls);
  return 0;
}

}  // namespace

std::vector<std::string> GlobalNames(lua_State* state) {
  std::vector<std::string> names;
  if (!state) return names;
  lua_pushnil(state);
  while (lua_next(state, LUA_GLOBALSINDEX) != 0) {
    lua_pop(state, 1);
    // lua_tolstring on a number key would change the key under lua_next: only real strings.
    if (lua_type(state, -1) == LUA_TSTRING) names.emplace_back(lua_tostring(state, -1));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NewNames(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  return added;
}

void KeepNames(lua_State* state, const char* key, const std::vector<std::string>& names) {
  if (!state || !key) return;
  lua_newtable(state);
  int n = 1;
  for (const std::string& name : names) {
    lua_pushstring(state, name.c_str());
    lua_rawseti(state, -2, n++);
  }
  lua_setfield(state, LUA_REGISTRYINDEX, key);
}

std::vector<std::string> KeptNames(lua_State* state, const char* key) {
  std::vector<std::string> names;
  if (!state || !key) return names;
  lua_getfield(state, LUA_REGISTRYINDEX, key);
  if (lua_istable(state, -1)) {
    const int count = static_cast<int>(lua_objlen(state, -1));
    for (int n = 1; n <= count; ++n) {
      lua_rawgeti(state, -1, n);
      if (lua_type(state, -1) == LUA_TSTRING) names.emplace_back(lua_tostring(state, -1));
      lua_pop(state, 1);
    }
  }
  lua_pop(state, 1);
  return names;
}

bool IsCompiledChunk(const char* bytes, size_t size) { return bytes && size > 0 && bytes[0] == kLuaSignatureByte; }

bool RunSandboxed(lua_State* state, std::string_view text, const char* what, const SavedScriptRules& rules,
                  std::string& error) {
  error.clear();
  if (!state) {
    error = "no Lua state";
    return false;
  }
  if (IsCompiledChunk(text.data(), text.size())) {
    error = "a compiled chunk is not run from a saved file";
    return false;
  }
  const int top = lua_gettop(state);
  const char* name = what ? what : "saved";
  if (luaL_loadbuffer(state, text.data(), text.size(), name) != 0) {
    const char* message = lua_tostring(state, -1);
    error = message ? message : "the text does not compile";
    lua_settop(state, top);
    return false;
  }
  PushSandbox(state, rules.readable);
  // The environment stays below the chunk, so that its writes can be read once the chunk ran.
  lua_pushvalue(state, -1);
  lua_insert(state, -3);
  lua_setfenv(state, -2);
  const bool ran = BudgetedPCall(state, 0, 0, name) == 0;
  if (ran) {
    CopyNamedWrites(state, rules);
  } else {
    const char* message = lua_tostring(state, -1);
    error = message ? message : "the script failed";
  }
  lua_settop(state, top);
  return ran;
}

bool CheckText(const char* text, size_t size, const std::vector<std::string>& names, std::string& error,
               size_t* calls) {
  lua_State* state = NewBudgetedLuaState(kCheckMemoryBytes, kCheckInstructions, kCheckMilliseconds);
  if (!state) {
    error = "no Lua state for the check";
    return false;
  }
  for (const std::string& name : names) {
    lua_pushcfunction(state, RecordStandInCall);
    lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
  }
  SavedScriptRules rules;
  rules.readable = names;
  const bool ran = RunSandboxed(state, std::string_view(text ? text : "", text ? size : 0), "check", rules, error);
  if (calls) {
    lua_getfield(state, LUA_REGISTRYINDEX, kStandInCalls);
    *calls = static_cast<size_t>(lua_tonumber(state, -1));
    lua_pop(state, 1);
  }
  CloseBudgetedLuaState(state);
  return ran;
}

}  // namespace savedscript
