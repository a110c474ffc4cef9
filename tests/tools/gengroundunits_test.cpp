// scripts/gen-ground-units.py: the committed table is what the generator writes from the committed
// list, kind lists become one row a kind in kind order, and a list with a fault is refused with
// its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kGroundUnitsGenerator = "gen-ground-units.py";

TEST(GenGroundUnits, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kGroundUnitsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/classes/groundunitdata.cpp"))
      << "run scripts/gen-ground-units.py --write after editing src/effects/classes/groundunits.tsv";
}

TEST(GenGroundUnits, KindListsBecomeSortedRowsAndTextsCp949) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kGroundUnitsGenerator,
      "# comment\nplace\t130,127-128\t1\t106\tmodel\t몬.wav\t-\tparam\nupdate\t126\trenew\t315\t315\t7\t-\t-\t-\n"
      "model\t143\ta\\b.rsm\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string& out = result.out;
  const size_t first = out.find("{127, 1, 106, true, \"\\270\\363.wav\", kGroundUnitNone, PE::kParam},");
  const size_t third = out.find("{130, 1, 106, true,");
  EXPECT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find("{128, 1, 106, true,"), std::string::npos) << out;
  EXPECT_LT(first, third);
  EXPECT_NE(out.find("{126, GP::kRenew, 315, 315, 7, nullptr, kGroundUnitNone, UE::kNone},"), std::string::npos) << out;
  EXPECT_NE(out.find("{143, \"a\\134b.rsm\"},"), std::string::npos) << out;
}

struct GroundUnitsFault {
  const char* name;
  std::string data;
  const char* message;
};

class GenGroundUnitsFaults : public testing::TestWithParam<GroundUnitsFault> {};

TEST_P(GenGroundUnitsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kGroundUnitsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenGroundUnitsFaults,
    testing::Values(
        GroundUnitsFault{"UnknownTable", "other\t1\n", ":1: the table is not"},
        GroundUnitsFault{"ShortRow", "model\t143\n", ":1: a model row has 3 cells"},
        GroundUnitsFault{"KindTwice", "model\t143\ta\nmodel\t140-145\tb\n", ":2: kind 143 is in two model rows"},
        GroundUnitsFault{"BadPattern", "update\t126\tsometimes\t1\t1\t1\t-\t-\t-\n", ":1: the pattern is not"},
        GroundUnitsFault{"RenewalWithoutLead", "update\t126\trenew\t1\t1\t-\t-\t-\t-\n", "needs a duration id"},
        GroundUnitsFault{"BadExtra", "place\t1\t1\t-\t-\t-\t-\tloud\n", ":1: the extra is not"},
        GroundUnitsFault{"BadModelCell", "place\t1\t1\t-\tyes\t-\t-\t-\n", ":1: the model cell"},
        GroundUnitsFault{"NoCp949Form", "model\t1\ta\u00e9\u0301\n", ":1: a model name without a CP949 form"}),
    [](const testing::TestParamInfo<GroundUnitsFault>& info) { return std::string(info.param.name); });

}  // namespace
