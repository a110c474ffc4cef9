// States and movement of an actor on scripted paths, status changes and delayed messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "resources/attrres.h"
#include "support/actor_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

using kestest::SimpleAct;
using kestest::TestActor;

class ActorStateTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    ActorHooks.gameMessage = [this](int message, intptr_t a1, intptr_t, intptr_t, intptr_t) -> intptr_t {
      gameMessages.emplace_back(message, a1);
      return 0;
    };
  }
  TestActor& Actor(int32_t gid = 10) { return AddWorldActor<TestActor>(gid); }
  // Actions 0 .. count - 1, each of frames frames without events.
  CActRes* Act(int count, int frames) {
    return MakeAct(
        SimpleAct(std::vector<std::vector<int>>(static_cast<size_t>(count), std::vector<int>(frames, -1)), {}));
  }
  static uint32_t ServerNow() { return InstanceCClientContext()->GetServerElapsed(); }
  std::vector<int> Calls(const TestActor& actor, const std::string& family) const {
    std::vector<int> ids;
    for (const auto& call : actor.calls) {
      if (call.family == family) ids.push_back(call.message);
    }
    return ids;
  }
  // What a walk's tick writes, bit for bit.
  static std::vector<uint32_t> WalkFields(const TestActor& a) {
    return {std::bit_cast<uint32_t>(a.m_pos.x),        std::bit_cast<uint32_t>(a.m_pos.y),
            std::bit_cast<uint32_t>(a.m_pos.z),        std::bit_cast<uint32_t>(a.m_direction),
            std::bit_cast<uint32_t>(a.m_walkDistance), static_cast<uint32_t>(a.m_curAction),
            static_cast<uint32_t>(a.m_curMotion),      static_cast<uint32_t>(a.m_state),
            static_cast<uint32_t>(a.m_pathStep),       a.m_lastServerTime};
  }
  // An actor walking from cell (10, 10) east to the cell given, there ms after now.
  TestActor& WalkingEast(int32_t toCellX, uint32_t ms) {
    TestActor& actor = Actor();
    actor.UseResources(MakeSpr(4, 4), Act(16, 8));
    const uint32_t t0 = ServerNow();
    actor.m_path.m_steps = {{10, 10, 2, t0}, {toCellX, 10, 2, t0 + ms}};
    actor.m_pos = {52.5f, 0, 52.5f};
    actor.ChangeState(1, 0);
    actor.m_lastServerTime = t0;
    return actor;
  }
  std::vector<std::pair<int, intptr_t>> gameMessages;
};

// An actor whose walk frame is its own: it counts the times it is asked.
class OwnWalkFrameActor : public TestActor {
 public:
  void UpdateWalkMotion() override {
    ++asked;
    m_curMotion = 5;
  }
  int asked = 0;
};

TEST_F(ActorStateTest, RefusedChangesAndTheStoredScriptedAttack) {
  TestActor& actor = Actor();
  actor.UseResources(MakeSpr(4, 4), Act(120, 8));
  actor.ChangeState(-1, 0);
  EXPECT_EQ(actor.m_state, 0);
  actor.ChangeState(49, 0);
  EXPECT_EQ(actor.m_state, 7);
  actor.ChangeState(3, 0);
  EXPECT_EQ(actor.m_state, 3);
  actor.ChangeState(1, 0);
  actor.ChangeState(0, 0);
  EXPECT_EQ(actor.m_state, 3);  // the dead stay dead
  TestActor& locked = Actor(11);
  locked.m_isStateLocked = 1;
  locked.ChangeState(1, 0);
  EXPECT_EQ(locked.m_state, 0);
}

TEST_F(ActorStateTest, AttackFrameIsTheAtkEventElseNextToLast) {
  struct Case {
    std::vector<int> frames;
    int expected;
  };
  for (const Case& c : {Case{{-1, -1, -1, -1, -1}, 3}, Case{{-1}, 0}, Case{{-1, 1, 0, -1}, 2}}) {
    TestActor& actor = Actor();
    actor.UseResources(MakeSpr(4, 4), MakeAct(SimpleAct({c.frames}, {"atk", "x.wav"})));
    EXPECT_EQ(actor.GetAttackMotion(), c.expected) << c.frames.size();
  }
}

