// scripts/gen-coded-ids.py: the committed rows of the coded map-server ids are what the generator
// writes from the committed list, and a list with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kCodedIdsGenerator = "gen-coded-ids.py";

TEST(GenCodedIds, TheCommittedRowsAreWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kCodedIdsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/codedidsdata.cpp"))
      << "run scripts/gen-coded-ids.py --write after editing codedids.tsv";
}

TEST(GenCodedIds, RowsBecomeIdFamilyAndAnswer) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kCodedIdsGenerator, "# comment\n\n0086\tactormove\t-\n085A\tchallenge\t0917\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 2 ids in 2 families.\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    {0x0086, \"actormove\", 0x0000},\n    {0x085A, \"challenge\", 0x0917},\n};\n"),
            std::string::npos)
      << result.out;
}

struct CodedIdsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenCodedIdsFaults : public testing::TestWithParam<CodedIdsFault> {};

TEST_P(GenCodedIdsFaults, AreRefusedWithTheirLine) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kCodedIdsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenCodedIdsFaults,
    testing::Values(
        CodedIdsFault{"TwoCells", "0086\tactormove\n", "line 1: expected an id, a family and an answer"},
        CodedIdsFault{"IdBelowTheList", "0072\tx\t-\n", "line 1: id 0x0072 is outside"},
        CodedIdsFault{"IdPastTheList", "0B56\tx\t-\n", "line 1: id 0x0b56 is outside"},
        CodedIdsFault{"IdsOutOfOrder", "0087\ta\t-\n0086\ta\t-\n", "line 2: id 0x0086 is not above"},
        CodedIdsFault{"BadFamily", "0086\tActor\t-\n", "line 1: bad family"},
        CodedIdsFault{"ChallengeWithoutAnswer", "085A\tchallenge\t-\n", "line 1: a challenge row needs an answer"},
        CodedIdsFault{"AnswerOutsideAChallenge", "0086\tactormove\t0087\n", "line 1: a challenge row needs"},
        CodedIdsFault{"AnswerNotAnId", "085A\tchallenge\tzz\n", "line 1: bad answer id"},
        CodedIdsFault{"NoRows", "# only a comment\n", "no rows"}),
    [](const testing::TestParamInfo<CodedIdsFault>& info) { return std::string(info.param.name); });

}  // namespace
