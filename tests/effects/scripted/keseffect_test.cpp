// The scripted effect: its room, its life in the world's walk (duration, the tick gate, the ids
// without a script or a row), the fields its messages set, its animation file by id and option,
// and the ends told to its primitives and its master.
#include "effects/scripted/keseffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/config/startupstate.h"
#include "core/shell/errorbox.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/cuescripts.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/scriptbuilders.h"
#include "platform/audio_recording.h"
#include "platform/log.h"
#include "resources/ezeffectres.h"
#include "resources/resourcecache.h"
#include "resources/wave.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/effect_writers.h"
#include "support/skill_effect_fakes.h"
#include "support/wave_writers.h"
#include "world/worldstate.h"

namespace {

using kestest::StrFile;
using kestest::StrKey;
using kestest::StrLayer;

constexpr int32_t kMasterId = 4001;
constexpr int32_t kLongEffect = 1580;  // no script; it lives its own number of frames

// A derived effect of a larger size, whose room is never one of the kept ones.
class WiderKesEffect : public CKesEffect {
 public:
  int64_t extra[4] = {};
};

TEST(KesEffectRoom, EffectsMadeWhereEndedOnesWereStartAsNew) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<CKesEffect>> effects;
    for (int i = 0; i < 6; ++i) {
      auto effect = i % 3 == 2 ? std::unique_ptr<CKesEffect>(new WiderKesEffect()) : std::make_unique<CKesEffect>();
      EXPECT_EQ(effect->m_frame, 0) << "round " << round << ", effect " << i;
      EXPECT_EQ(effect->m_level, 0);
      EXPECT_EQ(effect->m_extra[1], -1);
      EXPECT_EQ(effect->m_param0.word, 0u);
      EXPECT_EQ(effect->m_repeatCount, 1);
      EXPECT_EQ(effect->GetMaster(), nullptr);
      EXPECT_FALSE(effect->m_forceRender);
      EXPECT_TRUE(effect->DrawsNothing());
      effect->Init(nullptr, 10 + i, CVec3{1, 2, 3});
      effect->HandleMessage(nullptr, kObjectMsgDisplayValues, i, 0, 0, 0);
      effect->HandleMessage(nullptr, kObjectMsgTint, 1, 2, 3, 0);
      effect->m_forceRender = true;
      effect->m_frame = 9;
      effects.push_back(std::move(effect));
    }
    effects.erase(effects.begin() + 1);
    effects.erase(effects.begin() + 3);
    for (const auto& effect : effects) EXPECT_EQ(effect->m_level, effect->GetEffectId() - 10);
  }
}

class KesEffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kMasterId);
    WorldState.g_logicTickCount = 1;
    BuilderCalls().Reset();
  }
  void TearDown() override {
    BuilderCalls().Reset();
    // The effects give their animations back before the cache lets them go.
    world.reset();
    InstanceCResourceCache()->UnloadAll();
    ActorTest::TearDown();
  }
  bool Listed(const CGameObject* object) const {
    return std::find(world->m_objectList.begin(), world->m_objectList.end(), object) != world->m_objectList.end();
  }
  void WriteStr(const std::string& name, const StrFile& file) {
    kestest::WriteDataFile(dir.Path(), "texture\\effect\\" + name, kestest::MakeStr(file));
  }
  // The number of world updates the effect lives.
  int Lifetime(CKesEffect* effect) {
    int updates = 0;
    while (Listed(effect) && updates < 100000) {
      world->Update();
      ++updates;
    }
    return updates;
  }

  kestest::ScopedClientContext context;
  kestest::TestActor* master = nullptr;
};

TEST_F(KesEffectTest, AnEffectLivesItsDurationAndOneOfNoneOrNoRowOneUpdate) {
  struct Case {
    int32_t id;
    int updates;
  };
  // 161 lasts 0 frames, 1560 lasts 40, 2000 is beyond the table, 60000 the largest a packet gives.
  for (const Case& c : {Case{161, 1}, Case{1560, 40}, Case{2000, 1}, Case{60000, 1}}) {
    CKesEffect* effect = master->LaunchEffect(c.id, {}, 0);
    ASSERT_NE(effect, nullptr) << c.id;
    EXPECT_FALSE(effect->HasStrAnimation());
    EXPECT_EQ(Lifetime(effect), c.updates) << c.id;
  }
  EXPECT_TRUE(master->m_effectList.empty()) << "each end told the master";
}

TEST_F(KesEffectTest, WithoutATickAnEffectWaitsUnlessItsIdRunsOnEveryUpdate) {
  CKesEffect* waiting = master->LaunchEffect(1560, {}, 0);
  CKesEffect* running = master->LaunchEffect(37, {}, 0);  // on the no-tick list
  WorldState.g_logicTickCount = 0;
  world->Update();
  EXPECT_EQ(waiting->m_frame, 0);
  EXPECT_EQ(running->m_frame, 1);
}

TEST_F(KesEffectTest, AnInvalidIdSaysSoOnItsFirstTickAndEnds) {
  ErrorBoxesAsLogLines boxes;
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  CKesEffect* effect = master->LaunchEffect(19, {}, 0);
  EXPECT_TRUE(capture.Contains("kes: id 19 on 4001"));
  world->Update();
  EXPECT_FALSE(Listed(effect));
  EXPECT_TRUE(capture.Contains("Invalid Effect Id 19"));
  EXPECT_TRUE(capture.Contains("kes: id 19 ends (invalid id)"));
  plat::SetTraceEnabled(false);
}

