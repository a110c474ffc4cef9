// The login mode's frame: the pending state, the per-state time-outs, the keep-alive, and the
// entry steps of the states that connect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "modes/login/login_mode_fixture.h"
#include "network/connection.h"
#include "platform/registry.h"
#include "serverpackets/loginpackets.h"
#include "support/scripted_server.h"
#include "ui/windowids.h"

namespace {

class LoginStateTest : public kestest::LoginModeTest {
 protected:
  // Puts the mode in a state as if it had just been entered, without the state's entry steps.
  void Enter(int state) {
    mode->m_state = state;
    mode->m_stateEntryTime = clock.Milliseconds();
  }
};

TEST_F(LoginStateTest, InitializeStartsAtThePreparedStateAndPreparesTheLoginWindowForTheNext) {
  StartupState.LoginStartState = 14;  // a state with the common entry steps only
  InstanceCClientContext()->m_mapServices.m_isStatusRestored = 1;
  mode->Initialize("login.rsw");
  EXPECT_EQ(InstanceCClientContext()->m_mapServices.m_isStatusRestored, 0) << "the next player restores anew";
  EXPECT_EQ(mode->m_state, 14);
  EXPECT_EQ(StartupState.LoginStartState, CLoginMode::kStateLoginWindow);
  EXPECT_TRUE(Login().loginModeEntered);
  const int32_t expected[8] = {5, 5, 5, 5, 5, 5, 0, 1};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(mode->m_newCharParams)));
}

// The first state's own picture is the only one a start reads; a state that names none shows the
// default one.
TEST_F(LoginStateTest, InitializeAsksForOnePictureTheFirstStatesOrTheDefault) {
  ClientInfo.ServiceType = kServiceKorea;
  const std::string picture = CLoginMode::kDefaultBackground;
  const std::string warning = picture.substr(0, picture.rfind('\\') + 1) + "warning2.bmp";
  const struct {
    int state;
    std::string picture;
  } cases[] = {{CLoginMode::kStateWarning, warning},
               {CLoginMode::kStateLoginWindow, CLoginMode::kDefaultBackground},
               {14, CLoginMode::kDefaultBackground}};  // a state with the common entry steps only
  for (const auto& c : cases) {
    screens.backgroundsSet.clear();
    StartupState.LoginStartState = c.state;
    mode->Initialize("login.rsw");
    EXPECT_EQ(screens.backgroundsSet, std::vector<std::string>{c.picture}) << c.state;
  }
}

TEST_F(LoginStateTest, PendingStateWaitsForAnOpenModalBox) {
  mode->m_pendingState = 14;
  screens.modalOpen = true;
  mode->RunLoopPass();
  EXPECT_EQ(mode->m_state, 0);
  EXPECT_EQ(mode->m_pendingState, 14);
  screens.modalOpen = false;
  mode->RunLoopPass();
  EXPECT_EQ(mode->m_state, 14);
  EXPECT_EQ(mode->m_pendingState, -1);
  EXPECT_EQ(mode->FrameCount(), 1) << "the frame count starts over with the state";
  EXPECT_EQ(mode->m_stateEntryTime, clock.Milliseconds());
}

// ---- The frame ----

std::vector<std::string> FrameSteps(const std::vector<std::string>& journal) {
  std::vector<std::string> steps;
  for (const std::string& line : journal) {
    if (line.rfind("frame: ", 0) == 0) steps.push_back(line.substr(7));
  }
  return steps;
}

struct FrameCase {
  const char* name;
  int serviceType;
  int state;
  const char* background;
};

class LoginFrameTest : public LoginStateTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(LoginFrameTest, DrawsTheBackgroundBetweenTheWindowSteps) {
  ClientInfo.ServiceType = GetParam().serviceType;
  Enter(GetParam().state);
  screens.Take();
  mode->UpdateFrame();
  EXPECT_EQ(FrameSteps(screens.Take()),
            (std::vector<std::string>{"windows take input", GetParam().background, "windows drawn", "overlay"}));
  mode->RenderFrame(false);
  EXPECT_EQ(FrameSteps(screens.Take()),
            (std::vector<std::string>{"windows take input", GetParam().background, "windows drawn"}))
      << "a frame drawn outside the loop has no overlay step";
}

