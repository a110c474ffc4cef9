// The screen overlays: fifteen explosions with their eight filled-in frame names and one sound,
// and thirty sand grains that live the effect's life less a draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kOverlayMasterId = 4771;

class ScreenOverlaysTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kOverlayMasterId);
    WorldState.g_logicTickCount = 1;
  }
  std::vector<int32_t> LaunchFrames(CKesEffect& effect, const char* builder) {
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame < effect.GetDuration(); ++frame) {
      const size_t before = effect.GetPrimList().size();
      effect.m_frame = frame;
      CallBuilder(effect, builder, {});
      if (effect.GetPrimList().size() > before) frames.push_back(frame);
    }
    return frames;
  }
  kestest::TestActor* master = nullptr;
};

TEST_F(ScreenOverlaysTest, FifteenExplosionsOnFramesZeroToFourteenAndTheSoundOnce) {
  kestest::WaveRecorder recorder;
  CKesEffect* effect = master->LaunchEffect(32, {}, 0);
  ASSERT_NE(effect, nullptr);
  std::vector<int32_t> expected;
  for (int32_t f = 0; f <= 14; ++f) expected.push_back(f);
  EXPECT_EQ(LaunchFrames(*effect, "ScriptForId32"), expected);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_NapalmBeat.wav"});
  for (const CEffectPrim* prim : effect->GetPrimList()) {
    EXPECT_EQ(prim->m_texCount, 8);
    EXPECT_EQ(prim->m_texList.size(), 8u);
    EXPECT_EQ(prim->m_fadeOutFrame, 20);
    EXPECT_GE(prim->m_width, 20.0f);
    EXPECT_LE(prim->m_width, 59.0f);
    EXPECT_EQ(prim->m_width, prim->m_height);
  }
}

TEST_F(ScreenOverlaysTest, ThirtySandGrainsEachLivingTheEffectLessADraw) {
  CKesEffect* effect = master->LaunchEffect(46, {}, 0);
  ASSERT_NE(effect, nullptr);
  const std::vector<int32_t> frames = LaunchFrames(*effect, "ScriptForId46");
  ASSERT_EQ(frames.size(), 30u);
  EXPECT_EQ(frames.back(), 58);
  for (const CEffectPrim* prim : effect->GetPrimList()) {
    EXPECT_GT(prim->m_duration, 80);
    EXPECT_LE(prim->m_duration, 180);
    EXPECT_EQ(prim->m_flags, 0x8u);
  }
}

}  // namespace
