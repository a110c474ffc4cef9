// The camera on a small map: right-button drags, double clicks and the wheel within the limits of
// outdoor and indoor maps and of a map's view point; the set-up at map entry and the kept cameras.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/maptables.h"
#include "context/screenstate.h"
#include "core/shell/shellstate.h"
#include "modes/game/camerastate.h"
#include "modes/game/gamemode.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/wintypes.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/temp_dir.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr const char* kViewPointTable = "vp.rsw#250#100#320#-30#30#12#-30#-60#-42#\n";

class CameraControl : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    MakeMap(10, 10, {}, 5, 5);
    mode->SetView(std::make_unique<CView>(mode->GetWorld()));
    view = mode->GetView();
    view->m_targetPitch = -45.0f;
    view->m_targetDistance = 300.0f;
    mode->m_isOutdoorMap = 1;
    ShellState.Mouse.ResetButtons();
    savedScreen = ScreenState;
  }
  void TearDown() override {
    ShellState.Mouse.ResetButtons();
    window.keysDown.clear();
    ScreenState = savedScreen;
    CameraState.Reset();
    GameModeTest::TearDown();
  }
  void Keys(bool shift, bool ctrl, bool alt = false) {
    window.keysDown.clear();
    if (shift) window.keysDown.insert(VK_SHIFT);
    if (ctrl) window.keysDown.insert(VK_CONTROL);
    if (alt) window.keysDown.insert(VK_MENU);
  }
  void Button(UINT message) {
    ShellState.Mouse.OnMessage(nullptr, message, 0, MAKELPARAM(400, 300));
    ShellState.Mouse.Update();
    clock.Advance(16);
  }
  // The right button held, the mouse moved by (dx, dy) since the last step, one camera step.
  void Drag(int dx, int dy) {
    if (ShellState.Mouse.GetRButton() != CMouse::BUTTON_HELD) {
      Button(WM_RBUTTONDOWN);
      ShellState.Mouse.Update();
    }
    ASSERT_EQ(ShellState.Mouse.GetRButton(), CMouse::BUTTON_HELD);
    ShellState.Mouse.SetX(400 + dx);
    ShellState.Mouse.SetY(300 + dy);
    mode->m_lastMouseX = 400;
    mode->m_lastMouseY = 300;
    mode->ProcessCameraInput();
  }
  void DoubleClick() {
    Button(WM_RBUTTONDOWN);
    Button(WM_RBUTTONUP);
    Button(WM_RBUTTONDOWN);
    ASSERT_EQ(ShellState.Mouse.GetRButton(), CMouse::BUTTON_DOUBLECLICK);
    mode->ProcessCameraInput();
    Button(WM_RBUTTONUP);
  }
  // One wheel notch (positive: away from the user), then the wheel step with the input result r.
  void Wheel(int notch, int r = 0, uint32_t thenMs = 20) {
    ShellState.Mouse.OnMessage(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<uint16_t>(notch * 120)),
                               MAKELPARAM(400, 300));
    ShellState.Mouse.Update();
    mode->ProcessMouseWheel(r);
    clock.Advance(thenMs);
  }
  void UseViewPoint() {
    const std::string text = kViewPointTable;
    context->m_viewPointTable = maptables::ReadKeyedTextTable(
        {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, maptables::kViewPointValues);
    std::strcpy(mode->m_mapName, "vp.rsw");
    mode->SetUpMapCamera();
    ASSERT_EQ(mode->m_hasViewPoint, 1);
  }

  kestest::ScopedClientContext context;
  CView* view = nullptr;
  ScreenStateData savedScreen;
};

struct LatitudeCase {
  const char* name;
  int outdoor;
  bool ctrl;
  float distance;
  float highest, lowest;
};

TEST_F(CameraControl, ShiftDragsTiltWithinTheMapsLimits) {
  const LatitudeCase cases[] = {
      {"outdoors", 1, false, 300.0f, -50.0f, -65.0f},
      {"outdoors with Ctrl", 1, true, 300.0f, -25.0f, -65.0f},
      {"outdoors with Ctrl beyond the farthest", 1, true, 500.0f, -50.0f, -65.0f},
      {"indoors", 0, false, 250.0f, -60.0f, -60.0f},
      {"indoors with Ctrl", 0, true, 250.0f, -35.0f, -55.0f},
  };
  for (const LatitudeCase& c : cases) {
    mode->m_isOutdoorMap = c.outdoor;
    Keys(true, c.ctrl);
    view->m_targetPitch = -45.0f;
    view->m_targetDistance = c.distance;
    Drag(0, -400);  // up: the latitude rises
    EXPECT_FLOAT_EQ(view->m_targetPitch, c.highest) << c.name;
    EXPECT_FLOAT_EQ(CameraState.currentLatitude, c.highest) << c.name;
    view->m_targetDistance = c.distance;
    Drag(0, 400);
    EXPECT_FLOAT_EQ(view->m_targetPitch, c.lowest) << c.name;
  }
}

