// The external settings: the script of the service and edition, the values read from it with the
// error box for missing level limits, and the navigation scripts of the server type.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/externalsettings.h"
#include "context/optionoperations.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

TEST(ExternalSettingsScript, ByServiceServerTypeAndEdition) {
  struct Row {
    int32_t service;
    int32_t server;
    const char* edition;
    const char* script;  // null: none
  };
  const Row rows[] = {
      {0, 0, "", "Lua Files\\service_korea\\ExternalSettings_kr"},
      {0, 0, "Dev", "Lua Files\\service_korea\\ExternalSettings_kr_qm"},
      {0, 1, "", "Lua Files\\service_korea\\ExternalSettings_kr_tes"},
      {0, 1, "QmTessel", "Lua Files\\service_korea\\ExternalSettings_kr_tes_qm"},
      {0, 1, "Dev", "Lua Files\\service_korea\\ExternalSettings_kr_tes"},
      {0, 2, "Dev", "Lua Files\\service_korea\\ExternalSettings_kr_indoor"},
      {0, 5, "", "Lua Files\\service_korea\\ExternalSettings_kr"},
      {1, 0, "", "Lua Files\\service_usa\\ExternalSettings_usa"},
      {1, 1, "", "Lua Files\\service_usa\\ExternalSettings_usa_tes"},
      {7, 2, "", "Lua Files\\service_philippine\\ExternalSettings_ph"},
      {12, 1, "", "Lua Files\\service_brazil\\ExternalSettings_br_tes"},
      {18, 0, "", "Lua Files\\service_france\\ExternalSettings_fr"},
      {8, 0, "", nullptr},
      {16, 1, "", nullptr},
  };
  for (const Row& row : rows) {
    const char* script = externalsettings::ScriptFor(row.service, row.server, row.edition);
    EXPECT_STREQ(script, row.script) << row.service << "/" << row.server << "/" << row.edition;
  }
  EXPECT_STREQ(externalsettings::NaviRegionFor(0), "krpri");
  EXPECT_STREQ(externalsettings::NaviRegionFor(1), "krTes");
  EXPECT_STREQ(externalsettings::NaviRegionFor(2), "krLoc");
  EXPECT_STREQ(externalsettings::NaviRegionFor(-1), "krLoc");
}

// A bridge that notes the scripts asked for and then loads them as the client's does.
class NotingBridge final : public CLuaBridge {
 public:
  bool LoadScript(const char* name, bool useDataPath, bool looseOnly) override {
    asked.push_back(name);
    EXPECT_TRUE(useDataPath && !looseOnly) << name;
    return CLuaBridge::LoadScript(name, useDataPath, looseOnly);
  }
  std::vector<std::string> asked;
};

// The look-up functions the settings scripts bring: a table's number or -1, a table's boolean.
constexpr const char* kLookups =
    "function GetTableIntValueForC(t, k) local v = _G[t] and _G[t][k] "
    "if type(v) == 'number' then return v end return -1 end\n"
    "function GetTableBoolValueForC(t, k) local v = _G[t] and _G[t][k] return v == true end\n";

// Every level limit of the twelve, by key.
std::string LevelTable(const std::string& extra) {
  std::string table = "MaxLevelTable = {";
  int value = 100;
  for (const ExternalSettings::Key& key : ExternalSettings::LevelKeys()) {
    table += std::string(key.key) + " = " + std::to_string(value++) + ", ";
  }
  return table + extra + "}\n";
}

class ExternalSettingsTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    auto noting = std::make_unique<NotingBridge>();
    bridge = noting.get();
    ASSERT_TRUE(bridge->Open());
    context->m_luaBridge = std::move(noting);
    ASSERT_EQ(luaL_dostring(bridge->GetState(), kLookups), 0);
  }
  void WriteScript(std::string name, const std::string& text) {
    for (char& c : name) {
      if (c == '\\') c = '/';
    }
    const std::string path = dir.File("data/LuaFiles514/" + name + ".lua");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(path, text));
  }
  int ErrorBoxes() {
    int count = 0;
    for (const auto& box : TakeBoxes()) count += box.text == "Error ExternSettings Value";
    return count;
  }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  NotingBridge* bridge = nullptr;
};

