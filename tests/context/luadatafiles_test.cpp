// The data scripts: the order and flags they are asked for in, the rules between steps, and what
// the context reads back (the drag switch, the layer rules, the transparent items).
#include <gtest/gtest.h>

#include <filesystem>

#include "context/clientcontext.h"
#include "context/optionoperations.h"
#include "core/config/startupstate.h"
#include "core/file/filesystem.h"
#include "core/sound/soundmgr.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/log_text.h"
#include "support/lua_chunk.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

// A bridge that notes every script asked for and then loads it as the client's bridge does.
class RecordingBridge final : public CLuaBridge {
 public:
  struct Request {
    std::string name;
    bool useDataPath = false;
    bool looseOnly = false;
    bool operator==(const Request&) const = default;
  };
  bool LoadScript(const char* name, bool useDataPath, bool looseOnly) override {
    requests.push_back({name, useDataPath, looseOnly});
    return CLuaBridge::LoadScript(name, useDataPath, looseOnly);
  }
  // A saved script is a loose file outside the data folder, as LoadScript would be asked for it.
  bool LoadSavedScript(const char* name, const SavedScriptRules& rules) override {
    requests.push_back({name, false, true});
    return CLuaBridge::LoadSavedScript(name, rules);
  }
  bool Asked(const std::string& name) const {
    for (const Request& r : requests) {
      if (r.name == name) return true;
    }
    return false;
  }
  std::vector<Request> requests;
};

using kestest::CompileLuaChunk;

constexpr const char* kNewLayerScript = "Lua Files\\SprEditInfo\\_New_2DLayerDir_F";
constexpr const char* kTransparentFunctions = "Lua Files\\transparentItem\\transparentItem_f";

// The external settings of the service the tests run (Korea, primary server): every value answers 1.
constexpr const char* kSettings = "Lua Files\\service_korea\\ExternalSettings_kr";
constexpr const char* kSettingsScript =
    "function GetTableIntValueForC(t, k) return 1 end\n"
    "function GetTableBoolValueForC(t, k) return true end\n";

class LuaDataFilesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    auto recording = std::make_unique<RecordingBridge>();
    bridge = recording.get();
    ASSERT_TRUE(bridge->Open());
    context->m_luaBridge = std::move(recording);
    // The scripts every run needs to stay quiet: the new layer tables and the end of the
    // transparent-item list.
    WriteData(kNewLayerScript, "NewLayers = 1");
    WriteData(kTransparentFunctions, "function querytransparentiteminfo(i) return 0, 0, 0, 0 end");
    WriteData(kSettings, kSettingsScript);
  }
  // A data script: "data\LuaFiles514\" + name + extension, as a loose data file.
  void WriteData(const std::string& name, const std::string& bytes, const char* extension = ".lua") {
    WriteFile("data/LuaFiles514/" + name + extension, bytes);
  }
  // A saved file: the name under the client folder.
  void WriteSaved(const std::string& name, const std::string& bytes, const char* extension = ".lua") {
    WriteFile(name + extension, bytes);
  }
  void WriteFile(std::string path, const std::string& bytes) {
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    std::filesystem::create_directories(std::filesystem::path(dir.File(path)).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(path), bytes));
  }
  int Global(const char* name) { return bridge->GetGlobalNumber(name); }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  RecordingBridge* bridge = nullptr;
};

