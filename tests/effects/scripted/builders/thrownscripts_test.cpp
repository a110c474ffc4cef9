// The spark, thrown-object and particle builders: the many-call launch frames of 411, the late
// sparks of 543, the thrown objects' speed, slope and flight (a target straight above included),
// the falling pictures on the ground, the notes' three frames and a launch that makes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/actorhooks.h"
#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/buildersteps.h"
#include "support/skill_effect_fakes.h"
#include "world/world.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class ThrownBuilderTest : public kestest::BuilderTest {
 protected:
  // The builder run on frames first..last.
  static void RunFrames(CKesEffect& effect, const char* builder, const BuilderArgs& args, int32_t first, int32_t last) {
    for (int32_t frame = first; frame <= last; ++frame) Run(effect, builder, args, frame);
  }
  // An effect on the master whose target lies (dx, dy, dz) from it.
  CKesEffect& Aimed(int32_t id, const CVec3& toward) {
    CKesEffect& effect = Launch(id);
    effect.m_pos = master->m_pos;
    effect.m_offset = master->m_pos + toward;
    return effect;
  }
};

TEST_F(ThrownBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {249, 265, 274, 297, 298, 299, 308, 411, 412, 462, 494, 506, 520, 541, 546, 556, 600,
                    613, 614, 615, 616, 713, 714, 758, 767, 774, 850, 859, 862, 879, 914, 932, 946};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(ThrownBuilderTest, TheGlowsOf411LaunchOncePerCallOnTheirFrame) {
  struct Case {
    int32_t variant;
    int32_t frame;
    int32_t recordsOn;  // of each type-96 glow
  };
  for (const Case& c : {Case{0, 35, 1}, Case{1, 0, 4}}) {
    CKesEffect& effect = Launch(411, 100);
    for (int32_t frame : {c.frame - 1, c.frame, c.frame + 1}) {
      effect.m_frame = frame;
      effect.CallBuilderTimes(30, "ScriptForId411B", Args({TexArg("effect\\whitelight.tga"), IntArg(c.variant)}));
      for (int32_t b : {0, 90, 180, 270}) {
        for (int32_t t = 0; t < 4; ++t) {
          Run(effect, "ScriptForId411", Args({TexArg("effect\\peong1.tga"), FloatArg(b), IntArg(c.variant)}), frame);
        }
      }
    }
    const auto glows = Prims(effect, 96);
    ASSERT_EQ(glows.size(), 30u) << c.variant;
    EXPECT_EQ(Prims(effect, 94).size(), 16u) << c.variant;
    int32_t on = 0;
    for (const PrimLayer& layer : glows[0]->m_layers) on += layer.active;
    EXPECT_EQ(on, c.recordsOn) << c.variant;
    for (const CEffectPrim* hop : Prims(effect, 94)) {
      for (const PrimLayer& layer : hop->m_layers) {
        EXPECT_GE(layer.phase, 0);
        EXPECT_LT(layer.phase, 360);
        EXPECT_LE(layer.counter, 0);
      }
    }
  }
}

TEST_F(ThrownBuilderTest, TheLateSparksRiseFrom40To120) {
  struct Case {
    int32_t variant;
    int32_t first, last;
  };
  for (const Case& c : {Case{2, 40, 120}, Case{1, 0, 80}}) {
    CKesEffect& effect = Launch(546, 300);
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame <= 200; ++frame) {
      const size_t before = Prims(effect, 59).size();
      Run(effect, "ScriptForId543", Args({TexArg("effect\\white02.bmp"), IntArg(c.variant)}), frame);
      if (Prims(effect, 59).size() > before) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 21u) << c.variant;
    EXPECT_EQ(frames.front(), c.first);
    EXPECT_EQ(frames.back(), c.last);
  }
}

TEST_F(ThrownBuilderTest, AThrownItemsSpeedSlopeAndFlightByVariant) {
  struct Case {
    int32_t variant;
    CVec3 toward;
    float speed, slope;
    int32_t flight;
  };
  const Case cases[] = {
      {0, {60, 0, 80}, 4, 0, 26},  // 100 units: d / 25, 26 updates
      {2, {60, 0, 80}, 2, 0, 51},  // a stone at 2
      {3, {0, 10, 30}, 3, 1, 11},  // a knife at 3 climbing 10 over 30
      {2, {0, 40, 0}, 2, 0, 1},    // straight above: level, the least flight
      {0, {0, -40, 0}, 0, 0, 1},   // straight below with the speed of the distance
      {2, {1000, 0, 0}, 2, 0, 0},  // beyond 99 updates: the count left as it was
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Aimed(298, c.toward);
    Run(effect, "ScriptForId298", Args({TexArg("effect\\coin_a.bmp"), IntArg(c.variant)}), 0);
    const auto shots = Prims(effect, 53);
    ASSERT_EQ(shots.size(), 1u);
    const PrimLayer& layer = shots[0]->m_layers[0];
    EXPECT_FLOAT_EQ(layer.values[1], c.speed) << c.variant;
    EXPECT_TRUE(std::isfinite(layer.values[2])) << c.variant;
    EXPECT_NEAR(layer.values[2], c.slope, 1e-5f) << c.variant;
    EXPECT_EQ(layer.bytes[1], c.flight) << c.variant;
    EXPECT_EQ(shots[0]->m_offset.x, effect.m_offset.x);
  }
}

