// The guidance: arrows on every other path cell near the player, a new path for a player who strayed
// (once a cell), the animated marker on the destination map, the arrival and the map changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "navigation/navi_world_fixture.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using kestest::NaviWorldTest;

constexpr int kArrivedMsg = 2309;

class NaviGuide : public NaviWorldTest {
 protected:
  void SetUp() override {
    NaviWorldTest::SetUp();
    field = AddMap("field");
    SetMsgStringForTest(kArrivedMsg, "You have arrived.");
  }
  void TearDown() override {
    SetMsgStringForTest(kArrivedMsg, nullptr);
    NaviWorldTest::TearDown();
  }
  int32_t GuideTo(int32_t x, int32_t y) {
    Navi().GetRouteState().requestTarget = {navikind::kMapCell, field, -1, -1, "field"};
    return Navi().FindRoute(x, y);
  }
  void Draw() {
    ground.Clear();
    Navi().DrawRoute(CMatrix());
  }
  CellStep FirstStep() const { return InstanceCNaviMgr()->GetCellPath().m_steps.front(); }
  CNaviMapInfo* field = nullptr;
};

TEST_F(NaviGuide, ArrowsLieOnOddPathCellsWithinTenOfThePlayer) {
  ASSERT_EQ(GuideTo(45, 10), 9);
  const std::vector<CellStep> steps = Navi().GetCellPath().m_steps;
  ASSERT_GT(steps.size(), 30u);
  // The bright mark is the point whose index ends in the tenth of the second.
  clock.Set(5000 + 300);
  Draw();
  std::vector<std::pair<int32_t, int32_t>> expected, drawn;
  std::vector<uint32_t> colours;
  for (size_t i = 1; i + 1 < steps.size(); i += 2) {
    if (std::abs(steps[i].x - playerX) <= 10 && std::abs(steps[i].y - playerY) <= 10) {
      expected.push_back({steps[i].x, steps[i].y});
      colours.push_back(i % 10 == 3 ? 0xEEFFFFFFu : 0x99FFFFFFu);
    }
  }
  std::vector<uint32_t> drawnColours;
  for (const auto& arrow : ground.arrows) {
    drawn.push_back({arrow.x, arrow.y});
    drawnColours.push_back(arrow.colour);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(drawnColours, colours);
  EXPECT_EQ(expected.size(), 5u);  // cells 11, 13, 15, 17, 19 of the row
}

TEST_F(NaviGuide, APathOfTwoPointsDrawsNothing) {
  ASSERT_EQ(GuideTo(12, 10), 9);
  Navi().GetRouteState().showPath = 1;
  Navi().RunCellPath(10, 10, 11, 10, false);
  ASSERT_EQ(Navi().GetCellPath().m_steps.size(), 2u);
  Draw();
  EXPECT_TRUE(ground.arrows.empty());
  EXPECT_TRUE(ground.sprites.empty());
}

TEST_F(NaviGuide, AStrayPlayerGetsANewPathOnceForEachCell) {
  ASSERT_EQ(GuideTo(45, 10), 9);
  playerX = 10;
  playerY = 40;
  // Walled in: the new path cannot be found, and the old one stays.
  Wall(10, 40, 1);
  Draw();
  EXPECT_EQ(FirstStep().y, 10);
  EXPECT_TRUE(ground.arrows.empty());
  // Free again but on the same cell: not searched again.
  Wall(10, 40, 1, 0);
  Draw();
  EXPECT_EQ(FirstStep().y, 10);
  // A step on: searched from the new cell.
  playerX = 11;
  Draw();
  EXPECT_EQ(FirstStep().x, 11);
  EXPECT_EQ(FirstStep().y, 40);
  Draw();
  EXPECT_FALSE(ground.arrows.empty());
}

TEST_F(NaviGuide, TheMarkerStepsEveryHundredFiftyMillisecondsOnTheDestinationMapOnly) {
  ASSERT_EQ(GuideTo(45, 10), 9);
  clock.Advance(1000);
  Draw();
  std::vector<int32_t> frames{CNaviMgr::GetMarkerFrame()};
  for (uint32_t step : {150u, 100u, 50u, 150u, 150u, 149u, 1u}) {
    clock.Advance(step);
    Draw();
    frames.push_back(CNaviMgr::GetMarkerFrame());
    ASSERT_EQ(ground.sprites.size(), 1u);
    EXPECT_EQ(ground.sprites[0].x, 45);
    EXPECT_EQ(ground.sprites[0].y, 10);
  }
  auto next = [](int32_t f) { return f % 4 + 1; };
  const int32_t f = frames[0];
  EXPECT_EQ(frames,
            (std::vector<int32_t>{f, next(f), next(f), next(next(f)), next(next(next(f))), next(next(next(next(f)))),
                                  next(next(next(next(f)))), next(next(next(next(next(f)))))}));
  ContextPlayer()->m_currentMapName = "elsewhere";
  clock.Advance(500);
  Draw();
  EXPECT_TRUE(ground.sprites.empty());
}

TEST_F(NaviGuide, ArrivalIsWithinFiveCellsOnBothAxes) {
  struct Case {
    int32_t x, y;
    bool arrives;
  };
  for (const Case& c : {Case{50, 15, true}, Case{51, 15, false}, Case{40, 5, true}, Case{45, 16, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
    Navi().ResetRoute(true);
    ASSERT_EQ(GuideTo(45, 10), 9);
    const size_t lines = InstanceUIWindowMgr()->ChatLines().size();
    Navi().OnPlayerCell(c.x, c.y);
    EXPECT_EQ(Navi().GetRouteState().guidanceState, c.arrives ? NaviRouteState::kPreview : NaviRouteState::kGuiding);
    EXPECT_EQ(NewChatLines(lines),
              c.arrives ? std::vector<std::string>{"You have arrived."} : std::vector<std::string>{});
    if (c.arrives) {
      EXPECT_EQ(InstanceUIWindowMgr()->ChatLineColors().back(), 0x62B0FFu);
      // The marker stays on the destination after the arrival.
      EXPECT_TRUE(Navi().IsMarkerShown());
      Draw();
      EXPECT_EQ(ground.sprites.size(), 1u);
    }
  }
}

TEST_F(NaviGuide, ADockedArrivalLeavesNoGuidanceState) {
  ASSERT_EQ(GuideTo(45, 10), 9);
  Navi().GetRouteState().docked = 1;
  Navi().OnPlayerCell(45, 10);
  EXPECT_EQ(Navi().GetRouteState().guidanceState, NaviRouteState::kNoGuidance);
}

TEST_F(NaviGuide, AMapChangeGoesOnWithTheNextLegOrArrives) {
  CNaviMapInfo* town = AddMap("town");
  AddLink(field, 15, 10, town, 5, 5);
  Navi().GetRouteState().requestTarget = {navikind::kWholeMap, town, -1, -1, "town"};
  ASSERT_EQ(Navi().FindRoute(-1, -1), 5);
  ContextPlayer()->m_currentMapName = "town";
  playerX = playerY = 5;
  SetMsgStringForTest(2315, "Navigation >: %s");
  SetMsgStringForTest(2309, "map reached");
  const size_t lines = InstanceUIWindowMgr()->ChatLines().size();
  Navi().OnMapChanged();
  EXPECT_EQ(NewChatLines(lines), (std::vector<std::string>{"map reached", "Navigation >: map reached"}));
  EXPECT_EQ(Navi().GetRouteState().guidanceState, NaviRouteState::kPreview);
  SetMsgStringForTest(2315, nullptr);
}

TEST_F(NaviGuide, AMapChangeWithoutGuidanceLeavesTheWindowAsItWas) {
  UIWindowMgr& windows = *InstanceUIWindowMgr();
  ASSERT_EQ(Navi().GetRouteState().guidanceState, NaviRouteState::kNoGuidance);
  Navi().OnMapChanged();
  EXPECT_EQ(windows.FindWindowById(kWindowIdNavigationV4), nullptr);
  UIWindow* opened = windows.CreateWindowById(kWindowIdNavigationV4);
  ASSERT_NE(opened, nullptr);
  const size_t lines = windows.ChatLines().size();
  Navi().OnMapChanged();
  EXPECT_EQ(windows.FindWindowById(kWindowIdNavigationV4), opened);
  EXPECT_EQ(NewChatLines(lines), std::vector<std::string>{});
  EXPECT_EQ(Navi().GetRouteState().guidanceState, NaviRouteState::kNoGuidance);
  // A shown target opens it again after the change.
  windows.CloseWindowById(kWindowIdNavigationV4);
  windows.DeletePendingWindows();
  Navi().GetRouteState().activeTarget = {navikind::kWholeMap, field, -1, -1, "field"};
  Navi().GetRouteState().guidanceState = NaviRouteState::kPreview;
  Navi().OnMapChanged();
  EXPECT_NE(windows.FindWindowById(kWindowIdNavigationV4), nullptr);
}

TEST_F(NaviGuide, ResettingWithoutTargetsKeepsTheListAndTheMarker) {
  ASSERT_EQ(GuideTo(45, 10), 9);
  Navi().GetRouteState().targets = {{navikind::kWholeMap, field, -1, -1, "field"}};
  Navi().ResetRoute(false);
  EXPECT_TRUE(Navi().IsMarkerShown());
  EXPECT_EQ(Navi().GetTargetCount(), 1);
  EXPECT_EQ(Navi().GetRequestTarget(), CNaviTargetRecord());
  Navi().ResetRoute(true);
  EXPECT_EQ(Navi().GetTargetCount(), 0);
  Navi().ClearDestination();
  EXPECT_FALSE(Navi().IsMarkerShown());
}

TEST(NaviImage, CellsProjectIntoTheSquareImageCentred) {
  const CNaviMapInfo wide(0, "wide", "", 200, 100, CNaviMapInfo::kOrdinaryKind);
  const CNaviMapInfo tall(0, "tall", "", 100, 200, CNaviMapInfo::kOrdinaryKind);
  EXPECT_EQ(CNaviMgr::CellToImage(&wide, 0, 0, 126), (NaviImagePoint{0, 95}));
  EXPECT_EQ(CNaviMgr::CellToImage(&wide, 200, 100, 126), (NaviImagePoint{126, 32}));
  EXPECT_EQ(CNaviMgr::CellToImage(&tall, 0, 0, 126), (NaviImagePoint{31, 126}));
  EXPECT_EQ(CNaviMgr::CellToImage(nullptr, 5, 5, 126), (NaviImagePoint{-1, -1}));
}

}  // namespace
