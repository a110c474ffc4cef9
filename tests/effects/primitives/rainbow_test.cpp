// The rainbow, glow orb, ground circle and cube: the arc's cells, band colours and 360-tick
// program, the orb's caps and core, the circle's cells and turned texture, the cube's breathing.
#include "effects/primitives/rainbow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effects/primitives/primtypetest.h"

namespace {

class RainbowTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Arc(CEffectPrim& prim, int16_t spin = 180) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.scale = 50;
    layer.spin = spin;
    layer.code = 180;
    return layer;
  }
};

TEST_F(RainbowTest, TheArcDrawsTwentyOneCellsOfSevenBandsRedToMagenta) {
  CEffectPrim& prim = Launch(93);
  PrimLayer& arc = Arc(prim);
  arc.alpha = 100;
  ASSERT_EQ(Drawn(prim), 2u * 147u);
  constexpr uint32_t kBands[7] = {0xFF0000, 0xFF7E00, 0xFFFF00, 0x00FF00, 0x0000FF, 0x7332C8, 0xFF00FF};
  for (int32_t k = 0; k < 7; ++k) {
    EXPECT_EQ(Rgb(prim.m_tris[42 * k]), kBands[k]) << k;
    EXPECT_EQ(Rgb(prim.m_tris[42 * k + 41]), kBands[k]) << k;
  }
  // The last cell of the outer band reaches code + 189 = 9 degrees at the full radius.
  const CVec3 end = Unprojected(prim.m_tris[40].vertices[0]) - prim.m_pos;
  EXPECT_NEAR(end.x, 50 * GetCosByDegree(9), 0.05f);
  EXPECT_NEAR(std::fabs(end.y), 100 * GetSinByDegree(9), 0.05f) << "twice as high as wide";
  arc.spin = 15;
  EXPECT_EQ(Drawn(prim), 2u * 7u * 16u) << "a span below 20 steps by 1";
  arc.spin = -4;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(RainbowTest, TheArcFadesInOverTick180AndOutTo360ThenStandsStill) {
  CEffectPrim& prim = Launch(93);
  PrimLayer& arc = Arc(prim);
  arc.phase = 370;
  Step(prim, 180);
  EXPECT_EQ(arc.alpha, 180);
  EXPECT_EQ(arc.phase, 10);
  Step(prim, 180);
  EXPECT_EQ(arc.alpha, 0);
  const int16_t code = arc.code;
  EXPECT_EQ(code, 180) << "it turned once round";
  Step(prim, 40);
  EXPECT_EQ(arc.alpha, 0);
  EXPECT_EQ(arc.code, code);
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(RainbowTest, TheOrbsHaloCapsAndItsCoreRisesTo247) {
  CEffectPrim& prim = Launch(131);
  PrimLayer& orb = prim.m_layers[0];
  orb.active = 1;
  orb.scale = 24;
  orb.bytes[4] = 1;
  Step(prim, 5);
  EXPECT_EQ(orb.values[1], 65);
  Step(prim);
  EXPECT_EQ(orb.values[1], 70) << "square 1 caps at 70 at tick 6";
  Step(prim, 13);
  EXPECT_EQ(orb.values[10], 247);
  Step(prim);
  EXPECT_EQ(orb.values[10], 247) << "the rise ends at tick 19";
  EXPECT_EQ(orb.values[1], 65);
  ASSERT_EQ(Drawn(prim), 20u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x3737FFu) << "the core first";
  EXPECT_EQ(Alpha(prim.m_tris[0]), 247u);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x0505FFu);
}

TEST_F(RainbowTest, TheGroundCircleLaysSevenBySevenCellsTwiceWithTheTurnedTexture) {
  struct Painted {
    int32_t x, y;
    uint32_t colour;
    float u0, v0;
  };
  PrimLayer layer;
  layer.code = 90;
  layer.size = 2;
  std::vector<Painted> cells;
  PaintGroundCircle(layer, 40, 50, [&](int32_t x, int32_t y, uint32_t colour, const float(&uv)[4][2]) {
    cells.push_back({x, y, colour, uv[0][0], uv[0][1]});
  });
  ASSERT_EQ(cells.size(), 98u);
  EXPECT_EQ(cells.front().x, 37);
  EXPECT_EQ(cells.front().y, 47);
  EXPECT_EQ(cells.back().x, 43);
  EXPECT_EQ(cells.back().y, 53);
  EXPECT_EQ(cells[0].colour, 0xAA9999FFu);
  EXPECT_EQ(cells[1].colour, 0x559999FFu);
  EXPECT_EQ(cells[1].x, cells[0].x) << "each cell twice in a row";
  // At a quarter turn and zoom 2 the corner cell's texture point lies outside the texture.
  EXPECT_NEAR(cells[0].u0, -0.5f, 1e-5f);
  EXPECT_NEAR(cells[0].v0, 1.5f, 1e-5f);
  const Painted& middle = cells[2 * (3 * 7 + 3)];
  EXPECT_NEAR(middle.u0, 2.5f / 7, 1e-5f);
  EXPECT_NEAR(middle.v0, 4.5f / 7, 1e-5f);
  EXPECT_NEAR(cells[2 * (3 * 7 + 3) + 1].u0, (-0.5f * 2.1f + 3.5f) / 7, 1e-6f) << "the second pass zooms 0.1 more";
}

TEST_F(RainbowTest, TheGroundCirclePulsesAndPaintsNothingWithoutAGround) {
  CEffectPrim& prim = Launch(112);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.code = 89;
  Step(prim);
  EXPECT_EQ(layer.code, 90);
  EXPECT_FLOAT_EQ(layer.size, 2.0f);
  layer.code = 359;
  Step(prim);
  EXPECT_EQ(layer.code, 0);
  EXPECT_FLOAT_EQ(layer.size, 1.5f);
  ASSERT_EQ(world->GetGround(), nullptr);
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(RainbowTest, TheCubeIsWidestAtPhase90AndNarrowestAt270) {
  CEffectPrim& prim = Launch(114);
  PrimLayer& cube = prim.m_layers[0];
  cube.active = 1;
  cube.scale = 10;
  cube.alpha = 100;
  cube.bytes[0] = 20;
  struct Case {
    int16_t phase;
    float width;
  };
  for (const Case& c : {Case{90, 10}, Case{270, 8}}) {
    cube.phase = c.phase;
    ASSERT_EQ(Drawn(prim), 12u);
    EXPECT_NEAR(QuadDiagonal(prim, 0), 2 * c.width, 0.01f) << c.phase;
    EXPECT_FLOAT_EQ(cube.points[0], c.width) << "corner A0 kept in the layer";
  }
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x1414FAu);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x1414DCu);
  EXPECT_EQ(Rgb(prim.m_tris[6]), 0x141482u);
  Step(prim, 80);
  EXPECT_EQ(cube.alpha, 140) << "it fades in to 140";
}

}  // namespace