TEST_F(KesEffectTest, MessagesSetTheFieldsTheyName) {
  CKesEffect* effect = master->LaunchEffect(kLongEffect, {}, 0);
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 60, 0, 0, 0);
  EXPECT_EQ(effect->m_level, 50);
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 7, 0, 0, 0);
  EXPECT_EQ(effect->m_level, 7);
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFF, 243, 77, 0);
  EXPECT_EQ(effect->m_pos.x, 250.0f);
  EXPECT_EQ(effect->m_pos.z, 250.0f);
  EXPECT_EQ(effect->GetDuration(), 77);
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFE, 130, 0, 0);
  EXPECT_EQ(effect->m_pos.y, -2.0f);
  const CVec3 placed{4, 5, 6};
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFF, 1058, reinterpret_cast<intptr_t>(&placed), 0);
  EXPECT_EQ(effect->GetOffset().z, 6.0f);
  EXPECT_EQ(effect->GetDuration(), 20);
  effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFF, 1058, 0, 0);  // no address: nothing read
  EXPECT_EQ(effect->GetOffset().z, 6.0f);
  // Message 14: two vectors by address, a null one skipped.
  const CVec3 first{1, 2, 3}, second{7, 8, 9};
  effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&first), 0, 0, 0);
  effect->HandleMessage(nullptr, kObjectMsgStart, 0, reinterpret_cast<intptr_t>(&second), 0, 0);
  EXPECT_EQ(effect->GetOffset().y, 2.0f);
  EXPECT_EQ(effect->m_offset2.x, 7.0f);
  effect->HandleMessage(nullptr, kEffectMsgSetValue, 33, 0, 0, 0);
  EXPECT_EQ(effect->GetDuration(), 33);
  // 46 then 143: the current primitive takes the value.
  const uint32_t params[4] = {1, 2, 0x3F800000, 4};
  effect->HandleMessage(nullptr, kObjectMsgEffectParams, reinterpret_cast<intptr_t>(params), 0, 0, 0);
  EXPECT_EQ(effect->m_param2.AsFloat(), 1.0f);
  EXPECT_EQ(effect->m_param3.AsInt(), 4);
  effect->m_prim = effect->LaunchEffectPrim(1, 0, 0, 0);
  effect->HandleMessage(nullptr, kEffectMsgValue, 736, 1, 0, 0);
  EXPECT_EQ(effect->m_prim->m_launchParam, 1);
  effect->HandleMessage(nullptr, kEffectMsgValue, 739, 5, 0, 0);
  EXPECT_EQ(effect->m_prim->m_launchParam, 1);
}

TEST_F(KesEffectTest, TheEndsAreToldToLivePrimitivesAndToTheMaster) {
  CKesEffect* effect = master->LaunchEffect(1560, {}, 0);
  CEffectPrim* live = effect->LaunchEffectPrim(200, 0, 0, 0);
  CEffectPrim* ending = effect->LaunchEffectPrim(200, 0, 0, 0);
  ending->m_duration = 0;
  effect->m_prim = ending;
  {
    ErrorBoxesAsLogLines boxes;
    plat::LogCapture capture;
    world->Update();
  }
  // The primitive that ended first left the list (and is not the current one any more).
  EXPECT_FALSE(Listed(ending));
  EXPECT_EQ(effect->GetPrimList().size(), 1u);
  EXPECT_EQ(effect->m_prim, nullptr);
  effect->HandleMessage(nullptr, kEffectMsgValue, 736, 9, 0, 0);  // reaches no deleted primitive
  world->m_objectList.remove(effect);
  delete effect;
  EXPECT_EQ(live->m_master, nullptr);
  EXPECT_TRUE(master->m_effectList.empty());
  EXPECT_FALSE(live->Update());
}

TEST_F(KesEffectTest, TheMasterGoingEndsTheEffectAtItsNextUpdateWithoutTellingIt) {
  CKesEffect* effect = master->LaunchEffect(1560, {}, 0);
  effect->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_EQ(effect->GetMaster(), nullptr);
  EXPECT_FALSE(effect->Update());
  EXPECT_EQ(master->m_effectList.size(), 1u);  // the destructor tells no master
  master->m_effectList.clear();
}

TEST_F(KesEffectTest, TheAnimationIsTheIdsFileByTheMinimalEffectsOption) {
  StrFile full, reduced;
  full.frameCount = reduced.frameCount = 10;
  full.layers = {StrLayer{}, StrLayer{{"a"}, {StrKey(0)}}, StrLayer{{"a"}, {StrKey(0)}}};
  reduced.layers = {StrLayer{}, StrLayer{{"a"}, {StrKey(0)}}};
  WriteStr("Cure.str", full);
  WriteStr("cure_min.str", reduced);
  for (int32_t minimal : {0, 1}) {
    context->m_isMinEffect = minimal;
    CKesEffect* effect = master->LaunchEffect(66, {}, 0);
    ASSERT_TRUE(effect->HasStrAnimation()) << minimal;
    EXPECT_EQ(effect->GetStrRes()->GetLayerCount(), minimal ? 2 : 3);
    EXPECT_FALSE(effect->DrawsNothing());
  }
}

