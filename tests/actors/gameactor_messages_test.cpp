// The actor message dispatch: ids to family handlers, shared handlers, and the effect owner's ids.
#include <gtest/gtest.h>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"

namespace {

using kestest::TestActor;

class ActorMessageTest : public kestest::ActorTest {
 protected:
  TestActor& Actor() {
    auto* actor = new TestActor();
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
};

TEST_F(ActorMessageTest, SharedIdsActAsTheirPartner) {
  const int pairs[][2] = {{107, 59}, {121, 4}, {122, 6}, {123, 5}, {124, 3}, {138, 52}};
  for (const auto& pair : pairs) {
    const CGameActor::MessageRoute shared = CGameActor::RouteOf(pair[0]), own = CGameActor::RouteOf(pair[1]);
    ASSERT_NE(shared.handler, nullptr) << pair[0];
    EXPECT_TRUE(shared.handler == own.handler) << pair[0];
    EXPECT_EQ(shared.passedId, pair[1]);
    EXPECT_EQ(own.passedId, pair[1]);
  }
  TestActor& actor = Actor();
  ActorMoveRecord record{};
  record.id = 9;
  actor.HandleMessage(nullptr, kActorMsgSpawnWalking2, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  ASSERT_EQ(actor.calls.size(), 1u);
  EXPECT_EQ(actor.calls[0].family, "entry");
  EXPECT_EQ(actor.calls[0].message, kActorMsgSpawnWalking);
  EXPECT_EQ(actor.calls[0].a1, reinterpret_cast<intptr_t>(&record));
}

TEST_F(ActorMessageTest, EachIdReachesItsFamily) {
  struct Case {
    int id;
    const char* family;
  };
  TestActor& actor = Actor();
  for (const Case& c :
       {Case{0, "entry"}, Case{43, "entry"}, Case{144, "entry"}, Case{11, "attack"}, Case{97, "attack"},
        Case{148, "attack"}, Case{63, "statusObject"}, Case{137, "statusObject"}, Case{110, "statusVisual"},
        Case{147, "statusVisual"}, Case{7, "overhead"}, Case{145, "overhead"}, Case{37, "skill"}, Case{38, "skill"}}) {
    actor.calls.clear();
    actor.HandleMessage(nullptr, c.id, 1, 2, 3, 4);
    ASSERT_EQ(actor.calls.size(), 1u) << c.id;
    EXPECT_EQ(actor.calls[0].family, c.family) << c.id;
    EXPECT_EQ(actor.calls[0].message, c.id);
  }
}

TEST_F(ActorMessageTest, BaseIdsAndLargerIdsGoToTheEffectOwner) {
  for (int id : {1, 2, 8, 14, 23, 24, 25, 84, 100, 109, 120, 143, 149, 151, 1000, -1}) {
    EXPECT_EQ(CGameActor::RouteOf(id).handler, nullptr) << id;
  }
  TestActor& actor = Actor();
  CKesEffect* effect = actor.LaunchEffect(30, {}, 0);
  actor.HandleMessage(nullptr, 151, 30, 0, 0, 0);
  actor.HandleMessage(nullptr, 1000, 30, 0, 0, 0);
  EXPECT_TRUE(actor.calls.empty());
  EXPECT_EQ(actor.m_effectList.size(), 1u);
  int32_t query = 30;
  actor.HandleMessage(nullptr, kEffectMsgQuery, reinterpret_cast<intptr_t>(&query), 0, 0, 0);
  EXPECT_EQ(query, -1);
  actor.HandleMessage(nullptr, kEffectMsgStop, 30, 0, 0, 0);
  EXPECT_TRUE(actor.m_effectList.empty());
  EXPECT_EQ(effect->GetMaster(), nullptr);
}

TEST_F(ActorMessageTest, HiddenActorsOfOthersShowNoFrozenObjects) {
  CClientContext* context = InstanceCClientContext();
  context->m_accountId = 40;
  TestActor& actor = Actor();
  actor.m_gid = 41;
  for (uint32_t option : {0u, 1u << 1, 1u << 2, 1u << 6, 1u << 3}) {
    actor.m_option = option;
    actor.HandleMessage(nullptr, kActorMsgFrozenOn, 0, 0, 0, 0);
    const bool hidden = option == (1u << 1) || option == (1u << 2) || option == (1u << 6);
    EXPECT_EQ(actor.m_visibilityValue, hidden ? 0 : 1) << option;
  }
  actor.m_gid = 40;  // the player's own actor is always shown
  actor.m_option = 1u << 1;
  actor.HandleMessage(nullptr, kActorMsgFrozenOn, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_visibilityValue, 1);
}

}  // namespace