TEST_F(ActorStateTest, AWalkReachesEachCellAtItsTimeThenStands) {
  TestActor& actor = Actor();
  actor.UseResources(MakeSpr(4, 4), Act(16, 8));
  const uint32_t t0 = ServerNow();
  actor.m_path.m_steps = {{10, 10, 2, t0}, {11, 10, 2, t0 + 150}, {12, 10, 2, t0 + 300}, {13, 10, 2, t0 + 450}};
  actor.m_pos = {52.5f, 0, 52.5f};
  actor.ChangeState(1, 0);
  actor.m_lastServerTime = t0;
  clock.Sleep(75);
  ASSERT_TRUE(actor.Update());
  EXPECT_FLOAT_EQ(actor.m_pos.x, 55.0f);  // half way from cell 10 to cell 11
  EXPECT_FLOAT_EQ(actor.m_pos.z, 52.5f);
  EXPECT_EQ(actor.m_pathStep, 0);
  EXPECT_NEAR(actor.m_direction, 90.0f, 1e-3);
  for (uint32_t ms = 75; ms + 25 < 450; ms += 25) {
    clock.Sleep(25);
    actor.Update();
    EXPECT_EQ(actor.m_state, 1) << ms;
  }
  EXPECT_GT(actor.m_pos.x, 62.5f);
  EXPECT_LT(actor.m_pos.x, 67.5f);
  clock.Sleep(25);
  actor.Update();
  EXPECT_EQ(actor.m_state, 0);
  EXPECT_FLOAT_EQ(actor.m_pos.x, 67.5f);
  EXPECT_NE(std::find(gameMessages.begin(), gameMessages.end(), std::pair<int, intptr_t>{12, 10}),
            gameMessages.end());  // the stop is reported
}

// A step's point is worked out once for the step, and at once again when the step's cell, time or
// map is another: a new path, a new map.
TEST_F(ActorStateTest, AWalkTakesItsStepsPointOnceAndANewPathsOrMapsAtOnce) {
  struct Case {
    const char* name;
    int change;  // 0 none, 1 the path's next cell, 2 the next step's time, 3 the map
    float x, z;  // after the second tick, 25 ms on from (55, 52.5)
    int conversions;
  };
  const Case cases[] = {
      {"same step", 0, 55.0f + 2.5f / 3, 52.5f, 1},
      {"new path, another cell", 1, 55.0f + 2.5f / 3, 52.5f + 5.0f / 3, 2},
      {"new path, another time", 2, 55.0f + 2.5f * 25 / 80, 52.5f, 2},
      {"another map", 3, 55.0f + 102.5f / 3, 52.5f, 2},
  };
  CWorld otherMap;
  for (const Case& c : cases) {
    ActorHooks.world = [this] { return world.get(); };
    float offset = 0;  // the map's place: the other map's cells lie 100 further on
    int conversions = 0;
    ActorHooks.cellToWorld = [&](float cx, float cy, float& x, float& z) {
      ++conversions;
      x = (cx + 0.5f) * kCellSize + offset;
      z = (cy + 0.5f) * kCellSize;
      return true;
    };
    TestActor& actor = Actor();
    actor.UseResources(MakeSpr(4, 4), Act(16, 8));
    const uint32_t t0 = ServerNow();
    actor.m_path.m_steps = {{10, 10, 2, t0}, {11, 10, 2, t0 + 150}, {12, 10, 2, t0 + 300}};
    actor.m_pos = {52.5f, 0, 52.5f};
    actor.ChangeState(1, 0);
    actor.m_lastServerTime = t0;
    clock.Sleep(75);
    actor.Update();
    ASSERT_FLOAT_EQ(actor.m_pos.x, 55.0f) << c.name;
    if (c.change == 1) actor.m_path.m_steps[1].y = 11;
    if (c.change == 2) {
      // The same cell next, due a little later.
      actor.m_path.m_steps[1].time += 5;
    }
    if (c.change == 3) {
      ActorHooks.world = [&otherMap] { return &otherMap; };
      offset = 100;
    }
    clock.Sleep(25);
    actor.Update();
    EXPECT_FLOAT_EQ(actor.m_pos.x, c.x) << c.name;
    EXPECT_FLOAT_EQ(actor.m_pos.z, c.z) << c.name;
    clock.Sleep(10);
    actor.Update();
    EXPECT_EQ(conversions, c.conversions) << c.name;
  }
}

