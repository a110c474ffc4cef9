// The maps' decorations: the animated emitter's pictures by age and its lists filled once, the
// paw's picture loop by its period, and the cloud's fade, respawn and drift walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/classes/animatedemittereffect.h"
#include "effects/classes/cloudeffect.h"
#include "effects/classes/evilspaweffect.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

using DecorationsTest = kestest::PooledEffectTest;

TEST_F(DecorationsTest, AnAnimatedParticleShowsEachPictureForEightTicks) {
  struct Case {
    int32_t age;
    int picture;
  };
  for (const Case& c :
       {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{39, 4}, Case{40, 0}, Case{87, 0}, Case{-1, 0}, Case{-9, 4}}) {
    EXPECT_EQ(CAnimatedEmitterEffect::PictureForAge(c.age), c.picture) << c.age;
  }
}

TEST_F(DecorationsTest, TheAnimatedListsAreFilledOnceWhateverTheParticleCount) {
  CAnimatedEmitterEffect emitter;
  emitter.SetPosition({0.0f, 0.0f, 10.0f});
  emitter.OnCreate();
  EXPECT_EQ(emitter.Particles().size(), 4u);
  for (int32_t count : {6, 9, 5}) emitter.SetParticleCount(count);
  EXPECT_EQ(emitter.Particles().size(), 5u);
  ASSERT_EQ(emitter.PictureNames(0).size(), 5u);
  ASSERT_EQ(emitter.PictureNames(1).size(), 5u);
  EXPECT_EQ(emitter.PictureNames(0)[4], "EFFECT\\shockwave_e.bmp");
  const std::vector<std::string> plasma = {"EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp",
                                           "EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp"};
  EXPECT_EQ(emitter.PictureNames(1), plasma);
  for (const CParticle* particle : emitter.Particles()) {
    const float list = particle->m_values[CAnimatedEmitterEffect::kListValue].f;
    EXPECT_TRUE(list == 0.0f || list == 1.0f) << list;
  }
  EXPECT_FLOAT_EQ(emitter.m_sizeMin, 10.0f);
  EXPECT_FLOAT_EQ(emitter.m_rateMax, 3.0f);
  emitter.Release();
}

TEST_F(DecorationsTest, ThePawLoopsItsTwentyPicturesByItsPeriod) {
  struct Case {
    int32_t period;
    int firstChange;
  };
  for (const Case& c : {Case{5, 7}, Case{0, 2}, Case{2, 4}}) {
    CEvilsPawEffect paw;
    paw.OnCreate();
    ASSERT_EQ(paw.Quads().size(), 1u);
    ASSERT_EQ(paw.PictureNames().size(), 20u);
    paw.m_framePeriod = c.period;
    paw.ReinitParticles();
    // The picture an update shows is the one chosen before it.
    std::vector<int32_t> shown;
    for (int step = 1; step <= 25 * (c.period + 1); ++step) {
      shown.push_back(paw.GetPictureIndex());
      paw.Update();
    }
    EXPECT_EQ(shown[static_cast<size_t>(c.firstChange - 2)], 0) << c.period;
    EXPECT_EQ(shown[static_cast<size_t>(c.firstChange - 1)], 1) << c.period;
    EXPECT_EQ(shown[static_cast<size_t>(c.firstChange - 1 + c.period + 1)], 2) << c.period;
    // After the last name the first comes again.
    const size_t last = static_cast<size_t>(c.firstChange - 1 + 18 * (c.period + 1));
    EXPECT_EQ(shown[last], 19) << c.period;
    EXPECT_EQ(shown[last + static_cast<size_t>(c.period) + 1], 0) << c.period;
    paw.Release();
  }
  CEvilsPawEffect paw;
  paw.OnCreate();
  EXPECT_EQ(paw.PictureNames().front(), "effect\\1-1.tga");
  EXPECT_EQ(paw.PictureNames()[10], "effect\\2-1.tga");
  EXPECT_EQ(paw.PictureNames().back(), "effect\\2-10.tga");
  for (int step = 0; step < 30; ++step) paw.Update();
  paw.ReinitParticles();
  EXPECT_EQ(paw.GetPictureIndex(), 0);
  const CParticle& quad = *paw.Quads().front();
  EXPECT_EQ(quad.m_scale, 50.0f);
  EXPECT_EQ(quad.m_destBlend, CParticle::kInverseSrcAlpha);
  paw.Update();
  EXPECT_FLOAT_EQ(quad.m_position.y, -40.0f) << "40 units above its spot";
  paw.Release();
}

