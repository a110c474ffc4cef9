// The whole login road in the test process: the mode runner, the login mode and the connection
// against the scripted server on 127.0.0.1, which takes the login, account, character and map
// connections in turn. The server checks every request against the layout written from the protocol
// in tests/support/login_road.h (addresses and times for their form only) and splits its replies at
// random points; a scripted user answers the windows the mode opens as the login windows would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/asyncworkmgr.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/syslib/nmessagemgr.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodeapi.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/cipherkeys.h"
#include "network/connection.h"
#include "network/packetidkeygen.h"
#include "platform/files.h"
#include "platform/socket.h"
#include "support/context_fixture.h"
#include "support/demo_server_process.h"
#include "support/demo_world.h"
#include "support/login_road.h"
#include "support/login_screens.h"
#include "support/platform_fixture.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "ui/controls/chateditctrl.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/acceptwnds.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

using kestest::ScriptedServer;
using kestest::road::kAccount;
using kestest::road::kClassCode;
using kestest::road::kNewSlot;
using kestest::road::kPassword;
using kestest::road::kVersion;
using kestest::road::Login;
using kestest::road::RoadCase;

// Every connection of the road (login, account and map servers) reaches the one scripted server.
void PointEveryConnectionAt(const ScriptedServer& server) {
  ClientInfo.SecondServerAddress = "127.0.0.1";
  ClientInfo.SecondServerPort = server.Port();
  ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.ServerPort = std::to_string(server.Port());
  ClientInfo.ServerDomain.clear();
}

class LoginRoadFixture : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The road runs against a real server in real time.
    plat::SetClock(nullptr);
    ASSERT_TRUE(InstanceCPacketIdKeyGen() || CPacketIdKeyGen::CreateInstance());
    ClientInfo.ServerType = kServerLocal;
    ClientInfo.ClientVersion = kVersion;
    StartupState.LoginStartState = CLoginMode::kStateLoginWindow;
    screens.onOpen = [this](int id) { Answer(id); };
  }
  void TearDown() override {
    screens.onOpen = nullptr;
    InstanceCKesConnection()->Disconnect();
    InstanceCKesConnection()->ResetQueues();
    PlatformTest::TearDown();
  }

  // The windows' side: what each window sends to the mode when the user does the obvious thing.
  void Answer(int id) {
    CLoginMode* mode = GetLoginMode();
    if (!mode) return;
    auto text = [](const char* t) { return reinterpret_cast<intptr_t>(t); };
    switch (id) {
      case kWindowIdLogin:
        if (++loginWindows > 1) {  // back from the game mode: the road is done
          backInState = mode->m_state;
          CModeRunner::Quit();
          return;
        }
        mode->HandleMessage(10037, CLoginMode::kStateFirstStageLogin, 0, 0, 0);
        mode->HandleMessage(10007, text(kPassword), 0, 0, 0);
        mode->HandleMessage(10008, text(kAccount), 0, 0, 0);
        mode->HandleMessage(10038, text(kClassCode), 0, 0, 0);
        break;
      case kWindowIdSelectServer:
        if (mode->m_state == CLoginMode::kStateServerList) mode->HandleMessage(10003, 0, 0, 0, 0);
        break;
      case kWindowIdNewSelectChar: {
        LoginContextValues& values = InstanceCClientContext()->m_login;
        if (makeCharacter && values.charCount == 2) {
          mode->HandleMessage(0, 10001, 0, 0, 0);  // make a character
        } else {
          values.selectedSlot = makeCharacter ? kNewSlot : 0;
          mode->HandleMessage(0, 10002, 0, 0, 0);  // start with it
        }
        break;
      }
      case kWindowIdNewMakeChar: {
        CharacterRecord& record = InstanceCClientContext()->m_login.newCharacter;
        // What the script expects the creation to send.
        const kestest::road::NewCharacterRequest request;
        record = CharacterRecord();
        std::snprintf(record.name, sizeof(record.name), "%s", request.name.c_str());
        record.slot = request.slot;
        record.headPalette = static_cast<int16_t>(request.hairColour);
        record.head = static_cast<int16_t>(request.hairStyle);
        record.job = static_cast<int16_t>(request.job);
        record.sex = request.sex;
        mode->HandleMessage(10005, 0, 0, 0, 0);
        break;
      }
      case kWindowIdWait:
        if (mode->m_state == CLoginMode::kStateMapServerLogin && !heldSent) {
          heldSent = true;
          kestest::road::Bytes packet = kestest::road::HeldPacket();
          InstanceCKesConnection()->SendPacket(static_cast<int>(packet.size()), packet.data());
        }
        break;
      default: break;
    }
  }

  void Script(ScriptedServer& server, const RoadCase& c,
              kestest::road::MapEnd mapEnd = kestest::road::MapEnd::kHeldPacketThenClose) {
    kestest::road::RoadOptions options;
    options.random = &m_random;
    options.mapEnd = mapEnd;
    kestest::road::AddLoginRoadScript(server, c, options);
  }

  // The case's service, password forms and keys, the server started on the case's script and every
  // connection pointed at it; false when the server does not start.
  bool StartRoad(ScriptedServer& server, const RoadCase& c,
                 kestest::road::MapEnd mapEnd = kestest::road::MapEnd::kHeldPacketThenClose) {
    ClientInfo.ServiceType = c.serviceType;
    ClientInfo.PasswordEncrypt = false;
    ClientInfo.PasswordEncrypt2 = c.login == Login::kDigest;
    if (c.otherKey) StartupState.CipherKeys.key[5] ^= 0x40;
    if (!server.Start(30000)) return false;
    Script(server, c, mapEnd);
    PointEveryConnectionAt(server);
    return true;
  }

  kestest::RecordingLoginScreens screens;
  bool makeCharacter = true;
  int loginWindows = 0;
  int backInState = -1;
  bool heldSent = false;

 private:
  std::mt19937 m_random{20240601};
};

