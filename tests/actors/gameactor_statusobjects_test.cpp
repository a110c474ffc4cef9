// The status objects an actor attaches: the slots that keep one of each, the cart by
// cart look, the emotions, and the end reports by which the actor forgets an object, with message
// effects made the way the game mode makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "effects/classes/msgeffect.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

class ObjectActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

class StatusObjectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ActorHooks.createStatusObject = [this](int32_t kind, const CVec3& at, int32_t actorId,
                                           uint8_t visible) -> CGameObject* {
      CMsgEffect* object = Make(at, actorId, kind);
      object->m_visibleFlag = visible;
      kinds.push_back(kind);
      return object;
    };
    ActorHooks.createEmotion = [this](const CVec3& at, int32_t emotion, int32_t actorId) -> CGameObject* {
      emotions.push_back(emotion);
      return Make(at, actorId, 1);
    };
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      requests.push_back(message);
      return 0;
    };
  }
  CMsgEffect* Make(const CVec3& at, int32_t actorId, int32_t kind) {
    auto* object = new CMsgEffect();
    world->m_objectList.push_back(object);
    object->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, kind, 0, 0);
    object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
    return object;
  }
  ObjectActor& Actor(int32_t gid = 10) {
    auto* actor = new ObjectActor();
    actor->m_gid = gid;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  // One world step with a due tick: ended objects leave the world (and report their end as they go).
  void Step() {
    const int32_t ticks = WorldState.g_logicTickCount;
    WorldState.g_logicTickCount = 1;
    for (auto it = world->m_objectList.begin(); it != world->m_objectList.end();) {
      if ((*it)->Update()) {
        ++it;
      } else {
        CGameObject* ended = *it;
        it = world->m_objectList.erase(it);
        delete ended;
      }
    }
    WorldState.g_logicTickCount = ticks;
  }
  static CMsgEffect* Slot(const CGameActor& actor, int slot) {
    return dynamic_cast<CMsgEffect*>(actor.m_linkedObjects[slot]);
  }

  std::vector<int32_t> kinds;
  std::vector<int32_t> emotions;
  std::vector<int> requests;
};

TEST_F(StatusObjectTest, Emotion34IsKeptOnceOtherEmotionsEachTime) {
  ObjectActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgEmotion, 34, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgEmotion, 34, 0, 0, 0);
  EXPECT_EQ(emotions, std::vector<int32_t>({34}));
  EXPECT_NE(actor.m_linkedObjects[10], nullptr);
  actor.HandleMessage(nullptr, kActorMsgEmotion, 35, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgEmotion, 35, 0, 0, 0);
  EXPECT_EQ(emotions, std::vector<int32_t>({34, 35, 35}));
  EXPECT_EQ(actor.m_statusObjects.size(), 3u);
  actor.HandleMessage(nullptr, kActorMsgEmotion, 93, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgEmotion, 200, 0, 0, 0);
  EXPECT_EQ(emotions.size(), 3u) << "93 and above make no object";
  EXPECT_EQ(requests, std::vector<int>({33, 33}));
  // Every attached object follows its actor and names it as its owner.
  for (CGameObject* object : actor.m_statusObjects) EXPECT_EQ(dynamic_cast<CMsgEffect*>(object)->m_owner, &actor);
}

TEST_F(StatusObjectTest, TheDroppedEmotion34GoesAtOnceAndFreesItsSlot) {
  ObjectActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgEmotion, 34, 0, 0, 0);
  const size_t objects = world->m_objectList.size();
  actor.HandleMessage(nullptr, kActorMsgDropEmotion34, 0, 0, 0, 0);
  EXPECT_EQ(world->m_objectList.size(), objects - 1);
  EXPECT_EQ(actor.m_linkedObjects[10], nullptr);
  EXPECT_TRUE(actor.m_statusObjects.empty());
  actor.HandleMessage(nullptr, kActorMsgDropEmotion34, 0, 0, 0, 0);  // none: nothing
  actor.HandleMessage(nullptr, kActorMsgEmotion, 34, 0, 0, 0);
  EXPECT_EQ(emotions.size(), 2u);
}

