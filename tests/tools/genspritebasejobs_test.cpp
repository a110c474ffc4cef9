// scripts/gen-sprite-base-jobs.py: the committed table is what the generator writes from the
// committed list, rows come out sorted by job, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kSpriteBaseJobsGenerator = "gen-sprite-base-jobs.py";

TEST(GenSpriteBaseJobs, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kSpriteBaseJobsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/context/spritebasejobdata.cpp"))
      << "run scripts/gen-sprite-base-jobs.py --write after editing src/context/spritebasejobs.tsv";
}

TEST(GenSpriteBaseJobs, RowsAreSortedByJob) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kSpriteBaseJobsGenerator, "# comment\n\n4199\t7\n13\t7\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 2 jobs, sorted by job.\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    {13, 7},\n    {4199, 7},\n};"), std::string::npos) << result.out;
}

struct SpriteBaseJobsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenSpriteBaseJobsFaults : public testing::TestWithParam<SpriteBaseJobsFault> {};

TEST_P(GenSpriteBaseJobsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kSpriteBaseJobsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSpriteBaseJobsFaults,
    testing::Values(SpriteBaseJobsFault{"SpacesForTabs", "13 7\n", ":1: expected a job id"},
                    SpriteBaseJobsFault{"NotANumber", "13\t7\n21\tx\n", ":2: expected a job id"},
                    SpriteBaseJobsFault{"JobTwice", "13\t7\n13\t8\n", ":2: job 13 listed twice"},
                    SpriteBaseJobsFault{"OwnBase", "13\t13\n", ":1: job 13 given as its own base"},
                    SpriteBaseJobsFault{"Beyond32Bits", "4294967296\t1\n", ":1: a job id beyond 32 bits"}),
    [](const testing::TestParamInfo<SpriteBaseJobsFault>& info) { return std::string(info.param.name); });

}  // namespace
