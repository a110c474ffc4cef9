// The local player on a map of the test's own with the game mode's services: its plans, the walk
// throttle (also across the clock's wrap), the deferred walks, death, the pick-up, the bearing shift
// of a skill walk and the local walk start half a round trip after the walk was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/item.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/ownplayervalues.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/skill.h"
#include "effects/scripted/keseffect.h"
#include "navigation/navimgr.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr intptr_t kActionAttackOnce = 0;
constexpr intptr_t kActionAttackOn = 7;
constexpr int32_t kTargetId = 700;
constexpr int32_t kItemId = 900;

struct Request {
  int id;
  intptr_t a1, a2;
  bool operator==(const Request&) const = default;
};

// An actor whose body reaches the given cells (the data scripts are not asked).
class BodyActor : public kestest::TestActor {
 public:
  int32_t GetLocationRadius() const override { return radius; }
  int32_t radius = 0;
};

class PlayerTest : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    ActorHooks.gameMessage = [this](int id, intptr_t a1, intptr_t a2, intptr_t, intptr_t) -> intptr_t {
      requests.push_back({id, a1, a2});
      return 0;
    };
    ActorHooks.cellToWorld = [this](float x, float y, float& wx, float& wz) {
      return mode->CellToWorldF(x, y, wx, wz);
    };
    ActorHooks.worldToCellWithOffset = [this](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      return mode->WorldToCellWithOffset(x, z, cx, cy, sx, sy);
    };
    MakeMap(16, 16, {}, 2, 2);
    requests.clear();
  }
  BodyActor* AddBody(int32_t gid, int32_t x, int32_t y) {
    auto* actor = new BodyActor();
    actor->m_gid = gid;
    actor->m_cellX = x;
    actor->m_cellY = y;
    PlaceOnCell(*actor, x, y);
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  CItem* AddItem(int32_t id, int32_t x, int32_t y) {
    auto* item = new CItem();
    item->m_itemGid = id;
    mode->CellToWorld(x, y, item->m_pos.x, item->m_pos.z);
    mode->GetWorld()->m_objectList.push_back(item);
    mode->GetWorld()->m_itemList.push_back(item);
    return item;
  }
  void Send(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
    player->HandleMessage(nullptr, message, a1, a2, a3, 0);
  }
  std::vector<Request> Taken(int id) const {
    std::vector<Request> out;
    for (const Request& r : requests) {
      if (r.id == id) out.push_back(r);
    }
    return out;
  }

  kestest::ScopedClientContext context;
  std::vector<Request> requests;
};

TEST_F(PlayerTest, ThePlayerIsBuiltFromTheOwnCharactersValues) {
  for (const uint8_t restored : {0, 1}) {
    context->m_accountId = 77;
    context->m_guildId = 9;
    context->m_login.playerDir = 2;
    OwnPlayer.walkSpeed = 120;
    context->m_mapServices.m_isStatusRestored = restored;
    bool restoredNow = false;
    ActorHooks.playerStatuses = [&restoredNow] {
      restoredNow = true;
      return std::vector<PlayerStatus>();
    };
    const std::unique_ptr<CPlayer> made = std::make_unique<CPlayer>();
    EXPECT_EQ(made->m_gid, 77);
    EXPECT_EQ(made->GetGuildId(), 9);
    EXPECT_EQ(made->m_direction, 270.0f);
    EXPECT_EQ(made->m_walkSpeed, 120);
    EXPECT_EQ(made->m_state, 0);
    EXPECT_EQ(made->m_isPickable, 1);
    EXPECT_EQ(made->m_plan, CPlayer::kPlanNone);
    // The visuals of the statuses come back only while they were not restored since the map entry.
    EXPECT_EQ(restoredNow, restored == 0);
  }
}

// The mark effect stands behind the player on the world's list, so that the world's clean-up ends
// the player (which lets its effects go) before the effect.
TEST_F(PlayerTest, TheMarkEffectComesAfterThePlayerOnTheWorldsList) {
  EXPECT_EQ(player->GetMarkEffect(), nullptr);
  player->Update();
  CKesEffect* mark = player->GetMarkEffect();
  ASSERT_NE(mark, nullptr);
  const std::list<CGameObject*>& objects = mode->GetWorld()->m_objectList;
  const auto own = std::find(objects.begin(), objects.end(), player);
  const auto effect = std::find(objects.begin(), objects.end(), static_cast<CGameObject*>(mark));
  ASSERT_NE(effect, objects.end());
  EXPECT_LT(std::distance(objects.begin(), own), std::distance(objects.begin(), effect));
  player->Update();
  EXPECT_EQ(player->GetMarkEffect(), mark);
}

