// Attacks, hits and damage numbers: the action's hit records and their times, the
// queue's hit messages, the hit's sound, colour, effects, number, sign and flinch, the digits of a
// number with their lifetime, the miss signs and the attack pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderoptions.h"
#include "actors/actorcombat.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "core/config/clientinfo.h"
#include "core/hooks/gamehooks.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"
#include "world/worldstate.h"

namespace {

struct Logged {
  int message;
  intptr_t a1, a2, a3;
};

// An actor that notes every message it takes, and the ids that reach the status visuals.
template <typename Base>
class Logging : public Base {
 public:
  intptr_t HandleMessage(CGameObject* sender, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    log.push_back({m, a1, a2, a3});
    return Base::HandleMessage(sender, m, a1, a2, a3, a4);
  }
  std::vector<Logged> Of(int message) const {
    std::vector<Logged> found;
    for (const Logged& l : log) {
      if (l.message == message) found.push_back(l);
    }
    return found;
  }
  std::vector<Logged> log;
  std::vector<int> visuals;

 protected:
  intptr_t OnStatusVisualMessage(CGameObject*, int m, intptr_t, intptr_t, intptr_t, intptr_t) override {
    visuals.push_back(m);
    return 0;
  }
};

class PlainActor : public CGameActor {
 public:
  using CGameActor::ShowStatusObjects;
  bool Update() override {
    ProcessDelayedMessages();
    return ProcessState();
  }
};
using HitActor = Logging<PlainActor>;
using LoggingPlayer = Logging<CPlayer>;

struct Digit {
  int32_t kind;
  int32_t glyph;
  uint32_t color;
  int32_t offset;
};

class ActorHitsTest : public kestest::ActorTest {
 protected:
  static constexpr uint32_t kAccount = 500;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
    context = InstanceCClientContext();
    ASSERT_NE(context, nullptr);
    context->m_accountId = kAccount;
    context->m_bMakeMissEffect = 1;
    ActorHooks.createStatusObject = [this](int32_t kind, const CVec3& position, int32_t actorId,
                                           uint8_t) -> CGameObject* {
      statusKinds.push_back(kind);
      // As the game mode makes them: the jumping sign of kind 12 a sign of the hits' mark store.
      if (kind == 12) return HitMarks.AddSign(position, static_cast<CSprRes*>(nullptr), nullptr, 2);
      return MakeSign(kind == 13 ? 17 : kind == 22 ? 25 : 0, position, actorId);
    };
    ActorHooks.createMessageSign = [this](const CVec3& position, uint32_t color, int32_t actorId) -> CGameObject* {
      signColors.push_back(color);
      CMsgEffect* sign = MakeSign(13, position, actorId);
      sign->m_color = color;
      return sign;
    };
    ActorHooks.gameMessage = [this](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
      gameMessages.push_back({message, a1, 0, 0});
      return 0;
    };
  }

  CMsgEffect* MakeSign(int32_t objectKind, const CVec3& position, int32_t actorId) {
    auto* sign = new CMsgEffect();
    world->m_objectList.push_back(sign);
    sign->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, objectKind, 0, 0);
    CVec3 at = position;
    sign->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
    return sign;
  }

  template <typename T = HitActor>
  T& Actor(int32_t gid, int32_t job) {
    auto* actor = new T();
    actor->m_gid = gid;
    actor->SetJob(job);
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  LoggingPlayer& Player(int32_t job = 0) {
    auto* player = new LoggingPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    player->SetJob(job);
    return *player;
  }

  static ActionRecord Action(int32_t target, int32_t type, int32_t count, int32_t damage) {
    ActionRecord a{};
    a.targetId = target;
    a.actionType = type;
    a.count = count;
    a.damage = damage;
    a.cellX = a.cellY = -1;
    a.attackMotion = 432;
    a.attackedMotion = 288;
    return a;
  }
  static HitRecord Hit(int32_t target, int32_t attacker, int32_t msg, int32_t damage) {
    HitRecord h{};
    h.targetId = target;
    h.attackerId = attacker;
    h.msg = msg;
    h.damage = damage;
    h.cellX = h.cellY = -1;
    h.effect1 = -1;
    h.total = 1;
    h.attackedFactor = 1.0f;
    return h;
  }
  static void Send(CGameActor& to, int message, const void* record, intptr_t a2 = 0) {
    to.HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(record), a2, 0, 0);
  }
  static std::vector<HitRecord> Queued(const CGameActor& actor) {
    std::vector<HitRecord> records;
    for (const CGameActor::DelayedMsg& entry : actor.m_delayedMsgs) {
      HitRecord h;
      std::memcpy(&h, entry.record.data(), sizeof h);
      EXPECT_EQ(entry.message, h.msg);
      EXPECT_EQ(entry.dueTime, h.hitTime);
      records.push_back(h);
    }
    return records;
  }
  // The digits of the actor's numbers that it still owns, in the order they were made.
  static std::vector<Digit> Digits(const CGameActor& actor) {
    std::vector<Digit> digits;
    for (const HitMark* mark : HitMarks.MarksOf(actor)) {
      digits.push_back({HitMarks.CourseOf(*mark).kind, mark->glyph, mark->color, mark->offsetX});
    }
    return digits;
  }
  static std::vector<int32_t> Glyphs(const std::vector<Digit>& digits) {
    std::vector<int32_t> glyphs;
    for (const Digit& d : digits) glyphs.push_back(d.glyph);
    return glyphs;
  }
  size_t WorldObjects() const { return world->m_objectList.size(); }
  static size_t StoredDigits() { return HitMarks.MarkCount(); }
  // Runs the world's steps for so many ticks of 24 ms.
  void RunTicks(int ticks) {
    WorldState.g_logicTickCount = 1;
    for (int i = 0; i < ticks; ++i) {
      clock.Sleep(24);
      world->Update();
    }
  }

  CClientContext* context = nullptr;
  std::vector<int32_t> statusKinds;
  std::vector<uint32_t> signColors;
  std::vector<Logged> gameMessages;
};

TEST_F(ActorHitsTest, ACountOutsideOneTo36IsOneHitOfTheWholeDamage) {
  HitActor& attacker = Actor(10, 1002);
  HitActor& target = Actor(20, 1002);
  const ActionRecord a = Action(20, 8, 40, 1000);
  Send(attacker, kActorMsgAction, &a);
  const std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].damage, 1000);
  EXPECT_EQ(queued[0].msg, kActorMsgHit);
  EXPECT_EQ(queued[0].total, 1);
  EXPECT_EQ(queued[0].attackerId, 10);
  EXPECT_EQ(attacker.m_targetGid, 20);
  EXPECT_EQ(attacker.m_state, 2);
}

