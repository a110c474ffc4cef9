// The message effects' own types: an emotion plays once and tells the game when it is the
// player's, the kept marker draws unmirrored for itself alone, a cart keeps five units behind its
// owner, a bird flies out and home, the owner's going ends most types, and frames without a due
// tick change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

class MsgEffectTypes : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    WorldState.StepTimeHeld = 1;
    WorldState.StepTime = 100000;
    WorldState.g_logicTickCount = 1;
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      requests.push_back(message);
      return 0;
    };
  }
  void TearDown() override {
    objects.clear();  // while their owners still live: they report their end
    WorldState.StepTimeHeld = 0;
    WorldState.g_logicTickCount = 0;
    ActorHooks.Reset();
    ActorTest::TearDown();
  }
  // An object of the type with the value, started at the point on an action file of the given
  // motions per action (one frame of 1 tick each).
  CMsgEffect& Make(int32_t type, int32_t value, const CVec3& at, const std::vector<int>& motions, int32_t action = 0) {
    auto* object = new CMsgEffect();
    objects.emplace_back(object);
    std::vector<std::vector<int>> events;
    for (int count : motions) events.emplace_back(static_cast<size_t>(count), -1);
    object->UseResources(MakeSpr(4, 4), MakeAct(kestest::SimpleAct(events, {})));
    object->HandleMessage(nullptr, CMsgEffect::kMsgBind, value, type, 0, 0);
    object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&at), 0, action, 0);
    return *object;
  }
  static void Later(uint32_t ms) { WorldState.StepTime += ms; }

  std::vector<std::unique_ptr<CMsgEffect>> objects;
  std::vector<int> requests;
};

