#include "app/commandline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/config/startupstate.h"

namespace {

struct LineCase {
  const char* name;
  std::string line;
  bool launcherToken;
  bool replay;
  bool pc;
  const char* serviceWord;  // null: the service word stays as it was
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CommandLineWords : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineWords, FindsTheFixedWordsOnlyOutsideTheLoginArgument) {
  const LineCase& c = GetParam();
  StartupState.LaunchInfo = LaunchInfoData();
  std::strcpy(StartupState.LaunchInfo.serviceWord, "before");
  CommandLineInfo info = ParseCommandLine(c.line);
  ApplyCommandLine(info);
  EXPECT_EQ(info.hasLauncherToken, c.launcherToken);
  EXPECT_EQ(StartupState.ReplayMode, c.replay);
  EXPECT_EQ(StartupState.PcFlag, c.pc);
  EXPECT_STREQ(StartupState.LaunchInfo.serviceWord, c.serviceWord ? c.serviceWord : "before");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineWords,
    ::testing::Values(
        LineCase{"empty", "", false, false, false, nullptr},
        LineCase{"token", "plume", true, false, false, nullptr},
        LineCase{"tokenAsPartOfWord", "plumes", false, false, false, nullptr},
        LineCase{"tokenOnlyInsideLogin", "-t:plume acct 00kRO", false, false, false, "kRO"},
        LineCase{"replay", "glide Replay", true, true, false, nullptr},
        LineCase{"replayInsideLoginToken", "glide -t:xReplayx acct 00kRO", true, false, false, "kRO"},
        LineCase{"replayInsideAccount", "glide -t:tok Replay 00kRO", true, false, false, "kRO"},
        LineCase{"pc", "kite pc", true, false, true, nullptr},
        LineCase{"pcInsideWord", "kite epic", true, false, false, nullptr},
        LineCase{"pcInsideToken", "kite -t:tokpc acct 00kRO", true, false, false, "kRO"},
        LineCase{"editionDev", "plume 7xv3", true, false, false, "Dev"},
        LineCase{"editionTestServer", "aerie 7xv3", true, false, false, "QmTessel"},
        LineCase{"editionThenLoginWord", "aerie 7xv3 -t:tok acct 00kRO", true, false, false, "kRO"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, LoginArgumentIsCutToItsFields) {
  std::string token(600, 't');
  std::string account(40, 'a');
  std::string service(40, 's');
  ApplyCommandLine(ParseCommandLine("plume -t:" + token + " " + account + " 00" + service));
  EXPECT_EQ(StartupState.LaunchInfo.hasToken, 1);
  EXPECT_EQ(std::strlen(StartupState.LaunchInfo.token), 499u);
  EXPECT_EQ(std::string(StartupState.LaunchInfo.accountName), std::string(23, 'a'));
  EXPECT_EQ(std::string(StartupState.LaunchInfo.serviceWord), std::string(23, 's'));
}

TEST(CommandLine, ReplayLeavesTheLoginFieldsEmpty) {
  ApplyCommandLine(ParseCommandLine("plume -t:first acct 00kRO"));
  ASSERT_EQ(StartupState.LaunchInfo.hasToken, 1);
  ApplyCommandLine(ParseCommandLine("plume Replay -t:tok acct 00kRO"));
  EXPECT_TRUE(StartupState.ReplayMode);
  EXPECT_EQ(StartupState.LaunchInfo.hasToken, 0);
  EXPECT_STREQ(StartupState.LaunchInfo.token, "");
  EXPECT_STREQ(StartupState.LaunchInfo.accountName, "");
  EXPECT_EQ(ComputeLoginStartState(0, 0, StartupState.ReplayMode), 29);
}

TEST(CommandLine, ShortLoginArgumentKeepsWhatIsThere) {
  std::strcpy(StartupState.LaunchInfo.serviceWord, "kept");
  ApplyCommandLine(ParseCommandLine("plume -t:onlytoken"));
  EXPECT_STREQ(StartupState.LaunchInfo.token, "onlytoken");
  EXPECT_STREQ(StartupState.LaunchInfo.accountName, "");
  EXPECT_STREQ(StartupState.LaunchInfo.serviceWord, "kept");
  ApplyCommandLine(ParseCommandLine("plume -t:tok acct"));
  EXPECT_STREQ(StartupState.LaunchInfo.accountName, "acct");
  EXPECT_STREQ(StartupState.LaunchInfo.serviceWord, "kept");
}

TEST(CommandLine, AccountFileNamesTheClientInformation) {
  ApplyCommandLine(ParseCommandLine("plume /account:other.xml pc"));
  EXPECT_TRUE(StartupState.AccountFileGiven);
  EXPECT_STREQ(StartupState.ClientInfoFileName, "other.xml");
  EXPECT_TRUE(StartupState.PcFlag);

  CommandLineInfo tooLong = ParseCommandLine("plume /account:" + std::string(64, 'x'));
  ApplyCommandLine(tooLong);
  EXPECT_TRUE(tooLong.accountFileRefused);
  EXPECT_FALSE(StartupState.AccountFileGiven);
  EXPECT_STREQ(StartupState.ClientInfoFileName, "clientinfo.xml");

  ApplyCommandLine(ParseCommandLine("plume /account:" + std::string(63, 'y')));
  EXPECT_EQ(std::string(StartupState.ClientInfoFileName), std::string(63, 'y'));
}

TEST(CommandLine, LoginStartStateByServiceAndServer) {
  struct {
    int service, server, state;
  } cases[] = {{0, 5, 0}, {6, 5, 2}, {6, 0, 1}, {6, 1, 0}, {4, 1, 1}, {3, 1, 2}, {1, 1, 0}, {1, 5, 2},
               {8, 0, 1}, {9, 5, 1}, {12, 2, 1}, {2, 1, 2}, {19, 2, 2}, {20, 0, 2}, {20, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeLoginStartState(c.service, c.server, false), c.state) << c.service << "," << c.server;
    EXPECT_EQ(ComputeLoginStartState(c.service, c.server, true), 29);
  }
}

}  // namespace
