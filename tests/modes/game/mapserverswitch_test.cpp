// The map-server switch: one map server sends the player on to another (0x0092, 0x0AC7), the new
// server gets the enter request only after the send pause, whatever the game sends meanwhile waits
// for its acceptance (0x0073), which starts the game mode on the new map. Failed connects and names
// that would leave the data folder end the switch with the box; a replay connects nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "3dlib/renderoptions.h"
#include "context/clientcontext.h"
#include "context/loginrecords.h"
#include "context/loginrequests.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapserverswitch.h"
#include "modes/game/packets/mapserver.h"
#include "modes/game/packets/packedmoves.h"
#include "modes/game/requestgatestate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/socket.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/scripted_server.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using kestest::ScriptedServer;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr uint32_t kCharId = 150001;
constexpr uint32_t kLoginCode = 0x55667788;
constexpr int kMsgConnectFailed = 1;
constexpr int kMsgPleaseWait = 122;

// A move naming 127.0.0.1 and the port (0x0AC7 with its host text after).
Bytes MovePacket(uint16_t id, const std::string& map, int16_t x, int16_t y, uint16_t port,
                 const std::string& host = std::string(), const uint8_t (&address)[4] = {127, 0, 0, 1}) {
  Bytes p;
  Put16(p, id);
  PutText(p, map, 16);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  for (uint8_t byte : address) Put8(p, byte);
  Put16(p, port);
  if (id == kPacketChangeMapServer0AC7) PutText(p, host, 128);
  return p;
}

Bytes AcceptPacket(uint32_t tick, int32_t x, int32_t y, int32_t dir) {
  Bytes p;
  Put16(p, kPacketMapEntered);
  Put32(p, tick);
  for (uint8_t byte : EncodePackedCell(x, y, dir)) Put8(p, byte);
  Put16(p, 0);
  return p;
}

