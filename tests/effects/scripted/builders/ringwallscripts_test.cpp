// The ring, wall and circle builders: the teleport's fading rings, the glass walls that end on
// their last frame and rise by variant, the heal circles' sparkles, the heart of twenty rings,
// the ten closing rings, the eighty thunder sparks, and every id of the table running its builder.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class RingWallBuilderTest : public kestest::BuilderTest {
 protected:
  // The builder run on frames first..last, each call n times.
  void RunFrames(CKesEffect& effect, const char* builder, const BuilderArgs& args, int32_t first, int32_t last,
                 int32_t n = 1) {
    for (int32_t frame = first; frame <= last; ++frame) {
      for (int32_t call = 0; call < n; ++call) Run(effect, builder, args, frame);
    }
  }
};

TEST_F(RingWallBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {344, 314, 514, 313, 325, 312, 320, 200, 397, 679, 201, 398, 680, 231, 247, 259, 260, 339};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(RingWallBuilderTest, TheTeleportsTallestRingFadesFirst) {
  CKesEffect& effect = Launch(314);
  Run(effect, "ScriptForId314", Args({TexArg("effect\\ring_purple.tga")}), 0);
  ASSERT_EQ(Prims(effect, 60).size(), 1u);
  const PrimLayer* rings = effect.m_prim->m_layers;
  EXPECT_EQ(rings[0].angle, 58);
  EXPECT_EQ(rings[0].size, 180.0f);
  EXPECT_FLOAT_EQ(rings[0].scale, 1.8f);
  for (int32_t k = 1; k < 4; ++k) EXPECT_EQ(rings[k].angle, 60) << k;
  EXPECT_EQ(rings[3].phase, 84);
}

TEST_F(RingWallBuilderTest, TheGlassWallsEndWhenTheFrameReachesTheDuration) {
  for (const char* builder : {"ScriptForId315", "ScriptForId754"}) {
    CKesEffect& effect = Launch(754, 80);
    const BuilderArgs args = Args({TexArg("effect\\alpha_down.tga"), IntArg(0)});
    EXPECT_TRUE(Run(effect, builder, args, 79)) << builder;
    EXPECT_FALSE(Run(effect, builder, args, 80)) << builder;
  }
}

TEST_F(RingWallBuilderTest, TheRisingWallsByVariant) {
  struct Case {
    int32_t variant;
    std::vector<float> firstWalls;  // record 0's wall of each launch, in order
  };
  for (const Case& c : {Case{1, {13, 24}}, Case{0, {13, 34, 74}}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(883, 200);
    RunFrames(effect, "ScriptForId754", Args({TexArg("effect\\alpha_down.tga"), IntArg(c.variant)}), 0, 100);
    std::vector<float> walls;
    for (const CEffectPrim* prim : Prims(effect, 60)) walls.push_back(prim->m_layers[0].size);
    EXPECT_EQ(walls, c.firstWalls) << c.variant;
    EXPECT_EQ(recorder.waves.size(), 1u) << "one sound, on frame 30";
  }
}

TEST_F(RingWallBuilderTest, TheHealCirclesSparkleByVariant) {
  struct Case {
    int32_t variant;
    size_t walls, bursts;
  };
  // Variant 0: bursts on 6..48; variant 1 also on 2, 11, ..., 47 and a second wall; variant 2 none.
  for (const Case& c : {Case{0, 1, 8}, Case{1, 2, 14}, Case{2, 1, 0}}) {
    CKesEffect& effect = Launch(313, 200);
    RunFrames(effect, "ScriptForId253", Args({TexArg("effect\\ring_white.tga"), IntArg(c.variant)}), 0, 60);
    EXPECT_EQ(Prims(effect, 60).size(), c.walls) << c.variant;
    EXPECT_EQ(Prims(effect, 59).size(), c.bursts) << c.variant;
    for (const CEffectPrim* burst : Prims(effect, 59)) {
      for (const PrimLayer& layer : burst->m_layers) {
        EXPECT_EQ(layer.active, 1);
        EXPECT_EQ(layer.bytes[2], 11);
        EXPECT_LE(std::abs(layer.points[0] - master->m_pos.x), 6.0f);
      }
    }
  }
}

TEST_F(RingWallBuilderTest, TheHeartIsTwentyRingsOnFrameZeroOnly) {
  CKesEffect& effect = Launch(343);
  for (int32_t frame = 0; frame < 3; ++frame) {
    for (int32_t i = 0; i < 20; ++i) {
      Run(effect, "ScriptForId343",
          Args({TexArg("effect\\ring_red.tga"), FloatArg(static_cast<float>(i)), FloatArg(-3)}), frame);
    }
  }
  const auto rings = Prims(effect, 110);
  ASSERT_EQ(rings.size(), 20u);
  EXPECT_EQ(rings[5]->m_layers[0].points[0], 5.0f);
  EXPECT_EQ(rings[5]->m_layers[0].points[1], 1234.5f);
  EXPECT_EQ(rings[5]->m_layers[1].points[2], -3.0f);
  EXPECT_EQ(rings[5]->m_layers[0].bytes[20], 33);
  EXPECT_EQ(rings[5]->m_layers[2].active, 0);
}

TEST_F(RingWallBuilderTest, TheClosingRingsStopAtTen) {
  CKesEffect& effect = Launch(339, 200);
  RunFrames(effect, "ScriptForId339", Args({TexArg("effect\\ring_yellow.tga")}), 0, 120);
  const auto rings = Prims(effect, 73);
  ASSERT_EQ(rings.size(), 10u);
  EXPECT_EQ(effect.m_counterB, 10) << "frames 27, 30, ..., 54";
  EXPECT_EQ(rings[0]->m_layers[0].phase, 2 * (35 - 2));
  EXPECT_EQ(rings[0]->m_layers[1].code, 6 * 2 + 9);
}

TEST_F(RingWallBuilderTest, EightyThunderSparksOnFrameZero) {
  CKesEffect& effect = Launch(348);
  RunFrames(effect, "ScriptForId348B", Args({TexArg("effect\\white02.bmp")}), 0, 2, 80);
  const auto sparks = Prims(effect, 81);
  ASSERT_EQ(sparks.size(), 80u);
  EXPECT_EQ(sparks[0]->m_texCount, 2);
  EXPECT_EQ(sparks[0]->TextureAt(1), sparks[0]->TextureAt(0));
  for (const PrimLayer& layer : sparks[0]->m_layers) {
    EXPECT_EQ(layer.alpha, 40);
    EXPECT_TRUE(layer.values[2] == 255.0f || layer.values[2] == 225.0f);
  }
}

TEST_F(RingWallBuilderTest, TheEndlessCirclesStartAgain) {
  for (const char* builder : {"ScriptForId200", "ScriptForId201"}) {
    CKesEffect& effect = Launch(200);
    const BuilderArgs args = Args({TexArg("effect\\ring_blue.tga"), IntArg(0)});
    Run(effect, builder, args, 0);
    Run(effect, builder, args, 5);
    Run(effect, builder, args, kEndlessRestartFrame);
    EXPECT_EQ(effect.m_frame, 0) << builder;
    EXPECT_EQ(effect.GetDuration(), kEndlessDuration);
    EXPECT_EQ(Prims(effect).size(), 2u) << builder;
  }
}

TEST_F(RingWallBuilderTest, TheSizedMagicCirclesTakeTheirRadiusFromTheLaunch) {
  for (const float param : {0.0f, -5.0f, 66.0f}) {
    CKesEffect& effect = Launch(687);
    effect.m_param0.SetFloat(param);
    Run(effect, "ScriptForId650B", Args({TexArg("effect\\glow04.bmp"), IntArg(4)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_EQ(effect.m_prim->m_layers[0].scale, param > 0 ? param : 40.0f) << param;
    EXPECT_EQ(effect.m_prim->m_scale, 111.0f);
  }
}

}  // namespace
