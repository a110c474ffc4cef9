// The main table's textured and sprite primitive scripts: on which frames they launch, the
// fields that depend on the effect (level, message 46, duration), and the random draws' order.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kPrimScriptsMasterId = 4702;

class PrimScriptsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kPrimScriptsMasterId);
    WorldState.g_logicTickCount = 1;
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // The frames below the effect's duration (read anew each update) on which the script launched.
  std::vector<int32_t> LaunchFrames(CKesEffect& effect, int32_t most) {
    const FrameScript script = FindFrameScript(effect.GetEffectId());
    std::vector<int32_t> frames;
    if (!script) return frames;
    for (int32_t frame = 0; frame < effect.GetDuration() && frame < most; ++frame) {
      const size_t before = effect.GetPrimList().size();
      effect.m_frame = frame;
      script(effect);
      if (effect.GetPrimList().size() > before) frames.push_back(frame);
    }
    return frames;
  }
  const CEffectPrim& Last(const CKesEffect& effect) const { return *effect.GetPrimList().back(); }
  kestest::TestActor* master = nullptr;
};

void SendParams(CKesEffect& effect, float scale, float delay) {
  const uint32_t words[4] = {std::bit_cast<uint32_t>(scale), std::bit_cast<uint32_t>(delay), 0, 0};
  effect.HandleMessage(nullptr, kObjectMsgEffectParams, reinterpret_cast<intptr_t>(words), 0, 0, 0);
}

TEST_F(PrimScriptsTest, EachScriptLaunchesOnItsFrames) {
  struct Case {
    int32_t id;
    int32_t most;
    std::vector<int32_t> frames;
    int32_t type;
  };
  const Case cases[] = {
      {35, 1000, {0, 14, 28, 42, 56, 70, 84, 98}, 12},  // eight columns in the table's 100 frames
      {140, 1000, {0, 25, 50, 75, 100, 125, 150, 175, 200, 225}, 13},
      {71, 1000, {0, 130}, 7},  // the first launch cuts the life from 250 to 200 frames
      {171, 16, {0, 5, 10, 15}, 5},
      {34, 1000, {0}, 13},
      {50, 1000, {0}, 0},
      {63, 1000, {0}, 14},
      {121, 1000, {0}, 4},
      {196, 1000, {0}, 15},
      {212, 1000, {0}, 5},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(c.id);
    EXPECT_EQ(LaunchFrames(effect, c.most), c.frames) << c.id;
    ASSERT_FALSE(effect.GetPrimList().empty()) << c.id;
    EXPECT_EQ(Last(effect).m_type, c.type) << c.id;
  }
}

TEST_F(PrimScriptsTest, OnlyTheFirstYellowRingLivesAsLongAsTheEffect) {
  CKesEffect& effect = Launch(140);
  LaunchFrames(effect, 30);
  ASSERT_EQ(effect.GetPrimList().size(), 2u);
  EXPECT_EQ(effect.GetPrimList().front()->m_duration, effect.GetDuration());
  EXPECT_EQ(effect.GetPrimList().front()->m_fadeOutFrame, 225) << "250 less a tenth";
  EXPECT_EQ(Last(effect).m_duration, 60);
  EXPECT_EQ(Last(effect).m_fadeOutFrame, 30) << "60 less half";
}

TEST_F(PrimScriptsTest, TheLockOnReddensByLevelAndRenewsBeforeItsQuadEnds) {
  struct Case {
    int32_t level;
    int32_t red, green, blue;
  };
  // Levels past the range shade as its ends (a server's level of 133,809,415 overflowed the shade).
  for (const Case& c : {Case{3, 250, 175, 175}, Case{0, 250, 250, 250}, Case{10, 250, 0, 0}, Case{11, 0, 250, 0},
                        Case{133809415, 250, 0, 0}, Case{-133809415, 250, 250, 250}}) {
    CKesEffect& effect = Launch(159);
    effect.m_level = c.level;
    LaunchFrames(effect, 1);
    ASSERT_EQ(effect.GetPrimList().size(), 1u) << c.level;
    const CEffectPrim& mark = Last(effect);
    EXPECT_EQ(mark.m_red, c.red) << c.level;
    EXPECT_EQ(mark.m_green, c.green) << c.level;
    EXPECT_EQ(mark.m_blue, c.blue) << c.level;
    EXPECT_EQ(mark.m_duration, 9999);
  }
  CKesEffect& effect = Launch(160);
  effect.m_frame = 9998;
  FindFrameScript(160)(effect);
  EXPECT_EQ(effect.m_frame, 0) << "the counter starts over";
  EXPECT_EQ(effect.GetPrimList().size(), 1u) << "and the quad is renewed";
}

