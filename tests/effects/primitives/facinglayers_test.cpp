// The camera-facing layer quads: the sprite's tinted copies by colour variant, the flipbooks of
// the torches and the picture sprite, the growing kind of the program sprite, the glow cross's
// brightness and the veil's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/primitives/primtypetest.h"

namespace {

class FacingLayersTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Sprite(CEffectPrim& prim, int32_t k, int8_t variant, int16_t alpha = 100) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    layer.scale = 5;
    layer.bytes[2] = static_cast<uint8_t>(variant);
    layer.points[2] = 100;
    return layer;
  }
};

TEST_F(FacingLayersTest, TheColourVariantLaysItsRowsOverOneAnother) {
  struct Case {
    int8_t variant;
    std::vector<uint32_t> colours;
  };
  const Case cases[] = {{2, {0x8282FA, 0xFFFFFF, 0x7DFF7D, 0x969696, 0x323232, 0x339999}},
                        {12, {0x323232, 0x339999}},
                        {18, {0x0505FF, 0x9B9BFF}},
                        {0, {0xFFFFFF}},
                        {1, {}},
                        {13, {}},
                        {-1, {}}};
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(95);
    Sprite(prim, 0, c.variant);
    ASSERT_EQ(Drawn(prim), 2 * c.colours.size()) << int{c.variant};
    for (size_t q = 0; q < c.colours.size(); ++q) {
      EXPECT_EQ(Rgb(prim.m_tris[2 * q]), c.colours[q]) << int{c.variant} << " " << q;
    }
  }
}

TEST_F(FacingLayersTest, ShapesPutTheCornersAtTheirAngles) {
  // The shortest side of the quad is the chord of the smallest turn between neighbouring corners.
  const auto shortestSide = [this](const CEffectPrim& prim) {
    std::vector<CVec3> corners;
    for (const int32_t r : {0, 1}) {
      for (const PrimVertex& v : prim.m_tris[r].vertices) corners.push_back(Unprojected(v));
    }
    float least = 1e9f;
    for (const CVec3& a : corners) {
      for (const CVec3& b : corners) {
        const CVec3 d = a - b;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (length > 0.01f) least = std::min(least, length);
      }
    }
    return least;
  };
  struct Case {
    float shape;
    int32_t halfTurn;  // half the smallest turn between neighbouring corners
  };
  const float r = 5;
  for (const Case& c : {Case{0, 45}, Case{1, 30}, Case{2, 25}}) {
    CEffectPrim& prim = Launch(95);
    PrimLayer& layer = Sprite(prim, 0, 0);
    layer.values[10] = c.shape;
    ASSERT_EQ(Drawn(prim), 2u);
    EXPECT_NEAR(shortestSide(prim), 2 * r * GetSinByDegree(c.halfTurn), 0.02f) << c.shape;
    EXPECT_NEAR(QuadDiagonal(prim, 0), 2 * r, 0.02f) << c.shape;
  }
  CEffectPrim& odd = Launch(95);
  Sprite(odd, 0, 0).values[10] = 7;
  ASSERT_EQ(Drawn(odd), 2u);
  EXPECT_NEAR(QuadDiagonal(odd, 0), 0.0f, 0.02f) << "another shape puts all corners at the spin";
}

TEST_F(FacingLayersTest, TorchesLoopTheirFramesEvery8TicksOr6) {
  for (const uint8_t quick : {uint8_t{0}, uint8_t{1}}) {
    CEffectPrim& prim = Launch(128);
    prim.m_texCount = 9;
    PrimLayer& layer = Sprite(prim, 0, 0);
    layer.bytes[4] = quick;
    const int32_t period = quick ? 6 : 8;
    std::vector<int32_t> frames;
    for (int32_t tick = 1; tick <= 9 * period + 1; ++tick) {
      Step(prim);
      frames.push_back(layer.bytes[0]);
    }
    for (int32_t tick = 1; tick <= 9 * period + 1; ++tick) {
      EXPECT_EQ(frames[static_cast<size_t>(tick - 1)], (tick / period) % 9) << int{quick} << " tick " << tick;
    }
    EXPECT_EQ(layer.points[0], master->m_pos.x);
  }
}