// A single attack less than 1,200 ms after the last attack request ends the plan unsent; the first
// tick after 1,200 ms sends it once and ends the plan. Also across the clock's wrap.
TEST_F(PlayerTest, ASingleAttackWaitsOutTheGapSinceTheLastAttack) {
  struct Case {
    uint32_t last;
    uint32_t elapsed;
    bool sent;
  };
  for (const Case c : {Case{1000000, 1000, false}, Case{1000000, 1200, false}, Case{1000000, 1201, true},
                       Case{0xFFFFFF00u, 100, false}, Case{0xFFFFFF00u, 1200, false}, Case{0xFFFFFF00u, 1201, true}}) {
    requests.clear();
    AddBody(kTargetId, 3, 2);
    clock.Set(c.last + c.elapsed);
    player->m_lastAttackRequestTime = c.last;
    Send(kActorMsgPlayerAttack, kTargetId, CPlayer::kAttackOnce);
    ASSERT_EQ(player->m_plan, CPlayer::kPlanAttack);
    player->ProcessPlan();
    EXPECT_EQ(player->m_plan, CPlayer::kPlanNone) << c.elapsed;
    const std::vector<Request> expected =
        c.sent ? std::vector<Request>{{kReqAction, kActionAttackOnce, kTargetId}} : std::vector<Request>{};
    EXPECT_EQ(Taken(kReqAction), expected) << "last " << c.last << " elapsed " << c.elapsed;
    EXPECT_TRUE(Taken(kReqWalk).empty());
    mode->GetWorld()->m_actorList.clear();
  }
}

TEST_F(PlayerTest, AContinuousAttackSendsOnceAndReleasingEndsIt) {
  AddBody(kTargetId, 3, 3);
  Send(kActorMsgPlayerAttack, kTargetId, 1);
  clock.Advance(1201);
  player->ProcessPlan();
  player->ProcessPlan();
  EXPECT_EQ(Taken(kReqAction), (std::vector<Request>{{kReqAction, kActionAttackOn, kTargetId}}));
  EXPECT_EQ(player->m_plan, CPlayer::kPlanAttack);
  Send(kActorMsgPlayerAttackReleased);
  EXPECT_EQ(player->m_plan, CPlayer::kPlanNone);
  EXPECT_EQ(Taken(kReqStopAttack).size(), 1u);
}

TEST_F(PlayerTest, ReleasingBeforeTheFirstAttackMakesItASingleOne) {
  AddBody(kTargetId, 3, 3);
  Send(kActorMsgPlayerAttack, kTargetId, 1);
  Send(kActorMsgPlayerAttackReleased);
  EXPECT_TRUE(Taken(kReqStopAttack).empty());
  EXPECT_EQ(player->m_attackMode, CPlayer::kAttackOnce);
  clock.Advance(1201);
  player->ProcessPlan();
  EXPECT_EQ(Taken(kReqAction), (std::vector<Request>{{kReqAction, kActionAttackOnce, kTargetId}}));
  EXPECT_EQ(player->m_plan, CPlayer::kPlanNone);
}

TEST_F(PlayerTest, APlanWhoseTargetIsGoneEndsWithoutARequest) {
  const int32_t record[4] = {0, 28, 0, 1};
  const struct {
    int message;
    intptr_t a1, a2;
  } plans[] = {{kActorMsgPlayerToggleAttack, kTargetId, 0},
               {kActorMsgPlayerPickUp, kItemId, 0},
               {kActorMsgPlayerSkillOnActor, kTargetId, 28},
               {kActorMsgPlayerSkillOnGroundObject, kTargetId, reinterpret_cast<intptr_t>(record)}};
  for (const auto& plan : plans) {
    requests.clear();
    Send(plan.message, plan.a1, plan.a2);
    ASSERT_NE(player->m_plan, CPlayer::kPlanNone) << plan.message;
    player->ProcessPlan();
    EXPECT_EQ(player->m_plan, CPlayer::kPlanNone) << plan.message;
    EXPECT_EQ(requests, (std::vector<Request>{{kReqSetActionHeld, 0, 0}})) << plan.message;
  }
}

