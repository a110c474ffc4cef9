// The flying kick and the dodge: the motion state and the pending movement on their frame, the
// kick's fall back to motion 2 when nothing changed it, and the dodge's lights on every update.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kMoveMasterId = 4703;

class MoveKicksTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kMoveMasterId);
    WorldState.g_logicTickCount = 1;
    BuilderCalls().Reset();
  }
  void TearDown() override {
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }
  void Run(CKesEffect& effect, int32_t frame) {
    effect.m_frame = frame;
    FindFrameScript(effect.GetEffectId())(effect);
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(MoveKicksTest, TheKickMovesOnFrameFiveAndSettlesAtThirtyFive) {
  CKesEffect* kick = master->LaunchEffect(457, {}, 0);
  ASSERT_NE(kick, nullptr);
  Run(*kick, 4);
  EXPECT_FALSE(master->GetPendingMove().armed);
  EXPECT_EQ(master->m_motionState, 0);
  Run(*kick, 5);
  EXPECT_EQ(master->m_motionState, 27);
  const CGameActor::PendingMove& move = master->GetPendingMove();
  EXPECT_EQ(move.values, (std::array<uint8_t, 5>{96, 5, 5, 96, 5}));
  EXPECT_EQ(move.flag, 1);
  EXPECT_EQ(move.delayMs, 25);
  EXPECT_EQ(move.extra, 0);
  EXPECT_TRUE(move.armed);
  Run(*kick, 35);
  EXPECT_EQ(master->m_motionState, 2);
  // A motion state something else set by frame 35 stays.
  Run(*kick, 5);
  master->m_motionState = 9;
  Run(*kick, 35);
  EXPECT_EQ(master->m_motionState, 9);
}

TEST_F(MoveKicksTest, TheDodgeMovesOnFrameFifteenAndLightsEveryUpdate) {
  // Every call of the table, its builder built or not.
  static std::vector<BuilderCallLog::Call> watched;
  watched.clear();
  SetBuilderCallWatcher([](int32_t id, const char* name, const BuilderArgs& args) {
    watched.push_back({id, name ? name : "?", args});
  });
  CKesEffect* dodge = master->LaunchEffect(463, {}, 0);
  ASSERT_NE(dodge, nullptr);
  Run(*dodge, 3);
  EXPECT_EQ(master->m_motionState, 0);
  EXPECT_EQ(watched.size(), 30u);
  Run(*dodge, 15);
  SetBuilderCallWatcher(nullptr);
  EXPECT_EQ(master->m_motionState, 37);
  EXPECT_EQ(master->GetPendingMove().values, (std::array<uint8_t, 5>{96, 2, 2, 96, 2}));
  ASSERT_EQ(watched.size(), 60u);
  EXPECT_EQ(watched.back().name, "ScriptForId411B");
  EXPECT_STREQ(watched.back().args.Texture(0), "effect\\whitelight.tga");
  EXPECT_EQ(watched.back().args.Int(1), 1);
}

TEST_F(MoveKicksTest, AnUnarmedMoveIsKeptWithoutAStartAndBytesStayBytes) {
  master->SetPendingMove(300, -4, 7, 8, 9, 0, 25, 3);
  const CGameActor::PendingMove& move = master->GetPendingMove();
  EXPECT_FALSE(move.armed);
  EXPECT_EQ(move.values, (std::array<uint8_t, 5>{255, 0, 7, 8, 9}));
  EXPECT_EQ(move.extra, 3);
}

}  // namespace