TEST_F(PrimScriptsTest, TheTorchTakesItsScaleAndDelayFromMessage46WithinItsLimits) {
  struct Case {
    float scale, delay;
    float shownScale;
    int32_t shownDelay;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float huge = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{2.5f, 3.0f, 2.5f, 3}, Case{0, 0, 1.0f, 1}, Case{-4, 0.5f, 1.0f, 1},
                        Case{nan, nan, 1.0f, 1}, Case{huge, 7.9f, 1.0f, 7}, Case{1.0f, huge, 1.0f, 2147483647}}) {
    for (const int32_t id : {47, 165}) {
      CKesEffect& effect = Launch(id);
      SendParams(effect, c.scale, c.delay);
      LaunchFrames(effect, 1);
      ASSERT_EQ(effect.GetPrimList().size(), 1u) << id;
      const CEffectPrim& torch = Last(effect);
      if (id == 47) {
        EXPECT_FLOAT_EQ(torch.m_scale, c.shownScale) << c.scale;
      }
      EXPECT_EQ(torch.m_frameDelay, c.shownDelay) << id << " " << c.delay;
    }
  }
  CKesEffect& plain = Launch(47);
  LaunchFrames(plain, 1);
  EXPECT_FLOAT_EQ(Last(plain).m_scale, 1.0f) << "no message: scale 1.0";
  EXPECT_EQ(Last(plain).m_frameDelay, 1);
}

TEST_F(PrimScriptsTest, DecorationsAndSmokeDrawTheirRandomNumbersInOrder) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SRand(seed);
    const int32_t k = Rand() % 10;
    SRand(seed);
    CKesEffect& decoration = Launch(165);
    LaunchFrames(decoration, 1);
    EXPECT_FLOAT_EQ(Last(decoration).m_scale, k % 3 == 1 ? 0.01f : 1.0f) << seed;
    SRand(seed);
    const int32_t puffs = Rand() % 4 + 1;
    Rand();
    Rand();
    const float speed = static_cast<float>(Rand() % 3 + 3) / 10.0f;
    SRand(seed);
    CKesEffect& smoke = Launch(44);
    EXPECT_EQ(LaunchFrames(smoke, 50), std::vector<int32_t>{0}) << seed;
    EXPECT_EQ(smoke.GetPrimList().size(), static_cast<size_t>(puffs)) << seed;
    EXPECT_FLOAT_EQ(smoke.GetPrimList().front()->m_speed, speed) << seed;
  }
}

TEST_F(PrimScriptsTest, AQuadOfNoDurationStandsStill) {
  for (const int32_t id : {116, 118}) {
    CKesEffect& effect = Launch(id);
    effect.SetDuration(0);
    effect.m_frame = 0;
    FindFrameScript(id)(effect);
    ASSERT_EQ(effect.GetPrimList().size(), 1u) << id;
    EXPECT_EQ(Last(effect).m_velocity.y, 0.0f) << id;
    effect.SetDuration(250);
    effect.m_frame = 0;
    FindFrameScript(id)(effect);
    EXPECT_FLOAT_EQ(Last(effect).m_velocity.y, -0.1f) << id;
  }
  CKesEffect& water = Launch(116);
  LaunchFrames(water, 1);
  EXPECT_EQ(Last(water).m_texCount, 3);
  EXPECT_EQ(Last(water).m_texList.size(), 3u);
}

}  // namespace
