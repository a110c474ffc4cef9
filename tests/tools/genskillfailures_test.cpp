// scripts/gen-skill-failures.py: the committed table is what the generator writes from the
// committed list, a cause's rows keep their order, and a list with a fault (a row an earlier row
// hides among them) is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kFailuresGenerator = "gen-skill-failures.py";

TEST(GenSkillFailures, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kFailuresGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/skillfailuredata.cpp"))
      << "run scripts/gen-skill-failures.py --write after editing src/modes/game/packets/skillfailures.tsv";
}

TEST(GenSkillFailures, CausesAreSortedAndACausesRowsKeepTheirOrder) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kFailuresGenerator,
                                                                  "9\tany\tany\talways\t20\tplain\t-\n"
                                                                  "2\t5-7\t3\tsf\t4,5\tplain\temotion\n"
                                                                  "2\tany\tpositive\talways\t6\tdetail\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("    {2, 5, 7, SkillFailureDetail::kEquals, 3, true, {4, 5}, SkillFailureForm::kPlain, "
                            "SkillFailureAlso::kEmotion},\n"
                            "    {2, kSkillFailureAnySkill, kSkillFailureAnySkill, SkillFailureDetail::kPositive, 0, "
                            "false, {6, 0}, SkillFailureForm::kDetail, SkillFailureAlso::kNothing},\n"
                            "    {9, "),
            std::string::npos)
      << result.out;
}

struct FailuresFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenSkillFailuresFaults : public testing::TestWithParam<FailuresFault> {};

TEST_P(GenSkillFailuresFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kFailuresGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSkillFailuresFaults,
    testing::Values(
        FailuresFault{"MissingColumn", "1\tany\tany\talways\t202\tplain\n", ":1: expected 7 tab-separated columns"},
        FailuresFault{"CauseBeyondAByte", "256\tany\tany\talways\t202\tplain\t-\n", ":1: the cause outside 0 to 255"},
        FailuresFault{"BackwardRange", "1\t9-3\tany\talways\t202\tplain\t-\n", ":1: bad skill range"},
        FailuresFault{"UnknownSwitch", "1\tany\tany\tsometimes\t202\tplain\t-\n", ":1: switch 'sometimes'"},
        FailuresFault{"ThreeMessages", "1\tany\tany\talways\t1,2,3\tplain\t-\n", ":1: more than two messages"},
        FailuresFault{"UnknownForm", "1\tany\tany\talways\t202\tloud\t-\n", ":1: unknown form 'loud'"},
        FailuresFault{"UnknownAlso", "1\tany\tany\talways\t202\tplain\tdance\n", ":1: unknown also 'dance'"},
        FailuresFault{"DetailMessageWithOwn", "86\tany\tany\talways\t5\tdetailmessage\t-\n",
                      ":1: a detailmessage row names no message"},
        FailuresFault{"FormWithoutMessage", "4\tany\tany\talways\tnone\tskill\t-\n", ":1: a skill row names"},
        FailuresFault{"HiddenBySkill", "0\tany\tany\talways\t1\tplain\t-\n0\t5\t1\talways\t2\tplain\t-\n",
                      ":2: never reached: row 1 of cause 0"},
        FailuresFault{"HiddenByRange", "0\t3-9\tany\talways\t1\tplain\t-\n0\t4-5\tpositive\talways\t2\tplain\t-\n",
                      ":2: never reached"},
        FailuresFault{"HiddenByPositive", "85\tany\tpositive\talways\t1\tplain\t-\n85\tany\t4\talways\t2\tplain\t-\n",
                      ":2: never reached"}),
    [](const testing::TestParamInfo<FailuresFault>& info) { return std::string(info.param.name); });

}  // namespace
