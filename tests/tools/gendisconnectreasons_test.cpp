// scripts/gen-disconnect-reasons.py: the committed table is what the generator writes from the
// committed list, a reason's rows for one service type come before its row for any, the program
// picks the row a reason and service type call for, and a list with a fault is refused with its
// line.
#include <gtest/gtest.h>

#include <string>

#include "modes/game/packets/disconnectreasons.h"
#include "support/generator_run.h"

namespace {

constexpr const char* kReasonsGenerator = "gen-disconnect-reasons.py";

TEST(GenDisconnectReasons, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kReasonsGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/disconnectreasondata.cpp"))
      << "run scripts/gen-disconnect-reasons.py --write after editing src/modes/game/packets/disconnectreasons.tsv";
}

TEST(GenDisconnectReasons, AServicesRowComesBeforeTheRowForAny) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kReasonsGenerator,
                                                                  "other\tany\t3\tnumber\n"
                                                                  "9\tany\t20\talone\n"
                                                                  "9\t4\t21\tnumber\n"
                                                                  "2\tany\t5\tnumber\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(result.out.find("    {2, kDisconnectAnyService, 5, true},\n"
                            "    {9, 4, 21, true},\n"
                            "    {9, kDisconnectAnyService, 20, false},\n};"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("kDisconnectOtherRow{kDisconnectOtherReason, kDisconnectAnyService, 3, true}"),
            std::string::npos)
      << result.out;
}

// The committed list as the program reads it: the operator's reason is said only under service
// type 4, any reason without a row as reason 0 with its own number.
TEST(GenDisconnectReasons, TheProgramPicksTheRowOfTheReasonAndService) {
  struct Case {
    uint8_t reason;
    int32_t service;
    int32_t message;
    bool withNumber;
  } cases[] = {{10, 0, 530, true}, {15, 4, 579, true}, {15, 0, 1816, false}, {15, 5, 1816, false},
               {0, 4, 3, true},    {77, 0, 3, true},   {255, 4, 3, true},    {115, 1, 2347, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reason " << int{c.reason} << ", service " << c.service);
    const DisconnectReasonRow& row = DisconnectReasonFor(c.reason, c.service);
    EXPECT_EQ(row.message, c.message);
    EXPECT_EQ(row.withNumber, c.withNumber);
  }
}

struct ReasonsFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenDisconnectReasonsFaults : public testing::TestWithParam<ReasonsFault> {};

TEST_P(GenDisconnectReasonsFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kReasonsGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenDisconnectReasonsFaults,
    testing::Values(
        ReasonsFault{"MissingColumn", "other\tany\t3\tnumber\n1\tany\t4\n", ":2: expected 4 tab-separated columns"},
        ReasonsFault{"ReasonBeyondAByte", "other\tany\t3\tnumber\n256\tany\t4\tnumber\n",
                     ":2: the reason outside 0 to 255"},
        ReasonsFault{"ServiceNotANumber", "other\tany\t3\tnumber\n1\tkorea\t4\tnumber\n",
                     ":2: the service type is not a number"},
        ReasonsFault{"NoMessage", "other\tany\t3\tnumber\n1\tany\t0\tnumber\n", ":2: the message outside 1 to"},
        ReasonsFault{"UnknownForm", "other\tany\t3\tnumber\n1\tany\t4\tbracketed\n",
                     ":2: form 'bracketed' is neither number nor alone"},
        ReasonsFault{"TwiceForOneService", "other\tany\t3\tnumber\n1\t4\t4\tnumber\n1\t4\t5\tnumber\n",
                     ":3: a second row for reason 1 and service type 4"},
        ReasonsFault{"OtherForOneService", "other\t4\t3\tnumber\n", ":1: the other reasons' row holds for any"},
        ReasonsFault{"OtherTwice", "other\tany\t3\tnumber\nother\tany\t4\tnumber\n",
                     ":2: a second row for the other reasons"},
        ReasonsFault{"NoOtherRow", "1\tany\t4\tnumber\n", "no row for the other reasons"}),
    [](const testing::TestParamInfo<ReasonsFault>& info) { return std::string(info.param.name); });

}  // namespace
