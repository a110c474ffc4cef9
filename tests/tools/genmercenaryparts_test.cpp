// scripts/gen-mercenary-parts.py: the committed table is what the generator writes from the
// committed list, stems reach the program in CP949, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kPartsGenerator = "gen-mercenary-parts.py";

TEST(GenMercenaryParts, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kPartsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/actors/mercenarypartdata.cpp"))
      << "run scripts/gen-mercenary-parts.py --write after editing src/actors/mercenaryparts.tsv";
}

TEST(GenMercenaryParts, StemsAreWrittenInCp949) {
  // "여\%d" in CP949 as octal escapes, the backslash too; the %d stays for the head number.
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kPartsGenerator, "# comment\n\n6017\t6026\t1\t여\\%d\n6017\t6017\t4\that\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{6017, 6026, 1, \"\\277\\251\\134%d\"},\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("{6017, 6017, 4, \"hat\"},\n"), std::string::npos) << result.out;
}

struct PartsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenMercenaryPartsFaults : public testing::TestWithParam<PartsFault> {};

TEST_P(GenMercenaryPartsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPartsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenMercenaryPartsFaults,
    testing::Values(PartsFault{"NoRows", "# nothing\n", "no rows"},
                    PartsFault{"JobBelowTheMercenaries", "6016\t6017\t2\tbow\n", ":1: jobs 6016 to 6017 outside"},
                    PartsFault{"JobsTheWrongWayRound", "6030\t6020\t2\tbow\n", ":1: jobs 6030 to 6020 outside"},
                    PartsFault{"PartBeyondSeven", "6017\t6017\t8\that\n", ":1: part 8 outside 1 to 7"},
                    PartsFault{"PartTwice", "6017\t6020\t2\tbow\n6020\t6020\t2\tspear\n",
                               ":2: job 6020 part 2 already given on line 1"},
                    PartsFault{"HeadWithoutNumber", "6017\t6017\t1\thead\n", ":1: a head stem needs exactly one %d"},
                    PartsFault{"PercentOutsideTheHead", "6017\t6017\t4\that%d\n", ":1: a \"%\" in a stem of part 4"},
                    PartsFault{"MissingColumn", "6017\t2\tbow\n", ":1: expected a first job"},
                    PartsFault{"NoCp949Form", "6017\t6017\t4\ta\u00e9\u0301\n", ":1: a stem without a CP949 form"}),
    [](const testing::TestParamInfo<PartsFault>& info) { return std::string(info.param.name); });

}  // namespace
