// The ice spells: the arrows' frames by level and their bearing, the wall's stones, and the storm's
// shards by frame and by the minimal-effects option.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/renderobject.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kIceMasterId = 4741;

class IceSpellsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kIceMasterId);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // The frames below the effect's duration on which the builder launched.
  std::vector<int32_t> LaunchFrames(CKesEffect& effect, const char* builder, int32_t most) {
    std::vector<int32_t> frames;
    for (int32_t frame = 0; frame < effect.GetDuration() && frame < most; ++frame) {
      const size_t before = effect.GetPrimList().size();
      effect.m_frame = frame;
      CallBuilder(effect, builder, {});
      if (effect.GetPrimList().size() > before) frames.push_back(frame);
    }
    return frames;
  }
  kestest::ScopedClientContext context;
  kestest::TestActor* master = nullptr;
};

TEST_F(IceSpellsTest, ArrowsComeTenFramesApartOnePerLevel) {
  struct Case {
    int32_t level;
    size_t arrows;
    int32_t last;
  };
  for (const Case& c : {Case{5, 5, 52}, Case{16, 15, 152}, Case{1, 1, 12}, Case{0, 0, -1}}) {
    kestest::WaveRecorder recorder;
    CKesEffect& effect = Launch(26);
    effect.m_level = c.level;
    const std::vector<int32_t> frames = LaunchFrames(effect, "ScriptForId26", 1000);
    ASSERT_EQ(frames.size(), c.arrows) << c.level;
    if (c.arrows) {
      EXPECT_EQ(frames.front(), 12);
      EXPECT_EQ(frames.back(), c.last);
    }
    ASSERT_EQ(recorder.waves.size(), 1u) << "the sound plays whatever the level";
    EXPECT_EQ(recorder.waves[0].rfind("effect\\EF_IceArrow", 0), 0u) << recorder.waves[0];
    EXPECT_EQ(effect.m_level, c.level * 10);
  }
}

TEST_F(IceSpellsTest, ALevelPastWhatTenTimesItHoldsStaysAtTheIntsEnd) {
  struct Case {
    int32_t level;
    int32_t tenfold;
    size_t arrows;
  };
  for (const Case& c : {Case{INT32_MIN, INT32_MIN, 0}, Case{INT32_MAX, INT32_MAX, 15}}) {
    CKesEffect& effect = Launch(26);
    effect.m_level = c.level;
    EXPECT_EQ(LaunchFrames(effect, "ScriptForId26", 1000).size(), c.arrows);
    EXPECT_EQ(effect.m_level, c.tenfold);
  }
}

TEST_F(IceSpellsTest, AnArrowFallsFromAboveAndToOneSideTowardTheCentre) {
  CKesEffect& effect = Launch(26);
  effect.m_level = 1;
  LaunchFrames(effect, "ScriptForId26", 13);
  ASSERT_EQ(effect.GetPrimList().size(), 1u);
  const CEffectPrim& arrow = *effect.GetPrimList().front();
  EXPECT_EQ(arrow.m_type, 16);
  EXPECT_EQ(arrow.m_flags, 0x14u);
  EXPECT_EQ(arrow.m_relPos.y, -60.0f);
  EXPECT_GE(arrow.m_relPos.x, 25.0f);
  EXPECT_LE(arrow.m_relPos.x, 34.0f);
  EXPECT_GE(arrow.m_relPos.z, 15.0f);
  EXPECT_LE(arrow.m_relPos.z, 24.0f);
  const float ground = std::hypot(arrow.m_relPos.x, arrow.m_relPos.z);
  EXPECT_FLOAT_EQ(effect.m_pitch, CRenderObject::GetDirectionAngle(-60.0f, ground, 0, 0));
  EXPECT_EQ(effect.m_yaw, arrow.m_angle);
  EXPECT_NEAR(CRenderObject::GetDirectionAngle(-60.0f, std::hypot(30.0f, 20.0f), 0, 0), 59.0f, 0.05f);
}

TEST_F(IceSpellsTest, TheWallRaisesThreeStonesTheMiddleOneOnTheCentre) {
  CKesEffect& effect = Launch(74);
  EXPECT_EQ(LaunchFrames(effect, "ScriptForId74", 100), std::vector<int32_t>{0});
  EXPECT_EQ(effect.GetDuration(), 9999);
  ASSERT_EQ(effect.GetPrimList().size(), 3u);
  auto stone = effect.GetPrimList().begin();
  ++stone;
  EXPECT_EQ((*stone)->m_relPos.x, 0.0f);
  EXPECT_EQ((*stone)->m_relPos.y, 30.0f);
  EXPECT_EQ((*stone)->m_relPos.z, 0.0f);
  for (const CEffectPrim* prim : effect.GetPrimList()) {
    EXPECT_EQ(prim->m_duration, 9999);
    EXPECT_GE(prim->m_angle2, 87.0f);
    EXPECT_LE(prim->m_angle2, 92.0f);
    EXPECT_FLOAT_EQ(prim->m_speedAccel, -0.15f);
  }
}

TEST_F(IceSpellsTest, TheStormThrowsShardsUnlessEffectsAreMinimal) {
  CKesEffect& storm = Launch(89);
  EXPECT_EQ(LaunchFrames(storm, "ScriptForId89", 200), (std::vector<int32_t>{58, 87, 116, 145}));
  EXPECT_EQ(storm.GetPrimList().size(), 8u);
  EXPECT_EQ(storm.GetPrimList().back()->m_duration, 215 - 145);
  context->m_isMinEffect = 1;
  kestest::WaveRecorder recorder;
  CKesEffect& calm = Launch(89);
  EXPECT_TRUE(LaunchFrames(calm, "ScriptForId89", 200).empty());
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\wizard_stormgust.wav"});
}

}  // namespace
