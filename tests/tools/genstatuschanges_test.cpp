// scripts/gen-status-changes.py: the committed table is what the generator writes from the
// committed list, the ids of a row become runs sorted by table, direction and id, and a list with
// a fault (an id twice for a table and direction, a backward range, an unknown action) is refused
// with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kStatusGenerator = "gen-status-changes.py";

TEST(GenStatusChanges, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kStatusGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/statuschangedata.cpp"))
      << "run scripts/gen-status-changes.py --write after editing src/modes/game/packets/statuschanges.tsv";
}

TEST(GenStatusChanges, IdsBecomeSortedRuns) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kStatusGenerator,
                              "old\t7\ton\t-\t-\t-\t-\t-\t-\n"
                              "change\t9,3-4,5\toff\t12\t-\t-\teffect-stop\tplayer\t453\n"
                              "change\t2\ton\t2471,2472\tFF\thours\t-\t-\t-\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("    {StatusTable::kChange, true, 2, 2, 2471, 2472, 0xFF, StatusNumbered::kHours, "
                            "StatusAction::kNone, false, kStatusValueOfChange, 0},\n"
                            "    {StatusTable::kChange, false, 3, 5, 12, 0, 0xFF, StatusNumbered::kPlain, "
                            "StatusAction::kEffectStop, true, 453, 453},\n"
                            "    {StatusTable::kChange, false, 9, 9, 12, 0, 0xFF, StatusNumbered::kPlain, "
                            "StatusAction::kEffectStop, true, 453, 453},\n"
                            "    {StatusTable::kOld, true, 7, 7, 0, 0, 0xFFFF00, "),
            std::string::npos)
      << result.out;
}

struct StatusFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenStatusChangesFaults : public testing::TestWithParam<StatusFault> {};

TEST_P(GenStatusChangesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kStatusGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenStatusChangesFaults,
    testing::Values(
        StatusFault{"MissingColumn", "change\t1\ton\t-\t-\t-\t-\t-\n", ":1: expected 9 tab-separated columns"},
        StatusFault{"IdTwice",
                    "change\t1-5\ton\t-\t-\t-\t-\t-\t-\nold\t3\ton\t-\t-\t-\t-\t-\t-\n"
                    "change\t3\ton\t9\t-\t-\t-\t-\t-\n",
                    ":3: id 3 on of the change table stands in line 1 too"},
        StatusFault{"BackwardRange", "change\t9-3\ton\t-\t-\t-\t-\t-\t-\n", ":1: bad id range"},
        StatusFault{"UnknownAction", "change\t1\ton\t-\t-\t-\tdance\tplayer\t-\n", ":1: unknown action 'dance'"},
        StatusFault{"UnknownTable", "new\t1\ton\t-\t-\t-\t-\t-\t-\n", ":1: unknown table 'new'"},
        StatusFault{"UnknownDirection", "change\t1\tup\t-\t-\t-\t-\t-\t-\n", ":1: direction 'up'"},
        StatusFault{"ActionWithoutWho", "change\t1\ton\t-\t-\t-\tsound\t-\t-\n", ":1: who '-' does not fit"},
        StatusFault{"HoursWithOneNotice", "change\t1\ton\t5\t-\thours\t-\t-\t-\n", ":1: the 'hours' form names 2"},
        StatusFault{"ColourNotHex", "change\t1\ton\t5\tblue\t-\t-\t-\t-\n", ":1: the colour is not hexadecimal"},
        StatusFault{"BackwardValues", "old\t1\toff\t-\t-\t-\tdrop-entries\tplayer\t906-897\n", ":1: bad value range"}),
    [](const testing::TestParamInfo<StatusFault>& info) { return std::string(info.param.name); });

}  // namespace
