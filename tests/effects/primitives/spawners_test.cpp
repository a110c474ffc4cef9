// The orbs, droplets and spawners: the beads' styles, the beams' restarts, the droplets' colour
// code and respawn height, and the spawner's launches, asked for while drawing and made in the
// next update on the target found by its whole id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "effects/primitives/primtypetest.h"
#include "effects/primitives/spawners.h"

namespace {

constexpr int32_t kSpawnTargetId = (1 << 24) + 1;  // a float holds it as 2^24

class SpawnersTest : public kestest::PrimTypeTest {
 protected:
  size_t EffectsOf(int32_t id) const {
    return static_cast<size_t>(std::count_if(world->m_objectList.begin(), world->m_objectList.end(), [id](auto* o) {
      const auto* e = dynamic_cast<const CKesEffect*>(o);
      return e && e->GetEffectId() == id;
    }));
  }
  CEffectPrim& Spawner(uint8_t kind, int32_t target = kSpawnTargetId) {
    CEffectPrim& prim = Launch(151, 2000);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.scale = 2.5f;
    layer.values[10] = static_cast<float>(target);
    layer.points[3] = 5;
    layer.points[7] = -40;
    layer.bytes[0] = kind;
    prim.m_targetId = target;
    return prim;
  }
};

TEST_F(SpawnersTest, ASpawnerLaunchesOncePerDrawingInItsNextUpdateUntilTick300) {
  auto& target = AddWorldActor<kestest::TestActor>(kSpawnTargetId);
  AddWorldActor<kestest::TestActor>(kSpawnTargetId - 1);  // what the float copy would find
  target.m_pos = master->m_pos;
  CEffectPrim& prim = Spawner(0);
  const size_t before = EffectsOf(850);
  Step(prim);
  for (int32_t draw = 0; draw < 10; ++draw) EXPECT_EQ(Drawn(prim), 0u);
  EXPECT_EQ(EffectsOf(850), before) << "nothing is made in the draw walk";
  EXPECT_EQ(prim.m_pendingLaunchCount, 4) << "at most 4 a tick";
  Step(prim);
  ASSERT_EQ(EffectsOf(850), before + 4);
  for (auto* o : world->m_objectList) {
    const auto* e = dynamic_cast<const CKesEffect*>(o);
    if (e && e->GetEffectId() == 850) {
      EXPECT_EQ(e->GetMaster(), &target) << "the actor of the whole id";
    }
  }
  size_t made = before + 4;
  for (int32_t tick = 3; tick <= 320; ++tick) {
    Drawn(prim);
    Step(prim);
    if (tick <= 300) ++made;
    ASSERT_EQ(EffectsOf(850), made) << tick;
  }
  EXPECT_EQ(prim.m_layers[0].values[13], 0.0f) << "200 from tick 10, less 5 a tick from 271";
}

TEST_F(SpawnersTest, OtherKindsLaunch932AndFadeFromTick91) {
  AddWorldActor<kestest::TestActor>(kSpawnTargetId).m_pos = master->m_pos;
  CEffectPrim& prim = Spawner(2);
  const size_t before = EffectsOf(932);
  Step(prim, 90);
  EXPECT_EQ(prim.m_layers[0].values[13], 200.0f);
  Step(prim);
  EXPECT_EQ(prim.m_layers[0].values[13], 195.0f);
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(932), before + 1);
  Step(prim, 39);
  EXPECT_EQ(prim.m_layers[0].values[13], 0.0f);
  Drawn(prim);
  EXPECT_EQ(prim.m_pendingLaunchCount, 0) << "no strength, no launch";
}

TEST_F(SpawnersTest, ASpawnerOfAnAbsentActorLaunchesNothing) {
  CEffectPrim& prim = Spawner(0, 777777);
  const size_t before = EffectsOf(850);
  Step(prim);
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(850), before);
  EXPECT_EQ(prim.m_pendingLaunchCount, 0);
}

TEST_F(SpawnersTest, TheSpawnPointCirclesOnceEvery60TicksOnAWideningCircle) {
  CEffectPrim& prim = Spawner(0, 777777);
  PrimLayer& layer = prim.m_layers[0];
  layer.points[3] = 5.01f;  // clear of the sums' rounding at whole radii
  Step(prim, 15);
  EXPECT_NEAR(layer.points[6], 5.0f, 1e-4f) << "a quarter turn at radius 5";
  EXPECT_NEAR(layer.points[8], 0.0f, 1e-4f);
  EXPECT_EQ(layer.points[7], -25.0f);
  Step(prim, 5);
  EXPECT_NEAR(std::hypot(layer.points[6], layer.points[8]), 6.0f, 1e-4f) << "one unit wider every 20 ticks";
  CEffectPrim& back = Spawner(1, 777777);
  Step(back, 15);
  EXPECT_NEAR(back.m_layers[0].points[6], -5.0f, 1e-4f) << "kind 1 circles the other way";
}

