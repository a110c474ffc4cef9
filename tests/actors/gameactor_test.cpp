#include "actors/gameactor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/strparticle.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "world/actorpicknode.h"

namespace {

using kestest::TestActor;

class GameActorTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
  }
  TestActor& Actor() {
    auto* actor = new TestActor();
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
};

TEST_F(GameActorTest, RidingJobsAreStoredAsTheirBaseJobAndDrawnByTheOption) {
  struct Case {
    int32_t set, stored;
    uint32_t option;
    int32_t drawn;
  };
  const Case cases[] = {
      {13, 7, 0, 7},
      {13, 7, 1u << 5, 13},
      {4243, 4243, 0, 4243},
      {4054, 4054, 1u << 23, 4088},
      {4088, 4054, 1u << 23, 4088},
      {4054, 4054, 1u << 19, 4080},
      {1002, 1002, 1u << 12, 22},          // bit 12 whatever the job
      {7, 7, (1u << 16) | (1u << 15), 7},  // 16 with 15 falls through to the job rules
      {7, 7, (1u << 16), 26},
      {4239, 4239, 1u << 15, 4243},
  };
  TestActor& actor = Actor();
  for (const Case& c : cases) {
    actor.m_option = c.option;
    actor.SetJob(c.set);
    EXPECT_EQ(actor.m_job, c.stored) << c.set;
    EXPECT_EQ(actor.GetSpriteJob(), c.drawn) << c.set << " option " << c.option;
  }
  // The free form leaves out the first rules and jobs 4239 and 4241.
  EXPECT_EQ(CGameActor::GetSpriteJobFor(7, 1u << 12 | 1u << 5), 13);
  EXPECT_EQ(CGameActor::GetSpriteJobFor(4239, 1u << 15), 4239);
  EXPECT_EQ(CGameActor::GetSpriteJobFor(4226, 1u << 15), 4238);
}

TEST_F(GameActorTest, MonsterJobBounds) {
  EXPECT_FALSE(CGameActor::IsMonsterJob(1000));
  EXPECT_TRUE(CGameActor::IsMonsterJob(1001));
  EXPECT_TRUE(CGameActor::IsMonsterJob(3998));
  EXPECT_FALSE(CGameActor::IsMonsterJob(3999));
  EXPECT_TRUE(CGameActor::IsMonsterJob(20021));
  EXPECT_FALSE(CGameActor::IsMonsterJob(32000));
  // The context's monster test reads the drawing job.
  TestActor& actor = Actor();
  actor.SetJob(1002);
  EXPECT_TRUE(CClientContext::IsMonster(&actor));
  actor.m_option = 1u << 12;
  EXPECT_FALSE(CClientContext::IsMonster(&actor));
}

TEST_F(GameActorTest, AuraOfLevelZeroStopsTheFourAuraEffectsAndStartsNone) {
  TestActor& actor = Actor();
  for (int32_t id : {737, 738, 735, 736, 999}) actor.LaunchEffect(id, {}, 0);
  actor.SetAura(3, 0);
  ASSERT_EQ(actor.m_effectList.size(), 1u);
  EXPECT_EQ(actor.m_effectList.front()->GetEffectId(), 999);
  EXPECT_EQ(actor.m_auraKind, 0);
  actor.SetAura(3, 2);
  EXPECT_TRUE(actor.HasEffect(735));
  // Without the class the scripted aura takes the level in x of its start vector (message 14).
  for (const CKesEffect* e : actor.m_effectList) {
    if (e && e->GetEffectId() == 735) {
      EXPECT_EQ(e->GetOffset().x, 2.0f);
    }
  }
  EXPECT_EQ(actor.m_auraLevel, 2);
}

TEST_F(GameActorTest, ResetAttachedEffectsStopsTheListedOnes) {
  TestActor& actor = Actor();
  for (int32_t id : {757, 880, 362, 362, 202, 5}) actor.LaunchEffect(id, {}, 0);
  actor.m_markerFlag = 1;
  actor.ResetAttachedEffects();
  ASSERT_EQ(actor.m_effectList.size(), 1u);
  EXPECT_EQ(actor.m_effectList.front()->GetEffectId(), 5);
  EXPECT_EQ(actor.m_markerFlag, 0);
}

