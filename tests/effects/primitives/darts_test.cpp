// The darts and spark trios: the darts' rise, fade and switch-off, their alpha ceiling, aim and
// flipbook; the sparks' wandering targets, their fade and the colour kinds they draw by.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "3dlib/texture.h"
#include "effects/primitives/primtypetest.h"

namespace {

class DartsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Dart(CEffectPrim& prim, int32_t k = 0, int16_t alpha = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    layer.scale = 20;
    layer.values[1] = 0.8f;
    layer.points[2] = 100;
    return layer;
  }
  static PrimLayer& Trio(CEffectPrim& prim, float kind, float alpha = 100) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.scale = 2;
    layer.values[15] = kind;
    for (int32_t at : {7, 1, 10}) layer.points[at] = -5;
    for (int32_t i = 12; i < 15; ++i) layer.values[i] = alpha;
    return layer;
  }
};

TEST_F(DartsTest, ADartBrightensNineTicksThenFadesOutAndSwitchesOff) {
  CEffectPrim& prim = Launch(92);
  PrimLayer& dart = Dart(prim);
  dart.code = 90;
  Step(prim, 10);
  EXPECT_EQ(dart.alpha, 90);
  Step(prim, 18);
  EXPECT_EQ(dart.active, 1) << "tick 28: 90 - 5 * 18 = 0";
  Step(prim);
  EXPECT_EQ(dart.active, 0) << "tick 29";
  EXPECT_EQ(dart.alpha, 0);
  EXPECT_EQ(dart.code, 90) << "92 keeps the script's direction";
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(DartsTest, ADartsAlphaStopsAt255) {
  CEffectPrim& prim = Launch(92);
  PrimLayer& dart = Dart(prim, 0, 200);
  Step(prim, 10);
  EXPECT_EQ(dart.alpha, 255);
  Drawn(prim);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 255u);
}

TEST_F(DartsTest, AnAimedDartFliesAtItsPointWithinItsSpread) {
  struct Case {
    uint8_t look;
    int32_t spread;
  };
  for (const Case& c : {Case{0, 15}, Case{1, 5}}) {
    for (int32_t shot = 0; shot < 20; ++shot) {
      CEffectPrim& prim = Launch(86);
      prim.m_offset = {prim.m_pos.x, 0, prim.m_pos.z + 80};  // straight along +z: 90 degrees
      PrimLayer& dart = Dart(prim);
      dart.bytes[1] = c.look;
      Step(prim);
      EXPECT_GE(dart.code, 90 - c.spread) << int{c.look};
      EXPECT_LE(dart.code, 90 + c.spread) << int{c.look};
    }
  }
}

TEST_F(DartsTest, TheNarrowDartsFlipbookTurnsEverySixTicksAndNeedsTextures) {
  std::array<CTexture, 4> textures;
  CEffectPrim& prim = Launch(86);
  for (CTexture& t : textures) prim.m_texList.push_back(&t);
  prim.m_texCount = 4;
  PrimLayer& dart = Dart(prim, 0, 100);
  dart.bytes[1] = 1;
  struct Case {
    int32_t counter;
    const CTexture* texture;
  };
  for (const Case& c :
       {Case{0, &textures[0]}, Case{13, &textures[2]}, Case{23, &textures[3]}, Case{24, &textures[0]}}) {
    dart.counter = c.counter;
    ASSERT_EQ(Drawn(prim), 2u);
    EXPECT_EQ(prim.m_tris[0].texture, c.texture) << c.counter;
    EXPECT_EQ(Rgb(prim.m_tris[0]), 0xCDCDFFu);
  }
  prim.m_texCount = 0;
  prim.m_texList.clear();
  dart.counter = 13;
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(prim.m_tris[0].texture, nullptr);
  dart.bytes[1] = 2;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x00FF00u);
  dart.bytes[1] = 9;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xC8C8FFu);
}

TEST_F(DartsTest, AWanderingAngleAtZeroTurnsBackUp) {
  CEffectPrim& prim = Launch(111);
  PrimLayer& trio = Trio(prim, 0, 0);
  Step(prim);
  EXPECT_EQ(trio.values[0], 0);
  EXPECT_EQ(trio.values[1], 359);
  Step(prim);
  EXPECT_EQ(trio.values[0], 3);
  EXPECT_EQ(trio.values[12], 40) << "the alphas rise by 20 a tick";
}

TEST_F(DartsTest, FlyingSparksFadeBySixFromTick26) {
  CEffectPrim& prim = Launch(115);
  PrimLayer& trio = Trio(prim, 1, 230);
  trio.size = 1;
  Step(prim, 63);
  EXPECT_EQ(trio.values[12], 2);
  Step(prim);
  EXPECT_EQ(trio.values[12], 0);
  EXPECT_EQ(trio.values[14], 0);
}

TEST_F(DartsTest, SparksDrawByTheirKindAndOnlyAboveTheGround) {
  CEffectPrim& prim = Launch(111);
  PrimLayer& trio = Trio(prim, 4);
  ASSERT_EQ(Drawn(prim), 6u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x2828FFu);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x0A0AFFu);
  EXPECT_EQ(Rgb(prim.m_tris[4]), 0x4646FFu);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 100u);
  trio.points[1] = 5;
  EXPECT_EQ(Drawn(prim), 4u) << "spark B under the ground";
  for (const float kind : {5.0f, -1.0f, 1e30f}) {
    trio.values[15] = kind;
    EXPECT_EQ(Drawn(prim), 0u) << kind;
  }
}

}  // namespace
