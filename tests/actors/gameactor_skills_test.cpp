// Skill actions on actors and on cells: the hits a skill queues and their times and
// totals, the types that play nothing or take another path, the extras and the ground effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/skillactions.h"
#include "context/clientcontext.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"

namespace {

class SkillActor : public CGameActor {
 public:
  bool Update() override {
    ProcessDelayedMessages();
    return ProcessState();
  }
  intptr_t HandleMessage(CGameObject* sender, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    received.push_back(m);
    if (m == 29) aimedAt.push_back(*reinterpret_cast<const CVec3*>(a1));
    return CGameActor::HandleMessage(sender, m, a1, a2, a3, a4);
  }
  std::vector<int> received;
  std::vector<CVec3> aimedAt;
};

struct Launch {
  int32_t effect;
  int32_t duration;
  CVec3 at;
};

class ActorSkillsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
    ActorHooks.createEffectLauncher = [this](const CVec3& at, int32_t effect, int32_t duration, int32_t) {
      launches.push_back({effect, duration, at});
    };
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      gameMessages.push_back(message);
      return 0;
    };
  }
  SkillActor& Actor(int32_t gid, int32_t job) {
    auto* actor = new SkillActor();
    actor->m_gid = gid;
    actor->SetJob(job);
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  static SkillRecord Skill(int32_t skill, int32_t target, int32_t type, int32_t count, int32_t damage) {
    SkillRecord r{};
    r.skill = skill;
    r.targetId = target;
    r.actionType = type;
    r.count = count;
    r.damage = damage;
    r.level = 1;
    r.cellX = r.cellY = -1;
    r.attackMotion = 432;
    r.attackedMotion = 288;
    return r;
  }
  static void Use(CGameActor& user, const SkillRecord& r) {
    user.HandleMessage(nullptr, kActorMsgSkillOnActor, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
  }
  static void UseOnCell(CGameActor& user, int32_t skill, int32_t level, int32_t x = 3, int32_t y = 4) {
    GroundSkillRecord g{};
    g.skill = skill;
    g.level = level;
    g.cellX = x;
    g.cellY = y;
    user.HandleMessage(nullptr, kActorMsgSkillOnCell, reinterpret_cast<intptr_t>(&g), 0, 0, 0);
  }
  static std::vector<HitRecord> Queued(const CGameActor& actor) {
    std::vector<HitRecord> records;
    for (const CGameActor::DelayedMsg& entry : actor.m_delayedMsgs) {
      HitRecord h;
      std::memcpy(&h, entry.record.data(), sizeof h);
      records.push_back(h);
    }
    return records;
  }
  // The attack frame's time of the user's current motion.
  static uint32_t AttackDelay(const CGameActor& user) {
    return static_cast<uint32_t>(static_cast<int32_t>(user.m_attackMotion * user.m_motionSpeed * 24));
  }
  std::vector<int32_t> Launched() const {
    std::vector<int32_t> ids;
    for (const Launch& l : launches) ids.push_back(l.effect);
    return ids;
  }

  std::vector<Launch> launches;
  std::vector<int> gameMessages;
};

TEST_F(ActorSkillsTest, ACountOfZeroOr37IsOneHitOfTheWholeDamage) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  for (int32_t count : {0, 37, -3}) {
    target.m_delayedMsgs.clear();
    Use(user, Skill(6, 20, 8, count, 900));
    const std::vector<HitRecord> queued = Queued(target);
    ASSERT_EQ(queued.size(), 1u) << count;
    EXPECT_EQ(queued[0].damage, 900);
    EXPECT_EQ(queued[0].msg, kActorMsgSkillHit);
    EXPECT_EQ(queued[0].total, 1);  // the level
  }
}

TEST_F(ActorSkillsTest, Type6OfThreeHitsIsOneHitOfAThird) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  Use(user, Skill(6, 20, 6, 3, 300));
  const std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].damage, 100);
  EXPECT_EQ(queued[0].msg, kActorMsgSkillHitNoFlinch);
}

TEST_F(ActorSkillsTest, Type7StoresOnlyTheTarget) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  user.m_state = 0;
  for (int32_t type : {7, 10, 11, 12, 3, 15, -1}) {
    Use(user, Skill(6, 20, type, 1, 300));
    EXPECT_EQ(user.m_targetGid, 20);
    EXPECT_EQ(user.m_state, 0) << type;
    EXPECT_TRUE(user.m_effectList.empty()) << type;
    EXPECT_TRUE(target.m_delayedMsgs.empty()) << type;
  }
}

