// The floor circles and the song ring: the circles' turn wrapping at 360 and staying half a turn
// apart, the ring's shown height over its life, its closing column and its end at 350 steps.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/classes/commonflooreffect.h"
#include "effects/classes/friggsongeffect.h"
#include "effects/classes/ringstrip.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

using FloorEffectsTest = kestest::PooledEffectTest;

TEST_F(FloorEffectsTest, TheCirclesTurnSixDegreesAStepHalfATurnApartAndWrapAt360) {
  CCommonFloorEffect floor;
  floor.OnCreate();
  ASSERT_EQ(floor.Circles().size(), 2u);
  EXPECT_EQ(floor.Circles()[0]->m_alpha, 90);
  for (int step = 1; step <= 200; ++step) {
    floor.Update();
    const float a = floor.Circles()[0]->m_angle, b = floor.Circles()[1]->m_angle;
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
    EXPECT_FLOAT_EQ(std::fmod(b - a + 360.0f, 360.0f), 180.0f) << step;
  }
  floor.Circles()[0]->m_angle = 354.0f;
  floor.Update();
  EXPECT_EQ(floor.Circles()[0]->m_angle, 0.0f) << "354 + 6 wraps to 0";
  floor.Circles()[0]->m_angle = -10.0f;
  floor.Update();
  EXPECT_EQ(floor.Circles()[0]->m_angle, 356.0f) << "below 0 takes a turn back";
  floor.Release();
  EXPECT_EQ(ParkedPlain(), 2u);
}

TEST_F(FloorEffectsTest, TheCircleLiesFlatScaledByFive) {
  CCommonFloorEffect floor;
  floor.OnCreate();
  floor.Update();
  const CMatrix& m = floor.Circles()[0]->m_localMatrix;
  // A unit square corner (1, 0, 0) stays in the ground plane (y 0) at distance 5.
  const CVec3 corner = m.Transform({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(corner.y, 0.0f, 1e-4f);
  EXPECT_NEAR(std::sqrt(corner.x * corner.x + corner.z * corner.z), 5.0f, 1e-4f);
  const CVec3 up = m.Transform({0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(up.y, 0.0f, 1e-4f) << "the square's own y axis lies on the ground too";
  floor.Release();
}

TEST_F(FloorEffectsTest, TheRingsShownHeightFollowsItsAge) {
  struct Case {
    int32_t age;
    float shown;
    float heightAfter;
  };
  for (const Case& c : {Case{0, 1.0f, 120.0f}, Case{19, 1.0f, 120.0f}, Case{20, 0.0f, 120.0f},
                        Case{110, 120.0f, 120.0f}, Case{140, 103.923f, 120.0f}, Case{141, 118.3f, 118.3f}}) {
    float height = 120.0f;
    EXPECT_NEAR(CFriggSongEffect::ShownHeight(c.age, height), c.shown, 1e-3f) << c.age;
    EXPECT_NEAR(height, c.heightAfter, 1e-3f) << c.age;
  }
  float height = 0.2f;
  EXPECT_EQ(CFriggSongEffect::ShownHeight(200, height), 0.0f) << "the decay stops at 0";
}

TEST_F(FloorEffectsTest, TheRingSwellsSinksAndEndsAt350) {
  CFriggSongEffect ring;
  EXPECT_EQ(ring.GetDuration(), 350);
  ring.OnCreate();
  ASSERT_EQ(ring.Columns().size(), 22u);
  const CParticle& column = *ring.Columns()[5];
  EXPECT_EQ(column.m_alpha, 50);
  EXPECT_EQ(column.m_green, 200);
  for (int step = 0; step < 111; ++step) ring.Step(0);
  // Age 110 was the last update: 120 shown, stretched by 1.1 %.
  EXPECT_NEAR(column.m_values[CFriggSongEffect::kShownHeightValue].f, 120.0f, 1e-3f);
  const CVec3 top = column.m_localMatrix.Transform({0.0f, -120.0f, 0.0f});
  EXPECT_NEAR(top.y, -1.32f * 120.0f, 1e-2f);
  for (int step = 111; step < 349; ++step) ring.Step(0);
  EXPECT_EQ(column.m_values[CFriggSongEffect::kShownHeightValue].f, 0.0f);
  EXPECT_TRUE(ring.IsAlive());
  ring.Step(0);
  EXPECT_FALSE(ring.IsAlive()) << "350 steps";
  ring.Release();
}

TEST_F(FloorEffectsTest, TheRingsColumnsJoinIntoAClosedWallAndTheEndsStaySquares) {
  CFriggSongEffect ring;
  ring.OnCreate();
  ASSERT_EQ(ring.Columns().size(), 22u);
  for (int c = 2; c <= 20; ++c) {
    const CParticle& here = *ring.Columns()[static_cast<size_t>(c)];
    const CParticle& before = *ring.Columns()[static_cast<size_t>(c - 1)];
    EXPECT_EQ(here.m_corners[2].x, before.m_corners[3].x) << c;  // bottom-left = the previous bottom-right
    EXPECT_EQ(here.m_corners[0].y, before.m_corners[1].y) << c;
  }
  const CParticle& closing = *ring.Columns()[20];
  EXPECT_NEAR(closing.m_corners[3].x, 2.5f, 1e-5f) << "column 20 ends on the start angle";
  EXPECT_NEAR(closing.m_corners[3].z, 0.0f, 1e-5f);
  EXPECT_NEAR(closing.m_corners[1].y, -120.0f, 1e-4f);
  ScreenVertex unit[4];
  CParticle::GetUnitQuad(unit);
  for (size_t end : {size_t{0}, size_t{21}}) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ring.Columns()[end]->m_corners[k].x, unit[k].x) << end;
  }
  ring.Release();
}

}  // namespace
