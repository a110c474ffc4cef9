// The orbs: the puffs' alpha by height, the orb's stacked squares by code and its resting and
// charged orbits, the sparks' colour switch and lift, and the bubbles' flash window.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "effects/primitives/primtypetest.h"

namespace {

class OrbsTest : public kestest::PrimTypeTest {};

TEST_F(OrbsTest, APuffFadesWithHeightAndIsNotDrawnBelowThePosition) {
  struct Case {
    float y;
    uint8_t variant;
    int32_t alpha;  // -1: not drawn
  };
  const Case cases[] = {{0.5f, 0, -1},   {0, 0, 130}, {-0.5f, 2, 150}, {-1.5f, 2, 128},
                        {-1.5f, 0, 128}, {-33, 0, 2}, {-34.5f, 0, 0},  {-100, 2, 0}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(27);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.bytes[1] = c.variant;
    layer.scale = 0;  // the first corner is the centre
    for (const int32_t at : {6, 0, 9, 3}) layer.points[at + 1] = 50;
    layer.points[7] = c.y;  // centre 0
    const size_t drawn = Drawn(prim);
    if (c.alpha < 0) {
      EXPECT_EQ(drawn, 0u) << c.y;
      continue;
    }
    ASSERT_EQ(drawn, 2u) << c.y;
    EXPECT_EQ(Alpha(prim.m_tris[0]), static_cast<uint32_t>(c.alpha)) << c.y << " " << int{c.variant};
    EXPECT_EQ(Rgb(prim.m_tris[0]), c.variant == 2 ? 0x9BFF9Bu : 0xFFFFFFu);
  }
}

TEST_F(OrbsTest, TheOrbsCodeStacksFourSquaresOrTwo) {
  struct Case {
    uint8_t code;
    std::vector<float> factors;
  };
  const Case cases[] = {{21, {3, 1.7f, 1, 0.5f}}, {20, {1.3f, 1, 0.5f}}, {5, {1, 0.5f}}, {12, {1, 0.5f}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(32);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.alpha = 120;
    layer.scale = 4;
    layer.bytes[0] = c.code;
    layer.points[2] = 0;
    ASSERT_EQ(Drawn(prim), 2 * c.factors.size()) << int{c.code};
    for (size_t q = 0; q < c.factors.size(); ++q) {
      EXPECT_NEAR(QuadDiagonal(prim, static_cast<int32_t>(q)), 2 * c.factors[q] * 4, 0.02f) << int{c.code} << " " << q;
    }
    if (c.code == 21) {
      EXPECT_EQ(Alpha(prim.m_tris[0]), 60u) << "the widest halo at half the alpha";
      EXPECT_EQ(Rgb(prim.m_tris[0]), 0x0000FFu);
      EXPECT_EQ(Rgb(prim.m_tris[6]), 0xFAFAFFu);
    }
  }
}

TEST_F(OrbsTest, AnElementalOrbRestsAtItsPlaceAndSinksAndSwellsOnceCharged) {
  CEffectPrim& prim = Launch(32);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.bytes[0] = 12;
  layer.scale = 2;
  layer.values[7] = 40;
  Step(prim, 3);
  EXPECT_EQ(layer.scale, 6.0f) << "a resting orb keeps its size whatever the script set";
  EXPECT_EQ(layer.values[7], -15.0f);
  prim.m_launchParam = 1;
  Step(prim, 149);
  EXPECT_GT(layer.values[7], -30.0f);
  Step(prim);
  EXPECT_NEAR(layer.values[7], -30.0f, 1e-3f) << "150 ticks sink it to -30";
  Step(prim, 49);
  EXPECT_LT(layer.scale, 10.0f);
  Step(prim, 20);
  EXPECT_EQ(layer.values[7], -30.0f);
  EXPECT_EQ(layer.scale, 10.0f) << "and 200 grow it to 10";
}

TEST_F(OrbsTest, TheOrbLivesItsDurationThoughItsRowSaysItMayEndEarly) {
  CEffectPrim& prim = Launch(32, 60);
  ASSERT_TRUE(FindPrimTypeInfo(32)->flags & kPrimMayEndEarly);
  for (int32_t tick = 0; tick < 50; ++tick) {
    if (tick == 10) prim.m_layers[0].active = 1;
    if (tick == 30) prim.m_layers[0].active = 0;
    ASSERT_TRUE(prim.Update()) << tick;
  }
}

TEST_F(OrbsTest, ARedSparkLayerTurnsItselfAndTheLaterLayersRed) {
  CEffectPrim& prim = Launch(35);
  for (int32_t k = 0; k < 3; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.scale = 1;
    for (int32_t i = 0; i < 4; ++i) layer.values[4 * i + 1] = 100;
  }
  prim.m_layers[1].bytes[4] = 1;
  ASSERT_EQ(Drawn(prim), 24u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x6464FFu);
  EXPECT_EQ(Rgb(prim.m_tris[8]), 0xFF1414u);
  EXPECT_EQ(Rgb(prim.m_tris[16]), 0xFF1414u);
  ASSERT_EQ(Drawn(prim), 24u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x6464FFu) << "every draw starts blue again";
}

TEST_F(OrbsTest, SparksTakeTheActorsShadowScaleAndOneOfAnObjectThatIsNoActor) {
  CEffectPrim& prim = Launch(35);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  master->m_job = 13;
  ASSERT_EQ(master->GetShadowScale(), 6);
  Step(prim);
  EXPECT_EQ(layer.values[20], 6.0f);
  CKesEffect* onEffect = master->LaunchEffect(kLongEffect, {}, 0);
  ASSERT_NE(onEffect, nullptr);
  CKesEffect onObject;
  onObject.Init(onEffect, kLongEffect, {});  // attached to an effect: no actor
  CEffectPrim* lone = onObject.LaunchEffectPrim(35, 0, 0, 0);
  ASSERT_NE(lone, nullptr);
  lone->m_layers[0].active = 1;
  Step(*lone);
  EXPECT_EQ(lone->m_layers[0].values[20], 1.0f);
  CEffectPrim alone;
  alone.m_type = 35;
  alone.m_layers[0].active = 1;
  alone.m_layers[0].values[20] = 3;
  Step(alone);
  EXPECT_EQ(alone.m_layers[0].values[20], 3.0f) << "without an object the lift stays";
}

TEST_F(OrbsTest, BubblesFlashOnTicks15_17And19Of20InTheirWindow) {
  struct Case {
    int8_t delay;
    std::vector<std::pair<int32_t, uint8_t>> flashes;
  };
  const Case cases[] = {{0, {{175, 1}, {177, 2}, {179, 1}}},
                        {-3, {{157, 2}, {159, 1}, {175, 1}, {177, 2}}},
                        {15, {{175, 1}, {177, 2}, {179, 1}, {195, 1}}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(52, 5000);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.bytes[2] = static_cast<uint8_t>(c.delay);
    std::vector<std::pair<int32_t, uint8_t>> seen;
    for (int32_t tick = 1; tick <= 200; ++tick) {
      Step(prim);
      if (layer.bytes[3] != 0) seen.emplace_back(layer.counter, layer.bytes[3]);
    }
    EXPECT_EQ(seen, c.flashes) << int{c.delay};
  }
}

}  // namespace
