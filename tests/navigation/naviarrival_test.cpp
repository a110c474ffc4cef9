// The guidance's arrival check: while a route is guided, each cell the player walks to refreshes the
// navigation window, and a cell within five of the target's on its own map ends the guidance with
// one chat line.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr int kArrivedMsg = 2309;

class NaviArrivalTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CNaviMgr::DestroyInstance();
    ASSERT_TRUE(CNaviMgr::CreateInstance());
    context->m_currentMapName = "prontera";
    SetMsgStringForTest(kArrivedMsg, "You have arrived.");
  }
  void TearDown() override {
    SetMsgStringForTest(kArrivedMsg, nullptr);
    CNaviMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  CNaviMgr& Navi() { return *InstanceCNaviMgr(); }

  kestest::ScopedClientContext context;
};

TEST_F(NaviArrivalTest, AGuidedRouteEndsWithinFiveCellsOfItsTargetOnItsMap) {
  struct Case {
    const char* what;
    int32_t guidance;
    std::string map;
    int32_t targetX;
    int32_t x, y;
    bool arrives;
  };
  const Case cases[] = {
      {"five cells off on both axes", NaviRouteState::kGuiding, "prontera", 100, 105, 95, true},
      {"the target's own cell", NaviRouteState::kGuiding, "prontera", 100, 100, 100, true},
      {"six cells off on one axis", NaviRouteState::kGuiding, "prontera", 100, 106, 100, false},
      {"only a preview", NaviRouteState::kPreview, "prontera", 100, 100, 100, false},
      {"no guidance", NaviRouteState::kNoGuidance, "prontera", 100, 100, 100, false},
      {"the target on another map", NaviRouteState::kGuiding, "izlude", 100, 100, 100, false},
      {"a whole-map target", NaviRouteState::kGuiding, "prontera", 1000, 1000, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Navi().ResetRoute();
    Navi().StartNaviToMap(c.map, c.targetX, 100);
    Navi().GetRouteState().guidanceState = c.guidance;
    Navi().GetRouteState().routeActive = 1;
    const size_t lines = Manager().ChatLines().size();
    Navi().OnPlayerCell(c.x, c.y);
    EXPECT_EQ(Navi().GetRouteState().guidanceState, c.arrives ? NaviRouteState::kNoGuidance : c.guidance);
    EXPECT_EQ(Navi().GetRouteState().routeActive, c.arrives ? 0 : 1);
    const std::vector<std::string> added(Manager().ChatLines().begin() + static_cast<std::ptrdiff_t>(lines),
                                         Manager().ChatLines().end());
    EXPECT_EQ(added, c.arrives ? std::vector<std::string>{"You have arrived."} : std::vector<std::string>{});
    // The target stays: the window shows where the guidance ended.
    EXPECT_EQ(Navi().GetTarget().value1, c.targetX);
  }
}

}  // namespace
