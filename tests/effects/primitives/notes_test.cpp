// The notes and shards: the note alphas' rise, hold and fade, the steering step across the turn's
// seam, the note styles, the bobbing note's jitter and outline, and the shard's fall and fade.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/primitives/primtypetest.h"

namespace {

class NotesTest : public kestest::PrimTypeTest {
 protected:
  PrimLayer& Note(CEffectPrim& prim, float heading = 90) {
    PrimLayer& layer = prim.m_layers[0];
    layer.active = 1;
    layer.scale = 3;
    layer.size = 0.8f;
    for (const int32_t i : {0, 1, 2, 5, 6, 7}) layer.values[i] = heading;
    for (const int32_t i : {3, 4, 8, 9}) layer.values[i] = 180;
    layer.points[7] = layer.points[1] = -5;
    return layer;
  }
};

TEST_F(NotesTest, NoteAlphasRiseHoldFadeAndSwitchTheLayerOff) {
  struct Case {
    int32_t type;
    int32_t fullOn;
    float full;
    int32_t heldTo, offOn;
  };
  for (const Case& c : {Case{155, 9, 225, 20, 96}, Case{170, 11, 255, 60, 146}}) {
    CEffectPrim& prim = Launch(c.type);
    PrimLayer& layer = Note(prim);
    Step(prim, c.fullOn);
    EXPECT_EQ(layer.values[12], c.full) << c.type;
    EXPECT_EQ(layer.values[13], c.full) << c.type;
    Step(prim, c.heldTo - c.fullOn);
    EXPECT_EQ(layer.values[12], c.full) << c.type;
    Step(prim);
    EXPECT_EQ(layer.values[12], c.full - 3) << c.type;
    Step(prim, c.offOn - c.heldTo - 2);
    EXPECT_EQ(layer.active, 1) << c.type;
    Step(prim);
    EXPECT_EQ(layer.active, 0) << c.type << " off on " << c.offOn;
    EXPECT_EQ(layer.values[13], 0.0f) << "the second alpha is still stepped";
  }
}

TEST_F(NotesTest, TheSteeringStepCrossesTheSeamOfTheTurn) {
  CEffectPrim& prim = Launch(155);
  PrimLayer& layer = Note(prim);
  layer.values[0] = 0;
  layer.values[2] = 340;  // heading
  layer.values[1] = 5;    // target: d = 335
  Step(prim);
  EXPECT_EQ(layer.values[2], 342.0f);
  EXPECT_NE(layer.values[1], 5.0f) << "a new target on the same tick";
  EXPECT_GE(layer.values[1], 0.0f);
  CEffectPrim& back = Launch(155);
  PrimLayer& falling = Note(back);
  falling.values[0] = 340;
  falling.values[2] = 5;
  falling.values[1] = 340;  // d = -335
  Step(back, 3);
  EXPECT_EQ(falling.values[2], 359.0f) << "5, 3, 1, then -1 wrapped";
  Step(back, 9);
  EXPECT_EQ(falling.values[2], 341.0f);
  EXPECT_EQ(falling.values[1], 340.0f) << "not yet";
  Step(back);
  EXPECT_EQ(falling.values[2], 339.0f);
  EXPECT_NE(falling.values[1], 340.0f) << "at 340 or less a new target";
}

TEST_F(NotesTest, NoteStylesDrawOneOrTwoQuadsANote) {
  CEffectPrim& prim = Launch(155);
  PrimLayer& layer = Note(prim);
  layer.values[12] = layer.values[13] = 150;
  struct Case {
    uint8_t style;
    size_t records;
    uint32_t coreRgb;
  };
  for (const Case& c : {Case{0, 8, 0x3232FF}, Case{1, 8, 0xFF3232}, Case{2, 4, 0xFFFFFF}, Case{9, 8, 0x3232FF}}) {
    layer.bytes[0] = c.style;
    ASSERT_EQ(Drawn(prim), c.records) << int{c.style};
    if (c.records == 8) {
      EXPECT_EQ(Alpha(prim.m_tris[0]), 50u) << "the glow at a third";
      EXPECT_EQ(Rgb(prim.m_tris[2]), c.coreRgb) << int{c.style};
    } else {
      EXPECT_EQ(Alpha(prim.m_tris[0]), 150u);
    }
  }
  layer.values[12] = -40;
  layer.bytes[0] = 2;
  Drawn(prim);
  EXPECT_EQ(Alpha(prim.m_tris[0]), 0u) << "a negative alpha counts as 0";
}

TEST_F(NotesTest, TheBobbingNoteJittersEveryFrameAndDrawsFourOutlines) {
  CEffectPrim& prim = Launch(156);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.alpha = 120;
  layer.scale = 6;
  layer.spin = 45;
  layer.bytes[1] = 1;
  Step(prim);
  EXPECT_EQ(layer.points[7], prim.m_pos.y - 6);
  EXPECT_NEAR(layer.points[1], layer.points[7] + 3 * std::sin(3.14159265f / 180), 1e-4f);
  SRand(5);
  ASSERT_EQ(Drawn(prim), 10u) << "the note and four outlines";
  const PrimVertex first = prim.m_tris[0].vertices[0];
  EXPECT_EQ(Alpha(prim.m_tris[2]), 60u);
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0x0505FFu) << "kind 1: a blue outline";
  SRand(5);
  for (int i = 0; i < 3; ++i) Rand();
  Drawn(prim);
  EXPECT_NE(prim.m_tris[0].vertices[0].x, first.x) << "three numbers a frame move the corners";
}

TEST_F(NotesTest, AShardFallsLandsFadesAndSwitchesOff) {
  CEffectPrim& prim = Launch(157);
  PrimLayer& layer = prim.m_layers[0];
  layer.active = 1;
  layer.size = 2.5f;
  layer.scale = 7;
  layer.points[1] = -80;
  Step(prim, 31);
  EXPECT_EQ(layer.points[1], -2.5f);
  Step(prim);
  EXPECT_EQ(layer.points[1], 0.0f) << "on the ground on its 32nd tick";
  EXPECT_EQ(layer.alpha, 225);
  Step(prim);
  EXPECT_EQ(layer.alpha, 210);
  ASSERT_EQ(Drawn(prim), 4u) << "the shard and its red halo";
  EXPECT_EQ(Rgb(prim.m_tris[2]), 0xFF0101u);
  layer.bytes[0] = 3;
  EXPECT_EQ(Drawn(prim), 2u) << "variant 3 has only the halo";
  Step(prim, 14);
  EXPECT_EQ(layer.active, 1);
  Step(prim);
  EXPECT_EQ(layer.active, 0) << "off on its 48th tick";
}

}  // namespace
