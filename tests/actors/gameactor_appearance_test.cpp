// The actor's appearance overrides, its level markers by job group, the pick-priority tables and
// the corpses and missiles it asks the game mode for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/hooks/gamehooks.h"
#include "support/actor_fixture.h"
#include "world/actorpicknode.h"

namespace {

using kestest::TestActor;

class ActorAppearance : public kestest::ActorTest {
 protected:
  TestActor& Actor() {
    auto* actor = new TestActor();
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  ActorViewState& View() { return InstanceCClientContext()->m_actorView; }
};

// Notes the drawing job each SetJobSprite shows.
class SpriteActor : public TestActor {
 public:
  void SetJobSprite(int32_t job) override { shown.push_back(job); }
  std::vector<int32_t> shown;
};

TEST_F(ActorAppearance, OverridesGoFromTheFourthDownAndThePlayersLiveInTheContext) {
  ASSERT_NE(InstanceCClientContext(), nullptr);
  auto* actor = new SpriteActor();
  world->m_objectList.push_back(actor);
  actor->SetJob(7);
  actor->shown.clear();
  EXPECT_EQ(actor->GetAppearanceJob(), -1);
  actor->m_appearanceLimit = 9;
  actor->SetAppearanceJob(1002, 0);
  actor->SetAppearanceJob(1005, 2);
  EXPECT_EQ(actor->GetAppearanceJob(), 1005);
  EXPECT_EQ(actor->m_appearanceLimit, 0);
  actor->SetAppearanceJob(0, 2);
  EXPECT_EQ(actor->GetAppearanceJob(), 0);  // the third is 0, not -1: it still stands
  actor->SetAppearanceJob4(1100);
  EXPECT_EQ(actor->GetAppearanceJob(), 1100);
  EXPECT_EQ(actor->shown, (std::vector<int32_t>{1002, 1005, 7, 1100}));
  actor->SetAppearanceJob(1003, 3);  // no such slot
  EXPECT_EQ(actor->shown.size(), 4u);

  auto* player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  player->m_appearanceJob[2] = 1200;
  EXPECT_EQ(player->GetAppearanceJob(), -1);  // the player's own is the context's
  player->SetAppearanceJob(1300, 1);
  EXPECT_EQ(View().m_playerAppearanceJob, 1300);
  EXPECT_EQ(player->m_appearanceJob[1], -1);
  EXPECT_EQ(player->GetAppearanceJob(), 1300);
}

TEST_F(ActorAppearance, AppearanceLimitsOnlyGoDownOrToZero) {
  TestActor& actor = Actor();
  actor.SetAppearanceLimit(10);
  EXPECT_EQ(actor.m_appearanceLimit, 0);  // 10 is not below 0
  actor.m_appearanceLimit = 10;
  actor.SetAppearanceLimit(12);
  EXPECT_EQ(actor.m_appearanceLimit, 10);
  actor.SetAppearanceLimit(4);
  EXPECT_EQ(actor.m_appearanceLimit, 4);
  actor.SetAppearanceLimit(-1);
  EXPECT_EQ(actor.m_appearanceLimit, -1);
}

TEST_F(ActorAppearance, LevelMarkersMatchTheNumberOfTheJobsGroup) {
  View().m_markerNumbers[0] = 100;
  View().m_markerNumbers[1] = 101;
  View().m_markerNumbers[2] = 102;
  View().m_markerNumbers[3] = 103;
  View().m_markerNumbers[4] = 104;
  View().m_generalMarkerNumber = 99;
  struct Row {
    int32_t job;
    int16_t level;
    int message;  // 0: none, the check cleared
  };
  const Row rows[] = {{4054, 100, 150}, {4054, 99, 0},   {4190, 101, 146}, {4215, 102, 146}, {4240, 102, 146},
                      {6001, 103, 147}, {6001, 99, 125}, {6050, 99, 0},    {6050, 103, 147}, {4218, 104, 146},
                      {4218, 99, 0},    {7, 99, 125},    {1002, 99, 125},  {7, 100, 0}};
  for (const Row& row : rows) {
    TestActor& actor = Actor();
    actor.SetJob(row.job);
    actor.m_level = row.level;
    actor.m_markerCheck = 1;
    actor.CheckMarkerState();
    if (row.message == 0) {
      EXPECT_TRUE(actor.calls.empty()) << row.job << " " << row.level;
      EXPECT_EQ(actor.m_markerCheck, 0) << row.job;
    } else {
      ASSERT_EQ(actor.calls.size(), 1u) << row.job << " " << row.level;
      EXPECT_EQ(actor.calls[0].message, row.message) << row.job;
      EXPECT_EQ(actor.m_markerCheck, 1) << row.job;
    }
  }
  View().m_markerSuppress = 1;
  TestActor& quiet = Actor();
  quiet.SetJob(7);
  quiet.m_level = 99;
  quiet.m_markerCheck = 1;
  quiet.CheckMarkerState();
  EXPECT_TRUE(quiet.calls.empty());
  EXPECT_EQ(quiet.m_markerCheck, 1);  // suppressed: left as it was
}

TEST_F(ActorAppearance, ThePickPriorityOptionChoosesTheSecondTable) {
  struct Row {
    int32_t job;
    uint8_t objectType;
    float first, second;
  };
  const Row rows[] = {{7, kObjectTypeDefault, 100, 400},
                      {100, kObjectTypeDefault, 200, 100},
                      {1002, kObjectTypeDefault, 400, 200},
                      {1002, kObjectTypePet, 50, 50},
                      {6001, kObjectTypeHomunculus, 200, 200}};
  const int32_t options[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& option : options) {
    View().m_pickPriorityOptions[0] = option[0];
    View().m_pickPriorityOptions[1] = option[1];
    const bool second = (option[0] != 0) != (option[1] != 0);
    for (const Row& row : rows) {
      ActorPickRoot().Build(0, 0, 0, 800, 600);
      TestActor& actor = Actor();
      actor.SetJob(row.job);
      actor.m_objectType = row.objectType;
      actor.m_isPickable = 1;
      actor.AddToPickTree({100, 100, 140, 200, 0}, 0, 0);
      const PickEntry* entry = ActorPickRoot().Pick(120, 150);
      ASSERT_NE(entry, nullptr);
      EXPECT_FLOAT_EQ(entry->keyA, second ? row.second : row.first) << row.job << " second " << second;
    }
  }
}

TEST_F(ActorAppearance, OnGuildBattleMapsTheOwnGuildKeepsThePlayerPriority) {
  InstanceCClientContext()->m_guildId = 77;
  struct Row {
    int ruleA;
    int32_t guild;
    bool secondTable;
    float expected;
  };
  const Row rows[] = {
      {0, 77, false, 100}, {0, 5, false, 100}, {0, 77, true, 400}, {0, 5, true, 400}, {1, 77, false, 100},
      {1, 5, false, 400},  {1, 0, false, 400}, {1, 77, true, 400}, {1, 5, true, 100}, {1, 0, true, 100},
  };
  for (const Row& row : rows) {
    Hooks().mapRuleFlagA = [flag = row.ruleA] { return flag; };
    View().m_pickPriorityOptions[0] = row.secondTable ? 1 : 0;
    View().m_pickPriorityOptions[1] = 0;
    ActorPickRoot().Build(0, 0, 0, 800, 600);
    TestActor& actor = Actor();
    actor.SetJob(7);
    actor.SetGuildId(row.guild);
    actor.m_isPickable = 1;
    actor.AddToPickTree({100, 100, 140, 200, 0}, 0, 0);
    const PickEntry* entry = ActorPickRoot().Pick(120, 150);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->keyA, row.expected) << row.ruleA << " guild " << row.guild << " " << row.secondTable;
  }
  // A monster's priority does not hang on the guild.
  Hooks().mapRuleFlagA = [] { return 1; };
  View().m_pickPriorityOptions[0] = 0;
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  TestActor& monster = Actor();
  monster.SetJob(1002);
  monster.SetGuildId(5);
  monster.m_isPickable = 1;
  monster.AddToPickTree({100, 100, 140, 200, 0}, 0, 0);
  const PickEntry* entry = ActorPickRoot().Pick(120, 150);
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->keyA, 400);
}

