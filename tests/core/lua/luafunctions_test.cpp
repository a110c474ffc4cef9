// The C functions that data scripts call.
#include "core/lua/luafunctions.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "platform/msgbox.h"
#include "support/temp_dir.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/mapchatscripttables.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"
#include "windows/social/entryqueuemgr.h"

namespace {

class ScriptFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageBoxService(&boxes);
    for (auto& list : InstanceCClientContext()->m_skills.m_skillTreeLists) list.clear();
    ASSERT_TRUE(bridge.Open());
  }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }

  // Runs a chunk and answers the global Result as text.
  std::string Run(const std::string& chunk) {
    lua_State* state = bridge.GetState();
    if (luaL_dostring(state, chunk.c_str()) != 0) {
      std::string error = lua_tostring(state, -1);
      lua_settop(state, 0);
      return "error: " + error;
    }
    lua_getglobal(state, "Result");
    const char* text = lua_tostring(state, -1);
    std::string result = text ? text : "nil";
    lua_settop(state, 0);
    return result;
  }
  double Number(const std::string& expression) { return std::stod(Run("Result = " + expression)); }

  plat::ScriptedMessageBox boxes;
  CLuaBridge bridge;
};

TEST_F(ScriptFunctionsTest, ColoursMessagesAndTraces) {
  EXPECT_EQ(Number("RGB(255, 0, 0)"), 255);
  EXPECT_EQ(Number("RGB(0, 0, 255)"), 16711680);
  EXPECT_EQ(Number("RGB(257, 258, 0)"), 1 + 2 * 256);  // only the low 8 bits
  EXPECT_EQ(Run("Result = c_GetMsgString(-1)"), "");
  EXPECT_EQ(Run("Result = c_GetMsgString(12)"), "NO MSG");  // the table is not loaded
  EXPECT_EQ(Run("Result = TraceValue('seen')"), "seen");  // the last argument comes back
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Lua error");
  EXPECT_EQ(shown[0].text, "seen");
  EXPECT_EQ(Run("Result = RGB('x', 0, 0)").rfind("error: ", 0), 0u);  // the library's argument check
}

// A mode that runs a step inside the mode loop and records its messages.
class StepMode : public CMode {
 public:
  explicit StepMode(std::function<void()> step) : m_step(std::move(step)) {}
  int RunLoop() override {
    m_step();
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kReqEmotion) emotions.push_back(static_cast<int>(a1));
    return 0;
  }
  std::vector<int> emotions;

 private:
  std::function<void()> m_step;
};

