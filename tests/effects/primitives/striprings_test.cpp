// The strip rings: the funnel's record limit and switch-off, the ten passes' joining quads, the
// tilted ring's gap, the halos' offset from the owner's facing and the pulse's falling ceiling,
// and the band at a point under a late carrier's ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/primitives/primtypetest.h"

namespace {

class StripRingsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Ring(CEffectPrim& prim, int32_t k, int16_t span = 360, int16_t alpha = 100) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.spin = span;
    layer.alpha = alpha;
    layer.scale = 6;
    layer.size = 4;
    return layer;
  }
};

TEST_F(StripRingsTest, TheFunnelsShortSpansStillEndAndASpentLayerSwitchesOff) {
  CEffectPrim& prim = Launch(73);
  for (int32_t k = 0; k < 4; ++k) Ring(prim, k, 39);
  // A span of 39 walks in steps of 1: 39 cells a layer, every layer starting below 256 records.
  EXPECT_EQ(Drawn(prim), 4u * 2 * 39);
  for (int32_t k = 0; k < 4; ++k) prim.m_layers[k].spin = 1440;
  EXPECT_EQ(Drawn(prim), 4u * 2 * 20) << "the step grows with the span";
  CEffectPrim& spent = Launch(73);
  PrimLayer& layer = Ring(spent, 0, 360, 0);
  Step(spent, 8);
  EXPECT_EQ(layer.alpha, 80);
  Step(spent, 2);
  EXPECT_EQ(layer.alpha, 20);
  EXPECT_EQ(layer.active, 1);
  Step(spent);
  EXPECT_EQ(layer.active, 0);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(Drawn(spent), 0u);
}

TEST_F(StripRingsTest, TenPassesOf10QuadsJoinedByOneQuadEach) {
  CEffectPrim& prim = Launch(74);
  PrimLayer& layer = Ring(prim, 0);
  EXPECT_EQ(layer.code, 0) << "members the script leaves unset start at 0";
  EXPECT_EQ(layer.phase, 0);
  EXPECT_EQ(Drawn(prim), 2u * (10 + 9 * 11));
  // A short span still ends: its step is 1.
  layer.spin = 7;
  EXPECT_EQ(Drawn(prim), 2u * (7 + 9 * 8));
}

TEST_F(StripRingsTest, ATiltedRingOf270LeavesAGapThatSpinsWithItsStart) {
  for (const int32_t type : {77, 91}) {
    CEffectPrim& prim = Launch(type);
    PrimLayer& layer = Ring(prim, 0, 270);
    layer.values[1] = 4;
    ASSERT_EQ(Drawn(prim), 40u) << type;
    // The last point of the walk stands at 270: the quarter from 270 to 360 is left open.
    const float firstX = prim.m_tris[0].vertices[0].x;
    Step(prim);
    EXPECT_EQ(layer.code, 4);
    ASSERT_EQ(Drawn(prim), 40u);
    EXPECT_NE(prim.m_tris[0].vertices[0].x, firstX) << "the ring turned";
  }
  CEffectPrim& delayed = Launch(91);
  PrimLayer& late = Ring(delayed, 0, 270, 0);
  late.counter = -15;
  Step(delayed, 15);
  EXPECT_EQ(late.alpha, 0);
  Step(delayed, 25);
  EXPECT_EQ(late.alpha, 50);
  Step(delayed, 45);
  EXPECT_EQ(late.alpha, 50) << "held from tick 26 to 70";
  Step(delayed);
  EXPECT_EQ(late.alpha, 48);
}

TEST_F(StripRingsTest, TheHaloFacesAwayFromTheOwnerWithAnyFacing) {
  struct Case {
    float facing;
    int16_t code;
    float ox, oz;
  };
  for (const Case& c : {Case{0, 180, 0, -5}, Case{90, 270, 5, 0}, Case{std::nanf(""), 180, 0, -5}}) {
    master->m_direction = c.facing;
    CEffectPrim& prim = Launch(105);
    PrimLayer& layer = Ring(prim, 0, 360, 0);
    Step(prim);
    EXPECT_EQ(layer.code, c.code) << c.facing;
    EXPECT_NEAR(layer.points[3], c.ox, 1e-4f) << c.facing;
    EXPECT_NEAR(layer.points[5], c.oz, 1e-4f) << c.facing;
  }
  CEffectPrim alone;
  alone.m_type = 105;
  alone.m_layers[0].active = 1;
  Step(alone);
  EXPECT_EQ(alone.m_layers[0].code, 180) << "without an owner the facing is 0";
}

TEST_F(StripRingsTest, ThePulsingHalosCeilingReaches0AtTick45) {
  CEffectPrim& prim = Launch(106);
  for (int32_t k = 0; k < 4; ++k) Ring(prim, k, 360, 0).values[1] = static_cast<float>(20 * k);
  Step(prim, 40);
  for (const PrimLayer& layer : prim.m_layers) EXPECT_LE(layer.alpha, 20);
  Step(prim, 5);
  for (const PrimLayer& layer : prim.m_layers) EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(Drawn(prim), 0u);
  Step(prim, 500);
  for (const PrimLayer& layer : prim.m_layers) EXPECT_EQ(layer.alpha, 0);
}

TEST_F(StripRingsTest, ALateCarriersBandIsCappedOrInvisible) {
  struct Case {
    float carrierCounter;
    int16_t most;
  };
  for (const Case& c : {Case{0, 180}, Case{70, 100}, Case{90, 0}, Case{1e9f, 0}}) {
    CEffectPrim& prim = Launch(121, 300);
    prim.m_relPos = {c.carrierCounter, 0, 0};
    PrimLayer& layer = Ring(prim, 0, 315, 0);
    int16_t most = 0;
    for (int32_t tick = 0; tick < 60; ++tick) {
      Step(prim);
      most = std::max(most, layer.alpha);
    }
    EXPECT_EQ(most, c.most) << c.carrierCounter;
    layer.alpha = 50;
    EXPECT_EQ(Drawn(prim), 42u) << "22 points over 315 degrees";
  }
}

}  // namespace
