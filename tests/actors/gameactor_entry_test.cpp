// The entry, movement and death messages on a flat test map of 5-unit cells.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "network/replaymgr.h"
#include "resources/attrres.h"
#include "support/actor_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// An actor whose entry messages reach the base handler; it notes the jobs it is given.
class EntryActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
  void SetJobAndSex(int32_t job, int32_t sex, int32_t moving) override { jobs.emplace_back(job, sex, moving); }
  std::vector<std::tuple<int32_t, int32_t, int32_t>> jobs;
};

class ActorEntryTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    ActorHooks.gameMessage = [this](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
      gameMessages.emplace_back(message, a1);
      return 0;
    };
    ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      cx = static_cast<int32_t>(std::floor(x / kCellSize));
      cy = static_cast<int32_t>(std::floor(z / kCellSize));
      sx = static_cast<int32_t>((x - static_cast<float>(cx) * kCellSize) * 16 / kCellSize);
      sy = static_cast<int32_t>((z - static_cast<float>(cy) * kCellSize) * 16 / kCellSize);
      return true;
    };
  }
  void TearDown() override {
    if (world) world->m_attr = nullptr;
    // The fake windows write to the log as they go: close them while it still exists.
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->RemoveAllWindows();
    ActorTest::TearDown();
  }
  EntryActor& Actor(int32_t gid = 10) { return AddWorldActor<EntryActor>(gid); }
  void WithGround() {
    attr = kestest::FlatAttr(40, 40);
    world->m_attr = attr.get();
  }
  static ActorStandRecord Standing(int32_t id, int32_t x, int32_t y) {
    ActorStandRecord r{};
    r.id = id;
    r.job = 1002;
    r.cellX = x;
    r.cellY = y;
    r.speed = 150;
    return r;
  }
  static ActorMoveRecord Walking(int32_t id, int32_t sx, int32_t sy, int32_t gx, int32_t gy) {
    ActorMoveRecord r{};
    r.id = id;
    r.job = 1002;
    r.moveStartTime = static_cast<int32_t>(InstanceCClientContext()->GetServerElapsed());
    r.startX = sx;
    r.startY = sy;
    r.subX = r.subY = 8;
    r.goalX = gx;
    r.goalY = gy;
    r.speed = 150;
    return r;
  }
  static intptr_t Addr(const void* record) { return reinterpret_cast<intptr_t>(record); }

  std::unique_ptr<C3dAttr> attr;
  std::vector<std::pair<int, intptr_t>> gameMessages;
  kestest::WindowLog log;  // outlives the window manager's deferred deletions
  kestest::ScopedWindowMakers makers;
};

TEST_F(ActorEntryTest, SpawnStandingTakesTheRecordAndItsEntryStyle) {
  struct Case {
    intptr_t style;
    int32_t option;
    uint32_t color;
    bool teleportEffect;
  };
  for (const Case& c : {Case{0, 0, 0xFFFFFFFF, false}, Case{1, 0, 0x44FFFFFF, false}, Case{2, 0, 0xFFFFFFFF, true},
                        Case{2, 1 << 6, 0xFFFFFFFF, false}}) {
    EntryActor& actor = Actor(-1);
    ActorStandRecord r = Standing(77, 3, 4);
    r.option = c.option;
    r.dir = 2;
    r.honor = 9;
    actor.HandleMessage(nullptr, kActorMsgSpawnStanding, Addr(&r), c.style, 0, 0);
    EXPECT_EQ(actor.m_gid, 77);
    EXPECT_EQ(actor.m_color, c.color) << c.style;
    EXPECT_EQ(actor.HasEffect(344), c.teleportEffect) << c.style << " " << c.option;
    EXPECT_FLOAT_EQ(actor.m_pos.x, 17.5f);
    EXPECT_FLOAT_EQ(actor.m_pos.z, 22.5f);
    EXPECT_FLOAT_EQ(actor.m_direction, 270.0f);
    EXPECT_EQ(actor.m_cellX, 3);
    EXPECT_EQ(actor.m_walkSpeed, 150);
    EXPECT_EQ(actor.m_honorValue, 9);
  }
}

TEST_F(ActorEntryTest, SpawnStandingRewritesTheRecordsJobToTheMountedOne) {
  EntryActor& actor = Actor();
  ActorStandRecord r = Standing(5, 1, 1);
  r.job = 7;
  r.sex = 1;
  r.option = 1 << 5;
  actor.HandleMessage(nullptr, kActorMsgSpawnStanding, Addr(&r), 0, 0, 0);
  EXPECT_EQ(r.job, 13);
  ASSERT_EQ(actor.jobs.size(), 1u);
  EXPECT_EQ(actor.jobs[0], std::make_tuple(13, 1, 0));
}