TEST_F(ScriptFunctionsTest, EmotionsGoToTheCurrentMode) {
  std::vector<double> results;
  std::vector<int> sent;
  CModeRunner::Reset();
  ShellState.QuitRequested = 0;
  CModeRunner::SetModeFactory([&](int) -> CMode* {
    auto* mode = new StepMode([&] {
      for (const char* call : {"c_ReqEmotion(58)", "c_ReqEmotion(81)", "c_ReqEmotion(5)", "c_ReqEmotion(-1)"}) {
        for (int i = 0; i < 20; ++i) results.push_back(Number(call));
      }
      sent = static_cast<StepMode*>(CModeRunner::CurrentMode())->emotions;
    });
    return mode;
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();

  ASSERT_EQ(results.size(), 80u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_GE(results[i], 58);
    EXPECT_LE(results[i], 63);
    EXPECT_GE(results[20 + i], 81);
    EXPECT_LE(results[20 + i], 87);
    EXPECT_EQ(results[40 + i], 5);
    EXPECT_EQ(results[60 + i], -1);
  }
  ASSERT_EQ(sent.size(), 60u);  // a negative emotion sends nothing
  for (int i = 0; i < 60; ++i) EXPECT_EQ(sent[i], static_cast<int>(results[i]));
}

TEST_F(ScriptFunctionsTest, SkillTreeLists) {
  Run(R"(
    c_AddSkillList(0, 1, "SM_SWORD", 2, 10, 1)
    c_AddSkillList(1, 2, "", 2, 10, 1)
    c_AddSkillList(1, 3, "NOPE", -1, 10, 1)
    c_AddSkillList(1, 4, "NOPE", 2, -1, 1)
    c_AddSkillList(7, 5, "NOPE", 2, 3, 1)
    c_AddSkillList(2, 6, "MG_FIREBOLT", 5, 10, 0)
    c_AddNeedSkillList(6, 1, 3)
    c_AddNeedSkillList(6, -1, 3)
    c_AddNeedSkillList(99, 1, 3)
    Result = c_AddNeedSkillList(6, 2, 4)
  )");
  CClientContext* context = InstanceCClientContext();
  ASSERT_EQ(context->m_skills.m_skillTreeLists[0].size(), 1u);
  EXPECT_TRUE(context->m_skills.m_skillTreeLists[1].empty());
  ASSERT_EQ(context->m_skills.m_skillTreeLists[2].size(), 1u);
  const SkillInfoRecord& fire = context->m_skills.m_skillTreeLists[2][0];
  EXPECT_EQ(fire.known, 1);
  EXPECT_EQ(fire.name, "MG_FIREBOLT");
  EXPECT_EQ(fire.pageSlot, 5);
  EXPECT_EQ(fire.treeValue, 10);
  EXPECT_EQ(fire.pageFlag, 0);
  ASSERT_EQ(fire.NeedSkillCount(), 2u);
  EXPECT_EQ(fire.levels, (std::vector<int32_t>{1, 3, 2, 4})) << "needed skills as pairs of id and level";
  EXPECT_EQ(fire.NeedSkillId(1), 2);
  EXPECT_EQ(fire.NeedSkillLevel(1), 4);
}

TEST_F(ScriptFunctionsTest, SubChatRecordsStopAtTenAcrossBothLists) {
  ChatLayoutState& layout = InstanceCClientContext()->m_chatLayout;
  layout.Reset();
  std::string numbers;
  for (int i = 0; i < 11; ++i) {
    numbers += Run(std::string("Result = SetSubChatWndList('") + (i % 2 ? "On" : "Off") + "', 'tab', 1, 2, 3, 4)") + ",";
  }
  EXPECT_EQ(numbers, "0,0,1,1,2,2,3,3,4,4,4,");  // the eleventh gets its last argument back
  EXPECT_EQ(layout.Count(), 10u);
  Run("SetSubChatWndOption('On', 1, 3, 5) SetSubChatWndOption('On', 1, 23, 1) SetSubChatWndOption('On', 9, 1, 1)"
      " SetSubChatWndOption('Off', 1, 1, 0) SetSubChatWndOption('Off', 1, 0, 1)");
  const ChatSubWndInfo& record = layout.attached.at(1);
  EXPECT_EQ(record.options[2], 1);
  EXPECT_EQ(record.height, 4);
  int set = 0;
  for (auto flag : record.options) set += flag;
  EXPECT_EQ(set, 1);
  for (const ChatSubWndInfo& other : layout.detached) {
    for (auto flag : other.options) EXPECT_EQ(flag, 0);
  }
  layout.Reset();
}

// The option script reads a switch's first byte and sets switches through the command-option map;
// commands the map does not list, and words that are no commands, give -1 and change nothing.
TEST_F(ScriptFunctionsTest, OnOffChatCommands) {
  CClientContext* context = InstanceCClientContext();
  context->BuildChatCommandTable();
  context->m_chatCommandOptions.clear();
  context->m_isItemSnap = 0x1FF;
  EXPECT_EQ(Number("c_GetCmdOnOffValue('/itemsnap')"), 0xFF);  // the low byte of the setting
  EXPECT_EQ(Number("c_GetCmdOnOffValue('/where')"), -1);
  EXPECT_EQ(Number("c_GetCmdOnOffValue('/skip')"), -1);  // a switch, but not in the map
  EXPECT_EQ(Number("c_GetCmdOnOffValue('')"), -1);
  Run("c_SetCmdOnOffList('/itemsnap', 0) c_SetCmdOnOffList('/where', 1) c_SetCmdOnOffList('/nonsense', 1)");
  EXPECT_EQ(context->m_isItemSnap, 0);
  ASSERT_EQ(context->m_chatCommandOptions.size(), 1u);
  EXPECT_EQ(context->m_chatCommandOptions[0].text, "/itemsnap");
  EXPECT_EQ(context->m_chatCommandOptions[0].id, 47);
}

TEST_F(ScriptFunctionsTest, WindowsTakeTheirDataOnlyWhileOpen) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  Run("add_cashshop_banner('a.bmp', 'https://shop') add_ingredient(1, 2) add_ingredient_rivero_upgrade_box(3)");
  auto* shop = static_cast<UICashShopWnd*>(windows->CreateWindowById(UICashShopWnd::kWindowId));
  auto* box = static_cast<UIRiveroBoxWnd*>(windows->CreateWindowById(UIRiveroBoxWnd::kWindowId));
  auto* upgrade = static_cast<UIRiveroUpgradeBoxWnd*>(windows->CreateWindowById(UIRiveroUpgradeBoxWnd::kWindowId));
  Run("add_cashshop_banner('b.bmp', 'https://b') add_ingredient(4, 5) add_ingredient_rivero_upgrade_box(6.7)");
  ASSERT_EQ(shop->Banner()->m_entries.size(), 1u);
  EXPECT_EQ(shop->Banner()->m_entries[0], (std::pair<std::string, std::string>{"b.bmp", "https://b"}));
  ASSERT_EQ(box->List()->m_resources.size(), 1u);
  EXPECT_EQ(box->List()->m_resources[0].itemNumber, 4);
  EXPECT_EQ(box->List()->m_resources[0].count, 5);
  ASSERT_EQ(upgrade->List()->m_resources.size(), 1u);
  EXPECT_EQ(upgrade->List()->m_resources[0].itemNumber, 6);
  windows->RemoveAllWindows();
}

TEST_F(ScriptFunctionsTest, NeighbourTablesFromScripts) {
  ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
  Run(R"(
    AddEntryQueue(3, "bf", "Battle", 5, 5, 1, 2, 3, 4, 80, 90, 99, "w", "d", "l", "goal", "pic.bmp")
    AddEntryQueue(3, "again", "Again", 5, 5, 1, 2, 3, 4, 80, 90, 99, "w", "d", "l", "goal", "pic.bmp")
    AddItmeTokafraServiceMapList("prontera.rsw", "izlude.rsw")
    AddItmeTokafraServiceMapList("prontera.rsw", "izlude.rsw")
    AddItmeToExceptionMiniMapPosList("yuno", 10.9, -3.5)
    SetEmitterInfo(1, 2, 3, "x")
  )");
  ASSERT_EQ(InstanceCEntryQueueMgr()->Records().size(), 1u);
  EXPECT_EQ(InstanceCEntryQueueMgr()->Records().at(3).name, "bf");
  EXPECT_EQ(InstanceCEntryQueueMgr()->Records().at(3).texts[4], "pic.bmp");
  CEntryQueueMgr::DestroyInstance();
  EXPECT_EQ(MapChatScriptTables.kafraServiceMapList["prontera.rsw"].size(), 2u);
  EXPECT_EQ(MapChatScriptTables.exceptionMiniMapPosList["yuno"], (std::pair<float, float>{10.0f, -3.0f}));
}

TEST_F(ScriptFunctionsTest, FileMovesStayInsideTheClientFolder) {
  kestest::TempDir dir;
  std::filesystem::create_directories(dir.File("client/AI"));
  std::filesystem::create_directories(dir.File("outside"));
  kestest::ScopedCwd cwd(dir.File("client"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("client/AI/a.lua"), "a"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("client/AI/kept.lua"), "source"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("outside/secret.txt"), "s"));
  std::filesystem::create_directories(dir.File("client/AI_USER"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("client/AI_USER/kept.lua"), "destination"));

  Run(R"(
    c_ChangeDirectoryOfDatas("a.lua", "AI", "AI_USER\\deep\\er")
    c_ChangeDirectoryOfDatas("kept.lua", "AI", "AI_USER")
    c_ChangeDirectoryOfDatas("secret.txt", "..\\outside", "AI")
    c_ChangeDirectoryOfDatas("a.lua", "AI_USER\\deep\\er", "..\\outside")
    c_ChangeDirectoryOfDatas("x", "/etc", "AI")
  )");
  EXPECT_TRUE(std::filesystem::exists(dir.File("client/AI_USER/deep/er/a.lua")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("client/AI/a.lua")));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("client/AI/kept.lua")), "source");
  EXPECT_EQ(kestest::ReadTextFile(dir.File("client/AI_USER/kept.lua")), "destination");
  EXPECT_TRUE(std::filesystem::exists(dir.File("outside/secret.txt")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("outside/a.lua")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("client/AI/secret.txt")));
}

