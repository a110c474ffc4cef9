// The storm kick: the blades' funnel of narrowing squares, their turn below zero, the clouds'
// fades by kind, the master's four turns, and the cue.
#include "effects/classes/stormkickeffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/classes/effectmath.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
#include "support/gfx_fixture.h"
#include "support/pooled_effects.h"

namespace {

class StormKickTest : public kestest::PooledEffectTest {
 protected:
  void Make(CStormKickEffect& storm, int32_t kind, int32_t master = 0) {
    storm.SetKind(kind);
    storm.SetMaster(master);
    storm.OnCreate();
    storm.OnStart();
  }
};

TEST_F(StormKickTest, BladesNarrowAsTheyClimbDown) {
  CStormKickEffect storm;
  Make(storm, CStormKickEffect::kStormKick);
  ASSERT_EQ(storm.Blades().size(), 10u);
  EXPECT_EQ(storm.Clouds().size(), 168u);
  EXPECT_EQ(storm.GetDuration(), 100);
  const float radii[] = {40, 36, 32.4f, 29.2f, 26.4f, 24, 22, 20.4f, 19.2f, 18.4f};
  for (int i = 0; i < 10; ++i) {
    const CParticle& blade = *storm.Blades()[i];
    for (const ScreenVertex& corner : blade.m_corners) {
      EXPECT_NEAR(std::hypot(corner.x, corner.z), radii[i], 1e-3f) << i;
      EXPECT_FLOAT_EQ(corner.y, -51.0f + 5.0f * static_cast<float>(i)) << i;
    }
    // The bottom-left corner stands at the blade's turn.
    const int32_t a = EffectDegree(static_cast<int32_t>(45.0f * static_cast<float>(i) + blade.m_angle));
    EXPECT_NEAR(blade.m_corners[2].x, radii[i] * EffectCos(a), 1e-3f) << i;
  }
  ASSERT_EQ(storm.GetCues().size(), 1u);
  EXPECT_EQ(storm.GetCues()[0].frame, 5);
  storm.Release();
}

TEST_F(StormKickTest, ABladeTurnsOnBelowZeroAndDrawsTheSameTurn) {
  CStormKickEffect storm;
  Make(storm, CStormKickEffect::kStormKick);
  CParticle& blade = *storm.Blades()[0];
  blade.m_angle = 2.0f;
  storm.Update();
  EXPECT_LE(blade.m_angle, -1.0f);
  EXPECT_GE(blade.m_angle, -3.0f);
  for (int i = 0; i < 300; ++i) {
    storm.Update();
    ASSERT_LE(blade.m_angle, 0.0f);
    ASSERT_GE(blade.m_angle, -359.0f);
    CMatrix turn;
    turn.MakeYRotation(DegreesToRadians(static_cast<float>(EffectDegree(static_cast<int32_t>(blade.m_angle)))));
    ASSERT_NEAR(blade.m_localMatrix.m00, turn.m00, 1e-3f);
    ASSERT_NEAR(blade.m_localMatrix.m02, turn.m02, 1e-3f);
  }
  storm.Release();
}

TEST_F(StormKickTest, CloudsFadeByKindAndOpenToAHalfCircle) {
  struct Case {
    int32_t kind;
    int32_t peak;
    int peakAfter;
    int goneAfter;
  };
  for (const Case& c :
       {Case{CStormKickEffect::kStormKick, 12, 12, 63}, Case{CStormKickEffect::kCloudsOnly, 93, 31, 62}}) {
    CStormKickEffect storm;
    Make(storm, c.kind);
    const CParticle& cloud = *storm.Clouds()[5];
    int32_t peak = 0;
    int peakAt = 0;
    for (int update = 1; update <= c.goneAfter; ++update) {
      storm.Update();
      if (update == 1) {
        // An arc of 33: the columns stand one degree apart.
        EXPECT_EQ(cloud.m_values[CStormKickEffect::kArc].i, 33);
      }
      if (cloud.m_alpha > peak) {
        peak = cloud.m_alpha;
        peakAt = update;
      }
    }
    EXPECT_EQ(peak, c.peak) << c.kind;
    EXPECT_EQ(peakAt, c.peakAfter) << c.kind;
    EXPECT_EQ(cloud.m_alpha, 0) << c.kind;
    EXPECT_EQ(cloud.m_values[CStormKickEffect::kArc].i, 180);
    if (c.kind == CStormKickEffect::kCloudsOnly) {
      EXPECT_TRUE(storm.Blades().empty());
      EXPECT_EQ(storm.GetDuration(), 60);
      EXPECT_TRUE(storm.GetCues().empty());
    }
    storm.Release();
  }
}

TEST_F(StormKickTest, TheMasterTurnsThirtyDegreesForFortyEightSteps) {
  auto& master = AddWorldActor<kestest::TestActor>(77);
  CStormKickEffect storm;
  Make(storm, CStormKickEffect::kStormKick, 77);
  int turns = 0;
  while (storm.IsAlive()) {
    const float before = master.m_direction;
    storm.Step(77);
    if (master.m_direction != before) ++turns;
    ASSERT_LE(master.m_direction, 360.0f);
  }
  EXPECT_EQ(turns, CStormKickEffect::kTurningSteps);
  EXPECT_EQ(storm.GetFrameCounter(), 100);
  storm.Release();
  EXPECT_EQ(ParkedPlain(), 178u);
}

TEST_F(StormKickTest, BladesAndAllButTheFirstColumnOfEachBandAreDrawn) {
  kestest::RecordingGraphics graphics;
  view.m_viewMatrix.MakeTranslation(0.0f, 0.0f, 200.0f);
  CStormKickEffect storm;
  Make(storm, CStormKickEffect::kStormKick);
  for (int i = 0; i < 30; ++i) storm.Update();
  storm.Render();
  for (const CParticle* blade : storm.Blades()) {
    EXPECT_EQ(blade->m_polygon.quad[0].diffuse >> 24, static_cast<uint32_t>(blade->m_alpha));
    EXPECT_GT(blade->m_polygon.quad[0].rhw, 0.0f);
    EXPECT_EQ(blade->m_polygon.destBlend, static_cast<uint32_t>(CParticle::kDefaultDestBlend));
  }
  for (const CParticle* cloud : storm.Clouds()) {
    const bool drawn = cloud->m_polygon.quad[0].rhw > 0.0f;
    EXPECT_EQ(drawn, cloud->m_tags[CStormKickEffect::kColumnTag] > 0) << cloud->m_tags[CStormKickEffect::kColumnTag];
    if (!drawn) continue;
    const int c = cloud->m_tags[CStormKickEffect::kColumnTag];
    EXPECT_FLOAT_EQ(cloud->m_polygon.quad[0].u, static_cast<float>(c - 1) / 21.0f);
    EXPECT_FLOAT_EQ(cloud->m_polygon.quad[1].u, static_cast<float>(c) / 21.0f);
  }
  storm.Release();
}

}  // namespace
