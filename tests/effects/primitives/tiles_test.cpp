// The tiles and facing quads: the ground tile's cross-fade and spin, the target wedges' fade, the
// banners' unrolling, the flakes' flight past the target, the helix column and the tree glow's
// colour modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "effects/primitives/primtypetest.h"

namespace {

class TilesTest : public kestest::PrimTypeTest {
 protected:
  PrimLayer& Layer(CEffectPrim& prim, int32_t alpha, float scale) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.alpha = static_cast<int16_t>(alpha);
    layer.scale = scale;
    return layer;
  }
  // A facing layer anchored at the primitive.
  PrimLayer& Anchored(CEffectPrim& prim, int32_t alpha, float scale) {
    PrimLayer& layer = Layer(prim, alpha, scale);
    layer.points[0] = prim.m_pos.x;
    layer.points[1] = prim.m_pos.y;
    layer.points[2] = prim.m_pos.z;
    layer.points[7] = prim.m_pos.y;
    return layer;
  }
  // The screen places of quad 0's corners (the banners draw in front: no depth to measure by).
  static size_t DistinctCorners(const CEffectPrim& prim) {
    std::vector<std::pair<float, float>> seen;
    for (int32_t r = 0; r < 2; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) {
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const auto& s) {
          return std::fabs(s.first - v.x) < 0.01f && std::fabs(s.second - v.y) < 0.01f;
        });
        if (!known) seen.emplace_back(v.x, v.y);
      }
    }
    return seen.size();
  }
  CVec3 QuadCentre(const CEffectPrim& prim, int32_t q) const {
    CVec3 least{1e9f, 1e9f, 1e9f}, most{-1e9f, -1e9f, -1e9f};
    for (int32_t r = 2 * q; r < 2 * q + 2; ++r) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) {
        const CVec3 p = Unprojected(v);
        least = {std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z)};
      }
    }
    return (least + most) * 0.5f;
  }
};

TEST_F(TilesTest, TheFadingTileCrossFadesItsTwoTexturesOver128Ticks) {
  CEffectPrim& prim = Launch(148);
  PrimLayer& layer = Layer(prim, 0, 20);
  struct Case {
    int32_t counter;
    uint32_t first, second;
  };
  for (const Case& c : {Case{127, 254, 1}, Case{128, 255, 0}, Case{256, 0, 255}, Case{0, 0, 255}}) {
    layer.counter = c.counter;
    ASSERT_EQ(Drawn(prim), 4u);
    EXPECT_EQ(Alpha(prim.m_tris[0]), c.first) << c.counter;
    EXPECT_EQ(Alpha(prim.m_tris[2]), c.second) << c.counter;
  }
}

TEST_F(TilesTest, AStillTileBlendsByAlphaAndASpinningOneTurnsSixDegreesATick) {
  CEffectPrim& prim = Launch(143);
  prim.m_texCount = 3;
  PrimLayer& layer = Layer(prim, 200, 18);
  layer.values[2] = 1;
  Step(prim, 4);
  EXPECT_EQ(layer.code, 0) << "still";
  EXPECT_EQ(layer.values[1], 1.0f) << "one frame each 4 ticks";
  layer.values[2] = 0;
  Step(prim, 8);
  EXPECT_EQ(layer.code, 48);
  EXPECT_EQ(layer.phase, 24);
  EXPECT_EQ(layer.values[1], 0.0f) << "frame 3 of 3 goes back to 0";
  prim.m_texCount = 0;
  Step(prim, 4);
  EXPECT_EQ(layer.values[1], 0.0f) << "no list: no frame";
  EXPECT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(prim.m_tris[0].texture, nullptr);
}

TEST_F(TilesTest, TargetWedgesPeakAt195OnTick15AndGoOutOnceFaded) {
  CEffectPrim& prim = Launch(154);
  PrimLayer& layer = Layer(prim, 0, 0);
  layer.values[0] = 50;
  layer.size = 5;
  layer.bytes[0] = 1;
  Step(prim, 15);
  EXPECT_EQ(layer.alpha, 195);
  Step(prim, 5);
  EXPECT_EQ(layer.alpha, 195) << "held to tick 20";
  Step(prim);
  EXPECT_EQ(layer.alpha, 192);
  ASSERT_EQ(Drawn(prim), 8u) << "two wedges of a glow and a core";
  EXPECT_EQ(Alpha(prim.m_tris[0]), 48u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFF59B6u) << "pink glow";
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFF1919u) << "red core";
  layer.bytes[0] = 7;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x1919FFu) << "other kinds: a blue core";
  Step(prim, 64);
  EXPECT_EQ(layer.active, 1);
  Step(prim);
  EXPECT_EQ(layer.active, 0);
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(TilesTest, ABannerHasNoLengthUntilItsCounterPassesZeroAndUnrollsIn20Ticks) {
  CEffectPrim& prim = Launch(141);
  PrimLayer& layer = Anchored(prim, 255, 20);
  layer.counter = -30;
  layer.spin = 215;
  Step(prim, 30);
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(DistinctCorners(prim), 2u) << "only the width: near and far edge at L";
  Step(prim, 20);
  EXPECT_EQ(layer.code, 100);
  EXPECT_EQ(layer.alpha, 255);
  Drawn(prim);
  EXPECT_EQ(DistinctCorners(prim), 4u) << "unrolled";
  Step(prim);
  EXPECT_EQ(layer.alpha, 253);
}