TEST_F(GameActorTest, APickEntryIsAtLeastFortyWideAndCarriesTheActor) {
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  TestActor& actor = Actor();
  actor.m_gid = 55;
  actor.SetJob(1002);
  actor.AddToPickTree({100, 100, 110, 200, 0}, 105, 199);
  EXPECT_EQ(actor.m_screenX, 105);
  EXPECT_EQ(actor.m_screenY, 199);
  const PickEntry* near = ActorPickRoot().Pick(90, 150);  // inside only once widened to 40
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(near->objectId, 55);
  EXPECT_EQ(near->kind, 1002);
  EXPECT_FLOAT_EQ(near->right - near->left, 40.0f * graphics->renderer->GetScreenRatioY());
  // Unpickable actors place themselves without an entry.
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  actor.m_isUnpickable = 1;
  actor.AddToPickTree({100, 100, 110, 200, 0}, 1, 2);
  EXPECT_EQ(ActorPickRoot().Pick(105, 150), nullptr);
  EXPECT_EQ(actor.m_screenX, 1);
}

// An actor places itself on the screen as any render object does, also where the projection gave
// no number or one beyond any screen, with a pick entry or without.
TEST_F(GameActorTest, AnActorsScreenPlaceIsARenderObjectsOne) {
  const float nan = std::nanf("");
  const float points[][2] = {{12.7f, -3.9f},
                             {-0.5f, 799.99f},
                             {nan, 5.0f},
                             {5.0f, -nan},
                             {INFINITY, -INFINITY},
                             {3e9f, -3e9f},
                             {2147483520.0f, -2147483520.0f},
                             {2147483392.0f, -2147483392.0f}};
  TestActor& actor = Actor();
  actor.SetJob(1002);
  for (const uint8_t unpickable : {0, 1}) {
    actor.m_isUnpickable = unpickable;
    for (const auto& p : points) {
      ActorPickRoot().Build(0, 0, 0, 800, 600);
      CRenderObject object;
      object.SetOffset2d(p[0], p[1]);
      actor.AddToPickTree({100, 100, 110, 200, 0}, p[0], p[1]);
      EXPECT_EQ(actor.m_screenX, object.m_screenX) << p[0] << " " << int{unpickable};
      EXPECT_EQ(actor.m_screenY, object.m_screenY) << p[1] << " " << int{unpickable};
      actor.SetOffset2d(p[1], p[0]);
      object.SetOffset2d(p[1], p[0]);
      EXPECT_EQ(actor.m_screenX, object.m_screenX) << p[1];
      EXPECT_EQ(actor.m_screenY, object.m_screenY) << p[0];
    }
  }
}

// A cleared list's room is written over, not blanked first: an actor's entry there is the one a
// fresh tree gets, with nothing left of the entry that lay there before.
TEST_F(GameActorTest, APickEntryInAClearedListsRoomKeepsNothingOfTheOldOne) {
  TestActor& actor = Actor();
  actor.m_gid = 57;
  actor.SetJob(1002);
  actor.SetHonor(0);
  const ObjectBounds bounds{100, 100, 110, 200, 0.25f};
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  actor.AddToPickTree(bounds, 105, 199);
  const PickEntry fresh = *ActorPickRoot().Pick(105, 150);
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  ActorPickRoot().AddObject({.left = 1,
                             .top = 2,
                             .keyA = 3,
                             .right = 4,
                             .bottom = 5,
                             .keyB = 6,
                             .objectId = 7,
                             .kind = 8,
                             .type = 9,
                             .value = 10});
  ActorPickRoot().Clear();
  actor.AddToPickTree(bounds, 105, 199);
  ASSERT_EQ(ActorPickRoot().EntryCount(), 1u);
  const PickEntry* reused = ActorPickRoot().Pick(105, 150);
  ASSERT_NE(reused, nullptr);
  EXPECT_EQ(std::memcmp(reused, &fresh, sizeof fresh), 0);
  EXPECT_EQ(reused->type, 0);
  EXPECT_EQ(reused->value, 0);
  ActorPickRoot().Build(0, 0, 0, 800, 600);
}

