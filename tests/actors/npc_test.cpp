// The NPC families: click areas and portals as pick rectangles, the effect spot's period, the
// standing rule of non-player characters, the tint's way back to white and the user's AI script.
#include "actors/npc.h"

#include <gtest/gtest.h>

#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "effects/scripted/keseffect.h"
#include "platform/files.h"
#include "support/actor_fixture.h"
#include "support/temp_dir.h"
#include "ui/uiwindow.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

namespace {

class NpcTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    WorldState.StepTimeHeld = 1;
    WorldState.StepTime = 100000;
  }
  CNpc& MakeNpc(int32_t job) {
    auto* npc = new CNpc();
    npc->m_gid = 110000 + job;
    npc->SetJob(job);
    world->m_objectList.push_back(npc);
    world->m_actorList.push_back(npc);
    return *npc;
  }
  static int CountEffects(const CNpc& npc, int32_t id) {
    int n = 0;
    for (const CKesEffect* effect : npc.m_effectList) n += effect->GetEffectId() == id ? 1 : 0;
    return n;
  }
};

TEST_F(NpcTest, AClickAreaDoublesOnItsFirstStateChangeAndIsPickedInHalfItsSize) {
  CNpc& npc = MakeNpc(CNpc::kJobClickArea);
  npc.m_areaWidth = 3;
  npc.m_areaHeight = 5;
  npc.m_isPickable = 1;
  npc.m_pos = {0, 0, 50};
  npc.ChangeState(0, 1);
  EXPECT_EQ(npc.m_areaWidth, 6);
  EXPECT_EQ(npc.m_areaHeight, 10);
  ActorPickRoot().Clear();
  npc.Render(CMatrix());
  ASSERT_EQ(ActorPickRoot().EntryCount(), 1u);
  const PickEntry* hit = ActorPickRoot().Pick(npc.m_screenX, npc.m_screenY);
  ASSERT_NE(hit, nullptr);
  const CFrameRenderer& renderer = *InstanceCFrameRenderer();
  const float zoom = npc.m_screenZoom;
  EXPECT_NEAR((hit->right - hit->left) / 2,
              std::max(3 * renderer.GetScreenRatio() * zoom, 20 * renderer.GetScreenRatioY()), 1e-3);
  EXPECT_NEAR((hit->bottom - hit->top) / 2,
              std::max(5 * renderer.GetScreenRatioY() * zoom, 20 * renderer.GetScreenRatioY()), 1e-3);
  EXPECT_EQ(hit->objectId, npc.m_gid);
}