TEST_F(ExternalSettingsTest, TheEditionsScriptGivesEveryValue) {
  ClientInfo.ServiceType = 0;
  ClientInfo.ServerType = 0;
  std::strcpy(StartupState.LaunchInfo.serviceWord, "Dev");
  WriteScript("Lua Files\\service_korea\\ExternalSettings_kr", LevelTable("") + "MakeableRace = { Doram = false }");
  WriteScript("Lua Files\\service_korea\\ExternalSettings_kr_qm",
              LevelTable("BaseLevelDoram = 200, JobLevelDoram = 60") +
                  "MakeableRace = { Doram = true }\n"
                  "Level99AuraTable = { Boss99LvAura_sub = 7 }\nMaxLevelAuraTable = { Default185LvAura_sub = 9 }");
  LoadExternalSettings(*context);
  EXPECT_EQ(bridge->asked, std::vector<std::string>{"Lua Files\\service_korea\\ExternalSettings_kr_qm"});
  const ExternalSettings& settings = context->m_externalSettings;
  EXPECT_EQ(settings.BaseLevel, 100);
  EXPECT_EQ(settings.JobLevelUpperJob, 111);
  EXPECT_EQ(settings.BaseLevelDoram, 200);
  EXPECT_EQ(settings.JobLevelDoram, 60);
  EXPECT_TRUE(settings.Doram);
  EXPECT_EQ(context->m_makeableDoram, 1);
  EXPECT_EQ(settings.Boss99LvAura_sub, 7);
  EXPECT_EQ(settings.Default185LvAura_sub, 9);
  EXPECT_EQ(settings.Default99LvAura, -1) << "a key the script lacks reads -1";
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(ExternalSettingsTest, MissingLimitsRaiseTheErrorOnceAGroup) {
  ClientInfo.ServiceType = 1;
  ClientInfo.ServerType = 0;
  // No script at all: the twelve limits and the second race's job limit are missing.
  LoadExternalSettings(*context);
  EXPECT_EQ(bridge->asked, std::vector<std::string>{"Lua Files\\service_usa\\ExternalSettings_usa"});
  EXPECT_EQ(ErrorBoxes(), 2);
  EXPECT_EQ(context->m_externalSettings.BaseLevel, -1);

  // The job limit without the base limit of the second race raises nothing.
  WriteScript("Lua Files\\service_usa\\ExternalSettings_usa", LevelTable("JobLevelDoram = 60"));
  LoadExternalSettings(*context);
  EXPECT_EQ(ErrorBoxes(), 0);
  EXPECT_EQ(context->m_externalSettings.BaseLevelDoram, -1);

  WriteScript("Lua Files\\service_usa\\ExternalSettings_usa", LevelTable("BaseLevelDoram = 200"));
  LoadExternalSettings(*context);
  EXPECT_EQ(ErrorBoxes(), 1);
}

TEST_F(ExternalSettingsTest, AServiceWithoutScriptLoadsNoneAndStillReads) {
  ClientInfo.ServiceType = 8;
  ASSERT_EQ(luaL_dostring(bridge->GetState(), LevelTable("JobLevelDoram = 1").c_str()), 0);
  LoadExternalSettings(*context);
  EXPECT_TRUE(bridge->asked.empty());
  EXPECT_EQ(context->m_externalSettings.JobLevelBase, 107) << "the values come from what the state holds";
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(ExternalSettingsTest, NavigationScriptsOfTheRegionOnlyAfterTheFirst) {
  std::vector<CLuaBridge*> handed;
  GetContextHooks().loadNavigationTables = [&](CLuaBridge* given) { handed.push_back(given); };
  ClientInfo.ServerType = 2;
  context->LoadNavigationScripts();
  EXPECT_EQ(bridge->asked, std::vector<std::string>{"Lua Files\\Navigation\\Navi_f_krLoc"});
  EXPECT_TRUE(handed.empty()) << "without the first script the tables are not read";

  WriteScript("Lua Files\\Navigation\\Navi_f_krLoc", "NaviLoaded = 1");
  bridge->asked.clear();
  context->LoadNavigationScripts();
  const std::vector<std::string> expected = {
      "Lua Files\\Navigation\\Navi_f_krLoc",           "Lua Files\\Navigation\\Navi_Map_krLoc",
      "Lua Files\\Navigation\\Navi_Npc_krLoc",         "Lua Files\\Navigation\\Navi_Mob_krLoc",
      "Lua Files\\Navigation\\Navi_Link_krLoc",        "Lua Files\\Navigation\\Navi_LinkDistance_krLoc",
      "Lua Files\\Navigation\\Navi_npcDistance_krLoc", "Lua Files\\Navigation\\Navi_Scroll_krLoc",
      "Lua Files\\Navigation\\navi_picknpc_krLoc",
  };
  EXPECT_EQ(bridge->asked, expected);
  EXPECT_EQ(handed, std::vector<CLuaBridge*>{bridge});

  ClientInfo.ServerType = 0;
  WriteScript("Lua Files\\Navigation\\Navi_f_krpri", "NaviLoaded = 1");
  bridge->asked.clear();
  context->LoadNavigationScripts();
  ASSERT_EQ(bridge->asked.size(), 9u);
  EXPECT_EQ(bridge->asked[6], "Lua Files\\Navigation\\Navi_NpcDistance_krpri");
  ResetContextHooks();
}

}  // namespace
