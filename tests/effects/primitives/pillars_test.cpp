// The pillars, drifting rings, waterfall and lightning fans: the pillar's rise by its counter, the
// rings' restarts, the waterfall's panels and the fans' bend, sweep and per-frame jitter.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/primitives/primtypetest.h"

namespace {

class PillarsTest : public kestest::PrimTypeTest {
 protected:
  PrimLayer& Layer(CEffectPrim& prim, int32_t k, int32_t alpha) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = static_cast<int16_t>(alpha);
    return layer;
  }
};

TEST_F(PillarsTest, APillarShootsUpOnceItsCounterReaches100AndSinksFrom125) {
  struct Case {
    int32_t start;  // the launch's counter: kind 10 may give 0, the default kinds 60 to 99
    int32_t risesAfter;
  };
  for (const Case& c : {Case{0, 101}, Case{60, 41}, Case{99, 2}}) {
    CEffectPrim& prim = Launch(137);
    PrimLayer& layer = Layer(prim, 0, 150);
    layer.counter = c.start;
    layer.size = 120;
    layer.spin = 360;
    Step(prim, c.risesAfter - 1);
    EXPECT_EQ(layer.values[20], 0.0f) << c.start;
    Step(prim);
    EXPECT_NEAR(layer.values[0], 120.0f * std::sin(6 * 3.14159265f / 180), 1e-3f) << c.start;
  }
  CEffectPrim& prim = Launch(137);
  PrimLayer& layer = Layer(prim, 0, 150);
  layer.counter = 99;
  layer.size = 120;
  Step(prim, 16);
  EXPECT_EQ(layer.values[10], 120.0f) << "standing from 115";
  Step(prim, 9);
  EXPECT_EQ(layer.alpha, 150);
  Step(prim);
  EXPECT_EQ(layer.alpha, 135);
  EXPECT_EQ(layer.values[10], 115.0f);
  Step(prim, 23);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(layer.size, 0.0f) << "neither below 0";
}

TEST_F(PillarsTest, ThePillarDrawsFourCoreQuadsAndFourGlowStrips) {
  CEffectPrim& prim = Launch(137);
  PrimLayer& layer = Layer(prim, 0, 150);
  layer.spin = 360;
  layer.scale = 0.3f;
  layer.phase = 90;
  layer.counter = 115;
  layer.size = 120;
  Step(prim);
  ASSERT_EQ(Drawn(prim), 16u);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 30u) << "the core at a fifth";
  EXPECT_EQ(Alpha(prim.m_tris[8]), 150u);
  // The core's corners: previous inner, current inner, previous outer, current outer; upright
  // pillars put both outer corners 120 above both inner ones.
  const CVec3 c1 = Unprojected(prim.m_tris[0].vertices[0]);
  float highest = c1.y;
  for (const PrimVertex& v : prim.m_tris[0].vertices) highest = std::min(highest, Unprojected(v).y);
  for (const PrimVertex& v : prim.m_tris[1].vertices) highest = std::min(highest, Unprojected(v).y);
  EXPECT_NEAR(highest - prim.m_pos.y, -120.0f, 0.05f);
}

TEST_F(PillarsTest, ADriftingRingRestartsTwentyDegreesFlatterAndGoesOutBelow41) {
  CEffectPrim& prim = Launch(146);
  PrimLayer& layer = Layer(prim, 0, 0);
  layer.size = 30;
  layer.spin = 315;
  layer.scale = 3;
  layer.phase = 70;
  Step(prim, 9);
  EXPECT_EQ(layer.alpha, 225);
  EXPECT_NEAR(layer.values[10], 30.0f * std::sin(54 * 3.14159265f / 180), 1e-3f) << "growing over 15 ticks";
  Step(prim, 6);
  EXPECT_EQ(layer.values[0], 12.0f);
  EXPECT_EQ(layer.values[10], 30.0f);
  EXPECT_EQ(layer.values[20], 12.0f);
  Step(prim, 17);
  EXPECT_EQ(layer.phase, 50) << "restarted";
  EXPECT_EQ(layer.counter, 0);
  EXPECT_NEAR(layer.scale, 2.6f, 1e-5f);
  EXPECT_EQ(layer.active, 1);
  Step(prim, 32);
  EXPECT_EQ(layer.active, 0);
  EXPECT_EQ(layer.phase, 40);
}

