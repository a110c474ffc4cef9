// The game settings window with several skins installed in a folder of the test's own: the skin
// list's rows and their order, what a picked row selects, the reset to the basic skin, and what a
// restart-type apply stores (the system's name of the chosen display) beside the skin the options
// save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "3dlib/displaydevices.h"
#include "context/optionoperations.h"
#include "context/screenstate.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/ziparchive.h"
#include "support/temp_dir.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/dialog/comboboxwnd.h"
#include "windows/shop/graphicsettingwnd.h"

namespace {

namespace fs = std::filesystem;
using GfxSkins = UIGraphicSettingWnd;

int GfxSkinsAcceptEveryDisplay(int) { return 0; }

class GraphicSettingSkins : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    savedScreen = ScreenState;
    savedDevices = DisplayDevices();
    // Two folders, an archive, and what is no skin: a text file and a link to a folder.
    fs::create_directories(dir.File("skin/Blue"));
    fs::create_directories(dir.File("skin/alpine"));
    fs::create_directories(dir.File("elsewhere"));
    ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Autumn.zip"), {{"pic.bmp", "autumn", false, false}}));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("skin/notes.txt"), "no skin"));
    fs::create_directory_symlink(dir.File("elsewhere"), dir.File("skin/Linked"));
    skins = InstanceCSkinMgr();
    skins->SetRememberedName("Blue");
    skins->ScanSkins();
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdGraphicSetting);
    fs::remove_all(dir.File("skin"));
    skins->SetRememberedName(CSkinMgr::kBasicSkinName);
    skins->ScanSkins();
    ScreenState = savedScreen;
    DisplayDevices() = savedDevices;
    DialogWindowTest::TearDown();
  }
  GfxSkins* OpenSettings() { return Open<GfxSkins>(kWindowIdGraphicSetting); }
  // The rows of the skin list the selector drops, and its current row.
  std::vector<std::string> SkinRows(GfxSkins* w, int& current) {
    w->OpenList(GfxSkins::kCmdSkinList);
    auto* list = dynamic_cast<UIComboBoxWnd*>(Manager().FindWindowById(kWindowIdComboBox));
    const auto* rows = list ? dynamic_cast<const UIListBox*>(list->GetList()) : nullptr;
    current = rows ? rows->GetCurSel() : -2;
    return rows ? rows->GetRows() : std::vector<std::string>{};
  }
  void PickRow(GfxSkins* w, int32_t row) {
    w->HandleMessage(Manager().FindWindowById(kWindowIdComboBox), kWndMsgEntryPicked, row, 0, 0, 0);
  }

  CSkinMgr* skins = nullptr;
  ScreenStateData savedScreen;
  std::vector<DisplayDeviceRecord> savedDevices;
};

TEST_F(GraphicSettingSkins, TheListHoldsTheBasicSkinThenTheInstalledSkinsByName) {
  GfxSkins* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  int current = 0;
  const std::vector<std::string> rows = SkinRows(w, current);
  ASSERT_NE(GetMsgString(3090), nullptr);
  EXPECT_EQ(rows, (std::vector<std::string>{GetMsgString(3090), "alpine", "Autumn", "Blue"}));
  // The remembered skin was selected by the scan: its row is the current one.
  EXPECT_EQ(current, 3);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBox)->GetHeight(), 4 * GfxSkins::kListRowHeight);
  EXPECT_TRUE(skins->IsArchive(1));
  EXPECT_FALSE(skins->IsArchive(2));
}

TEST_F(GraphicSettingSkins, APickedRowSelectsItsSkinAtOnce) {
  struct Case {
    int32_t row;
    int current;  // the skin selected after the pick
    const char* name;
  };
  // From "Blue" (skin 2): row 0 is the basic skin, rows outside the list change nothing.
  const Case cases[] = {
      {1, 0, "alpine"}, {2, 1, "Autumn"}, {0, -1, CSkinMgr::kBasicSkinName},
      {3, 2, "Blue"},   {4, 2, "Blue"},   {-1, 2, "Blue"},
  };
  GfxSkins* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    skins->SelectSkin(2);
    int current = 0;
    SkinRows(w, current);
    EXPECT_EQ(current, 3);
    PickRow(w, c.row);
    EXPECT_EQ(skins->GetCurrent(), c.current);
    EXPECT_STREQ(skins->GetCurrentSkinName(), c.name);
    // A skin takes effect without the apply button, which stays away.
    EXPECT_EQ(w->ApplyState(), GfxSkins::kApplyNothing);
    EXPECT_EQ(w->ApplyButton()->GetX(), GfxSkins::kParked);
    // The next list shows the new selection.
    SkinRows(w, current);
    EXPECT_EQ(current, c.current + 1);
  }
}

TEST_F(GraphicSettingSkins, ResetSelectsTheBasicSkinOnlyWhenAgreed) {
  for (int answer : {kBtnNo, kBtnYes}) {
    SCOPED_TRACE(answer);
    skins->SelectSkin(1);
    boxAnswer = answer;
    InMode([&] {
      GfxSkins* w = OpenSettings();
      Command(w, GfxSkins::kCmdReset);
      Manager().CloseWindowById(kWindowIdGraphicSetting);
    });
    EXPECT_EQ(skins->GetCurrent(), answer == kBtnYes ? -1 : 1);
    // The installed skins stay listed either way.
    EXPECT_EQ(skins->GetSkinCount(), 3);
  }
}

TEST_F(GraphicSettingSkins, ARestartApplyStoresTheChosenDisplaysNameAndKeepsTheSkin) {
  window.displayCount = 2;
  window.displayNames = {"DELL U2415", ""};
  ASSERT_EQ(EnumerateDisplayDevices(GfxSkinsAcceptEveryDisplay), 0);
  ScreenState.g_modeCount = 0;
  for (int answer : {kBtnNo, kBtnYes}) {
    SCOPED_TRACE(answer);
    std::snprintf(StartupState.SetupSettings.deviceName, sizeof StartupState.SetupSettings.deviceName, "Old");
    ScreenState.g_deviceCount = 1;
    boxAnswer = answer;
    InMode([&] {
      GfxSkins* w = OpenSettings();
      EXPECT_EQ(w->DeviceNames(), (std::vector<std::string>{"DELL U2415", "Display 2"}));
      int current = 0;
      SkinRows(w, current);
      PickRow(w, 2);
      w->HandleMessage(nullptr, kWndMsgTabChosen, GfxSkins::kTabAdvanced, 0, 0, 0);
      w->OpenList(GfxSkins::kCmdDeviceList);
      PickRow(w, 0);
      EXPECT_EQ(w->ApplyState(), GfxSkins::kApplyRestart);
      Command(w, GfxSkins::kCmdApply);
      Manager().CloseWindowById(kWindowIdGraphicSetting);
    });
    const bool yes = answer == kBtnYes;
    EXPECT_STREQ(StartupState.SetupSettings.deviceName, yes ? "DELL U2415" : "Old");
    EXPECT_EQ(ScreenState.g_deviceCount, yes ? 0 : 1);
    // The skin was taken when picked, and the options save it by name.
    EXPECT_STREQ(skins->GetCurrentSkinName(), "Autumn");
    EXPECT_NE(BuildOptionLines(*context).find("OptionInfoList[\"SkinName\"] = \"Autumn\"\r\n"), std::string::npos);
  }
}

}  // namespace