// LevelUP.str of id 157: an empty layer 0 and a layer 1 of a base key and a morph key at frame 0
// (2 a frame to the right, a texture of four played once at 1.5 a frame) and a last base key at 4.
StrFile LevelUpStr() {
  CEZKeyFrame base = StrKey(0);
  base.pos[0] = 100;
  base.color[3] = 255;
  base.cornerX[1] = base.cornerX[3] = 10;
  base.cornerY[2] = base.cornerY[3] = 10;
  CEZKeyFrame morph = StrKey(0, 1);
  morph.pos[0] = 2;
  morph.texAnimKind = 2;
  morph.texAnimStep = 1.5f;
  CEZKeyFrame last = base;
  last.frame = 4;
  last.pos[0] = 50;
  StrFile f;
  f.frameCount = 5;
  f.layers = {StrLayer{}, StrLayer{{"a", "b", "c", "d"}, {base, morph, last}}};
  return f;
}

TEST_F(KesEffectTest, ThePlainScriptStepsTheLayersAndEndsOneStepAfterTheLastKey) {
  WriteStr("LevelUP.str", LevelUpStr());
  CKesEffect* effect = master->LaunchEffect(157, {}, 0);
  ASSERT_TRUE(effect->HasStrAnimation());
  const float x[] = {100, 102, 104, 106, 50};
  const float texture[] = {0, 1.5f, 3, 3, 0};
  for (int frame = 0; frame < 5; ++frame) {
    world->Update();
    ASSERT_TRUE(Listed(effect)) << frame;
    const StrLayerState& layers = *effect->GetStrLayers();
    EXPECT_FALSE(layers.active[0]) << "a layer without keys never shows";
    EXPECT_TRUE(layers.active[1]) << frame;
    EXPECT_EQ(layers.values[1].pos[0], x[frame]) << frame;
    EXPECT_EQ(layers.values[1].texFrame, texture[frame]) << frame;
  }
  EXPECT_EQ(effect->m_strCustomOffset, 0);
  world->Update();
  EXPECT_FALSE(Listed(effect)) << "the pass is over and no other is allowed";
}

TEST_F(KesEffectTest, AnEffectDrawsOneQuadPerShownLayerButLayerZeroOverItsMaster) {
  StrFile f = LevelUpStr();
  f.layers[0] = f.layers[1];
  WriteStr("LevelUP.str", f);
  context->m_isEffectOn = 1;
  CKesEffect* effect = master->LaunchEffect(157, {}, 0);
  master->m_pos = {0, 0, 100};
  ASSERT_TRUE(effect->PlayStrAnimation(0, -100, 0));
  EXPECT_EQ(effect->m_strCustomOffset, 1);
  ASSERT_TRUE(effect->GetStrLayers()->active[0]);
  const size_t before = graphics->renderer->QueuedCount();
  effect->Render(view.m_viewMatrix);
  EXPECT_EQ(graphics->renderer->QueuedCount() - before, 1u);
  // Effects switched off draw nothing unless forced.
  context->m_isEffectOn = 0;
  effect->Render(view.m_viewMatrix);
  EXPECT_EQ(graphics->renderer->QueuedCount() - before, 1u);
  effect->m_forceRender = true;
  effect->Render(view.m_viewMatrix);
  EXPECT_EQ(graphics->renderer->QueuedCount() - before, 2u);
}

TEST_F(KesEffectTest, ExtraPassesRestartTheFrameAndEndWhenUsedUp) {
  CEZKeyFrame last = StrKey(1);
  WriteStr("dust.str", StrFile{CEZeffectRes::kVersion, 0, 2, {StrLayer{{"a"}, {StrKey(0), last}}}});
  CKesEffect* effect = master->LaunchEffect(1021, {}, 0);  // ten extra passes
  ASSERT_TRUE(effect->HasStrAnimation());
  EXPECT_EQ(effect->m_strLoopMax, 10);
  int played = 0, restarts = 0;
  for (int call = 0; call < 100 && effect->PlayStrAnimation(0, CKesEffect::kStrLift, 0); ++call) {
    ++played;
    restarts += effect->m_frame == 0 && call > 0;
    ++effect->m_frame;
  }
  EXPECT_EQ(played, 22);
  EXPECT_EQ(restarts, 10);
  EXPECT_EQ(effect->m_strLoopCount, 11);
  EXPECT_FALSE(effect->PlayStrAnimation(0, CKesEffect::kStrLift, 0));
  effect->m_frame = 7;
  effect->ResetStrAnimation();
  EXPECT_EQ(effect->m_frame, 0);
}

TEST_F(KesEffectTest, APlainScriptIdWithoutItsFileEndsOnItsFirstUpdate) {
  CKesEffect* effect = master->LaunchEffect(157, {}, 0);
  EXPECT_FALSE(effect->HasStrAnimation());
  EXPECT_EQ(effect->GetStrLayers(), nullptr) << "only an effect with an animation holds the layer tables";
  EXPECT_TRUE(effect->DrawsNothing());
  EXPECT_EQ(Lifetime(effect), 1);
}

