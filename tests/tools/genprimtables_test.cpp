// scripts/gen-prim-tables.py: the committed tables are what the generator writes from the data
// file, sorted by table and key, and a data file with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kPrimTablesGenerator = "gen-prim-tables.py";

TEST(GenPrimTables, TheCommittedTablesAreWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kPrimTablesGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/primitives/primtabledata.cpp"))
      << "run scripts/gen-prim-tables.py --write after editing src/effects/primitives/primtables.tsv";
}

TEST(GenPrimTables, RowsAreSortedByTableThenKey) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kPrimTablesGenerator, "# comment\nburst-tint\t3\t10\ncycle-preset\t25\t6\nburst-tint\t-1\t5.5,2\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const size_t preset = result.out.find("{PrimTable::kCyclePreset, 25, 1, {6.0f}},");
  const size_t fallback = result.out.find("{PrimTable::kBurstTint, -1, 2, {5.5f, 2.0f}},");
  const size_t three = result.out.find("{PrimTable::kBurstTint, 3, 1, {10.0f}},");
  ASSERT_NE(preset, std::string::npos) << result.out;
  ASSERT_NE(fallback, std::string::npos) << result.out;
  ASSERT_NE(three, std::string::npos) << result.out;
  EXPECT_LT(preset, fallback);
  EXPECT_LT(fallback, three);
}

struct PrimTablesFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenPrimTablesFaults : public testing::TestWithParam<PrimTablesFault> {};

TEST_P(GenPrimTablesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kPrimTablesGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenPrimTablesFaults,
    testing::Values(PrimTablesFault{"MissingCell", "burst-tint\t1\n", ":1: expected 3 cells"},
                    PrimTablesFault{"NoSuchTable", "glows\t1\t2\n", ":1: unknown table 'glows'"},
                    PrimTablesFault{"KeyTwice", "burst-tint\t1\t2\nburst-tint\t1\t3\n", ":2: key 1 twice"},
                    PrimTablesFault{"NotANumber", "burst-tint\t1\t2,x\n", ":1: not a number: 'x'"},
                    PrimTablesFault{"TooMany", "circle-ring\t1\t1,2,3,4,5,6,7\n", ":1: 7 values, at most 6"},
                    PrimTablesFault{"BadKey", "burst-tint\t-2\t1\n", ":1: the key outside"}),
    [](const testing::TestParamInfo<PrimTablesFault>& info) { return std::string(info.param.name); });

}  // namespace
