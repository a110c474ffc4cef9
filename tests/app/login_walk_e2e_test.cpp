// The real executable walked through the login screens as a user would (tests/support/login_walk.h):
// on a virtual display of the test's own, against the scripted server of the login road (the same
// script and byte checks as the road test in the test process). The walk ends in the game mode on
// the map server, which the client keeps. A picture of every screen is kept under the build folder
// for review; the time from the start to the game mode is printed (the login-road benchmark keeps
// its limit). No file the client asks for on the way may be missing from the demo's data. The
// demo's own road is walked from its first screen as well, against the demo's own server, and its
// world watched on the map.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/config/servicetypes.h"
#include "support/demo_server_process.h"
#include "support/login_walk.h"
#include "support/temp_dir.h"
#include "support/walk_headline.h"

namespace {

using kestest::road::Login;
using kestest::road::RoadCase;

// How long the client must stay on the map with the connection open.
constexpr int kStayMs = 3000;
// How long the replay walk records: a whole round of the second character's six beats of 3 s and one
// more, so that it leaves and comes back meanwhile whatever beat the recording starts on.
constexpr int kRecordMs = 21000;

class LoginWalk : public ::testing::TestWithParam<RoadCase> {
 protected:
  void SetUp() override {
    std::string why;
    const std::string pictures = std::string(KES_TEST_OUTPUT_DIR) + "/login_walk/" + GetParam().name;
    if (!walk.Prepare(why, pictures)) GTEST_SKIP() << "no display for the end-to-end run: " << why;
  }
  kestest::LoginWalk walk{KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo"};
};

TEST_P(LoginWalk, TypesItsWayFromTheLoginWindowIntoTheGame) {
  const std::string walked = walk.WalkIntoTheGame(GetParam());
  ASSERT_EQ(kestest::Headline(walked), "");
  std::printf("[ walk     ] %s: in the game mode %.0f ms after the start, %.0f ms of the client's processor time\n",
              GetParam().name, walk.inGameMs - walk.startedMs, walk.inGameCpuMs);
  EXPECT_EQ(kestest::Headline(walk.StayOnTheMap(kStayMs)), "");
  // Every file the client asked for on the way was in the demo's data: a missing one is a red
  // line in the chat, on the login screens as in the world.
  EXPECT_EQ(kestest::Headline(walk.LoadFailures()), "");
  // The user closes the client: it leaves the map server and ends in order.
  EXPECT_EQ(kestest::Headline(walk.Close()), "");
  // Every request of the road was checked; the password never reached the settings.
  EXPECT_EQ(kestest::ReadTextFile(walk.SettingsFile()).find(kestest::road::kPassword), std::string::npos);
}

// The demo's own road from its first screen, with the demo's own client information, against the
// demo server (tools/demoserver); on the map the demo's world goes on around the player, a click
// walks it, and a second client beside the first (another account, another character) sees it and
// is seen, standing, walking and leaving.
class DemoLoginWalk : public LoginWalk {
 protected:
  void SetUp() override {
    LoginWalk::SetUp();
    if (IsSkipped()) return;
    std::string why;
    ASSERT_TRUE(server.Start(KES_DEMOSERVER_PATH, serverFolder.Path(), why)) << why;
  }
  kestest::TempDir serverFolder;
  kestest::DemoServerProcess server;
};

TEST_P(DemoLoginWalk, WalksTheDemosRoadFromTheWarning) {
  ASSERT_EQ(kestest::Headline(walk.WalkTheDemoRoad(GetParam(), server, kestest::road::kAccount, "Newcomer")), "");
  EXPECT_EQ(kestest::Headline(walk.ArrivesCalmly()), "");
  EXPECT_EQ(kestest::Headline(walk.WatchTheDemoWorld()), "");
  ASSERT_EQ(kestest::Headline(walk.WalkOnTheMap()), "");
  EXPECT_EQ(kestest::Headline(walk.UseThePotionByKey()), "");
  EXPECT_EQ(kestest::Headline(walk.OpensTheEmotionWindows()), "");
  // A second client on a display of its own, with another account and character.
  kestest::LoginWalk second{KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo"};
  std::string why;
  ASSERT_TRUE(second.Prepare(why, std::string(KES_TEST_OUTPUT_DIR) + "/login_walk/" + GetParam().name + "Second"))
      << why;
  ASSERT_EQ(kestest::Headline(second.WalkTheDemoRoad(GetParam(), server, "visitor", "Nightjar")), "");
  // Each sees the other: the second where the first walked to.
  EXPECT_EQ(kestest::Headline(walk.SeesActor(second.PlayerId())), "");
  EXPECT_EQ(kestest::Headline(second.SeesActor(walk.PlayerId(), walk.WalkedTo().first, walk.WalkedTo().second)), "");
  EXPECT_EQ(kestest::Headline(walk.OpensTheChatBanList(second.PlayerId())), "");
  // The second walks as well: the first sees it walk to the same cell.
  ASSERT_EQ(kestest::Headline(second.WalkOnTheMap()), "");
  EXPECT_EQ(kestest::Headline(walk.SeesActorWalk(second.PlayerId(), second.WalkedTo().first, second.WalkedTo().second)),
            "");
  EXPECT_EQ(kestest::Headline(second.LoadFailures()), "");
  // The second leaves: the first sees it go.
  EXPECT_EQ(kestest::Headline(second.Close()), "");
  EXPECT_EQ(kestest::Headline(walk.SeesActorLeave(second.PlayerId(), 2)), "");
  EXPECT_EQ(kestest::Headline(kestest::LoginWalk::DeletesADueCharacter(
                GetParam(), server, KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo",
                std::string(KES_TEST_OUTPUT_DIR) + "/login_walk/" + GetParam().name + "Retiring")),
            "");
  EXPECT_EQ(kestest::Headline(walk.StayOnTheMap(kStayMs)), "");
  EXPECT_EQ(kestest::Headline(walk.LoadFailures()), "");
  // The person leaves by the escape menu's exit: the server lets the client go.
  EXPECT_EQ(kestest::Headline(walk.LeavesByTheEscapeMenu()), "");
  // Wanderer's card, made and moved on the map, was saved for the character's next login.
  EXPECT_EQ(kestest::Headline(walk.KeptWanderersCard("Newcomer")), "");
  EXPECT_EQ(server.Output().find(kestest::road::kPassword), std::string::npos) << "the server's log holds no password";
}

// A short game recorded on the demo's map plays back for a person: the recording bar opens on its
// key, the replay chooser comes on the next start, the playback bar's pictures are in the demo's data
// and its play key plays the recording, whose world comes back on the map.
class ReplayWalk : public DemoLoginWalk {};

TEST_P(ReplayWalk, RecordsAShortGameOnTheMapAndPlaysItBack) {
  ASSERT_EQ(kestest::Headline(walk.WalkTheDemoRoad(GetParam(), server, kestest::road::kAccount, "Recorder")), "");
  ASSERT_EQ(kestest::Headline(walk.RecordOnTheMap(kRecordMs)), "");
  ASSERT_EQ(kestest::Headline(walk.Close()), "");
  ASSERT_EQ(kestest::Headline(walk.PlayTheRecording()), "");
  EXPECT_EQ(kestest::Headline(walk.LoadFailures()), "");
}

INSTANTIATE_TEST_SUITE_P(Demo, ReplayWalk,
                         ::testing::Values(RoadCase{"KoreaReplay", kServiceKorea, Login::kToken, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Demo, DemoLoginWalk,
                         ::testing::Values(RoadCase{"KoreaDemo", kServiceKorea, Login::kToken, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Services, LoginWalk,
                         ::testing::Values(RoadCase{"PhilippineFixedKeyBlock", kServicePhilippine, Login::kPlain, 15,
                                                    false},
                                           RoadCase{"FranceTokenLogin", kServiceFrance, Login::kToken, 31, false},
                                           // The agreement comes first: its agree button is clicked.
                                           RoadCase{"TaiwanAgreement", kServiceTaiwan, Login::kPlain, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