TEST_F(ActorEntryTest, ADeadRecordStandsExceptWhileTheReplayIsPaused) {
  ASSERT_NE(InstanceCReplayMgr(), nullptr);
  struct Case {
    int replayKind;  // 0: no replay
    int32_t state;
    int expected;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{0, 2, 0}, Case{5, 1, 3}, Case{5, 2, 6}, Case{5, 0, 0}}) {
    InstanceCReplayMgr()->SetKind(c.replayKind ? c.replayKind : 4);
    EntryActor& actor = Actor();
    ActorStandRecord r = Standing(5, 1, 1);
    r.state = c.state;
    actor.HandleMessage(nullptr, kActorMsgSpawnStanding, Addr(&r), 0, 0, 0);
    EXPECT_EQ(actor.m_state, c.expected) << c.replayKind << " " << c.state;
  }
  InstanceCReplayMgr()->SetKind(4);
}

TEST_F(ActorEntryTest, SpawnWalkingStartsInsideTheStartCellAndIdlesWithoutAPath) {
  EntryActor& actor = Actor();
  ActorMoveRecord r = Walking(6, 4, 6, 9, 6);
  r.subX = 12;
  r.subY = 4;
  actor.HandleMessage(nullptr, kActorMsgSpawnWalking, Addr(&r), 0, 0, 0);  // no ground: no path
  EXPECT_FLOAT_EQ(actor.m_pos.x, 22.5f + 1.25f);
  EXPECT_FLOAT_EQ(actor.m_pos.z, 32.5f - 1.25f);
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_EQ(actor.m_gid, 6);

  WithGround();
  EntryActor& walker = Actor();
  ActorMoveRecord w = Walking(7, 4, 6, 9, 6);
  walker.HandleMessage(nullptr, kActorMsgSpawnWalking2, Addr(&w), 0, 0, 0);
  EXPECT_EQ(walker.m_state, 1);
  EXPECT_EQ(walker.m_cellX, 9);
  EXPECT_EQ(walker.m_pathStep, 0);
  EXPECT_EQ(walker.m_moveStartTime, static_cast<uint32_t>(w.moveStartTime));
}

TEST_F(ActorEntryTest, EnterWalkingWithoutAPathLeavesAKnownActorAsItWas) {
  EntryActor& actor = Actor();
  actor.m_pos = {1, 2, 3};
  actor.ChangeState(6, 1);
  const int before = actor.m_state;
  ActorMoveRecord r = Walking(6, 4, 6, 9, 6);
  actor.HandleMessage(nullptr, kActorMsgEnterWalking2, Addr(&r), 0, 0, 0);
  EXPECT_EQ(actor.m_state, before);
  EXPECT_FLOAT_EQ(actor.m_pos.x, 1);
  EXPECT_FLOAT_EQ(actor.m_pos.z, 3);
  ASSERT_EQ(actor.jobs.size(), 1u);
  EXPECT_EQ(std::get<2>(actor.jobs[0]), 1);  // told it is moving

  WithGround();
  actor.HandleMessage(nullptr, kActorMsgEnterWalking, Addr(&r), 0, 0, 0);
  EXPECT_EQ(actor.m_state, 1);
  EXPECT_EQ(actor.m_cellY, 6);
}

TEST_F(ActorEntryTest, MoveWalksOrStands) {
  WithGround();
  EntryActor& actor = Actor();
  actor.m_walkSpeed = 150;
  const auto now = static_cast<int32_t>(InstanceCClientContext()->GetServerElapsed());
  MoveRecord ok{now, 2, 2, 8, 8, 5, 2};
  actor.HandleMessage(nullptr, kActorMsgMove, Addr(&ok), 0, 0, 0);
  EXPECT_EQ(actor.m_state, 1);
  EXPECT_EQ(actor.m_cellX, 5);
  MoveRecord off{now, 2, 2, 8, 8, 500, 2};  // a goal off the grid
  actor.HandleMessage(nullptr, kActorMsgMove, Addr(&off), 0, 0, 0);
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_EQ(actor.m_cellX, 5);
}

TEST_F(ActorEntryTest, SlidesKeepTheirDirectionOrFreezeTheirFrame) {
  WithGround();
  struct Case {
    int32_t speed, mode;
    uint8_t keepDirection, frozen;
    bool slideToSet;
  };
  for (const Case& c : {Case{0, 0, 1, 0, true}, Case{15, 0, 0, 1, true}, Case{15, 1, 0, 1, false}}) {
    EntryActor& actor = Actor();
    actor.m_pos = {12.5f, 0, 12.5f};  // cell (2, 2)
    gameMessages.clear();
    actor.HandleMessage(nullptr, kActorMsgSlideToCell, 6, 2, c.speed, c.mode);
    EXPECT_EQ(actor.m_state, 1);
    EXPECT_EQ(actor.m_keepDirection, c.keepDirection) << c.speed;
    EXPECT_EQ(actor.m_isMotionFrozen, c.frozen) << c.speed;
    EXPECT_FLOAT_EQ(actor.m_pos.x, 32.5f);
    EXPECT_EQ(actor.m_slideTo[0] == 32.5f, c.slideToSet);
    EXPECT_EQ(actor.m_cellX, 6);
    ASSERT_FALSE(gameMessages.empty());
    EXPECT_EQ(gameMessages.back().first, 13);  // the move is reported
  }
}

