// The light walls' rise, ripple range, four quads a wall and fade; the item pillars' look by kind
// and ring, their turn and their end with the item; the powder field's size by parameter, its
// places, alpha steps and end once its master is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/item.h"
#include "effects/classes/effectmath.h"
#include "effects/classes/powderingeffect.h"
#include "effects/classes/randomopteffect.h"
#include "effects/classes/rectupeffect.h"
#include "effects/classes/ringstrip.h"
#include "effects/particles/particle.h"
#include "effects/particles/spriteparticle.h"
#include "support/gfx_fixture.h"
#include "support/pooled_effects.h"

namespace {

using WallsPillarsPowderTest = kestest::PooledEffectTest;

TEST_F(WallsPillarsPowderTest, WallsRiseFromNothingAndThenRippleBetweenFiveAndSixteen) {
  CRectUpEffect walls;
  walls.OnCreate();
  walls.OnStart();
  ASSERT_EQ(walls.Walls().size(), 45u);
  ASSERT_EQ(walls.GetCues().size(), 1u);
  walls.Update();
  for (const CParticle* column : walls.Walls()) {
    EXPECT_EQ(column->m_values[CRectUpEffect::kHeightValue].f, 0.0f) << "sin 0 at the first update";
  }
  for (int age = 1; age < 400; ++age) {
    walls.Update();
    if (age < 90) continue;
    for (const CParticle* column : walls.Walls()) {
      const float height = column->m_values[CRectUpEffect::kHeightValue].f;
      ASSERT_GE(height, 4.8f - 1e-4f) << age;
      ASSERT_LE(height, 16.0f + 1e-4f) << age;
    }
  }
  const CParticle& first = *walls.Walls()[0];
  EXPECT_LE(first.m_values[CRectUpEffect::kBlueValue].i, 149);
  EXPECT_EQ(first.m_values[CRectUpEffect::kColourValue].i, 400 % 360);
  walls.Release();
}

TEST_F(WallsPillarsPowderTest, EachWallDrawsFourQuadsAndClosesOnItsFirstCorner) {
  kestest::RecordingGraphics graphics;
  view.m_viewMatrix.MakeTranslation(0.0f, 0.0f, 200.0f);
  CRectUpEffect walls;
  walls.OnCreate();
  for (int i = 0; i < 100; ++i) walls.Update();
  walls.Render();
  int drawn = 0;
  for (const CParticle* column : walls.Walls()) {
    const bool shown = column->m_polygon.quad[0].rhw > 0.0f;
    EXPECT_EQ(shown, column->m_tags[kRingStripColumnTag] > 0) << column->m_tags[kRingStripColumnTag];
    drawn += shown ? 1 : 0;
  }
  EXPECT_EQ(drawn, 9 * 4);
  for (size_t wall = 0; wall < 9; ++wall) {
    const CParticle& c0 = *walls.Walls()[wall * 5];
    const CParticle& c4 = *walls.Walls()[wall * 5 + 4];
    EXPECT_NEAR(c4.m_corners[3].x, c0.m_corners[3].x, 1e-5f) << wall;
    EXPECT_NEAR(c4.m_corners[3].z, c0.m_corners[3].z, 1e-5f) << wall;
    EXPECT_NEAR(c4.m_corners[1].y, -c4.m_values[CRectUpEffect::kHeightValue].f, 1e-5f);
  }
  walls.Release();
}

TEST_F(WallsPillarsPowderTest, WallsFadeByTwoFromTheAgeAfter1880) {
  CRectUpEffect walls;
  walls.OnCreate();
  struct Case {
    int updates;
    int32_t alpha;
  };
  const Case cases[] = {{1881, 120}, {1882, 118}, {1900, 82}, {1941, 0}, {2000, 0}};
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.updates; ++done) walls.Update();
    EXPECT_EQ(walls.Walls()[7]->m_alpha, c.alpha) << c.updates;
  }
  walls.Release();
}

TEST_F(WallsPillarsPowderTest, PillarsTakeTheirKindsLookPerRing) {
  struct Case {
    int32_t kind;
    int ring;
    int16_t r, g, b;
    int32_t alpha;
    float height, radius;
    int32_t tilt;
  };
  const Case cases[] = {{1189, 2, 255, 255, 128, 30, 80.0f, 0.9f, 91},
                        {1186, 0, 255, 200, 255, 50, 120.0f, 0.6f, 90},
                        {1186, 2, 255, 200, 255, 30, 96.0f, 1.08f, 91},
                        {1188, 1, 0, 100, 150, 40, 90.0f, 0.7f, 90},
                        {1191, 0, 255, 128, 0, 50, 100.0f, 0.5f, 90}};
  for (const Case& c : cases) {
    CRandomOptEffect pillars;
    pillars.SetKind(c.kind);
    pillars.OnCreate();
    ASSERT_EQ(pillars.Pillars().size(), 66u) << c.kind;
    const CParticle& column0 = *pillars.Pillars()[static_cast<size_t>(c.ring) * 22];
    const CParticle& column10 = *pillars.Pillars()[static_cast<size_t>(c.ring) * 22 + 10];
    EXPECT_EQ(column0.m_tags[kRingStripRingTag], c.ring);
    EXPECT_EQ(column0.m_red, c.r) << c.kind;
    EXPECT_EQ(column0.m_green, c.g) << c.kind;
    EXPECT_EQ(column0.m_blue, c.b) << c.kind;
    EXPECT_EQ(column0.m_alpha, c.alpha) << c.kind;
    EXPECT_FLOAT_EQ(column0.m_speedScale, c.height) << c.kind;
    EXPECT_FLOAT_EQ(column0.m_scale, c.radius) << c.kind;
    EXPECT_EQ(column0.m_values[kRingStripTiltValue].i, c.tilt) << c.kind;
    EXPECT_EQ(column0.m_destBlend, CParticle::kInverseSrcAlpha);
    EXPECT_FLOAT_EQ(column0.m_corners[1].y, 0.0f) << "column 0's top on the ground";
    EXPECT_NEAR(column10.m_corners[1].y, -c.height * EffectSin(c.tilt), 1e-3f) << "column 10 at full height";
    pillars.Release();
  }
}