TEST_F(ActorSkillsTest, ASkillOnAnUnknownIdPlaysTheMotionAndTheEffectButHitsNothing) {
  SkillActor& user = Actor(10, 4001);
  Use(user, Skill(6, 4242, 8, 3, 300));
  EXPECT_EQ(user.m_targetGid, 4242);
  EXPECT_EQ(user.m_state, 7);       // the default use state
  EXPECT_TRUE(user.HasEffect(16));  // the default action effect
  for (CGameObject* object : world->m_objectList) {
    if (auto* actor = dynamic_cast<CGameActor*>(object)) {
      EXPECT_TRUE(actor->m_delayedMsgs.empty());
    }
  }
  // A skill without an action effect, or a level of -2, launches none.
  SkillActor& other = Actor(11, 4001);
  Use(other, Skill(11, 4242, 8, 1, 300));
  EXPECT_TRUE(other.m_effectList.empty());
  SkillActor& third = Actor(12, 4001);
  SkillRecord r = Skill(6, 4242, 8, 1, 300);
  r.level = -2;
  Use(third, r);
  EXPECT_FALSE(third.HasEffect(16));
}

TEST_F(ActorSkillsTest, Skill56HitsEvery280MsWithRunningTotals) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  const uint32_t now = clock.Milliseconds();
  Use(user, Skill(56, 20, 8, 3, 300));
  const uint32_t d = AttackDelay(user);
  const std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(queued[i].hitTime, now + d + 280 * static_cast<uint32_t>(i)) << i;
    EXPECT_EQ(queued[i].msg, kActorMsgHitRunningTotal);
    EXPECT_EQ(queued[i].total, 100 * static_cast<int32_t>(i + 1));
    EXPECT_EQ(queued[i].effect1, -1);
  }
}

TEST_F(ActorSkillsTest, Skill415QueuesItsFirstHitLateThroughMessage130AndTheNextThrough133) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  const uint32_t now = clock.Milliseconds();
  Use(user, Skill(415, 20, 8, 2, 200));
  const uint32_t d = AttackDelay(user);
  const std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].msg, kActorMsgSkillHitBlueSign);
  EXPECT_EQ(queued[0].hitTime, now + d + 300);
  EXPECT_EQ(queued[0].total, 100);
  EXPECT_EQ(queued[1].msg, kActorMsgSkillHitTotal);
  EXPECT_EQ(queued[1].hitTime, now + d + 500);
  EXPECT_EQ(queued[1].total, 200);
  EXPECT_EQ(std::count(target.received.begin(), target.received.end(), kActorMsgQueueSkillHitBlueSign), 1);
  EXPECT_EQ(std::count(target.received.begin(), target.received.end(), kActorMsgQueueSkillHitTotal), 1);
}

TEST_F(ActorSkillsTest, Type5QueuesAtOnceUnlessTheSkillIsQueuedNormally) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  Use(user, Skill(6, 20, 5, 1, 70));
  std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].msg, kActorMsgSkillHit);
  EXPECT_EQ(queued[0].effect1, -1);
  EXPECT_EQ(queued[0].effect2, -1);
  EXPECT_EQ(user.m_state, 0);  // no motion: the message ended
  Use(user, Skill(6, 20, 14, 1, 70));
  EXPECT_EQ(Queued(target).back().msg, kActorMsgSkillHitNoFlinch);

  // 2328 takes the general path: its first hit through 27 with the damage as its total.
  target.m_delayedMsgs.clear();
  target.received.clear();
  Use(user, Skill(2328, 20, 5, 1, 70));
  queued = Queued(target);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].msg, kActorMsgHitRunningTotal);
  EXPECT_EQ(queued[0].total, 70);
  EXPECT_EQ(std::count(target.received.begin(), target.received.end(), kActorMsgQueueHit), 1);
}

TEST_F(ActorSkillsTest, WithoutATargetSomeType5And14SkillsEndAndOthersPlayTheirMotion) {
  SkillActor& user = Actor(10, 4001);
  Use(user, Skill(739, 4242, 5, 1, 70));
  EXPECT_EQ(user.m_state, 0);
  Use(user, Skill(2477, 4242, 14, 1, 70));
  EXPECT_EQ(user.m_state, 7);
}

TEST_F(ActorSkillsTest, TheFirstHitTableMovesEveryHitAndSetsTheTotal) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  const uint32_t now = clock.Milliseconds();
  Use(user, Skill(2220, 20, 8, 2, 200));
  const uint32_t d = AttackDelay(user);
  std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].hitTime, now + d + 1000);
  EXPECT_EQ(queued[1].hitTime, now + d + 1200);
  // 77: 500 ms late, a single hit with no total.
  target.m_delayedMsgs.clear();
  Use(user, Skill(77, 20, 4, 1, 50));
  queued = Queued(target);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].hitTime, now + AttackDelay(user) + 500);
  EXPECT_EQ(queued[0].msg, kActorMsgHitNoFlinch);
  EXPECT_EQ(queued[0].total, 1);
  // 273: a single hit with the damage as its total.
  target.m_delayedMsgs.clear();
  Use(user, Skill(273, 20, 4, 1, 50));
  ASSERT_EQ(Queued(target).size(), 1u);
  EXPECT_EQ(Queued(target)[0].total, 50);
}