TEST_F(MsgEffectTypes, AnEmotionPlaysOnceAndThePlayersTellsTheGame) {
  auto& player = AddWorldPlayer<CPlayer>(77);
  auto& other = AddWorldActor<kestest::TestActor>(78);
  CMsgEffect& own = Make(1, 77, player.m_pos, {3});
  CMsgEffect& theirs = Make(1, 78, other.m_pos, {3});
  own.HandleMessage(&player, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  theirs.HandleMessage(&other, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  ASSERT_TRUE(own.Update());
  // Three motions of one 24-ms frame each: over after 72 ms.
  Later(48);
  EXPECT_TRUE(own.Update());
  EXPECT_EQ(own.m_curMotion, 2);
  EXPECT_TRUE(requests.empty());
  Later(24);
  EXPECT_FALSE(own.Update());
  EXPECT_FALSE(theirs.Update());
  EXPECT_EQ(requests, std::vector<int>{kReqEmotionDone}) << "only the player's own emotion";
}

TEST_F(MsgEffectTypes, TheMarkerHoldsItsMotionUnmirroredWithoutTouchingTheSharedAction) {
  auto& player = AddWorldPlayer<CPlayer>(77);
  std::vector<int> motions(11, 1);
  motions[10] = 16;
  CMsgEffect& marker = Make(1, 77, player.m_pos, motions, CMsgEffect::kMarkerAction);
  marker.HandleMessage(&player, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  EXPECT_EQ(marker.m_state, CMsgEffect::kMarkerState);
  EXPECT_EQ(marker.m_baseAction, 10);
  const int32_t flagsBefore = marker.GetActRes()->GetMotion(10, 15).GetSprClip(0).m_flags;
  for (int frame = 0; frame < 50; ++frame, Later(24)) ASSERT_TRUE(marker.Update()) << "it never ends";
  EXPECT_EQ(marker.m_curMotion, 15);
  EXPECT_TRUE(marker.m_unmirrored);
  EXPECT_EQ(marker.GetArgb(), 0xFFFA5050u);
  EXPECT_EQ(marker.GetActRes()->GetMotion(10, 15).GetSprClip(0).m_flags, flagsBefore);
  EXPECT_FLOAT_EQ(marker.m_pos.y, player.m_pos.y - 10) << "the marker stands lower";
  // An action without motion 15 is left as it is.
  CMsgEffect& shortOne = Make(1, 77, player.m_pos, std::vector<int>(11, 3), CMsgEffect::kMarkerAction);
  ASSERT_TRUE(shortOne.Update());
  EXPECT_FALSE(shortOne.m_unmirrored);
}

TEST_F(MsgEffectTypes, ACartKeepsFiveUnitsBehindItsWalkingOwner) {
  auto& owner = AddWorldActor<kestest::TestActor>(78);
  owner.m_pos = {50, 0, 50};
  owner.m_direction = 0;
  CMsgEffect& cart = Make(3, 78, owner.m_pos, {1, 1, 1, 1, 1, 1, 1, 1, 4});
  cart.HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  EXPECT_NEAR(cart.m_pos.x, 50, 1e-4);
  EXPECT_NEAR(cart.m_pos.z, 55, 1e-4) << "put behind the owner";
  EXPECT_EQ(cart.m_hasShadow, 1);
  for (int step = 0; step < 20; ++step, Later(24)) {
    owner.m_pos.x += 2;
    ASSERT_TRUE(cart.Update());
    EXPECT_NEAR(owner.DistanceTo(cart.m_pos.x, cart.m_pos.z), 5.0f, 1e-3) << step;
  }
  EXPECT_GT(cart.m_walked, 30.0f);
  // An owner's facing far beyond a turn (or not a number) still puts a new cart at a finite place.
  for (const float facing : {9.17e10f, -9.17e10f, std::numeric_limits<float>::quiet_NaN()}) {
    owner.m_direction = facing;
    CMsgEffect& another = Make(3, 78, owner.m_pos, {1});
    another.HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(another.m_pos.x) && std::isfinite(another.m_pos.z)) << facing;
  }
}

TEST_F(MsgEffectTypes, ABirdFliesOutHoversAndClimbsHomeThenIdles) {
  auto& owner = AddWorldActor<kestest::TestActor>(78);
  owner.m_pos = {0, 0, 0};
  CMsgEffect& bird = Make(18, 78, owner.m_pos, std::vector<int>(16, 4));
  bird.HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  const CVec3 target{bird.m_pos.x + 100, bird.m_pos.y + 50, bird.m_pos.z};
  bird.HandleMessage(nullptr, CMsgEffect::kMsgFlyTo, reinterpret_cast<intptr_t>(&target), 0, 0, 0);
  EXPECT_TRUE(bird.m_walking);
  EXPECT_FALSE(bird.m_arrived);
  std::vector<float> heights;
  for (int step = 0; step < 40; ++step, Later(24)) {
    ASSERT_TRUE(bird.Update()) << step;
    heights.push_back(bird.m_pos.y);
  }
  // Steps 0 to 10 descend 5 each, 11 to 24 hover, from 25 it climbs back at 1.9 times the step.
  EXPECT_NEAR(heights[10] - heights[0], 50.0f, 1e-3);
  EXPECT_FLOAT_EQ(heights[24], heights[11]);
  EXPECT_LT(heights[26], heights[25]);
  EXPECT_FALSE(bird.m_walking) << "home after step 35";
  EXPECT_FALSE(bird.m_ended);
}

TEST_F(MsgEffectTypes, AnOwnersGoingEndsMostTypesAndTicklessFramesChangeNothing) {
  auto& owner = AddWorldActor<kestest::TestActor>(78);
  CMsgEffect& emotion = Make(1, 78, owner.m_pos, {50});
  CMsgEffect& stays = Make(6, 78, owner.m_pos, {50});
  emotion.HandleMessage(&owner, CMsgEffect::kMsgOwnerGone, 0, 0, 0, 0);
  stays.HandleMessage(&owner, CMsgEffect::kMsgOwnerGone, 0, 0, 0, 0);
  WorldState.g_logicTickCount = 0;
  Later(24 * 10);
  EXPECT_TRUE(emotion.Update()) << "no tick: not even an ended object goes";
  EXPECT_EQ(stays.m_curMotion, 0);
  EXPECT_TRUE(stays.Update());
  EXPECT_EQ(stays.m_curMotion, 0);
  WorldState.g_logicTickCount = 1;
  EXPECT_FALSE(emotion.Update());
  EXPECT_TRUE(stays.Update());
  EXPECT_EQ(stays.m_curMotion, 12) << "type 6 plays at 1.2 motions a frame";
}

}  // namespace
