// What of a saved script's writes comes over: hostile text reaches nothing and brings nothing, plain
// tables and numbers named by the rules come over, and the readable functions are the only way out.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "core/lua/savedscript.h"
#include "core/lua/scriptbudget.h"

namespace {

SavedScriptRules RulesTestLayoutRules() {
  SavedScriptRules rules;
  rules.tablePrefix = "T_";
  rules.maxTables = 3;
  rules.numbers = {"Flag"};
  return rules;
}

class SavedScriptRulesTest : public testing::Test {
 protected:
  // A state under a small budget of its own, as the bridge's is under its larger one.
  void SetUp() override { target = NewBudgetedLuaState(size_t{8} << 20, 2'000'000, 2'000); }
  void TearDown() override { CloseBudgetedLuaState(target); }
  int GlobalType(const char* name) {
    lua_getglobal(target, name);
    const int type = lua_type(target, -1);
    lua_pop(target, 1);
    return type;
  }
  double Number(const char* table, const char* field) {
    lua_getglobal(target, table);
    lua_getfield(target, -1, field);
    const double value = lua_tonumber(target, -1);
    lua_pop(target, 2);
    return value;
  }
  bool Run(const char* text, const SavedScriptRules& rules, std::string& error) {
    return savedscript::RunSandboxed(target, text, "test", rules, error);
  }
  lua_State* target = nullptr;
};

TEST_F(SavedScriptRulesTest, HostileTextFailsAndBringsNothingOver) {
  ASSERT_EQ(luaL_dostring(target, "T_1 = { kept = 1 }"), 0);
  const char* scripts[] = {
      "T_1 = { a = 1 } os.execute('touch pwned')",
      "T_1 = { a = 1 } io.open('x', 'w')",
      "T_1 = { a = 1 } while true do end",
      "T_1 = { a = 1 } require('os')",
      "T_1 = { a = 1 } setmetatable(T_1, {})",
      "T_1 = { a = 1 } local s = 'x' repeat s = s .. s until false",
      "T_1 = { a = 1 } Flag = 1 error('late')",
      "T_1 = {",
      "\x1bLua compiled",
  };
  for (const char* script : scripts) {
    std::string error;
    EXPECT_FALSE(Run(script, RulesTestLayoutRules(), error)) << script;
    EXPECT_FALSE(error.empty()) << script;
    EXPECT_EQ(Number("T_1", "kept"), 1) << script << ": the former table stays when the text fails";
    EXPECT_EQ(GlobalType("Flag"), LUA_TNIL) << script;
    EXPECT_EQ(lua_gettop(target), 0) << script;
  }
}

TEST_F(SavedScriptRulesTest, OnlyNamedTablesOfNumbersAndStringsComeOver) {
  ASSERT_EQ(luaL_dostring(target, "T_3 = { former = 1 }"), 0);
  std::string error;
  ASSERT_TRUE(Run(R"(
    Flag = 1
    T_1 = { n = 5, s = "text", f = function() end, t = {}, [1] = 9, b = true }
    T_2 = { name = "second" }
    T_4 = { lost = 1 }
    Other = { x = 1 }
    Flag2 = 3
  )",
                  RulesTestLayoutRules(), error))
      << error;
  EXPECT_EQ(GlobalType("Other"), LUA_TNIL);
  EXPECT_EQ(GlobalType("Flag2"), LUA_TNIL);
  EXPECT_EQ(GlobalType("T_3"), LUA_TNIL) << "the rules' tables are the text's alone";
  EXPECT_EQ(GlobalType("T_4"), LUA_TNIL) << "past the rules' count";
  ASSERT_EQ(GlobalType("T_1"), LUA_TTABLE);
  lua_getglobal(target, "T_1");
  const struct {
    const char* field;
    int type;
  } fields[] = {{"n", LUA_TNUMBER}, {"s", LUA_TSTRING}, {"f", LUA_TNIL}, {"t", LUA_TNIL}, {"b", LUA_TNIL}};
  for (const auto& f : fields) {
    lua_getfield(target, -1, f.field);
    EXPECT_EQ(lua_type(target, -1), f.type) << f.field;
    lua_pop(target, 1);
  }
  lua_rawgeti(target, -1, 1);
  EXPECT_TRUE(lua_isnil(target, -1)) << "number keys stay behind";
  lua_pop(target, 2);
  EXPECT_EQ(lua_gettop(target), 0);
  lua_getglobal(target, "Flag");
  EXPECT_EQ(lua_tonumber(target, -1), 1);
  lua_pop(target, 1);
  EXPECT_EQ(GlobalType("T_2"), LUA_TTABLE);
}

TEST_F(SavedScriptRulesTest, TablesStopAtTheFirstMissingOneAndFieldsAtTheirLimit) {
  std::string text = "T_1 = {";
  for (int i = 0; i < SavedScriptRules::kMaxFields + 10; ++i) text += " f" + std::to_string(i) + " = 1,";
  text += " long = string_rep } T_3 = { x = 1 }";
  SavedScriptRules rules = RulesTestLayoutRules();
  std::string error;
  ASSERT_TRUE(Run(text.c_str(), rules, error)) << "a name the rules do not make readable reads nil: " << error;
  EXPECT_EQ(GlobalType("T_3"), LUA_TNIL) << "T_2 is missing";
  lua_getglobal(target, "T_1");
  int count = 0;
  lua_pushnil(target);
  while (lua_next(target, -2) != 0) {
    ++count;
    lua_pop(target, 1);
  }
  lua_pop(target, 1);
  EXPECT_EQ(count, SavedScriptRules::kMaxFields);

  const std::string longText(SavedScriptRules::kMaxStringBytes + 50, 'x');
  ASSERT_TRUE(Run(("T_1 = { s = '" + longText + "' }").c_str(), rules, error)) << error;
  lua_getglobal(target, "T_1");
  lua_getfield(target, -1, "s");
  EXPECT_EQ(lua_objlen(target, -1), SavedScriptRules::kMaxStringBytes);
  lua_pop(target, 2);
}

TEST_F(SavedScriptRulesTest, TheReadableFunctionsAreTheWayOutAndTheirWorkStaysOnAFailure) {
  ASSERT_EQ(luaL_dostring(target, "Seen = 0 function Note(n) Seen = Seen + n end"), 0);
  SavedScriptRules rules = RulesTestLayoutRules();
  rules.readable = {"Note"};
  std::string error;
  EXPECT_FALSE(Run("Note(2) T_1 = { a = 1 } Seen = 100 Missing()", rules, error));
  EXPECT_EQ(GlobalType("T_1"), LUA_TNIL);
  lua_getglobal(target, "Seen");
  EXPECT_EQ(lua_tonumber(target, -1), 2) << "the call before the fault stays done; the file's own Seen does not";
  lua_pop(target, 1);
  EXPECT_TRUE(Run("Note(3) T_1 = { a = 1 }", rules, error)) << error;
  EXPECT_EQ(Number("T_1", "a"), 1);
}

}  // namespace