// Every tick of a walk steps the motion counter, from 39 on to 0; a tick that stands leaves it, and
// so does a walk without a path.
TEST_F(ActorStateTest, AWalksTicksStepTheMotionCounterRoundFortyValues) {
  TestActor& actor = WalkingEast(30, 3000);
  actor.m_motionCounter = 37;
  std::vector<int> seen;
  for (int tick = 0; tick < 44; ++tick) {
    clock.Sleep(25);
    actor.Update();
    ASSERT_EQ(actor.m_state, 1);
    seen.push_back(actor.m_motionCounter);
  }
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{38, 39, 0, 1}));
  EXPECT_EQ(seen[40], seen[0]) << "forty ticks come round to the same value";
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 39);
  actor.ChangeState(0, 1);
  const uint8_t walked = actor.m_motionCounter;
  for (int tick = 0; tick < 5; ++tick) {
    clock.Sleep(25);
    actor.Update();
  }
  EXPECT_EQ(actor.m_motionCounter, walked) << "standing";
  actor.m_path.m_steps.clear();
  actor.ChangeState(1, 0);
  clock.Sleep(25);
  actor.Update();
  EXPECT_EQ(actor.m_motionCounter, walked) << "a walk of no path";
}

// Along one line the walk keeps its angle, but its action is worked out again when the camera turns
// or the job rounds the facing another way.
TEST_F(ActorStateTest, AWalksFacingFollowsTheCameraAndTheJobAlongOneLine) {
  TestActor& actor = WalkingEast(14, 600);
  struct Step {
    float longitude;
    int32_t job;
    int action;  // the walk's 8 and the direction index
  };
  // Walking east (90 degrees) is seen from the camera at 280 for longitude -10 (sector 6 either
  // way), at 300 for -30 (sector 6, nearest 7: a player character walks rounded, a monster does
  // not), at 240 for 30 (5 either way).
  const Step steps[] = {{-10, 0, 14}, {-30, 0, 15}, {-30, 1002, 14}, {30, 1002, 13}, {30, 0, 13}, {-30, 0, 15}};
  for (const Step& s : steps) {
    view.m_longitude = s.longitude;
    actor.m_job = s.job;
    clock.Sleep(25);
    actor.Update();
    ASSERT_EQ(actor.m_state, 1);
    EXPECT_NEAR(actor.m_direction, 90.0f, 1e-3);
    EXPECT_EQ(actor.m_curAction, s.action) << s.longitude << " " << s.job;
  }
}

