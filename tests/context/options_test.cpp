// The options store: what LoadOptions takes out of the saved option file, and the file SaveOptions
// writes (the command script's part, then the option lines, byte for byte under any locale).
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "3dlib/renderoptions.h"
#include "app/mainwnd.h"
#include "context/contexthooks.h"
#include "context/optionoperations.h"
#include "context/screenstate.h"
#include "core/config/startupstate.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

// The option functions as the option scripts give them; the saved file assigns into the table.
constexpr const char* kOptionFunctions = R"(
OptionInfoList = {}
function l_GetOptionValue(name) if OptionInfoList[name] == nil then return -1 end return OptionInfoList[name] end
)";

// A command script that writes its part of the file.
constexpr const char* kCommandScript = R"(
function SaveToFileCmdOnOffValueEx(unused) c_SaveOptionScriptPart("CmdOnOffList = {}\r\n") end
)";

class OptionsTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::create_directories(dir.File("SaveData"));
    // The keys of the built-in message table.
    SetMsgStringForTest(kMsgZoomOption, "/zoom");
    SetMsgStringForTest(kMsgEmblemFrameOption, "Emblem Frame");
  }
  void TearDown() override {
    SetMsgStringForTest(kMsgZoomOption, nullptr);
    SetMsgStringForTest(kMsgEmblemFrameOption, nullptr);
    ResetContextHooks();
    PlatformTest::TearDown();
  }
  // Loads the options from saved lines (Lua statements, as the file holds them).
  void LoadSaved(const std::string& saved) {
    const std::string script = std::string(kOptionFunctions) + kCommandScript + saved;
    ASSERT_TRUE(kestest::UseContextScript(*context, script.c_str()));
    LoadOptions(*context);
  }
  std::string SavedFile() { return kestest::ReadTextFile(dir.File("SaveData/OptionInfo.lua")); }

  kestest::ScopedClientContext context;
};

TEST_F(OptionsTest, CameraValuesAreClampedIntoTheirRanges) {
  struct Row {
    const char* saved;
    float indoorLatitude, indoorDistance, outdoorLatitude, outdoorDistance, maxOutdoor;
  } rows[] = {
      {"", -45.0f, 300.0f, -45.0f, 300.0f, 400.0f},
      {"OptionInfoList['Indoor_ViewLatitude'] = -60.0", -55.0f, 300.0f, -45.0f, 300.0f, 400.0f},
      {"OptionInfoList['Indoor_ViewLatitude'] = -30.0", -35.0f, 300.0f, -45.0f, 300.0f, 400.0f},
      {"OptionInfoList['Indoor_ViewDistance'] = 100.0", -45.0f, 230.0f, -45.0f, 300.0f, 400.0f},
      {"OptionInfoList['Indoor_ViewDistance'] = 350.0", -45.0f, 300.0f, -45.0f, 300.0f, 400.0f},
      {"OptionInfoList['Outdoor_ViewLatitude'] = -70.0", -45.0f, 300.0f, -65.0f, 300.0f, 400.0f},
      {"OptionInfoList['Outdoor_ViewLatitude'] = -20.0", -45.0f, 300.0f, -25.0f, 300.0f, 400.0f},
      {"OptionInfoList['Outdoor_ViewDistance'] = 470.0", -45.0f, 300.0f, -45.0f, 400.0f, 400.0f},
      {"OptionInfoList['Outdoor_ViewDistance'] = 470.0 OptionInfoList['/zoom'] = 1", -45.0f, 300.0f, -45.0f, 470.0f,
       480.0f},
      {"OptionInfoList['Outdoor_ViewDistance'] = 500.0 OptionInfoList['/zoom'] = 1", -45.0f, 300.0f, -45.0f, 480.0f,
       480.0f},
      {"OptionInfoList['Outdoor_ViewDistance'] = 200.0", -45.0f, 300.0f, -45.0f, 230.0f, 400.0f},
  };
  for (const Row& row : rows) {
    ScreenState.Reset();
    LoadSaved(row.saved);
    EXPECT_FLOAT_EQ(ScreenState.g_indoorViewLatitude, row.indoorLatitude) << row.saved;
    EXPECT_FLOAT_EQ(ScreenState.g_indoorViewDistance, row.indoorDistance) << row.saved;
    EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewLatitude, row.outdoorLatitude) << row.saved;
    EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewDistance, row.outdoorDistance) << row.saved;
    EXPECT_FLOAT_EQ(ScreenState.g_maxOutdoorViewDistance, row.maxOutdoor) << row.saved;
  }
}