TEST_F(KesEffectTest, ThePlainScriptServesItsFortyOneRowsAndFourInlineIds) {
  const int32_t builder = FindScriptBuilderIndex("ScriptPlayStr");
  ASSERT_GE(builder, 0);
  EXPECT_NE(RegisteredScriptBuilders().Find(builder), nullptr);
  for (int32_t id :
       {52,  64,  70,  109, 110, 126, 135, 139, 141, 143, 144, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158,
        167, 168, 169, 181, 182, 186, 187, 188, 189, 190, 191, 192, 193, 194, 197, 199, 213, 214, 235, 268}) {
    const EffectIdRow& row = *FindEffectIdRow(id);
    EXPECT_EQ(row.script, EffectScript::kBuilder) << id;
    EXPECT_EQ(row.builder, builder) << id;
    EXPECT_TRUE(HasEffectIdFlag(id, kEffectEndsOnFalse)) << id;
  }
  int named = 0;
  for (const EffectIdRow& row : kEffectIdRows) named += row.builder == builder ? 1 : 0;
  EXPECT_EQ(named, 41);
  for (int32_t id : {23, 25, 29, 195}) EXPECT_EQ(FindFrameScript(id), &CKesEffect::ScriptPlayStr) << id;
  EXPECT_EQ(FindFrameScript(145), &CKesEffect::ScriptPlayStrLooped);
}

// An effect whose further dispatchers answer as told, counting their calls.
class AnsweringEffect : public CKesEffect {
 public:
  bool ProcessMidIds() override {
    ++midCalls;
    return answer;
  }
  bool ProcessHighIds() override {
    ++highCalls;
    return answer;
  }
  bool answer = true;
  int midCalls = 0;
  int highCalls = 0;
};

TEST_F(KesEffectTest, TheMidAndHighIdsGoToTheirDispatchersAndAFalseEndsWithoutAStep) {
  auto* mid = new AnsweringEffect();
  mid->Init(master, 300, {});  // the main table's range has a row for it too
  auto* high = new AnsweringEffect();
  high->Init(master, 491, {});
  high->answer = false;
  world->m_objectList.push_back(mid);
  world->m_objectList.push_back(high);
  world->Update();
  EXPECT_EQ(mid->midCalls, 1);
  EXPECT_EQ(mid->highCalls, 0);
  EXPECT_EQ(mid->m_frame, 1);
  EXPECT_FALSE(Listed(high));
  world->Update();
  EXPECT_EQ(mid->midCalls, 2);
  // Not on the master's list: it goes while the master is there to be told.
  world->m_objectList.remove(mid);
  delete mid;
}

