// Whips, spikes and rays: the whip's fading segments and its delayed start, the spikes' heights by
// variant, and the ray that a pulse phase of 270 shrinks to its foot.
#include <gtest/gtest.h>

#include "effects/primitives/primtypetest.h"

namespace {

class WhipsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Whip(CEffectPrim& prim, int32_t k, int16_t alpha, int32_t counter = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    layer.counter = counter;
    layer.size = 0.1f;
    layer.scale = 6;
    layer.points[2] = 100;
    return layer;
  }
};

TEST_F(WhipsTest, AWhipsOldestSegmentShowsOnlyAbove95AndFourWhipsStayWithin240Quads) {
  CEffectPrim& prim = Launch(70);
  for (int32_t k = 0; k < 4; ++k) Whip(prim, k, 255);
  Step(prim, 25);
  EXPECT_EQ(Drawn(prim), 4u * 20 * 3 * 2) << "three faces of 20 segments a whip";
  PrimLayer& layer = prim.m_layers[0];
  for (int32_t k = 1; k < 4; ++k) prim.m_layers[k].active = 0;
  layer.alpha = 96;
  ASSERT_EQ(Drawn(prim), 20u * 3 * 2);
  EXPECT_EQ(Alpha(prim.m_tris[19 * 6]), 1u) << "segment 19 at alpha - 95";
  layer.alpha = 95;
  EXPECT_EQ(Drawn(prim), 19u * 3 * 2);
}

TEST_F(WhipsTest, ADelayedWhipShowsNothingAndKeepsNoHistory) {
  CEffectPrim& prim = Launch(70);
  PrimLayer& layer = Whip(prim, 0, 150, -10);
  Step(prim, 10);
  EXPECT_EQ(Drawn(prim), 0u);
  EXPECT_EQ(layer.values[1], 0.0f);
  Step(prim, 23);
  EXPECT_EQ(layer.bytes[0], 1) << "the first bounce passed 180";
  EXPECT_EQ(layer.bytes[20], 0) << "the oldest points keep their own counts";
}

TEST_F(WhipsTest, SpikesStopAtTheirVariantsHeight) {
  for (const uint8_t slow : {uint8_t{1}, uint8_t{0}}) {
    CEffectPrim& prim = Launch(75);
    PrimLayer& layer = Whip(prim, 0, 0);
    layer.size = 0;
    layer.scale = 2;
    layer.bytes[0] = slow;
    Step(prim, 12);
    EXPECT_EQ(layer.size, slow ? 2.0f : 4.0f);
    EXPECT_EQ(layer.scale, slow ? 14.0f : 26.0f);
    EXPECT_EQ(layer.alpha, slow ? 21 : 31) << "it rose, then fades once 10 units out";
    ASSERT_EQ(Drawn(prim), 6u);
    EXPECT_EQ(Alpha(prim.m_tris[0]), static_cast<uint32_t>(layer.alpha / 3));
    EXPECT_EQ(Alpha(prim.m_tris[2]), static_cast<uint32_t>(layer.alpha));
  }
}

TEST_F(WhipsTest, ARayAtPulsePhase270ShrinksToItsFoot) {
  CEffectPrim& prim = Launch(81);
  PrimLayer& layer = Whip(prim, 0, 100);
  layer.scale = 5;
  layer.values[0] = 300;  // masked to its low byte
  layer.values[3] = 10;
  layer.spin = 270;
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_NEAR(QuadDiagonal(prim, 0), 1.0f, 0.01f) << "only the foot line is left";
  EXPECT_EQ(Rgb(prim.m_tris[0]) >> 16, 300u & 0xFFu);
  layer.spin = 90;
  ASSERT_EQ(Drawn(prim), 4u);
  EXPECT_GT(QuadDiagonal(prim, 0), 9.0f);
}

}  // namespace