class MapServerSwitch : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    CModeRunner::Reset();
    SetMsgStringForTest(kMsgConnectFailed, "connect failed");
    SetMsgStringForTest(kMsgPleaseWait, "please wait");
    LoginContextValues& login = context->m_login;
    login.charId = kCharId;
    login.loginId1 = kLoginCode;
    context->SetSex(1);
    CopyTextField(login.mapName, sizeof(login.mapName), "prontera");
    login.playerX = 150;
    login.playerY = 180;
  }
  void TearDown() override {
    MapServerSwitchHooks.Reset();
    InstanceCKesConnection()->Disconnect();
    SetMsgStringForTest(kMsgConnectFailed, nullptr);
    SetMsgStringForTest(kMsgPleaseWait, nullptr);
    CModeRunner::Reset();
    GamePacketTest::TearDown();
  }

  // The enter request as the new server must see it, its clock left out.
  static Bytes EnterRequest() { return loginreq::MapServerLogin(kPlayerId, kCharId, kLoginCode, 0, 1); }
  static constexpr std::pair<size_t, size_t> kClockField{14, 4};

  // Passes over the connection until the condition holds or about five seconds have passed.
  bool PassUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000; ++i) {
      mode->DispatchPackets();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  static bool PollUntil(const std::function<bool()>& done, int ms = 5000) {
    for (int i = 0; i < ms / 5; ++i) {
      InstanceCKesConnection()->Poll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  int Count(int receiver, int message) const {
    int n = 0;
    for (const kestest::TracedMessage& m : trace) n += m.receiver == receiver && m.message == message ? 1 : 0;
    return n;
  }
  bool BackToLoginAsked() const { return Count(-1, kReqBackToLogin) > 0; }
  static UIWindow* WaitWindow() { return InstanceUIWindowMgr()->FindWindowById(kWindowIdWait); }
  static std::string BoxText() {
    auto* box = dynamic_cast<UIMessageBox*>(InstanceUIWindowMgr()->m_messageBox);
    return box ? box->DisplayText() : std::string("<no box>");
  }
};

TEST_F(MapServerSwitch, TheNewServerTakesThePlayerAfterThePauseAndThenTheHeldPackets) {
  ScriptedServer b;
  b.ExpectMasked(EnterRequest(), {kClockField})
      .Pause(300)
      .Send(AcceptPacket(5000, 33, 44, 2))
      .ExpectCheck([](const Bytes& packet, std::string& why) {
        why = "the keep-alive held until the acceptance";
        return packet.size() >= 2 && LoadLE16(packet.data()) == 0x0360;
      })
      .WaitPeerClose();
  ASSERT_TRUE(b.Start());
  ScriptedServer a;
  a.Send(MovePacket(kPacketChangeMapServer0092, "geffen.gat", 120, 66, b.Port())).WaitPeerClose();
  ASSERT_TRUE(a.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(a.Address()));

  LoginContextValues& login = context->m_login;
  ASSERT_TRUE(PassUntil([&] { return std::strcmp(login.mapName, "geffen") == 0; }));
  EXPECT_EQ(context->m_currentMapName, "geffen");
  EXPECT_EQ(login.playerX, 120);
  EXPECT_EQ(login.playerY, 66);
  EXPECT_STREQ(login.mapServer.ip, "127.0.0.1");
  EXPECT_EQ(static_cast<uint16_t>(login.mapServer.port), b.Port());
  EXPECT_EQ(mode->m_connected, 1);
  EXPECT_EQ(GameModeRequestGates(*mode).m_isInputLocked, 1);
  EXPECT_EQ(GameModeRequestGates(*mode).m_inputLockTime, clock.Milliseconds());
  EXPECT_EQ(Count(static_cast<int>(kPlayerId), kActorMsgPlayerStand), 1);
  ASSERT_NE(WaitWindow(), nullptr);
  EXPECT_TRUE(InstanceCKesConnection()->IsHeld());
  EXPECT_FALSE(BackToLoginAsked());

  // The pause: nothing reaches the new server until 1,000 ms have passed.
  clock.Advance(1000);
  mode->SendKeepAlive(true);
  PollUntil([] { return false; }, 200);
  EXPECT_EQ(b.ReceivedCount(), 0u) << "the enter request left before its pause";
  clock.Advance(1);
  ASSERT_TRUE(PollUntil([&] { return b.ReceivedCount() == 1; }));
  // Until the acceptance is read the keep-alive stays held.
  ASSERT_TRUE(PollUntil([] { return InstanceCKesConnection()->ReceivedSize() >= 11; }));
  EXPECT_GT(InstanceCKesConnection()->HeldQueueSize(), 0);
  EXPECT_EQ(b.ReceivedCount(), 1u);
  EXPECT_STRNE(CModeRunner::NextSceneName(), "geffen.rsw");

  mode->DispatchPackets();
  EXPECT_EQ(CModeRunner::NextType(), kModeGame);
  EXPECT_STREQ(CModeRunner::NextSceneName(), "geffen.rsw");
  EXPECT_EQ(login.playerX, 33);
  EXPECT_EQ(login.playerY, 44);
  EXPECT_EQ(login.playerDir, 2);
  EXPECT_FALSE(InstanceCKesConnection()->IsHeld());
  ASSERT_TRUE(PollUntil([&] { return b.ReceivedCount() == 2; }));
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(a.Wait(5000)) << a.Report();
  EXPECT_TRUE(b.Wait(5000)) << b.Report();
}

TEST_F(MapServerSwitch, AHostTextIsWhereTheServerIs) {
  ScriptedServer b;
  b.ExpectMasked(EnterRequest(), {kClockField}).WaitPeerClose();
  ASSERT_TRUE(b.Start());
  // The address and port beside the host text lead nowhere.
  const Bytes move = MovePacket(kPacketChangeMapServer0AC7, "payon.gat", 10, 20, 1,
                                "localhost:" + std::to_string(b.Port()), {10, 255, 255, 1});
  EXPECT_EQ(Feed(move), GamePacketResult::kHandled);
  EXPECT_EQ(mode->m_connected, 1);
  EXPECT_EQ(std::string(context->m_login.mapServer.host), "localhost:" + std::to_string(b.Port()));
  clock.Advance(1001);
  EXPECT_TRUE(PollUntil([&] { return b.ReceivedCount() == 1; }));
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(b.Wait(5000)) << b.Report();
}

// Host texts that lead nowhere fail the connect rather than reaching the address beside them.
TEST_F(MapServerSwitch, AFailedConnectShowsTheBoxAndGoesBackToTheLogin) {
  plat::TcpSocket fallback;
  ASSERT_TRUE(fallback.Listen("127.0.0.1", 0));
  for (const std::string host : {"nohost.invalid:1", "localhost:70000"}) {
    trace.clear();
    InstanceUIWindowMgr()->m_messageBox = nullptr;
    const Bytes move = MovePacket(kPacketChangeMapServer0AC7, "payon.gat", 10, 20, fallback.LocalPort(), host);
    EXPECT_EQ(Feed(move), GamePacketResult::kHandled) << host;
    EXPECT_EQ(mode->m_connected, 0) << host;
    EXPECT_EQ(BoxText(), "connect failed") << host;
    EXPECT_TRUE(BackToLoginAsked()) << host;
    EXPECT_EQ(WaitWindow(), nullptr) << host;
    EXPECT_FALSE(InstanceCKesConnection()->IsHeld()) << host;
    plat::TcpSocket accepted;
    EXPECT_FALSE(fallback.Accept(accepted, 20)) << host;
  }
}

// Where no server can be (this machine's any-address, a broadcast, a group, port 0) and host texts
// that are no plain name end the switch as a failed connect, before anything connects or resolves.
TEST_F(MapServerSwitch, AnAddressOfNoServerIsAFailedConnect) {
  struct Case {
    uint8_t address[4];
    uint16_t port;
    const char* host;
    bool connects;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, 6900, "", false},        {{255, 255, 255, 255}, 6900, "", false},
      {{224, 0, 0, 1}, 6900, "", false},      {{239, 1, 2, 3}, 6900, "", false},
      {{127, 0, 0, 1}, 0, "", false},         {{127, 0, 0, 1}, 6900, "a b:1", false},
      {{127, 0, 0, 1}, 6900, "x\n:1", false}, {{127, 0, 0, 1}, 6900, "x%00:1", false},
      {{127, 0, 0, 1}, 6900, "", true},       {{0, 0, 0, 0}, 0, "map-2.example:6900", true},
  };
  int connects = 0;
  MapServerSwitchHooks.connect = [&](const ServerAddress&) {
    ++connects;
    return true;
  };
  for (const Case& c : cases) {
    trace.clear();
    connects = 0;
    InstanceUIWindowMgr()->m_messageBox = nullptr;
    const Bytes move = MovePacket(kPacketChangeMapServer0AC7, "payon.gat", 10, 20, c.port, c.host, c.address);
    const std::string label =
        std::to_string(c.address[0]) + "." + std::to_string(c.address[3]) + ":" + std::to_string(c.port) + " " + c.host;
    EXPECT_EQ(Feed(move), GamePacketResult::kHandled) << label;
    EXPECT_EQ(connects, c.connects ? 1 : 0) << label;
    EXPECT_EQ(mode->m_connected, c.connects ? 1 : 0) << label;
    EXPECT_EQ(BoxText(), c.connects ? "<no box>" : "connect failed") << label;
    EXPECT_EQ(BackToLoginAsked(), !c.connects) << label;
  }
  InstanceCKesConnection()->SetHold(false);
}

// 0.0.0.0 reaches a server of this machine on Linux: the real connect never tries it.
TEST_F(MapServerSwitch, TheAnyAddressReachesNoLocalServer) {
  plat::TcpSocket local;
  ASSERT_TRUE(local.Listen("127.0.0.1", 0));
  EXPECT_EQ(Feed(MovePacket(kPacketChangeMapServer0092, "payon.gat", 1, 2, local.LocalPort(), "", {0, 0, 0, 0})),
            GamePacketResult::kHandled);
  EXPECT_EQ(mode->m_connected, 0);
  EXPECT_EQ(BoxText(), "connect failed");
  plat::TcpSocket accepted;
  EXPECT_FALSE(local.Accept(accepted, 50));
}

TEST_F(MapServerSwitch, AMapNameThatIsNoPlainFileNameChangesNothing) {
  plat::TcpSocket b;
  ASSERT_TRUE(b.Listen("127.0.0.1", 0));
  const ServerAddress before = context->m_login.mapServer;
  for (const std::string name : {"..\\x.gat", "../x.gat", "sub\\x.gat", "c:x.gat", ".gat", ""}) {
    trace.clear();
    InstanceUIWindowMgr()->m_messageBox = nullptr;
    EXPECT_EQ(Feed(MovePacket(kPacketChangeMapServer0092, name, 5, 6, b.LocalPort())), GamePacketResult::kHandled);
    EXPECT_STREQ(context->m_login.mapName, "prontera") << name;
    EXPECT_EQ(context->m_login.playerX, 150) << name;
    EXPECT_EQ(std::memcmp(&context->m_login.mapServer, &before, sizeof(before)), 0) << name;
    EXPECT_EQ(GameModeRequestGates(*mode).m_isInputLocked, 0) << name;
    EXPECT_EQ(Count(static_cast<int>(kPlayerId), kActorMsgPlayerStand), 0) << name;
    EXPECT_EQ(BoxText(), "connect failed") << name;
    EXPECT_TRUE(BackToLoginAsked()) << name;
    EXPECT_EQ(WaitWindow(), nullptr) << name;
  }
  plat::TcpSocket accepted;
  EXPECT_FALSE(b.Accept(accepted, 20)) << "a client connected";
}

// During playback nothing connects; the rest of the switch happens, the screen overlay's rule too.
TEST_F(MapServerSwitch, APlaybackConnectsNothing) {
  ShellState.ReplayPlaybackActive = true;
  struct OverlayCase {
    int32_t count;
    uint8_t kind;
    int32_t expected;
  };
  const OverlayCase cases[] = {{5, 2, 10001}, {5, 1, 5}, {0, 2, 0}};
  int connects = 0;
  MapServerSwitchHooks.connect = [&](const ServerAddress&) { return ++connects > 0; };
  for (const OverlayCase& c : cases) {
    RenderOptions.Overlays.distortionCount = c.count;
    RenderOptions.Overlays.distortionMode = c.kind;
    EXPECT_EQ(Feed(MovePacket(kPacketChangeMapServer0092, "alberta.gat", 7, 8, 6900)), GamePacketResult::kHandled);
    EXPECT_EQ(RenderOptions.Overlays.distortionCount, c.expected) << c.count << " " << int{c.kind};
  }
  EXPECT_EQ(connects, 0);
  EXPECT_STREQ(context->m_login.mapName, "alberta");
  EXPECT_NE(WaitWindow(), nullptr);
  EXPECT_FALSE(InstanceCKesConnection()->IsHeld());
  EXPECT_FALSE(BackToLoginAsked());
}

// A game mode that is the running mode: its frames answer the box with the given button.
class BoxAnsweringMode : public CGameMode {
 public:
  BoxAnsweringMode(int answer, std::vector<int>& messages) : m_answer(answer), m_messages(messages) {}
  void Initialize(const char*) override {}
  int RunLoop() override {
    SwitchMapServer("morocc.gat", 1, 2, 0x0100007F, 6900, std::string());
    CModeRunner::Quit();
    return 0;
  }
  void Shutdown() override {}
  void UpdateFrame() override { InstanceUIWindowMgr()->m_modalResult = m_answer; }
  intptr_t HandleMessage(int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    m_messages.push_back(message);
    return 0;
  }

 private:
  int m_answer;
  std::vector<int>& m_messages;
};

TEST_F(MapServerSwitch, TheBoxAnswered252StaysInTheGame) {
  MapServerSwitchHooks.connect = [](const ServerAddress&) { return false; };
  for (int answer : {252, 171}) {
    std::vector<int> messages;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* { return new BoxAnsweringMode(answer, messages); });
    CModeRunner::Run(kModeGame, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    const bool back = std::find(messages.begin(), messages.end(), kReqBackToLogin) != messages.end();
    EXPECT_EQ(back, answer != 252) << answer;
    EXPECT_EQ(WaitWindow(), nullptr) << answer;
  }
}

TEST(MapServerMoves, DecodeTheirFieldsAndStopAtTheirEnds) {
  Bytes move = MovePacket(kPacketChangeMapServer0AC7, "abcdefghijklmnop", -2, 300, 0x9C40, std::string(128, 'h'),
                          {192, 168, 1, 9});
  const MapServerMove full = DecodeMapServerMove(PacketView(move.data(), move.size()), true);
  EXPECT_EQ(full.mapFileName, "abcdefghijklmnop");
  EXPECT_EQ(full.x, -2);
  EXPECT_EQ(full.y, 300);
  EXPECT_EQ(full.address, 0x0901A8C0u);
  EXPECT_EQ(full.port, static_cast<int16_t>(0x9C40));
  EXPECT_EQ(full.hostText, std::string(128, 'h'));
  EXPECT_TRUE(DecodeMapServerMove(PacketView(move.data(), 28), false).hostText.empty());
  const MapServerMove cut = DecodeMapServerMove(PacketView(move.data(), 20), true);
  EXPECT_EQ(cut.mapFileName, "abcdefghijklmnop");
  EXPECT_EQ(cut.y, 0);
  EXPECT_EQ(cut.port, 0);
  EXPECT_TRUE(cut.hostText.empty());
}

}  // namespace
