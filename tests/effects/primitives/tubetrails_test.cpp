// The tube trails: the lobbed arc's head and history, the crackling arc and the wave laid out at
// their first tick, the wave's travel, the sample count held to the history, the colours by kind
// and the jitter drawn afresh every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "effects/primitives/primtypetest.h"

namespace {

class TubeTrailsTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Trail(CEffectPrim& prim, float samples = 20, int16_t alpha = 255) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.alpha = alpha;
    layer.size = 0.5f;
    layer.scale = 20;
    layer.points[2] = 100;
    layer.points[3] = 1;
    layer.points[4] = samples;
    return layer;
  }
};

TEST_F(TubeTrailsTest, TheLobbedArcsHeadClimbsSixDegreesATickAndTheHistoryFollows) {
  CEffectPrim& prim = Launch(100);
  PrimLayer& lob = Trail(prim);
  Step(prim, 10);
  EXPECT_EQ(lob.values[0], 60);
  EXPECT_EQ(lob.values[5], 30) << "five steps back";
  EXPECT_EQ(lob.values[10], 0);
  EXPECT_EQ(lob.points[2], master->m_pos.z) << "the start point follows the effect";
  Step(prim, 30);
  EXPECT_EQ(lob.values[0], 180) << "the head stops at the far end";
  EXPECT_EQ(lob.alpha, 255 - 5 * 5) << "fading from tick 36";
}

TEST_F(TubeTrailsTest, TheSampleCountIsTheWholePartHeldToTheHistory) {
  struct Case {
    float samples;
    size_t records;
  };
  for (const Case& c : {Case{0.5f, 0}, Case{3.9f, 18}, Case{20, 120}, Case{25, 120}, Case{NAN, 0}, Case{-3, 0}}) {
    CEffectPrim& prim = Launch(100);
    PrimLayer& lob = Trail(prim, c.samples);
    lob.counter = 1;
    for (int32_t i = 0; i <= 20; ++i) lob.values[i] = static_cast<float>(180 - 9 * i);
    EXPECT_EQ(Drawn(prim), c.records) << c.samples;
    Step(prim);
  }
}

TEST_F(TubeTrailsTest, TheLobbedArcColoursStepBySampleAndKindThreeAddsAWideTube) {
  CEffectPrim& prim = Launch(100);
  PrimLayer& lob = Trail(prim);
  lob.counter = 1;
  for (int32_t i = 0; i <= 20; ++i) lob.values[i] = static_cast<float>(180 - 9 * i);
  lob.angle = 1;
  ASSERT_EQ(Drawn(prim), 120u);
  EXPECT_EQ(Rgb(prim.m_tris[12]), 0x3636FFu) << "sample 2";
  EXPECT_EQ(Alpha(prim.m_tris[12]), 235u);
  lob.angle = 0;
  Drawn(prim);
  EXPECT_EQ(Rgb(prim.m_tris[9 * 6]), 0xFFC80Eu) << "270 cut to a byte";
  lob.angle = 3;
  ASSERT_EQ(Drawn(prim), 240u);
  EXPECT_EQ(Rgb(prim.m_tris[6]), 0x0000FFu);
  EXPECT_EQ(Alpha(prim.m_tris[6]), 127u);
  lob.angle = -1;
  EXPECT_EQ(Drawn(prim), 0u);
}

TEST_F(TubeTrailsTest, TheCracklingArcIsLaidOutWholeAtItsFirstTick) {
  CEffectPrim& prim = Launch(101);
  PrimLayer& arc = Trail(prim, 20, 0);
  arc.scale = 0;
  Step(prim);
  for (int32_t i = 0; i <= 20; ++i) EXPECT_EQ(arc.values[i], static_cast<float>(180 - 9 * i)) << i;
  EXPECT_FLOAT_EQ(arc.scale, 0.4f);
  EXPECT_GE(arc.alpha, 5);
  EXPECT_LE(arc.alpha, 8);
  Step(prim);
  EXPECT_EQ(arc.values[1], 171) << "the angles stay after the first tick";
}

TEST_F(TubeTrailsTest, TheCracklingArcsJitterIsDrawnAfreshEveryFrame) {
  CEffectPrim& prim = Launch(101);
  PrimLayer& arc = Trail(prim);
  arc.counter = 1;
  for (int32_t i = 0; i <= 20; ++i) arc.values[i] = static_cast<float>(180 - 9 * i);
  ASSERT_EQ(Drawn(prim), 108u) << "segments 1 to 18";
  const PrimVertex first = prim.m_tris[0].vertices[0];
  Drawn(prim);
  EXPECT_FALSE(first.x == prim.m_tris[0].vertices[0].x && first.y == prim.m_tris[0].vertices[0].y);
  EXPECT_EQ(Rgb(prim.m_tris[0]), 0x0606FFu);
  arc.spin = 3;
  Drawn(prim);
  const uint32_t rgb = Rgb(prim.m_tris[0]);
  EXPECT_GE(rgb >> 16, 200u);
  EXPECT_LT(rgb >> 16, 250u);
  EXPECT_LT(rgb >> 8 & 0xFF, 100u);
}

TEST_F(TubeTrailsTest, TheWaveTravelsEightDegreesATickOverSamples18Apart) {
  CEffectPrim& prim = Launch(102);
  PrimLayer& wave = Trail(prim, 20, 0);
  Step(prim);
  for (int32_t i = 1; i <= 20; ++i) {
    const float gap = std::fmod(wave.values[i - 1] - wave.values[i] + 360.0f, 360.0f);
    EXPECT_FLOAT_EQ(gap, 18.0f) << i;
  }
  const float head = wave.values[0], tail = wave.values[20];
  Step(prim);
  EXPECT_FLOAT_EQ(wave.values[0], std::fmod(head + 8, 360.0f));
  EXPECT_FLOAT_EQ(wave.values[20], std::fmod(tail + 8, 360.0f));
  EXPECT_FLOAT_EQ(wave.scale, 20 + 1.2f);
  wave.alpha = 150;
  // Brightest in the middle: segments 1..9 at 150 + 15 i - 135, 10..18 at 150 + 150 - 15 i.
  ASSERT_EQ(Drawn(prim), 108u);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 30u);
  EXPECT_EQ(Alpha(prim.m_tris[6 * 9]), 150u);
}

}  // namespace
