// The fireflies, flickering motes and light box: the single light's fade past tick 3000 and its
// restart, the wisps' squares, the motes' flash and the cap of the layer's first ticks, their
// mirroring by side, the box's sink schedules, the owner-moved end and the band's walk round it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtypetest.h"

namespace {

class FirefliesTest : public kestest::PrimTypeTest {
 protected:
  static int8_t WispAlpha(const PrimLayer& layer, int32_t w) { return static_cast<int8_t>(layer.bytes[11 + w]); }
  static PrimLayer& Box(CEffectPrim& prim, int32_t k, float kind, int16_t end, float a, float b = -1) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = 65;
    layer.size = 30;
    layer.angle = end;
    layer.values[0] = a;
    layer.values[1] = b < 0 ? a : b;
    layer.values[3] = 18.6f;
    layer.values[4] = kind;
    return layer;
  }
  bool Near(const CVec3& a, const CVec3& b) const {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
  }
};

TEST_F(FirefliesTest, TheSingleLightFadesPastTick3000AndRestartsFromTheCentre) {
  CEffectPrim& prim = Launch(130, 100000);
  PrimLayer& light = prim.m_layers[0];
  light.active = 1;
  light.bytes[0] = 1;
  light.scale = 2.4f;
  for (int32_t i = 0; i < 16; ++i) light.values[i] = static_cast<float>(Rand() % 360);
  Step(prim, 3000);
  EXPECT_EQ(prim.m_layers[1].counter, 0) << "the later layers are not counted";
  EXPECT_EQ(light.points[6], 0.0f) << "the light only bobs";
  EXPECT_EQ(light.points[8], 0.0f);
  int32_t alpha = WispAlpha(light, 0);
  ASSERT_GE(alpha, 2);
  int32_t restartedAt = 0;
  for (int32_t tick = 3001; tick <= 3200 && restartedAt == 0; ++tick) {
    Step(prim);
    if (light.counter == 0) {
      restartedAt = tick;
      break;
    }
    EXPECT_EQ(WispAlpha(light, 0), alpha - (alpha < 120 ? 1 : 2)) << tick;
    alpha = WispAlpha(light, 0);
  }
  ASSERT_GT(restartedAt, 0);
  EXPECT_LT(WispAlpha(light, 0), 2);
  EXPECT_EQ(light.points[7], 0.0f) << "back at the centre";
  Step(prim);
  EXPECT_EQ(light.counter, 1);
}

TEST_F(FirefliesTest, AWispOfTheWideSquareAtXOf30StaysWhateverItsZ) {
  struct Case {
    float x;
    bool stays;
  };
  for (const Case& c : {Case{30, true}, Case{-30.5f, true}, Case{31, false}}) {
    CEffectPrim& prim = Launch(130);
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.points[9] = c.x;
    layer.points[11] = 50;
    Step(prim);
    EXPECT_EQ(WispAlpha(layer, 2), c.stays ? 1 : -1) << c.x;
    EXPECT_EQ(std::fabs(layer.points[9]) <= 15, !c.stays) << "a fading wisp below 2 comes back inside";
  }
}

TEST_F(FirefliesTest, FirefliesDrawAllFourWispsAtTwiceTheirAlpha) {
  CEffectPrim& prim = Launch(130);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.scale = 2.4f;
  layer.bytes[5] = 8;
  layer.bytes[11] = 100;
  layer.bytes[12] = 0xFF;  // -1
  ASSERT_EQ(Drawn(prim), 8u);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 200u);
  EXPECT_EQ(Alpha(prim.m_tris[2]), 0u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFAFA0Au);
  layer.bytes[5] = 3;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x467864u);
}

TEST_F(FirefliesTest, AMoteFlashesUpOverNineTicksAndFadesBy12) {
  CEffectPrim& prim = Launch(99);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.values[0] = 10;
  layer.values[1] = 20;
  Step(prim);
  EXPECT_EQ(layer.values[1], 0) << "respawned at T";
  Step(prim);
  EXPECT_EQ(layer.values[1], 25);
  Step(prim, 8);
  EXPECT_EQ(layer.values[1], 225);
  Step(prim);
  EXPECT_EQ(layer.values[1], 213);
  EXPECT_EQ(layer.values[20], static_cast<float>(master->GetShadowScale()));
}

TEST_F(FirefliesTest, MotesAreCappedByTheLayersFirstTicks) {
  CEffectPrim& prim = Launch(99);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.scale = 2;
  layer.counter = 30;
  for (int32_t j = 0; j < 4; ++j) layer.values[4 * j + 1] = 200;
  ASSERT_EQ(Drawn(prim), 24u) << "three passes of four motes";
  for (int32_t r = 0; r < 24; r += 2) EXPECT_EQ(Alpha(prim.m_tris[r]), 30u) << r;
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x6464FFu) << "scheme 0";
  EXPECT_EQ(Rgb(prim.m_tris[8]), 0x000078u) << "its halo";
  layer.bytes[4] = 7;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[8]), 0x780000u) << "the red scheme of all others";
}