TEST_F(WallsPillarsPowderTest, PillarRingsTurnThreeFourAndFiveAndEndWithTheirItem) {
  CRandomOptEffect pillars;
  pillars.SetKind(1187);
  pillars.OnCreate();
  pillars.Update();
  EXPECT_FLOAT_EQ(pillars.Pillars()[0]->m_angle, 3.0f);
  EXPECT_FLOAT_EQ(pillars.Pillars()[22]->m_angle, 124.0f);
  EXPECT_FLOAT_EQ(pillars.Pillars()[44]->m_angle, 245.0f);
  EXPECT_FALSE(pillars.IsAlive()) << "master 0";
  auto* item = new CItem();
  item->m_itemGid = 4321;
  world->m_objectList.push_back(item);
  world->m_itemList.push_back(item);
  pillars.SetMaster(4321);
  EXPECT_TRUE(pillars.IsAlive());
  world->m_itemList.clear();
  EXPECT_FALSE(pillars.IsAlive()) << "the item left the world";
  pillars.Release();
}

TEST_F(WallsPillarsPowderTest, ThePowderFieldsSizeAndPlacesFollowTheParameter) {
  struct Case {
    int32_t parameter;
    size_t count;
    float low, high;
  };
  const Case cases[] = {{0, 0, 0, 0},     {1, 9, -6, 8},    {2, 9, -6, 8}, {3, 25, -11, 13},
                        {4, 25, -11, 13}, {5, 49, -16, 18}, {6, 0, 0, 0},  {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    CPowderingEffect powder;
    powder.SetParameter(c.parameter);
    powder.OnCreate();
    EXPECT_EQ(powder.Smoke().size(), c.count) << c.parameter;
    EXPECT_EQ(powder.Sparkles().size(), c.count) << c.parameter;
    EXPECT_EQ(powder.IsAlive(), c.count > 0) << "an empty field ends at its first check";
    for (const CParticle* puff : powder.Smoke()) {
      EXPECT_GE(puff->m_offset.x, c.low);
      EXPECT_LE(puff->m_offset.x, c.high);
      EXPECT_GE(puff->m_offset.z, c.low);
      EXPECT_LE(puff->m_offset.z, c.high);
    }
    for (const CSpriteParticle* sparkle : powder.Sparkles()) {
      EXPECT_GE(sparkle->m_spriteValues[0], c.low);
      EXPECT_LE(sparkle->m_spriteValues[2], c.high);
      EXPECT_LE(sparkle->m_spriteValues[1], -7.0f);
      EXPECT_GE(sparkle->m_spriteValues[1], -13.0f);
    }
    powder.Release();
  }
}

TEST_F(WallsPillarsPowderTest, APuffStepsItsTopAlphaOverItsFadeLength) {
  struct Case {
    int32_t top, length, step;
  };
  const Case cases[] = {{149, 30, 4}, {50, 50, 1}, {149, 50, 2}, {60, 30, 2}};
  CParticle puff(CVec3{}, 5);
  for (const Case& c : cases) {
    puff.m_values[CPowderingEffect::kTopAlphaValue].i = c.top;
    puff.m_values[CPowderingEffect::kFadeValue].i = c.length;
    EXPECT_EQ(CPowderingEffect::SmokeStep(puff), c.step) << c.top << " " << c.length;
  }
}

TEST_F(WallsPillarsPowderTest, PowderGlittersBelow255AndStopsOnceItsMasterIsGone) {
  kestest::TestActor& master = AddWorldActor<kestest::TestActor>(6060);
  CPowderingEffect powder;
  powder.SetMaster(6060);
  powder.SetParameter(2);
  powder.OnCreate();
  for (int i = 0; i < 600; ++i) {
    powder.Update();
    for (const CSpriteParticle* sparkle : powder.Sparkles()) ASSERT_LE(sparkle->m_alpha, 254);
    for (const CParticle* puff : powder.Smoke()) {
      ASSERT_LE(puff->m_alpha, puff->m_values[CPowderingEffect::kTopAlphaValue].i);
    }
  }
  EXPECT_TRUE(powder.IsAlive()) << "the puffs start again while the master lives";
  powder.SetMaster(master.m_gid + 1);  // an id that names nothing any more
  int updates = 0;
  while (powder.IsAlive() && updates < 1000) {
    powder.Update();
    ++updates;
  }
  EXPECT_FALSE(powder.IsAlive());
  EXPECT_LT(updates, 200) << "each finishes its fade and stops";
  powder.Release();
}

}  // namespace
