// scripts/gen-prim-types.py: the committed type table is what the generator writes from the
// committed data file, and a data file with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kPrimTypesGenerator = "gen-prim-types.py";

// Rows for every type 0 to 173; `at` replaces the row of one type.
std::string Rows(int at = -1, const std::string& row = {}) {
  std::string text;
  for (int type = 0; type < 174; ++type) text += type == at ? row : std::to_string(type) + "\tdraws\tfamily\n";
  return text;
}

TEST(GenPrimTypes, TheCommittedTableIsWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kPrimTypesGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/primitives/primtypedata.cpp"))
      << "run scripts/gen-prim-types.py --write after editing src/effects/primitives/primtypes.tsv";
}

TEST(GenPrimTypes, FlagsAndFamiliesAreWritten) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kPrimTypesGenerator, "# comment\n" + Rows(7, "7\tfollows,ends-early,draws\trings\n") + "\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("{kPrimFollowsMaster | kPrimMayEndEarly | kPrimDraws, \"rings\"},  // 7"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("{kPrimDraws, \"family\"},  // 173"), std::string::npos);
}

struct PrimTypesFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenPrimTypesFaults : public testing::TestWithParam<PrimTypesFault> {};

TEST_P(GenPrimTypesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPrimTypesGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenPrimTypesFaults,
    testing::Values(PrimTypesFault{"MissingCell", Rows(3, "3\tdraws\n"), ":4: expected 3 cells"},
                    PrimTypesFault{"OutOfOrder", Rows(3, "4\tdraws\tx\n"), ":4: type 4 where type 3 is due"},
                    PrimTypesFault{"UnknownFlag", Rows(0, "0\tglows\tx\n"), ":1: unknown flag 'glows'"},
                    PrimTypesFault{"IllegalWithFlags", Rows(83, "83\tillegal,draws\t-\n"),
                                   ":84: an illegal type has no other flag"},
                    PrimTypesFault{"BadFamily", Rows(1, "1\tdraws\tRing Bands\n"), ":2: bad family"},
                    PrimTypesFault{"TooFew", "0\tdraws\tx\n", "1 types, not 174"}),
    [](const testing::TestParamInfo<PrimTypesFault>& info) { return std::string(info.param.name); });

}  // namespace