TEST_F(FirefliesTest, AMoteIsMirroredOnTheFarSideByItsPicture) {
  CEffectPrim& prim = Launch(99);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.scale = 2;
  layer.counter = 100;
  layer.values[1] = 100;
  layer.values[2] = 2;
  struct Case {
    float theta;
    bool plain;
  };
  for (const Case& c : {Case{0, true}, Case{90, false}, Case{300, true}}) {
    layer.values[3] = c.theta;
    ASSERT_GE(Drawn(prim), 2u);
    const FacingCorners square = FacingSquare(prim, 2, 45);
    const CVec3 centre{layer.points[6], layer.points[7] - layer.values[20], layer.points[8]};
    // The pulled depth moves the depth only: the screen place tells the corner.
    float x = 0, y = 0, rhw = 0;
    graphics->renderer->ProjectPoint(prim.m_pos + centre + square.p[c.plain ? 0 : 1], identity, x, y, rhw);
    EXPECT_NEAR(prim.m_tris[0].vertices[0].x, x, 0.01f) << c.theta;
    EXPECT_NEAR(prim.m_tris[0].vertices[0].y, y, 0.01f) << c.theta;
  }
}

TEST_F(FirefliesTest, TheMovingKindsBoxSinksWithin18TicksOfAMoveAfterTick200) {
  struct Case {
    int32_t moveAt;
    bool sinks;
  };
  for (const Case& c : {Case{150, false}, Case{250, true}}) {
    CEffectPrim& prim = Launch(90, 5000);
    PrimLayer& wall = Box(prim, 0, 20, 2170, 7.8f);
    Step(prim, c.moveAt - 1);
    effect->m_pos.x += 5;
    Step(prim);
    EXPECT_EQ(wall.values[2], 30) << c.moveAt;
    Step(prim);
    if (c.sinks) {
      EXPECT_EQ(wall.angle, 250);
      EXPECT_NEAR(wall.values[2], 30 * std::sin(85 * 3.14159265f / 180), 1e-3f);
      Step(prim, 17);
      EXPECT_EQ(wall.values[2], 0) << "tick 268";
    } else {
      EXPECT_EQ(wall.angle, 2170) << "a move before tick 200 ends nothing";
      EXPECT_EQ(wall.values[2], 30);
    }
    effect->m_pos.x -= 5;
  }
}

TEST_F(FirefliesTest, ABoxOfTheLongKindNeverSinks) {
  CEffectPrim& prim = Launch(90, 40000);
  PrimLayer& wall = Box(prim, 0, 10, 30000, 7);
  Step(prim, 30000);
  EXPECT_EQ(wall.counter, 29000);
  EXPECT_EQ(wall.values[2], 30);
  EXPECT_EQ(Drawn(prim), 8u) << "four walls";
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x6464FAu);
}

TEST_F(FirefliesTest, TheBandWrapsAtItsLapAndCarriesOverOneCorner) {
  CEffectPrim& prim = Launch(90);
  PrimLayer& band = Box(prim, 2, 0, 2415, 7.8f);
  band.alpha = 15;
  band.scale = 62;
  Step(prim);
  EXPECT_NEAR(band.scale, 0.1f, 1e-4f) << "8 A = 62.4";
  band.scale = 15;
  ASSERT_EQ(Drawn(prim), 4u);
  const CVec3 from = Unprojected(prim.m_tris[2].vertices[0]) - prim.m_pos;
  const CVec3 to = Unprojected(prim.m_tris[2].vertices[1]) - prim.m_pos;
  EXPECT_TRUE(Near(from, {7.8f, -1, -7.8f}));
  EXPECT_TRUE(Near(to, {-10.2f, -1, -7.8f})) << "the overflow is not cut again";
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x96FA96u);
}

TEST_F(FirefliesTest, AnUnevenBoxsBandTurnsItsCornersAtTheSidesItWalks) {
  CEffectPrim& prim = Launch(90);
  PrimLayer& band = Box(prim, 2, 0, 2415, 5, 8);
  band.values[3] = 1;
  // Sides of 2 B, 2 A, 2 B, 2 A: corners at 16, 26, 42 and 52.
  for (const float corner : {16.0f, 26.0f, 42.0f, 52.0f}) {
    band.scale = corner - 0.5f;
    EXPECT_EQ(Drawn(prim), 4u) << corner;
    band.scale = corner + 0.5f;
    EXPECT_EQ(Drawn(prim), corner < 52 ? 2u : 4u) << corner;
  }
  band.scale = 51.8f;
  Step(prim);
  EXPECT_NEAR(band.scale, 0.3f, 1e-4f);
}

}  // namespace