// A walk stepped inside the world's step (its times and the frame's world and camera held) is the
// same, bit for bit, as one stepped by itself: along a line, across turns of the path, the camera
// and the job, with the facing held, onto a new map height, to its arrival.
TEST_F(ActorStateTest, AWalkInsideTheWorldsStepIsTheWalkByItself) {
  auto attr = kestest::FlatAttr(40, 40, 3.0f);
  world->m_attr = attr.get();
  TestActor& held = Actor(10);
  TestActor& alone = Actor(11);
  const uint32_t t0 = ServerNow();
  for (TestActor* actor : {&held, &alone}) {
    actor->UseResources(MakeSpr(4, 4), Act(16, 8));
    actor->m_path.m_steps = {
        {10, 10, 2, t0}, {11, 10, 2, t0 + 150}, {12, 11, 1, t0 + 300}, {12, 12, 0, t0 + 450}, {11, 12, 6, t0 + 600}};
    actor->m_pos = {52.5f, 0, 52.5f};
    actor->m_motionSpeed = 1.5f;
    actor->ChangeState(1, 0);
    actor->m_lastServerTime = t0;
  }
  struct Tick {
    uint32_t ms;
    // "" none, "camera", "job", "hold", "release", "path", "ground", "map" (another world),
    // "lost" (no conversion to world points), "found" (the conversion back)
    const char* change;
  };
  const Tick ticks[] = {{20, ""},     {20, ""},       {20, "camera"},  {20, ""},     {20, "job"},    {35, ""},
                        {20, "hold"}, {20, ""},       {20, "release"}, {20, "path"}, {20, ""},       {55, "lost"},
                        {15, ""},     {15, "found"},  {20, "map"},     {20, ""},     {45, "ground"}, {30, ""},
                        {60, ""},     {70, "camera"}, {80, ""},        {90, ""},     {100, ""}};
  CWorld otherMap;
  auto otherAttr = kestest::FlatAttr(40, 40, 11.0f);
  otherMap.m_attr = otherAttr.get();
  const auto convert = ActorHooks.cellToWorld;
  auto higher = kestest::FlatAttr(40, 40, -7.0f);
  for (const Tick& tick : ticks) {
    const std::string change = tick.change;
    if (change == "camera") view.m_longitude += 40;
    if (change == "ground") world->m_attr = higher.get();
    if (change == "map") ActorHooks.world = [&otherMap] { return &otherMap; };
    if (change == "lost") ActorHooks.cellToWorld = [](float, float, float&, float&) { return false; };
    if (change == "found") ActorHooks.cellToWorld = convert;
    for (TestActor* actor : {&held, &alone}) {
      if (change == "job") actor->m_job = 1002;
      if (change == "hold") actor->m_keepDirection = 1;
      if (change == "release") actor->m_keepDirection = 0;
      if (change == "path") actor->m_path.m_steps[3] = {13, 12, 1, t0 + 450};
    }
    clock.Sleep(tick.ms);
    {
      const ActorStepClock step;
      held.Update();
    }
    alone.Update();
    ASSERT_EQ(WalkFields(held), WalkFields(alone)) << tick.ms << " " << change;
  }
  EXPECT_EQ(alone.m_state, 0);            // arrived
  EXPECT_FLOAT_EQ(alone.m_pos.y, 11.0f);  // on the other map's ground
  ActorHooks.world = [this] { return world.get(); };
  world->m_attr = nullptr;
}

