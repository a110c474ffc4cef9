// The game mode's services for actors: occupied cells and the player's goal, effects launched on an owner toward a
// target, missiles, corpses, emblem windows and markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "actors/corpse.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "effects/classes/arroweffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "platform/clock.h"
#include "support/effect_class_scope.h"
#include "support/gamemode_fixture.h"
#include "ui/controls/signs.h"
#include "ui/uiwindowmgr.h"

namespace {

using kestest::GameModeTest;
using kestest::TestActor;

constexpr uint32_t kHidden = 1u << 1;

TEST_F(GameModeTest, AnOccupiedCellIsFreedOnlyByAHiddenActor) {
  MakeMap(10, 10, {}, 5, 5);
  TestActor* seen = AddActor(501);
  TestActor* hidden = AddActor(502);
  hidden->m_option = kHidden;
  mode->OccupyCell(1, 1, 501);
  mode->OccupyCell(2, 2, 502);
  mode->OccupyCell(3, 3, 999);  // gone from the map: still in the way
  EXPECT_TRUE(mode->IsCellOccupied(1, 1));
  EXPECT_FALSE(mode->IsCellOccupied(2, 2));
  EXPECT_TRUE(mode->IsCellOccupied(3, 3));
  EXPECT_FALSE(mode->IsCellOccupied(4, 4));
  seen->m_option = kHidden;
  EXPECT_FALSE(mode->IsCellOccupied(1, 1));
  EXPECT_TRUE(mode->CanWalkTo(1, 1));
}
TEST_F(GameModeTest, ThePlayersCurrentGoalIsNoCellToWalkTo) {
  MakeMap(20, 20, {}, 5, 5);
  EXPECT_TRUE(mode->CanWalkTo(9, 9));
  player->m_path.m_steps.push_back({6, 6, 0, 0});
  player->m_path.m_steps.push_back({9, 9, 0, 0});
  EXPECT_FALSE(mode->CanWalkTo(9, 9));
  EXPECT_TRUE(mode->CanWalkTo(6, 6));  // a cell on the way is a new goal
  EXPECT_TRUE(mode->CanWalkTo(9, 10));
}
using KindScope = kestest::ScopedEffectClass;

CEffect* MakePlainEffect() { return new CEffect(0); }

TEST_F(GameModeTest, ManagerEffectsGoToTheOwnerTowardTheTargetWithTheirColour) {
  MakeMap(10, 10, {}, 1, 1);
  CEffectMgr::CreateInstance();
  CEffectMgr* manager = InstanceCEffectMgr();
  ASSERT_NE(manager, nullptr);
  KindScope first(539, MakePlainEffect), second(980, MakePlainEffect), plain(59007, MakePlainEffect);
  TestActor* owner = AddActor(11);
  TestActor* target = AddActor(12);
  owner->m_pos = {3, 4, 5};
  EXPECT_FALSE(mode->LaunchEffectOnObject(59007, nullptr, target, -1));
  EXPECT_FALSE(mode->LaunchEffectOnObject(59007, owner, nullptr, -1));
  ASSERT_TRUE(mode->LaunchEffectOnObject(59007, owner, target, -1));
  CEffect* effect = manager->FindEffect(11, 59007);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetColor(), 1);  // left as the class made it
  EXPECT_EQ(effect->GetSourceId(), 12);
  EXPECT_FLOAT_EQ(effect->GetPosition().z, 5.0f);
  const size_t before = manager->EffectCount();
  ASSERT_TRUE(mode->LaunchEffectOnObject(539, owner, target, 0x00FF00));
  EXPECT_EQ(manager->EffectCount(), before + 2);
  ASSERT_NE(manager->FindEffect(11, 980), nullptr);
  EXPECT_EQ(manager->FindEffect(11, 539)->GetColor(), 0x00FF00);
  CEffectMgr::DestroyInstance();
}

TEST_F(GameModeTest, ScriptedEffectsAreLaunchedByTheOwnerAndToldTheTargetAndColour) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* owner = AddActor(11);
  TestActor* target = AddActor(12);
  target->m_pos = {7, 0, 9};
  ASSERT_TRUE(mode->LaunchEffectOnObject(300, owner, target, 0x123456));
  ASSERT_EQ(owner->m_effectList.size(), 1u);
  const CKesEffect* effect = owner->m_effectList.front();
  EXPECT_EQ(effect->GetEffectId(), 300);
  // Message 14 handed the target's place, message 44 the colour (a level of at most 50).
  EXPECT_EQ(effect->GetOffset().x, target->m_pos.x);
  EXPECT_EQ(effect->GetOffset().z, target->m_pos.z);
  EXPECT_EQ(effect->m_level, 50);
  ASSERT_TRUE(mode->LaunchEffectOnObject(301, owner, target, -1));
  EXPECT_EQ(owner->m_effectList.back()->m_level, 0);  // no colour message
  EXPECT_FALSE(mode->LaunchEffectOnObject(60001, owner, target, -1));
}