TEST_F(ActorHitsTest, AMultiHitQueuesRecordsAnIntervalApartWithRunningTotals) {
  HitActor& attacker = Actor(10, 1002);
  HitActor& monster = Actor(20, 1002);
  const ActionRecord a = Action(20, 8, 3, 300);
  Send(attacker, kActorMsgAction, &a);
  const std::vector<HitRecord> queued = Queued(monster);
  ASSERT_EQ(queued.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(queued[i].msg, kActorMsgHitRunningTotal);
    EXPECT_EQ(queued[i].damage, 100);
    EXPECT_EQ(queued[i].total, 100 * static_cast<int32_t>(i + 1));
    if (i) {
      EXPECT_EQ(queued[i].hitTime - queued[i - 1].hitTime, 200u);
    }
  }
  // The monster shows each hit small and the running total, which replaces the last one.
  for (int i = 0; i < 3; ++i) {
    clock.Sleep(200);
    monster.ProcessDelayedMessages();
  }
  const std::vector<Logged> numbers = monster.Of(kActorMsgShowNumber);
  ASSERT_EQ(numbers.size(), 6u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(numbers[2 * i].a1, 100);
    EXPECT_EQ(numbers[2 * i].a3, 21);
    EXPECT_EQ(numbers[2 * i + 1].a1, 100 * static_cast<intptr_t>(i + 1));
    EXPECT_EQ(numbers[2 * i + 1].a2, static_cast<intptr_t>(0xFFFFFF00));
    EXPECT_EQ(numbers[2 * i + 1].a3, 22);
  }
  std::vector<int32_t> totals;
  for (const Digit& d : Digits(monster)) {
    if (d.kind == 22) totals.push_back(d.glyph);
  }
  EXPECT_EQ(totals, (std::vector<int32_t>{0, 0, 3}));  // 300, one total left

  // A player character shows each hit in red as it is.
  PlainActor& other = Actor<PlainActor>(11, 1002);
  HitActor& player = Actor(30, 4001);
  const ActionRecord b = Action(30, 8, 3, 300);
  Send(other, kActorMsgAction, &b);
  for (int i = 0; i < 3; ++i) {
    clock.Sleep(200);
    player.ProcessDelayedMessages();
  }
  const std::vector<Logged> shown = player.Of(kActorMsgShowNumber);
  ASSERT_EQ(shown.size(), 3u);
  for (const Logged& l : shown) {
    EXPECT_EQ(l.a1, 100);
    EXPECT_EQ(l.a2, static_cast<intptr_t>(0xFFFF0000));
    EXPECT_EQ(l.a3, 14);
  }
}

TEST_F(ActorHitsTest, ATwoHandedMultiHitLandsItsMiddleAndLastHitsAtTheirOwnTimes) {
  HitActor& attacker = Actor(10, 4002);
  HitActor& target = Actor(20, 1002);
  ActionRecord a = Action(20, 8, 3, 300);
  a.damage2 = 50;
  Send(attacker, kActorMsgAction, &a);
  const std::vector<HitRecord> queued = Queued(target);
  ASSERT_EQ(queued.size(), 4u);
  const uint32_t first = queued[0].hitTime;
  EXPECT_EQ(queued[1].hitTime, first + 100);
  EXPECT_EQ(queued[2].hitTime, first + 100);
  EXPECT_EQ(queued[3].hitTime, first + 350);
  EXPECT_EQ(queued[1].total, 200);
  EXPECT_EQ(queued[2].total, 300);
  EXPECT_EQ(queued[3].damage, 50);
  EXPECT_EQ(queued[3].total, 350);
}

TEST_F(ActorHitsTest, TheActionTypesThatChangeOnlyTheStateOrNothing) {
  HitActor& attacker = Actor(10, 1002);
  HitActor& target = Actor(20, 1002);
  for (int32_t type : {1, 2, 3, 5, 6, 7, 12, 14, -1, 99}) {
    const ActionRecord a = Action(20, type, 1, 10);
    Send(attacker, kActorMsgAction, &a);
  }
  EXPECT_TRUE(target.m_delayedMsgs.empty());
  // Types 4 and 9 queue 39, 10 queues 93 with the first effect 1, 11 queues 94, 13 queues 148.
  struct Case {
    int32_t type, msg, effect1;
  };
  for (const Case& c :
       {Case{4, 39, -1}, Case{9, 39, -1}, Case{10, 93, 1}, Case{11, 94, -1}, Case{13, 148, 1}, Case{0, 26, -1}}) {
    target.m_delayedMsgs.clear();
    const ActionRecord a = Action(20, c.type, 1, 10);
    Send(attacker, kActorMsgAction, &a);
    const std::vector<HitRecord> queued = Queued(target);
    ASSERT_EQ(queued.size(), 1u) << c.type;
    EXPECT_EQ(queued[0].msg, c.msg) << c.type;
    EXPECT_EQ(queued[0].effect1, c.effect1) << c.type;
  }
}

TEST_F(ActorHitsTest, AnUnknownTargetTakesTheNoTargetStepsAndQueuesNothing) {
  LoggingPlayer& player = Player();
  player.m_pos = {0, 0, 0};
  HitActor& attacker = Actor(10, 1002);
  attacker.m_pos = {10, 0, 0};
  attacker.m_isCasting = 1;
  const ActionRecord a = Action(777, 0, 1, 10);
  Send(attacker, kActorMsgAction, &a);
  EXPECT_EQ(attacker.m_isCasting, 0);
  EXPECT_EQ(attacker.m_targetGid, 777);
  EXPECT_EQ(attacker.m_state, 2);
  // Facing away from the player: toward +x.
  EXPECT_EQ(attacker.m_direction, CRenderObject::GetDirectionAngle(10, 0, 20, 0));
  EXPECT_TRUE(player.m_delayedMsgs.empty());
}

TEST_F(ActorHitsTest, AnAttackOnItselfMakesNoSoundAndNoColour) {
  HitActor& actor = Actor(10, 1002);
  const ActionRecord a = Action(10, 0, 1, 10);
  Send(actor, kActorMsgAction, &a);
  const std::vector<HitRecord> queued = Queued(actor);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].effect2, -2);
  EXPECT_NE(actor.m_state, 2);
  TakeSounds();
  clock.Sleep(5000);
  actor.ProcessDelayedMessages();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(actor.m_useOverrideColor, 0);
  ASSERT_EQ(actor.Of(kActorMsgShowNumber).size(), 1u);

  // Another attacker's hit sounds and flashes.
  HitActor& other = Actor(11, 1002);
  const HitRecord h = Hit(10, 11, kActorMsgHit, 10);
  Send(actor, kActorMsgHit, &h);
  EXPECT_EQ(TakeSounds().size(), 1u);
  EXPECT_EQ(actor.m_useOverrideColor, 1);
  EXPECT_EQ(actor.m_createTime, clock.Milliseconds());
  (void)other;
}