TEST_F(KesEffectTest, AHighIdThatEndsLeavesItsFrameUnchanged) {
  AnsweringEffect effect;
  effect.Init(master, 491, {});
  effect.m_frame = 7;
  effect.answer = false;
  EXPECT_FALSE(effect.Update());
  EXPECT_EQ(effect.m_frame, 7);
  EXPECT_EQ(effect.highCalls, 1);
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(KesEffectTest, TheInvalidIdsEndWithTheirTextAndTheBoxOnceAProcess) {
  ErrorBoxesAsLogLines boxes;
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  for (int32_t id : {19, 243, 19}) {
    CKesEffect* effect = master->LaunchEffect(id, {}, 0);
    world->Update();
    EXPECT_FALSE(Listed(effect)) << id;
  }
  EXPECT_TRUE(capture.Contains("Invalid Effect Id 243"));
  int boxLines = 0;
  for (const plat::LogLine& line : capture.Lines())
    boxLines += line.text.find("error box shown before") != std::string::npos;
  EXPECT_EQ(boxLines, 1);
  plat::SetTraceEnabled(false);
}

TEST_F(KesEffectTest, ExactlyTheEveryUpdateIdsStepWithoutATick) {
  WorldState.g_logicTickCount = 0;
  int stepped = 0;
  for (int32_t id = 0; id < kEffectIdCount; ++id) {
    if (id == 19 || id == 243) continue;
    // The effect itself, not what the launcher makes of the id (the rolling cutter has its own update).
    auto* effect = new CKesEffect();
    effect->Init(master, id, {});
    world->m_objectList.push_back(effect);
    world->Update();
    // A script that found nothing to play may have ended its effect: that too is a step.
    const bool ran = !Listed(effect) || effect->m_frame == 1;
    EXPECT_EQ(ran, HasEffectIdFlag(id, kEffectEveryUpdate)) << id;
    stepped += ran ? 1 : 0;
    if (Listed(effect)) {
      world->m_objectList.remove(effect);
      delete effect;
    }
  }
  EXPECT_EQ(stepped, 83);
}

TEST_F(KesEffectTest, AnEveryUpdateIdStepsPerFrameAndAnotherPerTick) {
  StrFile longStr;
  longStr.frameCount = 100;
  longStr.layers = {StrLayer{}, StrLayer{{"a"}, {StrKey(0), StrKey(99)}}};
  for (const char* name : {"Firewall1.str", "Firewall2.str", "StoneCurse.str"}) WriteStr(name, longStr);
  CKesEffect* everyFrame = master->LaunchEffect(25, {}, 0);
  CKesEffect* perTick = master->LaunchEffect(23, {}, 0);
  ASSERT_TRUE(everyFrame->HasStrAnimation());
  ASSERT_TRUE(perTick->HasStrAnimation());
  // 20 drawn frames with 10 ticks among them.
  for (int frame = 0; frame < 20; ++frame) {
    WorldState.g_logicTickCount = frame % 2;
    world->Update();
  }
  EXPECT_EQ(everyFrame->m_frame, 20);
  EXPECT_EQ(perTick->m_frame, 10);
}

TEST_F(KesEffectTest, IdsWithoutAScriptOnlyCountTheirFrames) {
  struct Case {
    int32_t id;
    int updates;
  };
  for (const Case& c : {Case{105, 250}, Case{1595, 1595}, Case{1600, 1}, Case{60000, 1}}) {
    CKesEffect* effect = master->LaunchEffect(c.id, {}, 0);
    EXPECT_TRUE(effect->DrawsNothing()) << c.id;
    EXPECT_EQ(Lifetime(effect), c.updates) << c.id;
  }
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(KesEffectTest, ABuilderNotBuiltYetRecordsItsCallsAndLogsItsNameOnce) {
  // The first id living a few updates whose row names a builder no file registers (the builders
  // land over time).
  int32_t id = -1;
  for (int32_t i = 0; i < kEffectIdCount && id < 0; ++i) {
    const EffectIdRow& row = kEffectIdRows[i];
    if (row.script == EffectScript::kBuilder && row.builder >= 0 && row.duration > 2 &&
        !RegisteredScriptBuilders().Find(row.builder)) {
      id = i;
    }
  }
  if (id < 0) GTEST_SKIP() << "every builder a row names is built";
  const EffectIdRow& row = kEffectIdRows[id];
  const std::string name = kScriptBuilderNames[row.builder];
  plat::LogCapture capture;
  CKesEffect* launcher = master->LaunchEffect(id, {}, 0);
  world->Update();
  world->Update();
  ASSERT_FALSE(BuilderCalls().calls.empty()) << id << " " << name;
  const BuilderCallLog::Call& call = BuilderCalls().calls[0];
  EXPECT_EQ(call.id, id);
  EXPECT_EQ(call.name, name);
  EXPECT_EQ(call.args.count, row.args.count);
  EXPECT_TRUE(Listed(launcher)) << "an unbuilt builder lets the effect go on";
  int named = 0;
  for (const plat::LogLine& line : capture.Lines())
    named += line.text.find("kes: builder " + name + " not built yet") != std::string::npos;
  EXPECT_EQ(named, 1);
}

// An animation of the frames, one layer keyed at its first and last frame.
StrFile FramesStr(int32_t frames) {
  StrFile f;
  f.frameCount = frames;
  f.layers = {StrLayer{}, StrLayer{{"a"}, {StrKey(0), StrKey(frames - 1)}}};
  return f;
}

// The effect of the id on the master, updated by hand until it ends or the updates run out; the
// number of updates it lived.
int RunEffect(CKesEffect& effect, int most) {
  int updates = 0;
  while (updates < most && effect.Update()) ++updates;
  return updates;
}

class CueScriptTest : public KesEffectTest {
 protected:
  void TearDown() override {
    ActorHooks.gameMessage = keptGameMessage;
    KesEffectTest::TearDown();
  }
  // The waves the cues of the id play over its life (or the most updates).
  std::vector<std::string> Cues(int32_t id, int most, int32_t duration = -1) {
    kestest::WaveRecorder recorder;
    CKesEffect effect;
    effect.Init(master, id, {});
    if (duration >= 0) effect.SetDuration(duration);
    RunEffect(effect, most);
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    return recorder.waves;
  }
  decltype(ActorHooks.gameMessage) keptGameMessage = ActorHooks.gameMessage;
};

TEST_F(CueScriptTest, ACueAtItsFrameComesBeforeTheAnimationStepAndNotPastTheDuration) {
  WriteStr("Impositio.str", FramesStr(100));
  EXPECT_EQ(Cues(84, 200), std::vector<std::string>{"effect\\priest_impositio.wav"});
  EXPECT_TRUE(Cues(84, 200, 60).empty()) << "a duration below 61 never reaches the cue";
  InstanceCResourceCache()->UnloadAll();
  WriteStr("Impositio.str", FramesStr(61));
  EXPECT_EQ(Cues(84, 200).size(), 1u) << "the cue of frame 60 plays in the last step of the animation";
}

TEST_F(CueScriptTest, SeveralCuesPlayWhileTheAnimationRuns) {
  WriteStr("Provoke.str", FramesStr(100));
  EXPECT_EQ(Cues(67, 200), (std::vector<std::string>{"effect\\swordman_provoke.wav", "effect\\swordman_provoke.wav"}));
  InstanceCResourceCache()->UnloadAll();
  WriteStr("Provoke.str", FramesStr(20));
  EXPECT_EQ(Cues(67, 200).size(), 1u) << "the animation ends at 20, before the second cue";
}

TEST_F(CueScriptTest, TheMeteorShakesTheCameraEveryFiftyFramesFromFifty) {
  WriteStr("Lord.str", FramesStr(400));
  std::vector<int32_t> shakes;
  CKesEffect effect;
  effect.Init(master, 90, {});
  ActorHooks.gameMessage = [&](int message, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t {
    if (message == kReqCameraShake) shakes.push_back(effect.m_frame);
    return 0;
  };
  kestest::WaveRecorder recorder;
  RunEffect(effect, 300);
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_EQ(shakes, (std::vector<int32_t>{50, 100, 150, 200, 250}));
  EXPECT_EQ(recorder.waves.size(), 10u);
}

TEST_F(CueScriptTest, AFollowingCueTakesTheMastersPlaceAndAPillarLaunchesItsColumn) {
  master->m_pos = {30, -5, 70};
  CKesEffect heal;
  heal.Init(master, 204, {});
  master->m_pos = {31, 0, 72};  // the master moved since the launch
  heal.m_pos = {};
  kestest::WaveRecorder recorder;
  heal.Update();
  EXPECT_EQ(heal.m_pos.x, 31.0f);
  EXPECT_EQ(heal.m_pos.z, 72.0f);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"_heal_effect.wav"});
  heal.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);

  CKesEffect concentration;
  concentration.Init(master, 218, {});
  concentration.Update();
  EXPECT_TRUE(BuilderCalls().calls.empty()) << "the pillar's builder is built";
  ASSERT_EQ(concentration.GetPrimList().size(), 1u);
  const CEffectPrim& pillar = *concentration.GetPrimList().front();
  EXPECT_EQ(pillar.m_type, 13);
  EXPECT_EQ(pillar.m_heightSpeed, 2.0f);
  EXPECT_EQ(pillar.m_duration, 50);
  concentration.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(CueScriptTest, EveryCueRowBelongsToAnInlineIdServedByTheTableScript) {
  const FrameScript table = FindFrameScript(84);
  ASSERT_NE(table, nullptr);
  for (int32_t id : {30, 41, 67, 90, 92, 204, 211, 218, 219, 245, 273, 390, 440}) {
    EXPECT_FALSE(FindCueRows(id).empty()) << id;
    EXPECT_EQ(FindFrameScript(id), table) << id;
  }
  EXPECT_TRUE(FindCueRows(49).empty());
  EXPECT_EQ(FindCueRows(90).size(), 15u);
}

TEST_F(CueScriptTest, TheQuagmireCuePlaysWhenItsDrawIsAMultipleOfTwelve) {
  constexpr uint32_t kSeed = 4242;
  constexpr int kLaunches = 240;
  SRand(kSeed);
  int expected = 0;
  for (int i = 0; i < kLaunches; ++i) expected += Rand() % 12 == 0 ? 1 : 0;
  SRand(kSeed);
  size_t heard = 0;
  for (int i = 0; i < kLaunches; ++i) heard += Cues(95, 1).size();
  EXPECT_EQ(heard, static_cast<size_t>(expected));
  EXPECT_GT(expected, 0);
}

TEST_F(CueScriptTest, TheLoopedAnimationNeverEndsAndTheAnchoredOneLeavesTheMasterInPlace) {
  WriteStr("ShockWave.str", FramesStr(10));
  CKesEffect looped;
  looped.Init(master, 145, {});
  ASSERT_TRUE(looped.HasStrAnimation());
  EXPECT_EQ(RunEffect(looped, 500), 500);
  EXPECT_LE(looped.m_frame, 11) << "each restart sets the frame back";
  looped.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);

  master->m_pos = {10.25f, -3.5f, 7.75f};
  CKesEffect anchored;
  anchored.Init(master, 185, {});
  anchored.m_offset = {100, 0, 100};
  for (int i = 0; i < 3; ++i) {
    anchored.Update();
    EXPECT_EQ(master->m_pos.x, 10.25f);
    EXPECT_EQ(master->m_pos.y, -3.5f);
    EXPECT_EQ(master->m_pos.z, 7.75f);
  }
  anchored.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(CueScriptTest, TheLevelUpLightEndsWithItsAnimationAndTheStrThenBuilderRuns) {
  kestest::WaveRecorder recorder;
  CKesEffect light;
  light.Init(master, 371, {});
  EXPECT_FALSE(light.Update()) << "no animation: the mid dispatcher returns the step's false";
  EXPECT_EQ(light.m_frame, 0);
  light.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);

  CKesEffect cross;
  cross.Init(master, 244, {});
  EXPECT_TRUE(cross.Update()) << "it lives its duration";
  cross.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_TRUE(BuilderCalls().calls.empty()) << "its builder, the magic rod's sound, is built";
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\sage_magic rod.wav"});
}

