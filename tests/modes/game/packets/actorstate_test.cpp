// The effects that an actor's appearance flags keep attached: player characters only gain them,
// other actors follow their bits both ways, hidden actors lose the listed ones and gain none.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/scripted/keseffect.h"
#include "support/gamemode_fixture.h"

namespace {

using kestest::GameModeTest;
using kestest::TestActor;

constexpr int32_t kPlayerCharacterJob = 7;
constexpr int32_t kMonsterJob = 1002;
constexpr uint32_t kHiddenOption = 1u << 1;

std::vector<int32_t> EffectIds(const CGameActor& actor) {
  std::vector<int32_t> ids;
  for (const CKesEffect* e : actor.m_effectList) {
    if (e) ids.push_back(e->GetEffectId());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

class StateEffectsTest : public GameModeTest {
 protected:
  TestActor* Actor(int32_t id, int32_t job) {
    TestActor* actor = AddActor(id);
    actor->m_job = job;
    actor->m_isCharacter = job == kPlayerCharacterJob ? 1 : 0;
    return actor;
  }
};

TEST_F(StateEffectsTest, TheFirstGlowBitDecidesItsColour) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* actor = Actor(501, kPlayerCharacterJob);
  mode->ApplyActorStateEffects(501, 0, 87, 0x1 | 0x4);
  EXPECT_EQ(actor->m_level, 87);
  ASSERT_EQ(EffectIds(*actor), std::vector<int32_t>({166}));
  const CKesEffect* glow = actor->m_effectList.front();
  // Placement 130 of message 44.
  EXPECT_EQ(glow->m_pos.x, 200.0f);
  EXPECT_EQ(glow->m_pos.z, 0.0f);
  // Attached already: nothing more.
  mode->ApplyActorStateEffects(501, 0, 87, 0x2);
  EXPECT_EQ(EffectIds(*actor), std::vector<int32_t>({166}));
}

TEST_F(StateEffectsTest, PlayerCharactersKeepWhatMonstersLose) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* character = Actor(501, kPlayerCharacterJob);
  TestActor* monster = Actor(502, kMonsterJob);
  for (int32_t id : {501, 502}) mode->ApplyActorStateEffects(static_cast<uint32_t>(id), 0, 1, 0x10);
  EXPECT_EQ(EffectIds(*character), std::vector<int32_t>({254, 1132}));
  EXPECT_EQ(EffectIds(*monster), std::vector<int32_t>({254, 1132}));
  for (int32_t id : {501, 502}) mode->ApplyActorStateEffects(static_cast<uint32_t>(id), 0, 1, 0);
  EXPECT_EQ(EffectIds(*character), std::vector<int32_t>({254, 1132}));
  EXPECT_TRUE(EffectIds(*monster).empty());
}

TEST_F(StateEffectsTest, AClearedBitStopsEveryCopyAndLaunchesItsFollower) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* monster = Actor(502, kMonsterJob);
  mode->ApplyActorStateEffects(502, 0, 1, 0x2 | 0x10000);
  monster->LaunchEffect(420, CVec3{}, 0.0f);  // a second copy
  EXPECT_EQ(EffectIds(*monster), std::vector<int32_t>({420, 420, 655}));
  mode->ApplyActorStateEffects(502, 0, 1, 0);
  EXPECT_EQ(EffectIds(*monster), std::vector<int32_t>({540, 656}));
}

TEST_F(StateEffectsTest, HiddenActorsLoseTheListAndGainNothing) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* character = Actor(501, kPlayerCharacterJob);
  mode->ApplyActorStateEffects(501, 0, 1, 0x8 | 0x10);
  ASSERT_EQ(EffectIds(*character), std::vector<int32_t>({203, 254, 1132}));
  character->m_option = kHiddenOption;
  mode->ApplyActorStateEffects(501, 0, 1, 0x8 | 0x10 | 0x1 | 0x200);
  EXPECT_TRUE(EffectIds(*character).empty());
}

TEST_F(StateEffectsTest, TheShadeBitDarkensAndSomeJobsHoldAPose) {
  MakeMap(10, 10, {}, 1, 1);
  struct Row {
    int32_t job;
    uint8_t firstShade;
    bool held;
  };
  const Row rows[] = {{kPlayerCharacterJob, 1, false}, {15, 0, true}, {4077, 0, true}, {kMonsterJob, 1, false}};
  int32_t id = 600;
  for (const Row& row : rows) {
    TestActor* actor = Actor(++id, row.job);
    actor->m_color = 0x80FFFFFF;
    mode->ApplyActorStateEffects(static_cast<uint32_t>(id), 0, 1, 0x20);
    EXPECT_EQ(actor->m_shadeFlags[0], row.firstShade) << row.job;
    EXPECT_EQ(actor->m_shadeFlags[1], 1) << row.job;
    EXPECT_EQ(actor->m_color, 0x80404040u) << row.job;
    // The held pose is the actor's pair sequence, which its drawing plays.
    EXPECT_EQ(actor->m_scriptPairActive != 0, row.held) << row.job;
    if (row.held) {
      EXPECT_EQ(actor->m_scriptAction, 96);
      EXPECT_EQ(actor->m_scriptMotion, 4);
      EXPECT_EQ(actor->m_scriptFinalMotion, 4);
      EXPECT_EQ(actor->m_scriptTimed, 1);
    }
  }
}

TEST_F(StateEffectsTest, AnIdNotInTheWorldChangesNothing) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* actor = Actor(501, kMonsterJob);
  actor->m_level = 3;
  mode->ApplyActorStateEffects(999, 0, 50, 0x10);
  EXPECT_EQ(actor->m_level, 3);
  EXPECT_TRUE(EffectIds(*actor).empty());
}

}  // namespace
