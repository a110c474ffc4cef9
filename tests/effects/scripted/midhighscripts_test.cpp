// The mid and high tables by their figures: builder calls with counts, sweeps, groups and returned
// results, the master's tints, blinks, modes, spins and shakes by frame, and its messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "core/shell/gamerequestids.h"
#include "effects/scripted/cuescripts.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/skill_effect_fakes.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kMidHighMasterId = 4801;

struct MidHighCall {
  std::string name;
  BuilderArgs args;
};

std::vector<MidHighCall>& MidHighCalls() {
  static std::vector<MidHighCall> calls;
  return calls;
}

void WatchMidHighCall(int32_t, const char* name, const BuilderArgs& args) {
  MidHighCalls().push_back({name ? name : "?", args});
}

// A master noting the messages effects send it.
class MessageMaster : public kestest::TestActor {
 public:
  struct Seen {
    int message;
    intptr_t a1, a2, a3;
  };
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    if (!sender) seen.push_back({message, a1, a2, a3});
    return TestActor::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<Seen> seen;
};

class MidHighTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<MessageMaster>(kMidHighMasterId);
    WorldState.g_logicTickCount = 1;
    MidHighCalls().clear();
    SetBuilderCallWatcher(WatchMidHighCall);
    ActorHooks.gameMessage = [this](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
      if (message == kReqCameraShake) shakes.push_back(shakeFrame);
      return 0;
    };
  }
  void TearDown() override {
    SetBuilderCallWatcher(nullptr);
    MidHighCalls().clear();
    ActorHooks.gameMessage = nullptr;
    ActorTest::TearDown();
  }
  CKesEffect& Launch(int32_t id) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    EXPECT_NE(effect, nullptr) << id;
    return *effect;
  }
  // One update of the id's script at the frame, on a master whose drawing word was cleared.
  bool Step(CKesEffect& effect, int32_t frame) {
    master->m_renderFlags = 0;
    effect.m_frame = frame;
    shakeFrame = frame;
    const FrameScript script = FindFrameScript(effect.GetEffectId());
    EXPECT_NE(script, nullptr) << effect.GetEffectId();
    return script ? script(effect) : true;
  }
  // The calls of one update at the frame, each as "name arg arg".
  std::vector<std::string> CallsAt(CKesEffect& effect, int32_t frame) {
    MidHighCalls().clear();
    Step(effect, frame);
    std::vector<std::string> shown;
    for (const MidHighCall& call : MidHighCalls()) shown.push_back(Shown(call));
    return shown;
  }
  static std::string Shown(const MidHighCall& call) {
    std::string text = call.name;
    for (int32_t i = 0; i < call.args.count; ++i) {
      const BuilderArg& arg = call.args.arg[i];
      text += " ";
      if (arg.kind == BuilderArgKind::kTexture) text += arg.text;
      else if (arg.kind == BuilderArgKind::kFloat) text += Hundredths(arg.real);
      else text += std::to_string(arg.number);
    }
    return text;
  }
  static std::string Hundredths(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    return text;
  }
  uint32_t Rgb() const { return master->GetArgb() & 0xFFFFFFu; }
  void Gone(CKesEffect& effect) { effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0); }

  kestest::ScopedClientContext context;
  MessageMaster* master = nullptr;
  std::vector<int32_t> shakes;
  int32_t shakeFrame = 0;
};

uint32_t MidHighRgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

TEST_F(MidHighTest, EveryInlineIdOfBothTablesHasItsScriptAndNoneTwice) {
  for (const int32_t id : {300, 310, 343, 349, 356, 495, 501, 543, 621, 754, 805, 883, 889, 1115, 1224, 1584}) {
    EXPECT_NE(FindFrameScript(id), nullptr) << id;
  }
  EXPECT_TRUE(CheckFrameScripts());
  EXPECT_EQ(InlineIdsWithoutScript(RegisteredFrameScripts()), std::vector<int32_t>{}) << "an inline id waits";
}