// The entry's rectangle is the drawn one with its sides in order (std::min, std::max) widened as
// PickEntry::Grow widens a rectangle, bit for bit: sides given either way round, shorter or longer
// than the least or just as long, a side of -0 or no number, sides without end.
TEST_F(GameActorTest, APickEntrysRectangleIsTheDrawnOneWidenedAsAnyRectangleIs) {
  const float nan = std::nanf("");
  const float least = 40.0f * graphics->renderer->GetScreenRatioY();
  struct Case {
    const char* name;
    ObjectBounds bounds;
  };
  const Case cases[] = {
      {"narrow and short", {100, 100, 110, 120, 0.5f}},
      {"drawn right to left", {110, 100, 100, 200, 0.5f}},
      {"wide and tall", {100, 100, 300, 400, 0.5f}},
      {"wide, short", {100, 100, 300, 104, 0.5f}},
      {"narrow, tall, mirrored", {300.5f, 100, 299.25f, 400, 0.5f}},
      {"just the least", {100, 100, 100 + least, 100 + least, 0.5f}},
      {"just below the least", {100, 100, std::nextafter(100 + least, 0.0f), 100 + least, 0.5f}},
      {"just above the least", {100, 100, 100 + least, std::nextafter(100 + least, 1e9f), 0.5f}},
      {"edges of -0 and 0", {-0.0f, -0.0f, 0.0f, 0.0f, 0.5f}},
      {"wide, edges of -0", {-0.0f, -0.0f, 200.0f, 200.0f, 0.5f}},
      {"mirrored to -0", {0.0f, 300.0f, -0.0f, 500.0f, 0.5f}},
      {"left no number", {nan, 100, 110, 120, 0.5f}},
      {"right no number", {100, 100, nan, 120, 0.5f}},
      {"bottom no number", {100, 100, 110, nan, 0.5f}},
      {"sides without end", {-INFINITY, 100, INFINITY, 120, 0.5f}},
      {"reversed sides without end", {INFINITY, -INFINITY, -INFINITY, INFINITY, 0.5f}},
      {"one point", {250.125f, 250.125f, 250.125f, 250.125f, 0.5f}},
  };
  TestActor& actor = Actor();
  actor.m_gid = 58;
  actor.SetJob(1002);
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (const Case& c : cases) {
    const ObjectBounds& b = c.bounds;
    float left = std::min(b.left, b.right), right = std::max(b.left, b.right);
    float top = b.top, bottom = b.bottom;
    PickEntry::Grow(left, top, right, bottom, least);
    ActorPickRoot().Build(0, 0, 0, 800, 600);
    actor.AddToPickTree(b, 1, 2);
    ASSERT_EQ(ActorPickRoot().EntryCount(), 1u) << c.name;
    const PickEntry& entry = ActorPickRoot().Entry(0);
    EXPECT_EQ(bits(entry.left), bits(left)) << c.name;
    EXPECT_EQ(bits(entry.top), bits(top)) << c.name;
    EXPECT_EQ(bits(entry.right), bits(right)) << c.name;
    EXPECT_EQ(bits(entry.bottom), bits(bottom)) << c.name;
  }
  ActorPickRoot().Build(0, 0, 0, 800, 600);
}

// In a tree of quarters the entry goes to the quarter of its widened corner, as the pointer finds
// it there first.
TEST_F(GameActorTest, APickEntryIsFiledUnderItsWidenedCorner) {
  ActorPickRoot().Build(1, 0, 0, 800, 600);
  TestActor& actor = Actor();
  actor.m_gid = 56;
  actor.SetJob(1002);
  // Drawn right of the split (405); widened to 40 it starts left of it.
  actor.AddToPickTree({405, 100, 415, 200, 0}, 410, 199);
  EXPECT_EQ(ActorPickRoot().Child(0)->EntryCount(), 1u);
  EXPECT_EQ(ActorPickRoot().Child(1)->EntryCount(), 0u);
  const PickEntry* picked = ActorPickRoot().Pick(398, 150);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->objectId, 56);
  EXPECT_FLOAT_EQ(picked->keyA, picked->keyB);
  ActorPickRoot().Build(0, 0, 0, 800, 600);
}

TEST_F(GameActorTest, APickEntryStartsFromTheDrawnDepthSoEveryKindCanBePicked) {
  // A job of no priority (neither player, sprite, monster nor homunculus) is still found, and of
  // two of one priority over one point the nearer (the greater reciprocal depth) wins.
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  TestActor& far = Actor();
  far.m_gid = 1;
  far.SetJob(32500);
  TestActor& nearer = Actor();
  nearer.m_gid = 2;
  nearer.SetJob(32500);
  far.AddToPickTree({100, 100, 200, 200, 0.002f}, 150, 199);
  const PickEntry* only = ActorPickRoot().Pick(150, 150);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->objectId, 1);
  EXPECT_FLOAT_EQ(only->keyA, 0.002f);
  nearer.AddToPickTree({120, 120, 220, 220, 0.004f}, 170, 219);
  const PickEntry* picked = ActorPickRoot().Pick(150, 150);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->objectId, 2);
  // The kind's priority still outweighs any depth: a monster behind the pair is taken first.
  TestActor& monster = Actor();
  monster.m_gid = 3;
  monster.SetJob(1002);
  monster.AddToPickTree({140, 140, 160, 160, 0.001f}, 150, 159);
  const PickEntry* first = ActorPickRoot().Pick(150, 150);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->objectId, 3);
  EXPECT_FLOAT_EQ(first->keyA + first->keyB, 2 * (400.0f + 0.001f));
}