TEST_F(ActorHitsTest, TheAttackersOfSomeJobsCarryTheSecondEffect434) {
  HitActor& attacker = Actor(10, 4046);
  HitActor& target = Actor(20, 1002);
  const ActionRecord a = Action(20, 0, 1, 10);
  Send(attacker, kActorMsgAction, &a);
  ASSERT_EQ(Queued(target).size(), 1u);
  EXPECT_EQ(Queued(target)[0].effect2, 434);
}

TEST_F(ActorHitsTest, NoNumberGainsAndTheirFlinch) {
  HitActor& target = Actor(20, 1002);
  HitActor& attacker = Actor(10, 1002);
  (void)attacker;
  HitRecord h = Hit(20, 10, kActorMsgHit, -29999);
  Send(target, kActorMsgHit, &h);
  EXPECT_TRUE(Digits(target).empty());
  EXPECT_EQ(target.m_state, 4);  // no number, but a hit

  HitActor& healed = Actor(21, 1002);
  h = Hit(21, 10, kActorMsgHit, -50);
  Send(healed, kActorMsgHit, &h);
  const std::vector<Logged> numbers = healed.Of(kActorMsgShowNumber);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].a1, 50);
  EXPECT_EQ(numbers[0].a2, 114);
  EXPECT_EQ(numbers[0].a3, 0);
  EXPECT_EQ(Glyphs(Digits(healed)), (std::vector<int32_t>{0, 5}));
  EXPECT_NE(healed.m_state, 4);
}

TEST_F(ActorHitsTest, AHitWithoutDamageShowsSign95OrTheAttackersMissSign) {
  HitActor& monster = Actor(20, 1002);
  HitActor& attacker = Actor(10, 1002);
  HitRecord h = Hit(20, 10, kActorMsgHitNoDamage, 500);
  Send(monster, kActorMsgHitNoDamage, &h);
  EXPECT_EQ(monster.Of(kActorMsgSignKind13).size(), 1u);
  EXPECT_TRUE(monster.Of(kActorMsgShowNumber).empty());
  EXPECT_EQ(statusKinds, std::vector<int32_t>{13});
  ASSERT_EQ(monster.m_statusObjects.size(), 1u);

  // A miss: a monster's attacker shows a white sign, a player character's a red one.
  h = Hit(20, 10, kActorMsgHit, 0);
  Send(monster, kActorMsgHit, &h);
  HitActor& fighter = Actor(11, 4001);
  h = Hit(20, 11, kActorMsgHit, 0);
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(signColors, (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFF0000}));
  EXPECT_EQ(attacker.m_missSignCount, 1);
  EXPECT_EQ(fighter.m_missSignCount, 1);
  EXPECT_EQ(attacker.m_statusObjects.size(), 1u);
  // Without the miss-sign switch, none.
  context->m_bMakeMissEffect = 0;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(signColors.size(), 2u);
  // A hit by another attacker clears the count; the local player's sets its damage.
  h = Hit(11, 10, kActorMsgHit, 7);
  Send(fighter, kActorMsgHit, &h);
  EXPECT_EQ(fighter.m_missSignCount, 0);
}

TEST_F(ActorHitsTest, APlayerHidingFromAMonsterShowsEffect336InsteadOfTheMiss) {
  LoggingPlayer& player = Player(1);
  HitActor& monster = Actor(10, 1002);
  GetContextHooks().hasStatusIcon = [](int32_t status) { return status == 104; };
  HitRecord h = Hit(static_cast<int32_t>(kAccount), 10, kActorMsgHit, 0);
  Send(player, kActorMsgHit, &h);
  EXPECT_EQ(player.visuals, std::vector<int>{kActorMsgPlayEffect336});
  EXPECT_TRUE(monster.Of(kActorMsgShowMiss).empty());
  // The local player's damage is kept on its target.
  h = Hit(10, static_cast<int32_t>(kAccount), kActorMsgHit, 77);
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.m_lastPlayerDamage, 77);
}

TEST_F(ActorHitsTest, Sign95ForMessage94AndTheSignsOfMarkedHits) {
  HitActor& monster = Actor(20, 1002);
  HitActor& attacker = Actor(10, 1002);
  (void)attacker;
  HitRecord h = Hit(20, 10, kActorMsgHitMarked, 40);
  Send(monster, kActorMsgHitMarked, &h);
  ASSERT_EQ(monster.Of(kActorMsgShowNumber).size(), 1u);
  EXPECT_EQ(monster.Of(kActorMsgShowNumber)[0].a3, 16);
  EXPECT_EQ(monster.Of(kActorMsgShowNumber)[0].a2, static_cast<intptr_t>(0xFFFFFF00));
  EXPECT_EQ(monster.Of(kActorMsgSignKind12).size(), 1u);
  monster.log.clear();
  h = Hit(20, 10, kActorMsgMultiHitMarked, 40);
  h.total = 80;
  Send(monster, kActorMsgMultiHitMarked, &h);
  const std::vector<int> order = [&] {
    std::vector<int> ids;
    for (const Logged& l : monster.log) {
      if (l.message == kActorMsgSignKind12 || l.message == kActorMsgShowNumber) ids.push_back(l.message);
    }
    return ids;
  }();
  EXPECT_EQ(order, (std::vector<int>{92, 88, 88}));
  EXPECT_EQ(monster.Of(kActorMsgShowNumber)[1].a1, 80);
  monster.log.clear();
  h = Hit(20, 10, kActorMsgSkillHitBlueSign, 40);
  h.total = 120;
  Send(monster, kActorMsgSkillHitBlueSign, &h);
  EXPECT_EQ(monster.Of(kActorMsgSignKind22).size(), 1u);
  EXPECT_EQ(monster.Of(kActorMsgShowNumber)[0].a1, 120);
  // Blue numbers.
  monster.log.clear();
  h = Hit(20, 10, kActorMsgHit, 40);
  h.blue = 1;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.Of(kActorMsgShowNumber)[0].a2, static_cast<intptr_t>(0xFF1E90FF));
}

