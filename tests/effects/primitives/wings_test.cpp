// Wing fans, tumbling squares and the waterfall: the fans' shaded flaps and the local player's
// facing, the squares' fall, fade and two returns, and the curtains' slide that always covers the
// same four levels while the texture frames shift.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "3dlib/texture.h"
#include "actors/player.h"
#include "effects/primitives/primtypetest.h"

namespace {

constexpr uint32_t kAdditive = 2, kAlphaBlend = 6;
constexpr float kRadiansPerDegree = 3.14159265f / 180;

class WingsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Fan(CEffectPrim& prim, int32_t k) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.size = 10;
    layer.scale = 2;
    layer.values[0] = -8;
    layer.alpha = 200;
    return layer;
  }
  static PrimLayer& Square(CEffectPrim& prim, int32_t k, float top, float fall) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.size = 1;
    layer.points[1] = top;
    layer.scale = fall;
    return layer;
  }
  static PrimLayer& Curtain(CEffectPrim& prim, int32_t k, float period, uint8_t flow) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = 120;
    layer.size = period;
    layer.scale = 36;
    layer.bytes[1] = flow;
    layer.bytes[2] = 10;
    for (int32_t j = 0; j < 20; ++j) layer.values[j] = 40.0f * static_cast<float>(j);
    layer.points[2] = -1;
    return layer;
  }
  // Corner c1 (upper, vTop) and c3 (lower, vBottom) of quad q, relative to the primitive.
  CVec3 Upper(const CEffectPrim& prim, int32_t q) const {
    return Unprojected(prim.m_tris[2 * q].vertices[0]) - prim.m_pos;
  }
  CVec3 Lower(const CEffectPrim& prim, int32_t q) const {
    return Unprojected(prim.m_tris[2 * q].vertices[2]) - prim.m_pos;
  }
  void GiveTextures(CEffectPrim& prim) {
    for (int32_t i = 0; i < 3; ++i) {
      textures.push_back(std::make_unique<CTexture>(4, 4, kTextureA1R5G5B5));
      prim.m_texList.push_back(textures.back().get());
    }
  }
  int32_t TextureIndex(const CEffectPrim& prim, int32_t q) const {
    for (size_t i = 0; i < prim.m_texList.size(); ++i) {
      if (prim.m_tris[2 * q].texture == prim.m_texList[i]) return static_cast<int32_t>(i);
    }
    return -1;
  }
  std::vector<std::unique_ptr<CTexture>> textures;
};

TEST_F(WingsTest, EachFansFlapsAreShadedByRowTheFifthAndTenthBright) {
  CEffectPrim& prim = Launch(76);
  for (int32_t k = 0; k < 4; ++k) Fan(prim, k);
  ASSERT_EQ(Drawn(prim), 40u) << "ten flaps of layers 0 and 1 only";
  const uint32_t alphas[5] = {47, 68, 98, 140, 200};
  for (int32_t u = 0; u < 20; ++u) {
    const PrimTriangle& record = prim.m_tris[2 * u];
    const bool bright = u % 5 == 4;
    EXPECT_EQ(Alpha(record), alphas[u % 5]) << u;
    EXPECT_EQ(Rgb(record), bright ? 0xCDCDFFu : 0x6969FFu) << u;
    EXPECT_EQ(record.destBlend, bright ? kAlphaBlend : kAdditive) << u;
  }
  prim.m_layers[1].active = 0;
  prim.m_layers[0].alpha = 0;  // the fans draw whatever their alpha
  EXPECT_EQ(Drawn(prim), 20u);
}

TEST_F(WingsTest, TheFansTurnWithTheLocalPlayerAndStandAtTheirHeight) {
  struct Case {
    const char* name;
    bool player;
    float facing;
    int16_t even, odd;
  };
  const Case cases[] = {
      {"no player", false, 0, 135, 45},
      {"facing 200", true, 200, 335, 245},
      {"facing 300 wraps", true, 300, 75, 345},
      {"facing of no number", true, NAN, 135, 45},
  };
  CPlayer* player = nullptr;
  for (const Case& c : cases) {
    if (c.player && !player) player = &AddWorldPlayer<CPlayer>(1);
    if (player) player->m_direction = c.facing;
    CEffectPrim& prim = Launch(76);
    for (int32_t k = 0; k < 4; ++k) Fan(prim, k);
    Step(prim);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(prim.m_layers[k].code, k % 2 == 0 ? c.even : c.odd) << c.name << k;
    EXPECT_NEAR(prim.m_layers[2].values[0], 10.55f, 1e-4f) << c.name << ": layer 1's unset angle counts as 0";
  }
  CEffectPrim& prim = Launch(76);
  PrimLayer& fan = Fan(prim, 0);
  prim.m_layers[1].angle = 115;
  fan.phase = 89;
  Step(prim);
  EXPECT_EQ(fan.values[0], -9.0f);
  EXPECT_EQ(fan.spin, 40) << "20 s(90) + 20";
  fan.phase = 359;
  Step(prim);
  EXPECT_EQ(fan.phase, 0);
  EXPECT_EQ(fan.spin, 20);
}

