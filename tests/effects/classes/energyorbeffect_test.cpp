// The energy orbs: the ring's angles by orb count, one set of particles whatever the changes of
// count, the kinds' styles, the fade-in and the turn, and each orb's place on its orbit.
#include "effects/classes/energyorbeffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "effects/classes/effectmath.h"
#include "effects/particles/particle.h"
#include "support/pooled_effects.h"

namespace {

class EnergyOrbTest : public kestest::PooledEffectTest {
 protected:
  void TearDown() override {
    orbs.Release();
    PooledEffectTest::TearDown();
  }
  CEnergyOrbEffect orbs;
};

TEST_F(EnergyOrbTest, OrbsStandAtWholeShares) {
  struct Case {
    int32_t count;
    int32_t step;
  };
  for (const Case& c : {Case{3, 120}, Case{7, 51}, Case{10, 36}, Case{1, 360}}) {
    orbs.SetOrbCount(c.count);
    ASSERT_EQ(orbs.Particles().size(), static_cast<size_t>(c.count * 2)) << c.count;
    for (const CParticle* p : orbs.Particles()) {
      EXPECT_EQ(p->m_angle, static_cast<float>(p->m_tags[3] * c.step)) << c.count;
      EXPECT_EQ(p->m_tags[0], CEnergyOrbEffect::kSpiritSpheres);
      EXPECT_EQ(p->m_alpha, 0);
      // The first particle of an orb blends over what lies behind, the second adds light.
      EXPECT_EQ(p->m_destBlend, p->m_tags[2] == 0 ? CParticle::kInverseSrcAlpha : CParticle::kDefaultDestBlend);
    }
  }
}

TEST_F(EnergyOrbTest, ANewCountGivesTheOldRingBackAndTheSameCountKeepsIt) {
  orbs.SetOrbCount(3);
  const std::set<CParticle*> first(orbs.Particles().begin(), orbs.Particles().end());
  orbs.SetOrbCount(3);
  EXPECT_EQ(std::set<CParticle*>(orbs.Particles().begin(), orbs.Particles().end()), first);
  orbs.SetOrbCount(5);
  EXPECT_EQ(orbs.Particles().size(), 10u) << "one ring, not the old one and the new";
  const std::set<CParticle*> second(orbs.Particles().begin(), orbs.Particles().end());
  for (CParticle* p : first) EXPECT_EQ(second.count(p), 1u) << "the old particles are taken again";
  orbs.SetOrbCount(0);
  EXPECT_TRUE(orbs.Particles().empty());
  EXPECT_EQ(ParkedPlain(), 10u);
  orbs.SetOrbCount(-4);
  EXPECT_TRUE(orbs.Particles().empty());
  orbs.SetOrbCount(1'000'000);
  EXPECT_EQ(orbs.GetOrbCount(), CEnergyOrbEffect::kMaxOrbCount);
}

TEST_F(EnergyOrbTest, EachKindStylesItsOrbs) {
  struct Case {
    int32_t kind;
    float scale;
    float speedScale;
    int32_t outerBlend;
    int16_t outerBlue;
  };
  const Case cases[] = {
      {CEnergyOrbEffect::kSpiritSpheres, 0.8f, 0.15f, CParticle::kDefaultDestBlend, 0},
      {CEnergyOrbEffect::kFireOrbs, 2.3f, 0.15f, CParticle::kDefaultDestBlend, 255},
      {CEnergyOrbEffect::kLightningOrbs, 2.3f, 0.15f, CParticle::kDefaultDestBlend, 255},
      {CEnergyOrbEffect::kWaterOrbs, 1.3f, 0.15f, CParticle::kDefaultDestBlend, 255},
      {CEnergyOrbEffect::kStoneOrbs, 2.3f, 0.15f, CParticle::kDefaultDestBlend, 255},
      {CEnergyOrbEffect::kFogOrbs, 6.0f, 0.05f, CParticle::kInverseSrcAlpha, 255},
  };
  for (const Case& c : cases) {
    CEnergyOrbEffect styled;
    styled.SetKind(c.kind);
    styled.SetOrbCount(2);
    ASSERT_EQ(styled.Particles().size(), 4u);
    for (const CParticle* p : styled.Particles()) {
      EXPECT_FLOAT_EQ(p->m_scale, c.scale) << c.kind;
      EXPECT_FLOAT_EQ(p->m_speedScale, c.speedScale) << c.kind;
      if (p->m_tags[2] > 0) {
        EXPECT_EQ(p->m_destBlend, c.outerBlend) << c.kind;
        EXPECT_EQ(p->m_blue, c.outerBlue) << c.kind << ": the spirit spheres' outer glow is yellow";
      } else if (c.kind == CEnergyOrbEffect::kSpiritSpheres) {
        EXPECT_EQ(p->m_red, 0);
        EXPECT_EQ(p->m_blue, 255) << "the inner sphere is blue";
      }
    }
    styled.Release();
  }
}

TEST_F(EnergyOrbTest, OrbsFadeInOver200TicksAndTurnWithoutLeavingTheCircle) {
  orbs.SetOrbCount(1);
  CParticle* p = orbs.Particles()[0];
  p->m_angle = 359.0f;
  for (int tick = 0; tick < 300; ++tick) {
    orbs.Update();
    EXPECT_GT(p->m_angle, 0.0f);
    EXPECT_LE(p->m_angle, 360.0f);
  }
  EXPECT_EQ(p->m_alpha, 201);
  // 0.15 x 5 = 0.75 degrees a tick, 360 taken off once past a full turn.
  EXPECT_NEAR(p->m_angle, std::fmod(359.0f + 300 * 0.75f, 360.0f), 1e-2f);
}

TEST_F(EnergyOrbTest, AnOrbSitsOnItsOrbitAtItsBobbingHeight) {
  orbs.SetOrbCount(4);
  for (CParticle* p : orbs.Particles()) {
    p->m_values[0].i = 88;  // phase: two more make sin 90
    p->m_values[2].f = 2.0f;
  }
  orbs.Update();
  for (const CParticle* p : orbs.Particles()) {
    const int32_t angle = static_cast<int32_t>(p->m_angle);
    const float radius = 8.0f + 0.6f;
    EXPECT_EQ(p->m_values[0].i, 90);
    EXPECT_NEAR(p->m_localMatrix.tx, EffectCos(angle) * radius, 1e-4f);
    EXPECT_NEAR(p->m_localMatrix.ty, 2.0f * 0.6f - 12.0f, 1e-4f);
    EXPECT_NEAR(p->m_localMatrix.tz, EffectSin(angle) * radius, 1e-4f);
    // The size pulses with the phase; the inner particle of a pair is a tenth larger.
    const float size = 0.8f * (p->m_tags[2] == 0 ? 1.2f : 1.1f);
    const CMatrix& m = p->m_localMatrix;
    EXPECT_NEAR(std::sqrt(m.m00 * m.m00 + m.m01 * m.m01 + m.m02 * m.m02), size, 1e-4f);
  }
}

}  // namespace