TEST_F(TilesTest, FlakesReachTheTargetAfterTheirDivisorAndFlyOnPastIt) {
  CEffectPrim& prim = Launch(134);
  PrimLayer& layer = Layer(prim, 0, 2.5f);
  layer.points[0] = prim.m_pos.x + 40;
  layer.points[2] = prim.m_pos.z;
  layer.phase = 0;
  layer.bytes[5] = 50;
  Step(prim, 50);
  EXPECT_EQ(layer.alpha, 225 - 50) << "up 25 a tick for 9 ticks, down 5 a tick from 41";
  ASSERT_EQ(Drawn(prim), 10u) << "the flake and four trail copies";
  EXPECT_NEAR(QuadCentre(prim, 0).x, prim.m_pos.x + 40, 0.05f);
  EXPECT_NEAR(QuadCentre(prim, 1).x, prim.m_pos.x + 38, 0.05f) << "each copy 2 behind";
  EXPECT_EQ(Alpha(prim.m_tris[2]), 175u - 120u);
  Step(prim, 10);
  Drawn(prim);
  EXPECT_NEAR(QuadCentre(prim, 0).x, prim.m_pos.x + 48, 0.05f);
  layer.bytes[2] = 4;
  EXPECT_EQ(Drawn(prim), 0u) << "no colour of variant 4";
  layer.bytes[2] = 1;
  layer.bytes[5] = 0;
  Drawn(prim);
  EXPECT_NEAR(QuadCentre(prim, 0).x, prim.m_pos.x, 0.05f) << "a divisor of 0 keeps it at the caster";
}

TEST_F(TilesTest, TheColumnClimbs70UnitsInTwoHelicesOf36Squares) {
  CEffectPrim& prim = Launch(136);
  PrimLayer& layer = Anchored(prim, 0, 1);
  Step(prim);
  EXPECT_EQ(layer.alpha, 0) << "the first tick draws its code";
  Step(prim, 9);
  EXPECT_EQ(layer.alpha, 90);
  ASSERT_EQ(Drawn(prim), 144u);
  EXPECT_NEAR(QuadCentre(prim, 35).y - QuadCentre(prim, 0).y, -70.0f, 0.05f);
  EXPECT_NEAR(QuadCentre(prim, 2).x - prim.m_pos.x, 10.0f * std::cos(100 * 3.14159265f / 180), 0.05f);
  layer.values[8] = 1e9f;
  Drawn(prim);
  EXPECT_EQ(layer.values[8], 0.0f) << "a pulse outside the turn starts again";
  layer.alpha = 1;
  layer.counter = 200;
  Step(prim);
  EXPECT_EQ(layer.alpha, 0);
  Step(prim);
  EXPECT_EQ(layer.active, 0);
}

TEST_F(TilesTest, TheTreeGlowsGreenInMode19AndNotInModesWithoutColours) {
  CEffectPrim& prim = Launch(160);
  PrimLayer& layer = Anchored(prim, 0, 36);
  layer.bytes[2] = 19;
  layer.bytes[4] = 30;
  Step(prim, 40);
  EXPECT_EQ(layer.alpha, 60) << "3 a tick, held to 60";
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xCDFFCDu);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x69FF69u);
  struct Case {
    uint8_t mode;
    size_t records;
  };
  for (const Case& c : {Case{0, 4}, Case{3, 4}, Case{20, 8}, Case{21, 2}, Case{2, 0}, Case{32, 0}}) {
    layer.bytes[2] = c.mode;
    EXPECT_EQ(Drawn(prim), c.records) << int{c.mode};
  }
  CEffectPrim& bright = Launch(160);
  PrimLayer& glow = Anchored(bright, 0, 36);
  glow.bytes[4] = 31;
  Step(bright, 40);
  EXPECT_EQ(glow.alpha, 232) << "kind 31: 8 a tick for 29 ticks";
}

}  // namespace
