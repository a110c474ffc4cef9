// scripts/gen-skill-actions.py: the committed tables are what the generator writes from the
// committed list, sounds reach the program in CP949, the steps keep their order per skill, and a
// list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kSkillActionsGenerator = "gen-skill-actions.py";

TEST(GenSkillActions, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kSkillActionsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/actors/skillactiondata.cpp"))
      << "run scripts/gen-skill-actions.py --write after editing src/actors/skillactions.tsv";
}

TEST(GenSkillActions, RowsAreSortedBySkillAndKeepTheirOrderWithinOne) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kSkillActionsGenerator,
                              "# comment\n\n"
                              "set\tkeepstate\t9,3-4\n"
                              "first\t7\t500\t27\tauto\n"
                              "effect\t7\t49\t-\n"
                              "extra\t9\t-\tshake\t-\t-\n"
                              "extra\t8,9\tlacks:888\tsound\teffect\\맹호경파산.wav\t-\n"
                              "ground\t5\tlevel:..5\tlauncher\t497\tdur:89\n"
                              "ground\t5\tlevel:6..\tclass\t1450\tlevel\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string& out = result.out;
  EXPECT_NE(out.find("    {SkillSet::kKeepState, 3},\n    {SkillSet::kKeepState, 4},\n    {SkillSet::kKeepState, 9},"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("    {7, 500, 27, false},"), std::string::npos) << out;
  EXPECT_NE(out.find("    {7, 49, true, 0},"), std::string::npos) << out;
  // 8 first, then 9's two steps in the file's order; the wave in CP949 octal escapes.
  const size_t eight = out.find(
      "    {8, SkillWhen::kLacks, 888, 0, SkillStepKind::kSound, {0, 0, 0, 0, 0, 0, 0, 0}, "
      "\"effect\\134\\270\\315\\310\\243\\260\\346\\306\\304\\273\\352.wav\"},");
  const size_t nineShake = out.find("    {9, SkillWhen::kAlways, 0, 0, SkillStepKind::kShake,");
  const size_t nineSound = out.find("    {9, SkillWhen::kLacks, 888, 0, SkillStepKind::kSound,");
  ASSERT_NE(eight, std::string::npos) << out;
  EXPECT_LT(eight, nineShake);
  EXPECT_LT(nineShake, nineSound);
  EXPECT_NE(out.find("    {5, SkillWhen::kLevel, INT32_MIN, 5, SkillStepKind::kLauncher, {497, 89, -1, 0, 0, 0, 0, 0}, "
                     "nullptr},"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("    {5, SkillWhen::kLevel, 6, INT32_MAX, SkillStepKind::kClass, {1450, 0, 1, 0, 0, 0, 0, 0}, "
                     "nullptr},"),
            std::string::npos)
      << out;
}

struct SkillActionsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenSkillActionsFaults : public testing::TestWithParam<SkillActionsFault> {};

TEST_P(GenSkillActionsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kSkillActionsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSkillActionsFaults,
    testing::Values(
        SkillActionsFault{"UnknownTable", "sets\tqueued\t1\n", ":1: unknown table"},
        SkillActionsFault{"UnknownSet", "set\tqueue\t1\n", ":1: unknown set"},
        SkillActionsFault{"TwiceInASet", "set\tqueued\t1-3\nset\tqueued\t3\n",
                          ":2: skill 3 listed twice in set queued"},
        SkillActionsFault{"BadIds", "set\tqueued\t3-1\n", ":1: bad skill id range"},
        SkillActionsFault{"FirstMessage", "first\t1\t0\t28\tD\n", ":1: a first hit goes with message 27 or 130"},
        SkillActionsFault{"TwoFirstHits", "first\t1\t0\t27\tD\nfirst\t1\t0\t27\tD\n", ":2: skill 1 has two first hits"},
        SkillActionsFault{"ExtraStepOnTheGround", "ground\t1\t-\tshake\t-\t-\n", ":1: ground has no step 'shake'"},
        SkillActionsFault{"BadCondition", "extra\t1\tsometimes\tshake\t-\t-\n", ":1: bad condition"},
        SkillActionsFault{"EmptyLevels", "ground\t1\tlevel:6..5\tlauncher\t1\t-\n", ":1: an empty level range"},
        SkillActionsFault{"PairOfSeven", "extra\t1\t-\tpair\t1,2,3,4,5,6,7\t-\n", ":1: pair takes eight values"},
        SkillActionsFault{"Beyond32Bits", "ground\t1\t-\tlauncher\t4294967296\t-\n",
                          ":1: the value of launcher beyond"},
        SkillActionsFault{"NoCp949Form", "extra\t1\t-\tsound\ta\u00e9\u0301.wav\t-\n",
                          ":1: a wave name without a CP949"}),
    [](const testing::TestParamInfo<SkillActionsFault>& info) { return std::string(info.param.name); });

}  // namespace