TEST_F(PlayerTest, ADeadTargetKeepsTheAttackWaiting) {
  AddBody(kTargetId, 3, 2)->m_state = 3;
  Send(kActorMsgPlayerAttack, kTargetId, 1);
  clock.Advance(5000);
  player->ProcessPlan();
  EXPECT_EQ(player->m_plan, CPlayer::kPlanAttack);
  EXPECT_TRUE(requests.empty());
}

// Walk requests are at least 350 ms apart: one at 350 ms is dropped, one at 351 ms sent; the
// difference is taken unsigned, so the clock's wrap changes nothing.
TEST_F(PlayerTest, AWalkRequestNeedsMoreThan350MsSinceTheLast) {
  struct Case {
    uint32_t last;
    uint32_t elapsed;
    bool sent;
  };
  for (const Case c :
       {Case{500000, 350, false}, Case{500000, 351, true}, Case{0xFFFFFF00u, 100, false}, Case{0xFFFFFF00u, 350, false},
        Case{0xFFFFFF00u, 351, true}, Case{0xFFFFFFFFu, 351, true}, Case{0xFFFFFE00u, 0, false}}) {
    requests.clear();
    player->m_lastWalkPacketTime = c.last;
    clock.Set(c.last + c.elapsed);
    Send(kActorMsgPlayerSendWalk, 7, 8);
    const std::vector<Request> expected = c.sent ? std::vector<Request>{{kReqWalk, 7, 8}} : std::vector<Request>{};
    EXPECT_EQ(Taken(kReqWalk), expected) << "last " << c.last << " elapsed " << c.elapsed;
    EXPECT_EQ(player->m_lastWalkPacketTime, c.sent ? c.last + c.elapsed : c.last);
  }
}

// An item on a neighbouring cell is picked up without walking, the player turning toward it; the
// same item is not asked for twice while the mode lists it.
TEST_F(PlayerTest, AnItemNextToThePlayerIsPickedUpOnceWithoutWalking) {
  AddItem(kItemId, 3, 3);
  for (int round = 0; round < 2; ++round) {
    Send(kActorMsgPlayerPickUp, kItemId);
    player->ProcessPlan();
    EXPECT_EQ(player->m_plan, CPlayer::kPlanNone);
  }
  EXPECT_EQ(Taken(kReqPickUpItem), (std::vector<Request>{{kReqPickUpItem, kItemId, 0}}));
  EXPECT_TRUE(Taken(kReqWalk).empty());
  EXPECT_EQ(Taken(kReqChangeDirection).size(), 2u);
}

TEST_F(PlayerTest, AFarItemIsApproachedFromThePlayersSide) {
  AddItem(kItemId, 6, 5);
  Send(kActorMsgPlayerPickUp, kItemId);
  player->ProcessPlan();
  EXPECT_EQ(Taken(kReqWalk), (std::vector<Request>{{kReqWalk, 5, 4}}));
  EXPECT_TRUE(Taken(kReqPickUpItem).empty());
  EXPECT_EQ(player->m_plan, CPlayer::kPlanPickUp);
  // The goal already holds that cell: no second walk.
  clock.Advance(1000);
  player->ProcessPlan();
  EXPECT_EQ(Taken(kReqWalk).size(), 1u);
}

// A walk ordered while attacking, casting or sitting waits for the next state change.
TEST_F(PlayerTest, AWalkOrderedInABusyStateIsSentAtTheNextChange) {
  for (const int state : {2, 5, 6}) {
    requests.clear();
    clock.Advance(1000);
    player->m_state = state;
    Send(kActorMsgPlayerWalkToCell, 9, 10);
    EXPECT_TRUE(Taken(kReqWalk).empty()) << state;
    player->ChangeState(0, 1);
    EXPECT_EQ(Taken(kReqWalk), (std::vector<Request>{{kReqWalk, 9, 10}})) << state;
    EXPECT_EQ(player->m_hasDeferredWalk, 0);
  }
  requests.clear();
  clock.Advance(1000);
  Send(kActorMsgPlayerWalkToCell, 4, 4);
  EXPECT_EQ(Taken(kReqWalk), (std::vector<Request>{{kReqWalk, 4, 4}}));
}

