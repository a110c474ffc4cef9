// The rain storm's 81 drops and their spread; the collected souls added and given back by count,
// their tiers, fade-in, ring places and orbit wrap; the soul over a styled body; the stance images.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/classes/severerainstorm.h"
#include "effects/classes/soulcollecteffect.h"
#include "effects/classes/soulunityeffect.h"
#include "effects/classes/sunstanceeffect.h"
#include "effects/particles/particle.h"
#include "effects/particles/strparticle.h"
#include "support/pooled_effects.h"

namespace {

using SoulsStanceRainTest = kestest::PooledEffectTest;

// The soul's place on its ring of radius 10 around the effect, in whole degrees from +z toward +x.
int RingDegrees(const CParticle& soul, const CVec3& centre) {
  const double degrees =
      std::atan2(soul.m_position.x - centre.x, soul.m_position.z - centre.z) * 180.0 / 3.141592653589793;
  return static_cast<int>(std::lround(degrees < 0 ? degrees + 360.0 : degrees)) % 360;
}

TEST_F(SoulsStanceRainTest, TheStormDropsEightyOneRainsAroundItsPointFor241Steps) {
  CSevereRainStorm storm;
  storm.SetPosition(CVec3{100, 4, 200});
  storm.OnCreate();
  for (int step = 0; step < 241; ++step) {
    ASSERT_TRUE(storm.IsAlive()) << step;
    storm.Update();
  }
  EXPECT_FALSE(storm.IsAlive());
  EXPECT_EQ(storm.DropsMade(), 81);
  ASSERT_EQ(storm.Drops().size(), 81u) << "drops without an animation stay until the storm ends";
  for (const CEZ2STRParticle* drop : storm.Drops()) {
    EXPECT_GE(drop->m_position.x, 75.0f);
    EXPECT_LE(drop->m_position.x, 125.0f);
    EXPECT_GE(drop->m_position.z, 185.0f);
    EXPECT_LE(drop->m_position.z, 235.0f);
    EXPECT_FLOAT_EQ(drop->m_position.y, 4.0f);
    EXPECT_EQ(drop->m_renderFlags, 5);
  }
  storm.Release();
}

TEST_F(SoulsStanceRainTest, FewerSoulsGiveBackTheNewestAndTheRestSpreadEvenly) {
  CSoulCollectEffect souls;
  souls.SetParameter(5);
  souls.OnCreate();
  ASSERT_EQ(souls.Particles().size(), 10u);
  const std::vector<CParticle*> before = souls.Particles();
  for (int i = 0; i < 10; ++i) souls.Update();
  souls.SetParameter(3);
  souls.OnCreate();
  ASSERT_EQ(souls.Particles().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(souls.Particles()[i], before[i]);
  EXPECT_EQ(souls.Particles()[0]->m_alpha, 20) << "the kept souls keep their alpha";
  souls.SetOrbitAngle(0.0f);
  souls.Update();
  const int expected[] = {0, 120, 240};
  for (int s = 0; s < 3; ++s) EXPECT_EQ(RingDegrees(*souls.Particles()[2 * s], CVec3{}), expected[s]) << s;
  souls.SetParameter(30000);
  souls.OnCreate();
  EXPECT_EQ(souls.Particles().size(), 200u) << "a packet's count reads at most 100";
  souls.SetParameter(-1);
  souls.OnCreate();
  EXPECT_EQ(souls.Particles().size(), 200u) << "a negative count changes nothing";
  souls.Release();
}

TEST_F(SoulsStanceRainTest, OfSevenSoulsTheNewestFiveShowOnARingOfFive) {
  CSoulCollectEffect souls;
  souls.SetParameter(7);
  souls.OnCreate();
  souls.Update();
  const std::vector<CParticle*>& p = souls.Particles();
  ASSERT_EQ(p.size(), 14u);
  for (int s = 0; s < 2; ++s) EXPECT_EQ(p[2 * s]->m_alpha, 0) << s;
  const int ring[] = {2, 3, 4, 0, 1};
  for (int s = 2; s < 7; ++s) {
    EXPECT_EQ(p[2 * s]->m_alpha, 2) << s;
    EXPECT_EQ(RingDegrees(*p[2 * s], CVec3{}), 72 * ring[s - 2]) << s;
  }
  EXPECT_FLOAT_EQ(p[10]->m_scale, 3.5f) << "soul 5 is of the second tier";
  EXPECT_EQ(p[10]->m_red, 0);
  EXPECT_EQ(p[10]->m_green, 255);
  EXPECT_EQ(p[11]->m_red, 255) << "its core is white";
  souls.Release();
}

TEST_F(SoulsStanceRainTest, SoulsFadeInToTheirTiersHighestAlpha) {
  struct Case {
    int32_t count;
    size_t particle;
    int steps;
    int32_t alpha;
  };
  const Case cases[] = {{1, 0, 74, 148},  {1, 0, 75, 150},    {1, 0, 200, 150},  {1, 1, 127, 254},
                        {1, 1, 128, 255}, {11, 20, 128, 255}, {11, 20, 127, 254}};
  for (const Case& c : cases) {
    CSoulCollectEffect souls;
    souls.SetParameter(c.count);
    souls.OnCreate();
    for (int i = 0; i < c.steps; ++i) souls.Update();
    EXPECT_EQ(souls.Particles()[c.particle]->m_alpha, c.alpha) << c.count << " " << c.particle << " " << c.steps;
    souls.Release();
  }
}

TEST_F(SoulsStanceRainTest, TheOrbitAngleIsReducedOnlyAboveAFullTurn) {
  CSoulCollectEffect souls;
  souls.SetOrbitAngle(359.0f);
  const float expected[] = {359.5f, 360.0f, 0.5f, 1.0f};
  for (float angle : expected) {
    souls.Update();
    EXPECT_FLOAT_EQ(souls.OrbitAngle(), angle);
  }
}

TEST_F(SoulsStanceRainTest, TheUnitedSoulFloatsHigherOverAStyledBody) {
  kestest::TestActor& master = AddWorldActor<kestest::TestActor>(7070);
  view.m_pitch = 0.0f;
  view.m_longitude = 0.0f;
  for (int32_t style : {0, 1}) {
    master.m_bodyStyle = style;
    CSoulUnityEffect unity;
    unity.SetMaster(7070);
    unity.SetPosition(CVec3{3, 50, 4});
    unity.OnCreate();
    ASSERT_EQ(unity.Particles().size(), 1u);
    unity.Update();
    const CMatrix& local = unity.Particles()[0]->m_localMatrix;
    EXPECT_FLOAT_EQ(local.ty, style ? 30.0f : 35.0f) << style;
    EXPECT_FLOAT_EQ(local.tx, 3.0f);
    unity.Release();
  }
}

TEST_F(SoulsStanceRainTest, StanceKindsShowTheirImagesAndCircleEightOut) {
  std::set<std::string> all;
  for (int i = 0; i < CSunStanceEffect::kQuads; ++i)
    all.insert(CSunStanceEffect::TextureFor(CSunStanceEffect::kAllKind, i));
  EXPECT_EQ(all.size(), 3u) << "1217 shows sun, moon and star once each";
  for (int32_t kind : {CSunStanceEffect::kSunKind, CSunStanceEffect::kMoonKind, CSunStanceEffect::kStarKind, 1300}) {
    std::set<std::string> one;
    for (int i = 0; i < CSunStanceEffect::kQuads; ++i) one.insert(CSunStanceEffect::TextureFor(kind, i));
    EXPECT_EQ(one.size(), 1u) << kind;
  }
  EXPECT_STREQ(CSunStanceEffect::TextureFor(1300, 0), CSunStanceEffect::TextureFor(CSunStanceEffect::kSunKind, 0));
  CSunStanceEffect stance;
  stance.SetKind(CSunStanceEffect::kAllKind);
  stance.OnCreate();
  ASSERT_EQ(stance.Quads().size(), 3u);
  stance.Update();
  for (const CParticle* quad : stance.Quads()) {
    EXPECT_NEAR(std::hypot(quad->m_position.x, quad->m_position.z), 8.0f, 1e-4f);
    EXPECT_FLOAT_EQ(quad->m_position.y, -10.0f);
  }
  stance.Release();
}

}  // namespace
