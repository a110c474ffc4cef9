// The player character's states and messages: its own action rows, the pose after a fight, the
// second attack motion, the arrows of bows and of the second race with the skip flag, the leaping
// sequences, the entry records with their player fields on a 10 x 10 map of 5-unit cells, the
// rebuild of the look, the idle frame and the gauge.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/pc.h"
#include "data/itemtexttables.h"
#include "resources/attrres.h"
#include "support/pc_fixture.h"
#include "ui/controls/gage.h"
#include "ui/uiwindowmgr.h"

namespace {

// A character that notes how its look is rebuilt.
class NotingPc : public CPc {
 public:
  void SetWeapon(int32_t type, int32_t left) override {
    calls.emplace_back("weapon", type, left);
    CPc::SetWeapon(type, left);
  }
  void SetWeaponItems(int32_t item, int32_t left) override {
    calls.emplace_back("items", item, left);
    CPc::SetWeaponItems(item, left);
  }
  std::vector<std::tuple<std::string, int32_t, int32_t>> calls;
};

struct Arrow {
  int32_t target = 0;
  float delay = 0;
  int32_t job = 0;
  bool operator==(const Arrow&) const = default;
};

class PcStateTest : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    Lua("function IsItemUsingArrow(w) return w == 11 end");
    ActorHooks.createArrow = [this](const CVec3&, int32_t target, float delay, int32_t job) {
      arrows.push_back({target, delay, job});
    };
    attr = kestest::FlatAttr(10, 10);
    world->m_attr = attr.get();
    pc = std::make_unique<NotingPc>();
    pc->m_targetGid = 77;
  }
  void TearDown() override {
    pc.reset();
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->RemoveAllWindows();
    world->m_attr = nullptr;
    PcTest::TearDown();
  }
  // A fresh standing character of that job and weapon.
  void Arm(int32_t job, int32_t weapon, int32_t left) {
    pc->ChangeState(0, 1);
    pc->m_job = job;
    pc->m_weapon = weapon;
    pc->m_leftHand = left;
    arrows.clear();
  }

  std::unique_ptr<C3dAttr> attr;
  std::unique_ptr<NotingPc> pc;
  std::vector<Arrow> arrows;
};

TEST_F(PcStateTest, EachStateShowsItsOwnActionRows) {
  struct Case {
    int state;
    int32_t job;
    int action;
  };
  const Case cases[] = {
      {0, 0, 32}, {6, 0, 16},    {7, 14, 32},   {7, 4015, 96}, {7, 25, 96}, {7, 4228, 32}, {7, 4219, 80}, {7, 4244, 32},
      {7, 1, 96}, {8, 4218, 40}, {8, 4220, 40}, {8, 0, 96},    {1, 0, 0},   {2, 0, 0},     {45, 4015, 0},
  };
  for (const Case& c : cases) {
    pc->m_job = c.job;
    EXPECT_EQ(pc->ActionForState(c.state), c.action) << c.state << " " << c.job;
  }
}

TEST_F(PcStateTest, AfterAFightTheCharacterStandsBattleReadyAfterAWalkPlain) {
  pc->ChangeState(2, 1);
  pc->ChangeState(0, 1);
  EXPECT_EQ(pc->m_baseAction, 32);
  pc->ChangeState(1, 1);
  EXPECT_EQ(pc->m_state, 1);
  pc->ChangeState(0, 1);
  EXPECT_EQ(pc->m_baseAction, 0);
  EXPECT_EQ(pc->m_state, 0);
}

TEST_F(PcStateTest, TheDeadIgnoreEveryChange) {
  pc->ChangeState(3, 1);
  ASSERT_EQ(pc->m_state, 3);
  for (int state : {0, 1, 2, 6, 7, 8, 9}) {
    pc->ChangeState(state, 1);
    EXPECT_EQ(pc->m_state, 3) << state;
  }
}