TEST_F(PlayerTest, ADeadPlayerIgnoresEveryStateChange) {
  player->ChangeState(3, 1);
  EXPECT_EQ(player->m_state, 3);
  EXPECT_EQ(Taken(kReqPointerTarget), (std::vector<Request>{{kReqPointerTarget, 0, 0}}));
  player->m_hasDeferredWalk = 1;
  player->m_deferredWalkX = player->m_deferredWalkY = 6;
  for (const int state : {0, 1, 6, 3}) {
    player->ChangeState(state, 1);
    EXPECT_EQ(player->m_state, 3) << state;
  }
  EXPECT_TRUE(Taken(kReqWalk).empty());
  EXPECT_EQ(Taken(kReqPointerTarget).size(), 1u);
}

TEST_F(PlayerTest, PlansAreIgnoredWhileSitting) {
  AddBody(kTargetId, 3, 3);
  player->m_state = 6;
  const int32_t record[4] = {0, 0, 0, 0};
  for (const int message :
       {kActorMsgPlayerAttack, kActorMsgPlayerPickUp, kActorMsgPlayerSkillOnActor, kActorMsgPlayerToggleAttack,
        kActorMsgPlayerSkillOnCell, kActorMsgPlayerSkillOnGroundObject}) {
    const intptr_t a2 = message == kActorMsgPlayerSkillOnGroundObject ? reinterpret_cast<intptr_t>(record) : 1;
    Send(message, kTargetId, a2, 3);
    EXPECT_EQ(player->m_plan, CPlayer::kPlanNone) << message;
  }
}

TEST_F(PlayerTest, StandAndSitBothToggle) {
  struct Case {
    int state;
    uint32_t option;
    std::vector<Request> sent;
  };
  const Case cases[] = {{0, 0, {{kReqAction, 2, 0}}}, {6, 0, {{kReqAction, 3, 0}}}, {1, 0, {}}, {0, 1u << 1, {}}};
  for (const Case& c : cases) {
    for (const int message : {kActorMsgPlayerStandCommand, kActorMsgPlayerSitCommand}) {
      requests.clear();
      player->m_state = c.state;
      player->m_option = c.option;
      Send(message);
      EXPECT_EQ(requests, c.sent) << "state " << c.state << " message " << message;
    }
  }
}

// From the start facing (+z), a turn toward a cell: the body turns for a cell behind or ahead, the
// head alone for one to the side; a slight turn moves the head first and the body the second time.
TEST_F(PlayerTest, TurningTowardACellMovesTheHeadBeforeTheBody) {
  struct Case {
    int32_t x, y;
    intptr_t direction, head;
  };
  PlaceOnCell(*player, 5, 5);
  for (const Case c : {Case{5, 3, 4, 0}, Case{5, 7, 0, 0}, Case{7, 5, 7, 1}, Case{3, 5, 1, 2}}) {
    requests.clear();
    player->m_direction = 180;
    player->m_headDir = 0;
    Send(kActorMsgPlayerTurnToCell, c.x, c.y);
    EXPECT_EQ(requests, (std::vector<Request>{{kReqChangeDirection, c.direction, c.head}})) << c.x << "," << c.y;
    EXPECT_EQ(player->m_curMotion, c.head);
  }
  player->m_direction = 180;
  player->m_headDir = 0;
  requests.clear();
  Send(kActorMsgPlayerTurnToCell, 7, 7);
  Send(kActorMsgPlayerTurnToCell, 7, 7);
  EXPECT_EQ(requests, (std::vector<Request>{{kReqChangeDirection, 0, 1}, {kReqChangeDirection, 7, 0}}));
  // A walking player does not turn.
  requests.clear();
  player->m_state = 1;
  Send(kActorMsgPlayerTurnToCell, 3, 5);
  EXPECT_TRUE(requests.empty());
}

