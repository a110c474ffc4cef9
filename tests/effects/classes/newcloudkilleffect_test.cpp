// The lasting poison cloud on the fake millisecond clock: the circle hidden after 60 updates until
// 5 seconds pass (also when the clock wraps), the ring's last fade step, the lightning's flash and
// its dark wait, and the particles given back.
#include "effects/classes/newcloudkilleffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

class NewCloudKillTest : public kestest::PooledEffectTest {
 protected:
  static int32_t State(const CParticle& p) { return p.m_values[CNewCloudKillEffect::kStateValue].i; }
};

TEST_F(NewCloudKillTest, AllItsParticlesAreBuiltAndGivenBack) {
  CNewCloudKillEffect cloud;
  cloud.OnCreate();
  EXPECT_EQ(cloud.Circle().size(), 1u);
  EXPECT_EQ(cloud.Ring().size(), 100u);
  EXPECT_EQ(cloud.Rising().size(), 30u);
  EXPECT_EQ(cloud.Lightning().size(), 1u);
  EXPECT_EQ(cloud.GroundPuffs().size(), 30u);
  for (const CParticle* p : cloud.Ring()) {
    const float r = std::sqrt(p->m_offset.x * p->m_offset.x + p->m_offset.z * p->m_offset.z);
    EXPECT_NEAR(r, 18.0f, 1e-3f);
  }
  for (const CParticle* p : cloud.Rising()) {
    EXPECT_LE(p->m_age, 0);
    EXPECT_GE(p->m_age, -70);
  }
  cloud.Release();
  EXPECT_EQ(ParkedPlain(), 162u);
}

TEST_F(NewCloudKillTest, TheCircleHidesAfterSixtyUpdatesUntilFiveSecondsPass) {
  struct Case {
    uint32_t start;
    const char* what;
  };
  for (const Case& c : {Case{1000000u, "plain"}, Case{0xFFFFF000u, "across the wrap"}}) {
    clock.Set(c.start);
    CNewCloudKillEffect cloud;
    cloud.OnCreate();
    const CParticle& circle = *cloud.Circle().front();
    for (int update = 1; update <= 60; ++update) {
      cloud.Update();
      EXPECT_EQ(State(circle), 0) << c.what << " " << update;
    }
    EXPECT_EQ(circle.m_alpha, 4) << c.what << ": 1 x 4.25";
    for (int update = 61; update <= 200; ++update) {
      clock.Advance(20);
      cloud.Update();
      EXPECT_EQ(State(circle), 1) << c.what << " " << update;
    }
    // A cull leaves the updates out; the clock runs on, and the next update restarts the circle.
    clock.Advance(5000);
    cloud.Update();
    EXPECT_EQ(State(circle), 0) << c.what;
    EXPECT_EQ(circle.m_alpha, 255) << c.what;
    EXPECT_EQ(circle.m_age, 59) << c.what;
    cloud.Release();
  }
}

TEST_F(NewCloudKillTest, ARingPuffFadingToZeroHidesWithoutDividing) {
  CNewCloudKillEffect cloud;
  cloud.OnCreate();
  CParticle& puff = *cloud.Ring().front();
  puff.m_alpha = 3;
  const float scale = puff.m_scale;
  cloud.Update();
  EXPECT_EQ(puff.m_alpha, 0);
  EXPECT_EQ(State(puff), 1);
  EXPECT_EQ(puff.m_scale, scale);
  EXPECT_TRUE(std::isfinite(puff.m_scale));
  // The others faded by 3 and shrank by a 252nd.
  const CParticle& other = *cloud.Ring()[1];
  EXPECT_EQ(other.m_alpha, 252);
  cloud.Release();
}

TEST_F(NewCloudKillTest, TheLightningFlashesNineUpdatesThenStaysDarkUntilAge50) {
  CNewCloudKillEffect cloud;
  cloud.OnCreate();
  const CParticle& flash = *cloud.Lightning().front();
  for (int update = 1; update <= 9; ++update) {
    cloud.Update();
    EXPECT_EQ(flash.m_alpha, 25 * (10 - update)) << update;
  }
  for (int update = 10; update <= 50; ++update) {
    cloud.Update();
    EXPECT_EQ(State(flash), 0) << update;
    EXPECT_EQ(flash.m_alpha, 0) << update;
  }
  cloud.Update();  // age 50: placed anew
  EXPECT_EQ(State(flash), 10);
  EXPECT_EQ(flash.m_age, 1);
  cloud.Release();
}

TEST_F(NewCloudKillTest, ItEndsWithItsMaster) {
  CNewCloudKillEffect cloud;
  EXPECT_TRUE(cloud.IsAlive());
  cloud.SetMaster(9191);
  EXPECT_FALSE(cloud.IsAlive());
}

}  // namespace