TEST_F(CueScriptTest, TheWideBleedCuesOnceAndCallsItsBuilderInRedOnEveryUpdate) {
  kestest::WaveRecorder recorder;
  static std::vector<BuilderCallLog::Call> watched;
  watched.clear();
  SetBuilderCallWatcher([](int32_t id, const char* name, const BuilderArgs& args) {
    watched.push_back({id, name ? name : "?", args});
  });
  CKesEffect bleed;
  bleed.Init(master, 669, {});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bleed.Update()) << "without its animation it lives on";
  bleed.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  SetBuilderCallWatcher(nullptr);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"effect\\wideb.wav"});
  ASSERT_EQ(watched.size(), 3u);
  for (const BuilderCallLog::Call& call : watched) {
    EXPECT_EQ(call.name, "ScriptForId669");
    ASSERT_EQ(call.args.count, 4);
    EXPECT_EQ(call.args.Int(0), 1);
    EXPECT_EQ(call.args.Int(1), 255);
    EXPECT_EQ(call.args.Int(3), 0);
  }
}

// The sound-and-animation rows of the mid and high ids: ending with the animation or living the
// duration, the loop, the builders that run their ids' rows.
class StrCueRowTest : public CueScriptTest {
 protected:
  // Updates of the id's effect (at most `most`) and the waves it cued.
  int Live(int32_t id, int most, std::vector<std::string>* waves = nullptr) {
    kestest::WaveRecorder recorder;
    CKesEffect effect;
    effect.Init(master, id, {});
    const int updates = RunEffect(effect, most);
    lastDuration = effect.GetDuration();
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    if (waves) *waves = recorder.waves;
    return updates;
  }
  int32_t lastDuration = 0;
};