TEST(PlayerBearingShift, EachSectorMovesTheWalkCellItsWay) {
  struct Case {
    float theta;
    int32_t x, y;
  };
  const int32_t a = 2;
  for (const Case c : {Case{350, 0, a}, Case{0, 0, a}, Case{24.9f, 0, a}, Case{25, a, a}, Case{90, a, 0},
                       Case{115, a, -a}, Case{180, 0, -a}, Case{205, -a, -a}, Case{260, -a, 0}, Case{295, -a, a},
                       Case{339.9f, -a, a}, Case{340, 0, a}}) {
    const CellShift shift = PlanBearingShift(c.theta, a);
    EXPECT_EQ(shift.x, c.x) << c.theta;
    EXPECT_EQ(shift.y, c.y) << c.theta;
  }
}

// A skill walk toward a target lying toward -z is aimed past the approach cell by its body (+y).
TEST_F(PlayerTest, ASkillWalkIsShiftedByTheTargetsBody) {
  player->m_pos = {};
  PlaceOnCell(*player, 5, 9);
  AddBody(kTargetId, 5, 1)->radius = 2;
  Send(kActorMsgPlayerSkillOnActor, kTargetId, 28);
  player->ProcessPlan();
  // Range 1: the approach cell is one cell from the target toward the player, (5, 2).
  EXPECT_EQ(Taken(kReqWalk), (std::vector<Request>{{kReqWalk, 5, 4}}));
  EXPECT_EQ(player->m_walkGoalX, 5);
  EXPECT_EQ(player->m_walkGoalY, 2);
}

TEST_F(PlayerTest, ASkillOnThePlayerItselfIsAskedAtOnce) {
  context->m_accountId = 4242;
  Send(kActorMsgPlayerSkillOnActor, 4242, 28);
  Send(kActorMsgPlayerSetSkillLevel, 3);
  player->ProcessPlan();
  EXPECT_EQ(player->m_plan, CPlayer::kPlanNone);
  ASSERT_FALSE(Taken(69).empty());
  EXPECT_EQ(Taken(69).front(), (Request{69, 28, 4242}));
}

// The walk starts locally half an average round trip after the walk was asked for.
TEST_F(PlayerTest, TheLocalWalkStartsAfterHalfTheRoundTrip) {
  context->m_recentAverage = 201;
  Send(kActorMsgPlayerWalkRequested, 6, 2);
  clock.Advance(100);
  player->Update();
  EXPECT_EQ(player->m_isWalkRequestPending, 1);
  EXPECT_NE(player->m_state, 1);
  clock.Advance(1);
  player->Update();
  EXPECT_EQ(player->m_isWalkRequestPending, 0);
  EXPECT_EQ(player->m_state, 1);
  EXPECT_EQ(player->m_cellX, 6);
  EXPECT_EQ(player->m_cellY, 2);
}

// A status object that notes the messages it gets.
class PlayerNotedObject : public CGameObject {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    return 0;
  }
  std::vector<int> messages;
};

// Unlike another character's, the player's disguise effect ignores the hiding and riding bits.
TEST_F(PlayerTest, ThePlayersDisguiseKeepsOneMessageEffectWhateverItsOptionBits) {
  PlayerNotedObject effect;
  std::vector<std::pair<int32_t, int32_t>> made;
  ActorHooks.createStatusObject = [&](int32_t kind, const CVec3&, int32_t actor, uint8_t) -> CGameObject* {
    made.emplace_back(kind, actor);
    return &effect;
  };
  player->m_gid = 41;
  player->Update();
  EXPECT_TRUE(made.empty()) << "no disguise, no effect";

  context->m_actorView.m_playerAppearanceJob = 1002;
  player->m_option = (1u << 1) | (1u << 2) | (1u << 6);
  player->Update();
  player->Update();
  EXPECT_EQ(made, (std::vector<std::pair<int32_t, int32_t>>{{44, 41}}));
  EXPECT_EQ(effect.messages, std::vector<int>{50});
  EXPECT_EQ(player->m_msgEffect, &effect);

  context->m_actorView.m_playerAppearanceJob = 0;
  player->Update();
  EXPECT_EQ(effect.messages, (std::vector<int>{50, 53}));
  EXPECT_EQ(player->m_msgEffect, nullptr);
  EXPECT_EQ(std::count(player->m_statusObjects.begin(), player->m_statusObjects.end(), &effect), 0);
}

