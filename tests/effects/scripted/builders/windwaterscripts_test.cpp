// The wind, slash, streak, water and sprite builders: the upright gusts' five frames, one lens
// launch per call, the petals' even frames and endless fall, the hearts' frame delays, the flash's
// colour, the spray's spread, the fireworks' loop, the phrase message and the homing gusts' target.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "actors/actorhooks.h"
#include "core/shell/gamerequestids.h"
#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class WindWaterBuilderTest : public kestest::BuilderTest {
 protected:
  // The frames on which a run of the builder over first..last launched a primitive of the type.
  static std::vector<int32_t> LaunchFrames(CKesEffect& effect, const char* builder, const BuilderArgs& args,
                                           int32_t type, int32_t first, int32_t last) {
    std::vector<int32_t> frames;
    for (int32_t frame = first; frame <= last; ++frame) {
      const size_t before = Prims(effect, type).size();
      Run(effect, builder, args, frame);
      if (Prims(effect, type).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(WindWaterBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {163, 246, 262, 266, 295, 296, 301, 363, 364, 509, 519, 545};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(WindWaterBuilderTest, TheUprightGustsLaunchOnFramesZeroToFour) {
  CKesEffect& effect = Launch(624);
  effect.m_pos = master->m_pos;
  const auto frames = LaunchFrames(effect, "ScriptForId624", Args({TexArg("effect\\wind.tga")}), 126, 0, 20);
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  const auto gusts = Prims(effect, 126);
  ASSERT_EQ(gusts.size(), 5u);
  EXPECT_EQ(gusts[1]->m_layers[0].points[0], master->m_pos.x + 5) << "frame 1 moves x by 5";
  EXPECT_EQ(gusts[4]->m_layers[0].points[2], master->m_pos.z - 5) << "frame 4 moves z by -5";
  EXPECT_EQ(gusts[0]->m_layers[0].counter, -3);
}

TEST_F(WindWaterBuilderTest, TheLensFlareLaunchesOncePerCall) {
  for (const auto& [calls, variant] : {std::pair{20, 2}, std::pair{6, 2}, std::pair{24, 1}}) {
    CKesEffect& effect = Launch(889);
    const float y = effect.m_pos.y;
    effect.CallBuilderTimes(calls, "ScriptForId262", Args({TexArg("effect\\alpha_center.tga"), IntArg(variant)}));
    EXPECT_EQ(Prims(effect, 44).size(), static_cast<size_t>(calls));
    EXPECT_EQ(Prims(effect, 44).at(0)->m_layers[3].bytes[0], variant);
    EXPECT_LT(effect.m_pos.y, y) << "lowered by 9 a call";
  }
}

TEST_F(WindWaterBuilderTest, ThePetalsFallOnEvenFramesBelow300AndStartOver) {
  CKesEffect& effect = Launch(163);
  const auto frames = LaunchFrames(effect, "ScriptForId163", {}, 40, 0, 400);
  ASSERT_EQ(frames.size(), 150u);
  EXPECT_EQ(frames.back(), 298);
  for (int32_t frame : frames) EXPECT_EQ(frame % 2, 0) << frame;
  const CEffectPrim& petal = *Prims(effect, 40).at(0);
  EXPECT_EQ(petal.m_renderFlags, 1);
  EXPECT_EQ(petal.m_alpha, 200.0f);
  EXPECT_EQ(petal.m_layers[1].active, 0);
  Run(effect, "ScriptForId163", {}, kEndlessRestartFrame);
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetDuration(), kEndlessDuration);
  EXPECT_EQ(Prims(effect, 40).size(), 151u) << "the restart's frame 0 starts a new fall";
}

TEST_F(WindWaterBuilderTest, TheHeartsSpriteDelayByVariant) {
  struct Case {
    int32_t variant;
    int32_t delay;
    int32_t renderFlags;
  };
  for (const Case& c : {Case{2, 2, 1}, Case{3, 4, 1}, Case{4, 4, 513}, Case{0, 2, 1}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(363);
    Run(effect, "ScriptForId363", Args({IntArg(c.variant)}), 0);
    const auto hearts = Prims(effect, 5);
    ASSERT_EQ(hearts.size(), 1u) << c.variant;
    EXPECT_EQ(hearts[0]->m_frameDelay, c.delay) << c.variant;
    EXPECT_EQ(hearts[0]->m_renderFlags, c.renderFlags) << c.variant;
    EXPECT_EQ(hearts[0]->m_loop, 0);
    EXPECT_EQ(hearts[0]->m_flags & 0x200u, 0x200u);
    EXPECT_EQ(recorder.waves.size(), 1u);
  }
}

TEST_F(WindWaterBuilderTest, TheFlashTakesItsColourAndStartsOver) {
  struct Case {
    int32_t v, b, g, r;
    uint32_t argb;
  };
  for (const Case& c : {Case{1, 255, 0, 0, 0x000000FFu}, Case{2, 0, 0, 255, 0x00FF0000u}}) {
    CKesEffect& effect = Launch(669);
    const BuilderArgs args = Args({IntArg(c.v), IntArg(c.b), IntArg(c.g), IntArg(c.r)});
    Run(effect, "ScriptForId669", args, 0);
    Run(effect, "ScriptForId669", args, 1);
    Run(effect, "ScriptForId669", args, kEndlessRestartFrame);
    const auto flashes = Prims(effect, 172);
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0]->m_argb, c.argb);
    EXPECT_EQ(flashes[0]->m_renderFlags, 513);
    EXPECT_EQ(flashes[0]->m_layers[0].bytes[10], c.v);
    EXPECT_EQ(effect.GetDuration(), kEndlessDuration);
  }
}

TEST_F(WindWaterBuilderTest, TheSpraySpreadsByNarrownessAndMirror) {
  struct Case {
    int32_t m, n;
    float reach;  // the most |x| (|z| when mirrored)
  };
  for (const Case& c : {Case{0, 0, 22}, Case{0, 1, 11}, Case{1, 0, 22}, Case{1, 1, 11}}) {
    CKesEffect& effect = Launch(349);
    float most = 0, mostOther = 0;
    for (int32_t call = 0; call < 40; ++call) Run(effect, "ScriptForId349B", Args({IntArg(c.m), IntArg(c.n)}), 0);
    for (const CEffectPrim* spray : Prims(effect, 80)) {
      for (const PrimLayer& layer : spray->m_layers) {
        for (int32_t i = 0; i < 4; ++i) {
          const float across = c.m == 1 ? layer.points[3 * i + 2] : layer.points[3 * i];
          const float along = c.m == 1 ? layer.points[3 * i] : layer.points[3 * i + 2];
          most = std::fmax(most, std::fabs(across));
          mostOther = std::fmax(mostOther, std::fabs(along));
        }
      }
    }
    EXPECT_LE(most, c.reach) << c.m << c.n;
    EXPECT_GT(most, 5.0f) << c.m << c.n;
    EXPECT_LE(mostOther, 5.0f) << c.m << c.n;
  }
}

TEST_F(WindWaterBuilderTest, TheWaterfallsShadeIsAWholeNumberOrZero) {
  for (const auto& [param, shade] : {std::pair{7.9f, 7}, std::pair{NAN, 0}, std::pair{1e30f, 0x80}}) {
    CKesEffect& effect = Launch(349);
    effect.m_param0.word = std::bit_cast<uint32_t>(param);
    Run(effect, "ScriptForId349", Args({TexArg(""), IntArg(0), IntArg(1), IntArg(5)}), 0);
    const auto falls = Prims(effect, 79);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0]->m_layers[2].bytes[2], shade) << param;
    EXPECT_EQ(falls[0]->m_layers[2].scale, 20.0f);
    EXPECT_EQ(falls[0]->m_layers[1].values[19], 760.0f);
    EXPECT_EQ(falls[0]->m_texList.size(), 3u) << "an unknown set loads none";
  }
}

