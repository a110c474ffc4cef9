// The cast and use presentation of skills (the script's begin effect, else the built-in tables with
// their motion overrides, element circles and sounds) and the effect tables A and B.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/skillpresentation.h"
#include "support/context_fixture.h"
#include "support/skill_effect_fakes.h"

namespace {

// CP949 of "effect\나락의노래.wav".
const std::string kAbyssSong = "effect\\\xB3\xAA\xB6\xF4\xC0\xC7\xB3\xEB\xB7\xA1.wav";

// The script describes skills 28 and 3006 only.
constexpr const char* kSkillScript = R"(
  function HaveSkillEffectInfo(id) return id == 28 or id == 3006 end
  function GetBeginEffectID(id) if id == 28 then return 77 end return 91 end
)";

TEST(SkillEffectTables, FillBothTablesOverEverySkillId) {
  kestest::ScopedClientContext context;
  context->LoadSkillEffectTables();
  ASSERT_EQ(context->m_skills.m_skillTableA.size(), 5237u);
  ASSERT_EQ(context->m_skills.m_skillTableB.size(), 5237u);
  int listedA = 0;
  int listedB = 0;
  int plainHits = 0;
  for (int32_t id = 0; id < 5237; ++id) {
    listedA += context->m_skills.GetSkillTableValueA(id) != -1;
    listedB += context->m_skills.GetSkillTableValueB(id) != -1;
    plainHits += context->m_skills.GetSkillTableValueB(id) == 1;
  }
  EXPECT_EQ(listedA, 39);
  EXPECT_EQ(listedB, 140);
  EXPECT_EQ(plainHits, 61);
  struct Case {
    int32_t skill, a, b;
  };
  for (const Case& c : {Case{0, -1, 0}, Case{5236, -1, -1}, Case{5237, -1, -1}, Case{171, -1, 186}, Case{7, 16, 17},
                        Case{84, 93, 94}, Case{341, 93, 452}, Case{724, 1053, -1}, Case{2210, -1, 216}}) {
    EXPECT_EQ(context->m_skills.GetSkillTableValueA(c.skill), c.a) << c.skill;
    EXPECT_EQ(context->m_skills.GetSkillTableValueB(c.skill), c.b) << c.skill;
  }
}

struct CastCase {
  int32_t skill;
  int32_t element;
  int32_t casterJob;
  int32_t effect;
  int32_t motion;
};

class BeginCastInfo : public testing::TestWithParam<CastCase> {};

TEST_P(BeginCastInfo, GivesTheEffectAndMotion) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kSkillScript));
  const CastCase& c = GetParam();
  int32_t effect = 0;
  int32_t motion = 0;
  GetBeginCastInfo(*context, c.skill, effect, motion, c.element, c.casterJob);
  EXPECT_EQ(effect, c.effect);
  EXPECT_EQ(motion, c.motion);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BeginCastInfo,
    testing::Values(CastCase{261, 3, 0, 55, 8}, CastCase{261, 0, 0, 12, 8}, CastCase{262, 1, 0, 54, 8},
                    CastCase{262, 6, 0, 58, 8}, CastCase{262, 7, 0, 12, 8}, CastCase{271, 0, 4015, 328, 8},
                    CastCase{271, 0, 4016, 510, 8}, CastCase{3006, 0, 0, 91, 36}, CastCase{3011, 0, 0, 16, 37},
                    CastCase{2241, 0, 0, -1, -1}, CastCase{497, 0, 0, 574, 7}, CastCase{518, 0, 0, 441, 42},
                    CastCase{28, 2, 0, 77, 8}, CastCase{1, 0, 0, 16, 8}, CastCase{2222, 0, 0, 1260, 7}));

TEST(BeginCastInfoRules, MinimalEffectsPickTheSmallCastEffect) {
  kestest::ScopedClientContext context;
  context->m_isMinEffect = 1;
  int32_t effect = 0;
  int32_t motion = 0;
  GetBeginCastInfo(*context, 2229, effect, motion, 0, 0);
  EXPECT_EQ(effect, 1430);
  EXPECT_EQ(motion, 7);
}

TEST(BeginCastInfoRules, CastSoundPlaysOncePerCastStartAndNeverOnUse) {
  kestest::ScopedClientContext context;
  kestest::WaveRecorder recorder;
  int32_t effect = 0;
  int32_t motion = 0;
  GetBeginCastInfo(*context, 2419, effect, motion, 0, 0);
  EXPECT_EQ(recorder.waves, std::vector<std::string>{kAbyssSong});
  EXPECT_EQ(effect, 840);
  EXPECT_EQ(motion, 16);
  GetSkillActionType(*context, 2419, effect, motion);
  GetBeginCastInfo(*context, 2420, effect, motion, 0, 0);
  EXPECT_EQ(recorder.waves.size(), 1u) << "neither a use nor a silent row plays a wave";
  GetBeginCastInfo(*context, 2419, effect, motion, 0, 0);
  EXPECT_EQ(recorder.waves.size(), 2u);
}

TEST(SkillActionType, MotionsAndEffectsOfTheUseTable) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kSkillScript));
  const int32_t motions[] = {21, 30, 22, 31, 23, 32, 24, 26, 25, 27};
  for (int32_t i = 0; i < 10; ++i) {
    int32_t effect = 0;
    int32_t motion = 0;
    GetSkillActionType(*context, 412 + i, effect, motion);
    EXPECT_EQ(effect, -1) << 412 + i;
    EXPECT_EQ(motion, motions[i]) << 412 + i;
  }
  struct Case {
    int32_t skill, effect, motion;
  };
  for (const Case& c : {Case{5, 16, 2}, Case{9, 12, 7}, Case{29, -1, 0}, Case{57, 144, 2}, Case{490, -1, -1},
                        Case{719, 49, 7}, Case{3004, 16, 9}, Case{3006, 91, 36}, Case{28, 77, 7}, Case{999, 16, 7}}) {
    int32_t effect = 0;
    int32_t motion = 0;
    GetSkillActionType(*context, c.skill, effect, motion);
    EXPECT_EQ(effect, c.effect) << c.skill;
    EXPECT_EQ(motion, c.motion) << c.skill;
  }
}

TEST(BeginEffectId, AsksTheSecondFunctionOnlyForADescribedSkill) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    asked = 0
    function HaveSkillEffectInfo(id) return id == 5 end
    function GetBeginEffectID(id) asked = asked + 1; return 300 end
  )"));
  EXPECT_EQ(GetBeginEffectId(*context, 5), 300);
  EXPECT_EQ(GetBeginEffectId(*context, 6), -1);
  lua_getglobal(context->m_luaBridge->GetState(), "asked");
  EXPECT_EQ(lua_tointeger(context->m_luaBridge->GetState(), -1), 1);
  lua_pop(context->m_luaBridge->GetState(), 1);
  context->m_luaBridge.reset();
  EXPECT_EQ(GetBeginEffectId(*context, 5), -1) << "no script: no begin effect";
}

}  // namespace