// Ticks too short to move a walker (far from the origin a float's step is more than the tick's
// share; from -0 toward 0 the share is +0) and a class whose walk frame is its own: inside the
// world's step each is the walk by itself, bit for bit, and that class's frame is asked every tick.
TEST_F(ActorStateTest, AStillOrOwnFramedWalkInsideTheWorldsStepIsTheWalkByItself) {
  // Here cell (x, y) is at world (5x, 5y + 1000): cell 0's x is 0.
  ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
    x = 5 * cx;
    z = 5 * cy + 1000;
    return true;
  };
  struct Case {
    const char* name;
    float startX, startZ;
    int32_t fromCellX, toCellX;
    uint32_t stepMs;
  };
  const Case cases[] = {
      {"far from the origin", 1000.0f, 1000.0f, 200, 201, 1000000},
      {"from -0 toward 0", -0.0f, 1000.0f, 0, 0, 1000000},
      {"on the move", 50.0f, 1000.0f, 10, 11, 150},
  };
  const uint32_t tickMs[] = {1, 1, 1, 5, 1, 20, 1, 1, 30, 1};
  const int ticks = static_cast<int>(std::size(tickMs));
  for (const Case& c : cases) {
    for (const bool ownFrame : {false, true}) {
      TestActor& held = ownFrame ? AddWorldActor<OwnWalkFrameActor>(20) : Actor(20);
      TestActor& alone = ownFrame ? AddWorldActor<OwnWalkFrameActor>(21) : Actor(21);
      const uint32_t t0 = ServerNow();
      for (TestActor* actor : {&held, &alone}) {
        actor->UseResources(MakeSpr(4, 4), Act(16, 8));
        actor->m_path.m_steps = {{c.fromCellX, 0, 2, t0}, {c.toCellX, 0, 2, t0 + c.stepMs}};
        actor->m_pos = {c.startX, 0, c.startZ};
        actor->m_motionSpeed = 1.5f;
        actor->ChangeState(1, 0);
        actor->m_lastServerTime = t0;
      }
      for (int i = 0; i < ticks; ++i) {
        // Now and then put back on its start (as a place message does), the step's point known.
        if (i % 4 == 3) {
          for (TestActor* actor : {&held, &alone}) actor->m_pos = {c.startX, 0, c.startZ};
        }
        clock.Sleep(tickMs[i]);
        {
          const ActorStepClock step;
          held.Update();
        }
        alone.Update();
        ASSERT_EQ(WalkFields(held), WalkFields(alone)) << c.name << (ownFrame ? ", own frame" : "");
      }
      if (ownFrame) {
        EXPECT_EQ(static_cast<OwnWalkFrameActor&>(held).asked, ticks) << c.name;
        EXPECT_EQ(static_cast<OwnWalkFrameActor&>(alone).asked, ticks) << c.name;
      }
      if (std::signbit(c.startX)) {
        EXPECT_FALSE(std::signbit(held.m_pos.x)) << "the -0 is written as worked out";
      }
      world->RemoveActor(20);
      world->RemoveActor(21);
    }
  }
}

// The walk's frame is the distance walked over the speed, whole, within the action's frames: what
// the division gives at every distance, also a float's step either side of each frame's bound, and
// after the speed, the action's frame count or the distance (a new walk, a bad record) change.
TEST_F(ActorStateTest, AWalksFrameIsTheDivisionsAtEveryDistance) {
  TestActor& actor = Actor();
  // Action 0 of 8 frames, action 1 of 5.
  CActRes* act = MakeAct(SimpleAct({std::vector<int>(8, -1), std::vector<int>(5, -1)}, {}));
  actor.UseResources(MakeSpr(4, 4), act);
  auto framesAt = [&](float distance) { return static_cast<int32_t>(distance * 0.37f * 4 / actor.m_motionSpeed); };
  // The least distance whose frames reach `frames`, found float by float about the real bound.
  auto firstDistanceOf = [&](int32_t frames) {
    float d = static_cast<float>(frames) * actor.m_motionSpeed / 1.48f;
    while (framesAt(d) >= frames) d = std::nextafter(d, -INFINITY);
    while (framesAt(d) < frames) d = std::nextafter(d, INFINITY);
    return d;
  };
  struct Phase {
    const char* name;
    float speed;
    int action;
    float from;       // the walk starts again at this distance (NaN: it walks on)
    int rereadCount;  // the action file is read again with actions of this many frames (0: not)
  };
  const float on = std::nanf("");
  const Phase phases[] = {
      {"speed 1", 1.0f, 0, 0.0f, 0},
      {"a slower speed", 7.77f, 0, on, 0},
      {"another action", 7.77f, 1, on, 0},
      {"the same action read again", 7.77f, 1, on, 3},
      {"a new walk", 2.5f, 0, 0.0f, 0},
      {"a fast speed", 0.3f, 1, 1.0f, 0},
      {"a distance below 0", 4.0f, 0, -20.0f, 0},
      {"far walked", 1.0f, 0, 7.0e8f, 0},
      {"farther than the frames kept", 1.0f, 0, 7.5e8f, 0},
  };
  for (const Phase& p : phases) {
    actor.m_motionSpeed = p.speed;
    actor.m_curAction = p.action;
    if (!std::isnan(p.from)) actor.m_walkDistance = p.from;
    if (p.rereadCount) {
      act->SetActions(
          std::vector<std::vector<CActFrame>>(2, std::vector<CActFrame>(static_cast<size_t>(p.rereadCount))));
    }
    const int count = act->GetMotionCount(p.action);
    const int32_t start = framesAt(actor.m_walkDistance);
    for (int32_t frames = start + 1; frames <= start + 6; ++frames) {
      // Two floats below the bound, on it and one above; before them a step of a tick's size.
      const float bound = firstDistanceOf(frames);
      const float below = std::nextafter(bound, -INFINITY);
      const float distances[] = {actor.m_walkDistance + 0.01f, std::nextafter(below, -INFINITY), below, bound,
                                 std::nextafter(bound, INFINITY)};
      for (const float d : distances) {
        if (d < actor.m_walkDistance) continue;  // within a phase the walk only goes on
        actor.m_walkDistance = d;
        actor.UpdateWalkMotion();
        ASSERT_EQ(actor.m_curMotion, framesAt(d) % count) << p.name << " at " << d;
      }
    }
  }
}

