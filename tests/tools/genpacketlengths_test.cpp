// scripts/gen-packet-lengths.py: the committed table is what the generator writes from the committed
// data file, and a data file with a fault is refused with the line named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

const std::string kGenerator = std::string(KES_SOURCE_DIR) + "/scripts/gen-packet-lengths.py";

struct Result {
  int exitCode = -1;
  std::string out, errors;
};

Result Generate(const std::string& folder, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env", "python3", kGenerator};
  argv.insert(argv.end(), args.begin(), args.end());
  kestest::ChildProcess generator;
  EXPECT_TRUE(generator.Start(argv, folder, {}));
  Result result;
  EXPECT_TRUE(generator.Wait(60000, result.exitCode));
  result.out = generator.Stdout();
  result.errors = generator.Stderr();
  return result;
}

TEST(GenPacketLengths, TheCommittedTableIsWhatTheDataFileGives) {
  kestest::TempDir dir;
  const Result result = Generate(dir.Path(), {});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::ReadTextFile(std::string(KES_SOURCE_DIR) + "/src/network/packetlengthdata.cpp"))
      << "run scripts/gen-packet-lengths.py > src/network/packetlengthdata.cpp after editing packetlengths.tsv";
}

TEST(GenPacketLengths, RowsBecomeTableRowsInFileOrder) {
  kestest::TempDir dir;
  ASSERT_TRUE(
      kestest::WriteTextFile(dir.File("in.tsv"), "# comment\n\nfixed\t6\t1\t7D, 85A-85B\nvariable\t4\t0\t99\n"));
  const Result result = Generate(dir.Path(), {dir.File("in.tsv")});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("// 4 ids: 3 fixed-length, 1 variable-length, 3 recorded in replays."), std::string::npos)
      << result.out;
  EXPECT_NE(
      result.out.find("    {0x07D, 0x07D, 6, 6, 1},\n    {0x85A, 0x85B, 6, 6, 1},\n    {0x099, 0x099, -1, 4, 0},\n"),
      std::string::npos)
      << result.out;
}

struct Fault {
  const char* name;
  const char* data;
  const char* message;
};

class GenPacketLengthsFaults : public testing::TestWithParam<Fault> {};

TEST_P(GenPacketLengthsFaults, AreRefused) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("in.tsv"), GetParam().data));
  const Result result = Generate(dir.Path(), {dir.File("in.tsv")});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Rows, GenPacketLengthsFaults,
                         testing::Values(Fault{"UnknownKind", "fixed\t2\t0\t64\nsized\t2\t0\t65\n", "line 2"},
                                         Fault{"SpacesForTabs", "fixed 2 0 64\n", "line 1"},
                                         Fault{"BadId", "fixed\t2\t0\t64, 6G\n", "bad id item: '6G'"},
                                         Fault{"BackwardRange", "fixed\t2\t0\t70-64\n", "bad range: '70-64'"},
                                         Fault{"IdTwice", "fixed\t2\t0\t64-66\nvariable\t4\t0\t65\n",
                                               "id 0x65 listed twice"}),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
