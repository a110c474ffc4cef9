// The ring, column and wave builders: the raised lives the columns hand their primitives, the ring
// rays' stagger for short lives only, the waterfall's 117 textures and its launch values' fallbacks,
// the ring waves every 100 frames where the effect stands, the frost rings' two launches and the
// rising rings' tint by kind.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "effects/scripted/builders/builder_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class ColumnWaveBuilderTest : public kestest::BuilderTest {};

TEST_F(ColumnWaveBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {718, 800, 899, 804, 805, 821, 822, 825, 828, 830, 831, 832, 838, 839,  840,
                    861, 865, 880, 884, 895, 896, 897, 898, 900, 903, 911, 943, 970, 1286, 1569};
  RunIds(ids);
  std::string unbuilt;
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) {
    if (call.name != "inline") {
      unbuilt += std::to_string(call.id) + " " + call.name + "; ";
    }
  }
  EXPECT_EQ(unbuilt, "");
}

TEST_F(ColumnWaveBuilderTest, AColumnRaisesItsLifeBeforeItsPrimitiveTakesIt) {
  struct Case {
    const char* builder;
    BuilderArgs args;
    int32_t type, least;
    size_t textures;
  };
  const Case cases[] = {
      {"ScriptForId880", Args({IntArg(45), TexArg(""), IntArg(1)}), 158, 100, 27},
      {"ScriptForId830", Args({IntArg(45), TexArg(""), IntArg(3)}), 144, 100, 29},
      {"ScriptForId831", Args({IntArg(45), TexArg(""), IntArg(10)}), 149, 120, 4},
      {"ScriptForId1286", Args({IntArg(45), TexArg(""), IntArg(3), FloatArg(8)}), 173, 120, 9},
      {"ScriptForId805", Args({IntArg(25), TexArg("effect\\ring_white.tga"), IntArg(0)}), 139, 56, 1},
  };
  for (const Case& c : cases) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(880, 20);
    Run(effect, c.builder, c.args, 0);
    EXPECT_EQ(effect.GetDuration(), c.least) << c.builder;
    const auto prims = Prims(effect, c.type);
    ASSERT_EQ(prims.size(), 1u) << c.builder;
    EXPECT_EQ(prims[0]->m_duration, c.least) << c.builder;
    EXPECT_EQ(prims[0]->m_texList.size(), c.textures) << c.builder;
    EXPECT_EQ(prims[0]->m_texCount, static_cast<int32_t>(c.textures)) << c.builder;
  }
}

TEST_F(ColumnWaveBuilderTest, TheRingRaysStaggerOnlyForShortLives) {
  struct Case {
    int32_t duration;
    std::vector<int32_t> counters;
    int16_t firstAlpha;
  };
  for (const Case& c : {Case{20, {0, -5, -10, -15}, 0}, Case{60, {0, -5, -10, -15}, 0}, Case{61, {0, 0, 0, 0}, 160}}) {
    CKesEffect& effect = Launch(805, c.duration);
    Run(effect, "ScriptForId805", Args({IntArg(25), TexArg("effect\\ring_white.tga"), IntArg(0)}), 0);
    const auto rays = Prims(effect, 139);
    ASSERT_EQ(rays.size(), 1u);
    std::vector<int32_t> counters;
    for (const PrimLayer& layer : rays[0]->m_layers) counters.push_back(layer.counter);
    EXPECT_EQ(counters, c.counters) << c.duration;
    EXPECT_EQ(rays[0]->m_layers[0].alpha, c.firstAlpha) << c.duration;
    EXPECT_EQ(rays[0]->m_layers[3].size, 17.0f);
  }
}

TEST_F(ColumnWaveBuilderTest, TheWaterfallTakesItsLaunchValuesOrItsFallbacks) {
  struct Case {
    float radius, angle;
    float wantRadius;
    int16_t wantAngle;
  };
  const Case cases[] = {
      {0, 0, 40, 0},       {25, 90, 25, 90},   {19.9f, 359.9f, 40, 359}, {NAN, NAN, 40, 0}, {1e30f, 1e30f, 1e30f, 0},
      {30, -1e30f, 30, 0}, {30, -45, 30, -45},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(821);
    effect.m_param0.word = std::bit_cast<uint32_t>(c.radius);
    effect.m_param1.word = std::bit_cast<uint32_t>(c.angle);
    Run(effect, "ScriptForId821", Args({IntArg(0)}), 0);
    const auto falls = Prims(effect, 142);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0]->m_texList.size(), 117u);
    EXPECT_EQ(falls[0]->m_layers[0].scale, c.wantRadius) << c.radius;
    EXPECT_EQ(falls[0]->m_layers[0].code, c.wantAngle) << c.angle;
    EXPECT_EQ(falls[0]->m_layers[1].active, 0);
  }
}