TEST_F(LuaDataFilesTest, AsksForTheScriptsInOrderWithTheirFlags) {
  context->LoadLuaDataFiles();
  EXPECT_TRUE(TakeBoxes().empty());
  using R = RecordingBridge::Request;
  auto data = [](const char* name) { return R{name, true, false}; };
  auto saved = [](const char* name) { return R{name, false, true}; };
  const std::vector<R> expected = {
      data("Lua Files\\DataInfo\\ChangeDirectoryList"),
      data("Lua Files\\MsgString_KR"),
      data("Lua Files\\Common"),
      data("Lua Files\\wndInfo"),
      data("Lua Files\\HotKey_v2"),
      saved("SaveData\\UserKeys"),
      data("Lua Files\\Emotion\\EmotionList_F"),
      data("Lua Files\\Emotion\\EmotionList"),
      data("Lua Files\\DataInfo\\NPCIdentity"),
      data("Lua Files\\DataInfo\\jobName_F"),
      data("Lua Files\\DataInfo\\jobName"),
      data("Lua Files\\DataInfo\\PetInfo"),
      data("Lua Files\\DataInfo\\AccessoryId"),
      data("Lua Files\\DataInfo\\accName_F"),
      data("Lua Files\\DataInfo\\accName"),
      data("xofyldas"),
      saved("SaveData\\ChatWndInfo_U"),
      data("Lua Files\\ChatWndInfo\\ChatWndInfo"),
      data("Lua Files\\ChatWndInfo\\ChatWndInfo_F"),
      data("Lua Files\\SkillInfoz\\jobinheritlist"),
      data("Lua Files\\SkillInfoz\\SkillID"),
      data("Lua Files\\SkillInfoz\\SkillInfoList"),
      data("Lua Files\\SkillInfoz\\SkillDescript"),
      data("Lua Files\\SkillInfoz\\SkillInfo_F"),
      data("Lua Files\\SkillInfoz\\skilltreeview"),
      data("Lua Files\\StateIcon\\EFSTIDs"),
      data("Lua Files\\StateIcon\\StateIconInfo"),
      data("Lua Files\\StateIcon\\StateIconInfo_F"),
      data("Lua Files\\StateIcon\\StateIconImgInfo"),
      data("lua files\\seekparty\\party_booking_config"),
      data("lua files\\seekparty\\party_booking_function"),
      saved("System\\LuaFiles514\\OptionInfo"),
      data("Lua Files\\OptionInfo\\CmdInfo"),
      data("Lua Files\\OptionInfo\\OptionInfo_F"),
      saved("SaveData\\OptionInfo"),
      data("Lua Files\\DataInfo\\SpriteRobeId"),
      data("Lua Files\\DataInfo\\SpriteRobeName_F"),
      data("Lua Files\\DataInfo\\SpriteRobeName"),
      data("Lua Files\\SprEditInfo\\2DLayerDir_F"),
      data("Lua Files\\SprEditInfo\\BigLayerDir_male"),
      data("Lua Files\\SprEditInfo\\BigLayerDir_female"),
      data("Lua Files\\SprEditInfo\\SmallLayerDir_male"),
      data("Lua Files\\SprEditInfo\\SmallLayerDir_female"),
      data("Lua Files\\SprEditInfo\\_New_2DLayerDir_F"),
      data("Lua Files\\SprEditInfo\\_New_BigLayerDir_male"),
      data("Lua Files\\SprEditInfo\\_New_BigLayerDir_female"),
      data("Lua Files\\SprEditInfo\\_New_SmallLayerDir_male"),
      data("Lua Files\\SprEditInfo\\_New_SmallLayerDir_female"),
      data("Lua Files\\DataInfo\\NpcLocationRadius"),
      data("Lua Files\\DataInfo\\NpcLocationRadius_F"),
      data("Lua Files\\EffectTool\\effectmsgid"),
      data("Lua Files\\EffectTool\\effectfunc"),
      data("Lua Files\\EffectTool\\EffectToolUtil_ver_2"),
      data("Lua Files\\SkillEffectInfo\\EffectID"),
      data("Lua Files\\SkillEffectInfo\\ActorState"),
      data("Lua Files\\SkillEffectInfo\\SkillEffectInfoList"),
      data("Lua Files\\SkillEffectInfo\\SkillEffectInfo_F"),
      data("Lua Files\\DataInfo\\KafraMoveMapServiceList"),
      data("Lua Files\\DataInfo\\KafraMoveMapServiceList_F"),
      data("Lua Files\\Navigation\\Navi_f_krpri"),  // absent: the other navigation scripts are not asked
      data("Lua Files\\DataInfo\\HelpMsgStr"),
      data("Lua Files\\EntryQueue\\EntryQueueList"),
      data("Lua Files\\DataInfo\\WeaponTable"),
      data("Lua Files\\DataInfo\\WeaponTable_F"),
      data("Lua Files\\DataInfo\\JobIdentity"),
      data("Lua Files\\DataInfo\\ShadowTable"),
      data("Lua Files\\DataInfo\\ShadowTable_F"),
      data("Lua Files\\worldviewdata\\worldviewdata_Language"),  // absent: the other world view scripts are not asked
      data("Lua Files\\DataInfo\\EnumVAR"),
      data("Lua Files\\DataInfo\\AddRandomOptionNameTable"),
      data("Lua Files\\DataInfo\\AddRandomOption_F"),
      data("Lua Files\\DressRoom\\Dress_f"),
      data("Lua Files\\DressRoom\\jobDressList"),
      data("Lua Files\\DataInfo\\TitleTable"),
      data("Lua Files\\HatEffectInfo\\HatEffectInfo"),
      data("Lua Files\\SignBoardList_F"),
      data("Lua Files\\SignBoardList"),
      data("Lua Files\\StylingShop\\StylingShopInfo_F"),
      data("Lua Files\\StylingShop\\StylingShopInfo"),
      data("Lua Files\\EffectTool\\ForceRenderEffect"),
      data("Lua Files\\OffsetItemPos\\OffsetItemPos_F"),
      data("Lua Files\\OffsetItemPos\\OffsetItemPos"),
      data("Lua Files\\datainfo\\RiveroDdukDDakBox"),
      data("Lua Files\\datainfo\\RiveroUpgradeBox"),
      data("Lua Files\\transparentItem\\transparentItem"),
      data("Lua Files\\transparentItem\\transparentItem_f"),
      data("Lua Files\\service_korea\\ExternalSettings_kr"),
      data("Lua Files\\DataInfo\\TB_Layer_Priority"),
      data("Lua Files\\datainfo\\tb_cashshop_banner"),
      data("Lua Files\\Agit\\AgitConfig"),
      data("Lua Files\\Agit\\AgitConfig_F"),
  };
  ASSERT_EQ(bridge->requests.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bridge->requests[i].name, expected[i].name) << "step " << i + 1;
    EXPECT_EQ(bridge->requests[i].useDataPath, expected[i].useDataPath) << expected[i].name;
    EXPECT_EQ(bridge->requests[i].looseOnly, expected[i].looseOnly) << expected[i].name;
  }
  EXPECT_EQ(context->m_newLayerRules, 1);
}

