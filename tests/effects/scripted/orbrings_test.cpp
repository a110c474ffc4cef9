// The orb rings: their counts by the effect's offset, the beam orbs spread evenly with beams 20
// ticks apart, the beads' second texture for style 10, and the spawner's whole target id.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/orbrings.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

class OrbRingsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    SRand(7);
    master = &AddWorldActor<kestest::TestActor>(4901);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Effect(float offsetX) {
    CKesEffect* effect = master->LaunchEffect(1580, {offsetX, 0, 0}, 0);
    EXPECT_NE(effect, nullptr);
    return *effect;
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(OrbRingsTest, TheOffsetCountsTheOrbsUpToFive) {
  struct Case {
    float x;
    int32_t orbs;
  };
  const Case cases[] = {
      {0, 0}, {0.9f, 0}, {3, 3}, {3.7f, 3}, {9, 5}, {-4, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1e30f, 5}};
  for (const Case& c : cases) EXPECT_EQ(OrbitingOrbCount(c.x), c.orbs) << c.x;
  CKesEffect& none = Effect(0);
  EXPECT_EQ(LaunchBeamOrbRing(none), 0);
  EXPECT_TRUE(none.GetPrimList().empty());
  CKesEffect& many = Effect(9);
  EXPECT_EQ(LaunchBeamOrbRing(many), 5);
  EXPECT_EQ(many.GetPrimList().size(), 5u);
}

TEST_F(OrbRingsTest, BeamOrbsSpreadEvenlyWithBeams20TicksApart) {
  CKesEffect& effect = Effect(3);
  ASSERT_EQ(LaunchBeamOrbRing(effect), 3);
  std::vector<float> angles;
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    angles.push_back(prim->m_layers[0].values[6]);
    EXPECT_EQ(prim->m_type, 145);
    EXPECT_EQ(prim->m_texCount, 2);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(prim->m_layers[k].counter, -20 * k);
  }
  EXPECT_EQ(angles, (std::vector<float>{0, 120, 240}));
}

TEST_F(OrbRingsTest, BeadsOfStyle10TakeTheHaloTexture) {
  CKesEffect& effect = Effect(2);
  ASSERT_EQ(LaunchBeadRing(effect, 10), 2);
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    EXPECT_EQ(prim->m_texCount, 2);
    EXPECT_LT(prim->m_layers[0].values[6], 360.0f);
    EXPECT_EQ(prim->m_layers[0].scale, 1.5f);
  }
  CKesEffect& plain = Effect(1);
  ASSERT_EQ(LaunchBeadRing(plain, 0), 1);
  EXPECT_EQ(plain.GetPrimList().front()->m_texCount, 1);
}

TEST_F(OrbRingsTest, TheSpawnerTakesTheWholeTargetIdOverTheFloatCopy) {
  constexpr int32_t kFarId = (1 << 24) + 1;
  CKesEffect& effect = Effect(0);
  effect.m_offset.y = static_cast<float>(kFarId);  // reads back as 2^24
  effect.m_targetId = kFarId;
  CEffectPrim* spawner = LaunchSpawner(effect, 2);
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->m_targetId, kFarId);
  EXPECT_EQ(spawner->m_layers[0].bytes[0], 2);
  EXPECT_EQ(spawner->m_layers[0].points[7], -40.0f);
  effect.m_targetId = 0;
  effect.m_offset.y = 4501;
  EXPECT_EQ(LaunchSpawner(effect, 0)->m_targetId, 4501) << "the copy where no whole id is given";
}

}  // namespace