INSTANTIATE_TEST_SUITE_P(Services, LoginFrameTest,
                         ::testing::Values(FrameCase{"KoreaLoginWindow", kServiceKorea, 3, "background tiled"},
                                           // The warning's picture alone: tiles would cover it.
                                           FrameCase{"KoreaWarning", kServiceKorea, 0, "background centred"},
                                           FrameCase{"IndonesiaCentred", kServiceIndonesia, 3, "background centred"},
                                           FrameCase{"EuTiled", kServiceEu, 7, "background tiled"},
                                           FrameCase{"JapanCentred", kServiceJapan, 7, "background centred"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginStateTest, FrameOfAnInactiveFullScreenClientDrawsNothing) {
  ScreenState.g_isFullScreenMode = 1;
  ShellState.AppActive = 0;
  mode->UpdateFrame();
  EXPECT_TRUE(FrameSteps(screens.Take()).empty());
  EXPECT_EQ(mode->FrameCount(), 1);
}

// ---- Time-outs ----

struct TimeoutCase {
  const char* name;
  int state;
  int serviceType;
  uint8_t otpWindow;
  uint8_t tokenLogin;
  uint32_t limitMs;  // nothing happens at this time; one millisecond later the state expires
  int boxMessage;
  bool quits;
};

class StateTimeoutTest : public LoginStateTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(StateTimeoutTest, ExpiresOneMillisecondAfterItsLimit) {
  const TimeoutCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  Msg(c.boxMessage, "expired");
  Login().loginWindowShown = 1;
  Login().expectRawAccountId = true;
  mode->m_otpWindow = c.otpWindow;
  mode->m_tokenLogin = c.tokenLogin;
  Enter(c.state);
  clock.Advance(c.limitMs);
  mode->CheckStateTimeout(c.state);
  EXPECT_TRUE(screens.boxes.empty());
  EXPECT_EQ(mode->m_pendingState, -1);
  clock.Advance(1);
  mode->CheckStateTimeout(c.state);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "expired");
  if (c.quits) {
    EXPECT_FALSE(CModeRunner::IsRunning());
  } else {
    EXPECT_TRUE(CModeRunner::IsRunning());
    EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
  }
  if (c.state != CLoginMode::kStateFirstStageLogin && !c.quits) {
    EXPECT_FALSE(Login().expectRawAccountId);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, StateTimeoutTest,
    ::testing::Values(TimeoutCase{"AccountLogin", 4, kServiceAmerica, 0, 0, 15000, 1, false},
                      TimeoutCase{"AccountLoginThai", 4, kServiceThai, 0, 0, 120000, 1, false},
                      TimeoutCase{"AccountLoginPhilippine", 4, kServicePhilippine, 0, 0, 120000, 1, false},
                      TimeoutCase{"CharServerLogin", 5, kServiceAmerica, 0, 0, 80000, 1, false},
                      TimeoutCase{"ServerListEndsTheProgram", 6, kServiceAmerica, 0, 0, 15000, 1, true},
                      TimeoutCase{"MapServerLogin", 12, kServiceAmerica, 0, 0, 15000, 1, false},
                      TimeoutCase{"FirstStageLogin", 38, kServiceKorea, 0, 0, 80000, 3440, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginStateTest, OneTimePasswordTimeOutFiresAtExactlySixtySeconds) {
  Msg(3350, "one-time password expired");
  mode->m_otpWindow = 1;
  mode->m_tokenLogin = 1;
  Enter(CLoginMode::kStateFirstStageLogin);
  clock.Advance(59999);
  mode->CheckStateTimeout(mode->m_state);
  EXPECT_TRUE(screens.boxes.empty());
  clock.Advance(1);
  mode->CheckStateTimeout(mode->m_state);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "one-time password expired");
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
  EXPECT_EQ(mode->m_otpWindow, 0);
  EXPECT_EQ(mode->m_tokenResult, 0);
  EXPECT_EQ(mode->m_tokenLogin, 0);
}

TEST_F(LoginStateTest, FirstStageTimeOutWithoutItsConditionKeepsWaiting) {
  // The one-time window is open but no token result came: no box, the state stays.
  mode->m_otpWindow = 1;
  Enter(CLoginMode::kStateFirstStageLogin);
  clock.Advance(60000);
  mode->CheckStateTimeout(mode->m_state);
  EXPECT_TRUE(screens.boxes.empty());
  EXPECT_EQ(mode->m_pendingState, -1);
  // Esc on the box of the plain time-out leaves the mode in the state too.
  mode->m_otpWindow = 0;
  clock.Advance(20001);
  screens.answers.push_back(kBtnEscape);
  mode->CheckStateTimeout(mode->m_state);
  EXPECT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(mode->m_pendingState, -1);
}

// A box runs frames of the mode while it is up, and every frame checks the time-out: an expired
// state must not open its box again over its own box, frame after frame.
TEST_P(StateTimeoutTest, TheBoxOfAnExpiredStateOpensOnceWhileItIsUp) {
  const TimeoutCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  Msg(c.boxMessage, "expired");
  Login().loginWindowShown = 1;
  mode->m_otpWindow = c.otpWindow;
  mode->m_tokenLogin = c.tokenLogin;
  int depth = 0;
  screens.whileBoxShown = [&] {
    if (++depth == 1) {
      for (int frame = 0; frame < 3; ++frame) {
        clock.Advance(16);
        mode->RenderFrame(false);
      }
    }
    --depth;
  };
  Enter(c.state);
  clock.Advance(c.limitMs + 1);
  mode->CheckStateTimeout(c.state);
  screens.whileBoxShown = nullptr;
  EXPECT_EQ(screens.boxes.size(), 1u);
}

// ---- Keep-alive ----

struct KeepAliveCase {
  int state;
  bool sends;
};

class KeepAliveTest : public LoginStateTest, public ::testing::WithParamInterface<KeepAliveCase> {};

TEST_P(KeepAliveTest, GoesOutInTheListStatesAtMostEveryTwelveSeconds) {
  context->m_accountId = 2000001;
  Enter(GetParam().state);
  mode->SendKeepAlive();
  EXPECT_TRUE(sent.empty()) << "the first is due twelve seconds after the mode was made";
  clock.Advance(12001);
  mode->SendKeepAlive();
  mode->SendKeepAlive();
  if (!GetParam().sends) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x87, 0x01, 0x81, 0x84, 0x1E, 0x00}));
  clock.Advance(12000);
  mode->SendKeepAlive();
  EXPECT_EQ(sent.size(), 1u);
  clock.Advance(1);
  mode->SendKeepAlive();
  EXPECT_EQ(sent.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(States, KeepAliveTest,
                         ::testing::Values(KeepAliveCase{7, true}, KeepAliveCase{8, true}, KeepAliveCase{11, true},
                                           KeepAliveCase{19, true}, KeepAliveCase{3, false}, KeepAliveCase{5, false},
                                           KeepAliveCase{6, false}, KeepAliveCase{9, false}, KeepAliveCase{12, false}),
                         [](const auto& info) { return "State" + std::to_string(info.param.state); });

// ---- States that connect ----

// Points the address that a state connects to at the given place.
void AimState(int state, kestest::LoginModeTest& test, const char* ip, uint16_t port) {
  LoginContextValues& login = InstanceCClientContext()->m_login;
  (void)test;
  switch (state) {
    case CLoginMode::kStateAccountLogin:
      ClientInfo.ServerAddressText = ip;
      ClientInfo.ServerPort = std::to_string(port);
      ClientInfo.ServerDomain.clear();
      break;
    case CLoginMode::kStateCharServerLogin:
      login.charServer = ServerAddress();
      std::snprintf(login.charServer.ip, sizeof(login.charServer.ip), "%s", ip);
      login.charServer.port = port;
      break;
    case CLoginMode::kStateMapServerLogin:
      login.mapServer = ServerAddress();
      std::snprintf(login.mapServer.ip, sizeof(login.mapServer.ip), "%s", ip);
      login.mapServer.port = port;
      break;
    default:
      ClientInfo.SecondServerAddress = ip;
      ClientInfo.SecondServerPort = port;
      break;
  }
}

class ConnectFailureTest : public LoginStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConnectFailureTest, ShowsTheBoxWithoutButtonsAndReturnsToTheLoginWindow) {
  Msg(1, "connection failed");
  Login().expectRawAccountId = true;
  AimState(GetParam(), *this, "not-an-address", 6900);
  mode->ChangeState(GetParam());
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "connection failed");
  EXPECT_EQ(screens.boxes[0].kind, loginui::kBoxNoButtons);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
  EXPECT_EQ(mode->m_connected, 0);
  EXPECT_FALSE(Login().expectRawAccountId);
  EXPECT_FALSE(InstanceCKesConnection()->IsConnected());
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(States, ConnectFailureTest, ::testing::Values(4, 5, 12, 38),
                         [](const auto& info) { return "State" + std::to_string(info.param); });

TEST_F(LoginStateTest, MapServerLoginHoldsWhatFollowsAndClearsTheCashCategory) {
  kestest::ScriptedServer server;
  server.ExpectAny().Pause(500);
  ASSERT_TRUE(server.Start(5000));
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                            "CASH_CATEGORY", 7);
  context->m_accountId = 2000001;
  Login().charId = 150001;
  Login().loginId1 = 0x11223344;
  Msg(122, "Please wait.");
  AimState(CLoginMode::kStateMapServerLogin, *this, "127.0.0.1", server.Port());
  mode->ChangeState(CLoginMode::kStateMapServerLogin);
  EXPECT_TRUE(screens.boxes.empty());
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& p = sent[0];
  ASSERT_EQ(p.size(), 19u);
  EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 14),
            (std::vector<uint8_t>{0x36, 0x04, 0x81, 0x84, 0x1E, 0x00, 0xF1, 0x49, 0x02, 0x00, 0x44, 0x33, 0x22, 0x11}));
  EXPECT_TRUE(InstanceCKesConnection()->IsHeld());
  EXPECT_TRUE(screens.Has("text 6 Please wait."));
  DWORD category = 7;
  ASSERT_TRUE(plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                                        "CASH_CATEGORY", category));
  EXPECT_EQ(category, 0u);
}

