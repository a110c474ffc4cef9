// The star sphere and ring: their durations, cues, fade (kept within 0 to 255), sizes and ring
// arcs; the triangle shot's steps, short-shot speed, start delay, screen turn and shots that have
// nowhere to go.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/classes/effectmath.h"
#include "effects/classes/staremperoreffect.h"
#include "effects/classes/triangleshotarrow.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

using StarBurstShotTest = kestest::PooledEffectTest;

// The sphere's scale after the steps: its local matrix's first element (the turn keeps m11).
float SphereScale(const CParticle& quad) { return quad.m_localMatrix.m11; }

TEST_F(StarBurstShotTest, TheGrowingStarLastsThirtyStepsWithoutCues) {
  for (int32_t kind : {CStarEmperorEffect::kGrowKind, 4321}) {
    CStarEmperorEffect star;
    star.SetKind(kind);
    star.OnCreate();
    star.OnStart();
    EXPECT_EQ(star.GetDuration(), 30) << kind;
    EXPECT_TRUE(star.GetCues().empty()) << kind;
    ASSERT_EQ(star.Sphere().size(), 72u);
    ASSERT_EQ(star.Ring().size(), 10u);
    for (int step = 0; step <= 14; ++step) star.Update();
    EXPECT_EQ(star.Sphere()[0]->m_alpha, 255) << "step 14";
    EXPECT_NEAR(SphereScale(*star.Sphere()[0]), 14.95f, 1e-4f);
    for (int step = 15; step <= 29; ++step) star.Update();
    EXPECT_EQ(star.Sphere()[0]->m_alpha, 0) << "step 29";
    EXPECT_EQ(star.Ring()[3]->m_alpha, 0);
    star.Release();
  }
}

TEST_F(StarBurstShotTest, TheBurstShrinksToNothingAtStepThirtyAndItsAlphaStaysAByte) {
  CStarEmperorEffect star;
  star.SetKind(CStarEmperorEffect::kBurstKind);
  star.OnCreate();
  star.OnStart();
  EXPECT_EQ(star.GetDuration(), 60);
  ASSERT_EQ(star.GetCues().size(), 2u);
  EXPECT_EQ(star.GetCues()[0].frame, 1);
  EXPECT_EQ(star.GetCues()[1].frame, 31);
  struct Case {
    int step;
    int32_t alpha;
  };
  const Case cases[] = {{0, 255}, {1, 255}, {15, 255}, {16, 238}, {29, 17}, {30, 0}, {44, 238}, {59, 255}};
  int done = 0;
  for (const Case& c : cases) {
    for (; done <= c.step; ++done) star.Update();
    EXPECT_EQ(star.Sphere()[5]->m_alpha, c.alpha) << c.step;
    EXPECT_EQ(star.Ring()[0]->m_alpha, c.alpha) << c.step;
    if (c.step == 30) {
      EXPECT_FLOAT_EQ(SphereScale(*star.Sphere()[5]), 0.0f);
      EXPECT_FLOAT_EQ(star.Ring()[0]->m_corners[0].x, 0.0f);
    }
  }
  for (int age = 0; age < 60; ++age) {
    EXPECT_GE(star.FadeFor(age), 0) << age;
    EXPECT_LE(star.FadeFor(age), 255) << age;
  }
  star.Release();
}

TEST_F(StarBurstShotTest, RingQuadJSpansThirtySixDegreesAndSmallRingsAreDiscs) {
  CStarEmperorEffect star;
  star.SetKind(CStarEmperorEffect::kGrowKind);
  star.OnCreate();
  star.Update();  // a = 1: the outer radius is under 12
  for (int j = 0; j < 10; ++j) {
    const CParticle& quad = *star.Ring()[static_cast<size_t>(j)];
    const float r = std::hypot(quad.m_corners[0].x, quad.m_corners[0].y);
    EXPECT_NEAR(quad.m_corners[0].x, EffectCos(36 * j) * r, 1e-4f) << j;
    EXPECT_NEAR(quad.m_corners[1].y, EffectSin(36 * j + 36) * r, 1e-4f) << j;
    EXPECT_FLOAT_EQ(quad.m_corners[2].x, 0.0f) << "inner radius 0 while the outer is 12 or less";
  }
  for (int i = 0; i < 20; ++i) star.Update();
  const CParticle& quad = *star.Ring()[0];
  const float outer = std::hypot(quad.m_corners[0].x, quad.m_corners[0].y);
  const float inner = std::hypot(quad.m_corners[2].x, quad.m_corners[2].y);
  EXPECT_NEAR(outer - inner, 12.0f, 1e-3f);
  star.Release();
}