TEST_F(CameraControl, CtrlDragsZoomWithinTheMapsLimits) {
  struct Case {
    const char* name;
    int outdoor;
    uint8_t zoom;
    float nearest, farthest;
  };
  const Case cases[] = {
      {"outdoors", 1, 0, 230.0f, 400.0f}, {"outdoors zoomed", 1, 1, 230.0f, 480.0f}, {"indoors", 0, 0, 230.0f, 300.0f}};
  for (const Case& c : cases) {
    mode->m_isOutdoorMap = c.outdoor;
    ScreenState.g_maxOutdoorViewDistance = c.zoom ? 480.0f : 400.0f;
    Keys(false, true);
    Drag(0, -1000);  // up: nearer by half the move
    EXPECT_FLOAT_EQ(view->m_targetDistance, c.farthest) << c.name;
    Drag(0, 1000);
    EXPECT_FLOAT_EQ(view->m_targetDistance, c.nearest) << c.name;
    EXPECT_FLOAT_EQ(CameraState.currentDistance, c.nearest) << c.name;
  }
}

TEST_F(CameraControl, OnePixelMovesChangeNeitherTiltNorDistance) {
  Keys(true, true);
  view->m_targetPitch = -55.0f;
  Drag(0, 1);
  Drag(0, -1);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -55.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 300.0f);
  Drag(0, -3);  // rounds toward zero: one step
  EXPECT_FLOAT_EQ(view->m_targetPitch, -54.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 301.0f);
}

TEST_F(CameraControl, PlainDragsTurnFreelyOutdoorsAndWithin20DegreesIndoors) {
  Keys(false, false);
  Drag(100, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 100.0f);
  EXPECT_EQ(mode->m_cursorKind, 4);
  mode->m_isOutdoorMap = 0;
  mode->m_baseRotation = 45.0f;
  view->m_targetLongitude = 45.0f;
  Drag(100, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 65.0f);
  Drag(-100, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 25.0f);
  // Alt or Shift held: no turn.
  Keys(false, false, true);
  Drag(10, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 25.0f);
}

TEST_F(CameraControl, DoubleClicksResetTheCameraButNotOnViewPointMaps) {
  view->m_targetLongitude = 70.0f;
  view->m_targetPitch = -60.0f;
  view->m_targetDistance = 250.0f;
  Keys(false, true);
  DoubleClick();
  EXPECT_FLOAT_EQ(view->m_targetDistance, 300.0f);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 70.0f);
  Keys(true, false);
  clock.Advance(1000);
  DoubleClick();
  EXPECT_FLOAT_EQ(view->m_targetPitch, -50.0f);
  Keys(false, false);
  clock.Advance(1000);
  DoubleClick();
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 0.0f);

  UseViewPoint();
  clock.Advance(1000);
  view->m_targetLongitude = 12.0f;
  DoubleClick();
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 12.0f);
}

TEST_F(CameraControl, ViewPointMapsStartAtTheirEntryAndKeepItsLimits) {
  ScreenState.g_outdoorViewLatitude = -64.0f;
  ScreenState.g_outdoorViewDistance = 390.0f;
  UseViewPoint();
  EXPECT_FLOAT_EQ(view->m_targetDistance, 320.0f);
  EXPECT_FLOAT_EQ(view->m_distance, 320.0f);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 12.0f);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -42.0f);
  Keys(false, false);
  Drag(100, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 30.0f);
  Drag(-200, 0);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, -30.0f);
  Keys(true, true);
  Drag(0, -400);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -30.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 350.0f);
  Drag(0, 400);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -60.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 250.0f);
}

TEST_F(CameraControl, MapEntryStartsFromTheKeptCameraOfItsKindWithinLimits) {
  static const char* indoor[] = {"in.rsw"};
  context->m_indoorRswTable.assign(std::begin(indoor), std::end(indoor));
  ScreenState.g_outdoorViewLatitude = -80.0f;
  ScreenState.g_outdoorViewDistance = 390.0f;
  ScreenState.g_indoorViewLatitude = -50.0f;
  ScreenState.g_indoorViewDistance = 500.0f;
  view->m_longitude = view->m_targetLongitude = 100.0f;
  std::strcpy(mode->m_mapName, "out.rsw");
  mode->SetUpMapCamera();
  EXPECT_EQ(mode->m_isOutdoorMap, 1);
  EXPECT_EQ(mode->m_hasViewPoint, 0);
  EXPECT_FLOAT_EQ(view->m_pitch, -65.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 390.0f);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 100.0f);
  EXPECT_FLOAT_EQ(view->m_targetLookAt.x, player->m_pos.x);
  EXPECT_FLOAT_EQ(view->m_targetLookAt.z, player->m_pos.z);
  // Leaving keeps the outdoor pair; the indoor map starts from its own.
  mode->KeepCamera();
  EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewLatitude, -65.0f);
  std::strcpy(mode->m_mapName, "in.rsw");
  mode->SetUpMapCamera();
  EXPECT_EQ(mode->m_isOutdoorMap, 0);
  EXPECT_FLOAT_EQ(mode->m_baseRotation, 45.0f);
  EXPECT_FLOAT_EQ(view->m_targetLongitude, 45.0f);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -50.0f);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 300.0f);
  mode->KeepCamera();
  EXPECT_FLOAT_EQ(ScreenState.g_indoorViewDistance, 300.0f);
  EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewDistance, 390.0f);
}

