// The glows, wedges, standing square and shell: the hop's arc and reach, the rising glow's drift
// above the ground only, the wedges' widths and colours by kind, the square's fade and the shell's
// turn with its owner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "effects/primitives/primtypetest.h"

namespace {

class GlowsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Layer(CEffectPrim& prim, int16_t alpha = 0, float scale = 2) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.alpha = alpha;
    layer.scale = scale;
    return layer;
  }
  // The angle at the third vertex of record r between its first two, in degrees.
  float WedgeDegrees(const CEffectPrim& prim, int32_t r) const {
    const PrimTriangle& t = prim.m_tris[r];
    const CVec3 o = Unprojected(t.vertices[2]);
    const CVec3 a = Unprojected(t.vertices[0]) - o, b = Unprojected(t.vertices[1]) - o;
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
    const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    return std::acos(dot / (la * lb)) * 180.0f / 3.14159265f;
  }
};

TEST_F(GlowsTest, AHoppingGlowArcsOverNinetyTicksAndStops) {
  CEffectPrim& prim = Launch(94);
  PrimLayer& glow = Layer(prim);
  glow.size = 0.03f;
  glow.points[1] = -4;
  float highest = 0;
  for (int32_t tick = 1; tick <= 45; ++tick) {
    Step(prim);
    highest = std::max(highest, glow.points[1] - glow.points[7]);
  }
  EXPECT_NEAR(highest, 1.5f, 1e-4f) << "50 size at the top of the arc, tick 45";
  Step(prim, 45);
  EXPECT_NEAR(glow.points[6], 2.7f, 1e-4f);
  EXPECT_NEAR(glow.points[7], -4.0f, 1e-4f) << "back on the base height";
  Step(prim, 10);
  EXPECT_NEAR(glow.points[6], 2.7f, 1e-4f) << "still after tick 90";
  EXPECT_EQ(glow.alpha, 50 - 30);
  EXPECT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFFFFFFu);
}

TEST_F(GlowsTest, ARisingGlowDriftsOnlyAboveTheGround) {
  CEffectPrim& prim = Launch(96);
  PrimLayer& glow = Layer(prim);
  glow.size = 0.1f;
  glow.values[0] = glow.values[2] = 90;
  glow.values[1] = glow.values[3] = 200;
  glow.points[7] = 3;
  Step(prim);
  EXPECT_EQ(glow.points[6], 0.0f) << "under the ground";
  EXPECT_FLOAT_EQ(glow.points[7], 2.9f);
  glow.points[7] = -1;
  Step(prim);
  EXPECT_GT(glow.points[6], 0.0f);
  EXPECT_EQ(glow.alpha, 10);
  glow.bytes[0] = 2;
  glow.alpha = 100;
  glow.points[7] = -5;
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x6969E1u);
  glow.points[7] = 5;
  EXPECT_EQ(Drawn(prim), 0u) << "a glow under the ground is not drawn";
}

TEST_F(GlowsTest, WedgesTakeTheirWidthsAndColoursByKind) {
  struct Case {
    float kind;
    float inner, outer;
    uint32_t innerRgb, outerRgb;
    bool front;  // drawn in front of everything: no depth to measure by
  };
  for (const Case& c : {Case{2, 2, 4, 0x0000FA, 0xFAFA00, false}, Case{7, 4, 10, 0x00FAFA, 0xFA0000, false},
                        Case{6, 4, 10, 0x0000FF, 0x3232FF, true}}) {
    CEffectPrim& prim = Launch(89);
    PrimLayer& wedge = Layer(prim, 100, 30);
    wedge.values[4] = c.kind;
    wedge.values[0] = -12;
    wedge.phase = 60;
    wedge.code = 30;
    ASSERT_EQ(Drawn(prim), 4u) << c.kind;
    if (!c.front) {
      EXPECT_NEAR(WedgeDegrees(prim, 0), c.inner, 0.1f) << c.kind;
      EXPECT_NEAR(WedgeDegrees(prim, 2), c.outer, 0.1f) << c.kind;
    } else {
      EXPECT_EQ(prim.m_tris[0].vertices[0].rhw, 1.0f) << c.kind;
    }
    EXPECT_EQ(Rgb(prim.m_tris[0]), c.innerRgb) << c.kind;
    EXPECT_EQ(Rgb(prim.m_tris[2]), c.outerRgb) << c.kind;
  }
}

TEST_F(GlowsTest, WedgesGrowAndFadeByKind) {
  struct Case {
    float kind;
    int16_t at10, at20;
    float scaleAt20;
  };
  for (const Case& c : {Case{2, 100, 73, 62}, Case{3, 60, 51, 62}, Case{9, 200, 80, 2 * std::pow(1.15f, 20.0f)}}) {
    CEffectPrim& prim = Launch(89);
    PrimLayer& wedge = Layer(prim);
    wedge.values[4] = c.kind;
    Step(prim, 10);
    EXPECT_EQ(wedge.alpha, c.at10) << c.kind;
    Step(prim, 10);
    EXPECT_EQ(wedge.alpha, c.at20) << c.kind;
    EXPECT_NEAR(wedge.scale, c.scaleAt20, 0.01f * c.scaleAt20) << c.kind;
  }
}

TEST_F(GlowsTest, TheStandingSquareFlashesUpAndFadesByTick89) {
  CEffectPrim& prim = Launch(98);
  PrimLayer& square = Layer(prim, 0, 5);
  square.points[2] = 100;
  Step(prim, 5);
  EXPECT_EQ(square.alpha, 250);
  Step(prim, 83);
  EXPECT_EQ(square.alpha, 1) << "tick 88";
  EXPECT_EQ(Drawn(prim), 2u);
  Step(prim);
  EXPECT_EQ(square.alpha, 0);
  EXPECT_EQ(Drawn(prim), 0u);
  EXPECT_NEAR(square.scale, 5 + 4.9f, 1e-3f) << "it grows until tick 49";
}

TEST_F(GlowsTest, TheShellTurnsWithItsOwnerAndBrightensTo120) {
  CEffectPrim& prim = Launch(104);
  PrimLayer& shell = Layer(prim, 0, 8);
  shell.spin = 180;
  shell.size = 8;
  master->m_direction = 30;
  Step(prim, 30);
  EXPECT_EQ(shell.code, 210);
  EXPECT_EQ(shell.alpha, 120);
  EXPECT_NEAR(shell.points[3], 5 * std::cos(300 * 3.14159265f / 180), 1e-3f);
  master->m_direction = 100;
  Step(prim);
  EXPECT_EQ(shell.code, 280);
  EXPECT_EQ(Drawn(prim), 200u) << "10 bands of 10 steps";
  shell.spin = 5;
  EXPECT_EQ(Drawn(prim), 100u) << "a short span still steps by 1";
}

}  // namespace