TEST_F(NpcTest, AnEntryHidesTheInvisibleFamiliesAndTakesTheGuild) {
  struct Row {
    int32_t job;
    uint8_t visible;
  };
  for (const Row& row : {Row{45, 0}, Row{104, 0}, Row{111, 0}, Row{50, 1}, Row{1002, 1}}) {
    CNpc& npc = MakeNpc(row.job);
    ActorStandRecord r{};
    r.id = npc.m_gid;
    r.job = row.job;
    r.cellX = 3;
    r.cellY = 4;
    r.guildId = 77;
    npc.HandleMessage(nullptr, kActorMsgSpawnStanding, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    EXPECT_EQ(npc.m_isVisible, row.visible) << row.job;
    EXPECT_EQ(npc.GetGuildId(), 77) << row.job;
    EXPECT_EQ(npc.m_cellX, 3);
  }
}

TEST_F(NpcTest, APortalLaunchesItsEffectOnceWhileShown) {
  CNpc& portal = MakeNpc(CNpc::kJobWarpPortal);
  portal.m_isShown = 0;
  portal.ChangeState(0, 1);
  EXPECT_EQ(CountEffects(portal, CNpc::kPortalEffect), 0);
  EXPECT_EQ(portal.m_areaWidth, 10);
  portal.m_isShown = 1;
  portal.ChangeState(1, 1);
  portal.ChangeState(0, 1);
  EXPECT_EQ(CountEffects(portal, CNpc::kPortalEffect), 1);
}

TEST_F(NpcTest, AnEffectSpotLaunchesItsEffectEachPeriodOfItsWidthInSeconds) {
  CNpc& spot = MakeNpc(CNpc::kJobEffectSpot);
  spot.m_lastEffectTime = WorldState.StepTime;
  spot.m_areaWidth = 2;
  spot.m_walkSpeed = 300;
  WorldState.StepTime += 2000;
  EXPECT_TRUE(spot.Update());
  EXPECT_EQ(CountEffects(spot, 300), 0);
  WorldState.StepTime += 1;
  spot.Update();
  EXPECT_EQ(CountEffects(spot, 300), 1);
  spot.Update();
  EXPECT_EQ(CountEffects(spot, 300), 1);
}

TEST_F(NpcTest, ANonPlayerCharacterStandsWhateverStateItIsGiven) {
  CNpc& npc = MakeNpc(50);
  npc.ChangeState(2, 1);
  EXPECT_EQ(npc.m_baseAction, 0);
  CNpc& monster = MakeNpc(1002);
  monster.ChangeState(2, 1);
  EXPECT_EQ(monster.m_baseAction, 16);
  EXPECT_EQ(monster.m_state, 2);
}

TEST_F(NpcTest, ATintGoesBackToWhiteByEightAChannelATick) {
  CNpc& monster = MakeNpc(1002);
  monster.m_color = 0xFF00FF00;
  for (int tick = 0; tick < 31; ++tick) monster.Update();
  EXPECT_NE(monster.m_color, 0xFFFFFFFFu);
  monster.Update();
  EXPECT_EQ(monster.m_color, 0xFFFFFFFFu);
}

// The windows over and under a monster follow it each tick: its health gauge stands under its
// feet, and its cast bar goes when the cast ends.
TEST_F(NpcTest, AMonstersGaugeAndCastBarFollowIt) {
  CNpc& monster = MakeNpc(1002);
  monster.HandleMessage(nullptr, kActorMsgMonsterGauge, 30, 60, 1, 0);
  monster.HandleMessage(nullptr, kActorMsgProgressBarOn, 1, 0, 0, 0);
  ASSERT_NE(monster.m_gauge, nullptr);
  ASSERT_NE(monster.m_timedBar, nullptr);
  monster.m_screenX = 300;
  monster.m_screenY = 200;
  monster.m_screenZoom = 1.0f;
  WorldState.StepTime += 10;
  monster.Update();
  EXPECT_EQ(monster.m_gauge->GetX(), 300 - monster.m_gauge->GetWidth() / 2);
  EXPECT_GT(monster.m_gauge->GetY(), 200) << "under the feet";
  EXPECT_EQ(monster.m_timedBar, nullptr) << "a cast of 1 ms has ended";
}

TEST_F(NpcTest, TheUserScriptIsCopiedOnceAndNeverOverwritten) {
  kestest::TempDir dir;
  const std::string before = plat::CurrentDirectory();
  ASSERT_TRUE(plat::SetCurrentDirectory(dir.Path()));
  ASSERT_TRUE(plat::CreateDirectories("AI"));
  ASSERT_TRUE(kestest::WriteTextFile("AI/AI.lua", "client"));
  EXPECT_EQ(CNpc::PrepareAiScript(false, "./AI/AI.lua", "./AI/USER_AI/AI.lua"), "./AI/AI.lua");
  EXPECT_FALSE(plat::PathExists("AI/USER_AI/AI.lua"));
  EXPECT_EQ(CNpc::PrepareAiScript(true, "./AI/AI.lua", "./AI/USER_AI/AI.lua"), "./AI/USER_AI/AI.lua");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("AI/USER_AI/AI.lua", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "client");
  ASSERT_TRUE(kestest::WriteTextFile("AI/USER_AI/AI.lua", "mine"));
  CNpc::PrepareAiScript(true, "./AI/AI.lua", "./AI/USER_AI/AI.lua");
  ASSERT_TRUE(plat::ReadWholeFile("AI/USER_AI/AI.lua", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "mine");
  plat::SetCurrentDirectory(before);
}

}  // namespace
