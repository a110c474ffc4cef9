// The whole login road in the test process: the mode runner, the login mode and the connection
// against the scripted server on 127.0.0.1, which takes the login, account, character and map
// connections in turn. The server checks every request against the layout written here from the
// protocol (addresses and times for their form only) and splits its replies at random points; a
// scripted user answers the windows the mode opens as the login windows would.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/moderunner.h"
#include "modes/game/gamemode.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/cipherkeys.h"
#include "network/connection.h"
#include "network/packetidkeygen.h"
#include "network/rijndael.h"
#include "platform/files.h"
#include "platform/socket.h"
#include "support/login_screens.h"
#include "support/login_script.h"
#include "support/platform_fixture.h"
#include "support/scripted_server.h"
#include "ui/windowids.h"

namespace {

using kestest::ScriptedServer;
using kestest::login::Bytes;
using kestest::login::Put16;
using kestest::login::Put32;
using kestest::login::Put8;
using kestest::login::PutText;

constexpr const char* kAccount = "player";
constexpr const char* kPassword = "secret12";
constexpr const char* kClassCode = "G000";
constexpr const char* kToken = "token-from-the-login-server";
constexpr int32_t kVersion = 14;
constexpr uint32_t kNewCharId = 150003;
constexpr uint8_t kNewSlot = 2;
// The digest of kPassword followed by kDigestKey.
constexpr const char* kDigestKey = "0123456789abcdef";
constexpr uint8_t kDigest[16] = {0x05, 0xa0, 0x9b, 0x8f, 0x8f, 0xe7, 0x32, 0x76,
                                 0x0b, 0x88, 0xbb, 0x5d, 0x1d, 0x12, 0xab, 0x2e};

enum class Login { kToken, kPlain, kDigest };

struct RoadCase {
  const char* name;
  int serviceType;
  Login login;
  uint8_t clientType;  // of the service type with the local server type
  bool otherKey;       // the settings hold another key than the server's
};

void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

Bytes Slice(const Bytes& b, size_t offset, size_t count) {
  return Bytes(b.begin() + offset, b.begin() + offset + count);
}

Bytes Padded(const char* text, size_t size) {
  Bytes b;
  PutText(b, text, size);
  return b;
}

// What the server gets back from a password block: it encrypts with its own copy of the keys, the
// settings' defaults.
Bytes ServerReadsBlock(const Bytes& block, int serviceType) {
  const CipherKeySettings& d = DefaultCipherKeys();
  CRijndael cipher;
  if (block.size() == 24 && serviceType == kServicePhilippine) {
    // The fixed-key buffer cipher: 16 key bytes continued by 16 chain bytes, a 16-byte chain.
    Bytes key(d.key, d.key + 16);
    key.insert(key.end(), d.chain, d.chain + 16);
    Bytes chain(d.chain, d.chain + 16);
    chain.resize(24, 0);
    cipher.Initialize(key.data(), chain.data(), 24, 24);
  } else {
    cipher.Initialize(d.key, d.chain, static_cast<int>(block.size()), static_cast<int>(block.size()));
  }
  Bytes out(block.size());
  cipher.EncryptSingleBlock(block.data(), out.data());
  return out;
}

// A check that compares the packet with the layout outside the masked ranges and hands the whole
// packet to `more` for the rest.
ScriptedServer::Check Layout(Bytes layout, ScriptedServer::Mask mask,
                             std::function<std::string(const Bytes&)> more = nullptr) {
  return [layout = std::move(layout), mask = std::move(mask), more](const Bytes& got, std::string& why) {
    if (got.size() != layout.size()) {
      why = "length " + std::to_string(got.size()) + ", expected " + std::to_string(layout.size());
      return false;
    }
    why = kestest::MaskedDifference(layout, got, mask);
    if (why.empty() && more) why = more(got);
    return why.empty();
  };
}

std::string PasswordBlockCheck(const Bytes& block, int serviceType, size_t textSize, bool otherKey) {
  // The first-stage block is always enciphered, the account login's only for two services.
  const bool enciphered = textSize == 32 || serviceType == kServiceTaiwan || serviceType == kServicePhilippine;
  const Bytes read = enciphered ? ServerReadsBlock(block, serviceType) : block;
  const bool typed = read == Padded(kPassword, textSize);
  if (typed == !otherKey) return "";
  return otherKey ? "another key gave the typed password" : "the block is not the typed password";
}

bool IsHexPair(const Bytes& b, size_t at) { return std::isxdigit(b[at]) && std::isxdigit(b[at + 1]); }

// The form of the hardware address (17 bytes "XX-XX-...") and the local address (dotted, zero
// padded to 15 bytes).
std::string AddressForm(const Bytes& p) {
  for (size_t i = 60; i < 77; i += 3) {
    if (!IsHexPair(p, i) || (i + 2 < 77 && p[i + 2] != '-')) return "hardware address out of form";
  }
  int dots = 0;
  size_t i = 77;
  for (; i < 92 && p[i]; ++i) {
    if (p[i] == '.') ++dots;
    else if (!std::isdigit(p[i])) return "local address out of form";
  }
  if (dots != 3) return "local address out of form";
  for (; i < 92; ++i) {
    if (p[i]) return "local address not zero padded";
  }
  return "";
}

Bytes FirstStageLayout() {
  Bytes b;
  Put16(b, 0xACF);
  for (char c : std::string("0011")) Put8(b, static_cast<uint8_t>(c));
  PutText(b, kAccount, 25);
  b.resize(b.size() + 32, 0);  // the block, checked by decryption
  PutText(b, kClassCode, 5);
  return b;
}

Bytes AccountLayout(const RoadCase& c) {
  Bytes b;
  Put16(b, c.login == Login::kDigest ? 0x1DD : 0x64);
  Put32(b, kVersion);
  PutText(b, kAccount, 24);
  if (c.login == Login::kDigest) b.insert(b.end(), std::begin(kDigest), std::end(kDigest));
  else b.resize(b.size() + 24, 0);  // the block, checked by decryption
  Put8(b, c.clientType);
  return b;
}

Bytes TokenLoginLayout(const RoadCase& c) {
  Bytes b;
  Put16(b, 0x825);
  Put16(b, static_cast<uint32_t>(92 + std::strlen(kToken)));
  Put32(b, kVersion);
  Put8(b, c.clientType);
  PutText(b, kAccount, 51);
  b.resize(b.size() + 17 + 15, 0);  // the addresses, checked for their form
  for (const char* t = kToken; *t; ++t) Put8(b, static_cast<uint8_t>(*t));
  return b;
}

Bytes CharServerLoginLayout() {
  Bytes b;
  Put16(b, 0x65);
  Put32(b, kestest::login::kDemoAccountId);
  Put32(b, kestest::login::kDemoLoginId1);
  Put32(b, kestest::login::kDemoLoginId2);
  Put16(b, 0);
  Put8(b, 1);
  return b;
}

kestest::login::CharacterInfo NewCharacter() {
  kestest::login::CharacterInfo c;
  c.charId = kNewCharId;
  c.name = "Newcomer";
  c.slot = kNewSlot;
  c.job = 0;
  c.head = 7;
  c.headPalette = 3;
  c.sex = 1;
  c.map = std::string(kestest::login::kDemoMap) + ".gat";
  return c;
}

Bytes CreateLayout() {
  Bytes b;
  Put16(b, 0xA39);
  PutText(b, "Newcomer", 24);
  Put8(b, kNewSlot);
  Put16(b, 3);  // hair colour
  Put16(b, 7);  // hair style
  Put32(b, 0);  // job
  Put8(b, 1);   // sex
  return b;
}

Bytes MapLoginLayout() {
  Bytes b;
  Put16(b, 0x436);
  Put32(b, kestest::login::kDemoAccountId);
  Put32(b, kNewCharId);
  Put32(b, kestest::login::kDemoLoginId1);
  Put32(b, 0);  // the client's time, masked
  Put8(b, 1);
  return b;
}

// The first packet the game mode would send: it must wait for the map server's acceptance.
const Bytes kHeldPacket = {0x7D, 0x00};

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
        record = CharacterRecord();
        std::strcpy(record.name, "Newcomer");
        record.slot = kNewSlot;
        record.headPalette = 3;
        record.head = 7;
        record.sex = 1;
        mode->HandleMessage(10005, 0, 0, 0, 0);
        break;
      }
      case kWindowIdWait:
        if (mode->m_state == CLoginMode::kStateMapServerLogin && !heldSent) {
          heldSent = true;
          Bytes packet = kHeldPacket;
          InstanceCKesConnection()->SendPacket(static_cast<int>(packet.size()), packet.data());
        }
        break;
      default: break;
    }
  }

  // The replies of one connection as one stream, cut at random points.
  void SendSplit(ScriptedServer& server, const std::vector<Bytes>& replies) {
    Bytes stream;
    for (const Bytes& r : replies) stream.insert(stream.end(), r.begin(), r.end());
    std::vector<size_t> segments;
    for (size_t left = stream.size(); left > 0;) {
      const size_t n = std::min<size_t>(left, std::uniform_int_distribution<size_t>(1, 40)(m_random));
      segments.push_back(n);
      left -= n;
    }
    server.Send(stream, segments, 2);
  }

  void Script(ScriptedServer& server, const RoadCase& c) {
    const uint16_t port = server.Port();
    const bool otherKey = c.otherKey;
    const int service = c.serviceType;
    // The login server.
    server.ExpectCheck(Layout(FirstStageLayout(), {{31, 32}}, [otherKey](const Bytes& p) {
      return PasswordBlockCheck(Slice(p, 31, 32), kServiceAmerica, 32, otherKey);
    }));
    SendSplit(server, {kestest::login::TokenResult(0, kToken)});
    server.WaitPeerClose().AcceptNext();
    // The account server.
    switch (c.login) {
      case Login::kToken: server.ExpectCheck(Layout(TokenLoginLayout(c), {{60, 32}}, AddressForm)); break;
      case Login::kPlain:
        server.ExpectCheck(Layout(AccountLayout(c), {{30, 24}}, [service, otherKey](const Bytes& p) {
          return PasswordBlockCheck(Slice(p, 30, 24), service, 24, otherKey);
        }));
        break;
      case Login::kDigest:
        server.Expect({0xDB, 0x01});
        SendSplit(server, {kestest::login::DigestKey(Bytes(kDigestKey, kDigestKey + 16))});
        server.Expect(AccountLayout(c));
        break;
    }
    kestest::login::ServerInfo entry;
    entry.port = port;
    entry.name = kestest::login::kDemoServerName;
    SendSplit(server, {kestest::login::AcceptLogin(kestest::login::kDemoLoginId1, kestest::login::kDemoAccountId,
                                                   kestest::login::kDemoLoginId2, 11, {entry})});
    server.WaitPeerClose().AcceptNext();
    // The character server.
    server.Expect(CharServerLoginLayout());
    SendSplit(server,
              {kestest::login::RawAccountId(kestest::login::kDemoAccountId), kestest::login::SlotInfo(9, 0, 0, 9, 9),
               kestest::login::CharacterPage(kestest::login::DemoCharacters())});
    server.Expect(CreateLayout());
    SendSplit(server, {kestest::login::CharacterMade(NewCharacter())});
    server.Expect({0x66, 0x00, kNewSlot});
    const uint8_t local[4] = {127, 0, 0, 1};
    SendSplit(server, {kestest::login::NotifyMapServer(kNewCharId, NewCharacter().map, local, port)});
    server.WaitPeerClose().AcceptNext();
    // The map server: what the client sends after its login waits for the acceptance.
    server.ExpectMasked(MapLoginLayout(), {{14, 4}}).ExpectNothing(300);
    SendSplit(server, {kestest::login::EnterMap(77, 150, 200, 3)});
    server.Expect(kHeldPacket).Close();
  }

  kestest::RecordingLoginScreens screens;
  bool makeCharacter = true;
  int loginWindows = 0;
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
// that ends the program as soon as it has begun (the user leaves at once).
class NotedGameMode final : public CGameMode {
 public:
  NotedGameMode(std::vector<std::string>& scenes, bool stay) : m_scenes(scenes), m_stay(stay) {}
  void Initialize(const char* sceneName) override {
    m_scenes.push_back(sceneName);
    CGameMode::Initialize(sceneName);
  }
  int RunLoop() override {
    if (m_stay) return CGameMode::RunLoop();
    CModeRunner::Quit();
    return 0;
  }