// The facing index is worked out again whenever anything it follows is another: the angle, the
// camera, the base action, and the job, option word and sprite switch the drawing job comes of. An
// actor asked again and again answers what one asked for the first time does.
TEST_F(ActorStateTest, TheFacingFollowsEveryFieldItComesOf) {
  struct Look {
    const char* name;
    float angle, longitude;
    int32_t baseAction, job;
    uint32_t option;
    int32_t spriteSwitch;
  };
  // 90 against the camera at -30 is 300: sector 6, rounded 7. Jobs: 0 and 7 characters (rounded
  // standing, walking and attacking), 1002 a monster (never), 50 a non-player character (rounded
  // standing).
  const Look looks[] = {
      {"a character walking", 90, -30, 8, 0, 0, 0},
      {"a monster", 90, -30, 8, 1002, 0, 0},
      {"a monster drawn as a character (bit 12)", 90, -30, 8, 1002, 1u << 12, 0},
      {"a monster again", 90, -30, 8, 1002, 0, 0},
      {"a monster drawn by the switch", 90, -30, 8, 1002, 0, 1},
      {"the switch held back by bit 15", 90, -30, 8, 1002, 1u << 15, 1},
      {"a character attacking", 90, -30, 16, 0, 0, 0},
      {"a character sitting", 90, -30, 24, 0, 0, 0},
      {"a non-player character sitting", 90, -30, 24, 50, 0, 0},
      {"a non-player character standing", 90, -30, 0, 50, 0, 0},
      {"the camera turned", 90, 30, 0, 50, 0, 0},
      {"another angle", 150, 30, 0, 50, 0, 0},
      {"a monster with a mount bit", 90, -30, 8, 1002, 1u << 5, 0},
      {"a character riding (bit 5)", 90, -30, 8, 7, 1u << 5, 0},
  };
  TestActor& asked = Actor(10);
  for (const Look& look : looks) {
    view.m_longitude = look.longitude;
    TestActor fresh;
    for (CGameActor* actor : {static_cast<CGameActor*>(&asked), static_cast<CGameActor*>(&fresh)}) {
      actor->m_baseAction = look.baseAction;
      actor->m_job = look.job;
      actor->m_option = look.option;
      actor->m_spriteSwitch = look.spriteSwitch;
    }
    const int first = fresh.GetDirection8(look.angle);
    EXPECT_EQ(asked.GetDirection8(look.angle), first) << look.name;
    EXPECT_EQ(asked.GetDirection8(look.angle), first) << look.name << ", asked again";
  }
}