TEST_F(MidHighTest, TheHeartCallsItsTwentyPairsOnTheFirstFrameOnly) {
  kestest::WaveRecorder recorder;
  CKesEffect& heart = Launch(343);
  const std::vector<std::string> first = CallsAt(heart, 0);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first[0], "ScriptForId343 effect\\ring_red.tga 0.00 9.99");
  EXPECT_EQ(first[1], "ScriptForId343 effect\\ring_red.tga -3.51 11.88");
  EXPECT_EQ(first[10], "ScriptForId343 effect\\ring_red.tga 0.00 -16.20");
  EXPECT_EQ(first[19], "ScriptForId343 effect\\ring_red.tga 3.78 11.88");
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\EF_BeginSpell.wav"});
  EXPECT_TRUE(CallsAt(heart, 1).empty());
  EXPECT_TRUE(CallsAt(heart, 500).empty());
  Gone(heart);
}

TEST_F(MidHighTest, CountsComeFromTheLevelAndTheMinimalEffectsOption) {
  struct Case {
    int32_t id;
    int32_t level;
    int32_t minimal;
    std::vector<std::string> calls;
  };
  const std::string sparks = "ScriptForId262 effect\\alpha_center.tga 2";
  const std::vector<Case> cases = {
      {621,
       3,
       0,
       {"ScriptForId621 effect\\270\xb9\xd9\xb6\xf7.tga 0.00", "ScriptForId621 effect\\270\xb9\xd9\xb6\xf7.tga 1.00",
        "ScriptForId621 effect\\270\xb9\xd9\xb6\xf7.tga 0.00"}},
      {621, 0, 0, {}},
      {621, -4, 0, {}},
      {889, 0, 0, std::vector<std::string>(20, sparks)},
      {889, 0, 1, std::vector<std::string>(6, sparks)},
      {889, 0, 2, std::vector<std::string>(20, sparks)},
  };
  for (const Case& c : cases) {
    context->m_isMinEffect = static_cast<uint8_t>(c.minimal);
    CKesEffect& effect = Launch(c.id);
    effect.m_level = c.level;
    EXPECT_EQ(CallsAt(effect, 7), c.calls) << c.id << " level " << c.level << " minimal " << c.minimal;
    Gone(effect);
  }
  for (const int32_t level : {70, 2000000000}) {
    CKesEffect& wild = Launch(621);
    wild.m_level = level;
    EXPECT_EQ(CallsAt(wild, 7).size(), 50u) << "level " << level << " is held to 50";
    Gone(wild);
  }
}

TEST_F(MidHighTest, SweepsGroupsAndFramesOfTheCalls) {
  struct Case {
    int32_t id;
    int32_t frame;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {829, 4, {"ScriptForId827  1 0", "ScriptForId827  1 120", "ScriptForId827  1 240", "ScriptForId822 2"}},
      {803,
       0,
       {"ScriptForId467  1 0", "ScriptForId467  31 0", "ScriptForId467  61 0", "ScriptForId467  91 0",
        "ScriptForId467  121 0", "ScriptForId467  151 0", "ScriptForId467  181 0", "ScriptForId467  211 0",
        "ScriptForId467  241 0", "ScriptForId467  271 0"}},
      {590, 15, {"ScriptForId590 0", "ScriptForId590 45"}},
      {590, 14, {}},
      {590, 16, {}},
      {893,
       0,
       {"ScriptForId893 0", "ScriptForId893 1", "ScriptForId893 0", "ScriptForId893 1", "ScriptForId893 0",
        "ScriptForId893 1", "ScriptForId893 0", "ScriptForId893 1"}},
      {338, 9, {"ScriptForId338 0 0", "ScriptForId338 1 0", "ScriptForId338 2 0", "ScriptForId338 3 0"}},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(c.id);
    EXPECT_EQ(CallsAt(effect, c.frame), c.calls) << c.id << " at " << c.frame;
    Gone(effect);
  }
  struct Count {
    int32_t id;
    size_t calls;
  };
  for (const Count& c :
       {Count{310, 20}, Count{348, 81}, Count{515, 80}, Count{1115, 160}, Count{1568, 8}, Count{1150, 46}}) {
    CKesEffect& effect = Launch(c.id);
    EXPECT_EQ(CallsAt(effect, 3).size(), c.calls) << c.id;
    Gone(effect);
  }
  CKesEffect& cross = Launch(1568);
  const std::vector<std::string> turns = CallsAt(cross, 0);
  ASSERT_EQ(turns.size(), 8u);
  EXPECT_EQ(turns[0].substr(0, 17), "ScriptForId836 10");
  EXPECT_EQ(turns[1].substr(0, 17), "ScriptForId836 11");
  EXPECT_EQ(turns[4], turns[0]) << "the group's four calls in turn, twice";
  Gone(cross);
}

