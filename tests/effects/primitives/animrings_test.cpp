// The ring bands with animated textures: the widening bands' fade and restart, the spinning bands'
// ceilings (lower under minimal effects), the styled passes, the lowered bands' first tick, and the
// frame a counter shows with and without textures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "3dlib/texture.h"
#include "effects/primitives/primtypetest.h"
#include "support/context_fixture.h"

namespace {

class AnimRingsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Band(CEffectPrim& prim, int32_t k = 0, int16_t alpha = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.alpha = alpha;
    layer.size = 20;
    layer.spin = 360;
    layer.scale = 4.3f;
    layer.phase = 60;
    return layer;
  }

  kestest::ScopedClientContext context;
};

TEST_F(AnimRingsTest, AWaterBandStartedAtItsThresholdFadesAtOnce) {
  CEffectPrim& prim = Launch(158);
  PrimLayer& band = Band(prim, 0, 60);
  band.scale = 3.5f;
  band.phase = 80;
  Step(prim);
  EXPECT_FLOAT_EQ(band.scale, 3.57f);
  EXPECT_EQ(band.alpha, 57);
  EXPECT_EQ(band.phase, 79);
  Step(prim, 19);
  EXPECT_EQ(band.alpha, 0);
  EXPECT_FLOAT_EQ(band.scale, 2.87f) << "restarted";
  EXPECT_EQ(band.phase, 74);
}

TEST_F(AnimRingsTest, ABubbleBandStopsRestartingInItsLast30Ticks) {
  struct Case {
    int32_t duration;
    bool restarts;
  };
  for (const Case& c : {Case{100, false}, Case{200, true}}) {
    CEffectPrim& prim = Launch(144, c.duration);
    PrimLayer& band = Band(prim, 0, 225);
    band.scale = 4.1f;
    band.phase = 200;
    Step(prim, 75);
    EXPECT_EQ(band.alpha, 0) << c.duration;
    EXPECT_EQ(band.phase == 74, c.restarts) << c.duration;
    Step(prim, 5);
    EXPECT_EQ(band.alpha, c.restarts ? 50 : 0) << c.duration;
  }
}

TEST_F(AnimRingsTest, NoteBandsStopAt150Or80UnderMinimalEffects) {
  struct Case {
    int32_t minimal;
    int16_t ceiling;
  };
  for (const Case& c : {Case{0, 150}, Case{1, 80}}) {
    context->m_isMinEffect = c.minimal;
    CEffectPrim& prim = Launch(173);
    PrimLayer& band = Band(prim, 0, 10);
    band.spin = 120;
    Step(prim, 29);
    EXPECT_EQ(band.alpha, c.ceiling) << c.minimal;
    Step(prim);
    EXPECT_EQ(band.alpha, c.ceiling) << "the rise ends at tick 29";
    EXPECT_EQ(band.code, 30) << "a degree a tick";
    ASSERT_EQ(Drawn(prim), 40u) << "21 points 6 degrees apart";
  }
}

TEST_F(AnimRingsTest, LoweredBandsWaitForTheirFirstTick) {
  CEffectPrim& prim = Launch(158);
  Band(prim, 0, 100);
  EXPECT_EQ(Drawn(prim), 0u);
  Step(prim);
  EXPECT_EQ(Drawn(prim), 40u);
}

TEST_F(AnimRingsTest, StyledBandsDrawAPlainAndAStyledPassOrTheFireStylesOne) {
  CEffectPrim& prim = Launch(149);
  PrimLayer& band = Band(prim, 0, 50);
  band.angle = 3;
  ASSERT_EQ(Drawn(prim), 80u) << "each quad twice";
  EXPECT_EQ(Alpha(prim.m_tris[0]), 50u);
  EXPECT_EQ(Alpha(prim.m_tris[2]), 150u);
  EXPECT_EQ(prim.m_scale, 18.0f) << "the last pass's preset stays";
  band.angle = 10;
  ASSERT_EQ(Drawn(prim), 40u);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 150u);
  EXPECT_EQ(prim.m_scale, 6.0f);
  band.alpha = 100;
  Drawn(prim);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 255u) << "tripled, at most 255";
}

TEST_F(AnimRingsTest, TheFrameFollowsTheCounterAndNoTexturesDrawUntextured) {
  std::array<CTexture, 4> textures;
  CEffectPrim& prim = Launch(149);
  PrimLayer& band = Band(prim, 0, 50);
  band.angle = 10;
  for (CTexture& t : textures) prim.m_texList.push_back(&t);
  prim.m_texCount = 4;
  struct Case {
    int32_t counter;
    int32_t frame;
  };
  for (const Case& c : {Case{2, 0}, Case{3, 1}, Case{11, 3}, Case{12, 0}}) {
    band.counter = c.counter;
    Drawn(prim);
    EXPECT_EQ(prim.m_tris[0].texture, &textures[c.frame]) << c.counter;
  }
  prim.m_texCount = 0;
  prim.m_texList.clear();
  ASSERT_EQ(Drawn(prim), 40u);
  EXPECT_EQ(prim.m_tris[0].texture, nullptr);
  CEffectPrim& bubbles = Launch(144);
  Band(bubbles, 0, 50).counter = 7;
  bubbles.m_texCount = 0;
  EXPECT_EQ(Drawn(bubbles), 40u);
}

TEST_F(AnimRingsTest, AStyledBandsRadiusSwaysWithItsTurn) {
  CEffectPrim& prim = Launch(149);
  PrimLayer& band = Band(prim, 0, 50);
  band.angle = 10;
  band.code = 90;
  for (float& t : band.values) t = 0;
  Drawn(prim);
  const CVec3 first = Unprojected(prim.m_tris[0].vertices[0]) - prim.m_pos;
  EXPECT_NEAR(std::sqrt(first.x * first.x + first.z * first.z), 5.3f, 0.01f) << "scale + 1 at a turn of 90";
}

}  // namespace