TEST_F(ActorStateTest, TheHitSlideNeverOvershootsItsEnd) {
  TestActor& actor = Actor();
  actor.UseResources(MakeSpr(4, 4), Act(64, 40));  // the hit action outlasts the slide
  actor.m_pos = {0, 0, 0};
  actor.m_slideTo[0] = 20;
  actor.m_slideTo[1] = -10;
  actor.ChangeState(4, 0);
  EXPECT_EQ(actor.m_state, 4);
  clock.Sleep(50);
  actor.Update();
  EXPECT_GT(actor.m_pos.x, 0);
  EXPECT_LT(actor.m_pos.x, 20);
  clock.Sleep(200);  // 250 ms into the state: the slide's time is over
  actor.Update();
  EXPECT_EQ(actor.m_state, 4);
  EXPECT_FLOAT_EQ(actor.m_pos.x, 20);
  EXPECT_FLOAT_EQ(actor.m_pos.z, -10);
  clock.Sleep(100);
  actor.Update();
  EXPECT_FLOAT_EQ(actor.m_pos.x, 20);
}

TEST_F(ActorStateTest, ALatePathIsSearchedAgainFromNowAndFaster) {
  auto attr = kestest::FlatAttr(20, 20);
  world->m_attr = attr.get();
  TestActor& actor = Actor();
  const uint32_t now = ServerNow();
  ASSERT_TRUE(actor.FindPath(1, 1, 8, 8, 4, 1, now - 10000, 150));
  ASSERT_EQ(actor.m_path.m_steps.size(), 4u);
  EXPECT_EQ(actor.m_path.m_steps[0].time, now);
  EXPECT_EQ(actor.m_path.m_steps[2].time - actor.m_path.m_steps[1].time, 150u * 10 / 13);
  ASSERT_TRUE(actor.FindPath(1, 1, 8, 8, 4, 1, now, 150));  // in time: kept
  EXPECT_EQ(actor.m_path.m_steps[2].time - actor.m_path.m_steps[1].time, 150u);
  world->m_attr = nullptr;
  EXPECT_FALSE(actor.FindPath(1, 1, 8, 8, 4, 1, now, 150));
}

TEST_F(ActorStateTest, FrozenBodyStateTintsAndItsEndBurstsWithASound) {
  TestActor& actor = Actor();
  actor.SetStatus(2, 0, 0, true);
  EXPECT_EQ(actor.GetArgb() & 0xFFFFFF, 0x0080FFu);
  EXPECT_TRUE(actor.m_isColorLocked);
  EXPECT_TRUE(actor.m_isMotionFrozen);
  std::vector<int> objects = Calls(actor, "statusObject");
  EXPECT_NE(std::find(objects.begin(), objects.end(), 58), objects.end());
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"_stonecurse.wav"}));
  actor.calls.clear();
  actor.SetStatus(0, 0, 0, true);
  objects = Calls(actor, "statusObject");
  EXPECT_NE(std::find(objects.begin(), objects.end(), 59), objects.end());
  EXPECT_NE(std::find(objects.begin(), objects.end(), 62), objects.end());
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"_frozen_explosion.wav"}));
  EXPECT_EQ(actor.GetArgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_FALSE(actor.m_isColorLocked);
  EXPECT_FALSE(actor.m_isMotionFrozen);
}

TEST_F(ActorStateTest, MountBitsTellTheirChangesAndTheOptionWordZeroRestsTheCounter) {
  TestActor& actor = Actor();
  actor.SetStatus(0, 1u << 19, 0, false);
  actor.SetStatus(0, 1u << 5, 0, false);
  std::vector<int> base;
  for (const auto& call : actor.calls) base.push_back(call.message);
  EXPECT_EQ(std::count(base.begin(), base.end(), 105), 0);  // 105 and 106 go to the player classes
  actor.SetStatus(0, 0, 0, false);
  actor.UpdateOptionEffects();
  EXPECT_EQ(actor.m_statusCounter, 36000);
}