TEST_F(WindWaterBuilderTest, TheFireworksSoundEvery2002Updates) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(301);
  Run(effect, "ScriptForId301", {}, 300);
  EXPECT_EQ(recorder.waves.size(), 1u);
  Run(effect, "ScriptForId301", {}, 2301);
  EXPECT_EQ(effect.m_frame, 299);
  Run(effect, "ScriptForId301", {}, 2300);
  EXPECT_EQ(effect.m_frame, 2300);
  EXPECT_TRUE(effect.GetPrimList().empty());
}

TEST_F(WindWaterBuilderTest, TheRandomPhraseIsAskedOnceOnFrameZero) {
  std::vector<intptr_t> asked;
  const auto kept = ActorHooks.gameMessage;
  ActorHooks.gameMessage = [&asked](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
    if (message == kReqRandomPhrase) asked.push_back(a1);
    return 0;
  };
  CKesEffect& effect = Launch(295);
  for (int32_t frame = 0; frame < 5; ++frame) Run(effect, "ScriptForId295", Args({IntArg(1)}), frame);
  ActorHooks.gameMessage = kept;
  EXPECT_EQ(asked, (std::vector<intptr_t>{1}));
}

TEST_F(WindWaterBuilderTest, TheHomingGustsSeekTheTargetByItsWholeId) {
  CKesEffect& effect = Launch(553);
  effect.m_targetId = 16777217;  // above 2^24: its float copy would name 16777216
  effect.m_offset = {0, 16777217.0f, 0};
  Run(effect, "ScriptForId553", Args({TexArg("effect\\wind.tga"), IntArg(3)}), 0);
  const auto gusts = Prims(effect, 122);
  ASSERT_EQ(gusts.size(), 1u);
  EXPECT_EQ(gusts[0]->m_targetId, 16777217);
  EXPECT_EQ(gusts[0]->m_layers[0].scale, 6.0f);
  EXPECT_EQ(gusts[0]->m_layers[0].bytes[2], 1) << "odd variant";
  EXPECT_EQ(gusts[0]->m_layers[0].bytes[4], 1);
}

TEST_F(WindWaterBuilderTest, TheShieldChargeEndsWithItsAnimation) {
  CKesEffect& effect = Launch(246);
  EXPECT_FALSE(Run(effect, "ScriptForId246", {}, 0)) << "no animation to play";
}

}  // namespace