TEST_F(PillarsTest, TheRingDriftsFifteenDegreesOffItsHeading) {
  CEffectPrim& prim = Launch(146);
  PrimLayer& layer = Layer(prim, 0, 0);
  layer.code = 15;
  Step(prim, 10);
  EXPECT_NEAR(layer.points[3], 10.0f, 1e-4f);
  EXPECT_NEAR(layer.points[5], 0.0f, 1e-4f);
}

TEST_F(PillarsTest, TheWaterfallStandsTwoPanelsTallOfItsWidth) {
  CEffectPrim& prim = Launch(142);
  PrimLayer& layer = Layer(prim, 0, 230);
  layer.scale = 40;
  Step(prim, 3);
  EXPECT_EQ(layer.counter, 3);
  ASSERT_EQ(Drawn(prim), 8u);
  for (const int32_t panel : {1, 2}) {
    EXPECT_NEAR(QuadDiagonal(prim, panel), std::sqrt(2.0f) * 40.0f, 0.05f) << "40 wide, 40 tall";
  }
  layer.active = 2;
  Step(prim);
  EXPECT_EQ(layer.counter, 4) << "any active byte counts";
  EXPECT_EQ(Drawn(prim), 0u) << "only active 1 draws";
}

TEST_F(PillarsTest, AFanBuildsItsBendOnItsFirstTickAndSweepsLaterLayersLater) {
  CEffectPrim& prim = Launch(135);
  for (int32_t k = 0; k < 4; ++k) {
    PrimLayer& layer = Layer(prim, k, 250);
    layer.angle = k % 2 == 0 ? 1 : 0;
    layer.phase = 100;
  }
  Step(prim);
  const PrimLayer& first = prim.m_layers[0];
  EXPECT_EQ(first.values[0], 180.0f);
  EXPECT_EQ(first.values[1], 180.0f);
  EXPECT_EQ(first.values[2], 171.0f);
  EXPECT_EQ(first.values[20], 9.0f);
  EXPECT_EQ(first.phase, 102);
  EXPECT_EQ(prim.m_layers[1].phase, 100) << "layer 1 from tick 11";
  Step(prim, 10);
  EXPECT_EQ(prim.m_layers[1].phase, 98) << "the other way";
  Step(prim, 49);
  EXPECT_EQ(first.alpha, 250);
  Step(prim);
  EXPECT_EQ(first.alpha, 244);
}

TEST_F(PillarsTest, AFanTakesThreeRandomNumbersAPointAndLayerEveryFrameEvenUndrawn) {
  CEffectPrim& prim = Launch(135);
  for (int32_t k = 0; k < 4; ++k) {
    PrimLayer& layer = Layer(prim, k, 250);
    layer.points[4] = 20;
    layer.scale = 20;
    layer.size = 0.1f;
  }
  SRand(41);
  for (int32_t i = 0; i < 3 * 20 * 4; ++i) Rand();
  const int expected = Rand();
  SRand(41);
  EXPECT_EQ(Drawn(prim), 0u) << "counter 0";
  EXPECT_EQ(Rand(), expected);
  prim.m_layers[0].points[4] = 1e30f;  // held to the 20 pieces the profile has
  for (int32_t k = 1; k < 4; ++k) prim.m_layers[k].points[4] = -5;
  Step(prim);
  const size_t drawn = Drawn(prim);
  EXPECT_GT(drawn, 0u);
  EXPECT_LE(drawn, 2u * 18 * 3);
}

TEST_F(PillarsTest, TheLaterArcsSpinAWebBackToTheFirst) {
  CEffectPrim& prim = Launch(135);
  for (int32_t k = 0; k < 4; ++k) {
    PrimLayer& layer = Layer(prim, k, 250);
    layer.points[4] = 20;
    layer.scale = 20;
    layer.size = 0.1f;
  }
  Step(prim);
  // Layer 0: 3 sides for each piece 1 to 18 while 250 - 5 j stays above 0; 18 web quads a layer.
  EXPECT_EQ(Drawn(prim), 2u * (18 * 3 + 3 * 18));
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFF0303u) << "piece 1 whitens by 3";
  EXPECT_EQ(Rgb(prim.m_tris[2 * 54]), 0xFF0000u) << "the webs are red";
  EXPECT_EQ(Alpha(prim.m_tris[2 * 54]), 83u) << "layer 1 at a third";
}

}  // namespace
