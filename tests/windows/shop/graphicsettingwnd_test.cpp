// The game settings window on the real window manager: its boxes show and set the switches through
// the hooks (the auras inverted), the apply button follows the advanced values, apply takes the
// detail values or asks for a restart, reset takes the fallbacks, the sliders clamp and the saved
// record places the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "3dlib/renderoptions.h"
#include "context/optionstate.h"
#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/uimessagebox.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/shop/graphicsettingwnd.h"

namespace {

using GfxUnderTest = UIGraphicSettingWnd;

class GraphicSettings : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ownsSound = !InstanceCSoundMgr() && CSoundMgr::CreateInstance();
    GraphicSettingHooks& hooks = GetGraphicSettingHooks();
    hooks.switchValue = [this](int32_t id) { return switches[id]; };
    hooks.setSwitch = [this](int32_t id, int32_t value) {
      switches[id] = value;
      sets.emplace_back(id, value);
    };
    hooks.quitForRestart = [this] { ++restarts; };
  }
  void TearDown() override {
    GetGraphicSettingHooks().Reset();
    if (ownsSound) CSoundMgr::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  GfxUnderTest* OpenSettings() { return Open<GfxUnderTest>(kWindowIdGraphicSetting); }
  void Advanced(GfxUnderTest* w) { w->HandleMessage(nullptr, kWndMsgTabChosen, GfxUnderTest::kTabAdvanced, 0, 0, 0); }
  static bool Parked(UIWindow* control) {
    return control->GetX() == GfxUnderTest::kParked && control->GetY() == GfxUnderTest::kParked;
  }

  std::map<int32_t, int32_t> switches;
  std::vector<std::pair<int32_t, int32_t>> sets;
  int restarts = 0;
  bool ownsSound = false;
};

struct GfxSwitchCase {
  GfxUnderTest::Box box;
  int32_t commandId;
  bool inverted;
};
constexpr GfxSwitchCase kGfxSwitchCases[] = {
    {GfxUnderTest::kBoxAttackSnap, 46, false}, {GfxUnderTest::kBoxSkillSnap, 45, false},
    {GfxUnderTest::kBoxItemSnap, 47, false},   {GfxUnderTest::kBoxFog, 60, false},
    {GfxUnderTest::kBoxAuraSimple, 104, true}, {GfxUnderTest::kBoxAuraOn, 105, true},
    {GfxUnderTest::kBoxEffect, 8, false},      {GfxUnderTest::kBoxShading, 117, false},
    {GfxUnderTest::kBoxNoCtrl, 107, false},    {GfxUnderTest::kBoxNoShift, 103, false},
    {GfxUnderTest::kBoxMusicOn, 7, false},     {GfxUnderTest::kBoxSoundOn, 11, false},
};

TEST_F(GraphicSettings, EachBoxShowsItsSwitchAndAPressSetsOnlyIt) {
  for (const GfxSwitchCase& c : kGfxSwitchCases) {
    SCOPED_TRACE(c.commandId);
    switches.clear();
    sets.clear();
    // Every switch on: the inverted boxes show unchecked.
    for (const GfxSwitchCase& other : kGfxSwitchCases) switches[other.commandId] = 1;
    GfxUnderTest* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    for (const GfxSwitchCase& other : kGfxSwitchCases) {
      EXPECT_EQ(w->BoxOf(other.box)->IsChecked(), other.inverted ? 0 : 1) << other.commandId;
    }
    // Loading the boxes sets nothing that already holds.
    EXPECT_TRUE(sets.empty());
    w->BoxOf(c.box)->OnLButtonDown(1, 1);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].first, c.commandId);
    // The box flipped from its shown state: the switch that was on goes off, inverted or not.
    EXPECT_EQ(w->BoxOf(c.box)->IsChecked(), c.inverted ? 1 : 0);
    EXPECT_EQ(sets[0].second, 0);
    Manager().CloseWindowById(kWindowIdGraphicSetting);
    Frame();
  }
}

