// The streaks, halos and veil: a late streak's idle ticks and fade-in, its swerve once near the
// centre, its kinds' colours; the halo's pulse cycle and its two quads; the veil's fades and its
// colour bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/primitives/primtypetest.h"

namespace {

class StreaksTest : public kestest::PrimTypeTest {
 protected:
  PrimLayer& Streak(CEffectPrim& prim, int32_t counter, int16_t code, int16_t phase, float distance) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.counter = counter;
    layer.scale = 4;
    layer.code = code;
    layer.phase = phase;
    layer.values[0] = -5;
    layer.values[1] = 0.5f;
    const float c = std::cos(code * 3.14159265f / 180), s = std::sin(code * 3.14159265f / 180);
    const float cp = std::cos(phase * 3.14159265f / 180), sp = std::sin(phase * 3.14159265f / 180);
    layer.points[0] = c * cp * distance;
    layer.points[1] = s * cp * distance;
    layer.points[2] = sp * distance;
    return layer;
  }
};

TEST_F(StreaksTest, ALateStreakWaitsItsTicksUndrawnThenFadesInTo95) {
  CEffectPrim& prim = Launch(159);
  PrimLayer& layer = Streak(prim, -100, 30, 20, 70);
  Step(prim, 100);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(Drawn(prim), 0u);
  EXPECT_NEAR(std::hypot(layer.points[0], layer.points[1], layer.points[2]), 70.0f, 1e-3f) << "not yet moving";
  Step(prim, 19);
  EXPECT_EQ(layer.alpha, 95);
  Step(prim, 20);
  EXPECT_EQ(layer.alpha, 95) << "held until it nears the centre";
  EXPECT_NEAR(std::hypot(layer.points[0], layer.points[1], layer.points[2]), 70.0f - 0.5f * 39, 1e-3f);
}

TEST_F(StreaksTest, NearTheCentreAStreakTurns90DegreesInTenTicksThenCircles) {
  CEffectPrim& prim = Launch(159);
  PrimLayer& layer = Streak(prim, 0, 30, 20, 12.2f);
  layer.alpha = 200;
  Step(prim);
  EXPECT_EQ(layer.bytes[0], 0) << "12.2: still flying";
  Step(prim);
  EXPECT_EQ(layer.bytes[0], 1);
  EXPECT_EQ(layer.phase, 29) << "the swerve's first turn on the tick it begins";
  Step(prim, 8);
  EXPECT_EQ(layer.bytes[0], 1) << "nine turns so far";
  Step(prim);
  EXPECT_EQ(layer.bytes[0], 2);
  EXPECT_EQ(layer.phase, 20 + 90 - 3) << "ten turns of 9, and -3 on the tick it circles";
  EXPECT_EQ(layer.code, 31);
  EXPECT_EQ(layer.alpha, 205 + 10 * (5 - 2)) << "still rising by 5, less 2 a swerving tick";
}

TEST_F(StreaksTest, StreakKindsPaintTheirNarrowAndWideQuads) {
  CEffectPrim& prim = Launch(159);
  PrimLayer& layer = Streak(prim, 5, 0, 0, 40);
  layer.alpha = 100;
  layer.bytes[2] = 3;
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xC8C8FFu) << "pale blue narrow";
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x0505FFu) << "deep blue wide";
  layer.bytes[2] = 4;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(StreaksTest, AHaloClimbsBy4To255In64TicksAndFallsBy2In128) {
  CEffectPrim& prim = Launch(171);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.scale = 8;
  layer.values[6] = 90;
  layer.values[7] = -8;
  layer.bytes[0] = 1;
  Step(prim, 63);
  EXPECT_EQ(layer.alpha, 252);
  Step(prim);
  EXPECT_EQ(layer.alpha, 255);
  EXPECT_EQ(layer.values[9], 1.0f);
  Step(prim, 127);
  EXPECT_EQ(layer.alpha, 1);
  Step(prim);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(layer.values[9], 0.0f) << "a cycle of 192 ticks";
  EXPECT_NEAR(layer.points[0], 15.0f, 1e-4f) << "15 out at its orbit angle";
  EXPECT_NEAR(layer.points[1], -8.0f, 1e-4f);
  Step(prim, 10);
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xB4B4B4u) << "the grey halo";
  EXPECT_EQ(Alpha(prim.m_tris[0]), 40u);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFFFFFFu);
  EXPECT_EQ(Alpha(prim.m_tris[2]), 255u) << "the core always whole";
  EXPECT_EQ(prim.m_renderFlags, 0x101);
}

TEST_F(StreaksTest, TheVeilFadesByItsModeInTheColourOfItsLowBytes) {
  struct Case {
    uint8_t mode;
    int32_t tick;
    int16_t alpha;
  };
  const Case cases[] = {{1, 5, 50}, {1, 65, 50}, {1, 66, 40}, {1, 70, 0}, {2, 10, 50}, {2, 80, 50}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(172);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.bytes[10] = c.mode;
    prim.m_argb = 0x000000FFu;  // red
    Step(prim, c.tick);
    EXPECT_EQ(layer.alpha, c.alpha) << int{c.mode} << " tick " << c.tick;
    if (c.alpha > 0) {
      ASSERT_EQ(Drawn(prim), 2u);
      EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFF0000u);
    } else {
      EXPECT_EQ(Drawn(prim), 0u);
    }
  }
}

}  // namespace
