// The chimney smoke and the petals: the smoke's first restart on the 51st update and every 50
// after, its rise, turn and fade; the petals' fall, drift and fade within the effect's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/classes/effectmath.h"
#include "effects/classes/scattereffect.h"
#include "effects/classes/smokeeffect.h"
#include "effects/particles/spriteparticle.h"
#include "support/pooled_effects.h"

namespace {

using SmokeScatterTest = kestest::PooledEffectTest;

TEST_F(SmokeScatterTest, SmokeStartsOverEveryFiftyUpdatesAndRisesBetween) {
  CSmokeEffect smoke;
  smoke.OnCreate();
  ASSERT_EQ(smoke.Puffs().size(), 4u);
  for (int update = 1; update <= 50; ++update) {
    smoke.Update();
    for (const CSpriteParticle* puff : smoke.Puffs()) {
      EXPECT_EQ(puff->m_sprRes, nullptr) << "no sprite before the first restart";
      EXPECT_EQ(puff->m_frameDelay, 0.0f);
    }
  }
  for (int cycle = 0; cycle < 3; ++cycle) {
    smoke.Update();  // the restart
    const float startY = smoke.Puffs()[0]->m_localMatrix.ty;
    for (const CSpriteParticle* puff : smoke.Puffs()) {
      EXPECT_EQ(puff->m_age, 1) << cycle;
      EXPECT_EQ(puff->m_alpha, 255);
      EXPECT_EQ(puff->m_scale, 1.5f);
      EXPECT_GE(puff->m_frameDelay, 0.29f);
      EXPECT_LE(puff->m_frameDelay, 0.51f);
      EXPECT_FLOAT_EQ(puff->m_localMatrix.ty, -9.0f);
    }
    EXPECT_GE(smoke.GetVisibleCount(), 1);
    EXPECT_LE(smoke.GetVisibleCount(), 4);
    const CSpriteParticle& puff = *smoke.Puffs()[0];
    const float angle = puff.m_angle;
    for (int update = 2; update <= 50; ++update) smoke.Update();
    // 49 updates of rising at 0.3 to 0.5 units, tilted at most 15 degrees off the vertical.
    const float rise = startY - puff.m_localMatrix.ty;
    EXPECT_GT(rise, 49 * puff.m_frameDelay * 0.96f) << cycle;
    EXPECT_LE(rise, 49 * puff.m_frameDelay + 1e-3f) << cycle;
    EXPECT_NEAR(puff.m_angle - angle, 49 * 0.75f, 1e-3f);
    // Ages 35 to 49 fade by 15 each: 255 - 15 x 15.
    EXPECT_EQ(puff.m_alpha, 30);
  }
  EXPECT_TRUE(smoke.IsAlive());
  smoke.SetMaster(999);
  EXPECT_FALSE(smoke.IsAlive()) << "gone with its master";
  smoke.Release();
}

TEST_F(SmokeScatterTest, PetalsFallDriftAndFadeWhileTheEffectLivesOn) {
  CScatterEffect petals;
  petals.OnCreate();
  ASSERT_EQ(petals.Petals().size(), 50u);
  EXPECT_EQ(petals.GetDuration(), CScatterEffect::kDuration);
  for (const CSpriteParticle* petal : petals.Petals()) {
    EXPECT_GE(petal->m_scale, 22.0f / 70.0f);
    EXPECT_LE(petal->m_scale, 27.0f / 70.0f);
    EXPECT_EQ(petal->m_alpha, CScatterEffect::kStartAlpha);
  }
  int updates = 0;
  for (int n : {1, 10, 83, 84, 100}) {
    for (; updates < n; ++updates) petals.Step(0);
    for (const CSpriteParticle* petal : petals.Petals()) {
      EXPECT_EQ(petal->m_alpha, std::max(250 - 3 * n, 0)) << n;
      EXPECT_NEAR(petal->m_localMatrix.ty, n * petal->m_frameDelay - 40.0f, 1e-3f) << n;
      const float out = std::hypot(petal->m_localMatrix.tx, petal->m_localMatrix.tz);
      EXPECT_NEAR(out, n * 0.2f, 1e-3f) << n;
    }
  }
  while (petals.IsAlive()) petals.Step(0);
  EXPECT_EQ(petals.GetFrameCounter(), CScatterEffect::kDuration);
  petals.Release();
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kSpritePool), 50u);
}

}  // namespace