TEST_F(GameModeTest, MissilesStartBelowTheirPointAndFlyToTheirTargetInEightFrames) {
  MakeMap(10, 10, {}, 1, 1);
  CWorld& world = *mode->GetWorld();
  AddActor(77)->m_pos = CVec3{1, 2, 83};
  const size_t objects = world.m_objectList.size();
  mode->CreateArrowEffect({1, 2, 3}, 0, 4.0f, 1016);
  EXPECT_EQ(world.m_objectList.size(), objects);  // no target, no missile
  mode->CreateArrowEffect({1, 2, 3}, 77, 2.0f, 1016);
  ASSERT_EQ(world.m_objectList.size(), objects + 1);
  auto* arrow = dynamic_cast<CArrowEffect*>(world.m_objectList.back());
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->m_startMessage, kObjectMsgStart);
  EXPECT_FLOAT_EQ(arrow->m_pos.y, -8.0f);
  EXPECT_EQ(arrow->m_targetGid, 77);
  EXPECT_EQ(arrow->m_kind, 1016);
  EXPECT_FLOAT_EQ(arrow->m_delay, 2.0f);
  // Two frames of 24 ms unseen and still, then eight frames to the target, 10 below its feet.
  EXPECT_TRUE(arrow->Update());
  EXPECT_EQ(arrow->m_isVisible, 0);
  clock.Sleep(48);
  EXPECT_TRUE(arrow->Update());
  EXPECT_EQ(arrow->m_isVisible, 1);
  EXPECT_FLOAT_EQ(arrow->m_pos.z, 3.0f);
  clock.Sleep(96);
  EXPECT_TRUE(arrow->Update());
  EXPECT_FLOAT_EQ(arrow->m_pos.z, 43.0f);
  EXPECT_FLOAT_EQ(arrow->m_pos.y, -8.0f);
  clock.Sleep(96);
  EXPECT_TRUE(arrow->Update());
  EXPECT_FLOAT_EQ(arrow->m_pos.z, 83.0f);
  clock.Sleep(24);
  EXPECT_FALSE(arrow->Update());
  mode->CreateArrowEffect2({0, 0, 0}, {5, 20, 5}, 1.0f);
  auto* second = dynamic_cast<CArrowEffect*>(world.m_objectList.back());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_startMessage, kObjectMsgStartSecond);
  EXPECT_FLOAT_EQ(second->m_targetPos.y, 10.0f);
  EXPECT_EQ(second->m_targetGid, 0);
}

// Every kind of target is raised by the 10 the start is: a found actor, a point, and the actor's
// place kept at launch when it is gone by the flight. 20 away: 10 along at frame 2, landed at 4.
TEST_F(GameModeTest, AMissileIsRaisedAlikeForEveryKindOfTarget) {
  MakeMap(10, 10, {}, 1, 1);
  CWorld& world = *mode->GetWorld();
  enum class Target { kActor, kPoint, kGoneActor };
  for (const Target kind : {Target::kActor, Target::kPoint, Target::kGoneActor}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const CVec3 from{1, 2, 3};
    const CVec3 to{21, 2, 3};
    const int32_t gid = 90 + static_cast<int32_t>(kind);
    if (kind == Target::kPoint) {
      mode->CreateArrowEffect2(from, to, 0.0f);
    } else {
      AddActor(gid)->m_pos = to;
      mode->CreateArrowEffect(from, gid, 0.0f, 0);
      if (kind == Target::kGoneActor) {
        ASSERT_NE(world.m_actorList.TakeFirst(gid), nullptr);
      }
    }
    auto* arrow = dynamic_cast<CArrowEffect*>(world.m_objectList.back());
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->Update());
    EXPECT_FLOAT_EQ(arrow->m_speedFactor, 2.0f);  // 40 / 20
    clock.Sleep(48);
    EXPECT_TRUE(arrow->Update());
    EXPECT_FLOAT_EQ(arrow->m_pos.x, 11.0f);
    EXPECT_FLOAT_EQ(arrow->m_pos.y, -8.0f);
    clock.Sleep(48);
    EXPECT_TRUE(arrow->Update());
    EXPECT_FLOAT_EQ(arrow->m_pos.x, 21.0f);
    EXPECT_FLOAT_EQ(arrow->m_pos.y, -8.0f);
    clock.Sleep(1);
    EXPECT_FALSE(arrow->Update());
  }
}