TEST_F(ActorHitsTest, TheQueueTurnsTotalsIntoTheirHitMessagesAndTakesOnlyHits) {
  HitActor& target = Actor(20, 1002);
  HitRecord h = Hit(20, 10, kActorMsgHit, 5);
  Send(target, kActorMsgQueueHit, &h, 0);
  Send(target, kActorMsgQueueHit, &h, 30);
  h.msg = kActorMsgMultiHitMarked;
  Send(target, kActorMsgQueueHit, &h, 40);
  h.msg = kActorMsgHit;
  Send(target, kActorMsgQueueSkillHitBlueSign, &h, 50);
  Send(target, kActorMsgQueueSkillHitTotal, &h, 60);
  Send(target, kActorMsgQueueSkillHitTotal, &h, 0);
  std::vector<int32_t> messages, totals;
  for (const HitRecord& r : Queued(target)) messages.push_back(r.msg), totals.push_back(r.total);
  EXPECT_EQ(messages, (std::vector<int32_t>{26, 111, 148, 129, 132, 26}));
  EXPECT_EQ(totals, (std::vector<int32_t>{1, 30, 40, 50, 60, 1}));
  // A record that names no hit (an entry message, whose record is longer) never comes back.
  target.m_delayedMsgs.clear();
  for (int32_t msg : {3, 4, 5, 6, 11, 37, 121, 0, -1}) {
    h.msg = msg;
    Send(target, kActorMsgQueueHit, &h, 0);
  }
  EXPECT_TRUE(target.m_delayedMsgs.empty());
  h.msg = kActorMsgAttackPose;
  Send(target, kActorMsgQueueHit, &h, 0);
  EXPECT_EQ(target.m_delayedMsgs.size(), 1u);
  // A null record is nothing.
  target.HandleMessage(nullptr, kActorMsgQueueHit, 0, 5, 0, 0);
  target.HandleMessage(nullptr, kActorMsgHit, 0, 5, 0, 0);
  target.HandleMessage(nullptr, kActorMsgAction, 0, 5, 0, 0);
  EXPECT_EQ(target.m_delayedMsgs.size(), 1u);
}

TEST_F(ActorHitsTest, AQueuedHitGivesTheCombatLineItsAttackerAndDamage) {
  HitActor& monster = Actor(20, 1002);
  HitRecord h = Hit(static_cast<int32_t>(kAccount), 10, kActorMsgHit, 12);
  h.hitTime = clock.Milliseconds();
  monster.QueueHitRecord(h);
  ASSERT_EQ(monster.m_delayedMsgs.size(), 1u);
  EXPECT_EQ(monster.m_delayedMsgs.front().source, 10);
  EXPECT_EQ(monster.m_delayedMsgs.front().value, 12);
  EXPECT_EQ(monster.m_delayedMsgs.front().targetGid, static_cast<int32_t>(kAccount));
  EXPECT_GE(monster.m_delayedMsgs.front().record.size(), CGameActor::kDelayedRecordWords);
}

TEST_F(ActorHitsTest, TheLastQueuedHitEndsInDeath) {
  HitActor& monster = Actor(20, 1002);
  HitRecord h = Hit(20, 10, kActorMsgHit, 5);
  h.hitTime = clock.Milliseconds() + 10;
  Send(monster, kActorMsgQueueHit, &h);
  h.hitTime += 100;
  Send(monster, kActorMsgQueueHit, &h);
  monster.m_dieAfterQueue = 1;
  clock.Sleep(10);
  monster.ProcessDelayedMessages();
  EXPECT_NE(monster.m_state, 3);
  clock.Sleep(100);
  monster.ProcessDelayedMessages();
  EXPECT_EQ(monster.m_state, 3);
}

TEST_F(ActorHitsTest, TheFlinchTakesTheFactorAndAFactorOfZeroOrLessLeavesTheSpeed) {
  HitActor& monster = Actor(20, 1002);
  for (float factor : {0.0f, -2.0f}) {
    monster.m_state = 0;
    monster.m_motionSpeed = 3.0f;
    HitRecord h = Hit(20, 10, kActorMsgHit, 5);
    h.attackedFactor = factor;
    Send(monster, kActorMsgHit, &h);
    EXPECT_EQ(monster.m_state, 4);
    EXPECT_EQ(monster.m_motionSpeed, 3.0f) << factor;
  }
  monster.m_state = 0;
  HitRecord h = Hit(20, 10, kActorMsgHit, 5);
  h.attackedFactor = 0.5f;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.m_motionSpeed, 0.5f);
  monster.m_state = 0;
  h.attackedFactor = 2.5f;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.m_playCount, 2.5f);
  // No flinch for 39 and 97, nor for the dead.
  for (int m : {kActorMsgHitNoFlinch, kActorMsgSkillHitNoFlinch}) {
    monster.m_state = 0;
    h.msg = m;
    Send(monster, m, &h);
    EXPECT_EQ(monster.m_state, 0) << m;
  }
  // A player character attacking keeps attacking.
  HitActor& fighter = Actor(21, 4001);
  fighter.m_state = 2;
  h = Hit(21, 10, kActorMsgHit, 5);
  Send(fighter, kActorMsgHit, &h);
  EXPECT_EQ(fighter.m_state, 2);
}

TEST_F(ActorHitsTest, SkillHitsChooseTheirColourAndTheSlideTakesTheCell) {
  HitActor& monster = Actor(20, 1002);
  monster.m_pos = {1, 0, 2};
  HitRecord h = Hit(20, 10, kActorMsgSkillHit, 5);
  for (const auto& [effect2, color] :
       {std::pair{198, 0xFF042BA4u}, std::pair{184, 0xFF505050u}, std::pair{7, 0xFFFF0000u}}) {
    h.effect2 = effect2;
    Send(monster, kActorMsgSkillHit, &h);
    EXPECT_EQ(monster.m_overrideColor, color);
  }
  EXPECT_EQ(monster.m_slideTo[0], 1.0f);
  EXPECT_EQ(monster.m_slideTo[1], 2.0f);
  h.cellX = 3, h.cellY = 4;
  h.msg = kActorMsgHit;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.m_slideTo[0], 17.5f);
  EXPECT_EQ(monster.m_slideTo[1], 22.5f);
}

TEST_F(ActorHitsTest, TheSecondEffect122TurnsTheTargetAndOtherEffectsLaunch) {
  HitActor& monster = Actor(20, 1002);
  monster.m_direction = 300;
  HitRecord h = Hit(20, 10, kActorMsgHit, 5);
  h.effect2 = 122;
  Send(monster, kActorMsgHit, &h);
  EXPECT_EQ(monster.m_direction, 30.0f);
  h.effect1 = 0;
  h.effect2 = 30;
  Send(monster, kActorMsgHit, &h);
  EXPECT_TRUE(monster.HasEffect(0));
  EXPECT_TRUE(monster.HasEffect(30));
}

TEST_F(ActorHitsTest, TheScatteredSparkLandsNearTheActorAtARandomAngle) {
  // The probe keeps the turn it is given.
  class TurnedEffect final : public CEffect {
   public:
    TurnedEffect() : CEffect(1567) {}
    void SetRotation(float degrees) override { m_turn = degrees; }
    float m_turn = -1.0f;
  };
  std::vector<TurnedEffect*> sparks;
  kestest::ScopedEffectClass probe(1567, [&]() -> CEffect* {
    auto* effect = new TurnedEffect();
    sparks.push_back(effect);
    return effect;
  });
  HitActor& monster = Actor(20, 1002);
  monster.m_pos = {100, 50, 200};
  SRand(7);
  for (int i = 0; i < 20; ++i) {
    HitRecord h = Hit(20, 10, kActorMsgHit, 5);
    h.effect1 = 1567;
    Send(monster, kActorMsgHit, &h);
  }
  ASSERT_EQ(sparks.size(), 20u);
  for (const TurnedEffect* spark : sparks) {
    EXPECT_LE(std::abs(spark->GetPosition().x - 100), 9.0f);
    EXPECT_LE(std::abs(spark->GetPosition().y - 50), 9.0f);
    EXPECT_EQ(spark->GetPosition().z, 200.0f);
    EXPECT_GE(spark->m_turn, 0.0f);
    EXPECT_LT(spark->m_turn, 360.0f);
  }
  InstanceCEffectMgr()->ClearAll();
}

