// scripts/gen-actor-status-tables.py: each committed table is what the generator writes from its
// committed data file, waves reach the program in CP949, the program finds the rows by status, job
// and look, and a data file with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/statustables.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kActorStatusTablesGenerator = "gen-actor-status-tables.py";

struct Committed {
  const char* kind;
  const char* output;
};

class GenActorStatusTablesCommitted : public testing::TestWithParam<Committed> {};

TEST_P(GenActorStatusTablesCommitted, AreWhatTheirDataFilesGive) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kActorStatusTablesGenerator, {GetParam().kind});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText(std::string("src/actors/") + GetParam().output))
      << "run scripts/gen-actor-status-tables.py " << GetParam().kind << " --write after editing its data file";
}

INSTANTIATE_TEST_SUITE_P(Tables, GenActorStatusTablesCommitted,
                         testing::Values(Committed{"visuals", "statusvisualdata.cpp"},
                                         Committed{"restore", "statusrestoredata.cpp"},
                                         Committed{"mounts", "mountjobdata.cpp"},
                                         Committed{"carts", "cartlookdata.cpp"}),
                         [](const testing::TestParamInfo<Committed>& info) { return std::string(info.param.kind); });

TEST(GenActorStatusTables, RowsComeOutByStatusInTheirFilesOrderAndWavesInCp949) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kActorStatusTablesGenerator,
                                                                  "# comment\n\n"
                                                                  "9\tweather\t-\t-\t-\t-\n"
                                                                  "3,1-2\tlaunch\t5\t7\tplayer-jobs\t-\n"
                                                                  "9\tsound\t-\t-\t-\t이팩트.wav\n"
                                                                  "4\tclass\t6\t-\tat-actor,registered\t-\n"
                                                                  "8\tvisual\t-\t-\t-\tcart\n",
                                                                  {"restore"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const std::vector<std::string> rows = {
      "    {1, StatusAction::kLaunch, kStatusRowPlayerJobs, 5, 7, 0, nullptr},\n",
      "    {2, StatusAction::kLaunch, kStatusRowPlayerJobs, 5, 7, 0, nullptr},\n",
      "    {3, StatusAction::kLaunch, kStatusRowPlayerJobs, 5, 7, 0, nullptr},\n",
      "    {4, StatusAction::kClass, kStatusRowAtActor | kStatusRowRegistered, 6, -1, 0, nullptr},\n",
      "    {8, StatusAction::kVisual, kStatusRowValueOfCart, -1, -1, 0, nullptr},\n",
      "    {9, StatusAction::kWeather, 0, -1, -1, 0, nullptr},\n",
      "    {9, StatusAction::kSound, 0, -1, -1, 0, \"\\300\\314\\306\\321\\306\\256.wav\"},\n",
  };
  size_t at = 0;
  for (const std::string& row : rows) {
    const size_t found = result.out.find(row, at);
    ASSERT_NE(found, std::string::npos) << row << result.out;
    at = found + row.size();
  }
}

TEST(GenActorStatusTables, TheProgramFindsTheRowsOfAStatusAJobAndALook) {
  const std::span<const StatusVisualRow> visual = StatusRowsOf(kStatusVisualRows, 110);
  ASSERT_EQ(visual.size(), 1u);
  EXPECT_EQ(visual[0].action, StatusAction::kReplace);
  EXPECT_EQ(visual[0].effect, 375);
  EXPECT_TRUE(StatusRowsOf(kStatusVisualRows, 29).empty()) << "a status of the visuals' own code";
  EXPECT_TRUE(StatusRowsOf(kStatusVisualRows, -1).empty());
  EXPECT_TRUE(StatusRowsOf(kStatusVisualRows, 70000).empty());
  const std::span<const StatusVisualRow> restore = StatusRowsOf(kStatusRestoreRows, 87);
  ASSERT_EQ(restore.size(), 2u);
  EXPECT_EQ(restore[0].effect, 254);
  EXPECT_EQ(restore[1].effect, 1132);
  for (size_t i = 1; i < kStatusVisualRows.size(); ++i) {
    EXPECT_LE(kStatusVisualRows[i - 1].status, kStatusVisualRows[i].status);
  }
  ASSERT_NE(FindMountJob(4114), nullptr);
  EXPECT_EQ(FindMountJob(4114)->job, 25);
  EXPECT_EQ(FindMountJob(4114)->group, 1);
  ASSERT_NE(FindMountJob(4181), nullptr);
  EXPECT_EQ(FindMountJob(4181)->job, 4029);
  EXPECT_EQ(FindMountJob(4181)->group, 2);
  EXPECT_EQ(FindMountJob(4190), nullptr);
  EXPECT_EQ(FindMountJob(25), nullptr);
  ASSERT_EQ(kCartLookRows.size(), 14u);
  EXPECT_EQ(FindCartLook(13)->babyKind, 66);
  EXPECT_EQ(FindCartLook(0)->kind, 21);
  EXPECT_EQ(FindCartLook(14), nullptr);
  EXPECT_EQ(FindCartLook(-1), nullptr);
}

