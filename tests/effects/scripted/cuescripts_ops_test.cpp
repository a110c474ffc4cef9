// The cue table's operations on the main table's ids: the casting circles and plain rings through
// the ring routines, the shared builders with their counts and sweeps, and the master's render
// modes, tints and spins by frame, with the first writer of a mode keeping it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/syslib/random.h"
#include "effects/scripted/cuescripts.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kCueOpsMasterId = 4701;
constexpr uint32_t kAdditive = 0x1;

// Every builder call of the table, built builder or not.
std::vector<BuilderCallLog::Call>& WatchedCalls() {
  static std::vector<BuilderCallLog::Call> calls;
  return calls;
}

void WatchCall(int32_t id, const char* name, const BuilderArgs& args) {
  WatchedCalls().push_back({id, name ? name : "?", args});
}

class CueOpsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kCueOpsMasterId);
    WorldState.g_logicTickCount = 1;
    BuilderCalls().Reset();
    WatchedCalls().clear();
    SetBuilderCallWatcher(WatchCall);
  }
  void TearDown() override {
    SetBuilderCallWatcher(nullptr);
    WatchedCalls().clear();
    BuilderCalls().Reset();
    ActorTest::TearDown();
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // One update of the table script at the frame, on a master whose drawing word was cleared.
  void Step(CKesEffect& effect, int32_t frame, bool clear = true) {
    if (clear) master->m_renderFlags = 0;
    effect.m_frame = frame;
    RunCueScript(effect);
  }
  uint32_t Rgb() const { return master->GetArgb() & 0xFFFFFFu; }
  kestest::TestActor* master = nullptr;
};

uint32_t RgbOf(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

// A recorded call as "name arg arg ...", numbers as integers.
std::string Shown(const BuilderCallLog::Call& call) {
  std::string text = call.name;
  for (int32_t i = 0; i < call.args.count; ++i) {
    const BuilderArg& arg = call.args.arg[i];
    text += " ";
    text += arg.kind == BuilderArgKind::kTexture ? arg.text : std::to_string(arg.number);
  }
  return text;
}

TEST_F(CueOpsTest, EveryMovedIdRunsTheTableScriptAndNoIdIsRegisteredTwice) {
  for (const int32_t id : {12, 54, 55, 56, 57, 58, 59, 172, 179, 226, 409, 411, 488, 375, 421, 466}) {
    EXPECT_NE(FindFrameScript(id), nullptr) << id;
    EXPECT_FALSE(FindCueRows(id).empty()) << id;
  }
  EXPECT_TRUE(CheckFrameScripts());
}

TEST_F(CueOpsTest, CirclesFollowAndChimeOnceWhilePlainRingsStayPut) {
  struct Case {
    int32_t id;
    bool follows;
    size_t chimes;
  };
  for (const Case& c : {Case{12, true, 1}, Case{55, true, 1}, Case{58, true, 1}, Case{175, false, 0}}) {
    kestest::WaveRecorder recorder;
    master->m_pos = {10, 0, 10};
    CKesEffect& effect = Launch(c.id);
    float launchedAt = 0;
    for (int32_t frame = 0; frame < 5; ++frame) {
      Step(effect, frame);
      if (frame == 0) launchedAt = effect.m_pos.x;
      master->m_pos.x += 5;
    }
    EXPECT_EQ(effect.m_pos.x, c.follows ? 30.0f : launchedAt) << c.id;
    EXPECT_EQ(recorder.waves.size(), c.chimes) << c.id;
    if (c.chimes) {
      EXPECT_EQ(recorder.waves.front(), "effect\\EF_BeginSpell.wav") << c.id;
    }
    EXPECT_FALSE(effect.GetPrimList().empty()) << c.id << ": the ring routine launched its primitives";
    EXPECT_TRUE(BuilderCalls().calls.empty()) << c.id << ": both ring routines are built";
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  }
}

TEST_F(CueOpsTest, FiftyFiveAndFiftySevenDifferOnlyInTheKind) {
  const std::span<const CueRow> a = FindCueRows(55), b = FindCueRows(57);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), 2u);
  EXPECT_STREQ(a[0].wave, b[0].wave);
  ASSERT_NE(a[1].step, nullptr);
  ASSERT_NE(b[1].step, nullptr);
  EXPECT_STREQ(a[1].step->builder, b[1].step->builder);
  EXPECT_STREQ(a[1].step->args.Texture(0), b[1].step->args.Texture(0));
  EXPECT_EQ(a[1].step->args.Int(1), 1);
  EXPECT_EQ(b[1].step->args.Int(1), 0);
}