TEST_F(GraphicSettings, TabsParkTheOtherTabsControlsAndApplyWaitsForAChange) {
  ScreenState.g_spriteMode = 2;
  ScreenState.g_textureMode = 2;
  for (int opening = 0; opening < 2; ++opening) {
    GfxUnderTest* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentTab(), GfxUnderTest::kTabBasic);
    EXPECT_TRUE(Parked(w->BoxOf(GfxUnderTest::kBoxFullScreen)));
    EXPECT_FALSE(Parked(w->BoxOf(GfxUnderTest::kBoxFog)));
    EXPECT_EQ(w->BoxOf(GfxUnderTest::kBoxFog)->GetX(), 95);
    EXPECT_EQ(w->BoxOf(GfxUnderTest::kBoxFog)->GetY(), 111);
    EXPECT_EQ(w->ResetButton()->GetX(), 5);
    Advanced(w);
    EXPECT_EQ(w->CurrentTab(), GfxUnderTest::kTabAdvanced);
    EXPECT_TRUE(Parked(w->BoxOf(GfxUnderTest::kBoxFog)));
    EXPECT_TRUE(Parked(w->ResetButton()));
    EXPECT_EQ(w->BoxOf(GfxUnderTest::kBoxTrilinear)->GetX(), 150);
    EXPECT_EQ(w->BoxOf(GfxUnderTest::kBoxTrilinear)->GetY(), 235);
    EXPECT_EQ(w->ApplyState(), GfxUnderTest::kApplyNothing);
    EXPECT_TRUE(Parked(w->ApplyButton()));
    Manager().CloseWindowById(kWindowIdGraphicSetting);
    Frame();
  }
  GfxUnderTest* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  Advanced(w);
  w->BoxOf(GfxUnderTest::kBoxTrilinear)->OnLButtonDown(1, 1);
  EXPECT_EQ(w->ApplyState(), GfxUnderTest::kApplyDetail);
  EXPECT_FALSE(Parked(w->ApplyButton()));
  w->BoxOf(GfxUnderTest::kBoxFullScreen)->OnLButtonDown(1, 1);
  EXPECT_EQ(w->ApplyState(), GfxUnderTest::kApplyRestart);
}

TEST_F(GraphicSettings, ApplyingTheTextureDetailQuartersTexturesWithoutARestart) {
  ScreenState.g_textureMode = 2;
  RenderOptions.TextureDetailDivisor = 1;
  struct Case {
    int answer;
    int32_t divisor;
    int32_t mode;
  };
  for (const Case& c : {Case{kBtnNo, 1, 2}, Case{kBtnYes, 4, 0}}) {
    SCOPED_TRACE(c.answer);
    boxAnswer = c.answer;
    InMode([&] {
      GfxUnderTest* w = OpenSettings();
      ASSERT_NE(w, nullptr);
      Advanced(w);
      // Two steps down; a third is refused at 0.
      for (int step = 0; step < 3; ++step) {
        const int64_t moved =
            w->HandleMessage(w->SliderOf(GfxUnderTest::kSliderTexture), kWndMsgScrollLeft, 0, 0, 0, 0);
        EXPECT_EQ(moved, step < 2 ? -1 : 0);
      }
      EXPECT_EQ(w->TextureDetail(), 0);
      w->HandleMessage(nullptr, kWndMsgCommand, GfxUnderTest::kCmdApply, 0, 0, 0);
      Manager().CloseWindowById(kWindowIdGraphicSetting);
    });
    EXPECT_EQ(RenderOptions.TextureDetailDivisor, c.divisor);
    EXPECT_EQ(ScreenState.g_textureMode, c.mode);
    EXPECT_EQ(restarts, 0);
  }
}