TEST_F(LuaDataFilesTest, ASavedChatLayoutWithItsFirstWindowReplacesTheDefault) {
  const char* defaultLayout = "Lua Files\\ChatWndInfo\\ChatWndInfo";
  WriteData(defaultLayout, "DefaultLayout = 1");
  WriteSaved("SaveData\\ChatWndInfo_U", "ChatSubWnd_1 = { x = 1 }\nSavedLayout = 1\nCanDragWnd = 1");
  context->LoadLuaDataFiles();
  EXPECT_FALSE(bridge->Asked(defaultLayout));
  EXPECT_TRUE(bridge->IsGlobalTable("ChatSubWnd_1"));
  EXPECT_EQ(Global("CanDragWnd"), 1);
  EXPECT_EQ(Global("SavedLayout"), -1) << "only the layout's tables and flag come over";
  EXPECT_EQ(Global("DefaultLayout"), -1);

  // A saved layout without that table: both run.
  WriteSaved("SaveData\\ChatWndInfo_U", "ChatSubWnd_1 = 5");
  bridge->requests.clear();
  context->LoadLuaDataFiles();
  EXPECT_TRUE(bridge->Asked(defaultLayout));
  EXPECT_EQ(Global("DefaultLayout"), 1);
  EXPECT_TRUE(TakeBoxes().empty());

  // A line that reaches for the system fails on its own: the window before it still comes over,
  // and the file is kept as it was beside itself.
  WriteSaved("SaveData\\ChatWndInfo_U", "ChatSubWnd_1 = { x = 2 }\nos.execute('true')");
  bridge->requests.clear();
  context->LoadLuaDataFiles();
  EXPECT_FALSE(bridge->Asked(defaultLayout));
  EXPECT_EQ(bridge->GetTableField("ChatSubWnd_1", "x"), 2);
  EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/ChatWndInfo_U.lua.bad")),
            "ChatSubWnd_1 = { x = 2 }\nos.execute('true')");

  // A layout of which nothing runs: the default runs, nothing came over.
  WriteSaved("SaveData\\ChatWndInfo_U", "os.execute('true')");
  bridge->requests.clear();
  context->LoadLuaDataFiles();
  EXPECT_TRUE(bridge->Asked(defaultLayout));
}

TEST_F(LuaDataFilesTest, OnlyExactlyOneLetsTheWindowsBeDragged) {
  const char* rules = "Lua Files\\ChatWndInfo\\ChatWndInfo_F";
  for (const auto& [value, expected] : {std::pair{"2", 0}, std::pair{"1", 1}, std::pair{"'1'", 1}, std::pair{"nil", 0}}) {
    WriteData(rules, std::string("CanDragWnd = ") + value);
    context->LoadLuaDataFiles();
    EXPECT_EQ(context->m_canDragWnd, expected) << value;
  }
}