TEST_F(PcStateTest, AssassinsWithAKatarOrTwoWeaponsAttackWithTheSecondMotion) {
  struct Case {
    int32_t job, weapon, left;
    int action;
  };
  const Case cases[] = {{12, 16, 0, 88}, {4013, 16, 0, 88}, {12, 1, 0, 80}, {0, 16, 0, 80}, {12, 1, 1101, 88}};
  ItemTables().items[1101].classNum = 2;  // a sword in the left hand
  for (const Case& c : cases) {
    Arm(c.job, c.weapon, c.left);
    pc->ChangeState(2, 1);
    EXPECT_EQ(pc->m_baseAction, c.action) << c.job << " " << c.weapon << " " << c.left;
    EXPECT_EQ(pc->m_state, 2) << "the second motion is still an attack";
  }
}

TEST_F(PcStateTest, BowsShootAnArrowUnlessTheSkipFlagIsSetWhichTheShotClears) {
  Arm(0, 11, 0);
  pc->SetSkipArrow(1);
  pc->ChangeState(2, 1);
  EXPECT_TRUE(arrows.empty());
  EXPECT_FALSE(pc->GetSkipArrow());
  const float speed = pc->m_motionSpeed;
  EXPECT_FLOAT_EQ(pc->m_attackMotion, CClientContext::GetKindFactor(0, pc->m_sex, 11, 0) + 8 / speed)
      << "the skipped arrow's time is still added";

  Arm(0, 11, 0);
  pc->ChangeState(2, 1);
  const float factor = CClientContext::GetKindFactor(0, pc->m_sex, 11, 0);
  EXPECT_EQ(arrows, (std::vector<Arrow>{{77, pc->m_motionSpeed * factor, 0}}));
}

TEST_F(PcStateTest, ArrowsFollowTheWeaponTheStateAndTheRace) {
  struct Case {
    int state;
    int32_t job, weapon, left;
    uint8_t doramLook;
    std::vector<int32_t> arrowJobs;
  };
  const Case cases[] = {
      {2, 0, 2, 0, 0, {}},             // a sword shoots nothing
      {2, 0, 11, 0, 0, {0}},           // a bow
      {2, 4218, 11, 0, 1, {0, 4218}},  // the second race's look adds its own
      {2, 4218, 11, 0, 0, {0}},        //
      {9, 0, 13, 0, 0, {0}},           // the second motion of types 13 and 14, one-handed
      {9, 0, 14, 0, 0, {0}},           //
      {9, 0, 13, 1101, 0, {}},         //
      {9, 0, 11, 0, 0, {}},            // the second motion asks no script
  };
  for (const Case& c : cases) {
    Arm(c.job, c.weapon, c.left);
    pc->m_isDoramLook = c.doramLook;
    pc->ChangeState(c.state, 1);
    std::vector<int32_t> jobs;
    for (const Arrow& a : arrows) jobs.push_back(a.job);
    EXPECT_EQ(jobs, c.arrowJobs) << c.state << " " << c.job << " " << c.weapon;
    EXPECT_EQ(pc->m_state, c.state);
  }
}

TEST_F(PcStateTest, LeapingJobsPlayTheirSequencesButNotFromASeat) {
  struct Case {
    int32_t job;
    int pair;
    uint8_t first, last;
  };
  for (const Case& c : {Case{4015, 1, 0, 0}, Case{25, 1, 2, 5}, Case{4228, 1, 0, 3}, Case{1, 0, 0, 0}}) {
    Arm(c.job, 0, 0);
    pc->ChangeState(7, 1);
    EXPECT_EQ(pc->m_state, 7);
    EXPECT_EQ(pc->m_scriptPairActive, c.pair) << c.job;
    EXPECT_FLOAT_EQ(pc->m_attackMotion, 6.0f);
    if (c.pair) {
      EXPECT_EQ(pc->m_scriptTicksPerStep, 4);
      EXPECT_EQ(pc->m_scriptMotion, c.first) << c.job;
      EXPECT_EQ(pc->m_scriptLast, c.last) << c.job;
    }
  }
  Arm(25, 0, 0);
  pc->ChangeState(6, 1);
  pc->ChangeState(7, 1);
  EXPECT_EQ(pc->m_state, 6);
}

TEST_F(PcStateTest, AFinishedSecondSwingBecomesAnAttackWithoutAChange) {
  pc->m_state = 51;
  pc->m_isMotionFinished = 1;
  const uint32_t started = pc->m_stateStartTime;
  EXPECT_TRUE(pc->ProcessState());
  EXPECT_EQ(pc->m_state, 2);
  EXPECT_EQ(pc->m_stateStartTime, started);
}

