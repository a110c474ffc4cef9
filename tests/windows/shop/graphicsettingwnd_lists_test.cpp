// The game settings window's selectors: which modes a device offers, which mode the stored size
// chooses, the drop-down lists they open (rows, current row, height, place), what a picked row
// changes and what a restart-type apply stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/displaydevices.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/dialog/comboboxwnd.h"
#include "windows/shop/graphicsettingwnd.h"

namespace {

using GfxLists = UIGraphicSettingWnd;

DisplayDeviceRecord GfxDevice(const std::string& name, std::vector<DisplayModeRecord> modes, bool hardware = true) {
  DisplayDeviceRecord device;
  device.description = name;
  device.hardware = hardware;
  device.modes = std::move(modes);
  return device;
}

class GraphicSettingLists : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    savedScreen = ScreenState;
    savedDevices = DisplayDevices();
    DisplayDevices() = {
        GfxDevice("First", {{800, 600, 32}, {1024, 768, 16}, {1024, 768, 24}, {1024, 768, 32}, {1280, 1024, 32}}),
        GfxDevice("Software", {{1024, 768, 32}}, false),
        GfxDevice("Second", {{1280, 720, 32}, {1920, 1080, 32}}),
    };
    ScreenState.g_deviceCount = 0;
    ScreenState.g_modeCount = 0;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
    ScreenState.g_bitPerPixel = 32;
  }
  void TearDown() override {
    ScreenState = savedScreen;
    DisplayDevices() = savedDevices;
    DialogWindowTest::TearDown();
  }
  GfxLists* OpenSettings() { return Open<GfxLists>(kWindowIdGraphicSetting); }
  void Advanced(GfxLists* w) { w->HandleMessage(nullptr, kWndMsgTabChosen, GfxLists::kTabAdvanced, 0, 0, 0); }
  UIComboBoxWnd* OpenedList() { return dynamic_cast<UIComboBoxWnd*>(Manager().FindWindowById(kWindowIdComboBox)); }

  ScreenStateData savedScreen;
  std::vector<DisplayDeviceRecord> savedDevices;
};

TEST_F(GraphicSettingLists, OnlyModesOfTheDrawableSizesAreOffered) {
  struct Case {
    DisplayModeRecord mode;
    bool offered;
  };
  const Case cases[] = {
      {{1280, 1024, 16}, true}, {{1280, 1024, 32}, true},  {{1280, 1024, 24}, false},
      {{800, 600, 32}, false},  {{1024, 664, 32}, true},   {{1024, 663, 32}, false},
      {{2048, 1440, 32}, true}, {{2049, 1440, 32}, false}, {{1920, 1441, 32}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode.width << " x " << c.mode.height << " x " << c.mode.bitCount);
    EXPECT_EQ(GfxLists::OffersMode(c.mode), c.offered);
  }
}

TEST_F(GraphicSettingLists, TheStoredModeOrTheOneBeforeItIsChosen) {
  struct Case {
    int bits;
    int32_t index;
  };
  // Offered on the first device: 1024 x 768 x 16, 1024 x 768 x 32, 1280 x 1024 x 32.
  for (const Case c : {Case{32, 1}, Case{16, 0}, Case{24, 0}}) {
    SCOPED_TRACE(c.bits);
    ScreenState.g_bitPerPixel = c.bits;
    ScreenState.g_modeCount = 0;
    GfxLists* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ModeTexts(), (std::vector<std::string>{"1024 x 768 x 16", "1024 x 768 x 32", "1280 x 1024 x 32"}));
    EXPECT_EQ(w->ModeIndex(), c.index);
    EXPECT_EQ(ScreenState.g_modeCount, c.index);
    EXPECT_EQ(w->ApplyState(), GfxLists::kApplyNothing);
    Manager().CloseWindowById(kWindowIdGraphicSetting);
  }
}