TEST_F(FacingLayersTest, ThePictureSpriteHoldsItsLastFrameAndFades) {
  CEffectPrim& prim = Launch(140);
  prim.m_texCount = 8;
  PrimLayer& layer = Sprite(prim, 0, 17, 200);
  Step(prim, 21);
  EXPECT_EQ(layer.bytes[0], 7);
  EXPECT_EQ(layer.alpha, 200);
  Step(prim, 3);
  EXPECT_EQ(layer.bytes[0], 7) << "it stops on frame 7";
  EXPECT_EQ(layer.alpha, 185);
  Step(prim, 2);
  EXPECT_EQ(layer.alpha, 185);
  Step(prim, 1);
  EXPECT_EQ(layer.alpha, 170);
  Step(prim, 100);
  EXPECT_EQ(layer.alpha, 0);
  prim.m_texCount = 0;
  Step(prim, 3);
  EXPECT_EQ(layer.bytes[0], 0) << "no textures hold frame 0";
}

TEST_F(FacingLayersTest, TheGrowingKindRisesFromTick41AndFallsFrom62) {
  CEffectPrim& prim = Launch(82);
  PrimLayer& layer = Sprite(prim, 0, 0, 0);
  layer.bytes[4] = 2;
  Step(prim, 40);
  EXPECT_EQ(layer.alpha, 0);
  EXPECT_EQ(layer.scale, 5.0f);
  Step(prim, 21);
  EXPECT_EQ(layer.alpha, 168);
  EXPECT_NEAR(layer.scale, 5 + 21 * 0.7f, 1e-3f);
  Step(prim);
  EXPECT_EQ(layer.alpha, 160);
  Step(prim, 20);
  EXPECT_EQ(layer.alpha, 0);
  const float grown = layer.scale;
  Step(prim, 5);
  EXPECT_EQ(layer.scale, grown) << "it grows only while it shows";
}

TEST_F(FacingLayersTest, ABrightGlowCrossLayerBrightensTheLaterLayersToo) {
  CEffectPrim& prim = Launch(71);
  for (int32_t k = 0; k < 3; ++k) Sprite(prim, k, 0).scale = 2;
  prim.m_layers[1].bytes[0] = 1;
  ASSERT_EQ(Drawn(prim), 48u) << "eight quads a layer";
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x0A0A0Au);
  EXPECT_EQ(Rgb(prim.m_tris[16]), 0x1E1E1Eu);
  EXPECT_EQ(Rgb(prim.m_tris[32]), 0x1E1E1Eu);
  ASSERT_EQ(Drawn(prim), 48u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x0A0A0Au) << "each draw starts dim";
}

TEST_F(FacingLayersTest, TheVeilIsAGridOf60AndItsAlphaStaysAtMost55) {
  for (const uint8_t colour : {uint8_t{0}, uint8_t{1}, uint8_t{7}}) {
    CEffectPrim& prim = Launch(72);
    PrimLayer& layer = Sprite(prim, 0, 0, 0);
    layer.scale = 30;
    layer.bytes[10] = colour;
    int32_t most = 0;
    for (int32_t tick = 0; tick < 100; ++tick) {
      Step(prim);
      most = std::max<int32_t>(most, layer.alpha);
    }
    EXPECT_LE(most, 55) << int{colour};
    EXPECT_EQ(layer.size, 0.0f);
    layer.alpha = 40;
    ASSERT_EQ(Drawn(prim), 120u);
    EXPECT_EQ(Rgb(prim.m_tris[0]), colour == 0 ? 0xFFFFFFu : colour == 1 ? 0xFF0000u : 0x0000FFu);
  }
}

}  // namespace
