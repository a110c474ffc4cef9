// The spark, beam and burst builders: the spark pairs and fans, the beams that find their target
// by its whole id and draw nothing without one, the sparkle bursts, the light lines' frame windows,
// the slash fans that lift the effect, and every id of the table running its builder.
#include <gtest/gtest.h>

#include <limits>

#include "effects/scripted/builders/builder_fixture.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/sparkleburst.h"

namespace {

using kestest::Args;
using kestest::FloatArg;
using kestest::IntArg;
using kestest::TexArg;

class SparkBeamBuilderTest : public kestest::BuilderTest {
 protected:
  void RunFrames(CKesEffect& effect, const char* builder, const BuilderArgs& args, int32_t first, int32_t last,
                 int32_t n = 1) {
    for (int32_t frame = first; frame <= last; ++frame) {
      for (int32_t call = 0; call < n; ++call) Run(effect, builder, args, frame);
    }
  }
};

TEST_F(SparkBeamBuilderTest, EveryIdOfTheTableRunsItsBuilder) {
  const auto ids = {232, 819, 1210, 787, 309, 307, 322, 581, 326, 448, 513, 436, 335, 203,
                    254, 455, 202,  362, 678, 692, 428, 431, 434, 429, 430, 330, 887};
  RunIds(ids);
  EXPECT_EQ(UnbuiltAmong(ids), "");
}

TEST_F(SparkBeamBuilderTest, TwoSparkPairCallsLaunchTwoPrimitives) {
  CKesEffect& effect = Launch(433);
  effect.m_offset = {master->m_pos.x, 0, master->m_pos.z + 10};
  RunFrames(effect, "ScriptForId433", Args({IntArg(0), IntArg(0)}), 0, 3, 2);
  const auto sparks = Prims(effect, 102);
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->m_layers[0].phase, 90);
  EXPECT_EQ(sparks[0]->m_layers[1].values[0], 180.0f);
}

TEST_F(SparkBeamBuilderTest, TheSparkFansGiveEightSparksOnEachOfFourFrames) {
  struct Case {
    int32_t id;
    const char* builder;
    int32_t first;
  };
  for (const Case& c :
       {Case{781, "ScriptForId781", 0}, Case{888, "ScriptForId888", 11}, Case{432, "ScriptForId432", 20}}) {
    CKesEffect& effect = Launch(c.id);
    for (int32_t frame = 0; frame < 30; ++frame) {
      Run(effect, c.builder, Args({IntArg(0), IntArg(0)}), frame);
      Run(effect, c.builder, Args({IntArg(0), IntArg(180)}), frame);
    }
    const auto fans = Prims(effect, 101);
    ASSERT_EQ(fans.size(), 8u) << c.id << ": two calls on four frames";
    EXPECT_EQ(fans[1]->m_layers[3].phase, (45 * 3 + 180) % 360);
    EXPECT_EQ(fans[0]->m_layers[0].points[1], master->m_pos.y - (c.id == 781 ? 5.0f : 0.0f));
  }
}

