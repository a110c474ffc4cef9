// The world map layer's geometry: an arrow's corners while it grows and when it arrives, an
// airship's dashes and their alphas for a distance travelled, pieces of no length drawing nothing,
// the service sprite kept below the top, and the highlight chain (no line before the first, a map
// of another world breaking the chain, the end flag only on the target).
#include "windows/mapchat/worldmaplayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kLayerTestTolerance = 0.001f;

void ExpectCorners(const WorldMapQuad& quad, const std::vector<ScreenPoint>& corners, const char* what) {
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad.corners[i].x, corners[i].x, kLayerTestTolerance) << what << " corner " << i;
    EXPECT_NEAR(quad.corners[i].y, corners[i].y, kLayerTestTolerance) << what << " corner " << i;
  }
}

// From (0, 0) in a box of 20 round it to (100, 0) in another: the body starts at the first box's
// edge (x 10) and ends at the second's (x 90), its far side 10 below.
TEST(WorldMapLayer, TheArrowGrowsBetweenTheBoxEdgesAndLosesItsHead) {
  const WorldViewRect from{-10, -10, 10, 10}, to{90, -10, 110, 10};
  const RouteArrowQuads half = MakeRouteArrow({0, 0}, {100, 0}, from, to, 10, 20, 0.5f, 0xAAFFFFFF);
  ASSERT_EQ(half.body.size(), 1u);
  ExpectCorners(half.body[0], {{10, 0}, {0, 10}, {50, 0}, {50, 10}}, "half body");
  ASSERT_EQ(half.head.size(), 1u);
  ExpectCorners(half.head[0], {{40, 5}, {40, -5}, {40, 15}, {60, 5}}, "head");
  EXPECT_EQ(half.body[0].colour, 0xAAFFFFFFu);

  const RouteArrowQuads whole = MakeRouteArrow({0, 0}, {100, 0}, from, to, 10, 20, 1, 0xAAFFFFFF);
  ASSERT_EQ(whole.body.size(), 1u);
  ExpectCorners(whole.body[0], {{10, 0}, {0, 10}, {90, 0}, {100, 10}}, "whole body");
  EXPECT_TRUE(whole.head.empty()) << "an arrow that arrived has no head";
}

TEST(WorldMapLayer, PiecesOfNoLengthDrawNothing) {
  const WorldViewRect box{0, 0, 10, 10};
  const RouteArrowQuads arrow = MakeRouteArrow({5, 5}, {5, 5}, box, box, 10, 20, 0.5f, 0xFFFFFFFF);
  EXPECT_TRUE(arrow.body.empty());
  EXPECT_TRUE(arrow.head.empty());
  const AirshipQuads still = MakeAirship({5, 5}, {5, 5}, 16, 16, 20, 0.5f, 0xFFFFFFFF, 6);
  EXPECT_TRUE(still.trail.empty());
  EXPECT_TRUE(still.icon.empty());
  const AirshipQuads lost =
      MakeAirship({0, 0}, {100, 0}, 16, 16, 20, std::numeric_limits<float>::quiet_NaN(), 0xFFFFFFFF, 6);
  EXPECT_TRUE(lost.trail.empty());
  EXPECT_TRUE(lost.icon.empty());
}