TEST_F(ColumnWaveBuilderTest, TheTorchSwirlFallsBackToRadius20AndAngle45) {
  CKesEffect& effect = Launch(838);
  effect.m_param0.word = std::bit_cast<uint32_t>(3.0f);
  effect.m_param1.word = std::bit_cast<uint32_t>(400.0f);
  Run(effect, "ScriptForId827", Args({TexArg(""), IntArg(2), IntArg(0)}), 0);
  const auto swirls = Prims(effect, 143);
  ASSERT_EQ(swirls.size(), 1u);
  EXPECT_EQ(swirls[0]->m_texList.size(), 51u);
  EXPECT_EQ(swirls[0]->m_layers[0].scale, 20.0f);
  EXPECT_EQ(swirls[0]->m_layers[0].code, 45);
  EXPECT_EQ(swirls[0]->m_layers[0].values[2], 1.0f);
}

TEST_F(ColumnWaveBuilderTest, TheRingWavesStartEvery100FramesWhereTheEffectStands) {
  CKesEffect& effect = Launch(822, 500);
  effect.m_pos = {1, 2, 3};
  std::vector<int32_t> frames;
  for (int32_t frame = 0; frame <= 300; ++frame) {
    const size_t before = Prims(effect, 63).size();
    Run(effect, "ScriptForId822", Args({IntArg(2)}), frame);
    if (Prims(effect, 63).size() > before) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 100, 200, 300}));
  EXPECT_EQ(effect.m_pos.x, 1.0f) << "no follow";
  const CEffectPrim& wave = *Prims(effect, 63).at(0);
  EXPECT_EQ(wave.m_scale, 6.0f);
  EXPECT_EQ(wave.m_layers[2].counter, -20);
  EXPECT_EQ(wave.m_layers[3].active, 0);
  EXPECT_EQ(wave.m_layers[3].angle, 4);
  EXPECT_EQ(wave.m_layers[1].bytes[20], 1);
}

TEST_F(ColumnWaveBuilderTest, TheFrostRingsLaunchOnFrames0And10) {
  CKesEffect& effect = Launch(861);
  for (int32_t frame = 0; frame <= 30; ++frame) {
    Run(effect, "ScriptForId861", Args({TexArg("effect\\freeze_a.bmp"), IntArg(4)}), frame);
  }
  const auto rings = Prims(effect, 132);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[1]->m_layers[3].counter, -60);
  EXPECT_EQ(rings[1]->m_layers[3].values[5], 4.0f);
}

TEST_F(ColumnWaveBuilderTest, TheRisingRingsTintByKind) {
  struct Case {
    int32_t kind;
    float least, most;
    int16_t alpha;
  };
  for (const Case& c : {Case{0, 4, 4, 150}, Case{2, 7, 7, 150}, Case{5, 1, 1, 150}, Case{10, 4, 8, 150},
                        Case{11, 5, 5, 50}, Case{12, 4, 41, 130}}) {
    CKesEffect& effect = Launch(718);
    Run(effect, "ScriptForId718", Args({TexArg("effect\\ring_white.tga"), IntArg(c.kind)}), 0);
    const auto rings = Prims(effect, 137);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_GE(rings[0]->m_scale, c.least) << c.kind;
    EXPECT_LE(rings[0]->m_scale, c.most) << c.kind;
    EXPECT_EQ(rings[0]->m_layers[2].alpha, c.alpha) << c.kind;
    const PrimLayer& layer = rings[0]->m_layers[1];
    EXPECT_LE(std::hypot(layer.points[0], layer.points[2]), 40.5f) << c.kind;
  }
  CKesEffect& aimed = Launch(804);
  aimed.m_pos = {1, 0, 1};
  aimed.m_offset = {11, 5, -9};
  Run(aimed, "ScriptForId804B", Args({TexArg("effect\\ring_red.tga"), IntArg(12)}), 0);
  ASSERT_EQ(Prims(aimed, 137).size(), 1u);
  const PrimLayer& layer = Prims(aimed, 137)[0]->m_layers[0];
  EXPECT_EQ(layer.points[9], 10.0f);
  EXPECT_EQ(layer.points[11], -10.0f);
  EXPECT_EQ(Prims(aimed, 137)[0]->m_scale, 1.0f) << "kind 12 is 718's alone";
}

TEST_F(ColumnWaveBuilderTest, TheShockWavesLaunchOnTheirFirstFrames) {
  struct Case {
    const char* builder;
    int32_t type;
    size_t perFrame, frames;
  };
  for (const Case& c :
       {Case{"ScriptForId896", 163, 1, 3}, Case{"ScriptForId895", 162, 1, 3}, Case{"ScriptForId900", 166, 2, 2}}) {
    CKesEffect& effect = Launch(896);
    for (int32_t frame = 0; frame < 6; ++frame) {
      Run(effect, c.builder, Args({TexArg("effect\\shockwave_c.bmp"), IntArg(0), IntArg(0)}), frame);
    }
    EXPECT_EQ(Prims(effect, c.type).size(), c.perFrame * c.frames) << c.builder;
    EXPECT_EQ(Prims(effect, c.type).back()->m_layers[3].phase,
              static_cast<int16_t>((static_cast<int32_t>(c.frames - 1) * 4 + 3) * (c.type == 166 ? 45 : 30)));
  }
}

}  // namespace