TEST_F(DecorationsTest, ACloudFadesInHoldsFadesOutAndRespawnsWhenItsAlphaDropsBelowZero) {
  CCloud cloud;
  cloud.m_fadeInEnd = 60;
  cloud.m_fadeOutStart = 120;
  cloud.m_fadeInStep = cloud.m_fadeOutStep = 3.0f;
  cloud.m_baseScale = 20.0f;
  cloud.OnCreate();
  ASSERT_NE(cloud.Cloud(), nullptr);
  int32_t peak = 0;
  for (int step = 0; step < 181; ++step) {
    cloud.Update();
    peak = std::max(peak, cloud.Cloud()->m_alpha);
    if (step >= 60 && step <= 120) {
      EXPECT_EQ(cloud.Cloud()->m_alpha, 180) << step;
    }
  }
  EXPECT_EQ(peak, 180);
  EXPECT_EQ(cloud.Cloud()->m_age, 181);
  cloud.Update();  // age 181: below 0, a new life
  EXPECT_EQ(cloud.Cloud()->m_age, 1);
  EXPECT_EQ(cloud.Cloud()->m_alpha, 0);
  EXPECT_FLOAT_EQ(cloud.Cloud()->m_scale, 20.0f + 20.0f * 0.0f) << "no pulse amount";
  cloud.Release();
}

TEST_F(DecorationsTest, ACloudWithoutRangeRestartsAtItsBaseOffset) {
  CCloud cloud;
  cloud.m_baseOffsetX = 10.0f;
  cloud.m_baseOffsetY = -30.0f;
  cloud.SetPosition({100.0f, 5.0f, 200.0f});
  cloud.OnCreate();
  const CVec3 offset = cloud.Cloud()->m_offset;
  EXPECT_FLOAT_EQ(std::fabs(offset.x), 10.0f);
  EXPECT_FLOAT_EQ(std::fabs(offset.z), 10.0f);
  EXPECT_FLOAT_EQ(offset.y, -30.0f);
  cloud.Update();
  EXPECT_FLOAT_EQ(cloud.Cloud()->m_position.y, -30.0f) << "the height is the offset's alone";
  EXPECT_NEAR(cloud.Cloud()->m_position.x, 100.0f + offset.x, 0.051f);
  cloud.Release();
}

TEST_F(DecorationsTest, ADriftWalkTurnsBackAtItsTargetAndDrawsANewOne) {
  struct Case {
    int32_t angle, target, angleAfter, lowest, highest;
  };
  for (const Case& c : {Case{359, 359, 358, 2, 359}, Case{10, 50, 11, 50, 50}, Case{0, 0, 0, 359, 359},
                        Case{50, 51, 51, 51, 51}, Case{100, 20, 99, 20, 20}, Case{1, 1, 0, 358, 359}}) {
    for (int draw = 0; draw < 20; ++draw) {
      int32_t angle = c.angle, target = c.target;
      CCloud::Drift(angle, target);
      EXPECT_EQ(angle, c.angleAfter) << c.angle << " " << c.target;
      EXPECT_GE(target, c.lowest) << c.angle << " " << c.target;
      EXPECT_LE(target, c.highest) << c.angle << " " << c.target;
    }
  }
}

}  // namespace