TEST_F(ActorStateTest, IdleRemarksComeOnlyFromThePlayersHomunculus) {
  CClientContext* context = InstanceCClientContext();
  context->m_homunId = 20;
  TestActor& pet = Actor(21);
  pet.m_objectType = kObjectTypePet;
  TestActor& homunculus = Actor(20);
  homunculus.m_objectType = kObjectTypeHomunculus;
  for (TestActor* actor : {&pet, &homunculus}) {
    actor->UseResources(MakeSpr(4, 4), Act(8, 4));
    actor->SetAction(0, 0, 0);
  }
  SRand(7);
  int remarksOfPet = 0, remarksOfHomunculus = 0;
  for (int i = 0; i < 40; ++i) {
    for (TestActor* actor : {&pet, &homunculus}) {
      gameMessages.clear();
      actor->m_idleTalkTime = clock.Milliseconds() - 3000;
      actor->Update();
      const auto remarks =
          std::count_if(gameMessages.begin(), gameMessages.end(), [](const auto& m) { return m.first == 148; });
      (actor == &pet ? remarksOfPet : remarksOfHomunculus) += static_cast<int>(remarks);
      EXPECT_EQ(actor->m_idleTalkTime, actor == &pet ? clock.Milliseconds() - 3000 : 0u);
    }
  }
  EXPECT_EQ(remarksOfPet, 0);
  EXPECT_GT(remarksOfHomunculus, 0);
  EXPECT_EQ(remarksOfHomunculus % 2, 0);  // two lines each time
}

TEST_F(ActorStateTest, DelayedMessagesArriveWhenDueWithACombatLineOnlyForAValue) {
  CClientContext* context = InstanceCClientContext();
  context->m_accountId = 500;
  SetMsgStringForTest(1607, "%s hits you for %d");
  ActorHooks.actorName = [](int32_t gid) { return gid == 77 ? std::string("Poring#3") : std::string(); };
  TestActor& actor = Actor(10);
  actor.SetJob(1002);
  const uint32_t now = clock.Milliseconds();
  actor.QueueDelayedMessage(26, {77, 0}, now + 100, 500);
  actor.QueueDelayedMessage(26, {77, 12}, now + 200, 500);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  const size_t lines = windows->ChatLines().size();
  actor.ProcessDelayedMessages();
  EXPECT_TRUE(actor.calls.empty());
  clock.Sleep(100);
  actor.ProcessDelayedMessages();
  ASSERT_EQ(actor.calls.size(), 1u);
  EXPECT_EQ(actor.calls[0].message, 26);
  EXPECT_EQ(reinterpret_cast<const int32_t*>(actor.calls[0].a1) != nullptr, true);
  EXPECT_EQ(windows->ChatLines().size(), lines);
  clock.Sleep(100);
  actor.ProcessDelayedMessages();
  EXPECT_EQ(actor.calls.size(), 2u);
  EXPECT_FALSE(actor.HasDelayedMessages());
  ASSERT_EQ(windows->ChatLines().size(), lines + 1);  // the monster's hit on the player
  EXPECT_EQ(windows->ChatLines().back(), "Poring hits you for 12");
  SetMsgStringForTest(1607, nullptr);
}

TEST_F(ActorStateTest, AMessageQueuedSoonerThanTheWaitingOnesArrivesOnItsOwnTime) {
  TestActor& actor = Actor(10);
  actor.SetJob(1002);
  const uint32_t start = clock.Milliseconds();
  actor.QueueDelayedMessage(26, {77, 0}, start + 500, 0);
  clock.Sleep(10);
  actor.ProcessDelayedMessages();  // nothing due: the actor knows it may wait 490 ms
  actor.QueueDelayedMessage(39, {77, 0}, start + 100, 0);
  clock.Sleep(90);
  actor.ProcessDelayedMessages();
  ASSERT_EQ(actor.calls.size(), 1u);
  EXPECT_EQ(actor.calls[0].message, 39);
  clock.Sleep(399);
  actor.ProcessDelayedMessages();
  EXPECT_EQ(actor.calls.size(), 1u);
  clock.Sleep(1);
  actor.ProcessDelayedMessages();
  ASSERT_EQ(actor.calls.size(), 2u);
  EXPECT_EQ(actor.calls[1].message, 26);
}

}  // namespace