TEST_F(StrCueRowTest, ACueThenStrRowEndsWithItsAnimation) {
  WriteStr("p_success.str", FramesStr(10));
  std::vector<std::string> waves;
  EXPECT_LT(Live(305, 200, &waves), 20) << "the animation ends it long before its 90 frames";
  EXPECT_EQ(waves, std::vector<std::string>{"effect\\p_success.wav"});
  EXPECT_EQ(Live(1015, 200, &waves), 0) << "without its animation the effect ends in its first update";
  EXPECT_EQ(waves, std::vector<std::string>{"effect\\p_success.wav"}) << "the cue of frame 0 comes first";
  EXPECT_EQ(Live(608, 200, &waves), 0);
  EXPECT_TRUE(waves.empty()) << "the cue of frame 45 is never reached";
}

TEST_F(StrCueRowTest, ALoopedAnimationStartsOverAndALivingRowOutlivesIt) {
  WriteStr("hunter_shockwave_blue.str", FramesStr(5));
  EXPECT_EQ(Live(926, 40), 40);
  WriteStr("fire dragon.str", FramesStr(5));
  EXPECT_EQ(Live(635, 40), 40) << "635 lives its duration past its animation";
}

TEST_F(StrCueRowTest, TheBuildersOfTheirIdsRunTheirRows) {
  WriteStr("LexDivina.str", FramesStr(80));
  std::vector<std::string> waves;
  EXPECT_LT(Live(87, 2000, &waves), 100);
  EXPECT_EQ(waves.size(), 5u) << "frames 0, 20, 35, 60 and 70";
  WriteStr("TwoHand.str", FramesStr(5));
  EXPECT_EQ(Live(130, 300, &waves), 300) << "130 lives on past its animation";
  EXPECT_EQ(lastDuration, 9999);
  EXPECT_EQ(waves, std::vector<std::string>{"effect\\knight_twohandquicken.wav"});
  EXPECT_EQ(Live(250, 50, &waves), 50);
  EXPECT_EQ(waves.size(), 1u);
  EXPECT_TRUE(BuilderCalls().calls.empty());
}

TEST_F(StrCueRowTest, AnAlwaysHereRowFollowsOnEveryUpdateAndCuesInPlace) {
  master->m_pos = {10, 0, 10};
  kestest::WaveRecorder recorder;
  CKesEffect effect;
  effect.Init(master, 747, {});
  effect.Update();
  master->m_pos = {40, 0, 50};
  effect.Update();
  EXPECT_EQ(effect.m_pos.x, 40.0f);
  EXPECT_EQ(effect.m_pos.z, 50.0f);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{"lauagnus.wav"});
  effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(StrCueRowTest, TheEndLineCountsThePrimitivesLeft) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  CKesEffect* effect = master->LaunchEffect(218, {}, 0);
  ASSERT_NE(effect, nullptr);
  // Frame 0 launches the pillar; without its animation the script ends the effect there.
  EXPECT_FALSE(effect->Update());
  plat::SetTraceEnabled(wasTracing);
  EXPECT_TRUE(capture.Contains("kes: id 218 ends (its script), 1 prims"));
}

// Cues on the positioned output with a wave that plays: the volume and pan each reached the device
// with stand for where and how far the cue was asked (listener at the origin facing +z, near 40,
// far 250, the full volume 100).
class PlacedCues {
 public:
  explicit PlacedCues(const std::string& root) {
    const std::string image = kestest::MakeWave(1, 16, 2, "", std::string("\x10\x20", 2));
    kestest::WriteDataFile(root, "wav\\cue.wav", kestest::Bytes(image.begin(), image.end()));
    m_wave.Load("wav\\cue.wav");
    plat::SetAudioDeviceFactory([this](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
      auto made = std::make_unique<plat::RecordingAudioDevice>(format);
      m_device = made.get();
      return made;
    });
    StartupState.SetupSettings.soundMode = 2;
    CSoundMgr::DestroyInstance();
    CSoundMgr::CreateInstance();
    InstanceCSoundMgr()->SetWaveSource([this](const char* name) -> CWave* {
      waves.emplace_back(name);
      return &m_wave;
    });
    InstanceCSoundMgr()->GetDevice();
  }
  ~PlacedCues() {
    CSoundMgr::DestroyInstance();
    plat::SetAudioDeviceFactory(nullptr);
  }
  PlacedCues(const PlacedCues&) = delete;
  PlacedCues& operator=(const PlacedCues&) = delete;

  std::vector<plat::RecordingAudioDevice::Event> Plays() const {
    return m_device ? m_device->EventsOf(plat::RecordingAudioDevice::Event::Kind::Play)
                    : std::vector<plat::RecordingAudioDevice::Event>{};
  }
  std::vector<std::string> waves;

