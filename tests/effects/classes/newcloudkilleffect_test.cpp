// The lasting poison cloud on the fake millisecond clock: the circle hidden after 60 updates until
// 5 seconds pass (also when the clock wraps), the ring's last fade step, the lightning's flash and
// its dark wait, and the particles given back.
#include "effects/classes/newcloudkilleffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/math3d.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"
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

// A puff's local matrix by its definition: its scale, a turn about z, then a tilt about x.
CMatrix PoisonReferenceLocal(const CParticle& p, bool turned, float tiltDegrees) {
  CMatrix scale, turn, tilt, partial, local;
  scale.MakeScale(p.m_scale, p.m_scale, 1.0f);
  turn.MakeZRotation(DegreesToRadians(p.m_angle));
  tilt.MakeXRotation(DegreesToRadians(tiltDegrees));
  partial.Multiply(scale, turn);
  local.Multiply(turned ? partial : scale, tilt);
  return local;
}

// To the bit, zeros' signs too.
bool SameMatrix(const CMatrix& a, const CMatrix& b) { return std::memcmp(&a, &b, sizeof(CMatrix)) == 0; }

// Every puff an update steps turns as its definition says, the camera's latitude and heading read
// once for the whole update: the circle lies flat, the ring and the flash turn about z and tilt by
// the latitude, the rising and ground puffs face the camera by the latitude alone, and the flash
// stands off by its offset turned with the heading.
TEST_F(NewCloudKillTest, EachSteppedPuffTurnsByTheCameraOfItsUpdate) {
  struct Case {
    float latitude, heading;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{-35.0f, 45.0f}, Case{-60.0f, 200.0f}, Case{10.0f, -90.0f}}) {
    view.m_pitch = c.latitude;
    view.m_longitude = c.heading;
    CNewCloudKillEffect cloud;
    cloud.SetPosition(CVec3{12.0f, -3.0f, 40.0f});
    cloud.OnCreate();
    // Puffs shrunk to nothing, turned where the cosine is negative: zeros of either sign.
    for (size_t i = 0; i < 4; ++i) {
      cloud.Ring()[i]->m_scale = 0.0f;
      cloud.Ring()[i]->m_angle = 150.0f + static_cast<float>(i) * 40.0f;
    }
    size_t checked = 0;
    for (int update = 1; update <= 120; ++update) {
      clock.Advance(50);
      cloud.Update();
      const std::string at = std::to_string(c.latitude) + " / " + std::to_string(update);
      for (const CParticle* p : cloud.Circle()) {
        if (State(*p) != 0) continue;
        EXPECT_TRUE(SameMatrix(p->m_localMatrix, PoisonReferenceLocal(*p, true, 90.0f))) << "circle " << at;
        ++checked;
      }
      for (const CParticle* p : cloud.Ring()) {
        if (State(*p) != 0) continue;
        EXPECT_TRUE(SameMatrix(p->m_localMatrix, PoisonReferenceLocal(*p, true, c.latitude))) << "ring " << at;
        ++checked;
      }
      for (const auto* puffs : {&cloud.Rising(), &cloud.GroundPuffs()}) {
        for (const CParticle* p : *puffs) {
          if (p->m_age <= 0) continue;
          EXPECT_TRUE(SameMatrix(p->m_localMatrix, PoisonReferenceLocal(*p, false, c.latitude))) << "puff " << at;
          ++checked;
        }
      }
      for (const CParticle* p : cloud.Lightning()) {
        if (p->m_age < 2) continue;  // placed anew this update: not turned
        EXPECT_TRUE(SameMatrix(p->m_localMatrix, PoisonReferenceLocal(*p, true, c.latitude))) << "flash " << at;
        CMatrix heading;
        heading.MakeYRotation(DegreesToRadians(c.heading));
        const CVec3 place = CVec3{12.0f, -3.0f, 40.0f} + heading.Rotate(p->m_offset);
        EXPECT_EQ(p->m_position.x, place.x) << at;
        EXPECT_EQ(p->m_position.y, place.y) << at;
        EXPECT_EQ(p->m_position.z, place.z) << at;
        ++checked;
      }
    }
    EXPECT_GT(checked, 10000u) << "most puffs are stepped on most updates";
    cloud.Release();
  }
}

TEST_F(NewCloudKillTest, ItEndsWithItsMaster) {
  CNewCloudKillEffect cloud;
  EXPECT_TRUE(cloud.IsAlive());
  cloud.SetMaster(9191);
  EXPECT_FALSE(cloud.IsAlive());
}

}  // namespace