TEST_F(ScriptFunctionsTest, ATakenNameKeepsItsFirstFunction) {
  EXPECT_FALSE(AddScriptFunctions({{"RGB", [](lua_State*) { return 0; }}}));
  CLuaBridge fresh;
  ASSERT_TRUE(fresh.Open());
  lua_State* state = fresh.GetState();
  ASSERT_EQ(luaL_dostring(state, "Result = RGB(0, 1, 0)"), 0);
  lua_getglobal(state, "Result");
  EXPECT_EQ(lua_tonumber(state, -1), 256);
}

// The one confinement rule of names from scripts: control bytes are refused as well.
TEST(IsPathInsideClientFolder, RefusesRootsDrivesParentsAndControlBytes) {
  const struct {
    const char* path;
    bool inside;
  } cases[] = {{"AI\\a.lua", true},     {"a/b/c", true},   {"..x\\y", true},  {"..\\x", false}, {"a\\..\\..\\x", false},
               {"a/../b", false},       {"/etc/passwd", false}, {"\\x", false}, {"C:\\x", false}, {"", false}, {"..", false},
               {"AI\\a\n.lua", false}, {"AI\\a\x7F.lua", false}};
  for (const auto& c : cases) EXPECT_EQ(IsPathInsideClientFolder(c.path), c.inside) << c.path;
}

}  // namespace