TEST_F(PcStateTest, StandingRecordsPlaceTheCharacterInTheStateTheyName) {
  struct Case {
    int message;
    int32_t state, headDir;
    int expectedState;
    int32_t expectedHead;
  };
  const Case cases[] = {
      {kActorMsgSpawnStanding, 0, 1, 0, 1},   {kActorMsgSpawnStanding, 1, 0, 3, 0},
      {kActorMsgSpawnStanding2, 2, 2, 6, 2},  {kActorMsgEnterStanding, 2, 7, 6, 0},  // a turn outside 0..2
      {kActorMsgEnterStanding2, 0, -3, 0, 0},
  };
  for (const Case& c : cases) {
    NotingPc fresh;
    ActorStandRecord r{};
    r.id = 501;
    r.cellX = 2;
    r.cellY = 3;
    r.speed = 150;
    r.state = c.state;
    r.pc24 = c.headDir;
    r.extra = 9;
    r.pc31 = 4;
    const int32_t gidBefore = fresh.m_gid;
    fresh.HandleMessage(nullptr, c.message, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    EXPECT_EQ(fresh.m_state, c.expectedState) << c.message << " " << c.state;
    EXPECT_EQ(fresh.m_headDir, c.expectedHead) << c.message;
    EXPECT_FLOAT_EQ(fresh.m_pos.x, 12.5f);
    EXPECT_FLOAT_EQ(fresh.m_pos.z, 17.5f);
    const bool spawn = c.message == kActorMsgSpawnStanding || c.message == kActorMsgSpawnStanding2;
    EXPECT_EQ(fresh.m_gid, spawn ? 501 : gidBefore) << c.message;
    EXPECT_EQ(fresh.m_walkSpeed, spawn ? 150 : 0) << c.message;
    const bool newer = c.message == kActorMsgSpawnStanding2 || c.message == kActorMsgEnterStanding2;
    EXPECT_EQ(fresh.m_costume, newer ? 4 : 0) << c.message;
    EXPECT_EQ(fresh.m_stateWord, newer ? 9 : 0) << c.message;
  }
}

TEST_F(PcStateTest, WalkingRecordsWalkOnTheGridAndStandWhenTheGoalIsOffIt) {
  struct Case {
    int message;
    int32_t goalX, goalY;
    int expectedState;
    bool placed;
  };
  const Case cases[] = {
      {kActorMsgSpawnWalking, 5, 3, 1, true},         {kActorMsgSpawnWalking2, 5, 3, 1, true},
      {kActorMsgSpawnWalking, 500, 3, 0, true},       {kActorMsgSpawnWalking2, -1, 3, 0, true},
      {kActorMsgSpawnWalking, INT32_MIN, 3, 0, true},  // no overflow in the search
      {kActorMsgEnterWalking, 5, 3, 1, false},        {kActorMsgEnterWalking2, 99, 3, 6, false},  // stays seated
  };
  for (const Case& c : cases) {
    NotingPc fresh;
    fresh.ChangeState(6, 1);
    ActorMoveRecord r{};
    r.id = 502;
    r.startX = 1;
    r.startY = 3;
    r.subX = r.subY = 8;
    r.goalX = c.goalX;
    r.goalY = c.goalY;
    r.speed = 150;
    r.pc32 = 6;
    fresh.HandleMessage(nullptr, c.message, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    EXPECT_EQ(fresh.m_state, c.expectedState) << c.message << " " << c.goalX;
    EXPECT_EQ(fresh.m_pos.x == 7.5f && fresh.m_pos.z == 17.5f, c.placed) << c.message << " " << c.goalX;
    EXPECT_EQ(fresh.m_gid, 502);
    EXPECT_EQ(fresh.m_costume, c.message == kActorMsgSpawnWalking ? 0 : 6) << c.message;
    if (c.expectedState == 1) {
      EXPECT_EQ(fresh.m_cellX, c.goalX);
    }
  }
}

TEST_F(PcStateTest, LooksOutsideTheTablesLeaveTheirLayersEmpty) {
  for (int message : {kActorMsgSpawnStanding, kActorMsgSpawnStanding2}) {
    NotingPc fresh;
    ActorStandRecord r{};
    r.id = 503;
    r.job = 99999;
    r.sex = 7;
    r.head = -40;
    r.pc11 = INT32_MIN;
    r.pc13 = 70000;   // lower headgear
    r.pc20 = -1;      // upper
    r.pc21 = 2000;    // middle: one past the accessory table
    r.pc22 = 99999;   // hair palette
    r.pc29 = 123456;  // garment
    fresh.HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    for (int layer : {kPcLayerAccessoryBottom, kPcLayerAccessoryTop, kPcLayerAccessoryMid, kPcLayerHelmRobe}) {
      EXPECT_EQ(fresh.GetLayerActName(layer), "") << message << " layer " << layer;
    }
    EXPECT_EQ(fresh.m_gid, 503);
  }
}

TEST_F(PcStateTest, AnEntryWithoutARecordDoesNothing) {
  for (int message : {3, 4, 5, 6, 121, 122, 123, 124}) {
    pc->m_gid = 7;
    EXPECT_EQ(pc->HandleMessage(nullptr, message, 0, 0, 0, 0), 0);
    EXPECT_EQ(pc->m_gid, 7) << message;
  }
}

TEST_F(PcStateTest, ARebuildChoosesWeaponTypesOrItems) {
  struct Case {
    int32_t weapon, left;
    std::string call;
  };
  const Case cases[] = {{3, 0, "weapon"},   {104, 0, "weapon"}, {1201, 0, "items"},
                        {3, 2101, "items"}, {0, 0, "items"},    {105, 0, "items"}};
  for (int message : {105, 106, 136}) {
    for (const Case& c : cases) {
      pc->m_weapon = c.weapon;
      pc->m_leftHand = c.left;
      pc->calls.clear();
      pc->HandleMessage(nullptr, message, 0, 0, 0, 0);
      ASSERT_EQ(pc->calls.size(), 1u) << message << " " << c.weapon;
      EXPECT_EQ(pc->calls[0], std::make_tuple(c.call, c.weapon, c.left)) << message << " " << c.weapon;
    }
  }
}

TEST_F(PcStateTest, TheIdleFrameIsTakenOnlyStandingOrSeated) {
  struct Case {
    int state;
    int32_t motion;
  };
  for (const Case& c : {Case{0, 2}, Case{6, 2}, Case{1, 0}, Case{2, 0}}) {
    pc->m_state = c.state;
    pc->m_curMotion = 0;
    pc->HandleMessage(nullptr, 100, 2, 0, 0, 0);
    EXPECT_EQ(pc->m_curMotion, c.motion) << c.state;
  }
}

TEST_F(PcStateTest, TheGaugeKeepsOneWindowForItsValuesUntilRemoved) {
  ASSERT_NE(InstanceUIWindowMgr(), nullptr);
  pc->m_screenX = 100;
  pc->HandleMessage(nullptr, 34, 40, 80, 0, 0);
  auto* gauge = dynamic_cast<UIPcGage*>(pc->m_gauge);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetWidth(), 60);
  EXPECT_EQ(gauge->GetX(), 70) << "centred under the character";
  EXPECT_EQ(std::make_pair(gauge->m_bar1Current, gauge->m_bar1Max), std::make_pair(40, 80));
  pc->HandleMessage(nullptr, 34, 10, 80, 0, 0);
  EXPECT_EQ(pc->m_gauge, gauge);
  EXPECT_EQ(gauge->m_bar1Current, 10);
  // A server's 1,000,000,000 of 100 hit points is a full gauge.
  pc->HandleMessage(nullptr, 34, 1000000000, 100, 0, 0);
  EXPECT_EQ(gauge->m_bar1Current, 100);
  EXPECT_EQ(gauge->Bar1().width, 58);
  pc->HandleMessage(nullptr, 35, 0, 0, 0, 0);
  EXPECT_EQ(pc->m_gauge, nullptr);
  pc->HandleMessage(nullptr, 35, 0, 0, 0, 0);  // none to remove
  EXPECT_EQ(pc->m_gauge, nullptr);
}

TEST_F(PcStateTest, Message114KeepsItsTwoValues) {
  pc->HandleMessage(nullptr, 114, 0x1234, 56, 0, 0);
  EXPECT_EQ(pc->m_msg114Value, 56);
  EXPECT_EQ(pc->m_msg114Data, 0x1234);
}

}  // namespace
