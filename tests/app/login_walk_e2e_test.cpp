// The real executable walked through the login screens as a user would (tests/support/login_walk.h):
// on a virtual display of the test's own, against the scripted server of the login road (the same
// script and byte checks as the road test in the test process). The walk ends in the game mode on
// the map server, which the client keeps. A picture of every screen is kept under the build folder
// for review; the time from the start to the game mode is printed (the login-road benchmark keeps
// its limit). No file the client asks for on the way may be missing from the demo's data. The
// demo's own road is walked from its first screen as well, against the demo's own server, and its
// world watched on the map.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
// demo server (tools/demoserver), then the walk of one subject on the map
// (tests/support/login_walk_subjects.cpp): each walk with a client, a display and a demo server of
// its own, so that the walks run side by side as processes of their own. The server's control
// brings each actor's step when a step asks for it (KES_WALK_BEAT_MS sets the actors' beat, to
// show that no walk waits for one).
class DemoWalk : public ::testing::TestWithParam<kestest::DemoSubjectWalk> {
 protected:
  void SetUp() override {
    std::string why;
    if (!walk.Prepare(why, Pictures())) GTEST_SKIP() << "no display for the end-to-end run: " << why;
    kestest::DemoServerOptions options;
    options.control = true;
    if (const char* beat = std::getenv("KES_WALK_BEAT_MS")) options.beatMs = std::atoi(beat);
    // Each walk's server has a web service of its own, which its client reaches.
    options.world = serverFolder.Path() + "/world.tsv";
    ASSERT_TRUE(kestest::WriteWorldWithFreeWebPort(KES_DEMOSERVER_PATH, options.world));
    options.web = true;
    ASSERT_TRUE(server.Start(KES_DEMOSERVER_PATH, serverFolder.Path(), why, options)) << why;
  }
  static std::string Pictures() { return std::string(KES_TEST_OUTPUT_DIR) + "/login_walk/" + GetParam().name; }

  const RoadCase road{"KoreaDemo", kServiceKorea, Login::kToken, 0, false};
  kestest::LoginWalk walk{KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo"};
  kestest::TempDir serverFolder;
  kestest::DemoServerProcess server;
};

double SteadyMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TEST_P(DemoWalk, WalksTheDemosRoadAndItsSubject) {
  const kestest::DemoSubjectWalk& subject = GetParam();
  ASSERT_EQ(kestest::Headline(walk.WalkTheDemoRoad(road, server, kestest::road::kAccount, subject.character)), "");
  kestest::DemoWalkRun run{
      walk, server, road, KES_EXE_PATH, KES_DEMO_DIR, KES_SOURCE_DIR "/demo", Pictures(), subject.character, nullptr};
  for (const kestest::DemoWalkStep& step : subject.steps) {
    const double began = SteadyMs();
    const std::string wrong = step.run(run);
    std::printf("[ step     ] %s: %.0f ms\n", step.name, SteadyMs() - began);
    std::fflush(stdout);
    // A step leaves the screen as the next one needs it: the walk ends at the first that failed.
    ASSERT_EQ(kestest::Headline(wrong), "") << "the step \"" << step.name << "\"";
  }
  EXPECT_EQ(server.Output().find(kestest::road::kPassword), std::string::npos) << "the server's log holds no password";
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoWalk, ::testing::ValuesIn(kestest::LoginWalk::SubjectWalks()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Services, LoginWalk,
                         ::testing::Values(RoadCase{"PhilippineFixedKeyBlock", kServicePhilippine, Login::kPlain, 15,
                                                    false},
                                           RoadCase{"FranceTokenLogin", kServiceFrance, Login::kToken, 31, false},
                                           // The agreement comes first: its agree button is clicked.
                                           RoadCase{"TaiwanAgreement", kServiceTaiwan, Login::kPlain, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