// The glass walls' builder finds the effect done on the last frame of its duration.
TEST_F(MidHighTest, AReturnedFalseEndsOnlyTheIdsThatReturnIt) {
  struct Case {
    int32_t id;
    bool goesOn;
  };
  for (const Case& c : {Case{754, false}, Case{883, true}}) {
    CKesEffect& effect = Launch(c.id);
    effect.SetDuration(40);
    EXPECT_TRUE(Step(effect, 10)) << c.id;
    EXPECT_EQ(Step(effect, 40), c.goesOn) << c.id;
    Gone(effect);
  }
}

TEST_F(MidHighTest, TintsAndBlinksByFrame) {
  struct Case {
    int32_t id;
    int32_t frame;
    bool tints;  // false: the colour stays as it was
    uint32_t rgb;
    bool glow;
  };
  const uint32_t white = MidHighRgb(255, 255, 255);
  for (const Case& c : {
           Case{493, 80, true, MidHighRgb(255, 0, 255), true},
           Case{493, 79, true, white, false},
           Case{493, 81, false, 0, false},
           Case{1207, 50, true, MidHighRgb(150, 150, 250), false},
           Case{1207, 80, true, MidHighRgb(90, 90, 250), false},
           Case{1207, 49, false, 0, false},
           Case{1207, 81, false, 0, false},
           Case{1209, 11, true, MidHighRgb(50, 50, 50), false},
           Case{1209, 12, true, MidHighRgb(155, 155, 255), true},
           Case{500, 30, true, MidHighRgb(0, 0, 255), true},
           Case{500, 31, false, 0, false},
           Case{368, 900, true, MidHighRgb(255, 100, 100), true},
           Case{1037, 3, true, MidHighRgb(251, 200, 4), false},
       }) {
    CKesEffect& effect = Launch(c.id);
    master->SetArgb(-1, 1, 2, 3);
    Step(effect, c.frame);
    EXPECT_EQ(Rgb(), c.tints ? c.rgb : MidHighRgb(1, 2, 3)) << c.id << " at " << c.frame;
    EXPECT_EQ((master->m_renderFlags & 0x1u) != 0, c.glow) << c.id << " at " << c.frame;
    Gone(effect);
  }
}