TEST_F(OptionsTest, ScreenSpriteAndTextureModes) {
  struct Row {
    const char* saved;
    int width, height, halveWidth, halveHeight, textureDetail;
  } rows[] = {
      {"OptionInfoList.WIDTH = 800 OptionInfoList.HEIGHT = 600", 1024, 768, 0, 0, 1},
      {"OptionInfoList.WIDTH = 900 OptionInfoList.HEIGHT = 664", 900, 664, 0, 0, 1},
      {"OptionInfoList.WIDTH = 1280 OptionInfoList.HEIGHT = -5", 1280, -5, 0, 0, 1},  // above 664 unsigned
      {"OptionInfoList.SPRITEMODE = 0 OptionInfoList.TEXTUREMODE = 0", 1024, 768, 1, 1, 4},
      {"OptionInfoList.SPRITEMODE = 1 OptionInfoList.TEXTUREMODE = 1", 1024, 768, 0, 1, 2},
      {"OptionInfoList.SPRITEMODE = 7 OptionInfoList.TEXTUREMODE = 9", 1024, 768, 0, 0, 1},
  };
  for (const Row& row : rows) {
    ScreenState.Reset();
    RenderOptions.Reset();
    LoadSaved(row.saved);
    EXPECT_EQ(ScreenState.g_screenWidth, row.width) << row.saved;
    EXPECT_EQ(ScreenState.g_screenHeight, row.height) << row.saved;
    EXPECT_EQ(ScreenState.g_clientWidth, row.width) << row.saved;
    EXPECT_EQ(ScreenState.g_clientHeight, row.height) << row.saved;
    EXPECT_EQ(RenderOptions.g_halveSpriteWidth, row.halveWidth) << row.saved;
    EXPECT_EQ(RenderOptions.g_halveSpriteHeight, row.halveHeight) << row.saved;
    EXPECT_EQ(RenderOptions.TextureDetailDivisor, row.textureDetail) << row.saved;
  }
}

TEST_F(OptionsTest, SwitchesAndTheirConversions) {
  LoadSaved(
      "OptionInfoList.ChangeChatMode = 5 OptionInfoList.LockMouse = 2 OptionInfoList.ChannelCopID = 1 "
      "OptionInfoList.AutoOpen1to1Window = 0 OptionInfoList.bSoundEffectInItemSellWnd = 1 "
      "OptionInfoList.bShowMenuIcon = 0 OptionInfoList['Emblem Frame'] = 3 OptionInfoList.bExtendDamage = 4");
  EXPECT_EQ(context->m_options.m_bCanSetChatMode, 1);
  EXPECT_EQ(context->m_bLockMouse, 1);
  EXPECT_EQ(context->m_options.m_channelCopId, 1);
  EXPECT_EQ(context->m_isShowWhisperWnd, 0);
  EXPECT_EQ(context->m_isShowWhisperWnd_Friend, 1);
  // Absent, "bWarningPriceCheck" is 0: the skip is kept set.
  EXPECT_EQ(context->m_options.m_bSkipWarningPriceCheck, 1);
  EXPECT_EQ(context->m_options.m_bMuteItemSellWndSound, 0);
  EXPECT_EQ(context->m_options.m_bShowMenuIcon, 0);
  EXPECT_EQ(context->m_options.m_emblemFrameOption, 3);
  EXPECT_EQ(context->m_options.m_bExtendDamage, 4);
  EXPECT_EQ(context->m_options.m_bShowMapName, 1);
}

TEST_F(OptionsTest, SkinNameGoesToTheSkinManager) {
  std::string remembered;
  GetContextHooks().rememberSkinName = [&](const std::string& name) { remembered = name; };
  LoadSaved("");
  EXPECT_EQ(remembered, "<Basic Skin>");
  LoadSaved("OptionInfoList.SkinName = 'Autumn'");
  EXPECT_EQ(remembered, "Autumn");
}