struct CallCase {
  int32_t id;
  int32_t frame;
  size_t count;
  const char* first;
  const char* last;
};

class CueCalls : public CueOpsTest, public testing::WithParamInterface<CallCase> {};

TEST_P(CueCalls, RunTheirTimesAndSweepsInOrder) {
  const CallCase& c = GetParam();
  CKesEffect& effect = Launch(c.id);
  Step(effect, c.frame);
  // Only the table's own calls: a built builder may call others in turn.
  std::vector<BuilderCallLog::Call> calls;
  for (const BuilderCallLog::Call& call : WatchedCalls()) {
    if (call.id == c.id) calls.push_back(call);
  }
  ASSERT_EQ(calls.size(), c.count);
  EXPECT_EQ(Shown(calls.front()), c.first);
  EXPECT_EQ(Shown(calls.back()), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    MainTable, CueCalls,
    testing::Values(
        CallCase{409, 3, 8, "ScriptForId409 0", "ScriptForId409 315"},
        CallCase{227, 7, 20, "ScriptForId227 0", "ScriptForId227 0"},
        CallCase{230, 0, 60, "ScriptForId229 1", "ScriptForId229 1"},
        CallCase{439, 1, 8, "ScriptForId439 0", "ScriptForId439 1"},
        CallCase{411, 2, 46, "ScriptForId411B effect\\whitelight.tga 0", "ScriptForId411 effect\\peong2.tga 270 0"},
        CallCase{377, 9, 8, "ScriptForId366 effect\\alpha_center.tga 0 2",
                 "ScriptForId366 effect\\alpha_center.tga 7 2"},
        CallCase{394, 4, 5, "ScriptForId346 effect\\fire_ivy.bmp 0 1", "ScriptForId346 effect\\fire_ivy.bmp 36 1"},
        CallCase{381, 0, 81, "ScriptForId348 effect\\thunder_center.bmp 0", "ScriptForId348B effect\\white02.bmp"},
        CallCase{264, 6, 5, "ScriptForId264", "ScriptForId264"},
        CallCase{239, 0, 1, "ScriptForId239 effect\\ring_red.tga 0  0", "ScriptForId239 effect\\ring_red.tga 0  0"},
        CallCase{435, 1, 3, "ScriptForId435 effect\\storm2.tga 0", "ScriptForId389 3"}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::to_string(info.param.id); });

TEST_F(CueOpsTest, FourOhNineTintsOnItsFirstElevenFramesAndCallsEightTimesOnEach) {
  CKesEffect& effect = Launch(409);
  master->SetArgb(0xFF, 1, 2, 3);
  for (int32_t frame = 0; frame <= 20; ++frame) {
    WatchedCalls().clear();
    Step(effect, frame);
    EXPECT_EQ(WatchedCalls().size(), 8u) << frame;
    const bool tinted = frame <= 10;
    EXPECT_EQ((master->m_renderFlags & kAdditive) != 0, tinted) << frame;
    if (tinted) {
      EXPECT_EQ(Rgb(), RgbOf(255, 0, 255)) << frame;
    }
  }
}

TEST_F(CueOpsTest, FourThirtyFiveTurnsItsMasterOnFortyEightUpdatesWithinOneTurn) {
  CKesEffect& effect = Launch(435);
  master->m_direction = 10;
  int turns = 0;
  for (int32_t frame = 0; frame < 100; ++frame) {
    const float before = master->m_direction;
    Step(effect, frame);
    turns += master->m_direction != before;
    EXPECT_GE(master->m_direction, 0.0f) << frame;
    EXPECT_LE(master->m_direction, 360.0f) << frame;
  }
  EXPECT_EQ(turns, 48);
  EXPECT_FLOAT_EQ(master->m_direction, 10.0f) << "1,440 degrees: four whole turns";
}

TEST_F(CueOpsTest, TheFirstEffectOfATickKeepsTheScaleIndex) {
  CKesEffect& shrink = Launch(420);
  CKesEffect& held = Launch(421);
  master->m_renderFlags = 0;
  Step(shrink, 10, false);
  Step(held, 10, false);
  EXPECT_EQ(master->m_sizeClass, 10) << "420 came first";
  master->m_renderFlags = 0;
  Step(held, 11, false);
  Step(shrink, 11, false);
  EXPECT_EQ(master->m_sizeClass, 45) << "421 came first";
  Step(held, 99998);
  EXPECT_EQ(held.m_frame, 0) << "421 starts over one frame before its duration of 99999";
  EXPECT_EQ(master->m_sizeClass, 45);
}

struct ModeCase {
  int32_t id;
  int32_t frame;
  uint32_t bit;
  bool set;
  CKesEffect::MasterModeField field;
  int32_t value;  // the field after the update, which starts at 99
};

int32_t FieldOf(const CRenderObject& master, CKesEffect::MasterModeField field) {
  using Field = CKesEffect::MasterModeField;
  switch (field) {
    case Field::kScaleIndex: return master.m_sizeClass;
    case Field::kSecondScaleIndex:
    case Field::kCopyAlpha: return master.m_sizeClass2;
    case Field::kEffectStep: return master.m_effectTick;
    case Field::kGlowLevel: return master.m_glowAlpha;
    case Field::kModeParameter: return master.m_flashTick;
    case Field::kNone: break;
  }
  return -1;
}

class CueModes : public CueOpsTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(CueModes, WriteTheirBitAndFieldOnTheirFrames) {
  const ModeCase& c = GetParam();
  CKesEffect& effect = Launch(c.id);
  master->m_sizeClass = master->m_sizeClass2 = master->m_glowAlpha = master->m_flashTick = 99;
  master->m_effectTick = 99;
  Step(effect, c.frame);
  EXPECT_EQ((master->m_renderFlags & c.bit) != 0, c.set);
  EXPECT_EQ(FieldOf(*master, c.field), c.value);
}

using F = CKesEffect::MasterModeField;
INSTANTIATE_TEST_SUITE_P(
    MainTable, CueModes,
    testing::Values(
        ModeCase{424, 250, 0x800, true, F::kCopyAlpha, 200}, ModeCase{424, 150, 0x800, true, F::kCopyAlpha, 150},
        ModeCase{488, 300, 0x800, true, F::kCopyAlpha, 100}, ModeCase{488, 400, 0x800, false, F::kCopyAlpha, 99},
        ModeCase{413, 16, 0x20, false, F::kEffectStep, 99}, ModeCase{413, 17, 0x20, true, F::kEffectStep, 0},
        ModeCase{413, 50, 0x20, true, F::kEffectStep, 33}, ModeCase{413, 51, 0x20, false, F::kEffectStep, 99},
        ModeCase{414, 17, 0x40, true, F::kEffectStep, 34}, ModeCase{417, 14, 0x100, true, F::kEffectStep, 14},
        ModeCase{417, 15, 0x100, true, F::kEffectStep, 99}, ModeCase{420, 45, 0x10, true, F::kScaleIndex, 45},
        ModeCase{420, 46, 0x10, true, F::kScaleIndex, 99}, ModeCase{422, 30, 0x400, true, F::kSecondScaleIndex, 30},
        ModeCase{426, 70000, 0x2000, true, F::kEffectStep, 70000 & 0xFFFF},
        ModeCase{442, 300, 0x8000, true, F::kModeParameter, 300 & 0xFF},
        ModeCase{445, 36, 0x10000, true, F::kEffectStep, 1},
        ModeCase{446, 300, 0x20000, true, F::kGlowLevel, 300 & 0xFF}, ModeCase{446, 24, 0x40, true, F::kEffectStep, 35},
        ModeCase{449, 51, 0x4000, true, F::kGlowLevel, 99}, ModeCase{466, 49, 0x40, true, F::kEffectStep, 35},
        ModeCase{375, 7, 0x8, true, F::kNone, -1}));

TEST_F(CueOpsTest, TheAlwaysModeWritesOverAnEarlierRequest) {
  CKesEffect& effect = Launch(425);
  master->m_renderFlags = 0x1000;
  master->m_effectTick = 7;
  Step(effect, 40, false);
  EXPECT_EQ(master->m_effectTick, 10);
}

TEST_F(CueOpsTest, RemainderFramesPickTheirUpdates) {
  CKesEffect& flicker = Launch(387);
  std::vector<int32_t> lit;
  for (int32_t frame = 0; frame <= 60; ++frame) {
    Step(flicker, frame);
    if (master->m_renderFlags & kAdditive) lit.push_back(frame);
  }
  EXPECT_EQ(lit, (std::vector<int32_t>{30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50}));
  CKesEffect& guard = Launch(392);
  for (int32_t frame = 0; frame <= 29; ++frame) {
    Step(guard, frame);
    EXPECT_EQ(Rgb(), frame % 6 < 3 ? RgbOf(100, 100, 100) : RgbOf(250, 250, 250)) << frame;
  }
  master->SetArgb(0xFF, 1, 2, 3);
  Step(guard, 30);
  EXPECT_EQ(Rgb(), RgbOf(1, 2, 3)) << "past frame 29 the guard leaves the colour";
}

TEST_F(CueOpsTest, TintsFollowTheFrameAndDrawRandomColoursBlueFirst) {
  struct Case {
    int32_t id;
    int32_t frame;
    uint32_t rgb;
  };
  for (const Case& c :
       {Case{379, 0, RgbOf(205, 205, 255)}, Case{379, 200, RgbOf(5, 5, 255)}, Case{383, 80, RgbOf(90, 90, 250)},
        Case{396, 3, RgbOf(255, 89, 182)}, Case{376, 15, RgbOf(255, 120, 50)}}) {
    master->SetArgb(0xFF, 1, 2, 3);
    CKesEffect& effect = Launch(c.id);
    Step(effect, c.frame);
    EXPECT_EQ(Rgb(), c.rgb) << c.id << " at " << c.frame;
  }
  SRand(77);
  const int32_t blue = Rand() % 255, green = Rand() % 255, red = Rand() % 255;
  SRand(77);
  CKesEffect& crash = Launch(380);
  Step(crash, 30);
  EXPECT_EQ(Rgb(), RgbOf(red, green, blue));
  EXPECT_NE(master->m_renderFlags & kAdditive, 0u);
}

TEST(CueValues, HoldTheirRangeAndKeepTheirLowBits) {
  EXPECT_EQ((CueValue{-2, 250, 0}.Of(80)), 90);
  EXPECT_EQ((CueValue{1, 0, 0xFFu}.Of(300)), 44);
  EXPECT_EQ((CueValue{1000, 0, 0}.Of(2147483647)), 2147483647) << "held at the largest int";
  EXPECT_EQ((CueValue{-1000, 0, 0}.Of(2147483647)), -2147483647 - 1);
}

}  // namespace
