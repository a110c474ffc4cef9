// The camera across map visits: each entry starts from the kept camera of the map's kind (or the
// option store's first-run values), and leaving keeps the camera as it was left for the next map.
#include <gtest/gtest.h>

#include <string>

#include "context/clientcontext.h"
#include "context/optionoperations.h"
#include "context/screenstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/camerastate.h"
#include "modes/game/gamemode.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "world/view.h"

namespace {

struct CameraPair {
  float latitude, distance;
};

class MapCamera : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    static const char* indoor[] = {"in.rsw"};
    InstanceCClientContext()->m_indoorRswTable.assign(std::begin(indoor), std::end(indoor));
  }
  void TearDown() override {
    InstanceCClientContext()->m_indoorRswTable.clear();
    SetMsgStringForTest(kMsgZoomOption, nullptr);
    SetMsgStringForTest(kMsgEmblemFrameOption, nullptr);
    UiHarness::TearDown();
  }
  // Enters the map, checks the start camera, moves the camera to `left` and leaves.
  void Visit(const char* scene, CameraPair start, CameraPair left, float rotation) {
    CGameMode mode;
    mode.Initialize(scene);
    const CView* view = mode.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->m_pitch, start.latitude) << scene;
    EXPECT_FLOAT_EQ(view->m_targetPitch, start.latitude) << scene;
    EXPECT_FLOAT_EQ(view->m_distance, start.distance) << scene;
    EXPECT_FLOAT_EQ(view->m_targetDistance, start.distance) << scene;
    EXPECT_FLOAT_EQ(view->m_targetLongitude, rotation) << scene;
    // What the right button and the wheel leave behind.
    CameraState.currentLatitude = left.latitude;
    CameraState.currentDistance = left.distance;
    mode.Shutdown();
  }
  static void ExpectKept(CameraPair outdoor, CameraPair indoor) {
    EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewLatitude, outdoor.latitude);
    EXPECT_FLOAT_EQ(ScreenState.g_outdoorViewDistance, outdoor.distance);
    EXPECT_FLOAT_EQ(ScreenState.g_indoorViewLatitude, indoor.latitude);
    EXPECT_FLOAT_EQ(ScreenState.g_indoorViewDistance, indoor.distance);
  }
};

TEST_F(MapCamera, LeavingKeepsTheCameraOfTheMapsKindForItsNextEntry) {
  ScreenState.g_outdoorViewLatitude = -60.0f;
  ScreenState.g_outdoorViewDistance = 350.0f;
  ScreenState.g_indoorViewLatitude = -40.0f;
  ScreenState.g_indoorViewDistance = 250.0f;
  Visit("out.rsw", {-60.0f, 350.0f}, {-52.0f, 320.0f}, 0.0f);
  ExpectKept({-52.0f, 320.0f}, {-40.0f, 250.0f});
  Visit("out.rsw", {-52.0f, 320.0f}, {-52.0f, 320.0f}, 0.0f);
  // Indoors the camera turns round 45 degrees and starts from the indoor pair.
  Visit("in.rsw", {-40.0f, 250.0f}, {-55.0f, 240.0f}, 45.0f);
  ExpectKept({-52.0f, 320.0f}, {-55.0f, 240.0f});
  Visit("out.rsw", {-52.0f, 320.0f}, {-52.0f, 320.0f}, 0.0f);
}

// A first run has nothing saved: the option store's start values give the usual slant, and saved
// values of 0 never make a level camera.
TEST_F(MapCamera, AFirstRunStartsAtTheUsualSlant) {
  SetMsgStringForTest(kMsgZoomOption, "/zoom");
  SetMsgStringForTest(kMsgEmblemFrameOption, "Emblem Frame");
  const struct {
    const char* saved;
    CameraPair outdoor, indoor;
  } cases[] = {
      {"", {-45.0f, 300.0f}, {-45.0f, 300.0f}},
      {"OptionInfoList = { Outdoor_ViewLatitude = 0, Outdoor_ViewDistance = 0, Indoor_ViewLatitude = 0, "
       "Indoor_ViewDistance = 0 }",
       {-25.0f, 230.0f},
       {-35.0f, 230.0f}},
  };
  for (const auto& c : cases) {
    const std::string script =
        std::string(
            "OptionInfoList = {}\n"
            "function l_GetOptionValue(name) local v = OptionInfoList[name] if v == nil then return -1 end "
            "return v end\n") +
        c.saved;
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), script.c_str()));
    ScreenState.Reset();
    LoadOptions(*InstanceCClientContext());
    Visit("out.rsw", c.outdoor, c.outdoor, 0.0f);
    Visit("in.rsw", c.indoor, c.indoor, 45.0f);
    ExpectKept(c.outdoor, c.indoor);
  }
}

}  // namespace