TEST_F(LuaDataFilesTest, MissingNewLayerTablesKeepTheOldRules) {
  std::filesystem::remove(dir.File("data/LuaFiles514/Lua Files/SprEditInfo/_New_2DLayerDir_F.lua"));
  context->LoadLuaDataFiles();
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "NO!! 2D_LAYER_NEW_TABLE");
  EXPECT_EQ(boxes[0].caption, "\xBE\xCB\xB8\xB2");
  EXPECT_EQ(context->m_newLayerRules, 0);
  EXPECT_FALSE(bridge->Asked("Lua Files\\SprEditInfo\\_New_BigLayerDir_male"));
  EXPECT_FALSE(bridge->Asked("Lua Files\\SprEditInfo\\_New_SmallLayerDir_female"));
  EXPECT_TRUE(bridge->Asked("Lua Files\\DataInfo\\NpcLocationRadius"));
}

TEST_F(LuaDataFilesTest, TransparentItemsPulseBetweenTheirAlphas) {
  WriteData("Lua Files\\transparentItem\\transparentItem",
            "Items = { {50, 50, 150, 1000}, {51, 200, 200, 1000}, {52, 10, 90, 0}, {53, 10, 90, 1},\n"
            "          {50, 1, 2, 3}, {54, -400, 900, 100} }");
  WriteData(kTransparentFunctions,
            "function querytransparentiteminfo(i)\n"
            "  local e = Items[i]\n"
            "  if e == nil then return 0, 0, 0, 0 end\n"
            "  return e[1], e[2], e[3], e[4]\n"
            "end");
  context->LoadLuaDataFiles();
  EXPECT_TRUE(TakeBoxes().empty());
  ASSERT_EQ(context->m_transparentItems.size(), 5u);
  EXPECT_EQ(context->m_transparentItems.at(50).periodMs, 1000) << "an id already present keeps its first entry";

  const struct {
    uint32_t now;
    int32_t value;
  } pulse[] = {{0, 50}, {250, 100}, {500, 150}, {750, 100}, {999, 50}, {1500, 150}};
  for (const auto& p : pulse) {
    clock.Set(p.now);
    EXPECT_EQ(context->GetPulseValue(50), p.value) << p.now;
    EXPECT_EQ(context->GetPulseValue(51), 200) << "equal alphas never move";
    // A period of 0 or 1 has nothing to divide by: the second alpha.
    EXPECT_EQ(context->GetPulseValue(52), 90);
    EXPECT_EQ(context->GetPulseValue(53), 90);
  }
  clock.Set(0);
  EXPECT_EQ(context->GetPulseValue(54), 0) << "kept within 0 to 255";
  clock.Set(50);
  EXPECT_EQ(context->GetPulseValue(54), 255);
  EXPECT_EQ(context->GetPulseValue(99), 255) << "an item without an entry is opaque";
}

TEST_F(LuaDataFilesTest, AFailingTransparentItemQueryStopsTheListWithABox) {
  WriteData(kTransparentFunctions,
            "function querytransparentiteminfo(i)\n"
            "  if i == 3 then error('broken row') end\n"
            "  return 60 + i, 0, 255, 100\n"
            "end");
  context->LoadLuaDataFiles();
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "querytransparentiteminfo");
  EXPECT_NE(boxes[0].text.find("broken row"), std::string::npos);
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(boxes[1].text, "querytransparentiteminfo // 3 \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0");
  EXPECT_EQ(context->m_transparentItems.size(), 2u);
}