TEST_F(GameActorTest, TheContextKnowsTheWorldsPlayer) {
  CClientContext* context = InstanceCClientContext();
  ASSERT_NE(context, nullptr);
  TestActor& other = Actor();
  auto* player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  GetContextHooks().worldPlayer = [this]() -> const void* { return static_cast<CGameActor*>(world->m_player); };
  EXPECT_TRUE(context->IsPlayerActor(static_cast<CGameActor*>(player)));
  EXPECT_FALSE(context->IsPlayerActor(static_cast<CGameActor*>(&other)));
  EXPECT_FALSE(context->IsPlayerActor(nullptr));
  world->m_player = nullptr;
  EXPECT_FALSE(context->IsPlayerActor(static_cast<CGameActor*>(player)));
}

TEST_F(GameActorTest, CompanionRecordsPairUp) {
  TestActor& actor = Actor();
  actor.SetRecordA({kCompanionRecordReset, 1}, 0);
  actor.SetRecordB({4}, 1);
  actor.SetRecordA({7}, 2);  // no such pair: nothing
  EXPECT_EQ(actor.GetRecordA(0)->at(0), kCompanionRecordReset);
  EXPECT_EQ(actor.GetRecordB(1)->at(0), 4);
  EXPECT_EQ(actor.GetRecordA(1)->at(0), 0);
  EXPECT_EQ(actor.GetRecordA(2), nullptr);
}

TEST_F(GameActorTest, LocationRadiusWithoutTheScriptFunctionIsZero) {
  TestActor& actor = Actor();
  EXPECT_EQ(actor.GetLocationRadius(), 0);
}

TEST_F(GameActorTest, TetraBallsShareOneEffectThatGoesWithTheLastBall) {
  const bool made = InstanceCEffectMgr() == nullptr;
  if (made) CEffectMgr::CreateInstance();
  const bool madePools = InstanceCEffectMemoryMgr() == nullptr;
  if (madePools) CEffectMemoryMgr::CreateInstance();
  const auto file = [](const CTetraBallEffect* balls, int slot) {
    const CEZ2STRParticle* ball = balls->Ball(slot);
    return ball ? ball->GetFileName() : std::string();
  };
  const auto animation = [](int32_t kind) { return std::string(CTetraBallEffect::AnimationOf(kind)); };
  CEffectMgr* effects = InstanceCEffectMgr();
  ASSERT_NE(effects, nullptr);
  TestActor& actor = Actor();
  actor.m_gid = 40;
  auto ballEffect = [&]() -> CTetraBallEffect* {
    for (int32_t kind : {1262, 1263, 1264, 1265}) {
      if (auto* balls = dynamic_cast<CTetraBallEffect*>(effects->FindEffect(40, kind))) return balls;
    }
    return nullptr;
  };
  actor.SetTetraBall(2, 1, 5);  // 5 mod 4 = 1: wind, made for the first ball and moved to its slot
  CTetraBallEffect* balls = ballEffect();
  ASSERT_NE(balls, nullptr);
  EXPECT_EQ(balls->GetKind(), 1264);
  EXPECT_EQ(balls->Ball(0), nullptr);
  EXPECT_EQ(file(balls, 2), animation(1264));
  EXPECT_EQ(actor.m_tetraBallKinds[2], 5);
  actor.SetTetraBall(3, 1, 2);  // water joins the same effect
  EXPECT_EQ(ballEffect(), balls);
  EXPECT_EQ(file(balls, 3), animation(1263));
  actor.SetTetraBall(3, 1, 2);  // the same value again: nothing
  actor.SetTetraBall(4, 1, 0);  // no value: nothing
  EXPECT_EQ(balls->CountBalls(), 2);
  actor.SetTetraBall(9, 1, 3);  // no such slot
  actor.SetTetraBall(-1, 0, 0);
  EXPECT_EQ(balls->CountBalls(), 2);
  actor.SetTetraBall(2, 0, 0);
  EXPECT_EQ(balls->CountBalls(), 1);
  EXPECT_EQ(actor.m_tetraBallKinds[2], 0);
  actor.SetTetraBall(3, 0, 0);  // the last ball: the effect goes
  EXPECT_EQ(ballEffect(), nullptr);
  EXPECT_EQ(actor.m_tetraBallKinds[3], 0);
  actor.SetTetraBall(3, 1, 3);  // earth, in a new effect
  ASSERT_NE(ballEffect(), nullptr);
  EXPECT_EQ(file(ballEffect(), 3), animation(1265));
  effects->FlushDeleteList();
  effects->ClearAll();
  if (made) CEffectMgr::DestroyInstance();
  if (madePools) CEffectMemoryMgr::DestroyInstance();
}

}  // namespace