TEST_F(ThrownBuilderTest, TheOtherThrowsStayFiniteStraightAbove) {
  struct Case {
    int32_t id;
    const char* builder;
    int32_t type;
  };
  for (const Case& c :
       {Case{249, "ScriptForId249", 42}, Case{265, "ScriptForId265", 42}, Case{412, "ScriptForId412", 97}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Aimed(c.id, {0, 25, 0});
    effect.m_level = 5;
    Run(effect, c.builder, Args({TexArg("effect\\shield_boomerang.bmp")}), 0);
    const auto bolts = Prims(effect, c.type);
    ASSERT_EQ(bolts.size(), 1u) << c.id;
    const PrimLayer& layer = bolts[0]->m_layers[0];
    EXPECT_EQ(layer.values[1], 2.0f) << c.id;
    EXPECT_EQ(layer.values[2], 0.0f) << c.id;
    EXPECT_EQ(layer.size, 0.0f) << c.id;
    for (int32_t k = 1; k < 4; ++k) EXPECT_EQ(bolts[0]->m_layers[k].active, 1);
    if (c.id != 249) {
      EXPECT_FLOAT_EQ(layer.scale, 4.0f) << "2 + 0.4 a level";
    }
  }
}

TEST_F(ThrownBuilderTest, TheFallingPicturesLieUnderTheGround) {
  for (int32_t variant : {0, 2, 3}) {
    CKesEffect& effect = Launch(573, 200);
    for (int32_t call = 0; call < 80; ++call) Run(effect, "ScriptForId573", Args({IntArg(variant)}), 0);
    Run(effect, "ScriptForId573", Args({IntArg(variant)}), 1);
    const auto pictures = Prims(effect, 123);
    ASSERT_EQ(pictures.size(), 80u) << variant;
    for (const CEffectPrim* picture : pictures) {
      ASSERT_EQ(picture->m_texList.size(), 1u);
      if (variant == 3) {
        EXPECT_EQ(picture->m_texList[0], nullptr);
      }
      for (const PrimLayer& layer : picture->m_layers) {
        EXPECT_EQ(layer.code, 150);
        const float ground = kessteps::GroundHeight(layer.points[0], layer.points[2]);
        EXPECT_LE(layer.points[1], ground - 5.0f);
        EXPECT_GE(layer.points[1], ground - 70.0f);
        EXPECT_LE(std::abs(layer.points[0] - player->m_pos.x), 80.0f);
      }
    }
  }
}

TEST_F(ThrownBuilderTest, TheNotesLaunchOnFrames0To20Only) {
  CKesEffect& effect = Aimed(969, {0, 0, 40});
  std::vector<int32_t> frames;
  for (int32_t frame = 0; frame <= 40; ++frame) {
    const size_t before = Prims(effect, 170).size();
    Run(effect, "ScriptForId969", Args({TexArg("effect\\melody_a.bmp"), IntArg(1)}), frame);
    if (Prims(effect, 170).size() > before) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 10, 20}));
  for (const PrimLayer& layer : Prims(effect, 170).at(0)->m_layers) {
    for (int32_t j = 0; j < 10; ++j) {
      EXPECT_GE(layer.values[j], 0.0f) << j;
      EXPECT_LT(layer.values[j], 360.0f) << j;
    }
    EXPECT_EQ(layer.bytes[0], 1);
  }
}

TEST_F(ThrownBuilderTest, ALaunchThatMakesNothingWritesNothing) {
  CKesEffect& effect = Launch(969);
  const auto kept = ActorHooks.world;
  ActorHooks.world = [] { return static_cast<CWorld*>(nullptr); };
  for (const char* builder : {"ScriptForId969", "ScriptForId298", "ScriptForId573", "ScriptForId713"}) {
    EXPECT_TRUE(Run(effect, builder, Args({TexArg("effect\\melody_a.bmp"), IntArg(1)}), 0)) << builder;
  }
  ActorHooks.world = kept;
  EXPECT_TRUE(effect.GetPrimList().empty());
}

TEST_F(ThrownBuilderTest, TheFirefliesStartOverWithALongerLife) {
  CKesEffect& effect = Launch(713);
  Run(effect, "ScriptForId713", Args({IntArg(1)}), 0);
  Run(effect, "ScriptForId713", Args({IntArg(1)}), 5);
  ASSERT_EQ(Prims(effect, 130).size(), 1u);
  EXPECT_EQ(Prims(effect, 130)[0]->m_layers[1].active, 0) << "variant 1 lights one record";
  Run(effect, "ScriptForId713", Args({IntArg(1)}), 99999998);
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(effect.GetDuration(), 99999999);
  EXPECT_EQ(Prims(effect, 130).size(), 2u);
}

}  // namespace
