// scripts/gen-mandra-attack-looks.py: the committed table is what the generator writes from the
// committed list, stems reach the program in CP949, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kLooksGenerator = "gen-mandra-attack-looks.py";

TEST(GenMandraAttackLooks, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kLooksGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/mandraattacklookdata.cpp"))
      << "run scripts/gen-mandra-attack-looks.py --write after editing src/effects/classes/mandraattacklooks.tsv";
}

TEST(GenMandraAttackLooks, StemsAreWrittenInCp949AndTheDefaultApart) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kLooksGenerator, "# comment\n1957\t1961\t몬\\a\n*\t*\tplain\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{1957, 1961, \"\\270\\363\\134a\"},\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("kMandraAttackDefaultLook = \"plain\";"), std::string::npos) << result.out;
}

struct LooksFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenMandraAttackLooksFaults : public testing::TestWithParam<LooksFault> {};

TEST_P(GenMandraAttackLooksFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kLooksGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenMandraAttackLooksFaults,
    testing::Values(LooksFault{"NoDefault", "1068\t1068\ta\n", "no default row"},
                    LooksFault{"RowAfterTheDefault", "*\t*\ta\n1068\t1068\tb\n", ":2: a row after the default row"},
                    LooksFault{"HalfADefault", "*\t1068\ta\n", ":1: the default row has"},
                    LooksFault{"Overlap", "1957\t1961\ta\n1960\t1960\tb\n*\t*\tc\n", ":2: jobs 1960 to 1960 overlap"},
                    LooksFault{"BackwardRange", "1961\t1957\ta\n*\t*\tc\n", ":1: jobs 1961 to 1957 are no range"},
                    LooksFault{"MissingColumn", "1068\ta\n*\t*\tc\n", ":1: expected a first job"},
                    LooksFault{"NoCp949Form", "1068\t1068\ta\u00e9\u0301\n*\t*\tc\n",
                               ":1: a stem without a CP949 form"}),
    [](const testing::TestParamInfo<LooksFault>& info) { return std::string(info.param.name); });

}  // namespace