TEST_F(MidHighTest, RenderModesWriteTheirParametersByFrame) {
  using Field = uint32_t;
  struct Case {
    int32_t id;
    int32_t frame;
    uint32_t bit;  // 0: nothing asked for
    int32_t value;
    Field field;  // 0 scale index, 1 glow level, 2 copy alpha, 3 step
  };
  for (const Case& c : {
           Case{540, 0, 0x10, 45, 0},      Case{540, 15, 0x10, 0, 0},      Case{540, 16, 0, 0, 0},
           Case{544, 200, 0x40000, 25, 1}, Case{544, 201, 0x40000, 25, 1}, Case{544, 9, 0x40000, 1, 1},
           Case{542, 150, 0x4000, 50, 1},  Case{1420, 151, 0x4000, 15, 1}, Case{656, 39, 0x80000, 5, 2},
           Case{656, 40, 0, 0, 2},         Case{667, 24, 0x2, 192, 2},     Case{655, 260, 0x80000, 200, 2},
           Case{1072, 11, 0x10000, 1, 3},  Case{1224, 14, 0x40, 0, 3},     Case{1224, 30, 0x40, 16, 3},
           Case{625, 8, 0x4000, 20, 1},    Case{625, 9, 0, 0, 1},          Case{543, 175, 0x4000, 0, 1},
           Case{543, 20, 0x4000, 20, 1},   Case{886, 7, 0x1000, 7, 3},
       }) {
    CKesEffect& effect = Launch(c.id);
    master->m_sizeClass = master->m_glowAlpha = master->m_sizeClass2 = 77;
    master->m_effectTick = 77;
    Step(effect, c.frame);
    EXPECT_EQ(master->m_renderFlags & ~0x1u & ~0x8u, c.bit) << c.id << " at " << c.frame;
    if (c.bit) {
      const int32_t values[] = {master->m_sizeClass, master->m_glowAlpha, master->m_sizeClass2, master->m_effectTick};
      EXPECT_EQ(values[c.field], c.value) << c.id << " at " << c.frame;
    }
    Gone(effect);
  }
  // Its duration bounds the step of 1224: a short one asks for nothing.
  CKesEffect& shortStep = Launch(1224);
  shortStep.SetDuration(14);
  Step(shortStep, 14);
  EXPECT_EQ(master->m_renderFlags, 0u);
  Gone(shortStep);
}

TEST_F(MidHighTest, SpinsFollowTheirScheduleAndTheMastersState) {
  struct Case {
    int32_t id;
    int32_t state;
    int32_t frame;
    float before, after;
  };
  for (const Case& c : {
           Case{501, 0, 3, 10, 22},
           Case{501, 0, 41, 10, 58},
           Case{501, 2, 3, 10, 10},
           Case{775, 2, 20, 10, 28},
           Case{775, 1, 20, 10, 10},
           Case{890, 0, 22, 350, 38},
           Case{890, 0, 46, 100, 100},
           Case{890, 0, 46, 361, 1},
           Case{1365, 0, 47, 330, 360},
           Case{1365, 0, 48, 10, 10},
       }) {
    CKesEffect& effect = Launch(c.id);
    master->m_state = c.state;
    master->m_direction = c.before;
    Step(effect, c.frame);
    EXPECT_FLOAT_EQ(master->m_direction, c.after) << c.id << " at " << c.frame << " in state " << c.state;
    Gone(effect);
  }
  master->m_state = 0;
}

TEST_F(MidHighTest, ShakesAndMessagesOnTheirFrames) {
  struct Case {
    int32_t id;
    std::vector<int32_t> shakes;
  };
  std::vector<int32_t> everyFifth;
  for (int32_t f = 0; f < 100; f += 5) everyFifth.push_back(f);
  kestest::WaveRecorder recorder;
  for (const Case& c : {Case{563, everyFifth}, Case{666, {0, 35, 70}}, Case{804, {0, 40, 80}}, Case{537, {5}}}) {
    CKesEffect& effect = Launch(c.id);
    shakes.clear();
    for (int32_t f = 0; f < 200; ++f) Step(effect, f);
    EXPECT_EQ(shakes, c.shakes) << c.id;
    Gone(effect);
  }
  struct Message {
    int32_t id;
    int message;
    intptr_t a1, a2;
  };
  for (const Message& m :
       {Message{605, kEffectMsgStop, 604, 0}, Message{652, kActorMsgShowNumber, 1, static_cast<intptr_t>(0xFFFF0000u)},
        Message{654, kActorMsgShowNumber, 1, static_cast<intptr_t>(0xFFFF00FFu)}}) {
    CKesEffect& effect = Launch(m.id);
    master->seen.clear();
    Step(effect, 0);
    Step(effect, 1);
    ASSERT_EQ(master->seen.size(), 1u) << m.id;
    EXPECT_EQ(master->seen[0].message, m.message) << m.id;
    EXPECT_EQ(master->seen[0].a1, m.a1) << m.id;
    EXPECT_EQ(master->seen[0].a2, m.a2) << m.id;
    Gone(effect);
  }
}

