// scripts/gen-social-outcomes.py: the committed table is what the generator writes from the
// committed list, rows come out by table and outcome, and a list with a fault is refused with its
// line.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kOutcomesGenerator = "gen-social-outcomes.py";

TEST(GenSocialOutcomes, TheCommittedFileIsWhatTheListGives) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kOutcomesGenerator);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.out, kestest::SourceFileText("src/modes/game/packets/socialoutcomedata.cpp"))
      << "run scripts/gen-social-outcomes.py --write after editing src/modes/game/packets/socialoutcomes.tsv";
}

TEST(GenSocialOutcomes, RowsComeOutByTableAndOutcome) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kOutcomesGenerator,
                                                                  "friend-add\t2\t819\ttext\t0000FF\n"
                                                                  "party-invite\t9\t1871\ttext\t0000FF\n"
                                                                  "party-invite\t2\t2061\tname-first\tffff00\n");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(
      result.out.find("    {SocialOutcomeTable::kPartyInvite, 2, 2061, SocialOutcomeForm::kNameFirst, 0xFFFF00},\n"
                      "    {SocialOutcomeTable::kPartyInvite, 9, 1871, SocialOutcomeForm::kText, 0x0000FF},\n"
                      "    {SocialOutcomeTable::kFriendAdd, 2, 819, SocialOutcomeForm::kText, 0x0000FF},\n};"),
      std::string::npos)
      << result.out;
}

struct OutcomesFault {
  const char* name;
  const char* data;
  const char* message;
};

class GenSocialOutcomesFaults : public testing::TestWithParam<OutcomesFault> {};

TEST_P(GenSocialOutcomesFaults, AreRefused) {
  const kestest::GeneratorResult result = kestest::RunGeneratorOn(kOutcomesGenerator, GetParam().data);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenSocialOutcomesFaults,
    testing::Values(
        OutcomesFault{"MissingColumn", "friend-add\t1\t822\tnamed\n", ":1: expected 5 tab-separated columns"},
        OutcomesFault{"UnknownTable", "guild-invite\t1\t822\tnamed\t0000FF\n", ":1: unknown table 'guild-invite'"},
        OutcomesFault{"OutcomeNotANumber", "friend-add\tone\t822\tnamed\t0000FF\n", ":1: the outcome is not a number"},
        OutcomesFault{"UnknownForm", "friend-add\t1\t822\tquoted\t0000FF\n",
                      ":1: form 'quoted' is none of text, named, name-first"},
        OutcomesFault{"ShortColour", "friend-add\t1\t822\tnamed\tFF\n", ":1: the colour is not six hexadecimal digits"},
        OutcomesFault{"TwiceForOneOutcome", "friend-add\t1\t822\tnamed\t0000FF\nfriend-add\t1\t823\ttext\t0000FF\n",
                      ":2: a second row for outcome 1 of friend-add"}),
    [](const testing::TestParamInfo<OutcomesFault>& info) { return std::string(info.param.name); });

}  // namespace
