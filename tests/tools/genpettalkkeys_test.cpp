// scripts/gen-pet-talk-keys.py: the committed table is what the generator writes from the committed
// list, rows come out sorted by job, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kPetKeysGenerator = "gen-pet-talk-keys.py";

TEST(GenPetTalkKeys, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kPetKeysGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/context/pettalkkeydata.cpp"))
      << "run scripts/gen-pet-talk-keys.py --write after editing src/context/pettalkkeys.tsv";
}

TEST(GenPetTalkKeys, RowsAreSortedByJobAndMayShareAName) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kPetKeysGenerator, "# comment\n\n1631\tCHUNG_E\n1519\tCHUNG_E\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 2 pet jobs, sorted by job.\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    {1519, \"CHUNG_E\"},\n    {1631, \"CHUNG_E\"},\n};"), std::string::npos) << result.out;
}

struct PetKeyFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenPetTalkKeysFaults : public testing::TestWithParam<PetKeyFault> {};

TEST_P(GenPetTalkKeysFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPetKeysGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenPetTalkKeysFaults,
    testing::Values(PetKeyFault{"SpacesForTabs", "1010 wilow\n", ":1: expected a job id"},
                    PetKeyFault{"QuoteInName", "1010\twilow\n1011\tch\"on\n", ":2: expected a job id"},
                    PetKeyFault{"EmptyName", "1010\t\n", ":1: expected a job id"},
                    PetKeyFault{"JobTwice", "1010\twilow\n1010\tspore\n", ":2: job 1010 listed twice"},
                    PetKeyFault{"Beyond32Bits", "2147483648\tx\n", ":1: a job id beyond 32 bits"}),
    [](const testing::TestParamInfo<PetKeyFault>& info) { return std::string(info.param.name); });

}  // namespace