TEST_F(GraphicSettingLists, TheDeviceListOffersTheHardwareDevicesUnderItsSelector) {
  GfxLists* w = OpenSettings();
  EXPECT_EQ(w->DeviceNames(), (std::vector<std::string>{"First", "Second"}));
  Advanced(w);
  UINoneVisibleButton* selector = w->SelectorOf(GfxLists::kSelectorDevice);
  EXPECT_EQ(selector->GetX(), 150);
  EXPECT_EQ(selector->GetY(), 43);
  EXPECT_EQ(w->SelectorOf(GfxLists::kSelectorSkin)->GetX(), GfxLists::kParked);
  w->HandleMessage(selector, kWndMsgCommand, GfxLists::kCmdDeviceList, 0, 0, 0);
  UIComboBoxWnd* list = OpenedList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetList()->GetRowCount(), 2);
  EXPECT_EQ(list->GetList()->GetCurSel(), 0);
  EXPECT_EQ(list->GetWidth(), GfxLists::kSelectorWidth);
  EXPECT_EQ(list->GetHeight(), 2 * GfxLists::kListRowHeight);
  int gx = 0, gy = 0;
  selector->GetGlobalPos(gx, gy);
  EXPECT_EQ(list->GetX(), gx + 1);
  EXPECT_EQ(list->GetY(), gy + 18);

  // Another device whose modes lack the stored one keeps the mode index and asks for a restart.
  w->HandleMessage(list, kWndMsgEntryPicked, 1, 0, 0, 0);
  EXPECT_EQ(w->DeviceIndex(), 1);
  EXPECT_EQ(w->ModeTexts(), (std::vector<std::string>{"1280 x 720 x 32", "1920 x 1080 x 32"}));
  EXPECT_EQ(w->ModeIndex(), 1);
  EXPECT_EQ(w->ApplyState(), GfxLists::kApplyRestart);
  EXPECT_NE(w->ApplyButton()->GetX(), GfxLists::kParked);
}

// The second device lacks the stored 1024 x 768 x 32: its list keeps the index chosen before, and a
// new device asks for a restart.
TEST_F(GraphicSettingLists, ADeviceLackingTheStoredModeKeepsTheIndexBefore) {
  GfxLists* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ModeIndex(), 1);
  Advanced(w);
  w->OpenList(GfxLists::kCmdDeviceList);
  ASSERT_NE(OpenedList(), nullptr);
  w->HandleMessage(OpenedList(), kWndMsgEntryPicked, 1, 0, 0, 0);
  EXPECT_EQ(w->ModeTexts(), (std::vector<std::string>{"1280 x 720 x 32", "1920 x 1080 x 32"}));
  EXPECT_EQ(w->ModeIndex(), 1);
  EXPECT_EQ(w->ApplyState(), GfxLists::kApplyRestart);
  // Back on the first device the stored mode is found again: nothing left to apply.
  w->OpenList(GfxLists::kCmdDeviceList);
  w->HandleMessage(OpenedList(), kWndMsgEntryPicked, 0, 0, 0, 0);
  EXPECT_EQ(w->ModeIndex(), 1);
  EXPECT_EQ(w->ApplyState(), GfxLists::kApplyNothing);
}

TEST_F(GraphicSettingLists, TheListIsAsHighAsItsRowsUpToFive) {
  struct Case {
    int modes;
    int height;
  };
  for (const Case c : {Case{1, 16}, Case{3, 48}, Case{5, 80}, Case{7, 80}}) {
    SCOPED_TRACE(c.modes);
    std::vector<DisplayModeRecord> modes;
    for (int i = 0; i < c.modes; ++i) modes.push_back({1024 + i, 768, 32});
    DisplayDevices() = {GfxDevice("Only", modes)};
    GfxLists* w = OpenSettings();
    Advanced(w);
    w->OpenList(GfxLists::kCmdModeList);
    ASSERT_NE(OpenedList(), nullptr);
    EXPECT_EQ(OpenedList()->GetList()->GetRowCount(), c.modes);
    EXPECT_EQ(OpenedList()->GetHeight(), c.height);
    // Closing the settings closes their list.
    Manager().CloseWindowById(kWindowIdGraphicSetting);
    EXPECT_EQ(OpenedList(), nullptr);
  }
}

