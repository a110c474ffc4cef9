// The user key bindings' native side over a script that records its calls.
#include "data/userhotkeymgr.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>

#include "core/lua/luabridge.h"
#include "data/datahooks.h"

namespace {

// A user table and a default table keyed "group:key", and the calls made, as the data scripts keep
// them.
constexpr const char* kHotKeyScript = R"(
  calls = {}
  user = {}
  defaults = { ["1:5"] = { 1, 2, "Attack" }, ["2:7"] = { 3, 4, "Heal" }, ["3:1"] = { 0, 0, "" } }
  function ClearUserHotKeys(file) calls[#calls + 1] = "clear " .. file user = {} end
  function SaveUserHotKeys(file) calls[#calls + 1] = "save " .. file end
  function ChangeUserHotKey(group, key, description, key1, key2)
    calls[#calls + 1] = string.format("change %d %d %s %d %d", group, key, description, key1, key2)
    user[group .. ":" .. key] = { key1, key2, description }
  end
  local function info(t, group, key)
    local e = t[group .. ":" .. key]
    if e == nil then return 0, 0, "", "" end
    return e[1], e[2], "unused", e[3]
  end
  function GetUserHotKeyInfo(group, key) return info(user, group, key) end
  function GetOriginalHotKeyInfo(group, key) return info(defaults, group, key) end
)";

class UserHotkeyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bridge.Open());
    ASSERT_EQ(luaL_dostring(bridge.GetState(), kHotKeyScript), 0);
    DataHooks& hooks = GetDataHooks();
    hooks.dataScripts = [this] { return &bridge; };
    // Group 0 shows keys 5 and 6 with an empty position between; group 1 key 7; group 2 key 1.
    hooks.hotKeyListSize = [](int32_t group) { return group == 0 ? 3 : group < 3 ? 1 : 0; };
    hooks.hotKeyIndex = [](int32_t group, int32_t position) {
      static constexpr int32_t kLayout[3][3] = {{5, -1, 6}, {7}, {1}};
      return kLayout[group][position];
    };
  }
  void TearDown() override { ResetDataHooks(); }
  std::string Calls() {
    std::string joined;
    lua_State* state = bridge.GetState();
    lua_getglobal(state, "calls");
    for (int i = 1; i <= static_cast<int>(lua_objlen(state, -1)); ++i) {
      lua_rawgeti(state, -1, i);
      joined += std::string(lua_tostring(state, -1)) + ";";
      lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return joined;
  }

  CLuaBridge bridge;
  CUserHotkeyMgr manager;
};

TEST_F(UserHotkeyTest, CallsPassTheGroupPlusOneAndTheFileName) {
  EXPECT_TRUE(manager.ChangeUserHotKey(0, 5, 65, 0, "x"));
  manager.SaveUserHotKeys();
  manager.ClearUserHotKeys();
  EXPECT_EQ(Calls(), "change 1 5 x 65 0;save SaveData\\UserKeys.lua;clear SaveData\\UserKeys.lua;");
  GetDataHooks().dataScripts = [] { return static_cast<CLuaBridge*>(nullptr); };
  EXPECT_FALSE(manager.ChangeUserHotKey(0, 5, 65, 0, "x")) << "without the scripts the call fails";
}

TEST_F(UserHotkeyTest, ReadingKeepsTheBindingsWithADescription) {
  manager.ChangeUserHotKey(0, 5, 65, 66, "Attack!");
  manager.ChangeUserHotKey(0, 6, 70, 0, "");  // no description: not kept
  manager.ChangeUserHotKey(1, 7, 71, 0, "Heal");
  manager.ChangeUserHotKey(3, 9, 72, 0, "off the layout");
  for (int pass = 0; pass < 2; ++pass) {
    manager.CollectUserHotKeys();
    const auto& entries = manager.GetEntries();
    ASSERT_EQ(entries.size(), 2u) << "read twice, not doubled";
    EXPECT_EQ(entries[0].group, 0);
    EXPECT_EQ(entries[0].keyIndex, 5);
    EXPECT_EQ(entries[0].key1, 65);
    EXPECT_EQ(entries[0].key2, 66);
    EXPECT_EQ(entries[0].description, "Attack!");
    EXPECT_EQ(entries[1].group, 1);
    EXPECT_EQ(entries[1].description, "Heal");
  }
}

TEST_F(UserHotkeyTest, UploadIsNeededForChangesOrBindingsNotFromTheAccount) {
  EXPECT_FALSE(manager.HasCustomHotKeys());
  EXPECT_FALSE(manager.IsChanged());
  manager.m_changeCount = 1;
  EXPECT_TRUE(manager.IsChanged()) << "a change with an empty user table";
  manager.Reset();
  manager.ChangeUserHotKey(2, 1, 9, 9, "Menu");
  EXPECT_FALSE(manager.HasCustomHotKeys()) << "the default of that key has no description";
  manager.ChangeUserHotKey(1, 7, 9, 9, "Heal");
  EXPECT_TRUE(manager.HasCustomHotKeys());
  EXPECT_TRUE(manager.IsChanged());
  manager.m_loadedFromAccount = 1;
  EXPECT_FALSE(manager.IsChanged()) << "the account document held these bindings";
  manager.m_changeCount = 2;
  manager.CollectUserHotKeys();
  manager.Reset();
  EXPECT_EQ(manager.m_changeCount, 0);
  EXPECT_EQ(manager.m_loadedFromAccount, 0);
  EXPECT_TRUE(manager.GetEntries().empty());
}

}  // namespace
