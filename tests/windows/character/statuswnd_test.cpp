// The status window: where the raise arrows stand for the points and costs, the raise request and
// its refusal, the attack speed, the bonus placement by the width of the base value, the hot spots
// in column order, and the minimised height kept in the saved record.
#include "windows/character/statuswnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/ownplayervalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/controls/uibutton.h"
#include "ui/uirectinfo.h"

namespace {

using Status = UIStatusWnd;

TEST(StatusRules, AttackSpeedAndBonusPlacement) {
  EXPECT_EQ(Status::AttackSpeed(1560), 44);
  EXPECT_EQ(Status::AttackSpeed(2000), 0);
  const Status::BonusPlace small = Status::BonusPlacement(99);
  EXPECT_EQ(small.plusX, 51);
  EXPECT_EQ(small.bonusX, 58);
  EXPECT_EQ(small.dy, 0);
  const Status::BonusPlace wide = Status::BonusPlacement(100);
  EXPECT_EQ(wide.plusX, 56);
  EXPECT_EQ(wide.bonusX, 62);
  EXPECT_EQ(wide.dy, 2);
  EXPECT_LT(wide.plusHeight, small.plusHeight);
}

TEST(StatusRules, HotSpotEdgesInColumnOrder) {
  struct Case {
    int x, y, text;  // -1: no spot
  };
  const Case cases[] = {
      {9, 28, 3112},    // (25, 22): the first pixel, sx - 16 and sy + 6
      {36, 40, 3112},   // sx + 11, sy + 18: the last
      {37, 28, -1},     // sx + 12 is outside
      {9, 41, -1},      // between the rows: STR ends at sy + 18, AGI starts at 38 + 6
      {9, 44, 3113},    // AGI
      {8, 28, -1},      // sx - 17
      {112, 92, 3123},  // the status points in the middle column
      {194, 76, 3127},  // attack speed, the third column
      {194, 92, -1},    // nothing below it
  };
  for (const Case& c : cases) {
    const Status::HotSpot* spot = Status::HotSpotAt(c.x, c.y);
    EXPECT_EQ(spot ? spot->text : -1, c.text) << c.x << "," << c.y;
  }
}

class StatusWindow : public kestest::UiHarness {
 protected:
  Status* Open() { return dynamic_cast<Status*>(Manager().CreateWindowById(Status::kWindowId)); }
  UIRectInfo& Record() { return Manager().GetRectInfo("STATUSWNDINFO"); }
  void SetCosts(std::vector<int32_t> costs) {
    for (size_t i = 0; i < costs.size(); ++i) context->m_statusPointCosts[i] = costs[i];
  }
  kestest::ScopedClientContext context;
};

TEST_F(StatusWindow, ArrowsStandBesideTheStatsThePointsAfford) {
  Record() = UIRectInfo{};
  Status* w = Open();
  ASSERT_NE(w, nullptr);
  OwnPlayer.statusPoints = 5;
  SetCosts({2, 5, 6, 0, 5, 9});
  w->HandleMessage(nullptr, kWndMsgRefreshStatus, 0, 0, 0, 0);
  const int expected[] = {79, 79, -261, -261, 79, -261};
  for (int i = 0; i < Status::kStatCount; ++i) {
    EXPECT_EQ(w->RaiseButton(i)->GetX(), expected[i]) << i;
    EXPECT_EQ(w->RaiseButton(i)->GetY(), Status::kRowOffsets[static_cast<size_t>(i)] + Status::kValueTop) << i;
  }
  OwnPlayer.Reset();
}

TEST_F(StatusWindow, ARaiseAsksTheModeOnlyWhenThePointsReachTheCost) {
  struct Case {
    int32_t points, cost;
    bool sent;
  };
  const Case cases[] = {{5, 2, true}, {5, 5, true}, {4, 5, false}, {5, 0, false}};
  for (const Case& c : cases) {
    std::vector<std::pair<int, intptr_t>> heard = kestest::RunInMode(
        kModeGame,
        [&] {
          Record() = UIRectInfo{};
          Status* w = Open();
          ASSERT_NE(w, nullptr);
          OwnPlayer.statusPoints = c.points;
          SetCosts({c.cost, 0, 0, 0, 0, 0});
          w->HandleMessage(nullptr, kWndMsgCommand, Status::kCmdRaiseFirst, 0, 0, 0);
          Manager().CloseWindowById(Status::kWindowId);
        },
        nullptr);
    const bool sent = !heard.empty() && heard.back() == std::make_pair(static_cast<int>(kReqRaiseStatus), intptr_t{13});
    EXPECT_EQ(sent, c.sent) << c.points << " points, cost " << c.cost;
  }
  OwnPlayer.Reset();
}

TEST_F(StatusWindow, ASavedHeightOfSeventeenReopensMinimised) {
  Record() = UIRectInfo{};
  Record().x = 100, Record().y = 50, Record().width = 280, Record().height = 17, Record().orgHeight = 120;
  Status* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsMinimized());
  EXPECT_EQ(w->GetX(), 100);
  w->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0);
  EXPECT_EQ(w->GetHeight(), Status::kHeight);
  w->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kMinimizeButtonId, 0, 0, 0);
  w->SaveLayout();
  EXPECT_EQ(Record().height, 17);
  EXPECT_EQ(Record().orgHeight, 120);
  // A record off the screen falls back to the default place, unminimised.
  Manager().CloseWindowById(Status::kWindowId);
  Frame();
  Record().x = 900;
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsMinimized());
  EXPECT_EQ(w->GetX(), 185);
}

}  // namespace
