// Saved scripts run on their own: hostile text reaches nothing, plain tables and numbers come over.
#include "core/lua/sandboxedscript.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

namespace {

SandboxCopyRules SandboxLayoutRules() {
  SandboxCopyRules rules;
  rules.tablePrefix = "T_";
  rules.maxTables = 3;
  rules.numbers = {"Flag"};
  return rules;
}

class SandboxedScript : public testing::Test {
 protected:
  void SetUp() override { target = luaL_newstate(); }
  void TearDown() override { lua_close(target); }
  int GlobalType(const char* name) {
    lua_getglobal(target, name);
    const int type = lua_type(target, -1);
    lua_pop(target, 1);
    return type;
  }
  lua_State* target = nullptr;
};

TEST_F(SandboxedScript, HostileTextFailsAndLeavesTheTargetAlone) {
  const char* scripts[] = {
      "T_1 = { a = 1 } os.execute('touch pwned')",
      "T_1 = { a = 1 } io.open('x', 'w')",
      "T_1 = { a = 1 } while true do end",
      "T_1 = { a = 1 } require('os')",
      "T_1 = { a = 1 } setmetatable(T_1, {})",
      "T_1 = { a = 1 } local s = 'x' repeat s = s .. s until false",
      "T_1 = {",
      "\x1bLua compiled",
  };
  for (const char* script : scripts) {
    std::string error;
    EXPECT_FALSE(RunSandboxedScript(target, script, "test", SandboxLayoutRules(), error)) << script;
    EXPECT_FALSE(error.empty()) << script;
    EXPECT_EQ(GlobalType("T_1"), LUA_TNIL) << script;
  }
}

TEST_F(SandboxedScript, OnlyNamedTablesOfNumbersAndStringsComeOver) {
  std::string error;
  ASSERT_TRUE(RunSandboxedScript(target, R"(
    Flag = 1
    T_1 = { n = 5, s = "text", f = function() end, t = {}, [1] = 9, b = true }
    T_2 = { name = "second" }
    T_4 = { lost = 1 }
    Other = { x = 1 }
    Flag2 = 3
  )",
                                 "test", SandboxLayoutRules(), error))
      << error;
  EXPECT_EQ(GlobalType("Other"), LUA_TNIL);
  EXPECT_EQ(GlobalType("Flag2"), LUA_TNIL);
  EXPECT_EQ(GlobalType("T_4"), LUA_TNIL) << "tables stop at the first one missing";
  ASSERT_EQ(GlobalType("T_1"), LUA_TTABLE);
  lua_getglobal(target, "T_1");
  const char* fields[] = {"n", "s", "f", "t", "b"};
  const int types[] = {LUA_TNUMBER, LUA_TSTRING, LUA_TNIL, LUA_TNIL, LUA_TNIL};
  for (size_t i = 0; i < std::size(fields); ++i) {
    lua_getfield(target, -1, fields[i]);
    EXPECT_EQ(lua_type(target, -1), types[i]) << fields[i];
    lua_pop(target, 1);
  }
  lua_rawgeti(target, -1, 1);
  EXPECT_TRUE(lua_isnil(target, -1)) << "number keys stay behind";
  lua_pop(target, 2);
  lua_getglobal(target, "Flag");
  EXPECT_EQ(lua_tonumber(target, -1), 1);
  lua_pop(target, 1);
  EXPECT_EQ(GlobalType("T_2"), LUA_TTABLE);
}

}  // namespace
