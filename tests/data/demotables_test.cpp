// The demo's script-fed tables load into their managers without a box; the demo's hot-key script
// keeps the user's bindings.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lua/luabridge.h"
#include "core/lua/savedscript.h"
#include "data/achievementmgr.h"
#include "data/championmonstermgr.h"
#include "data/checkattendancemgr.h"
#include "data/datahooks.h"
#include "data/petevolutionmgr.h"
#include "data/privateairplanemgr.h"
#include "data/tipboxmgr.h"
#include "data/towninfomgr.h"
#include "data/userhotkeymgr.h"
#include "data/worldviewdata.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

class DemoTablesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    for (const char* name : {"Achievement_list.lub", "CheckAttendance.lub", "PetEvolutionCln_true.lub",
                             "PrivateAirplane_True.lub", "Towninfo.lub", "monster_size_effect_new.lub", "tipbox.lua"}) {
      std::filesystem::copy_file(std::string(KES_SOURCE_DIR "/demo/loose/System/") + name,
                                 dir.File(std::string("System/") + name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
};

TEST_F(DemoTablesTest, EveryTableLoads) {
  CAchievementMgr achievements;
  ASSERT_TRUE(achievements.LoadFile());
  EXPECT_EQ(achievements.CountByTab(1, -1), 3);
  EXPECT_EQ(achievements.CountByTab(2, 0), 1);
  CCheckAttendanceMgr attendance;
  ASSERT_TRUE(attendance.LoadFile());
  EXPECT_EQ(attendance.GetRewardDayCount(), 3);
  CPetEvolutionMgr pets;
  ASSERT_TRUE(pets.LoadFile());
  EXPECT_TRUE(pets.IsAutoFeedingPet(9001));
  CPrivateAirplaneMgr routes;
  ASSERT_TRUE(routes.Load());
  EXPECT_TRUE(routes.IsStartableMap("demofield.gat"));
  CTownInfoMgr towns;
  ASSERT_TRUE(towns.Load());
  EXPECT_EQ(towns.GetTownInfo("demofield.rsw", 1).name, "Guide");
  CChampionMonsterMgr champions;
  ASSERT_TRUE(champions.Load());
  EXPECT_TRUE(champions.IsChampion(1002));
  CTipBoxMgr tips;
  ASSERT_TRUE(tips.Load());
  EXPECT_EQ(tips.SearchTitles(""), (std::vector<int32_t>{1, 2})) << "two listed tips";
  EXPECT_EQ(tips.GetTip(1).pages.size(), 2u);
  EXPECT_NE(tips.GetTip(1).pages[0].find('\n'), std::string::npos) << "a page of two lines";
  EXPECT_EQ(tips.GetTip(1).marks.size(), 1u);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

// The demo's hot-key script keeps the player's bindings and writes them back into the user key
// file as calls that the next start runs: a description with quotes, a backslash and a line end
// comes back the same.
class DemoHotKeyScriptTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(bridge.Open());
    // The names the key script defines are the ones its user key file may read, as at start-up.
    const std::vector<std::string> before = savedscript::GlobalNames(bridge.GetState());
    ASSERT_EQ(luaL_dofile(bridge.GetState(), KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/HotKey_v2.lua"), 0)
        << lua_tostring(bridge.GetState(), -1);
    savedscript::KeepNames(bridge.GetState(), CUserHotkeyMgr::kKeyScriptNamesKey,
                           savedscript::NewNames(before, savedscript::GlobalNames(bridge.GetState())));
    GetDataHooks().dataScripts = [this] { return &bridge; };
    GetDataHooks().hotKeyListSize = [](int32_t group) { return group == 2 ? 3 : 0; };
    GetDataHooks().hotKeyIndex = [](int32_t, int32_t position) { return position; };
    std::filesystem::create_directory(dir.File("SaveData"));
  }
  void TearDown() override {
    ResetDataHooks();
    PlatformTest::TearDown();
  }

  CLuaBridge bridge;
  CUserHotkeyMgr keys;
};

TEST_F(DemoHotKeyScriptTest, SavedBindingsComeBackWithTheirDescriptions) {
  const std::string tricky = "say \"hi\" \\ then\nrun";
  ASSERT_TRUE(keys.ChangeUserHotKey(2, 1, 70, 17, tricky));
  ASSERT_TRUE(keys.ChangeUserHotKey(0, 4, 49, 0, "first"));
  EXPECT_TRUE(keys.HasCustomHotKeys()) << "key 1 of the interface keys has a default";
  keys.SaveUserHotKeys();
  keys.ClearUserHotKeys();
  keys.CollectUserHotKeys();
  EXPECT_TRUE(keys.GetEntries().empty());

  SavedScriptRules rules;
  rules.readable = savedscript::KeptNames(bridge.GetState(), CUserHotkeyMgr::kKeyScriptNamesKey);
  ASSERT_TRUE(bridge.LoadSavedScript(CUserHotkeyMgr::kUserKeyScript, rules));
  keys.CollectUserHotKeys();
  ASSERT_EQ(keys.GetEntries().size(), 1u) << "only the interface keys are in this layout";
  EXPECT_EQ(keys.GetEntries()[0].description, tricky);
  EXPECT_EQ(keys.GetEntries()[0].key1, 70);
  EXPECT_EQ(keys.GetEntries()[0].key2, 17);
  int32_t key1 = 0, key2 = 0;
  const char* unused = nullptr;
  const char* description = nullptr;
  ASSERT_TRUE(CallLuaFunction(&bridge, "GetUserHotKeyInfo", "dd>ddss", 1, 4, &key1, &key2, &unused, &description));
  EXPECT_STREQ(description, "first");
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoHotKeyScriptTest, ANewBindingsKeyIsNamedWithItsModifier) {
  struct Case {
    int32_t key, modifier;
    const char* text;
  };
  const Case cases[] = {{65, 18, "Alt+A"},    {112, 0, "F1"},      {123, 17, "Ctrl+F12"},
                        {32, 9, "Tab+Space"}, {57, 16, "Shift+9"}, {186, 0, "#186"}};
  for (const Case& c : cases) {
    std::string text;
    ASSERT_TRUE(CUserHotkeyMgr::DescribeKey(c.key, c.modifier, text)) << c.key;
    EXPECT_EQ(text, c.text) << c.key << "+" << c.modifier;
  }
}

// The demo's world view: one world with the demo field's box, read from its five scripts in order.
class DemoWorldViewTest : public testing::Test {
 protected:
  // The scripts run from the source folder in the order the load asks for them.
  class SourceScriptBridge : public CLuaBridge {
   public:
    bool LoadScript(const char* name, bool, bool) override {
      std::string path = std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/") + name + ".lua";
      std::replace(path.begin(), path.end(), '\\', '/');
      return luaL_dofile(GetState(), path.c_str()) == 0;
    }
  };
  void SetUp() override { ASSERT_TRUE(bridge.Open()); }
  SourceScriptBridge bridge;
  kestest::ScopedMessageBoxes boxes;
};

TEST_F(DemoWorldViewTest, DemoLandHoldsTheDemoFieldInField120) {
  CWorldViewData view;
  ASSERT_TRUE(view.Load(bridge, [](const std::string&) { return true; }));
  ASSERT_EQ(view.m_worlds.size(), 1u);
  EXPECT_EQ(view.m_worlds[0]->m_name, "Demo Land");
  const CWorldViewField* field = view.m_worlds[0]->FindField(120);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->m_name, "Demo Fields");
  ASSERT_EQ(field->m_maps.size(), 1u);
  EXPECT_EQ(field->m_maps[0]->m_mapName, "demofield.rsw");
  EXPECT_TRUE(view.SelectMap("demofield.rsw"));
  EXPECT_EQ(view.m_settings.boxLineColour, 0x282828u);
  EXPECT_TRUE(boxes.TakeTexts().empty());
}