TEST_F(ActorEntryTest, AFailedSlideDropsTheCompanionsWaitingMoveOrders) {
  CClientContext* context = InstanceCClientContext();
  context->m_homunMoveTarget[0] = 4;
  context->m_homunMoveTarget[2] = 1;
  context->m_mercMoveTarget[0] = 4;  // not set: kept
  EntryActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgSlideToCell, 6, 2, 0, 0);  // no ground: no path
  EXPECT_EQ(actor.m_cellX, 6);
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_EQ(context->m_homunMoveTarget[0], 0);
  EXPECT_EQ(context->m_mercMoveTarget[0], 4);
}

TEST_F(ActorEntryTest, DeathRevivalAndPlacement) {
  EntryActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgPlaceAtCell, 3, 1, 0, 0);
  EXPECT_FLOAT_EQ(actor.m_pos.x, 17.5f);
  EXPECT_FLOAT_EQ(actor.m_pos.z, 7.5f);
  actor.HandleMessage(nullptr, kActorMsgDie, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 3);
  actor.m_isPickable = 0;
  bool cleared = false;
  ActorHooks.clearItemUsePending = [&] { cleared = true; };
  actor.HandleMessage(nullptr, kActorMsgRevive, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_EQ(actor.m_isPickable, 1);
  EXPECT_TRUE(cleared);
  BodyStateRecord b{0, 0, 0, 42};
  actor.HandleMessage(nullptr, kActorMsgChangeBodyState, Addr(&b), 0, 0, 0);
  EXPECT_EQ(actor.m_honorValue, 42);
}

TEST_F(ActorEntryTest, TheOwnMercenarysDeathClosesItsWindowsAndLeavesItsState) {
  CClientContext* context = InstanceCClientContext();
  context->m_mercId = 30;
  context->m_mercActive = 1;
  context->m_mercCounters[0] = 5;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  makers.Set(kWindowIdMerInfo, [this] { return new kestest::FakeWindow("merc", &log); });
  ASSERT_NE(windows->CreateWindowById(kWindowIdMerInfo), nullptr);
  EntryActor& merc = Actor(30);
  merc.HandleMessage(nullptr, kActorMsgDieOwned, 0, 0, 0, 0);
  EXPECT_EQ(merc.m_state, 0);
  EXPECT_EQ(context->m_mercActive, 0);
  EXPECT_EQ(context->m_mercCounters[0], 0);
  EXPECT_EQ(windows->FindWindowById(kWindowIdMerInfo), nullptr);

  EntryActor& monster = Actor(31);
  monster.m_job = 1002;
  monster.QueueDelayedMessage(26, {31, 1}, 0xFFFFFFFF, 31);
  monster.HandleMessage(nullptr, kActorMsgDieOwned, 0, 0, 0, 0);
  EXPECT_EQ(monster.m_state, 0);
  EXPECT_EQ(monster.m_dieAfterQueue, 1);
  EntryActor& other = Actor(32);
  other.HandleMessage(nullptr, kActorMsgDieOwned, 0, 0, 0, 0);
  EXPECT_EQ(other.m_state, 3);
}

TEST_F(ActorEntryTest, AVanishNeverEndsAtZeroAndFadesOut) {
  EntryActor& actor = Actor();
  clock.Sleep(0u - 510u - clock.Milliseconds());
  actor.HandleMessage(nullptr, kActorMsgVanish, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_gid, -1);
  EXPECT_EQ(actor.m_vanishEndTime, 1u);
  EXPECT_EQ(actor.m_hasShadow, 0);
  clock.Sleep(100);
  EXPECT_TRUE(actor.UpdateVanish());
  EXPECT_EQ(actor.m_color >> 24, 205u);
}

TEST_F(ActorEntryTest, RecordsOffTheGridAndBadSpeedsAreHarmless) {
  WithGround();
  for (int32_t speed : {0, -1, INT_MIN}) {
    EntryActor& actor = Actor();
    ActorMoveRecord r = Walking(6, -5, 70000, INT_MAX, -3);
    r.subX = 99;
    r.subY = -40;
    r.speed = speed;
    actor.HandleMessage(nullptr, kActorMsgSpawnWalking, Addr(&r), 0, 0, 0);
    EXPECT_EQ(actor.m_state, 0);
    MoveRecord m{0, 1, 1, 200, -200, 3, 3};
    actor.m_walkSpeed = speed;
    actor.HandleMessage(nullptr, kActorMsgMove, Addr(&m), 0, 0, 0);
    actor.HandleMessage(nullptr, kActorMsgSlideToCell, 3, 3, speed, 0);
  }
}

}  // namespace