class TriangleShotTest : public kestest::PooledEffectTest {
 protected:
  CTriangleShotArrow& Shot(CVec3 from, CVec3 to, int32_t gid) {
    kestest::TestActor& target = AddWorldActor<kestest::TestActor>(gid);
    target.m_pos = to;
    shot.SetPosition(from);
    shot.SetSource(gid);
    shot.OnCreate();
    return shot;
  }
  void TearDown() override {
    shot.Release();
    PooledEffectTest::TearDown();
  }
  CTriangleShotArrow shot;
};

TEST_F(TriangleShotTest, AShortShotFliesFasterAndLivesForFiveSteps) {
  Shot(CVec3{0, 0, 0}, CVec3{20, 0, 0}, 8801);
  EXPECT_FLOAT_EQ(shot.SpeedFactor(), 2.0f);
  EXPECT_FLOAT_EQ(shot.StepVector().x, 20.0f * 0.25f);
  EXPECT_FLOAT_EQ(shot.GetPosition().x, 4.0f) << "it starts 4 units along the way";
  int steps = 0;
  while (shot.IsAlive() && steps < 100) {
    shot.Update();
    ++steps;
  }
  EXPECT_EQ(steps, 5) << "counter values 0 to 4";
}

TEST_F(TriangleShotTest, ANormalShotEndsFourUnitsBeyondItsTarget) {
  Shot(CVec3{0, 0, 0}, CVec3{0, 0, 80}, 8802);
  EXPECT_FLOAT_EQ(shot.SpeedFactor(), 1.0f);
  int steps = 0;
  while (shot.IsAlive() && steps < 100) {
    shot.Update();
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_NEAR(shot.GetPosition().z, 84.0f, 1e-3f);
  EXPECT_FLOAT_EQ(shot.GetPosition().y, -10.0f);
}

TEST_F(TriangleShotTest, AStartDelayOfAHundredWaitsSevenSteps) {
  Shot(CVec3{0, 0, 0}, CVec3{0, 0, 80}, 8803);
  shot.SetStartDelay(100);
  int waited = 0;
  while (shot.StartDelay() > 0) {
    shot.Update();
    ++waited;
    ASSERT_EQ(shot.StepCounter(), 0);
  }
  EXPECT_EQ(waited, 7);
  EXPECT_EQ(shot.StartDelay(), -12);
}

TEST_F(TriangleShotTest, AShotWithoutSourceOrDistanceEndsAtOnce) {
  shot.SetPosition(CVec3{5, 0, 5});
  shot.OnCreate();
  EXPECT_FALSE(shot.IsAlive()) << "a source that never resolved";
  shot.Release();
  CTriangleShotArrow still;
  kestest::TestActor& target = AddWorldActor<kestest::TestActor>(8804);
  target.m_pos = CVec3{5, 0, 5};
  still.SetPosition(CVec3{5, 0, 5});
  still.SetSource(8804);
  still.OnCreate();
  EXPECT_FALSE(still.IsAlive()) << "a source on the start";
  still.Update();
  EXPECT_FALSE(std::isnan(still.GetPosition().x));
  still.Release();
}

TEST(TriangleShotTurn, TheScreenAngleIsBroughtIntoOneTurnAndTurnedBack) {
  struct Case {
    float angle, turn;
  };
  const Case cases[] = {{400, 320}, {0, 360}, {-90, 90}, {359, 1}, {360, 360}, {90, 270}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CTriangleShotArrow::ArrowTurn(c.angle), c.turn) << c.angle;
}

}  // namespace