TEST_F(StatusObjectTest, TheCartTakesItsKindFromTheCartLook) {
  struct Case {
    int32_t job;
    int32_t look;
    int32_t kind;  // 0: none
  };
  for (const Case& c : {Case{4001, 0, 21}, Case{4001, 13, 65}, Case{4023, 13, 66}, Case{4045, 9, 30}, Case{4001, 14, 0},
                        Case{4001, -1, 0}}) {
    kinds.clear();
    ObjectActor& actor = Actor();
    actor.m_job = c.job;
    actor.m_cartLook = c.look;
    actor.HandleMessage(nullptr, kActorMsgCartOn, 0, 0, 0, 0);
    actor.HandleMessage(nullptr, kActorMsgCartOn, 0, 0, 0, 0);
    if (c.kind == 0) {
      EXPECT_TRUE(kinds.empty()) << c.job << " " << c.look;
      EXPECT_EQ(actor.m_linkedObjects[1], nullptr);
    } else {
      EXPECT_EQ(kinds, std::vector<int32_t>({c.kind})) << c.job << " " << c.look;
    }
  }
  ObjectActor& hidden = Actor();
  hidden.m_option = 1u << 1;
  kinds.clear();
  hidden.HandleMessage(nullptr, kActorMsgCartOn, 0, 0, 0, 0);
  EXPECT_TRUE(kinds.empty());
}

TEST_F(StatusObjectTest, TheCartStatusSetsTheLookAndRemakesTheCart) {
  ObjectActor& actor = Actor();
  actor.m_job = 4001;
  actor.HandleMessage(nullptr, kActorMsgStatusVisual, 673, 1, 3, 0);
  EXPECT_EQ(actor.m_cartLook, 3);
  EXPECT_EQ(kinds, std::vector<int32_t>({17}));
  CMsgEffect* first = Slot(actor, 1);
  ASSERT_NE(first, nullptr);
  actor.HandleMessage(nullptr, kActorMsgStatusVisual, 673, 1, 3, 0);
  EXPECT_EQ(kinds.size(), 1u) << "the same look: nothing";
  actor.HandleMessage(nullptr, kActorMsgStatusVisual, 673, 1, 4, 0);
  EXPECT_TRUE(first->m_ended);
  EXPECT_EQ(kinds, std::vector<int32_t>({17, 18}));
  actor.HandleMessage(nullptr, kActorMsgStatusVisual, 673, 0, 0, 0);
  EXPECT_EQ(actor.m_cartLook, 0);
  EXPECT_EQ(actor.m_linkedObjects[1], nullptr);
}

TEST_F(StatusObjectTest, AnEndReportFreesTheSlotForTheNextAttach) {
  ObjectActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
  CMsgEffect* stun = Slot(actor, 6);
  ASSERT_NE(stun, nullptr);
  EXPECT_EQ(kinds, std::vector<int32_t>({8}));
  actor.HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
  EXPECT_EQ(kinds.size(), 1u) << "the slot is filled";
  // The object ends by itself: the world deletes it and its report frees the slot.
  stun->m_ended = true;
  Step();
  EXPECT_EQ(actor.m_linkedObjects[6], nullptr);
  EXPECT_TRUE(actor.m_statusObjects.empty());
  actor.HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
  EXPECT_EQ(kinds.size(), 2u);
  // A report from an object the actor never attached changes nothing.
  CMsgEffect stranger;
  actor.HandleMessage(&stranger, kActorMsgStatusObjectGone, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_statusObjects.size(), 1u);
  EXPECT_NE(actor.m_linkedObjects[6], nullptr);
}

TEST_F(StatusObjectTest, DetachingEndsTheObjectWhichThenLeavesTheList) {
  ObjectActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgCurseOn, 0, 0, 0, 0);
  CMsgEffect* curse = Slot(actor, 4);
  ASSERT_NE(curse, nullptr);
  actor.HandleMessage(nullptr, kActorMsgCurseOff, 0, 0, 0, 0);
  EXPECT_TRUE(curse->m_ended);
  EXPECT_EQ(actor.m_linkedObjects[4], nullptr);
  EXPECT_TRUE(actor.m_statusObjects.empty()) << "it reported its end";
  actor.HandleMessage(nullptr, kActorMsgCurseOff, 0, 0, 0, 0);  // an empty slot: nothing
  Step();
  EXPECT_EQ(std::count(world->m_objectList.begin(), world->m_objectList.end(), curse), 0);
}