// 100 pixels travelled on a long segment: dashes start every 24 pixels 6 above the line; the one
// at 0 lies just over 100 behind the ship and is left out, the next three go from faint to opaque.
TEST(WorldMapLayer, TheTrailRunsOnlyJustBehindTheShip) {
  const AirshipQuads ship = MakeAirship({0, 0}, {1000, 0}, 16, 16, 20, 0.1f, 0xFFFFFFFF, 6);
  ASSERT_EQ(ship.trail.size(), 3u);
  const uint32_t alphas[] = {0x33, 0x66, 0x99};
  for (size_t k = 0; k < ship.trail.size(); ++k) {
    const float start = 24.0f * static_cast<float>(k + 1);
    ExpectCorners(ship.trail[k], {{start, -6}, {start, 10}, {start + 16, -6}, {start + 16, 10}}, "dash");
    EXPECT_EQ(ship.trail[k].colour >> 24, alphas[k]);
  }
  ASSERT_EQ(ship.icon.size(), 1u);
  ExpectCorners(ship.icon[0], {{136, 22}, {136, -18}, {96, 22}, {96, -18}}, "icon");
  const AirshipQuads arrived = MakeAirship({0, 0}, {1000, 0}, 16, 16, 20, 1, 0xFFFFFFFF, 6);
  EXPECT_TRUE(arrived.icon.empty());
  const AirshipQuads far = MakeAirship({0, 0}, {1000, 0}, 16, 16, 20, 1e6f, 0xFFFFFFFF, 6);
  EXPECT_LE(far.trail.size(), 5u) << "only dashes within reach of the ship";
  EXPECT_TRUE(far.icon.empty());
  for (const WorldMapQuad& dash : far.trail) EXPECT_LE(dash.colour >> 24, 0xFFu) << "the alpha never wraps";
}

TEST(WorldMapLayer, TheServiceSpriteStaysBelowTheTop) {
  struct Case {
    int y;
    int top;
  };
  const Case cases[] = {{10, 23}, {40, 23}, {53, 23}, {54, 24}, {200, 170}};
  for (const Case& c : cases) {
    const WorldViewRect r = ServiceSpriteRect(100, c.y, 40, 60, 60, 0.5f);
    EXPECT_EQ(r.top, c.top) << c.y;
    EXPECT_EQ(r.bottom - r.top, 30) << c.y;
    EXPECT_EQ(r.left, 90);
    EXPECT_EQ(r.right, 110);
  }
}

class HighlightChain : public testing::Test {
 protected:
  void SetUp() override {
    for (int w = 0; w < 2; ++w) {
      auto world = std::make_unique<CWorldViewWorld>("W" + std::to_string(w), "");
      for (int m = 0; m < 3; ++m) {
        const std::string name = "m" + std::to_string(w) + std::to_string(m) + ".rsw";
        const int x = m * 100;
        world->AddMap(150, name, std::make_unique<CWorldViewMap>(WorldViewRect{x, 0, x + 20, 40}, name, "", ""));
      }
      view.m_worlds.push_back(std::move(world));
    }
  }
  CWorldViewData view;
};

TEST_F(HighlightChain, LinesJoinNeighboursOfTheShownWorldAndTheFlagMarksTheTarget) {
  for (const char* name : {"m00.rsw", "m01.rsw", "m10.rsw", "m02.rsw"}) ASSERT_TRUE(view.AddRouteMark(name));
  const HighlightChainPlan plan = PlanHighlightChain(view, "m02.rsw", 8, 6);
  ASSERT_EQ(plan.boxes.size(), 3u);
  EXPECT_EQ(plan.boxes[0], (WorldViewRect{1, 1, 18, 38}));
  ASSERT_EQ(plan.lines.size(), 1u) << "none before the first, none across the other world's map";
  EXPECT_FLOAT_EQ(plan.lines[0].first.x, 10);
  EXPECT_FLOAT_EQ(plan.lines[0].second.x, 110);
  EXPECT_TRUE(plan.endFlag);
  EXPECT_EQ(plan.endX, 201 + 9 - 8);
  EXPECT_EQ(plan.endY, 1 + 19 - 6);
  EXPECT_FALSE(PlanHighlightChain(view, "m01.rsw", 8, 6).endFlag) << "only the last highlight is the target";
  view.m_currentWorld = 1;
  const HighlightChainPlan other = PlanHighlightChain(view, "m02.rsw", 8, 6);
  EXPECT_EQ(other.boxes.size(), 1u);
  EXPECT_TRUE(other.lines.empty());
  EXPECT_FALSE(other.endFlag);
}

}  // namespace
