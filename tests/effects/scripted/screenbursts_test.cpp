// The screen light bursts: the frames of their discs and wedges, the wedges' drawn lengths and
// speeds, the smoke message once, and the widening disc's slowing speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kBurstsMasterId = 4731;

class ScreenBurstsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kBurstsMasterId);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // The frames on which the builder launched, over frames first..last.
  std::vector<int32_t> LaunchFrames(CKesEffect& effect, const char* builder, int32_t first, int32_t last) {
    std::vector<int32_t> frames;
    for (int32_t frame = first; frame <= last; ++frame) {
      const size_t before = effect.GetPrimList().size();
      effect.m_frame = frame;
      CallBuilder(effect, builder, {});
      if (effect.GetPrimList().size() > before) frames.push_back(frame);
    }
    return frames;
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(ScreenBurstsTest, TheCrossBurstsAtThirtyAndEndsWithItsAnimation) {
  CKesEffect& effect = Launch(40);
  effect.m_frame = 0;
  EXPECT_FALSE(CallBuilder(effect, "ScriptForId40", {})) << "without an animation it ends before any burst";
  EXPECT_TRUE(LaunchFrames(effect, "ScriptForId40", 0, 29).empty());
  EXPECT_EQ(LaunchFrames(effect, "ScriptForId40", 30, 60), std::vector<int32_t>{30});
  ASSERT_EQ(effect.GetPrimList().size(), 21u) << "the disc and twenty wedges";
  EXPECT_EQ(effect.GetPrimList().front()->m_type, 4);
  EXPECT_EQ(effect.GetPrimList().back()->m_type, 3);
  EXPECT_EQ(effect.GetPrimList().back()->m_fadeOutFrame, -1) << "the cross's wedges do not fade early";
}

TEST_F(ScreenBurstsTest, TheSmokeBurstTellsItsMasterOnceAtThirtyFive) {
  CKesEffect& effect = Launch(215);
  EXPECT_EQ(LaunchFrames(effect, "ScriptForId215", 0, 100), std::vector<int32_t>{0});
  int smokes = 0;
  for (const kestest::TestActor::Call& call : master->calls) smokes += call.message == kActorMsgSmoke;
  EXPECT_EQ(smokes, 1);
  EXPECT_EQ(effect.GetPrimList().back()->m_fadeOutFrame, 27);
}

TEST_F(ScreenBurstsTest, TheClosingWedgesStartLongAndShrinkFast) {
  master->m_pos = {12, 0, -30};
  CKesEffect& effect = Launch(82);
  EXPECT_EQ(LaunchFrames(effect, "ScriptForId82", 0, 100), (std::vector<int32_t>{0, 50}));
  ASSERT_EQ(effect.GetPrimList().size(), 7u) << "the disc, five wedges and the foot ring";
  int wedges = 0;
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    if (prim->m_type != 3) continue;
    ++wedges;
    EXPECT_GE(prim->m_height, 350.0f);
    EXPECT_LE(prim->m_height, 379.0f);
    EXPECT_LE(prim->m_heightSpeed, -15.0f);
    EXPECT_GE(prim->m_heightSpeed, -17.9f);
    EXPECT_EQ(prim->m_period, -1);
    EXPECT_EQ(prim->m_velocity.x, 12.0f);
    EXPECT_EQ(prim->m_velocity.y, -30.0f);
  }
  EXPECT_EQ(wedges, 5);
  EXPECT_EQ(effect.GetPrimList().front()->m_radiusSpeed, -18.5f);
  EXPECT_EQ(effect.GetPrimList().back()->m_type, 15);
}

TEST_F(ScreenBurstsTest, TheWideningDiscSlowsByItsStepAndTheEffectLivesLong) {
  kestest::WaveRecorder recorder;
  CKesEffect& effect = Launch(128);
  EXPECT_EQ(LaunchFrames(effect, "ScriptForId128", 0, 300), std::vector<int32_t>{0});
  EXPECT_EQ(effect.GetDuration(), 9999);
  ASSERT_EQ(effect.GetPrimList().size(), 1u);
  const CEffectPrim& disc = *effect.GetPrimList().front();
  EXPECT_FLOAT_EQ(disc.m_radiusSpeed, 7.0f);
  EXPECT_FLOAT_EQ(disc.m_radiusSpeed + disc.m_radiusAccel, 6.825f);
  EXPECT_EQ(recorder.waves, (std::vector<std::string>{"effect\\black_overthrust.wav", "effect\\EF_StoneCurse.wav"}));
}

}  // namespace