TEST_F(ActorSkillsTest, HitEffectsByRowsByRangeAndBySkill) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  struct Case {
    int32_t skill, damage, effect1, effect2;
  };
  for (const Case& c : {Case{7, 10, 49, -1}, Case{6, 10, 0, -1}, Case{420, 10, -1, -1}, Case{500, 10, -1, -1},
                        Case{54, 10, 152, -1}, Case{54, 0, 0, -1}, Case{2307, 10, -1, 1411}, Case{190, 10, 180, -1}}) {
    target.m_delayedMsgs.clear();
    Use(user, Skill(c.skill, 20, 4, 1, c.damage));
    const std::vector<HitRecord> queued = Queued(target);
    ASSERT_EQ(queued.size(), 1u) << c.skill;
    EXPECT_EQ(queued[0].effect1, c.effect1) << c.skill;
    EXPECT_EQ(queued[0].effect2, c.effect2) << c.skill;
  }
  // Skill 170 hits as type 10, with no further hits.
  target.m_delayedMsgs.clear();
  Use(user, Skill(170, 20, 8, 1, 300));
  ASSERT_EQ(Queued(target).size(), 1u);
  EXPECT_EQ(Queued(target)[0].msg, kActorMsgHitMarked);
}

TEST_F(ActorSkillsTest, TheFurtherHitsOfSomeSkillsChangeFromHitToHit) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  Use(user, Skill(2213, 20, 8, 4, 400));
  std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 4u);
  EXPECT_EQ(queued[1].effect1, 1416);
  EXPECT_EQ(queued[1].effect2, 1417);
  EXPECT_EQ(queued[2].effect1, -1);
  EXPECT_EQ(queued[3].effect1, 1416);
  InstanceCClientContext()->m_actorView.m_classEffectVariant = 1;
  target.m_delayedMsgs.clear();
  Use(user, Skill(2213, 20, 8, 2, 400));
  EXPECT_EQ(Queued(target)[1].effect1, 1537);
  EXPECT_EQ(Queued(target)[1].effect2, 1538);
  // 2022: the user strikes its pose with each further hit, and each hit turns the target.
  target.m_delayedMsgs.clear();
  user.m_delayedMsgs.clear();
  Use(user, Skill(2022, 20, 8, 8, 800));
  queued = Queued(target);
  ASSERT_EQ(queued.size(), 8u);
  EXPECT_EQ(queued[1].effect2, 122);
  EXPECT_EQ(queued[7].effect1, 1);
  EXPECT_EQ(queued[6].effect1, 0);
  const std::vector<HitRecord> poses = Queued(user);
  ASSERT_EQ(poses.size(), 7u);
  EXPECT_EQ(poses[0].msg, kActorMsgAttackPose);
  EXPECT_EQ(poses[0].effect2, 122);
}

TEST_F(ActorSkillsTest, TheExtrasAfterTheFirstHit) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  InstanceCClientContext()->m_actorView.m_actorScriptTimes[10] = 1234;
  TakeSounds();
  Use(user, Skill(2329, 20, 4, 1, 50));
  EXPECT_EQ(user.m_scriptTicksPerStep, 6);
  EXPECT_EQ(user.m_scriptPairActive, 1);
  EXPECT_EQ(user.m_scriptEndTime, clock.Milliseconds() + 1234);
  EXPECT_EQ(std::count(gameMessages.begin(), gameMessages.end(), 122), 1);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"effect\\SR_FALLENEMPIRE.wav"});
  EXPECT_TRUE(user.HasEffect(886));
  EXPECT_TRUE(user.HasEffect(887));
  // 2328 shakes only while its effect 888 is not on the user.
  gameMessages.clear();
  Use(user, Skill(2328, 20, 4, 1, 50));
  EXPECT_EQ(std::count(gameMessages.begin(), gameMessages.end(), 122), 1);
  EXPECT_TRUE(user.HasEffect(888));
  gameMessages.clear();
  Use(user, Skill(2328, 20, 4, 1, 50));
  EXPECT_EQ(std::count(gameMessages.begin(), gameMessages.end(), 122), 0);
  // Effects on the target; 271 plays its arrival sequence after the next walk.
  Use(user, Skill(2559, 20, 4, 1, 50));
  EXPECT_TRUE(target.HasEffect(262));
  EXPECT_TRUE(target.HasEffect(273));
  Use(user, Skill(271, 20, 4, 1, 50));
  EXPECT_EQ(user.m_playArrivalSequence, 1);
}