TEST_F(LoginStateTest, CharServerLoginExpectsTheRawAccountIdBeforeItsReplies) {
  kestest::ScriptedServer server;
  server.ExpectAny().Pause(500);
  ASSERT_TRUE(server.Start(5000));
  ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
  context->m_accountId = 2000001;
  std::strcpy(Login().serverName, "Demo");
  AimState(CLoginMode::kStateCharServerLogin, *this, "127.0.0.1", server.Port());
  mode->ChangeState(CLoginMode::kStateCharServerLogin);
  EXPECT_TRUE(Login().expectRawAccountId);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 17u);
  EXPECT_EQ(sent[0][0], 0x65);
  EXPECT_EQ(InstanceCAccountLinkedUserDataMgr()->RequestedAccountId(), 2000001u);
  EXPECT_EQ(InstanceCAccountLinkedUserDataMgr()->RequestedWorldName(), "Demo");
}

// ---- States without a server ----

TEST_F(LoginStateTest, LauncherTokenLogsInOnceThenTheProgramEnds) {
  std::strcpy(StartupState.LaunchInfo.token, "launcher");
  StartupState.LaunchInfo.hasToken = 1;
  mode->ChangeState(CLoginMode::kStateLoginWindow);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateAccountLogin);
  EXPECT_EQ(screens.FindWindow(kWindowIdLogin), nullptr) << "the login window is never shown";
  mode->m_pendingState = -1;
  mode->ChangeState(CLoginMode::kStateLoginWindow);
  EXPECT_EQ(mode->m_pendingState, -1);
  EXPECT_FALSE(CModeRunner::IsRunning());
}