TEST_F(GraphicSettings, FullScreenAsksForARestartAndNoKeepsEverything) {
  for (int answer : {kBtnNo, kBtnYes}) {
    SCOPED_TRACE(answer);
    ScreenState.g_isFullScreenMode = 0;
    restarts = 0;
    boxAnswer = answer;
    InMode([&] {
      GfxUnderTest* w = OpenSettings();
      ASSERT_NE(w, nullptr);
      Advanced(w);
      w->BoxOf(GfxUnderTest::kBoxFullScreen)->OnLButtonDown(1, 1);
      w->HandleMessage(nullptr, kWndMsgCommand, GfxUnderTest::kCmdApply, 0, 0, 0);
      Manager().CloseWindowById(kWindowIdGraphicSetting);
    });
    const bool yes = answer == kBtnYes;
    EXPECT_EQ(ScreenState.g_isFullScreenMode, yes ? 1 : 0);
    EXPECT_EQ(restarts, yes ? 1 : 0);
  }
}

TEST_F(GraphicSettings, ResetWithoutScriptDefaultsTakesTheFallbacks) {
  for (const GfxSwitchCase& c : kGfxSwitchCases) switches[c.commandId] = 1;
  switches[11] = 0;
  CSoundMgr* sound = InstanceCSoundMgr();
  ASSERT_NE(sound, nullptr);
  sound->SetStreamVolume(20);
  boxAnswer = kBtnYes;
  InMode([&] {
    GfxUnderTest* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, GfxUnderTest::kCmdReset, 0, 0, 0);
    EXPECT_EQ(w->BoxOf(GfxUnderTest::kBoxSoundOn)->IsChecked(), 1);
    Manager().CloseWindowById(kWindowIdGraphicSetting);
  });
  const std::map<int32_t, int32_t> fallbacks = {{46, 0}, {45, 0},  {47, 0},  {60, 1},  {104, 1}, {105, 0},
                                                {8, 1},  {117, 1}, {107, 1}, {103, 0}, {7, 1},   {11, 1}};
  EXPECT_EQ(switches, fallbacks);
  EXPECT_EQ(sound->GetStreamVolume(), 100);
}

TEST_F(GraphicSettings, TheMusicSliderClampsAndAnswersTheChange) {
  CSoundMgr* sound = InstanceCSoundMgr();
  ASSERT_NE(sound, nullptr);
  sound->SetStreamVolume(120);
  GfxUnderTest* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  UIScrollBar* music = w->SliderOf(GfxUnderTest::kSliderMusic);
  EXPECT_EQ(music->GetPos(), 120);
  EXPECT_EQ(w->HandleMessage(music, kWndMsgScrollHorizontal, 20, 0, 0, 0), 7);
  EXPECT_EQ(sound->GetStreamVolume(), 127);
  EXPECT_EQ(w->HandleMessage(music, kWndMsgScrollHorizontal, -200, 0, 0, 0), -127);
  EXPECT_EQ(sound->GetStreamVolume(), 0);
  EXPECT_EQ(music->GetPos(), 0);
}

TEST_F(GraphicSettings, TheSavedRecordPlacesItOnlyAtItsExactSize) {
  struct Case {
    UIRectInfo record;
    int x;
    int y;
  };
  const Case cases[] = {
      {{.x = 60, .y = 40, .width = 400, .height = 350}, 60, 40},
      {{.x = 60, .y = 40, .width = 300, .height = 350}, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.width);
    Manager().GetRectInfo("DETAILLEVELWNDINFO") = c.record;
    GfxUnderTest* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetX(), c.x);
    EXPECT_EQ(w->GetY(), c.y);
    EXPECT_EQ(w->GetWidth(), GfxUnderTest::kWidth);
    w->HandleMessage(nullptr, kWndMsgCommand, GfxUnderTest::kCmdClose, 0, 0, 0);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdGraphicSetting), nullptr);
    Frame();
  }
}

TEST_F(GraphicSettings, ZoomOutSetsTheCameraLimitAndItsOption) {
  GfxUnderTest* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  for (int press = 0; press < 2; ++press) {
    w->BoxOf(GfxUnderTest::kBoxZoomOut)->OnLButtonDown(1, 1);
    const bool on = press == 0;
    EXPECT_EQ(ContextOptions()->m_zoomOption, on ? 1 : 0);
    EXPECT_EQ(ScreenState.g_maxOutdoorViewDistance,
              on ? ScreenStateData::kZoomedOutdoorViewDistance : ScreenStateData::kMaxOutdoorViewDistance);
  }
}

}  // namespace
