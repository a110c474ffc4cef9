// Skill effect playback with recording actors, stage, game mode and sound: the script's caster,
// target and ground effects, the built-in hit rows with their launch check, and the rows written
// as code.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "context/skillhitplay.h"
#include "context/skillpresentation.h"
#include "support/context_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

using kestest::EffectLog;

// Describes skills 700 and 8009 (which also has a built-in row): caster effects 40 (launched, aimed) and class kind
// 1258; target effects 41 and kind 1259; ground effects 1599, 1600 and kind 1258.
constexpr const char* kSkillEffectScript = R"(
  asked = 0
  function HaveSkillEffectInfo(id) asked = asked + 1; return id == 700 or id == 8009 end
  function GetEffectWaveFileName(id) return "effect\\cast.wav" end
  function GetTargetEffectWaveFileName(id) return "effect\\hit.wav" end
  function GetEffectNum(id) return 3 end
  function GetEffectID(id, i) local t = {40, -1, 1258}; return t[i] end
  function IsOnTarget(id) return true end
  function GetTargetEffectNum(id) return 2 end
  function GetTargetEffectID(id, i) local t = {41, 1259}; return t[i] end
  function GetGroundEffectNum(id) return 3 end
  function GetGroundEffectID(id, i) local t = {1599, 1600, 1258}; return t[i] end
)";

