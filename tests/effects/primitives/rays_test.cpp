// The rays: flying squares that move and fade whether or not their colour code draws, streaks
// that wait ten ticks before they light, and spokes that rise to 180, hold and go.
#include <gtest/gtest.h>

#include <algorithm>

#include "context/interfacestate.h"
#include "effects/primitives/primtypetest.h"

namespace {

class RaysTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Ray(CEffectPrim& prim, int32_t k, int32_t counter = 0, int16_t alpha = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.counter = counter;
    layer.alpha = alpha;
    layer.values[0] = 0.5f;
    layer.values[1] = 2;
    layer.scale = 4;
    layer.points[2] = 100;
    return layer;
  }
};

TEST_F(RaysTest, AFlyingSquareOfAnUnknownCodeMovesAndFadesButDrawsNothing) {
  CEffectPrim& prim = Launch(43);
  PrimLayer& layer = Ray(prim, 0);
  layer.bytes[0] = 8;
  Step(prim, 10);
  EXPECT_EQ(layer.alpha, 250);
  EXPECT_FLOAT_EQ(layer.scale, 9.0f);
  EXPECT_FLOAT_EQ(layer.values[2], 50.0f) << "its plane turns by 5 a tick";
  EXPECT_EQ(Drawn(prim), 0u);
  Step(prim, 16);
  EXPECT_EQ(layer.alpha, 243) << "the fade starts past tick 25";
  layer.bytes[0] = 6;
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFA6464u);
}

TEST_F(RaysTest, ADelayedSquareHoldsItsDistanceAndFadesInOverTicks1To10) {
  CEffectPrim& prim = Launch(43);
  PrimLayer& layer = Ray(prim, 0, -5);
  Step(prim, 5);
  EXPECT_FLOAT_EQ(layer.scale, 4.0f);
  EXPECT_EQ(layer.alpha, 0);
  Step(prim, 10);
  EXPECT_EQ(layer.alpha, 150) << "code 0 rises by 15";
  EXPECT_FLOAT_EQ(layer.scale, 9.0f);
  Step(prim, 200);
  EXPECT_EQ(layer.alpha, 0) << "the fade stops at 0";
}

TEST_F(RaysTest, AStreakIsDarkForTenTicksThenLightsBy15OrBy8UnderMinimalEffects) {
  struct Case {
    uint8_t length;
    int32_t minimal;
    int16_t lit;
  };
  InterfaceState* options = ContextInterface();
  ASSERT_NE(options, nullptr);
  const int32_t kept = options->m_isMinEffect;
  for (const Case& c : {Case{6, 0, 150}, Case{24, 0, 150}, Case{24, 1, 80}, Case{6, 1, 150}}) {
    options->m_isMinEffect = c.minimal;
    CEffectPrim& prim = Launch(44);
    PrimLayer& layer = Ray(prim, 0, 0, 30);
    layer.bytes[1] = c.length;
    for (int32_t tick = 1; tick <= 10; ++tick) {
      Step(prim);
      EXPECT_EQ(layer.alpha, std::max(0, 30 - 5 * tick)) << tick;
    }
    EXPECT_EQ(Drawn(prim), 0u);
    Step(prim, 10);
    EXPECT_EQ(layer.alpha, c.lit) << int{c.length} << " " << c.minimal;
    Step(prim);
    EXPECT_EQ(layer.alpha, c.lit - 5);
  }
  options->m_isMinEffect = kept;
}

TEST_F(RaysTest, ANegativeLengthFactorSwapsTheStreaksEnds) {
  CEffectPrim& prim = Launch(44);
  PrimLayer& layer = Ray(prim, 0, 0, 100);
  layer.scale = 20;
  layer.values[1] = 1;
  // The texture row at the streak's outer end (the corner farthest right on the screen).
  const auto outerRow = [&]() {
    const PrimVertex* outer = &prim.m_tris[0].vertices[0];
    for (const PrimTriangle* record : {&prim.m_tris[0], &prim.m_tris[1]}) {
      for (const PrimVertex& v : record->vertices) {
        if (v.x > outer->x) outer = &v;
      }
    }
    return outer->v;
  };
  layer.bytes[1] = 5;
  ASSERT_EQ(Drawn(prim), 2u);
  const float outward = outerRow();
  layer.bytes[1] = static_cast<uint8_t>(-5);
  ASSERT_EQ(Drawn(prim), 2u);
  EXPECT_NE(outerRow(), outward) << "the texture is flipped along the streak";
}

TEST_F(RaysTest, ASpokeRisesTo180ByTick10HoldsTo20AndIsGone12TicksLater) {
  CEffectPrim& prim = Launch(54);
  PrimLayer& layer = Ray(prim, 0);
  layer.scale = 10;
  Step(prim, 10);
  EXPECT_EQ(layer.alpha, 180);
  Step(prim, 10);
  EXPECT_EQ(layer.alpha, 180);
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 90u) << "the core has half the halo's alpha";
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0xFFFFFFu);
  EXPECT_EQ(Alpha(prim.m_tris[2]), 180u);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x8282FFu);
  Step(prim, 11);
  EXPECT_GT(layer.alpha, 0);
  Step(prim, 1);
  EXPECT_EQ(layer.alpha, 0);
  layer.alpha = 250;
  layer.counter = 0;
  Step(prim, 5);
  EXPECT_EQ(layer.alpha, 255) << "the rise stops at 255";
}

}  // namespace