// A window that keeps the skill records it is given.
class SkillRecordWindow : public UIWindow {
 public:
  explicit SkillRecordWindow(std::vector<std::vector<int32_t>>* taken) : m_taken(taken) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == 68) {
      const auto* record = reinterpret_cast<const int32_t*>(a1);
      m_taken->push_back({record[0], record[1], record[2], record[3]});
    }
    return 0;
  }

 private:
  std::vector<std::vector<int32_t>>* m_taken;
};

// The talk-box trap and the graffiti ask their text first: their windows take the skill record, and
// nothing goes to the server yet.
TEST_F(PlayerTest, TheTextSkillsOnACellOpenTheirTextWindowWithTheRecord) {
  struct Case {
    int32_t skill;
    int window;
  };
  for (const Case& c : {Case{125, kWindowIdTalkboxTrapInput}, Case{220, kWindowIdGraffiStrbox}}) {
    SCOPED_TRACE(c.skill);
    kestest::ScopedWindowMakers makers;
    std::vector<std::vector<int32_t>> taken, other;
    makers.Set(kWindowIdTalkboxTrapInput,
               [&] { return new SkillRecordWindow(c.window == kWindowIdTalkboxTrapInput ? &taken : &other); });
    makers.Set(kWindowIdGraffiStrbox,
               [&] { return new SkillRecordWindow(c.window == kWindowIdGraffiStrbox ? &taken : &other); });
    requests.clear();
    Send(kActorMsgPlayerSetSkillLevel, 3);
    Send(kActorMsgPlayerSkillOnCell, c.skill, 5, 6);
    Send(kActorMsgPlayerSendSkillOnCell);
    EXPECT_EQ(taken, (std::vector<std::vector<int32_t>>{{c.skill, 5, 6, 3}}));
    EXPECT_TRUE(other.empty());
    EXPECT_TRUE(requests.empty());
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->RemoveAllWindows();
  }
}

// Found or not, each walk's goal cell reaches the route guidance.
TEST_F(PlayerTest, EveryWalkTellsTheGuidanceItsCell) {
  const bool madeNavigation = CNaviMgr::CreateInstance();
  CNaviMgr& navigation = *InstanceCNaviMgr();
  context->m_currentMapName = "walkmap";
  navigation.ClearGraph();
  navigation.AddMap(std::make_unique<CNaviMapInfo>(0, "walkmap", "Walk map", 20, 20, CNaviMapInfo::kOrdinaryKind));
  struct Case {
    const char* what;
    MoveRecord record;
    int32_t targetX, targetY;
    bool arrives;
  };
  const Case cases[] = {
      {"a walk ending beside the target", {0, 2, 2, 8, 8, 6, 2}, 10, 4, true},
      {"a walk ending far from it", {0, 2, 2, 8, 8, 6, 2}, 12, 2, false},
      {"a goal off the grid leaves the player's own cell", {0, 2, 2, 8, 8, 500, 500}, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    navigation.ResetRoute(true);
    navigation.SetDestination(navigation.FindMap("walkmap"), c.targetX, c.targetY);
    navigation.GetRouteState().routeActive = 1;
    navigation.GetRouteState().guidanceState = NaviRouteState::kGuiding;
    player->m_cellX = player->m_cellY = 2;
    MoveRecord record = c.record;
    Send(kActorMsgMove, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(navigation.GetRouteState().guidanceState,
              c.arrives ? NaviRouteState::kPreview : NaviRouteState::kGuiding);
  }
  navigation.ResetRoute(true);
  navigation.ClearGraph();
  if (madeNavigation) CNaviMgr::DestroyInstance();
}

TEST_F(PlayerTest, AnUnreachableGoalLeavesThePlayerStanding) {
  const CVec3 before = player->m_pos;
  MoveRecord record{0, 2, 2, 8, 8, 500, 500};
  Send(kActorMsgMove, reinterpret_cast<intptr_t>(&record));
  EXPECT_EQ(player->m_isWalkRequestPending, 0);
  EXPECT_NE(player->m_state, 1);
  EXPECT_EQ(player->m_pos.x, before.x);
  EXPECT_EQ(player->m_pos.z, before.z);
}

}  // namespace