TEST_F(ActorHitsTest, ABigNumberIsAbbreviatedWithTheSwitchAndCappedWithout) {
  HitActor& monster = Actor(20, 1002);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 123456789, 0xFFFFFFFF, 14, 0);
  EXPECT_EQ(Glyphs(Digits(monster)), (std::vector<int32_t>{9, 9, 9, 9, 9, 9}));
  HitActor& other = Actor(21, 1002);
  context->m_actorView.m_abbreviateNumbers = 1;
  other.HandleMessage(nullptr, kActorMsgShowNumber, 123456789, 0xFFFFFFFF, 14, 0);
  EXPECT_EQ(Glyphs(Digits(other)), (std::vector<int32_t>{11, 3, 2, 1}));
  HitActor& third = Actor(22, 1002);
  third.HandleMessage(nullptr, kActorMsgShowNumber, 1234567, 0xFFFFFFFF, 14, 0);
  const std::vector<Digit> digits = Digits(third);
  EXPECT_EQ(Glyphs(digits), (std::vector<int32_t>{10, 4, 3, 2, 1}));
  std::vector<int32_t> offsets;
  for (const Digit& d : digits) offsets.push_back(d.offset);
  EXPECT_EQ(offsets, (std::vector<int32_t>{16, 8, 0, -8, -16}));
  HitActor& fourth = Actor(23, 1002);
  fourth.HandleMessage(nullptr, kActorMsgShowNumber, -5, 0xFFFFFFFF, 14, 0);
  EXPECT_EQ(Glyphs(Digits(fourth)), std::vector<int32_t>{0});
}

TEST_F(ActorHitsTest, NumbersOnRuleMapsShowOnlyToAdministrators) {
  Hooks().mapRuleFlagA = [] { return 1; };
  HitActor& monster = Actor(20, 1002);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 55, 0xFFFFFFFF, 14, 0);
  EXPECT_TRUE(Digits(monster).empty());
  ClientInfo.AdminAccountIds = {static_cast<int32_t>(kAccount)};
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 55, 0xFFFFFFFF, 14, 0);
  EXPECT_EQ(Digits(monster).size(), 2u);
}

TEST_F(ActorHitsTest, APlayerUnderStatus34SeesARandomNumber) {
  LoggingPlayer& player = Player();
  GetContextHooks().hasStatusIcon = [](int32_t status) { return status == 347; };
  player.HandleMessage(nullptr, kActorMsgShowNumber, 3, 0xFFFFFFFF, 14, 0);
  const std::vector<Digit> digits = Digits(player);
  ASSERT_EQ(digits.size(), 5u);
  int32_t value = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) value = value * 10 + it->glyph;
  EXPECT_GE(value, 10000);
  EXPECT_LE(value, 32000);
}

TEST_F(ActorHitsTest, ARunningTotalReplacesTheLastAndDigitsEndByTheirTime) {
  HitActor& monster = Actor(20, 1002);
  const size_t objects = WorldObjects();
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 123, 0xFFFFFFFF, 22, 0);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 45, 0xFFFFFFFF, 22, 0);
  EXPECT_EQ(Glyphs(Digits(monster)), (std::vector<int32_t>{5, 4}));
  // The digits are records of the store, no scene objects, and no objects the actor lists.
  EXPECT_EQ(WorldObjects(), objects);
  EXPECT_TRUE(monster.m_statusObjects.empty());
  // The old total is no longer drawn and leaves the store at its next step.
  size_t ended = 0;
  for (const HitMark& mark : HitMarks.Marks()) {
    if (!mark.ended) continue;
    ++ended;
    EXPECT_EQ(mark.visible, 0);
    EXPECT_EQ(mark.owner, nullptr);
  }
  EXPECT_EQ(ended, 3u);
  WorldState.g_logicTickCount = 1;
  world->Update();
  EXPECT_EQ(StoredDigits(), 2u);
  for (const HitMark* mark : HitMarks.MarksOf(monster)) {
    EXPECT_EQ(mark->scale, 0.5f);
    EXPECT_EQ(mark->owner, &monster);
  }
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 7, 0xFFFFFFFF, 14, 0);
  EXPECT_EQ(StoredDigits(), 3u);
  // No tick in a frame: nothing moves, nothing ends.
  WorldState.g_logicTickCount = 0;
  clock.Sleep(5000);
  world->Update();
  EXPECT_EQ(StoredDigits(), 3u);
  // The jumping digit ends after 70 frames, the total after 120.
  clock.Sleep(0u - 5000u);
  RunTicks(71);
  EXPECT_EQ(Glyphs(Digits(monster)), (std::vector<int32_t>{5, 4}));
  RunTicks(50);
  EXPECT_EQ(StoredDigits(), 0u);
  EXPECT_EQ(WorldObjects(), objects);
}

TEST_F(ActorHitsTest, ANumberOfAKindThatIsNoNumberMakesNothing) {
  HitActor& monster = Actor(20, 1002);
  const size_t objects = WorldObjects();
  for (int32_t kind : {1, 13, 15, 25, 113})
    monster.HandleMessage(nullptr, kActorMsgShowNumber, 42, 0xFFFFFFFF, kind, 0);
  EXPECT_EQ(StoredDigits(), 0u);
  EXPECT_EQ(WorldObjects(), objects);
  EXPECT_TRUE(monster.m_statusObjects.empty());
  // A gain is a number only in the gain colour.
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 42, 0xFFFFFFFF, 0, 0);
  EXPECT_EQ(StoredDigits(), 0u);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 42, CMsgEffect::kGainColorValue, 0, 0);
  ASSERT_EQ(StoredDigits(), 2u);
  EXPECT_EQ(HitMarks.Marks().front().markType, 114);
  EXPECT_EQ(HitMarks.Marks().front().color, CMsgEffect::kGainColor);
}