TEST_F(SparkBeamBuilderTest, TheBeamFindsItsTargetByTheWholeId) {
  constexpr int32_t kFarId = (1 << 24) + 1;
  kestest::TestActor& near = AddWorldActor<kestest::TestActor>(1 << 24);
  near.m_pos = {1, 0, 1};
  kestest::TestActor& far = AddWorldActor<kestest::TestActor>(kFarId);
  far.m_pos = {90, -3, 40};
  struct Case {
    int32_t id;
    float y;
    bool drawn;
  };
  const Case cases[] = {{0, 0, false},
                        {0, 777, false},
                        {kFarId, static_cast<float>(kFarId), true},
                        {0, std::numeric_limits<float>::quiet_NaN(), false},
                        {0, -5, false},
                        {0, 1e30f, false}};
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(232);
    effect.m_targetId = c.id;
    effect.m_offset = {0, c.y, 0};
    Run(effect, "ScriptForId232", Args({IntArg(2)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    const PrimLayer& layer = effect.m_prim->m_layers[0];
    EXPECT_EQ(layer.active, c.drawn ? 1 : 0) << c.id << " " << c.y;
    if (c.drawn) {
      EXPECT_EQ(layer.points[9], far.m_pos.x) << "not the actor of the float's id";
      EXPECT_EQ(effect.m_prim->m_targetId, kFarId);
      EXPECT_EQ(layer.values[4], 4.0f);
    }
  }
  CKesEffect& byFloat = Launch(384);
  byFloat.m_offset = {0, static_cast<float>(1 << 24), 0};
  Run(byFloat, "ScriptForId384", Args({}), 0);
  ASSERT_NE(byFloat.m_prim, nullptr);
  EXPECT_EQ(byFloat.m_prim->m_layers[0].active, 1);
  EXPECT_EQ(byFloat.m_prim->m_layers[0].points[9], near.m_pos.x);
}

TEST_F(SparkBeamBuilderTest, TwentyThunderSparklesOfFourSparks) {
  CKesEffect& effect = Launch(310);
  RunFrames(effect, "ScriptForId310", Args({}), 0, 2, 20);
  const auto bursts = Prims(effect, 59);
  ASSERT_EQ(bursts.size(), 20u);
  for (const CEffectPrim* burst : bursts) {
    for (const PrimLayer& layer : burst->m_layers) {
      EXPECT_EQ(layer.active, 1);
      EXPECT_LE(layer.counter, 0);
      EXPECT_GE(layer.counter, -10);
      EXPECT_EQ(layer.bytes[2], 10);
    }
  }
}

TEST_F(SparkBeamBuilderTest, TheLightLinesFrameWindowByVariant) {
  struct Case {
    int32_t id, variant;
    size_t launched;
  };
  for (const Case& c : {Case{428, 0, 0}, Case{434, 1, 2}, Case{431, 3, 5}}) {
    CKesEffect& effect = Launch(c.id);
    RunFrames(effect, "ScriptForId428", Args({IntArg(c.variant)}), 0, 10);
    EXPECT_EQ(Prims(effect, 100).size(), c.launched) << c.id;
  }
  CKesEffect& trail = Launch(434);
  Run(trail, "ScriptForId428", Args({IntArg(1)}), 0);
  ASSERT_NE(trail.m_prim, nullptr);
  EXPECT_EQ(trail.m_prim->m_layers[0].values[0], 60.0f);
  // The head grows 6 a step; each trail point takes the one before it after the head grew.
  EXPECT_EQ(trail.m_prim->m_layers[0].values[1], 60.0f);
  EXPECT_EQ(trail.m_prim->m_layers[0].values[3], 48.0f);
  EXPECT_EQ(trail.m_prim->m_layers[0].values[4], 0.0f);
}

TEST_F(SparkBeamBuilderTest, EachSlashCallLiftsTheEffectFromTheMaster) {
  CKesEffect& effect = Launch(227);
  effect.m_offset = {5, 5, 5};
  RunFrames(effect, "ScriptForId227", Args({IntArg(0)}), 0, 0, 20);
  EXPECT_EQ(Prims(effect, 43).size(), 20u);
  EXPECT_EQ(effect.m_pos.y, master->m_pos.y - 9);
  EXPECT_EQ(effect.m_prim->m_layers[2].points[0], 5.0f);
}

TEST_F(SparkBeamBuilderTest, TheWideSparkleShowerKeepsTwoRecords) {
  CKesEffect& effect = Launch(1580);
  for (int32_t frame = 0; frame < 9; ++frame) {
    effect.m_frame = frame;
    kesbuild::SparkleShower(effect, 2);
  }
  const auto bursts = Prims(effect, 59);
  ASSERT_EQ(bursts.size(), 3u);
  EXPECT_EQ(bursts[0]->m_layers[1].active, 1);
  EXPECT_EQ(bursts[0]->m_layers[2].active, 0);
}

TEST_F(SparkBeamBuilderTest, TheLightSparksAndThePoisonCloudStartAgain) {
  for (const char* builder : {"ScriptForId202", "ScriptForId335"}) {
    CKesEffect& effect = Launch(202);
    Run(effect, builder, Args({IntArg(0)}), 0);
    Run(effect, builder, Args({IntArg(0)}), 1);
    Run(effect, builder, Args({IntArg(0)}), kEndlessRestartFrame);
    EXPECT_EQ(effect.m_frame, 0);
    EXPECT_EQ(Prims(effect).size(), 2u) << builder;
  }
  CKesEffect& ghost = Launch(692);
  Run(ghost, "ScriptForId202", Args({IntArg(3)}), 0);
  ASSERT_NE(ghost.m_prim, nullptr);
  EXPECT_EQ(ghost.m_prim->m_layers[0].bytes[0], 11);
  EXPECT_EQ(ghost.m_prim->m_layers[1].active, 0);
}

TEST_F(SparkBeamBuilderTest, TheWobblingRingsDepthHoldsOffNoNumber) {
  for (const float depth : {4.0f, std::numeric_limits<float>::quiet_NaN()}) {
    CKesEffect& effect = Launch(651);
    Run(effect, "ScriptForId651", Args({TexArg("effect\\mpa3.tga"), FloatArg(depth), IntArg(2)}), 0);
    ASSERT_NE(effect.m_prim, nullptr);
    EXPECT_EQ(effect.m_prim->m_layers[3].points[10], depth == 4.0f ? -8.0f : 0.0f);
    EXPECT_EQ(effect.m_prim->m_layers[0].bytes[1], 2);
  }
}

}  // namespace