TEST_F(LuaDataFilesTest, AChunkOfA32BitCompilerGivesOneBoxAndTheNextScriptLoads) {
  std::string chunk = CompileLuaChunk("First = 1");
  chunk[8] = 4;  // the size of size_t in the header
  WriteData("Lua Files\\DataInfo\\ChangeDirectoryList", chunk, ".lub");
  WriteData("Lua Files\\MsgString_KR", CompileLuaChunk("Second = 2"), ".lub");
  context->LoadLuaDataFiles();
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Lua Files\\DataInfo\\ChangeDirectoryList");
  EXPECT_NE(boxes[0].text.find("bad header in precompiled chunk"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(Global("First"), -1);
  EXPECT_EQ(Global("Second"), 2) << "a compiled data script of this machine loads";
}

TEST_F(LuaDataFilesTest, SavedFilesRunAsSourceOnly) {
  WriteSaved("SaveData\\OptionInfo", CompileLuaChunk("Compiled = 1"), ".lub");
  WriteSaved("System\\LuaFiles514\\OptionInfo", "Source = 1");
  context->LoadLuaDataFiles();
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "SaveData\\OptionInfo");
  EXPECT_NE(boxes[0].text.find("compiled chunk"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(Global("Compiled"), -1);
  EXPECT_EQ(Global("Source"), 1);
}

// The saved options with one line the parser refuses (the 50th), or cut off inside a line, through
// a start and a clean exit: every other value is read and written back, and the file as it was
// stays beside it as ".bad", named in one log line.
TEST_F(LuaDataFilesTest, ASavedOptionFileLosesOnlyItsBadLineThroughAStartAndAnExit) {
  std::string good = "CmdOnOffList = {\r\n\t{ \"/bgm\", 0 },\r\n}\r\n";
  for (int n = 1; n <= 44; ++n) good += "OptionInfoList[\"Unused" + std::to_string(n) + "\"] = 1\r\n";
  good += "OptionInfoList[\"Bgm_Volume\"] = 37\r\nOptionInfoList[\"Effect_Volume\"] = 41\r\n";
  const struct {
    const char* name;
    std::string saved;
  } cases[] = {
      {"a bad line", good + "OptionInfoList[\"LockMouse\" = 1\r\n"},
      {"a cut file", good + "OptionInfoList[\"LockMo"},
  };
  WriteSaved("System\\LuaFiles514\\OptionInfo", "OptionInfoList = {}\r\n");
  WriteData("Lua Files\\OptionInfo\\CmdInfo", "CmdOnOffList = { { \"/bgm\", 1 } }\r\n");
  WriteData("Lua Files\\OptionInfo\\OptionInfo_F",
            kestest::ReadTextFile(std::string(KES_SOURCE_DIR) +
                                  "/demo/pack/data/LuaFiles514/Lua Files/OptionInfo/OptionInfo_F.lua"));
  StartupState.SetupSettings.soundMode = 0;
  ASSERT_TRUE(CSoundMgr::CreateInstance());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSaved("SaveData\\OptionInfo", c.saved);
    std::filesystem::remove(dir.File("SaveData/OptionInfo.lua.bad"));
    plat::LogCapture notes;
    context->LoadLuaDataFiles();
    LoadOptions(*context);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(InstanceCSoundMgr()->GetMusicVolume(), 37);
    EXPECT_EQ(InstanceCSoundMgr()->GetSoundVolume(), 41);
    EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/OptionInfo.lua.bad")), c.saved);
    const std::string log = kestest::LogText(notes);
    const size_t named = log.find("SaveData\\OptionInfo.lua.bad");
    EXPECT_NE(named, std::string::npos) << log;
    EXPECT_EQ(log.find("SaveData\\OptionInfo.lua.bad", named + 1), std::string::npos) << "one line names it";
    SaveOptions(*context);
    const std::string written = kestest::ReadTextFile(dir.File("SaveData/OptionInfo.lua"));
    EXPECT_NE(written.find("OptionInfoList[\"Bgm_Volume\"] = 37\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("OptionInfoList[\"Effect_Volume\"] = 41\r\n"), std::string::npos) << written;
    EXPECT_EQ(kestest::ReadTextFile(dir.File("SaveData/OptionInfo.lua.bad")), c.saved) << "the copy stays";
  }
  CSoundMgr::DestroyInstance();
}

TEST_F(LuaDataFilesTest, MakesTheDataFolderAfterTheHotKeyScript) {
  std::filesystem::remove_all(dir.File("data"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("other.txt"), "x"));
  // The scripts come from an archive here, so the client folder has no "data" yet.
  CHPakWriter writer;
  kestest::AddText(writer, "data\\LuaFiles514\\Lua Files\\HotKey_v2.lua", "HotKeys = 1");
  kestest::AddText(writer, std::string("data\\LuaFiles514\\") + kNewLayerScript + ".lua", "NewLayers = 1");
  kestest::AddText(writer, std::string("data\\LuaFiles514\\") + kTransparentFunctions + ".lua",
                   "function querytransparentiteminfo(i) return 0, 0, 0, 0 end");
  kestest::AddText(writer, std::string("data\\LuaFiles514\\") + kSettings + ".lua", kSettingsScript);
  ASSERT_TRUE(writer.Write(dir.File("scripts.hvf")));
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("scripts.hvf"));
  context->LoadLuaDataFiles();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Global("HotKeys"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("data")));

  // A folder of that name in other letters is the same folder.
  std::filesystem::remove_all(dir.File("data"));
  std::filesystem::create_directories(dir.File("DATA"));
  context->LoadLuaDataFiles();
  EXPECT_FALSE(std::filesystem::exists(dir.File("data")));
}

}  // namespace
