// The rotating effects: the circling icon and its trailing copies, and the cloud bands whose
// running state fans each band's columns out, opens their arcs up to a half circle and fades them.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/classes/effectmath.h"
#include "effects/classes/rotateitemeffect.h"
#include "effects/classes/rotatelineeffect.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

using RotateEffectTest = kestest::PooledEffectTest;

TEST_F(RotateEffectTest, IconsLieStillForFiveFramesThenCopiesTrailTheLeader) {
  CRotateItemEffect circle;
  circle.OnCreate();
  ASSERT_EQ(circle.Icons().size(), 4u);
  for (int frame = 0; frame < CRotateItemEffect::kStartFrame; ++frame) circle.Step(0);
  for (const CParticle* icon : circle.Icons()) {
    EXPECT_EQ(icon->m_alpha, 255);
    EXPECT_TRUE(icon->m_localMatrix.IsIdentity()) << "unscaled on the position";
    EXPECT_EQ(icon->m_age, CRotateItemEffect::kStartFrame);
  }
  // The leader turns 18 degrees an update: from 342 it comes to 0, and the copies wrap behind it.
  circle.Icons()[0]->m_angle = 342.0f;
  circle.Step(0);
  struct Expected {
    float angle;
    int32_t alpha;
  };
  const Expected expected[] = {{0.0f, 255}, {355.0f, 105}, {350.0f, 80}, {345.0f, 55}};
  for (int i = 0; i < 4; ++i) {
    const CParticle* icon = circle.Icons()[i];
    EXPECT_EQ(icon->m_angle, expected[i].angle) << i;
    EXPECT_EQ(icon->m_alpha, expected[i].alpha) << i;
    const int32_t a = static_cast<int32_t>(expected[i].angle);
    EXPECT_NEAR(icon->m_localMatrix.tx, EffectCos(a) * 13.0f, 1e-4f) << i;
    EXPECT_NEAR(icon->m_localMatrix.ty, -8.0f, 1e-4f) << i;
    EXPECT_NEAR(icon->m_localMatrix.tz, EffectSin(a) * 13.0f, 1e-4f) << i;
  }
  EXPECT_EQ(circle.Icons()[0]->m_destBlend, CParticle::kInverseSrcAlpha);
  while (circle.IsAlive()) circle.Step(0);
  EXPECT_EQ(circle.GetFrameCounter(), CEffect::kDefaultDuration);
  circle.Release();
  EXPECT_EQ(ParkedPlain(), 4u);
}

class RotateLineTest : public kestest::PooledEffectTest {
 protected:
  static const CParticle& Column(const CRotateLineEffect& bands, int band, int column) {
    return *bands.Columns()[static_cast<size_t>(band * CRotateLineEffect::kColumnCount + column)];
  }
};

TEST_F(RotateLineTest, TheRunningStateFansTheColumnsOutAndJoinsTheirEdges) {
  CRotateLineEffect bands;
  bands.OnCreate();
  ASSERT_EQ(bands.Columns().size(), 84u);
  bands.Step(0);
  for (int band = 0; band < CRotateLineEffect::kBandCount; ++band) {
    for (int c = 0; c < CRotateLineEffect::kColumnCount; ++c) {
      const CParticle& p = Column(bands, band, c);
      EXPECT_EQ(p.m_angle, static_cast<float>(EffectDegree(90 * band + 5 * (c + 1)))) << band << "," << c;
      EXPECT_EQ(p.m_values[CRotateLineEffect::kArc].i, 30 + 3 * (c + 1)) << band << "," << c;
      EXPECT_EQ(p.m_alpha, 50 + c + 1) << band << "," << c;
      EXPECT_EQ(p.m_red, 50);
      if (c == 0) continue;
      const CParticle& before = Column(bands, band, c - 1);
      EXPECT_EQ(p.m_corners[0].x, before.m_corners[1].x) << "the left edge is the column before's right";
      EXPECT_EQ(p.m_corners[2].z, before.m_corners[3].z);
      EXPECT_FLOAT_EQ(p.m_corners[3].y, -static_cast<float>(28 - 5 * band)) << "hung above the position";
    }
  }
}

TEST_F(RotateLineTest, ArcsStopAtAHalfCircleAndBlueBandsAreWider) {
  CRotateLineEffect bands;
  bands.SetKind(CRotateLineEffect::kBlueBands);
  bands.OnCreate();
  EXPECT_EQ(Column(bands, 2, 0).m_scale, 7.0f - 2.0f + 3.0f);
  EXPECT_EQ(Column(bands, 2, 0).m_blue, 255);
  EXPECT_EQ(Column(bands, 2, 0).m_destBlend, CParticle::kDefaultDestBlend);
  for (int i = 0; i < 55; ++i) bands.Step(0);
  for (const CParticle* p : bands.Columns())
    EXPECT_EQ(p->m_values[CRotateLineEffect::kArc].i, CRotateLineEffect::kMaxArc);
  // Thirteen updates raise column 0 to 63; from age 51 each update lowers it by one, and a column
  // c lies c + 1 below the column 0 it was seeded from: 59 and 39 after 55 updates.
  for (int c : {0, 1, 10, 20}) EXPECT_EQ(Column(bands, 1, c).m_alpha, 59 - c) << c;
  // An arc of 180 puts the columns 8 degrees apart.
  const CParticle& last = Column(bands, 0, 20);
  const int32_t theta = EffectDegree(8 * 20 + static_cast<int32_t>(last.m_angle));
  EXPECT_NEAR(last.m_corners[3].x, EffectCos(theta) * last.m_scale, 1e-4f);
  bands.Release();
  EXPECT_EQ(ParkedPlain(), 84u);
}

}  // namespace