 private:
  CWave m_wave;
  plat::RecordingAudioDevice* m_device = nullptr;
};

// The frames of the id's cue traces ("kes: cue WAVE at frame F of id I") over the effect's life.
std::vector<int32_t> CueFrames(const plat::LogCapture& capture, int32_t id) {
  std::vector<int32_t> frames;
  const std::string tail = " of id " + std::to_string(id);
  for (const plat::LogLine& line : capture.Lines()) {
    const size_t at = line.text.find(" at frame ");
    if (line.text.find("kes: cue ") == std::string::npos || at == std::string::npos) continue;
    if (line.text.compare(line.text.size() - tail.size(), tail.size(), tail) != 0) continue;
    frames.push_back(std::stoi(line.text.substr(at + 10)));
  }
  return frames;
}

TEST_F(CueScriptTest, ACueSoundsFromTheEffectSeenFromThePlayerAtTheCueDistances) {
  WriteStr("Impositio.str", FramesStr(100));
  AddWorldPlayer<CPlayer>(kMasterId + 1).m_pos = {10, 0, 10};
  struct Case {
    float masterX;
    int volume, pan;
  } const cases[] = {
      {90, 50, 127},   // 80 to the player's right: near 40 over 80
      {-290, 16, 0},   // 300 to the left, past far: as quiet as at 250
      {30, 100, 127},  // within near: the full volume
  };
  for (const Case& c : cases) {
    PlacedCues cues(dir.Path());
    master->m_pos = {c.masterX, 0, 10};
    CKesEffect effect;
    effect.Init(master, 84, {});
    RunEffect(effect, 61);
    effect.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    EXPECT_EQ(cues.waves, std::vector<std::string>{"effect\\priest_impositio.wav"}) << c.masterX;
    const auto plays = cues.Plays();
    ASSERT_EQ(plays.size(), 1u) << c.masterX;
    EXPECT_EQ(plays[0].volume, c.volume) << c.masterX;
    EXPECT_EQ(plays[0].pan, c.pan) << c.masterX;
  }
}

TEST_F(CueScriptTest, TheCuesComeAtTheirFramesAndTheAnimationsEndStopsTheLaterOnes) {
  plat::SetTraceEnabled(true);
  for (const int32_t frames : {100, 20}) {
    InstanceCResourceCache()->UnloadAll();
    WriteStr("Provoke.str", FramesStr(frames));
    plat::LogCapture capture;
    CKesEffect provoke;
    provoke.Init(master, 67, {});
    EXPECT_LT(RunEffect(provoke, 200), 200) << "the animation's end ends it";
    provoke.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    EXPECT_EQ(CueFrames(capture, 67), frames == 100 ? (std::vector<int32_t>{5, 30}) : (std::vector<int32_t>{5}))
        << frames;
    EXPECT_TRUE(capture.Contains("kes: cue effect\\swordman_provoke.wav at frame 5 of id 67"));
  }
  plat::SetTraceEnabled(false);
}

TEST_F(CueScriptTest, AListenerCueIsHeardAtTheListenerAndAFollowingOneAtItsHeight) {
  AddWorldPlayer<CPlayer>(kMasterId + 1).m_pos = {10, 0, 10};
  {
    PlacedCues cues(dir.Path());
    master->m_pos = {500, 0, -400};  // far beyond hearing, but the cue is at the listener
    CKesEffect cross;
    cross.Init(master, 245, {});
    cross.Update();
    cross.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    EXPECT_EQ(cues.waves, std::vector<std::string>{"effect\\cru_holy cross.wav"});
    ASSERT_EQ(cues.Plays().size(), 1u);
    EXPECT_EQ(cues.Plays()[0].volume, 100);
    EXPECT_EQ(cues.Plays()[0].pan, 64);
  }
  {
    PlacedCues cues(dir.Path());
    master->m_pos = {200, 0, 200};
    CKesEffect heal;
    heal.Init(master, 204, {});
    master->m_pos = {10, 0, 10};  // on the player by the cue's frame: the cue is 80 below
    heal.Update();
    heal.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    ASSERT_EQ(cues.Plays().size(), 1u);
    EXPECT_EQ(cues.Plays()[0].volume, 50);
    EXPECT_EQ(cues.Plays()[0].pan, 64);
  }
}

TEST_F(CueScriptTest, TheLevelUpLightLivesItsAnimationAndEndsWithoutAStep) {
  WriteStr("angel.str", FramesStr(40));
  CKesEffect light;
  light.Init(master, 371, {});
  ASSERT_TRUE(light.HasStrAnimation());
  EXPECT_EQ(RunEffect(light, 300), 40) << "200 frames of life, but the animation's 40 end it";
  EXPECT_EQ(light.m_frame, 40) << "the ending update steps no frame";
  EXPECT_FALSE(light.Update());
  light.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
}

TEST_F(CueScriptTest, TheConcentrationPillarRisesOnItsFirstFrame) {
  CKesEffect concentration;
  concentration.Init(master, 218, {});
  EXPECT_TRUE(concentration.GetPrimList().empty());
  concentration.Update();
  EXPECT_EQ(concentration.GetPrimList().size(), 1u) << "at frame 0, on the first update: the pillar (2.0, 50)";
  concentration.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_TRUE(BuilderCalls().calls.empty()) << "the pillar is built: nothing waits for it";
}

}  // namespace
