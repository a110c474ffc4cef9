// scripts/gen-cue-scripts.py: the committed cue rows are what the generator writes from the
// committed data file, and a data file with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kCueScriptsGenerator = "gen-cue-scripts.py";

TEST(GenCueScripts, TheCommittedRowsAreWhatTheDataFileGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kCueScriptsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/effects/scripted/cuescriptdata.cpp"))
      << "run scripts/gen-cue-scripts.py --write after editing cuescripts.tsv";
}

TEST(GenCueScripts, RowsGoOutByIdInTheirOrder) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kCueScriptsGenerator,
      "9\t30\tcue\tb.wav\t0\t-\tstr\t-\n4,9\t5\tcue\ta.wav\t-80\tfollow\tstr\t-\n9\t40\tpillar\t-\t0\talways\tstr\t1.5 "
      "20\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::string rows =
      "    {4, 5, CueAction::kCue, \"a.wav\", -80.0f, CuePlace::kFollow, false, 0.0f, 0},\n"
      "    {9, 30, CueAction::kCue, \"b.wav\", 0.0f, CuePlace::kHere, false, 0.0f, 0},\n"
      "    {9, 5, CueAction::kCue, \"a.wav\", -80.0f, CuePlace::kFollow, false, 0.0f, 0},\n"
      "    {9, 40, CueAction::kPillar, nullptr, 0.0f, CuePlace::kFollowAlways, false, 1.5f, 20},\n";
  EXPECT_NE(result.out.find(rows), std::string::npos) << result.out;
}

struct CueFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenCueScriptsFaults : public testing::TestWithParam<CueFault> {};

TEST_P(GenCueScriptsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kCueScriptsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenCueScriptsFaults,
    testing::Values(CueFault{"TooFewCells", "1\t0\tcue\ta.wav\t0\t-\tstr\n", "line 1: expected 8 cells"},
                    CueFault{"UnknownAction", "1\t0\tsing\ta.wav\t0\t-\tstr\t-\n", "line 1: unknown action"},
                    CueFault{"CueWithoutWave", "1\t0\tcue\t-\t0\t-\tstr\t-\n", "line 1: a cue needs a wave"},
                    CueFault{"IdPastTheTable", "1600\t0\tcue\ta.wav\t0\t-\tstr\t-\n", "line 1: bad id range"},
                    CueFault{"PillarWithoutArguments", "1\t0\tpillar\t-\t0\t-\tstr\t-\n",
                             "line 1: a pillar takes a rise speed and a lifetime"},
                    CueFault{"EndsDisagree", "1\t0\tcue\ta.wav\t0\t-\tstr\t-\n1\t5\tshake\t-\t0\t-\tlives\t-\n",
                             "line 2: the rows of id 1 disagree on ends"}),
    [](const testing::TestParamInfo<CueFault>& info) { return std::string(info.param.name); });

}  // namespace
