#pragma once
// Lua source compiled to a chunk as string.dump writes it: what a compiled ".lub" file holds.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

namespace kestest {

inline std::string CompileLuaChunk(const std::string& source) {
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  EXPECT_EQ(luaL_loadstring(state, source.c_str()), 0);
  lua_getglobal(state, "string");
  lua_getfield(state, -1, "dump");
  lua_pushvalue(state, -3);
  EXPECT_EQ(lua_pcall(state, 1, 1, 0), 0);
  size_t length = 0;
  const char* bytes = lua_tolstring(state, -1, &length);
  std::string chunk(bytes, length);
  lua_close(state);
  return chunk;
}

}  // namespace kestest