// A login mode that gives up when the road takes far longer than it should, so that a broken road
// fails the test instead of hanging it.
class WatchedLoginMode final : public CLoginMode {
 public:
  void UpdateFrame() override {
    CLoginMode::UpdateFrame();
    if (std::chrono::steady_clock::now() - m_start > std::chrono::seconds(30)) CModeRunner::Quit();
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// The game mode as it stands, with the scene it was asked for noted; or, with `stay` clear, one
// that ends the program as soon as it has begun (the user leaves at once). The user reads a box the
// mode shows (its lines are noted) and presses its OK.
class NotedGameMode final : public CGameMode {
 public:
  NotedGameMode(std::vector<std::string>& scenes, bool stay, std::vector<std::string>* boxLines = nullptr)
      : m_scenes(scenes), m_stay(stay), m_boxLines(boxLines) {}
  void Initialize(const char* sceneName) override {
    m_scenes.push_back(sceneName);
    CGameMode::Initialize(sceneName);
  }
  int RunLoop() override {
    if (m_stay) return CGameMode::RunLoop();
    CModeRunner::Quit();
    return 0;
  }
  void UpdateFrame() override {
    CGameMode::UpdateFrame();
    auto* box = dynamic_cast<UIMessageBox*>(InstanceUIWindowMgr()->GetModalWindow());
    if (!box || box == m_answered) return;
    m_answered = box;
    if (m_boxLines) {
      for (const std::string& line : box->Lines()) m_boxLines->push_back(line);
    }
    box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
  }

 private:
  std::vector<std::string>& m_scenes;
  bool m_stay;
  std::vector<std::string>* m_boxLines;
  UIMessageBox* m_answered = nullptr;
};

class LoginRoadTest : public LoginRoadFixture, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(LoginRoadTest, FromTheLoginWindowToTheMapAndBack) {
  const RoadCase& c = GetParam();
  ScriptedServer server;
  ASSERT_TRUE(StartRoad(server, c));

  SetMsgStringForTest(2, "connection lost");
  std::vector<std::string> scenes, boxLines;
  CModeRunner::SetModeFactory([&scenes, &boxLines](int type) -> CMode* {
    if (type == kModeGame) return new NotedGameMode(scenes, true, &boxLines);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  SetMsgStringForTest(2, nullptr);

  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  EXPECT_EQ(scenes, (std::vector<std::string>{std::string(kestest::road::kMapName) + ".rsw"}));
  // The server goes: the game mode says so in its box, and once it is answered the login window
  // comes back in its own state.
  EXPECT_EQ(boxLines, std::vector<std::string>{"connection lost"});
  EXPECT_EQ(loginWindows, 2) << "the game mode hands back to the login window when the server goes";
  EXPECT_EQ(backInState, CLoginMode::kStateLoginWindow);
  EXPECT_TRUE(heldSent);
  const LoginContextValues& values = InstanceCClientContext()->m_login;
  EXPECT_EQ(values.playerX, kestest::road::kMapCellX);
  EXPECT_EQ(values.playerY, kestest::road::kMapCellY);
  EXPECT_EQ(values.playerDir, 3);
  EXPECT_STREQ(values.mapName, kestest::road::kMapName);
}

// The game mode on the fake clock, from its start: every frame takes 100 ms, so that logic ticks
// fall due; the box it shows is answered with OK.
class TickingGameMode final : public CGameMode {
 public:
  TickingGameMode(plat::FakeClock& clock, std::vector<std::string>& boxLines) : m_clock(clock), m_boxLines(boxLines) {}
  void Initialize(const char* sceneName) override {
    m_clock.Set(timeGetTime());
    plat::SetClock(&m_clock);
    CGameMode::Initialize(sceneName);
  }
  void UpdateFrame() override {
    m_clock.Advance(kFrameMs);
    CGameMode::UpdateFrame();
    auto* box = dynamic_cast<UIMessageBox*>(InstanceUIWindowMgr()->GetModalWindow());
    if (!box || box == m_answered) return;
    m_answered = box;
    for (const std::string& line : box->Lines()) m_boxLines.push_back(line);
    box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
  }
  static constexpr uint32_t kFrameMs = 100;

 private:
  plat::FakeClock& m_clock;
  std::vector<std::string>& m_boxLines;
  UIMessageBox* m_answered = nullptr;
};

// On the map: the map-loaded notice, a forced server-time request and the cash-shop tabs request
// in that order; the next server-time request only after more than 12,000 ms of ticking frames
// (the server checks the times they carry); then the server goes and the login window returns.
TEST_F(LoginRoadFixture, TheKeepAliveFollowsEntryAndComesAgainAfterTwelveSeconds) {
  const RoadCase c{"KoreaTokenLogin", kServiceKorea, Login::kToken, 0, false};
  ScriptedServer server;
  ASSERT_TRUE(StartRoad(server, c, kestest::road::MapEnd::kKeepAliveThenClose));
  SetMsgStringForTest(2, "connection lost");
  std::vector<std::string> boxLines;
  CModeRunner::SetModeFactory([this, &boxLines](int type) -> CMode* {
    if (type == kModeGame) return new TickingGameMode(clock, boxLines);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  SetMsgStringForTest(2, nullptr);
  plat::SetClock(nullptr);
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  EXPECT_EQ(boxLines, std::vector<std::string>{"connection lost"});
  EXPECT_EQ(loginWindows, 2);
  EXPECT_EQ(backInState, CLoginMode::kStateLoginWindow);
}

// Cut off on the map (0x0081, reason 1): the box says why with the reason, and the client ends
// instead of going back to the login window.
TEST_F(LoginRoadFixture, ACutOffOnTheMapShowsItsReasonAndEndsTheClient) {
  const RoadCase c{"AmericaAsTyped", kServiceAmerica, Login::kPlain, 1, false};
  ScriptedServer server;
  ASSERT_TRUE(StartRoad(server, c, kestest::road::MapEnd::kCutOff));
  SetMsgStringForTest(2, "connection lost");
  SetMsgStringForTest(4, "cut off");
  std::vector<std::string> scenes, boxLines;
  CModeRunner::SetModeFactory([&scenes, &boxLines](int type) -> CMode* {
    if (type == kModeGame) return new NotedGameMode(scenes, true, &boxLines);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  SetMsgStringForTest(2, nullptr);
  SetMsgStringForTest(4, nullptr);
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  EXPECT_EQ(boxLines, std::vector<std::string>{"cut off(1)"});
  EXPECT_EQ(loginWindows, 1) << "the client ends: no login window comes back";
}

INSTANTIATE_TEST_SUITE_P(Services, LoginRoadTest,
                         ::testing::Values(RoadCase{"KoreaTokenLogin", kServiceKorea, Login::kToken, 0, false},
                                           RoadCase{"AmericaAsTyped", kServiceAmerica, Login::kPlain, 1, false},
                                           RoadCase{"TaiwanBlock24", kServiceTaiwan, Login::kPlain, 5, false},
                                           RoadCase{"PhilippineBufferCipher", kServicePhilippine, Login::kPlain, 15,
                                                    false},
                                           RoadCase{"AmericaDigest", kServiceAmerica, Login::kDigest, 1, false},
                                           RoadCase{"TaiwanWithAnotherKey", kServiceTaiwan, Login::kPlain, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A server that refuses the connection. Where the refusal comes after the non-blocking connect
// returned (it does not on this system's loopback, which refuses at once), the first request's send
// finds the connection lost; the loss must reach the mode at its next poll, so that it shows the
// lost-connection box and offers the login window again instead of waiting on a blank screen for
// its time-out. The connection's own test resets a connection before that first send.
struct RefusedCase {
  const char* name;
  bool namedHost;  // the address is a host name that does not resolve: the connect fails at once
};

class RefusedLoginTest : public LoginRoadFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLoginTest, TheLostConnectionBoxComesAndTheLoginWindowReturns) {
  uint16_t port = 0;
  {
    plat::TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
    port = probe.LocalPort();
  }  // nobody listens there any more
  ClientInfo.ServiceType = kServiceAmerica;
  ClientInfo.PasswordEncrypt = ClientInfo.PasswordEncrypt2 = false;
  ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.ServerPort = GetParam().namedHost ? "1" : std::to_string(port);
  ClientInfo.ServerDomain = GetParam().namedHost ? "no-such-host.invalid:" + std::to_string(port) : "";
  SetMsgStringForTest(1, "connect failed");
  SetMsgStringForTest(2, "connection lost");
  CModeRunner::SetModeFactory([](int) -> CMode* { return new WatchedLoginMode(); });
  CModeRunner::Run(kModeLogin, "login.rsw");

  // Refused at once (the connect-failed box, without buttons) or found lost afterwards (the
  // lost-connection box); never the state's time-out (the same text with an OK button).
  ASSERT_FALSE(screens.boxes.empty());
  const kestest::RecordingLoginScreens::Box& box = screens.boxes.front();
  const bool refusedAtOnce = box.text == "connect failed" && box.kind == loginui::kBoxNoButtons;
  EXPECT_TRUE(refusedAtOnce || box.text == "connection lost") << box.text << " kind " << box.kind;
  EXPECT_EQ(loginWindows, 2) << "the login window is offered again";
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedLoginTest,
                         ::testing::Values(RefusedCase{"ClosedPort", false}, RefusedCase{"UnresolvedHost", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The demo server (tools/demoserver) carries the client to the demo map with a character made on
// the way, and tells of each connection and packet id it took without their bytes.
class DemoLoginServerTest : public LoginRoadFixture {};

TEST_F(DemoLoginServerTest, CarriesTheClientToTheDemoMap) {
  kestest::DemoServerProcess tool;
  std::string why;
  ASSERT_TRUE(tool.Start(KES_DEMOSERVER_PATH, dir.Path(), why)) << why;
  ClientInfo.ServiceType = kServiceKorea;
  ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.SecondServerPort = tool.Port();
  ClientInfo.ServerPort = std::to_string(tool.Port());
  ClientInfo.ServerDomain.clear();
  std::vector<std::string> scenes;
  CModeRunner::SetModeFactory([&scenes](int type) -> CMode* {
    if (type == kModeGame) return new NotedGameMode(scenes, false);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  // The user leaves the map: the server lets the player go and stays for the next.
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(tool.WaitForOutput("connection 4 closed", 10000)) << tool.Output();
  const std::string output = tool.Output();
  EXPECT_EQ(tool.Stop(), 0) << output;

  EXPECT_EQ(scenes, (std::vector<std::string>{std::string(kestest::road::kMapName) + ".rsw"}));
  // The character started is the one just made, not one of those the server listed.
  const LoginContextValues& values = InstanceCClientContext()->m_login;
  EXPECT_STREQ(values.newCharacter.name, kestest::road::NewCharacterRequest().name.c_str());
  EXPECT_EQ(values.charId, values.newCharacter.charId);
  for (const auto& listed : kestest::road::ListedCharacters()) EXPECT_NE(values.charId, listed.charId);
  EXPECT_NE(output.find("connection 1 (login): 0x0ACF"), std::string::npos) << output;
  EXPECT_NE(output.find("connection 3 (character): 0x0A39"), std::string::npos) << output;
  EXPECT_NE(output.find("connection 4 (map, " + kestest::road::NewCharacterRequest().name + "): 0x007D"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find(kPassword), std::string::npos) << "the log holds no password";
}

// On the demo map the user answers the party leader's invitation with OK, then looks into the
// leader's shop; the mode ends once the party and the shop's stock have come, or after 30 s.
class DemoAnswersGameMode final : public CGameMode {
 public:
  DemoAnswersGameMode(uint32_t vendorId, size_t wares) : m_vendorId(vendorId), m_wares(wares) {}
  void UpdateFrame() override {
    CGameMode::UpdateFrame();
    CClientContext& context = *InstanceCClientContext();
    if (UIWindow* invitation = InstanceUIWindowMgr()->FindWindowById(UIJoinPartyAcceptWnd::kWindowId);
        invitation && !m_answered) {
      m_answered = true;
      invitation->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    }
    if (context.m_party.GetPartyMemberCount() > 0 && !m_lookedIn) {
      m_lookedIn = true;
      SendGameModeMsg(*this, kReqVendingList, static_cast<intptr_t>(m_vendorId));
    }
    const bool done = m_lookedIn && static_cast<size_t>(context.GetVendorStockCount()) >= m_wares;
    if (done || std::chrono::steady_clock::now() - m_start > std::chrono::seconds(30)) CModeRunner::Quit();
  }
  bool m_answered = false;
  bool m_lookedIn = false;

 private:
  uint32_t m_vendorId;
  size_t m_wares;
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

std::vector<uint16_t> UsedOptionIds(const CItemRecord& record) {
  std::vector<uint16_t> ids;
  for (int i = 0; i < CItemRecord::kOptionCount; ++i) {
    if (record.GetOptionId(i) != 0) ids.push_back(record.GetOptionId(i));
  }
  return ids;
}

std::vector<uint16_t> UsedOptionIds(const serverpackets::ItemEntry& item) {
  std::vector<uint16_t> ids;
  for (const serverpackets::ItemEntry::Option& option : item.options) {
    if (option.id != 0) ids.push_back(option.id);
  }
  return ids;
}

// The answer reaches the server as 0x02C7 with the party's id and 1 at their places (the server
// reads them back into its line), and the shop look as 0x0130 with the vendor's id; the party and
// the stock the server sends back arrive whole, the options of each ware in their order.
TEST_F(DemoLoginServerTest, AnswersTheInvitationAndLooksIntoTheLeadersShop) {
  const demoserver::ActorData* leader = kestest::DemoWorldData().FindActor("Wanderer");
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(leader->partyId, 0u);
  ASSERT_GE(leader->wares.size(), 2u);
  // The demo's world without its calm and its whisper: the invitation comes with the leader's first
  // round (the calm and the box-at-a-time order are the demo server test's).
  std::string world;
  std::istringstream shipped(
      kestest::ReadTextFile((std::filesystem::path(KES_DEMOSERVER_PATH).parent_path() / "demoworld.tsv").string()));
  for (std::string line; std::getline(shipped, line);) {
    if (line.rfind("calm\t", 0) != 0 && line.rfind("whisper\t", 0) != 0) world += line + "\n";
  }
  const std::string worldFile = dir.Path() + "/world.tsv";
  ASSERT_TRUE(kestest::WriteTextFile(worldFile, world));
  kestest::DemoServerProcess tool;
  std::string why;
  ASSERT_TRUE(tool.Start(KES_DEMOSERVER_PATH, dir.Path(), why, {.world = worldFile})) << why;
  ClientInfo.ServiceType = kServiceKorea;
  ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.SecondServerPort = tool.Port();
  ClientInfo.ServerPort = std::to_string(tool.Port());
  ClientInfo.ServerDomain.clear();
  DemoAnswersGameMode* game = nullptr;
  CModeRunner::SetModeFactory([&game, leader](int type) -> CMode* {
    if (type != kModeGame) return new WatchedLoginMode();
    game = new DemoAnswersGameMode(leader->id, leader->wares.size());
    return game;
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  ASSERT_NE(game, nullptr);
  const std::string player = kestest::road::NewCharacterRequest().name;
  const std::string answer = player + " answers party " + std::to_string(leader->partyId) + ": 1";
  const std::string looked = "shop of " + std::to_string(leader->id) + " looked into";
  const bool heard = tool.WaitForOutput(answer, 5000) && tool.WaitForOutput(looked, 5000);
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(tool.WaitForOutput("connection 4 closed", 10000)) << tool.Output();
  const std::string output = tool.Output();
  EXPECT_EQ(tool.Stop(), 0) << output;
  EXPECT_TRUE(heard) << output;
  EXPECT_NE(output.find("connection 4 (map, " + player + "): 0x02C7"), std::string::npos) << output;
  EXPECT_NE(output.find("connection 4 (map, " + player + "): 0x0130"), std::string::npos) << output;

  const CClientContext& context = *InstanceCClientContext();
  EXPECT_EQ(context.m_party.m_partyName, leader->partyName);
  EXPECT_EQ(context.m_party.GetPartyMemberCount(), 2);
  ASSERT_EQ(static_cast<size_t>(context.GetVendorStockCount()), leader->wares.size());
  for (size_t i = 0; i < leader->wares.size(); ++i) {
    CItemRecord record;
    context.GetVendorStockItemAt(record, static_cast<int>(i));
    const serverpackets::ItemEntry& ware = leader->wares[i].item;
    EXPECT_EQ(record.GetItemNumber(), ware.itemNumber) << "ware " << i;
    EXPECT_EQ(UsedOptionIds(record), UsedOptionIds(ware)) << "ware " << i;
  }
  // The second ware carries two options: the check above saw both of them come through.
  EXPECT_EQ(UsedOptionIds(leader->wares[1].item).size(), 2u);
}

// On the demo map the user refuses Wanderer's whispers by the chat line once the account's settings
// came from the demo's web service, and the settings go up as the client leaves; the next login
// brings the refusal back from the service, with nothing kept in the client between the two.
class DemoWebSettingsGameMode final : public CGameMode {
 public:
  // What the visit did, kept by the test (the runner deletes the mode as it ends).
  struct Visit {
    bool done = false;
    int uploads = 0;
  };
  explicit DemoWebSettingsGameMode(Visit& visit) : m_visit(visit) {}
  void UpdateFrame() override {
    CGameMode::UpdateFrame();
    CAccountLinkedUserDataMgr& account = *InstanceCAccountLinkedUserDataMgr();
    auto* chat = dynamic_cast<UINewChatWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdNewChat));
    if (std::chrono::steady_clock::now() - m_start > std::chrono::seconds(30)) return CModeRunner::Quit();
    if (!account.IsDocumentLoaded() || !chat) return;
    if (!m_blocked) {
      m_blocked = true;
      // Enter opens the chat line, the user types, Enter sends.
      if (!InstanceUIWindowMgr()->m_chatInputShown) chat->ToggleInput();
      chat->m_edit->SetText("/ex Wanderer");
      chat->SendLine();
      // Leaving the map sends the settings up (the game's leave hook); the mode asks for it here.
      account.Save();
      m_visit.uploads = account.UploadsInFlight();
    } else if (account.UploadsInFlight() == 0) {
      m_visit.done = true;
      CModeRunner::Quit();
    }
  }

 private:
  Visit& m_visit;
  bool m_blocked = false;
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

TEST_F(DemoLoginServerTest, ARefusalGoesUpToTheWebServiceAndComesBackAtTheNextLogin) {
  const std::string worldFile = dir.Path() + "/world.tsv";
  ASSERT_TRUE(kestest::WriteWorldWithFreeWebPort(KES_DEMOSERVER_PATH, worldFile));
  kestest::DemoServerProcess tool;
  std::string why;
  ASSERT_TRUE(tool.Start(KES_DEMOSERVER_PATH, dir.Path(), why, {.world = worldFile, .web = true})) << why;
  ClientInfo.ServiceType = kServiceKorea;
  ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.SecondServerPort = tool.Port();
  ClientInfo.ServerPort = std::to_string(tool.Port());
  ClientInfo.ServerDomain.clear();
  // The demo's data scripts name the service (demo/…/Common.lua); here they name this one's port.
  const std::string web = "http://127.0.0.1:" + std::to_string(tool.WebPort());
  const std::string scripts = "AccountLinkedUserDataUrl = { Save = '" + web + "/account/save', Load = '" + web +
                              "/account/load' }\n"
                              "function GetTableStringValueForC(t, k) local v = _G[t] return v and v[k] end\n";
  CClientContext& context = *InstanceCClientContext();
  // The settings' managers and the two workers, gone again whatever the test finds.
  struct WebWork {
    ~WebWork() {
      if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->StopWorkers();
      CAsyncWorkMgr::DestroyInstance();
      NMessageMgr::DestroyInstance();
      CAccountLinkedUserDataMgr::DestroyInstance();
      CWhisperBlockMgr::DestroyInstance();
      InstanceCClientContext()->m_luaBridge.reset();
    }
  } webWork;
  ASSERT_TRUE(kestest::UseContextScript(context, scripts.c_str()));
  ASSERT_TRUE(InstanceCWhisperBlockMgr() || CWhisperBlockMgr::CreateInstance());
  ASSERT_TRUE(InstanceCAccountLinkedUserDataMgr() || CAccountLinkedUserDataMgr::CreateInstance());
  ASSERT_TRUE(InstanceNMessageMgr() || NMessageMgr::CreateInstance());
  ASSERT_TRUE(InstanceCAsyncWorkMgr() || CAsyncWorkMgr::CreateInstance(2));
  ASSERT_TRUE(InstanceCAsyncWorkMgr()->Start());

  DemoWebSettingsGameMode::Visit visit;
  CModeRunner::SetModeFactory([&visit](int type) -> CMode* {
    if (type != kModeGame) return new WatchedLoginMode();
    return new DemoWebSettingsGameMode(visit);
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(visit.done) << tool.Output();
  EXPECT_EQ(visit.uploads, 1) << "one save goes up";
  EXPECT_TRUE(tool.WaitForOutput("connection 4 closed", 10000)) << tool.Output();
  const std::string player = kestest::road::NewCharacterRequest().name;
  EXPECT_NE(tool.Output().find(player + " refuses whispers of Wanderer"), std::string::npos) << tool.Output();

  // The next start of the client logs in again: the account's settings are the service's, with
  // nothing of the first visit kept in the client (the login window's reset, the character
  // server's load).
  CAccountLinkedUserDataMgr& account = *InstanceCAccountLinkedUserDataMgr();
  account.Reset();
  ASSERT_FALSE(InstanceCWhisperBlockMgr()->IsBlocked("Wanderer"));
  account.RequestLoad(context.m_accountId, context.m_login.serverName);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!account.IsDocumentLoaded() && std::chrono::steady_clock::now() < until) {
    InstanceCAsyncWorkMgr()->ProcessResponses(1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(account.IsDocumentLoaded()) << tool.Output();
  EXPECT_TRUE(InstanceCWhisperBlockMgr()->IsBlocked("Wanderer")) << "the refusal came back from the service";

  const std::string output = tool.Output();
  EXPECT_EQ(tool.Stop(), 0) << output;
  const std::string saved = "saved WhisperBlockList";
  const size_t first = output.find(saved);
  EXPECT_NE(first, std::string::npos) << output;
  EXPECT_EQ(output.find(saved, first + 1), std::string::npos) << "one save: " << output;
}

}  // namespace