TEST_F(MidHighTest, TheHundredFistsAskForTheirWaveOnEveryUpdate) {
  kestest::WaveRecorder recorder;
  CKesEffect& fists = Launch(723);
  for (int32_t f = 0; f < 100; ++f) Step(fists, f);
  EXPECT_EQ(recorder.waves, std::vector<std::string>(100, "hundred.wav"));
  Gone(fists);
}

TEST_F(MidHighTest, OverheadCuesOfTheFlyingKickAndTheFrameWrap) {
  CKesEffect& loop = Launch(1131);
  loop.SetDuration(5000);
  Step(loop, 98);
  EXPECT_EQ(loop.m_frame, 0) << "one frame before the table's duration of 99, whatever the effect's";
  Step(loop, 97);
  EXPECT_EQ(loop.m_frame, 97);
  Gone(loop);
  kestest::WaveRecorder recorder;
  CKesEffect& kick = Launch(769);
  for (int32_t f = 0; f < 80; ++f) Step(kick, f);
  EXPECT_EQ(recorder.waves.size(), 5u);
  EXPECT_TRUE(MidHighCalls().empty()) << "769 only plays its cues";
  Gone(kick);
}

}  // namespace

namespace {

// The frame scripts' builders reached through the table's calls: each id's calls of one update by
// builder, with its count.
TEST_F(MidHighTest, TheFrameScriptsBuildersAreCalledThroughTheTable) {
  struct Case {
    int32_t id;
    int32_t frame;
    std::vector<std::pair<std::string, size_t>> calls;
  };
  const std::vector<Case> cases = {
      {386, 0, {{"ScriptForId366", 12}}},
      {374, 5, {{"ScriptForId374", 2}}},
      {437, 5, {{"ScriptForId436", 1}, {"ScriptForId437", 1}}},
      {343, 0, {{"ScriptForId343", 20}}},
      {348, 0, {{"ScriptForId348", 1}, {"ScriptForId348B", 80}}},
      {381, 0, {{"ScriptForId348", 1}, {"ScriptForId348B", 80}}},
      {433, 0, {{"ScriptForId433", 2}}},
      {310, 0, {{"ScriptForId310", 20}}},
      {798, 0, {{"ScriptForId227", 16}}},
      {807, 0, {{"ScriptForId227", 20}}},
      {648, 25, {{"ScriptForId570", 1}}},
      {666, 35, {{"ScriptForId570", 1}}},
      {921, 0, {{"ScriptForId570", 2}}},
      {248, 0, {{"ScriptForId248", 1}}},
  };
  for (const Case& c : cases) {
    CKesEffect& effect = Launch(c.id);
    MidHighCalls().clear();
    Step(effect, c.frame);
    std::vector<std::pair<std::string, size_t>> runs;
    for (const MidHighCall& call : MidHighCalls()) {
      if (runs.empty() || runs.back().first != call.name) runs.push_back({call.name, 0});
      ++runs.back().second;
    }
    EXPECT_EQ(runs, c.calls) << c.id << " at " << c.frame;
    Gone(effect);
  }
  // The sprite builder's sound waits for frame 25 of 648 and comes from overhead; 921's argument
  // pair is 64 then 65.
  kestest::WaveRecorder recorder;
  CKesEffect& triple = Launch(648);
  EXPECT_EQ(CallsAt(triple, 24), std::vector<std::string>{"ScriptForId570 30"});
  EXPECT_TRUE(recorder.waves.empty());
  CallsAt(triple, 25);
  EXPECT_EQ(recorder.waves.size(), 1u);
  Gone(triple);
  // 248 ends with its animation, which these tests do not have.
  CKesEffect& providence = Launch(248);
  EXPECT_FALSE(Step(providence, 0));
  Gone(providence);
  CKesEffect& pair = Launch(921);
  EXPECT_EQ(CallsAt(pair, 3), (std::vector<std::string>{"ScriptForId570 64", "ScriptForId570 65"}));
  Gone(pair);
}

}  // namespace