class SkillEffects : public testing::Test {
 protected:
  void SetUp() override {
    stage.classKinds = {1258, 1259, 1314, 1318, 1319, 1428, 1429, 1477, 1481};
    a.facing = 10.0f;
  }
  bool UseScript() { return kestest::UseContextScript(*context, kSkillEffectScript); }
  int ScriptAsked() {
    lua_State* state = context->m_luaBridge->GetState();
    lua_getglobal(state, "asked");
    const int asked = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return asked;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  kestest::ScopedClientContext context;
  kestest::WaveRecorder sound;
  EffectLog log;
  kestest::RecordingStage stage{log};
  kestest::RecordingMode mode{log};
  kestest::ScopedEffectStage hooks{&stage, &mode};
  kestest::FakeEffectActor a{log, "A", 1, {1, 2, 3}};
  kestest::FakeEffectActor b{log, "B", 2, {4, 5, 6}};
};

TEST_F(SkillEffects, CasterEffectsComeFromTheScript) {
  ASSERT_TRUE(UseScript());
  EXPECT_TRUE(PlaySkillCasterEffects(*context, 700, 0, &a, &b));
  EXPECT_EQ(log, (EffectLog{"launch A 40", "aim 40 at 4,5,6", "class 1258 on 1 at 1,2,3 src 2 p -1"}));
  EXPECT_EQ(sound.waves, std::vector<std::string>{"effect\\cast.wav"});
  log.clear();
  EXPECT_TRUE(PlaySkillCasterEffects(*context, 700, 0, &a, &a));
  EXPECT_EQ(log.back(), "class 1258 on 1 at 1,2,3 src 0 p -1") << "no position source for the caster itself";
  EXPECT_FALSE(PlaySkillCasterEffects(*context, 701, 0, &a, &b));
}

TEST_F(SkillEffects, AScriptedSkillPlaysOnlyItsTargetEffectsOnHit) {
  ASSERT_TRUE(UseScript());
  EXPECT_TRUE(PlaySkillHitEffects(*context, 8009, 1, &a, &b));
  EXPECT_EQ(log, (EffectLog{"launch B 41", "class 1259 on 2 at 4,5,6 src 0 p -1"}));
  EXPECT_EQ(sound.waves, std::vector<std::string>{"effect\\hit.wav"});
}

TEST_F(SkillEffects, AMissingActorPlaysNothingAndAsksNoScript) {
  ASSERT_TRUE(UseScript());
  PlaySkillHitEffects(*context, 700, 1, nullptr, &b);
  PlaySkillHitEffects(*context, 8009, 1, &a, nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ScriptAsked(), 0);
}

TEST_F(SkillEffects, GroundEffectsStartLaunchersOnlyForScriptedEffectIds) {
  ASSERT_TRUE(UseScript());
  EXPECT_TRUE(PlaySkillGroundEffects(*context, 700, 7, 8, 9));
  EXPECT_EQ(log, (EffectLog{"launcher 1599 at 7,8,9 for 8005", "class 1258 on 0 at 7,8,9 src 0 p -1"}));
  EXPECT_EQ(stage.durationsAsked, std::vector<int32_t>{1599}) << "1600 has no duration to read";
  EXPECT_FALSE(PlaySkillGroundEffects(*context, 701, 7, 8, 9));
}

struct HitCase {
  const char* name;
  int32_t skill;
  int32_t level;
  int32_t minEffect;
  std::vector<std::string> log;
  std::vector<std::string> waves;
};

class SkillHitRows : public SkillEffects, public testing::WithParamInterface<HitCase> {};

TEST_P(SkillHitRows, PlayTheirActionsInOrder) {
  const HitCase& c = GetParam();
  context->m_isMinEffect = c.minEffect;
  kestest::FakeEffectActor player{log, "P", 9, {0, 0, 0}};
  stage.player = &player;
  stage.camera = 20.0f;
  PlaySkillHitEffects(*context, c.skill, c.level, &a, &b);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(sound.waves, c.waves);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkillHitRows,
    testing::Values(HitCase{"Level1", 8009, 1, 0, {"launch B 565"}, {}},
                    HitCase{"Level2", 8009, 2, 0, {"launch B 566"}, {}},
                    HitCase{"Level5", 8009, 5, 0, {"launch B 567"}, {}},
                    HitCase{"Shared253", 253, 1, 0, {"launch B 245"}, {}},
                    HitCase{"Shared338", 338, 1, 0, {"launch B 245"}, {}},
                    HitCase{"LevelThenAim", 56, 4, 0, {"launch A 148", "value 148 4", "aim 148 at 1,2,3"}, {}},
                    HitCase{"AimById",
                            469,
                            1,
                            0,
                            {"launch B 425", "launch A 553", "aim 553 at 0,2,0", "launch B 431", "launch B 554"},
                            {}},
                    HitCase{"PlayerActor", 219, 1, 0, {"launch P 227", "aim 227 at 1,2,3"}, {}},
                    HitCase{"Object", 152, 1, 0, {"object 308 1>2"}, {}},
                    HitCase{"Launcher", 490, 1, 0, {"launcher 537 at 4,5,6 for 100"}, {}},
                    HitCase{"QuakeWaveLaunch",
                            271,
                            1,
                            0,
                            {"mode 122", "launch B 266"},
                            {"effect\\mon_\xBE\xC6\xBC\xF6\xB6\xF3 \xC6\xD0\xC8\xB2\xB1\xC7.wav"}},
                    HitCase{"Adoramus",
                            2040,
                            3,
                            0,
                            {"class 1258 on 2 at 4,5,6 src 0 p 3", "class 1259 on 2 at 4,5,6 src 0 p 3"},
                            {"effect\\AB_adoramus.wav"}},
                    HitCase{"AdoramusMinimal",
                            2040,
                            3,
                            1,
                            {"class 1428 on 2 at 4,5,6 src 0 p 3", "class 1429 on 2 at 4,5,6 src 0 p 3"},
                            {"effect\\AB_adoramus.wav"}},
                    HitCase{"Sector",
                            2037,
                            1,
                            0,
                            {"class 1318 on 1 at 1,2,3 src 0 p -1", "class 1314 on 2 at 4,5,6 src 0 p -1",
                             "launch A 769", "aim 769 at 0,2,0", "launch B 550"},
                            {}},
                    HitCase{"SectorMinimal",
                            2037,
                            1,
                            1,
                            {"class 1481 on 1 at 1,2,3 src 0 p -1", "class 1477 on 2 at 4,5,6 src 0 p -1",
                             "launch A 769", "aim 769 at 0,2,0", "launch B 550"},
                            {}},
                    HitCase{"ArrowRing",
                            47,
                            1,
                            0,
                            {"arrow 1>2 speed 18", "arrow 1>-6,5,-4 speed 18", "arrow 1>4,5,-4 speed 18",
                             "arrow 1>14,5,-4 speed 18", "arrow 1>-6,5,6 speed 18", "arrow 1>14,5,6 speed 18",
                             "arrow 1>-6,5,16 speed 18", "arrow 1>4,5,16 speed 18", "arrow 1>14,5,16 speed 18"},
                            {}},
                    HitCase{"NoRow", 1, 1, 0, {}, {}}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(SkillEffects, ALaunchThatMadeNothingEndsTheRowUnlessTheRowGoesOn) {
  a.makesEffects = false;
  b.makesEffects = false;
  PlaySkillHitEffects(*context, 266, 1, &a, &b);  // goes on: both launches
  EXPECT_EQ(log, (EffectLog{"launch A 264", "launch A 267"}));
  log.clear();
  PlaySkillHitEffects(*context, 2002, 1, &a, &b);  // wave, then a launch that needs its effect
  PlaySkillHitEffects(*context, 2004, 1, &a, &b);  // goes on
  EXPECT_EQ(log, (EffectLog{"launch A 832", "launch A 723", "launch A 835"}));
  log.clear();
  PlaySkillHitEffects(*context, 2413, 1, &a, &b);  // the wave after the failed aim never plays
  EXPECT_EQ(log, (EffectLog{"launch A 854"}));
  EXPECT_EQ(sound.waves.size(), 1u) << "only 2002's wave, which comes first";
}

TEST_F(SkillEffects, RowsThatLookAtWhatTheActorsCarry) {
  a.carried = {890};
  PlaySkillHitEffects(*context, 2320, 1, &a, &b);
  EXPECT_EQ(log, (EffectLog{"launch A 58", "launch A 885"}));
  EXPECT_TRUE(sound.waves.empty());
  log.clear();
  b.carried = {460};
  PlaySkillHitEffects(*context, 8435, 1, &a, &b);
  EXPECT_EQ(log, (EffectLog{"launch B 466"}));
  log.clear();
  stage.carriedKinds = {{1, 1363}};
  PlaySkillHitEffects(*context, 2280, 1, &a, &b);
  EXPECT_TRUE(log.empty());
  context->m_isMinEffect = 1;
  PlaySkillHitEffects(*context, 2280, 2, &a, &b);
  EXPECT_EQ(log, (EffectLog{"class 1494 on 1 at 1,2,3 src 0 p 2", "class 1495 on 1 at 1,2,3 src 0 p 2"}));
}

TEST(SkillHitTable, EveryToldRowHasItsCodeAndNoCodeLacksARow) {
  std::set<int32_t> told;
  size_t ids = 0;
  for (size_t i = 0; i < kSkillHitIdCount; ++i) {
    ++ids;
    if (kSkillHitRows[kSkillHitIds[i].row].told) told.insert(kSkillHitIds[i].skillId);
  }
  EXPECT_EQ(kSkillHitRowCount, 200u);
  EXPECT_EQ(ids, 219u);
  const std::span<const int32_t> code = ToldHitRowIds();
  EXPECT_EQ(told, std::set<int32_t>(code.begin(), code.end()));
  for (const int32_t id : told) EXPECT_NE(FindToldHitRow(id), nullptr) << id;
}

}  // namespace