TEST_F(ActorAppearance, CorpsesAndMissilesAreTheGameModes) {
  struct Corpse {
    CVec3 position;
    int32_t action = -1, frame = -1;
    float direction = -1;
  } corpse;
  CRenderObject made;
  ActorHooks.createCorpse = [&](const CVec3& position, const char*, const char*, int32_t action, int32_t frame,
                                float direction) -> CRenderObject* {
    corpse = {position, action, frame, direction};
    return &made;
  };
  struct Arrow {
    int32_t target = 0, job = 0;
    float delay = 0;
  };
  std::vector<Arrow> arrows;
  ActorHooks.createArrow = [&](const CVec3&, int32_t target, float delay, int32_t job) {
    arrows.push_back({target, job, delay});
  };
  TestActor& actor = Actor();
  actor.m_pos = {1, 2, 3};
  actor.m_baseAction = 64;
  actor.m_curMotion = 5;
  actor.m_direction = 90;
  actor.m_renderJob = 1500;
  actor.CreateCorpse();
  EXPECT_FLOAT_EQ(corpse.position.z, 3.0f);
  EXPECT_EQ(corpse.action, 64);
  EXPECT_EQ(corpse.frame, 5);
  EXPECT_FLOAT_EQ(corpse.direction, 90.0f);
  EXPECT_EQ(made.m_renderJob, 1500);

  for (int32_t job : {1016, 1666, 6020, 20585, 1002, 1020, 6027}) {
    actor.SetJob(job);
    actor.LaunchSkillProjectile(77, 12.0f);
  }
  ASSERT_EQ(arrows.size(), 4u);
  EXPECT_EQ(arrows[1].job, 1666);
  EXPECT_EQ(arrows[3].target, 77);
  EXPECT_FLOAT_EQ(arrows[3].delay, 12.0f);
  // Job 1285 shoots as its plain attack starts.
  actor.SetJob(1285);
  actor.m_targetGid = 78;
  actor.ChangeState(2, 0);
  ASSERT_EQ(arrows.size(), 5u);
  EXPECT_EQ(arrows[4].target, 78);
  EXPECT_FLOAT_EQ(arrows[4].delay, 28.0f);
}

}  // namespace