TEST_F(ActorSkillsTest, TheBirdFliesTowardTheTargetOfSkill129) {
  SkillActor& user = Actor(10, 4001);
  SkillActor& target = Actor(20, 1002);
  target.m_pos = {30, 0, 40};
  SkillActor& bird = Actor(30, 1002);
  user.m_linkedObjects[0] = &bird;
  Use(user, Skill(129, 20, 4, 1, 50));
  ASSERT_EQ(bird.aimedAt.size(), 1u);
  EXPECT_EQ(bird.aimedAt[0].x, 30.0f);
  EXPECT_EQ(bird.aimedAt[0].z, 40.0f);
  user.m_linkedObjects[0] = nullptr;
}

TEST_F(ActorSkillsTest, GroundSkill478LaunchesByItsLevel) {
  SkillActor& user = Actor(10, 4001);
  for (int32_t level : {5, 6, 10}) UseOnCell(user, 478, level);
  EXPECT_EQ(Launched(), (std::vector<int32_t>{497, 498, 499}));
  EXPECT_EQ(launches[0].duration, GetEffectDuration(497) + 10);
  EXPECT_EQ(launches[0].at.x, 17.5f);
  EXPECT_EQ(launches[0].at.z, 22.5f);
  EXPECT_EQ(TakeSounds().size(), 3u);
  EXPECT_EQ(user.m_targetGid, 0);
  EXPECT_EQ(user.m_direction, CRenderObject::GetDirectionAngle(0, 0, 17.5f, 22.5f));
}

TEST_F(ActorSkillsTest, GroundEffectsFollowTheVariantSwitch) {
  SkillActor& user = Actor(10, 4001);
  UseOnCell(user, 89, 1);
  UseOnCell(user, 484, 1);
  ASSERT_EQ(Launched(), (std::vector<int32_t>{89, 522}));
  EXPECT_EQ(launches[1].duration, 260);
  InstanceCClientContext()->m_actorView.m_classEffectVariant = 1;
  launches.clear();
  UseOnCell(user, 723, 1);
  ASSERT_EQ(Launched(), std::vector<int32_t>{708});
  EXPECT_EQ(launches[0].duration, GetEffectDuration(89) + 10);
  launches.clear();
  UseOnCell(user, 737, 1);
  EXPECT_EQ(Launched(), (std::vector<int32_t>{885, 377, 377}));
  // A class effect at the point, lifted for 769; a skill without ground effects makes none.
  {
    std::vector<CEffect*> made;
    kestest::ScopedEffectClass probe(1255, [&]() -> CEffect* {
      made.push_back(new CEffect(1255));
      return made.back();
    });
    UseOnCell(user, 769, 1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetPosition().y, 25.0f);
    InstanceCEffectMgr()->ClearAll();
  }
  launches.clear();
  UseOnCell(user, 1, 1);
  EXPECT_TRUE(launches.empty());
}

TEST_F(ActorSkillsTest, SomeGroundSkillsHoldTheLastFrameOfAction88InPlace) {
  SkillActor& user = Actor(10, 4001);
  user.m_direction = 90;
  user.m_state = 0;
  UseOnCell(user, 83, 1);
  EXPECT_EQ(user.m_curAction, 88);
  EXPECT_EQ(user.m_direction, 90.0f);
  EXPECT_EQ(user.m_state, 0);
}

TEST_F(ActorSkillsTest, TheSkillTablesAnswerBySkill) {
  EXPECT_FALSE(SkillShowsActionEffect(15));
  EXPECT_FALSE(SkillShowsActionEffect(5004));
  EXPECT_TRUE(SkillShowsActionEffect(22));
  EXPECT_TRUE(IsSkillInSet(SkillSet::kKeepState, 2579));
  EXPECT_FALSE(IsSkillInSet(SkillSet::kKeepState, 2580));
  ASSERT_NE(FindSkillFirstHit(2592), nullptr);
  EXPECT_EQ(FindSkillFirstHit(2592)->delay, 300);
  EXPECT_EQ(FindSkillFirstHit(1), nullptr);
  EXPECT_EQ(SkillGroundSteps(478).size(), 4u);
  EXPECT_TRUE(SkillExtraSteps(1).empty());
  for (std::span<const SkillStepRow> table : {kSkillExtraSteps, kSkillGroundSteps}) {
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                               [](const SkillStepRow& a, const SkillStepRow& b) { return a.skill < b.skill; }));
  }
}

}  // namespace