TEST_F(GraphicSettingLists, ARestartTypeApplyStoresTheChosenMode) {
  for (int answer : {kBtnNo, kBtnYes}) {
    SCOPED_TRACE(answer);
    ScreenState.g_modeCount = 0;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
    ScreenState.g_bitPerPixel = 32;
    boxAnswer = answer;
    InMode([&] {
      GfxLists* w = OpenSettings();
      Advanced(w);
      w->OpenList(GfxLists::kCmdModeList);
      w->HandleMessage(OpenedList(), kWndMsgEntryPicked, 2, 0, 0, 0);
      EXPECT_EQ(w->ApplyState(), GfxLists::kApplyRestart);
      w->HandleMessage(nullptr, kWndMsgCommand, GfxLists::kCmdApply, 0, 0, 0);
      Manager().CloseWindowById(kWindowIdGraphicSetting);
    });
    const bool yes = answer == kBtnYes;
    EXPECT_EQ(ScreenState.g_modeCount, yes ? 2 : 1);
    EXPECT_EQ(ScreenState.g_screenWidth, yes ? 1280 : 1024);
    EXPECT_EQ(ScreenState.g_screenHeight, yes ? 1024 : 768);
  }
}

TEST_F(GraphicSettingLists, TheSkinListStartsWithTheBasicSkin) {
  GfxLists* w = OpenSettings();
  UINoneVisibleButton* selector = w->SelectorOf(GfxLists::kSelectorSkin);
  EXPECT_EQ(selector->GetX(), 95);
  EXPECT_EQ(selector->GetY(), 43);
  EXPECT_EQ(w->SelectorOf(GfxLists::kSelectorMode)->GetY(), GfxLists::kParked);
  w->HandleMessage(selector, kWndMsgCommand, GfxLists::kCmdSkinList, 0, 0, 0);
  ASSERT_NE(OpenedList(), nullptr);
  EXPECT_GE(OpenedList()->GetList()->GetRowCount(), 1);
  EXPECT_EQ(OpenedList()->GetList()->GetCurSel(), 0);
  // A second selector closes the first list before it opens its own.
  Advanced(w);
  w->OpenList(GfxLists::kCmdDeviceList);
  ASSERT_NE(OpenedList(), nullptr);
  EXPECT_EQ(OpenedList()->GetList()->GetRowCount(), 2);
}

TEST_F(GraphicSettingLists, AModeIndexOutsideTheListAppliesTheDevicesFirstMode) {
  // 800 x 600 x 32 comes before every offered mode: no offered mode stands before it.
  ScreenState.g_screenWidth = 800;
  ScreenState.g_screenHeight = 600;
  ScreenState.g_bitPerPixel = 32;
  ScreenState.g_isFullScreenMode = 0;
  boxAnswer = kBtnYes;
  InMode([&] {
    GfxLists* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_LT(w->ModeIndex(), 0);
    Advanced(w);
    w->BoxOf(GfxLists::kBoxFullScreen)->OnLButtonDown(1, 1);
    w->HandleMessage(nullptr, kWndMsgCommand, GfxLists::kCmdApply, 0, 0, 0);
    Manager().CloseWindowById(kWindowIdGraphicSetting);
  });
  EXPECT_EQ(ScreenState.g_modeCount, 0);
  EXPECT_EQ(ScreenState.g_screenWidth, 1024);
  EXPECT_EQ(ScreenState.g_screenHeight, 768);
  EXPECT_EQ(ScreenState.g_bitPerPixel, 16);
}

}  // namespace