// The view keeps its rotation within [0, 360): a view point's limits below 0 still hold both ends.
TEST_F(CameraControl, AViewPointsRotationLimitsHoldAcrossZero) {
  UseViewPoint();  // -30 to 30
  Keys(false, false);
  const struct {
    float kept;  // as the view keeps it after its step
    int dx;
    float turned;
  } cases[] = {{330.0f, 1, -29.0f}, {330.0f, -10, -30.0f}, {350.0f, 50, 30.0f}, {10.0f, -15, -5.0f}, {0.0f, 40, 30.0f}};
  for (const auto& c : cases) {
    view->m_targetLongitude = c.kept;
    Drag(c.dx, 0);
    EXPECT_FLOAT_EQ(view->m_targetLongitude, c.turned) << c.kept << " by " << c.dx;
  }
}

// The demo's own maps: each view point starts the camera looking down at a slant, within the
// entry's own limits.
TEST_F(CameraControl, TheDemoViewPointsStartLookingDownWithinTheirLimits) {
  const std::string text = kestest::ReadTextFile(KES_SOURCE_DIR "/demo/pack/data/ViewPointTable.txt");
  const std::vector<KeyedTextRecord> table = maptables::ReadKeyedTextTable(
      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, maptables::kViewPointValues);
  ASSERT_FALSE(table.empty());
  context->m_viewPointTable = table;
  for (const KeyedTextRecord& record : table) {
    std::snprintf(mode->m_mapName, sizeof mode->m_mapName, "%s", record.mapName.c_str());
    mode->SetUpMapCamera();
    ASSERT_EQ(mode->m_hasViewPoint, 1) << record.mapName;
    const auto& v = mode->m_viewPoint;
    EXPECT_GT(v[0], 0) << record.mapName << ": the nearest distance";
    EXPECT_TRUE(v[0] <= v[2] && v[2] <= v[0] + v[1]) << record.mapName << ": the start distance";
    EXPECT_TRUE(v[3] <= v[5] && v[5] <= v[4]) << record.mapName << ": the start rotation";
    EXPECT_TRUE(-90 < v[7] && v[7] <= v[8] && v[8] <= v[6] && v[6] < 0) << record.mapName << ": the latitudes";
    EXPECT_FLOAT_EQ(view->m_pitch, v[8]) << record.mapName;
  }
}

TEST_F(CameraControl, TheWheelZoomsOnceEvery16MsAndOverWindowsOnlyWithCtrl) {
  Keys(false, false);
  Wheel(1, 0, 10);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 324.3f);
  Wheel(1);  // 10 ms after the last step: none
  EXPECT_FLOAT_EQ(view->m_targetDistance, 324.3f);
  Wheel(-1, 1);  // over a window
  EXPECT_FLOAT_EQ(view->m_targetDistance, 324.3f);
  Keys(false, true);
  Wheel(-1, 1);
  EXPECT_NEAR(view->m_targetDistance, 300.0f, 1e-3);
  for (int i = 0; i < 10; ++i) Wheel(-1);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 230.0f);
  for (int i = 0; i < 20; ++i) Wheel(1);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 400.0f);
  // A frame without a notch leaves the throttle as it was: a notch 30 ms after the last one is
  // taken though it comes 10 ms after a frame without one (the loop wakes for it, before a tick).
  ShellState.Mouse.Update();
  mode->ProcessMouseWheel(0);
  clock.Advance(10);
  Wheel(-1);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 375.7f);
  Wheel(1);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 400.0f);
  // Shift tilts, also over a window.
  Keys(true, false);
  view->m_targetPitch = -45.0f;
  Wheel(-1, 1);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -50.0f);
  Wheel(-1, 1);
  Wheel(-1, 1);
  Wheel(-1, 1);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -65.0f);
  // Targeting a skill: the wheel is the skill level's.
  GameModeTargeting(*mode).m_targetingMode = 1;
  Keys(false, false);
  Wheel(1);
  EXPECT_FLOAT_EQ(view->m_targetDistance, 400.0f);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -65.0f);
  GameModeTargeting(*mode).m_targetingMode = 0;
}

TEST_F(CameraControl, IndoorWheelTiltsEndAtMinus60WithoutCtrl) {
  mode->m_isOutdoorMap = 0;
  Keys(true, false);
  Wheel(1);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -60.0f);
  Keys(true, true);
  for (int i = 0; i < 10; ++i) Wheel(1);
  EXPECT_FLOAT_EQ(view->m_targetPitch, -35.0f);
}

TEST_F(CameraControl, TheDistanceIsZeroWithoutACamera) {
  EXPECT_FLOAT_EQ(mode->GetCameraDistance(), 300.0f);
  CGameMode bare;
  EXPECT_FLOAT_EQ(bare.GetCameraDistance(), 0.0f);
}

}  // namespace