TEST_F(OptionsTest, VolumesGoToTheSoundManagerInTheirOrder) {
  StartupState.SetupSettings.soundMode = 0;
  ASSERT_TRUE(CSoundMgr::CreateInstance());
  LoadSaved("OptionInfoList.Bgm_Volume = 300 OptionInfoList.Effect_Volume = 40");
  CSoundMgr* sound = InstanceCSoundMgr();
  EXPECT_EQ(sound->GetStreamVolume(), 127);
  EXPECT_EQ(sound->GetMusicVolume(), 127);  // the stream volume as clamped
  EXPECT_EQ(sound->GetSoundVolume(), 40);
  EXPECT_EQ(sound->Get3dSoundVolume(), 40);
  const std::string lines = BuildOptionLines(*context);
  EXPECT_NE(lines.find("OptionInfoList[\"Bgm_Volume\"] = 127\r\n"), std::string::npos);
  EXPECT_NE(lines.find("OptionInfoList[\"Effect_Volume\"] = 40\r\n"), std::string::npos);
  CSoundMgr::DestroyInstance();
}

// The lines a context with the default options writes, for a window at (12, 34).
const std::string kDefaultLines =
    "OptionInfoList[\"Trilinear\"] = 0\r\n"
    "OptionInfoList[\"Bgm_Volume\"] = 100\r\n"
    "OptionInfoList[\"Effect_Volume\"] = 100\r\n"
    "OptionInfoList[\"AutoOpen1to1Window\"] = 1\r\n"
    "OptionInfoList[\"AutoOpen1to1Window_Friend\"] = 1\r\n"
    "OptionInfoList[\"PlaySound_Open1to1Window\"] = 1\r\n"
    "OptionInfoList[\"Outdoor_ViewLatitude\"] = -45.000000\r\n"
    "OptionInfoList[\"Outdoor_ViewDistance\"] = 300.000000\r\n"
    "OptionInfoList[\"Indoor_ViewLatitude\"] = -37.500000\r\n"
    "OptionInfoList[\"Indoor_ViewDistance\"] = 300.000000\r\n"
    "OptionInfoList[\"SkinName\"] = \"<Basic Skin>\"\r\n"
    "OptionInfoList[\"ChannelCopID\"] = 0\r\n"
    "OptionInfoList[\"Window_XPos\"] = 12\r\n"
    "OptionInfoList[\"Window_YPos\"] = 34\r\n"
    "OptionInfoList[\"Simplicity_SkillList\"] = 0\r\n"
    "OptionInfoList[\"Show_SkillDescript\"] = 0\r\n"
    "OptionInfoList[\"ChangeChatMode\"] = 1\r\n"
    "OptionInfoList[\"LockMouse\"] = 0\r\n"
    "OptionInfoList[\"ShowBattleFieldIcon\"] = 1\r\n"
    "OptionInfoList[\"MouseExclusive\"] = 1\r\n"
    "OptionInfoList[\"ISFULLSCREENMODE\"] = 0\r\n"
    "OptionInfoList[\"WIDTH\"] = 1024\r\n"
    "OptionInfoList[\"HEIGHT\"] = 768\r\n"
    "OptionInfoList[\"OLD_WIDTH\"] = 1024\r\n"
    "OptionInfoList[\"OLD_HEIGHT\"] = 768\r\n"
    "OptionInfoList[\"BITPERPIXEL\"] = 16\r\n"
    "OptionInfoList[\"DEVICECNT\"] = 0\r\n"
    "OptionInfoList[\"MODECNT\"] = 0\r\n"
    "OptionInfoList[\"SPRITEMODE\"] = 2\r\n"
    "OptionInfoList[\"TEXTUREMODE\"] = 2\r\n"
    "OptionInfoList[\"bLockItemDropFromItemWnd\"] = 0\r\n"
    "OptionInfoList[\"bWarningPriceCheck\"] = 0\r\n"
    "OptionInfoList[\"bSoundEffectInItemSellWnd\"] = 0\r\n"
    "OptionInfoList[\"bGuildMemberListSort\"] = 1\r\n"
    "OptionInfoList[\"bBlockPrivateTab\"] = 0\r\n"
    "OptionInfoList[\"bShowMenuIcon\"] = 1\r\n"
    "OptionInfoList[\"bItemDefaultSort\"] = 0\r\n"
    "OptionInfoList[\"bItemAscendingOrder\"] = 0\r\n"
    "OptionInfoList[\"bItemDescendingOrder\"] = 0\r\n"
    "OptionInfoList[\"/zoom\"] = 0\r\n"
    "OptionInfoList[\"Emblem Frame\"] = 0\r\n"
    "OptionInfoList[\"bExtendDamage\"] = 1\r\n"
    "OptionInfoList[\"bShowMapName\"] = 1\r\n";

class OptionSave : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    LoadSaved("OptionInfoList.Indoor_ViewLatitude = -37.5");
    ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
    window.desc.x = 12;
    window.desc.y = 34;
  }
};