TEST_F(LoginStateTest, LoginWindowOpensOnceAndIsRemembered) {
  mode->ChangeState(CLoginMode::kStateLoginWindow);
  EXPECT_NE(screens.FindWindow(kWindowIdLogin), nullptr);
  EXPECT_EQ(Login().loginWindowShown, 1);
  EXPECT_TRUE(CModeRunner::IsRunning());
}

TEST_F(LoginStateTest, AgreementWindowIsPlacedAndFilled) {
  ClientInfo.ServiceType = kServiceIndonesia;
  mode->ChangeState(CLoginMode::kStateAgreement);
  const auto journal = screens.Take();
  const std::vector<std::string> expected = {"remove all",
                                             "open 16",
                                             "resize 16 400 300",
                                             "move 16 312 234",
                                             "msg 16 85 184 \"btn_disagree\"",
                                             "msg 16 85 201 \"btn_agree\""};
  ASSERT_GE(journal.size(), expected.size() + 2);
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 6), expected);
  EXPECT_EQ(journal[6].rfind("msg 16 26 \"", 0), 0u) << journal[6];
  EXPECT_EQ(journal[6].substr(journal[6].size() - 5), " 0 53") << "53 lines for service type 6 only";
  EXPECT_EQ(journal[7], "msg 16 80 10018 null");
}

TEST_F(LoginStateTest, AWindowNoClassMakesAnswersItsDefaultSoTheRoadGoesOn) {
  struct Case {
    int state;
    int window;
    int next;
  };
  // The warning's OK, the agreement's agree, the replay warning's OK.
  const Case cases[] = {
      {CLoginMode::kStateWarning, kWindowIdNoticeConfirm, CLoginMode::kStateServerGroups},
      {CLoginMode::kStateAgreement, kWindowIdSayDialog, CLoginMode::kStateServerGroups},
      {CLoginMode::kStateReplayWarning, kWindowIdNoticeConfirm, CLoginMode::kStateReplayChooser},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    screens.unmade = {c.window};
    mode->m_pendingState = -1;
    mode->ChangeState(c.state);
    const auto journal = screens.Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "unmade " + std::to_string(c.window)), journal.end());
    EXPECT_EQ(mode->m_pendingState, c.next);
    EXPECT_TRUE(CModeRunner::IsRunning());
    // Nothing was sent to a window that is not there.
    for (const std::string& line : journal) EXPECT_NE(line.rfind("msg " + std::to_string(c.window), 0), 0u) << line;
  }
}

TEST_F(LoginStateTest, HiddenGroupListFallsThroughToTheLoginWindow) {
  ClientInfo.HideAccountList = true;
  mode->ChangeState(CLoginMode::kStateServerGroups);
  EXPECT_EQ(screens.FindWindow(kWindowIdSelectServer), nullptr);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
}

}  // namespace