TEST_F(StatusObjectTest, EachMarkHasItsSlotAndKind) {
  struct Case {
    int on, off, slot;
    int32_t kind;
  };
  ObjectActor& actor = Actor();
  for (const Case& c : {Case{56, 57, 2, 2}, Case{58, 59, 3, 3}, Case{67, 68, 4, 6}, Case{71, 72, 6, 8},
                        Case{73, 74, 7, 9}, Case{75, 76, 8, 10}, Case{78, 79, 9, 11}, Case{134, 135, 11, 31}}) {
    kinds.clear();
    actor.HandleMessage(nullptr, c.on, 0, 0, 0, 0);
    EXPECT_EQ(kinds, std::vector<int32_t>({c.kind})) << c.on;
    EXPECT_NE(actor.m_linkedObjects[c.slot], nullptr) << c.on;
    actor.HandleMessage(nullptr, c.off, 0, 0, 0, 0);
    EXPECT_EQ(actor.m_linkedObjects[c.slot], nullptr) << c.off;
  }
  kinds.clear();
  actor.HandleMessage(nullptr, kActorMsgFrozenOff2, 0, 0, 0, 0);  // 107 acts as 59
  actor.HandleMessage(nullptr, kActorMsgFrozenBurst, 0, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
  EXPECT_EQ(kinds, std::vector<int32_t>({4, 5, 5})) << "not kept";
}

TEST_F(StatusObjectTest, AHiddenStrangersFrozenMarksAreMadeInvisible) {
  ObjectActor& actor = Actor();
  actor.m_option = 1u << 1;
  actor.HandleMessage(nullptr, kActorMsgFrozenOn, 0, 0, 0, 0);
  ASSERT_NE(Slot(actor, 3), nullptr);
  EXPECT_EQ(Slot(actor, 3)->m_visibleFlag, 0);
  actor.HandleMessage(nullptr, kActorMsgFrozenBurst, 0, 0, 0, 0);
  EXPECT_EQ(dynamic_cast<CMsgEffect*>(actor.m_statusObjects.back())->m_visibleFlag, 0);
}

TEST_F(StatusObjectTest, TheSleepMarkSleepsAndWakesToTheRestingState) {
  ObjectActor& actor = Actor();
  actor.ChangeState(6, 1);  // seated
  actor.HandleMessage(nullptr, kActorMsgSleepOn, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 10);
  actor.HandleMessage(nullptr, kActorMsgSleepOff, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 6) << "seated again";
  EXPECT_EQ(actor.m_linkedObjects[5], nullptr);
}

TEST_F(StatusObjectTest, TheBirdAndTheWolfByJob) {
  struct Case {
    int32_t job;
    int32_t bird, wolf;  // wolf 0: none
  };
  for (const Case& c : {Case{4012, 23, 0}, Case{4056, 53, 35}, Case{4098, 53, 42}, Case{4001, 14, 0}}) {
    ObjectActor& actor = Actor();
    actor.m_job = c.job;
    kinds.clear();
    actor.HandleMessage(nullptr, kActorMsgBirdOn, 0, 0, 0, 0);
    actor.HandleMessage(nullptr, kActorMsgBirdOn, 0, 0, 0, 0);
    ASSERT_EQ(kinds, std::vector<int32_t>({c.bird})) << c.job;
    EXPECT_EQ(Slot(actor, 0)->m_motionSpeed, 6.0f);
    kinds.clear();
    actor.HandleMessage(nullptr, kActorMsgWolfOn, 0, 0, 0, 0);
    EXPECT_EQ(kinds.empty(), c.wolf == 0) << c.job;
    if (c.wolf) {
      EXPECT_EQ(kinds.front(), c.wolf) << c.job;
    }
    actor.HandleMessage(nullptr, kActorMsgBirdOff, 0, 0, 0, 0);
    actor.HandleMessage(nullptr, kActorMsgWolfOff, 0, 0, 0, 0);
    EXPECT_EQ(actor.m_linkedObjects[0], nullptr);
    EXPECT_EQ(actor.m_linkedObjects[1], nullptr);
  }
}

TEST_F(StatusObjectTest, ObjectsOutliveTheirActorWithoutReachingIt) {
  ObjectActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
  actor.HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
  std::vector<CMsgEffect*> objects;
  for (CGameObject* object : actor.m_statusObjects) objects.push_back(dynamic_cast<CMsgEffect*>(object));
  world->m_objectList.remove(&actor);
  world->m_actorList.remove(&actor);
  delete &actor;
  for (CMsgEffect* object : objects) EXPECT_EQ(object->m_owner, nullptr);
  for (CMsgEffect* object : objects) object->HandleMessage(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
  Step();  // ASan: nothing reaches the actor that is gone
}

TEST_F(StatusObjectTest, TheWorldClearsActorsAndObjectsInAnyOrder) {
  ObjectActor& first = Actor(11);
  first.HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
  // An object listed before its actor.
  ObjectActor& second = Actor(12);
  second.HandleMessage(nullptr, kActorMsgCurseOn, 0, 0, 0, 0);
  CGameObject* curse = second.m_linkedObjects[4];
  world->m_objectList.remove(curse);
  world->m_objectList.push_front(curse);
  world->ClearObjects();
  EXPECT_TRUE(world->m_objectList.empty());
}

}  // namespace