TEST_F(SpawnersTest, TheDropletColourCodeGivesThreeShades) {
  CEffectPrim& prim = Launch(150);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.scale = 4.5f;
  SetDropletColourCode(layer, 995050.0f);
  EXPECT_EQ(layer.bytes[10], 99);
  EXPECT_EQ(layer.bytes[11], 50);
  EXPECT_EQ(layer.bytes[12], 50);
  for (int32_t d : {0, 3, 6, 9}) layer.points[d + 1] = -2;
  ASSERT_EQ(Drawn(prim), 8u) << "four droplets in the air";
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFE8080u) << "(254, 128, 128)";
  for (const float odd : {std::numeric_limits<float>::quiet_NaN(), -1e30f, 1e30f, 1995050.0f}) {
    SetDropletColourCode(layer, odd);
    EXPECT_LT(layer.bytes[10], 100) << odd;
  }
  layer.points[1] = 1;
  EXPECT_EQ(Drawn(prim), 6u) << "a droplet below the ground is not drawn";
}

TEST_F(SpawnersTest, DropletsRiseToEightTimesTheirPowerBeforeTheyRespawn) {
  CEffectPrim& prim = Launch(150);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.phase = 25;
  layer.size = 0.05f;
  layer.points[7] = -19.98f;
  Step(prim);
  EXPECT_NEAR(layer.points[7], -20.03f, 1e-3f) << "still at -20 or below it rises on";
  Step(prim);
  EXPECT_GE(layer.points[7], -0.05f) << "past -20 it respawns on the ground";
}

TEST_F(SpawnersTest, BeamsRestartAfter67TicksOfFading) {
  CEffectPrim& prim = Launch(145);
  for (int32_t k = 0; k < 4; ++k) {
    PrimLayer& beam = prim.m_layers[k];
    beam.counter = -20 * k;
    beam.size = 3;
    beam.phase = 200;
  }
  prim.m_layers[0].active = 1;
  prim.m_layers[0].scale = 1;
  Step(prim, 20);
  EXPECT_GT(prim.m_layers[0].values[12], 0.0f);
  EXPECT_EQ(prim.m_layers[1].values[12], 0.0f) << "20 ticks behind";
  // 3 * 1.02^n passes 6 at n = 36; 200 alpha lasts 67 fading ticks.
  PrimLayer& first = prim.m_layers[0];
  Step(prim, 15);
  EXPECT_EQ(first.phase, 200);
  Step(prim);
  EXPECT_EQ(first.phase, 197);
  Step(prim, 65);
  EXPECT_EQ(first.phase, 2);
  Step(prim);
  EXPECT_EQ(first.phase, 200);
  EXPECT_EQ(first.size, 3.0f);
}

TEST_F(SpawnersTest, BeadStyle10DrawsAnAlphaBlendedBeadAndARedHaloOfTheSecondTexture) {
  CTexture textures[2];
  CEffectPrim& prim = Launch(138);
  prim.m_texList = {&textures[0], &textures[1]};
  prim.m_texCount = 2;
  PrimLayer& orb = prim.m_layers[0];
  orb.active = 1;
  orb.scale = 1.5f;
  orb.bytes[0] = 10;
  orb.values[7] = -15;
  Step(prim, 3);
  EXPECT_EQ(orb.alpha, 6);
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFFFFFFu);
  EXPECT_EQ(prim.m_tris[0].texture, &textures[0]);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFF1414u);
  EXPECT_EQ(prim.m_tris[2].texture, &textures[1]);
  EXPECT_NE(prim.m_tris[0].destBlend, prim.m_tris[2].destBlend) << "alpha-blended, then additive";
  orb.bytes[0] = 0;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x0000FFu);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFFFF00u);
}

TEST_F(SpawnersTest, WanderPairsOfNoNumberSettleInsteadOfReadingPastTheTables) {
  CEffectPrim& prim = Launch(150);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.phase = 10;
  for (float& v : layer.values) v = std::numeric_limits<float>::quiet_NaN();
  Step(prim, 3);
  for (int32_t i = 0; i < 16; i += 2) EXPECT_TRUE(std::isfinite(layer.values[i])) << i;
}

}  // namespace
