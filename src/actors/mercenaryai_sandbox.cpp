// The companion scripts' own "dofile" and "require": they read source text from files below "./AI"
// only, so a script that users pass around cannot read or run anything else of the machine.
#include <lua.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "actors/mercenaryai.h"
#include "core/file/confinedname.h"
#include "platform/files.h"

namespace {

// The registry field that holds the results of the files "require" ran, by path.
constexpr const char* kRequiredFiles = "kestrune.companion.required";

bool IsFolderPrefix(const std::string& name, size_t at) {
  const std::string folder = CMercenaryAI::kScriptFolder;
  if (name.size() <= at + folder.size() || name[at + folder.size()] != '/') return false;
  for (size_t i = 0; i < folder.size(); ++i) {
    const char c = name[at + i];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper != folder[i]) return false;
  }
  return true;
}

// Pushes the file's path and its chunk (0), or an error text (1), for a name outside the folder, a
// missing file, a compiled chunk or a syntax error. Lua errors unwind with longjmp here, so every
// C++ object of the load ends before anything that can raise one.
int PushCompanionChunk(lua_State* state, const char* use, const char* name) {
  char error[300] = {};
  char path[300] = {};
  {
    std::string found = CompanionScriptPath(name);
    std::vector<uint8_t> bytes;
    if (found.empty() || found.size() + 5 > sizeof(path)) {
      std::snprintf(error, sizeof(error), "%s: \"%.200s\" is not a file below ./AI", use, name);
    } else if (!plat::ReadWholeFile(found, bytes) &&
               (found.ends_with(".lua") || !plat::ReadWholeFile(found += ".lua", bytes))) {
      std::snprintf(error, sizeof(error), "%s: cannot open \"%.200s\"", use, name);
    } else if (!bytes.empty() && bytes[0] == static_cast<uint8_t>(LUA_SIGNATURE[0])) {
      std::snprintf(error, sizeof(error), "%s: \"%.200s\" is a compiled chunk", use, name);
    } else {
      std::snprintf(path, sizeof(path), "%s", found.c_str());
      const std::string chunkName = "@" + found;
      // Protected: a syntax error leaves its text on the stack and returns.
      if (luaL_loadbuffer(state, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str()) != 0) {
        return 1;
      }
    }
  }
  if (error[0] != 0) {
    lua_pushstring(state, error);
    return 1;
  }
  lua_pushstring(state, path);
  lua_insert(state, -2);
  return 0;
}

int CompanionDoFile(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  lua_settop(state, 1);
  if (PushCompanionChunk(state, "dofile", name) != 0) return lua_error(state);
  lua_call(state, 0, LUA_MULTRET);  // 3..: its results
  return lua_gettop(state) - 2;
}

int CompanionRequire(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  lua_settop(state, 1);
  if (PushCompanionChunk(state, "require", name) != 0) return lua_error(state);  // 2 path, 3 chunk
  lua_getfield(state, LUA_REGISTRYINDEX, kRequiredFiles);                        // 4
  lua_pushvalue(state, 2);
  lua_rawget(state, 4);  // 5: what it gave before
  if (!lua_isnil(state, 5)) return 1;
  lua_pop(state, 1);
  lua_pushvalue(state, 3);
  lua_pushvalue(state, 1);
  lua_call(state, 1, 1);  // 5: its result
  if (lua_isnil(state, 5)) {
    lua_pop(state, 1);
    lua_pushboolean(state, 1);
  }
  lua_pushvalue(state, 2);
  lua_pushvalue(state, 5);
  lua_rawset(state, 4);
  return 1;
}

}  // namespace

std::string CompanionScriptPath(const std::string& name) {
  std::string path = name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  size_t at = path.starts_with("./") ? 2 : 0;
  if (!IsFolderPrefix(path, at)) return {};
  const std::string rest = path.substr(at + std::string(CMercenaryAI::kScriptFolder).size() + 1);
  if (rest.empty() || !IsConfinedName(rest)) return {};
  return std::string("./") + CMercenaryAI::kScriptFolder + "/" + rest;
}

void OpenCompanionScriptLoaders(lua_State* state) {
  lua_newtable(state);
  lua_setfield(state, LUA_REGISTRYINDEX, kRequiredFiles);
  lua_register(state, "dofile", CompanionDoFile);
  lua_register(state, "require", CompanionRequire);
}
