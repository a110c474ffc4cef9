// The skill queries asked of the data scripts and the fixed skill sets.
#include <gtest/gtest.h>

#include "data/skillinforecord.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

class SkillInfoTest : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

constexpr const char* kSkillScript = R"(
  names = { [5028] = "Older Name", [5036] = "Other Older", [7] = "Seven", [5042] = "Never Asked" }
  function GetSkillName(id) return names[id] end
  function GetSkillIdName(id) return "ID_" .. id end
  function IsLevelUseSkill(id) return id == 7 end
  function GetLevelUseSpAmount(id, level) return id * 100 + level end)";

TEST_F(SkillInfoTest, NamesComeFromTheScriptsWithTheTwoSharedIds) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kSkillScript));
  EXPECT_EQ(GetSkillName(5042), "Older Name");
  EXPECT_EQ(GetSkillName(5043), "Other Older");
  EXPECT_EQ(GetSkillName(7), "Seven");
  EXPECT_EQ(GetSkillName(8), "Unknown-Skill") << "a nil answer is no name";
  EXPECT_EQ(GetSkillIdNameById(5042), "ID_5042") << "the identifier is asked for the id itself";
  SkillInfoRecord record;
  record.id = 5043;
  EXPECT_EQ(GetSkillNameOf(record), "Other Older");
  EXPECT_EQ(GetSkillIdNameOf(record), "ID_5043");
  EXPECT_TRUE(CallIsLevelUseSkill(7));
  EXPECT_FALSE(CallIsLevelUseSkill(8));
  record.id = 3;
  EXPECT_EQ(record.GetLevelUseSpAmount(4), 304);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SkillInfoTest, WithoutScriptsTheFallbacksAnswer) {
  EXPECT_EQ(GetSkillName(1), "Unknown-Skill");
  EXPECT_EQ(GetSkillIdNameById(1), "Zero Skill");
  EXPECT_FALSE(CallIsLevelUseSkill(1));
  SkillInfoRecord record;
  record.id = 1;
  EXPECT_EQ(record.GetLevelUseSpAmount(1), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SkillInfoTest, ANameStaysIntactAfterLuaCollectsItsText) {
  // The name is built anew at each call, so only the copy keeps it once Lua has collected.
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    function GetSkillName(id) return string.rep("n", 40) .. id end)"));
  const std::string name = GetSkillName(12);
  lua_State* state = context->m_luaBridge->GetState();
  ASSERT_EQ(luaL_dostring(state, "for i = 1, 2000 do local s = string.rep('x', 64) .. i end collectgarbage('collect')"),
            0);
  EXPECT_EQ(name, std::string(40, 'n') + "12");
}

TEST_F(SkillInfoTest, ARecordStartsUnknown) {
  const SkillInfoRecord record;
  EXPECT_EQ(record.known, 0);
  EXPECT_EQ(record.name, "Unknown-Skill");
  EXPECT_TRUE(record.levels.empty());
  EXPECT_EQ(record.NeedSkillCount(), 0u);
}

struct SetCase {
  int32_t id;
  bool friendly, inverted, hitEffect;
};

class SkillSets : public testing::TestWithParam<SetCase> {};

TEST_P(SkillSets, AnswerForTheId) {
  const SetCase& c = GetParam();
  EXPECT_EQ(IsFriendlyShiftSkill(c.id), c.friendly) << c.id;
  EXPECT_EQ(IsShiftInvertedSkill(c.id), c.inverted) << c.id;
  EXPECT_EQ(IsHitEffectSkill(c.id), c.hitEffect) << c.id;
}

INSTANTIATE_TEST_SUITE_P(Ids, SkillSets,
                         testing::Values(SetCase{0, false, false, true}, SetCase{-7, false, false, true},
                                         SetCase{4, false, true, true}, SetCase{11, false, false, false},
                                         SetCase{21, false, false, false}, SetCase{22, false, false, true},
                                         SetCase{28, true, true, true}, SetCase{29, true, true, false},
                                         SetCase{30, true, false, false}, SetCase{77, true, false, false},
                                         SetCase{472, true, false, true}, SetCase{2596, false, true, true},
                                         SetCase{2600, false, false, true}, SetCase{5004, false, false, false},
                                         SetCase{6000, false, false, true}, SetCase{8221, true, false, true},
                                         SetCase{8240, false, true, true}, SetCase{8241, false, false, true}));

}  // namespace
