// scripts/gen-named-numbers.py: the committed lists of the actor states and the game mode's requests
// are what the generator writes from their data files, the states' action table has a row for every
// state up to the last, and a list with a fault is refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/generator_run.h"

namespace {

constexpr const char* kNamedNumbersGenerator = "gen-named-numbers.py";

TEST(GenNamedNumbers, TheCommittedFilesAreWhatTheListsGive) {
  const struct {
    const char* kind;
    const char* file;
    const char* data;
  } outputs[] = {{"states", "src/actors/actorstates.h", "src/actors/actorstates.tsv"},
                 {"requests", "src/core/shell/gamerequestids.h", "src/core/shell/gamerequests.tsv"}};
  for (const auto& output : outputs) {
    const kestest::GeneratorResult result = kestest::RunGenerator(kNamedNumbersGenerator, {output.kind});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.out, kestest::SourceFileText(output.file))
        << "run scripts/gen-named-numbers.py " << output.kind << " --write after editing " << output.data;
  }
}

TEST(GenNamedNumbers, AStateLeftOutPlaysTheUnlistedGroups) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kNamedNumbersGenerator, "# comment\n\n0\tStand\t0\t0\tstanding\n3\tDead\t64\t32\tdead\n", {"states"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("  kActorStateStand = 0,  // standing\n  kActorStateDead = 3,  // dead\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("    {0, 0},  // 0\n    {0, 16},  // 1\n    {0, 16},  // 2\n    {64, 32},  // 3\n};"),
            std::string::npos)
      << result.out;
}

TEST(GenNamedNumbers, RequestsWithoutANameDoNothing) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(
      kNamedNumbersGenerator, "1\tConnectionLost\t-\n12\tSetActorReport\ta1 key\n36\t-\t-\n", {"requests"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("inline constexpr int kReqConnectionLost = 1;\n"
                            "inline constexpr int kReqSetActorReport = 12;  // a1 key\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("inline constexpr int kReqIdsDoingNothing[] = {36};"), std::string::npos) << result.out;
}

struct NamedNumbersFault {
  const char* name;
  const char* kind;
  std::string data;
  const char* message;
};

class GenNamedNumbersFaults : public testing::TestWithParam<NamedNumbersFault> {};

TEST_P(GenNamedNumbersFaults, AreRefused) {
  const kestest::GeneratorResult result =
      kestest::RunGeneratorOn(kNamedNumbersGenerator, GetParam().data, {GetParam().kind});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenNamedNumbersFaults,
    testing::Values(
        NamedNumbersFault{"StatesFallBack", "states", "1\tWalk\t8\t8\twalk\n1\tRun\t8\t8\trun\n",
                          ":2: state 1 after 1"},
        NamedNumbersFault{"NameTwice", "states", "0\tStand\t0\t0\ta\n1\tStand\t8\t8\tb\n",
                          ":2: name Stand already given"},
        NamedNumbersFault{"BadName", "states", "0\tstand\t0\t0\ta\n", ":1: bad name 'stand'"},
        NamedNumbersFault{"NameWithoutRole", "states", "0\tStand\t0\t0\n", ":1: state 0 has a name and no role"},
        NamedNumbersFault{"GroupTooLarge", "states", "0\tStand\t40000\t0\ta\n", ":1: the action group 40000 outside"},
        NamedNumbersFault{"RequestZero", "requests", "0\tNothing\t-\n", ":1: the id 0 outside 1 to 315"},
        NamedNumbersFault{"RequestBeyond", "requests", "316\tLate\t-\n", ":1: the id 316 outside 1 to 315"},
        NamedNumbersFault{"NothingWithArguments", "requests", "36\t-\ta1\n", ":1: request 36 does nothing and takes"},
        NamedNumbersFault{"NotAscii", "requests", "5\tPointer\ta1 \xC3\xA9\n",
                          ":1: the argument text is not plain ASCII"},
        NamedNumbersFault{"Empty", "requests", "# nothing\n", "no rows"}),
    [](const testing::TestParamInfo<NamedNumbersFault>& info) { return std::string(info.param.name); });

}  // namespace