TEST_F(WingsTest, AFlapIsHingedOnTheChordBetweenItsAnchors) {
  CEffectPrim& prim = Launch(76);
  PrimLayer& left = Fan(prim, 0);
  PrimLayer& right = Fan(prim, 1);
  left.code = right.code = 90;
  ASSERT_EQ(Drawn(prim), 40u);
  const float s = 2, h = -8;
  const CVec3 a1{s * std::cos(25 * kRadiansPerDegree), h, s * std::sin(25 * kRadiansPerDegree)};
  const CVec3 a2{s * std::cos(155 * kRadiansPerDegree), h, s * std::sin(155 * kRadiansPerDegree)};
  for (const auto& [q, hinge] : {std::pair{0, a2}, std::pair{10, a1}}) {
    const CVec3 c1 = Upper(prim, q);
    EXPECT_NEAR(c1.x, hinge.x, 1e-2f) << q;
    EXPECT_NEAR(c1.y, hinge.y, 1e-2f) << q;
    EXPECT_NEAR(c1.z, hinge.z, 1e-2f) << q;
  }
  // Flap 0 lies flat out along the fan's direction; flap 5 rises at 45 degrees.
  const CVec3 flat = Lower(prim, 0), tilted = Lower(prim, 5);
  EXPECT_NEAR(flat.y, h, 1e-2f);
  EXPECT_NEAR(flat.z - a1.z, 10.0f, 1e-2f);
  EXPECT_NEAR(h - tilted.y, 10.5f * std::sin(45 * kRadiansPerDegree), 1e-2f) << "flap 5 reaches size + 0.5 at phase 0";
  EXPECT_NEAR(left.points[2], 10.5f * std::cos(57 * kRadiansPerDegree), 1e-3f) << "the last flap's sweep is kept";
}

TEST_F(WingsTest, ASquareFallsToTheGroundThenFadesTenATick) {
  CEffectPrim& prim = Launch(78);
  PrimLayer& square = Square(prim, 0, -110, 0.25f);
  Step(prim, 400);
  EXPECT_EQ(square.points[1], -10.0f);
  EXPECT_EQ(square.alpha, 250) << "it rose by 5 for its first 59 ticks, held to 250";
  Step(prim);
  EXPECT_EQ(square.alpha, 240);
  Step(prim);
  EXPECT_EQ(square.alpha, 230);
}

TEST_F(WingsTest, ASquareComesBackTwiceThenStaysFaded) {
  SRand(11);
  CEffectPrim& prim = Launch(78);
  PrimLayer& square = Square(prim, 0, -20, 5);
  square.alpha = 30;
  square.counter = 100;
  int32_t returns = 0;
  for (int32_t tick = 0; tick < 200; ++tick) {
    const float before = square.points[1];
    Step(prim);
    if (square.points[1] < before) {
      ++returns;
      EXPECT_GE(square.points[1], -159.0f);
      EXPECT_LE(square.points[1], -110.0f);
      EXPECT_LE(std::fabs(square.points[0]), 50.0f);
      EXPECT_LE(std::fabs(square.points[2]), 50.0f);
      EXPECT_EQ(square.alpha, 5) << "it starts to show again at once";
    }
  }
  EXPECT_EQ(returns, 2);
  EXPECT_GE(square.spin, 3);
  EXPECT_EQ(square.alpha, 0);
  EXPECT_GT(square.points[1], 0.0f) << "after its third fade it keeps falling";
}

TEST_F(WingsTest, ASquareTurnsAboutItsCentreAndTiltsAboutX) {
  CEffectPrim& prim = Launch(78);
  PrimLayer& square = Square(prim, 0, -20, 0);
  square.size = 3;
  square.alpha = 90;
  square.values[0] = 300;  // masked to its low byte
  square.values[1] = NAN;
  square.values[2] = 255;
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), (300u & 0xFFu) << 16 | 0xFFu);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 90u);
  EXPECT_EQ(prim.m_tris[0].destBlend, kAdditive);
  EXPECT_NEAR(Upper(prim, 0).x, 3.0f, 1e-3f);
  EXPECT_NEAR(Upper(prim, 0).y, -20.0f, 1e-3f);
  EXPECT_NEAR(Lower(prim, 0).x, -3.0f, 1e-3f) << "corner 3 faces corner 1";
  square.phase = 90;  // the square stands across z
  square.code = 90;
  Drawn(prim);
  EXPECT_NEAR(Upper(prim, 0).z, 3.0f, 1e-3f);
  EXPECT_NEAR(Upper(prim, 0).y, -20.0f, 1e-3f);
}