TEST_F(GameModeTest, ANearMissileFliesFiveUnitsAFrameAndOneOnItsTargetEndsAtOnce) {
  MakeMap(10, 10, {}, 1, 1);
  CWorld& world = *mode->GetWorld();
  AddActor(78)->m_pos = CVec3{1, 2, 13};
  mode->CreateArrowEffect({1, 2, 3}, 78, 0.0f, 1410);
  auto* near = dynamic_cast<CArrowEffect*>(world.m_objectList.back());
  ASSERT_NE(near, nullptr);
  EXPECT_TRUE(near->Update());
  EXPECT_FLOAT_EQ(near->m_speedFactor, 4.0f);  // 10 units away: 40 / 10
  clock.Sleep(24);
  EXPECT_TRUE(near->Update());
  EXPECT_FLOAT_EQ(near->m_pos.z, 8.0f);
  clock.Sleep(24);
  EXPECT_TRUE(near->Update());
  EXPECT_FLOAT_EQ(near->m_pos.z, 13.0f);
  clock.Sleep(24);
  EXPECT_FALSE(near->Update());
  // A target standing where the missile starts: no distance to divide by, the flight ends at once.
  AddActor(79)->m_pos = CVec3{4, 2, 4};
  mode->CreateArrowEffect({4, 2, 4}, 79, 0.0f, 0);
  auto* still = dynamic_cast<CArrowEffect*>(world.m_objectList.back());
  ASSERT_NE(still, nullptr);
  EXPECT_TRUE(still->Update());
  EXPECT_FLOAT_EQ(still->m_pos.x, 4.0f);
  EXPECT_FLOAT_EQ(still->m_pos.z, 4.0f);
  clock.Sleep(48);
  EXPECT_FALSE(still->Update());
}

TEST_F(GameModeTest, ACorpseShowsItsLastFrameAndFadesOutIn6120Ms) {
  MakeMap(10, 10, {}, 1, 1);
  const std::vector<std::vector<int>> actions(8, std::vector<int>(3, -1));
  CActRes* act = MakeAct(kestest::SimpleAct(actions, {}));
  ASSERT_NE(act, nullptr);
  CGameObject* made = mode->CreateCorpse({4, 0, 4}, nullptr, nullptr, 0, 1, 0.0f);
  auto* corpse = dynamic_cast<CCorpse*>(made);
  ASSERT_NE(corpse, nullptr);
  EXPECT_EQ(mode->GetWorld()->m_objectList.back(), made);
  EXPECT_EQ(corpse->m_curMotion, 1);
  EXPECT_FLOAT_EQ(corpse->m_pos.x, 4.0f);
  corpse->UseResources(MakeSpr(2, 2), act);
  clock.Advance(6000);
  ASSERT_TRUE(corpse->Update());
  EXPECT_EQ(corpse->GetArgb() >> 24, 5u);
  EXPECT_EQ(corpse->m_curMotion, 2);
  clock.Advance(120);
  EXPECT_FALSE(corpse->Update());
}

TEST_F(GameModeTest, AnEmblemWindowIsAttachedOnceAndNeverToHiddenActors) {
  MakeMap(10, 10, {}, 1, 1);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  TestActor* actor = AddActor(40);
  mode->AttachEmblemWnd(actor, 0, 1);
  EXPECT_EQ(actor->m_emblemWnd, nullptr);
  mode->AttachEmblemWnd(actor, 77, 1);
  UIWindow* first = actor->m_emblemWnd;
  ASSERT_NE(first, nullptr);
  mode->AttachEmblemWnd(actor, 78, 1);
  EXPECT_EQ(actor->m_emblemWnd, first);
  EXPECT_EQ(static_cast<UIEmblemWnd*>(first)->m_guildId, 77);
  TestActor* hidden = AddActor(41);
  hidden->m_option = 1u << 6;
  mode->AttachEmblemWnd(hidden, 77, 1);
  EXPECT_EQ(hidden->m_emblemWnd, nullptr);
  ClientInfo.AdminAccountIds = {9};
  InstanceCClientContext()->m_accountId = 9;  // an administrator sees hidden actors' emblems
  mode->AttachEmblemWnd(hidden, 77, 1);
  EXPECT_NE(hidden->m_emblemWnd, nullptr);
  TestActor* admin = AddActor(9);
  mode->AttachEmblemWnd(admin, 77, 1);
  EXPECT_EQ(admin->m_emblemWnd, nullptr);
}

TEST_F(GameModeTest, MarkersAreRefreshedOnThePlayerAndOnActorsWaitingForIt) {
  MakeMap(10, 10, {}, 1, 1);
  TestActor* waiting = AddActor(40);
  waiting->m_markerCheck = 1;
  waiting->m_markerFlag = 1;
  player->m_markerFlag = 1;
  mode->RefreshActorMarkers(true);
  EXPECT_EQ(player->m_markerFlag, 0);
  EXPECT_EQ(waiting->m_markerFlag, 1);
  mode->RefreshActorMarkers(false);
  EXPECT_EQ(waiting->m_markerFlag, 0);
  EXPECT_EQ(waiting->m_markerCheck, 0);
}

}  // namespace