 private:
  std::vector<std::string>& m_scenes;
  bool m_stay;
};

class LoginRoadTest : public LoginRoadFixture, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(LoginRoadTest, FromTheLoginWindowToTheMapAndBack) {
  const RoadCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  ClientInfo.PasswordEncrypt = false;
  ClientInfo.PasswordEncrypt2 = c.login == Login::kDigest;
  if (c.otherKey) StartupState.CipherKeys.key[5] ^= 0x40;

  ScriptedServer server;
  ASSERT_TRUE(server.Start(30000));
  Script(server, c);
  // Every connection of the road reaches this one server.
  ClientInfo.SecondServerAddress = "127.0.0.1";
  ClientInfo.SecondServerPort = server.Port();
  ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.ServerPort = std::to_string(server.Port());
  ClientInfo.ServerDomain.clear();

  std::vector<std::string> scenes;
  CModeRunner::SetModeFactory([&scenes](int type) -> CMode* {
    if (type == kModeGame) return new NotedGameMode(scenes, true);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");

  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  EXPECT_EQ(scenes, (std::vector<std::string>{std::string(kestest::login::kDemoMap) + ".rsw"}));
  EXPECT_EQ(loginWindows, 2) << "the game mode hands back to the login window when the server goes";
  EXPECT_TRUE(heldSent);
  const LoginContextValues& values = InstanceCClientContext()->m_login;
  EXPECT_EQ(values.playerX, 150);
  EXPECT_EQ(values.playerY, 200);
  EXPECT_EQ(values.playerDir, 3);
  EXPECT_STREQ(values.mapName, kestest::login::kDemoMap);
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

// The demo's login server (tools/loginserver) carries the client to the demo map.
class DemoLoginServerTest : public LoginRoadFixture {};

TEST_F(DemoLoginServerTest, CarriesTheClientToTheDemoMap) {
  uint16_t port = 0;
  {
    plat::TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
    port = probe.LocalPort();
  }
  const std::string log = dir.File("loginserver.log");
  int status = -1;
  std::thread tool([&] {
    status = std::system((std::string(KES_LOGINSERVER_PATH) + " " + std::to_string(port) + " 20 >" + log).c_str());
  });
  // Whatever fails below, the tool ends within its time limit and is waited for.
  struct Joiner {
    std::thread& thread;
    ~Joiner() {
      InstanceCKesConnection()->Disconnect();
      if (thread.joinable()) thread.join();
    }
  } joiner{tool};
  std::string output;
  for (int i = 0; i < 500 && output.find("listening") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<uint8_t> bytes;
    if (plat::ReadWholeFile(log, bytes)) output.assign(bytes.begin(), bytes.end());
  }
  ASSERT_NE(output.find("listening"), std::string::npos) << output;

  makeCharacter = false;
  ClientInfo.ServiceType = kServiceKorea;
  ClientInfo.SecondServerAddress = ClientInfo.ServerAddressText = "127.0.0.1";
  ClientInfo.SecondServerPort = port;
  ClientInfo.ServerPort = std::to_string(port);
  ClientInfo.ServerDomain.clear();
  std::vector<std::string> scenes;
  CModeRunner::SetModeFactory([&scenes](int type) -> CMode* {
    if (type == kModeGame) return new NotedGameMode(scenes, false);
    return new WatchedLoginMode();
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  // The user leaves the map: the server's road ends.
  InstanceCKesConnection()->Disconnect();
  tool.join();

  EXPECT_EQ(scenes, (std::vector<std::string>{std::string(kestest::login::kDemoMap) + ".rsw"}));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(log, bytes));
  output.assign(bytes.begin(), bytes.end());
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("received 0x0ACF, 68 bytes"), std::string::npos) << output;
  EXPECT_NE(output.find("the login road ended"), std::string::npos) << output;
  EXPECT_EQ(output.find("secret"), std::string::npos) << "the log holds no password";
}

}  // namespace