TEST_F(ActorHitsTest, ATotalOfOneActorLeavesAnothersAlone) {
  HitActor& monster = Actor(20, 1002);
  HitActor& other = Actor(21, 1002);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 12, 0xFFFFFFFF, 22, 0);
  other.HandleMessage(nullptr, kActorMsgShowNumber, 3, 0xFFFFFFFF, 22, 0);
  other.HandleMessage(nullptr, kActorMsgShowNumber, 4, 0xFFFFFFFF, 22, 0);
  EXPECT_EQ(Glyphs(Digits(monster)), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(Glyphs(Digits(other)), std::vector<int32_t>{4});
  // A number of another kind is no total: the next total leaves it.
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 9, 0xFFFFFFFF, 21, 0);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 5, 0xFFFFFFFF, 22, 0);
  EXPECT_EQ(Glyphs(Digits(monster)), (std::vector<int32_t>{9, 5}));
}

TEST_F(ActorHitsTest, ADigitOutlivingItsActorGoesOnAlone) {
  HitActor& monster = Actor(20, 1002);
  monster.m_pos = {0, 0, 0};
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 9, 0xFFFFFFFF, 14, 0);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 8, 0xFFFFFFFF, 22, 0);
  ASSERT_EQ(Digits(monster).size(), 2u);
  world->m_actorList.remove(&monster);
  world->m_objectList.remove(&monster);
  delete &monster;
  ASSERT_EQ(StoredDigits(), 2u);
  for (const HitMark& mark : HitMarks.Marks()) EXPECT_EQ(mark.owner, nullptr);
  // A new actor at the same place takes nothing of the gone one's (its total stays).
  HitActor& next = Actor(21, 1002);
  next.HandleMessage(nullptr, kActorMsgShowNumber, 7, 0xFFFFFFFF, 22, 0);
  EXPECT_EQ(StoredDigits(), 3u);
  RunTicks(10);
  EXPECT_EQ(StoredDigits(), 3u);
  RunTicks(70);
  EXPECT_EQ(StoredDigits(), 2u);  // the totals last longer
}

// A crowd's actors number on through many ticks (their oldest digits gone, holes closed): each that
// goes leaves every digit it still had going on alone, and every other actor's digits its own.
TEST_F(ActorHitsTest, EachActorOfACrowdThatGoesLeavesItsDigitsAloneAndTheOthersTheirs) {
  struct Numbering {
    int32_t gid;
    int32_t kind;
    int every;  // ticks between its numbers
  };
  const std::vector<Numbering> crowd = {{20, 14, 3}, {21, 22, 5}, {22, 16, 2}, {23, 22, 1}, {24, 21, 7}};
  std::vector<HitActor*> actors;
  for (const Numbering& n : crowd) actors.push_back(&Actor(n.gid, 1002));
  WorldState.g_logicTickCount = 1;
  for (int tick = 1; tick <= 300; ++tick) {
    for (size_t i = 0; i < crowd.size(); ++i) {
      if (tick % crowd[i].every == 0) {
        actors[i]->HandleMessage(nullptr, kActorMsgShowNumber, 100 + tick, 0xFFFFFFFF, crowd[i].kind, 0);
      }
    }
    RunTicks(1);
  }
  // Through the holes closed meanwhile, each running total replaced the one before: an actor keeps
  // one, a single number of consecutive digits.
  for (size_t i = 0; i < crowd.size(); ++i) {
    if (crowd[i].kind != 22) continue;
    std::vector<uint64_t> serials;
    for (const HitMark* mark : HitMarks.MarksOf(*actors[i])) {
      if (HitMarks.CourseOf(*mark).kind == 22 && !mark->ended) serials.push_back(mark->serial);
    }
    ASSERT_FALSE(serials.empty()) << "actor " << crowd[i].gid;
    EXPECT_EQ(serials.back() - serials.front() + 1, serials.size()) << "actor " << crowd[i].gid;
    for (const HitMark& mark : HitMarks.Marks()) {
      if (mark.serial == serials.front()) {
        EXPECT_EQ(mark.follows, 0) << "actor " << crowd[i].gid;
      }
    }
  }
  auto owners = [] {
    std::vector<std::pair<uint64_t, const CRenderObject*>> of;
    for (const HitMark& mark : HitMarks.Marks()) of.emplace_back(mark.serial, mark.owner);
    return of;
  };
  for (size_t going : {3u, 0u, 4u, 1u, 2u}) {
    const CRenderObject* gone = actors[going];
    auto expected = owners();
    size_t owned = 0;
    for (auto& [serial, owner] : expected) {
      if (owner != gone) continue;
      owner = nullptr;
      ++owned;
    }
    EXPECT_GT(owned, 0u) << "actor " << crowd[going].gid;
    world->m_actorList.remove(actors[going]);
    world->m_objectList.remove(actors[going]);
    delete actors[going];
    EXPECT_EQ(owners(), expected) << "actor " << crowd[going].gid;
  }
}

TEST_F(ActorHitsTest, HiddenStatusObjectsHideTheActorsDigits) {
  HitActor& monster = Actor(20, 1002);
  HitActor& other = Actor(21, 1002);
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 12, 0xFFFFFFFF, 14, 0);
  other.HandleMessage(nullptr, kActorMsgShowNumber, 3, 0xFFFFFFFF, 14, 0);
  monster.ShowStatusObjects(false);
  for (const HitMark& mark : HitMarks.Marks()) EXPECT_EQ(mark.visible, mark.owner == &monster ? 0 : 1);
  monster.ShowStatusObjects(true);
  for (const HitMark& mark : HitMarks.Marks()) EXPECT_EQ(mark.visible, 1);
}

TEST_F(ActorHitsTest, TheDigitsJumpAwayFromWhereTheActorFacesAndFade) {
  HitActor& monster = Actor(20, 1002);
  monster.m_pos = {0, 0, 0};
  monster.m_direction = 45;
  monster.HandleMessage(nullptr, kActorMsgShowNumber, 9, 0xFFFFFFFF, 14, 0);
  ASSERT_EQ(StoredDigits(), 1u);
  const HitMark* digit = &HitMarks.Marks().front();
  EXPECT_EQ(digit->scale, 5.0f);
  EXPECT_EQ(digit->pos.y, -12.0f);
  EXPECT_EQ(digit->depthBias, -2);
  RunTicks(30);
  digit = &HitMarks.Marks().front();
  EXPECT_NEAR(digit->pos.x, -0.8f * 10 - 2.4f, 1e-3f);
  EXPECT_NEAR(digit->pos.z, 0.8f * 10 + 2.4f, 1e-3f);
  EXPECT_EQ(digit->scale, 1.2f);
  EXPECT_EQ(digit->color >> 24, 148u);  // 250 - 3.4 x 30
}

// The corners of the quads of the queued frame.
struct DigitCorner {
  float x, y, z, rhw;
  uint32_t diffuse;
  bool operator==(const DigitCorner&) const = default;
};