TEST_F(OptionSave, ScriptPartThenTheOptionLinesByteForByte) {
  SaveOptions(*context);
  EXPECT_EQ(SavedFile(), "CmdOnOffList = {}\r\n" + kDefaultLines);
}

TEST_F(OptionSave, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
  SaveOptions(*context);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(SavedFile(), "CmdOnOffList = {}\r\n" + kDefaultLines);
}

TEST_F(OptionSave, WithoutTheScriptTheLinesReplaceEarlierOnes) {
  lua_pushnil(context->m_luaBridge->GetState());
  lua_setglobal(context->m_luaBridge->GetState(), "SaveToFileCmdOnOffValueEx");
  // Nothing to save into: the file must exist.
  SaveOptions(*context);
  EXPECT_FALSE(std::filesystem::exists(dir.File("SaveData/OptionInfo.lua")));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("SaveData/OptionInfo.lua"), "Kept = 1\r\n"));
  SaveOptions(*context);
  SaveOptions(*context);
  EXPECT_EQ(SavedFile(), "Kept = 1\r\n" + kDefaultLines);
}

TEST_F(OptionSave, SkinNamesNeverAddStatements) {
  struct Row {
    std::string skin;
    std::string saved;
  } rows[] = {
      {"Autumn", "Autumn"},
      {"a\"\nos.exit(1) --", "<Basic Skin>"},
      {"back\\slash", "<Basic Skin>"},
      {"line\rend", "<Basic Skin>"},
      // 100 two-byte characters: cut to the whole characters that fit the line.
      {std::string(200, '\xB0'), std::string(166, '\xB0')},
      {"x" + std::string(200, '\xB0'), "x" + std::string(164, '\xB0')},
  };
  for (const Row& row : rows) {
    GetContextHooks().currentSkinName = [&] { return row.skin; };
    SaveOptions(*context);
    const std::string file = SavedFile();
    const std::string expected = "OptionInfoList[\"SkinName\"] = \"" + row.saved + "\"\r\n";
    EXPECT_NE(file.find(expected), std::string::npos) << row.saved;
    EXPECT_LT(expected.size(), 200u);
    // Run as the next start runs it: one table, the saved name, and nothing else happened.
    ASSERT_TRUE(kestest::UseContextScript(*context, (std::string(kOptionFunctions) + kCommandScript + file).c_str()));
    EXPECT_EQ(context->GetOptionValueString("SkinName", "?"), row.saved);
  }
}

TEST_F(OptionSave, SavedOptionsComeBackAndPlaceTheWindow) {
  context->m_options.m_zoomOption = 1;
  ScreenState.g_outdoorViewDistance = 470.0f;
  context->m_options.m_bSkipWarningPriceCheck = 0;
  SaveOptions(*context);
  const std::string file = SavedFile();
  kestest::ScopedClientContext fresh;
  ScreenState.Reset();
  ASSERT_TRUE(kestest::UseContextScript(*fresh, (std::string(kOptionFunctions) + file).c_str()));
  LoadOptions(*fresh);
  EXPECT_EQ(fresh->m_options.m_zoomOption, 1);
  EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewDistance, 470.0f);
  EXPECT_FLOAT_EQ(ScreenState.g_indoorViewLatitude, -37.5f);
  EXPECT_EQ(fresh->m_options.m_bSkipWarningPriceCheck, 0);
  // The size is unchanged: the main window goes where it was.
  window.desktopWidth = 1920;
  window.desktopHeight = 1080;
  ASSERT_TRUE(CreateMainWindow(nullptr, SW_SHOWNORMAL));
  EXPECT_EQ(window.desc.x, 12);
  EXPECT_EQ(window.desc.y, 34);
}

TEST(OptionLines, FormatsOfTheThreeKinds) {
  EXPECT_EQ(CClientContext::FormatOptionInt("A", -7), "OptionInfoList[\"A\"] = -7\r\n");
  EXPECT_EQ(CClientContext::FormatOptionFloat("B", -45.0f), "OptionInfoList[\"B\"] = -45.000000\r\n");
  EXPECT_EQ(CClientContext::FormatOptionFloat("B", 0.1f), "OptionInfoList[\"B\"] = 0.100000\r\n");
  EXPECT_EQ(CClientContext::FormatOptionString("C", "x y"), "OptionInfoList[\"C\"] = \"x y\"\r\n");
}

}  // namespace