TEST_F(WingsTest, TheCurtainSlidesOverTheSameFourLevelsAndShiftsItsFrames) {
  struct Case {
    int32_t counter;
    uint8_t flow;
    float share;  // of level 0's lower texture edge
    int32_t texture;
  };
  const Case cases[] = {
      {0, 0, 0, 0},         {40, 0, 0.5f, 0}, {79, 0, 0.9875f, 0}, {80, 0, 0, 1},
      {239, 0, 0.9875f, 2}, {240, 0, 0, 0},   {0, 1, 1, 0},        {80, 1, 1, 2},
  };
  for (const Case& c : cases) {
    CEffectPrim& prim = Launch(79);
    GiveTextures(prim);
    PrimLayer& curtain = Curtain(prim, 0, 80, c.flow);
    curtain.counter = c.counter;
    ASSERT_EQ(Drawn(prim), 10u) << c.counter;
    const PrimTriangle& bottom = prim.m_tris[0];
    EXPECT_NEAR(bottom.vertices[2].v, c.share, 1e-5f) << c.counter;
    EXPECT_EQ(TextureIndex(prim, 0), c.texture) << c.counter;
    EXPECT_EQ(TextureIndex(prim, 1), (1 + c.texture) % 3) << c.counter;
    EXPECT_NEAR(Lower(prim, 0).y, 0.0f, 1e-2f) << c.counter << ": the curtain's foot stays put";
    EXPECT_NEAR(Upper(prim, 4).y, -160.0f, 1e-2f) << c.counter << ": and so does its top";
    for (int32_t u = 0; u < 4; ++u) EXPECT_NEAR(Upper(prim, u).y, Lower(prim, u + 1).y, 1e-2f) << c.counter << u;
  }
}

TEST_F(WingsTest, TheCurtainsColourPlaneAndHeightFollowItsBytes) {
  struct Case {
    uint8_t flow;
    uint32_t rgb, blend;
  };
  for (const Case& c :
       {Case{0, 0xFFFFFFu, kAlphaBlend}, Case{1, 0x3737FFu, kAdditive}, Case{10, 0xFF37FFu, kAdditive}}) {
    CEffectPrim& prim = Launch(79);
    Curtain(prim, 0, 80, c.flow);
    ASSERT_EQ(Drawn(prim), 10u);
    EXPECT_EQ(Rgb(prim.m_tris[0]), c.rgb) << int{c.flow};
    EXPECT_EQ(prim.m_tris[0].destBlend, c.blend) << int{c.flow};
    EXPECT_EQ(Alpha(prim.m_tris[0]), 120u);
  }
  CEffectPrim& prim = Launch(79);
  PrimLayer& curtain = Curtain(prim, 0, 80, 0);
  curtain.bytes[0] = 1;
  curtain.bytes[2] = 20;
  Drawn(prim);
  EXPECT_NEAR(Upper(prim, 4).y, -80.0f, 1e-2f) << "a divisor of 20 halves the heights";
  EXPECT_NEAR(Upper(prim, 2).x, -1.0f, 1e-3f) << "in the y-z plane at its depth";
  EXPECT_NEAR(Upper(prim, 2).z, -18.0f, 1e-3f);
}

TEST_F(WingsTest, ACurtainWithoutAPeriodIsOneQuadAndOnlyShownOnesAreDrawn) {
  CEffectPrim& prim = Launch(79);
  for (int32_t k = 0; k < 4; ++k) Curtain(prim, k, 0.5f, 10).alpha = 70;
  ASSERT_EQ(Drawn(prim), 8u) << "one quad a layer";
  EXPECT_NEAR(prim.m_tris[0].vertices[2].v, 0.0f, 1e-6f) << "no slide after the reversal";
  EXPECT_NEAR(Lower(prim, 0).y, 0.0f, 1e-2f);
  EXPECT_NEAR(Upper(prim, 0).y, -40.0f, 1e-2f);
  prim.m_layers[1].alpha = 0;
  prim.m_layers[2].active = 2;
  prim.m_layers[3].size = -5;  // counts as no period
  EXPECT_EQ(Drawn(prim), 4u);
  Step(prim, 3);
  EXPECT_EQ(prim.m_layers[2].counter, 3) << "a layer above 1 still counts";
  EXPECT_EQ(prim.m_layers[0].counter, 3);
}

}  // namespace