struct TableFault {
  const char* name;
  const char* kind;
  std::string data;
  const char* message;
};

class GenActorStatusTablesFaults : public testing::TestWithParam<TableFault> {};

TEST_P(GenActorStatusTablesFaults, AreRefused) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kActorStatusTablesGenerator, GetParam().data, {GetParam().kind});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

std::string Carts(int looks) {
  std::string rows;
  for (int look = 0; look < looks; ++look) rows += std::to_string(look) + "\t1\t2\n";
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, GenActorStatusTablesFaults,
    testing::Values(TableFault{"MissingColumn", "visuals", "1\treplace\t5\t-\t-\n", ":1: expected statuses"},
                    TableFault{"UnknownAction", "visuals", "1\tthrow\t5\t-\t-\t-\n", ":1: unknown action 'throw'"},
                    TableFault{"RestoreActionInVisuals", "visuals", "1\tweather\t-\t-\t-\t-\n",
                               ":1: action 'weather' is not one of the visuals table"},
                    TableFault{"StackInRestore", "restore", "1\tstack\t5\t-\t-\t-\n",
                               ":1: action 'stack' is not one of the restore table"},
                    TableFault{"EffectBeyond", "visuals", "1\treplace\t60001\t-\t-\t-\n",
                               ":1: the effect 60001 outside"},
                    TableFault{"BadRange", "visuals", "5-3\treplace\t5\t-\t-\t-\n", ":1: bad status range: '5-3'"},
                    TableFault{"PresetOnHat", "visuals", "1\that\t5\t3\t-\t-\n", ":1: hat takes no preset"},
                    TableFault{"FlagNotOfTheAction", "visuals", "1\treplace\t5\t-\tat-actor\t-\n",
                               ":1: replace takes no flag 'at-actor'"},
                    TableFault{"SoundWithoutWave", "restore", "1\tsound\t-\t-\t-\t-\n", ":1: sound needs a wave"},
                    TableFault{"WaveWithoutCp949", "restore", "1\tsound\t-\t-\t-\ta\u00e9\u0301.wav\n",
                               ":1: a wave without a CP949 form"},
                    TableFault{"BadVisualValue", "restore", "1\tvisual\t-\t-\t-\tx\n", ":1: the value is not a number"},
                    TableFault{"NoRows", "visuals", "# nothing\n", "no rows"},
                    TableFault{"MountTwice", "mounts", "4114\t25\tfirst\n4114\t3\tsecond\n",
                               ":2: mounted job 4114 already given on line 1"},
                    TableFault{"MountGroup", "mounts", "4114\t25\tthird\n", ":1: expected a mounted job"},
                    TableFault{"CartOutOfOrder", "carts", "1\t1\t2\n", ":1: cart look 1 where look 0 comes next"},
                    TableFault{"TooFewCarts", "carts", Carts(13), "13 cart looks where 14 are needed"},
                    TableFault{"CartBeyond13", "carts", Carts(14) + "14\t1\t2\n", ":15: cart look 14 beyond 13"}),
    [](const testing::TestParamInfo<TableFault>& info) { return std::string(info.param.name); });

}  // namespace