class StoredDigitTest : public ActorHitsTest {
 protected:
  void SetUp() override {
    ActorHitsTest::SetUp();
    spr = MakeSpr(10, 10);
    act = MakeAct(kestest::SimpleAct({std::vector<int>(12, -1)}, {}));
    HitMarks.UseDigitResources(spr, act);
  }
  void TearDown() override {
    HitMarks.UseDigitResources(nullptr, nullptr);
    ActorHitsTest::TearDown();
  }
  std::vector<DigitCorner> Corners() {
    std::vector<DigitCorner> out;
    for (const auto& draw : Flush()) {
      for (const auto& v : draw.vertices) out.push_back({v.x, v.y, v.z, v.rhw, v.diffuse});
    }
    return out;
  }
  // The digits of a number in kind 21 over the actor as message effects, made as the hits make
  // them: from the last digit, the k-th of n moved 4(n - 1) - 8k sprite pixels (a lone digit: none).
  std::vector<CMsgEffect> DigitObjects(CGameActor& owner, int32_t number = 34, int32_t kind = 21,
                                       uint32_t color = 0xFFFFFF00) {
    std::vector<int32_t> glyphs;
    for (int32_t rest = number; glyphs.empty() || rest > 0; rest /= 10) glyphs.push_back(rest % 10);
    const auto n = static_cast<int32_t>(glyphs.size());
    std::vector<CMsgEffect> objects(glyphs.size());
    for (int32_t k = 0; k < n; ++k) {
      CMsgEffect& digit = objects[static_cast<size_t>(k)];
      digit.m_color = color;
      digit.HandleMessage(nullptr, CMsgEffect::kMsgBind, owner.m_gid, kind, 0, 0);
      digit.HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&owner.m_pos),
                          glyphs[static_cast<size_t>(k)], 4 * (n - 1) - 8 * k, 0);
      digit.HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
      digit.m_isGroundLit = 0;
      digit.UseResources(spr, act);
    }
    return objects;
  }

  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
};

// A stored digit steps and draws as the message effect it stands for would: the same quads, for a
// lone digit (drawn at its anchor) as for the moved digits of longer numbers.
TEST_F(StoredDigitTest, AStoredDigitStepsAndDrawsAsItsMessageEffect) {
  for (const int32_t number : {7, 34, 905}) {
    HitMarks.Clear();
    HitMarks.UseDigitResources(spr, act);
    HitActor& monster = Actor(20, 1002);
    monster.m_pos = {0, 12, 100};
    monster.m_direction = 100;
    monster.HandleMessage(nullptr, kActorMsgShowNumber, number, 0xFFFFFF00, 21, 0);
    std::vector<CMsgEffect> objects = DigitObjects(monster, number);
    WorldState.g_logicTickCount = 1;
    for (int tick = 0; tick < 12; ++tick) {
      clock.Sleep(24);
      monster.m_pos.x += 0.5f;
      world->Update();
      for (CMsgEffect& digit : objects) digit.Update();
    }
    ASSERT_EQ(StoredDigits(), objects.size()) << number;
    HitMarks.Render(CMatrix());
    const std::vector<DigitCorner> stored = Corners();
    for (CMsgEffect& digit : objects) digit.Render(CMatrix());
    const std::vector<DigitCorner> drawn = Corners();
    ASSERT_FALSE(drawn.empty()) << number;
    EXPECT_EQ(stored, drawn) << number;
    for (CMsgEffect& digit : objects) digit.HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
    // A hidden digit is not drawn.
    monster.ShowStatusObjects(false);
    HitMarks.Render(CMatrix());
    EXPECT_TRUE(Corners().empty()) << number;
    world->m_actorList.remove(&monster);
    world->m_objectList.remove(&monster);
    delete &monster;
  }
}

// Numbers of different lives made over time (hits' digits ending amid gains that last longer, on
// two moving actors) step and draw as their message effects over their whole lives: the digits
// gone leave holes among those going on until the store closes them, and neither the holes nor
// their closing changes what is drawn, or in what order.
TEST_F(StoredDigitTest, DigitsGoingAmidLongerOnesDrawAsTheirMessageEffects) {
  HitActor& first = Actor(20, 1002);
  HitActor& second = Actor(21, 1002);
  first.m_pos = {-6, 40, 100};
  second.m_pos = {6, 40, 100};
  second.m_direction = 200;
  struct Made {
    CGameActor* owner;
    int32_t number, kind;
    uint32_t color;
  };
  std::vector<std::vector<CMsgEffect>> objects;
  std::vector<bool> going;
  bool holes = false;
  WorldState.g_logicTickCount = 1;
  for (int tick = 0; tick < 200; ++tick) {
    if (tick % 6 == 0 && tick < 80) {
      // A gain (120 ticks) every third number, hits' numbers (70 ticks) between.
      const bool gain = tick % 18 == 0;
      const Made made{tick % 12 == 0 ? &first : &second, 7 + 131 * tick, gain ? 0 : 21,
                      gain ? CMsgEffect::kGainColorValue : 0xFFFFFF00};
      made.owner->HandleMessage(nullptr, kActorMsgShowNumber, made.number, made.color, made.kind, 0);
      objects.push_back(DigitObjects(*made.owner, made.number, made.kind, made.color));
      going.push_back(true);
    }
    clock.Sleep(24);
    first.m_pos.x += 0.05f;
    second.m_pos.z -= 0.05f;
    world->Update();
    size_t live = 0;
    for (size_t n = 0; n < objects.size(); ++n) {
      if (!going[n]) continue;
      for (CMsgEffect& digit : objects[n]) going[n] = digit.Update() && going[n];
      if (going[n]) live += objects[n].size();
    }
    ASSERT_EQ(StoredDigits(), live) << "tick " << tick;
    holes = holes || HitMarks.Marks().size() > live;
    HitMarks.Render(CMatrix());
    const std::vector<DigitCorner> stored = Corners();
    for (size_t n = 0; n < objects.size(); ++n) {
      if (!going[n]) continue;
      for (CMsgEffect& digit : objects[n]) digit.Render(CMatrix());
    }
    const std::vector<DigitCorner> drawn = Corners();
    ASSERT_EQ(stored, drawn) << "tick " << tick;
  }
  EXPECT_TRUE(holes);
  EXPECT_EQ(StoredDigits(), 0u);
  for (auto& number : objects) {
    for (CMsgEffect& digit : number) digit.HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
  }
}

