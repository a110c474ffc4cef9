// scripts/gen-base-jobs.py: the committed table is what the generator writes from the committed
// list, a row's jobs come out as pairs sorted by job, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kBaseJobsGenerator = "gen-base-jobs.py";

TEST(GenBaseJobs, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kBaseJobsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/data/basejobdata.cpp"))
      << "run scripts/gen-base-jobs.py --write after editing src/data/basejobs.tsv";
}

TEST(GenBaseJobs, JobsComeOutAsPairsSortedByJob) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kBaseJobsGenerator, "# comment\n\n7\t4060 4008\n0\t4001\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 3 jobs, sorted by job.\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    {4001, 0},\n    {4008, 7},\n    {4060, 7},\n};"), std::string::npos) << result.out;
}

struct BaseJobsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenBaseJobsFaults : public testing::TestWithParam<BaseJobsFault> {};

TEST_P(GenBaseJobsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kBaseJobsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenBaseJobsFaults,
    testing::Values(BaseJobsFault{"SpacesForTab", "7 4008\n", ":1: expected a base job"},
                    BaseJobsFault{"NoJobs", "7\t\n", ":1: expected a base job"},
                    BaseJobsFault{"NotANumber", "7\t4008\n8\t40x9\n", ":2: expected a base job"},
                    BaseJobsFault{"JobTwice", "7\t4008\n8\t4008\n", ":2: job 4008 listed twice"},
                    BaseJobsFault{"OwnBase", "7\t7\n", ":1: job 7 given as its own base"},
                    BaseJobsFault{"BaseTwice", "7\t4008\n7\t4030\n", ":2: base 7 has two rows"},
                    BaseJobsFault{"BaseIsAJob", "7\t4008\n4008\t4030\n", ":2: base 4008 is a job of another row"},
                    BaseJobsFault{"JobIsABase", "4008\t4030\n7\t4008\n", ":2: job 4008 is the base of another row"},
                    BaseJobsFault{"Beyond32Bits", "7\t4294967296\n", ":1: a job outside"}),
    [](const testing::TestParamInfo<BaseJobsFault>& info) { return std::string(info.param.name); });

}  // namespace
