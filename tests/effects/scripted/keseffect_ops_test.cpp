// The operations of the mid and high dispatchers' scripts on a master: the blink's colours, glow
// and wave by frame, the first writer of a render mode against the one that always writes, the
// spin's one turn back, the messages to the master, the frame tests and the repeated builders.
#include <gtest/gtest.h>

#include "3dlib/mathtables.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kOpsMasterId = 4601;
constexpr int32_t kOpsLongEffect = 1580;
constexpr int32_t kOpsOtherEffect = 1579;
constexpr uint32_t kGlow = 0x1;
constexpr uint32_t kWave = 0x8;

class KesOpsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kOpsMasterId);
    effect = master->LaunchEffect(kOpsLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
};

TEST_F(KesOpsTest, TheBlinkColoursEvenFramesWithTheGlowAndWhitensOddOnes) {
  int coloured = 0, white = 0;
  for (int32_t frame = 0; frame <= 40; ++frame) {
    master->m_renderFlags = 0;
    master->SetArgb(0x80, 1, 2, 3);
    effect->m_frame = frame;
    effect->BlinkMaster(10, 30, 200, 40, 60, true);
    const bool inside = frame >= 10 && frame <= 30;
    EXPECT_EQ((master->m_renderFlags & kWave) != 0, inside) << frame;
    EXPECT_EQ((master->m_renderFlags & kGlow) != 0, inside && frame % 2 == 0) << frame;
    const uint32_t colour = master->GetArgb();
    EXPECT_EQ(colour >> 24, 0x80u) << frame << ": the alpha stays";
    coloured += (colour & 0xFFFFFF) == 0xC8283Cu;
    white += (colour & 0xFFFFFF) == 0xFFFFFFu;
    if (!inside) {
      EXPECT_EQ(colour & 0xFFFFFF, 0x010203u) << frame;
    }
  }
  EXPECT_EQ(coloured, 11);
  EXPECT_EQ(white, 10);
  master->m_renderFlags = 0;
  effect->m_frame = 11;
  effect->BlinkMaster(10, 30, 200, 40, 60, false);
  EXPECT_EQ(master->m_renderFlags, 0u) << "no wave when not asked, no glow on an odd frame";
}

TEST_F(KesOpsTest, TheFirstRequestOfAModeWinsUntilTheDrawnMasterIsCleared) {
  CKesEffect* second = master->LaunchEffect(kOpsOtherEffect, {}, 0);
  ASSERT_NE(second, nullptr);
  using Field = CKesEffect::MasterModeField;
  master->m_renderFlags = 0;
  effect->RequestMasterMode(kGlow, Field::kGlowLevel, 20);
  second->RequestMasterMode(kGlow, Field::kGlowLevel, 21);
  EXPECT_EQ(master->m_glowAlpha, 20);
  // A ticked update after the master was drawn clears its word: the next request writes.
  master->m_wasRendered = 1;
  effect->Update();
  EXPECT_EQ(master->m_renderFlags, 0u);
  second->RequestMasterMode(kGlow, Field::kGlowLevel, 21);
  effect->RequestMasterMode(kGlow, Field::kGlowLevel, 20);
  EXPECT_EQ(master->m_glowAlpha, 21);
  effect->SetMasterMode(kGlow, Field::kGlowLevel, 20);
  EXPECT_EQ(master->m_glowAlpha, 20) << "the always form writes whatever was asked before";
  effect->SetMasterMode(0x10, Field::kEffectStep, 300);
  EXPECT_EQ(master->m_effectTick, 300);
  EXPECT_EQ(master->m_renderFlags, kGlow | 0x10u);
}

TEST_F(KesOpsTest, TheSpinTurnsBackOnceOnlyPastAFullTurn) {
  struct Case {
    float from, by, to;
  };
  for (const Case& c : {Case{350, 10, 360}, Case{350, 11, 1}, Case{0, 725, 365}, Case{10, -20, -10}}) {
    master->m_direction = c.from;
    effect->SpinMaster(c.by);
    EXPECT_FLOAT_EQ(master->m_direction, c.to) << c.from << " + " << c.by;
  }
}

TEST_F(KesOpsTest, TheStopMessageCarriesTheEffectIdAndTheTintKeepsTheAlpha) {
  CKesEffect* other = master->LaunchEffect(kOpsOtherEffect, {}, 0);
  ASSERT_NE(other, nullptr);
  effect->StopMasterEffect(kOpsOtherEffect);
  EXPECT_EQ(other->GetMaster(), nullptr) << "the master let the effect of that id go";
  EXPECT_EQ(effect->GetMaster(), master);
  master->SetArgb(0x40, 0, 0, 0);
  effect->TintMaster(9, 8, 7);
  EXPECT_EQ(master->GetArgb(), 0x40090807u);
}

TEST_F(KesOpsTest, FrameTestsCountAPeriodOfZeroAsOne) {
  effect->m_frame = 7;
  EXPECT_TRUE(effect->AtFrame(7));
  EXPECT_TRUE(effect->InFrames(7, 7));
  EXPECT_FALSE(effect->InFrames(8, 20));
  EXPECT_TRUE(effect->OddFrame());
  EXPECT_TRUE(effect->EveryNth(0));
  EXPECT_TRUE(effect->EveryNth(7));
  EXPECT_FALSE(effect->EveryNth(2));
  EXPECT_TRUE(effect->FromFrame(7));
  EXPECT_FALSE(effect->FromFrame(8));
}

TEST_F(KesOpsTest, RepeatedBuilderCallsRunInARow) {
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kFloat, 1, 1.0f, nullptr};
  args.arg[1] = {BuilderArgKind::kInt, 30, 30.0f, nullptr};
  EXPECT_TRUE(effect->CallBuilderTimes(3, "ScriptForId219", args));
  EXPECT_EQ(effect->GetPrimList().size(), 3u);
  EXPECT_TRUE(effect->CallBuilderTimes(0, "ScriptForId219", args));
  EXPECT_EQ(effect->GetPrimList().size(), 3u);
}

int32_t g_watchedCalls = 0;
void CountCall(int32_t, const char*, const BuilderArgs&) { ++g_watchedCalls; }

// The name is looked up once for the run, yet every call is still watched, and a name no file
// registers still reaches its stand-in at each call.
TEST_F(KesOpsTest, RepeatedBuilderCallsAreEachWatchedAndRecorded) {
  BuilderCalls().Reset();
  g_watchedCalls = 0;
  SetBuilderCallWatcher(CountCall);
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kFloat, 1, 1.0f, nullptr};
  args.arg[1] = {BuilderArgKind::kInt, 30, 30.0f, nullptr};
  EXPECT_TRUE(effect->CallBuilderTimes(4, "ScriptForId219", args));
  EXPECT_TRUE(effect->CallBuilderTimes(5, "NoSuchBuilder", args));
  SetBuilderCallWatcher(nullptr);
  EXPECT_EQ(g_watchedCalls, 9);
  EXPECT_EQ(effect->GetPrimList().size(), 4u);
  ASSERT_EQ(BuilderCalls().calls.size(), 5u);
  for (const BuilderCallLog::Call& call : BuilderCalls().calls) EXPECT_EQ(call.name, "NoSuchBuilder");
  BuilderCalls().Reset();
}

}  // namespace