// Digits wholly off the screen are passed over, those reaching into it drawn whole: along a line
// across the screen and past both edges, and behind the eye, the store files what the objects do.
TEST_F(StoredDigitTest, DigitsOffTheScreenArePassedOverAndThoseAtItsEdgesDrawn) {
  size_t shown = 0, passed = 0;
  for (const int32_t number : {7, 34}) {
    for (float z : {100.0f, -40.0f}) {
      for (float x = -300.0f; x <= 300.0f; x += 2.5f) {
        HitMarks.Clear();
        HitMarks.UseDigitResources(spr, act);
        HitActor& monster = Actor(20, 1002);
        monster.m_pos = {x, x / 4, z};
        monster.HandleMessage(nullptr, kActorMsgShowNumber, number, 0xFFFFFF00, 21, 0);
        std::vector<CMsgEffect> objects = DigitObjects(monster, number);
        // The first frame finds the glyphs' layers; the next passes over what lies off the screen.
        HitMarks.Render(CMatrix());
        Flush();
        HitMarks.Render(CMatrix());
        const std::vector<DigitCorner> stored = Corners();
        for (CMsgEffect& digit : objects) digit.Render(CMatrix());
        const std::vector<DigitCorner> drawn = Corners();
        EXPECT_EQ(stored, drawn) << number << " at " << x << ", " << z;
        (drawn.empty() ? passed : shown) += 1;
        for (CMsgEffect& digit : objects) digit.HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
        world->m_actorList.remove(&monster);
        world->m_objectList.remove(&monster);
        delete &monster;
      }
    }
  }
  EXPECT_GT(shown, 0u);
  EXPECT_GT(passed, 0u);
}

TEST_F(ActorHitsTest, ADigitIsDrawnMovedSidewaysByItsPlaceInTheNumber) {
  float lefts[2] = {}, widths[2] = {};
  for (int i = 0; i < 2; ++i) {
    CMsgEffect digit;
    digit.HandleMessage(nullptr, CMsgEffect::kMsgBind, 20, 14, 0, 0);
    const CVec3 at{0, 12, 100};
    digit.HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&at), 3, i == 0 ? 0 : 8, 0);
    ASSERT_TRUE(digit.m_isHitMark);
    EXPECT_EQ(digit.m_curMotion, 3);
    EXPECT_EQ(digit.m_pos.y, 0.0f);
    digit.UseResources(MakeSpr(10, 10), MakeAct(kestest::SimpleAct({{-1, -1, -1, -1}}, {})));
    digit.Render(CMatrix());
    const auto draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    lefts[i] = std::min(draws[0].vertices[0].x, draws[0].vertices[1].x);
    widths[i] = std::fabs(draws[0].vertices[1].x - draws[0].vertices[0].x);
  }
  EXPECT_GT(widths[0], 0.0f);
  EXPECT_NEAR(widths[0], widths[1], 1e-3f);
  // Eight sprite pixels at the digit's zoom (5) and its distance (100).
  const float pixel = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance / 100.0f * 5.0f;
  EXPECT_NEAR(lefts[1] - lefts[0], 8 * pixel, 1e-2f);
  // A glyph outside 0 to 11 shows 0; a kind that is no number takes no glyph.
  CMsgEffect wide;
  wide.HandleMessage(nullptr, CMsgEffect::kMsgBind, 20, 16, 0, 0);
  const CVec3 at{0, 0, 0};
  wide.HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&at), 12, 0, 0);
  EXPECT_EQ(wide.m_curMotion, 0);
  CMsgEffect emotion;
  emotion.HandleMessage(nullptr, CMsgEffect::kMsgBind, 20, 1, 0, 0);
  emotion.HandleMessage(nullptr, CMsgEffect::kMsgDigit, reinterpret_cast<intptr_t>(&at), 5, 0, 0);
  EXPECT_FALSE(emotion.m_isHitMark);
}

TEST_F(ActorHitsTest, TheAttackPoseAndTheTarget) {
  HitActor& actor = Actor(20, 1002);
  actor.HandleMessage(nullptr, kActorMsgSetTarget, 99, 0, 0, 0);
  EXPECT_EQ(actor.m_targetGid, 99);
  actor.m_direction = 0;
  gameMessages.clear();
  actor.HandleMessage(nullptr, kActorMsgAttackPose, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 2);
  EXPECT_EQ(actor.m_curMotion, 4);
  EXPECT_EQ(actor.m_stateStartTime, clock.Milliseconds());
  EXPECT_TRUE(std::any_of(gameMessages.begin(), gameMessages.end(),
                          [](const Logged& l) { return l.message == 12 && l.a1 == 20; }));
  actor.m_dieAfterQueue = 1;
  actor.HandleMessage(nullptr, kActorMsgAttackPose, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 3);
}

// The attack faces the target the action found; a later pose looks its target up anew (here an
// actor that took the gone one's id, elsewhere).
TEST_F(ActorHitsTest, AnAttackFacesItsTargetAndALaterPoseLooksItUpAnew) {
  const std::vector<std::pair<CVec3, CVec3>> places = {
      {{30, 0, 0}, {0, 0, -30}}, {{-12, 0, 40}, {25, 0, 25}}, {{0, 0, 5}, {-5, 0, -5}}};
  for (const auto& [first, second] : places) {
    HitActor& attacker = Actor(10, 1002);
    HitActor* target = &Actor(20, 1002);
    target->m_pos = first;
    auto facing = [&](const CVec3& at) {
      PlainActor probe;
      probe.m_pos = attacker.m_pos;
      probe.FaceToward(at.x, at.z);
      return probe.m_direction;
    };
    const ActionRecord a = Action(20, 0, 1, 10);
    Send(attacker, kActorMsgAction, &a);
    EXPECT_EQ(attacker.m_state, 2);
    EXPECT_EQ(attacker.m_direction, facing(first));
    // Off the world (kept alive here, so that a stale answer would show as the old place).
    world->m_actorList.remove(target);
    world->m_objectList.remove(target);
    const std::unique_ptr<HitActor> gone(target);
    target = &Actor(20, 1002);
    target->m_pos = second;
    attacker.m_state = 0;
    attacker.HandleMessage(nullptr, kActorMsgAttackPose, 0, 0, 0, 0);
    EXPECT_EQ(attacker.m_direction, facing(second));
    world->m_actorList.remove(target);
    world->m_objectList.remove(target);
    delete target;
    world->m_actorList.remove(&attacker);
    world->m_objectList.remove(&attacker);
    delete &attacker;
  }
}

TEST_F(ActorHitsTest, SetMotionSpeedTakesTheCeilingAndTimesOfZeroOrLessPlayAtNormalSpeed) {
  HitActor& actor = Actor(20, 1002);
  for (const auto& [ms, factor] : {std::pair{216, 0.5f}, std::pair{432, 1.0f}, std::pair{1000, 1.0f},
                                   std::pair{0, 1.0f}, std::pair{-50, 1.0f}, std::pair{108, 0.25f}}) {
    actor.SetMotionSpeed(ms);
    EXPECT_EQ(actor.m_speedFactor, factor) << ms;
    EXPECT_EQ(actor.m_attackSpeedFactor, factor) << ms;
  }
  ActorCombat.attackSpeedCeiling = 216;
  actor.SetMotionSpeed(432);
  EXPECT_EQ(actor.m_speedFactor, 0.5f);
}

}  // namespace
