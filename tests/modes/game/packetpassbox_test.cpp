// A box that a packet handler opens runs frames inside the packet pass until it is answered. Those
// frames dispatch nothing, but the connection goes on: what the server sends is taken in, and the
// keep-alive leaves on time, whatever earlier packets of the same pass did (a map change ends the
// mode after the pass, and an ending mode runs none of its own logic). The shop's set-up box is held
// for 30 seconds of the fake clock against a server on this machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "modes/game/gamemode.h"
#include "modes/game/keepalivestate.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/scripted_mode.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using Bytes = std::vector<uint8_t>;
using RealClock = std::chrono::steady_clock;

constexpr uint32_t kBoxHeldMs = 30000;
constexpr uint32_t kStepMs = 250;  // the fake time of one frame under the box
constexpr auto kRealLimit = std::chrono::seconds(5);
constexpr size_t kKeepAliveLength = 6;
constexpr size_t kKeepAliveTimeAt = 2;

// 0x0091: the player goes to another map of this server (the mode ends after the pass).
Bytes MapChange(const char* map) {
  Bytes packet(22, 0);
  StoreLE16(packet.data(), kPacketMapChange);
  for (size_t i = 0; map[i] && i < 16; ++i) packet[2 + i] = static_cast<uint8_t>(map[i]);
  StoreLE16(packet.data() + 18, 5);
  StoreLE16(packet.data() + 20, 5);
  return packet;
}

// 0x012D: the shop may be set up; beside a chat room its handler shows a box instead.
Bytes ShopSetupAllowed() {
  Bytes packet(4, 0);
  StoreLE16(packet.data(), kPacketShopSetupAllowed);
  StoreLE16(packet.data() + 2, 5);
  return packet;
}

// A game mode of no map whose frames run the test's script after its own.
class ScriptedMapMode final : public CGameMode {
 public:
  explicit ScriptedMapMode(std::function<void(CGameMode&)> script) : m_script(std::move(script)) {}
  void Initialize(const char*) override {}
  void UpdateFrame() override {
    CGameMode::UpdateFrame();
    m_script(*this);
  }

 private:
  std::function<void(CGameMode&)> m_script;
};

class PacketPassBox : public kestest::UiHarness {};

TEST_F(PacketPassBox, TheShopBoxKeepsTheConnectionReadAndTheKeepAliveOnTime) {
  // The map change and the shop's answer come in one piece; a packet the server sends while the box
  // is up comes apart from them.
  Bytes first = MapChange("other.gat");
  const Bytes shop = ShopSetupAllowed();
  first.insert(first.end(), shop.begin(), shop.end());
  const Bytes later = serverpackets::ActorGonePacket(4242, 0);
  Bytes stream = first;
  stream.insert(stream.end(), later.begin(), later.end());
  kestest::ScriptedServer server;
  // The keep-alives are noted as they come; the shop's close follows the answered box.
  server.Ignore(kPacketServerTimeRequest);
  server.Send(stream, {first.size()}, 300).Expect({0x2E, 0x01}).WaitPeerClose();
  ASSERT_TRUE(server.Start(20000));
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  AddWindowOfId(kWindowIdChatRoom, "chat room", 0, 0, 100, 100);

  const RealClock::time_point realStart = RealClock::now();
  uint32_t boxSince = 0, sentBeforeBox = 0;
  bool boxSeen = false, takenIn = false, endedRunning = false;
  std::vector<uint32_t> keepAlivesUnderBox;
  CModeRunner::SetModeFactory([&](int type) -> CMode* {
    if (type != kModeGame || boxSeen) return new kestest::ScriptedMode(nullptr, nullptr);
    return new ScriptedMapMode([&](CGameMode& mode) {
      UIWindowMgr& windows = Manager();
      if (RealClock::now() - realStart > kRealLimit) {
        if (UIWindow* box = windows.GetModalWindow()) box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
        CModeRunner::Quit();
        return;
      }
      UIWindow* box = windows.GetModalWindow();
      if (!box) return;
      if (!boxSeen) {
        boxSeen = true;
        boxSince = clock.Milliseconds();
        sentBeforeBox = GameModeKeepAlive(mode).m_keepAliveTime;
        endedRunning = mode.m_isRunning == 0;
      }
      const uint32_t sent = GameModeKeepAlive(mode).m_keepAliveTime;
      if (sent != (keepAlivesUnderBox.empty() ? sentBeforeBox : keepAlivesUnderBox.back())) {
        keepAlivesUnderBox.push_back(sent);
      }
      takenIn = takenIn || InstanceCKesConnection()->ReceivedSize() > 0;
      const uint32_t held = clock.Milliseconds() - boxSince;
      if (held < kBoxHeldMs) {
        clock.Advance(kStepMs);
      } else if (takenIn) {
        box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
      }
    });
  });
  CModeRunner::Run(kModeGame, "prontera.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(server.Wait(10000)) << server.Report();

  ASSERT_TRUE(boxSeen) << "the shop's box came up inside the pass";
  EXPECT_TRUE(endedRunning) << "the map change of the same pass had ended the mode";
  EXPECT_TRUE(takenIn) << "what the server sent under the box was taken in";
  // Every 12 s of the 30 under the box, each no later than a step after it was due.
  ASSERT_GE(keepAlivesUnderBox.size(), 2u);
  uint32_t previous = sentBeforeBox;
  for (uint32_t at : keepAlivesUnderBox) {
    const uint32_t due = std::max(previous + CGameMode::kKeepAliveMs, boxSince);
    EXPECT_LE(at - due, kStepMs) << "sent " << at - boxSince << " ms into the box";
    previous = at;
  }
  // And they left: the server has them with the client's times in them.
  std::vector<uint32_t> arrived;
  for (const Bytes& packet : server.Received()) {
    if (packet.size() != kKeepAliveLength || LoadLE16(packet.data()) != kPacketServerTimeRequest) continue;
    const uint32_t at = LoadLE32(packet.data() + kKeepAliveTimeAt);
    if (at >= boxSince && at != sentBeforeBox) arrived.push_back(at);
  }
  EXPECT_EQ(arrived, keepAlivesUnderBox);
}

}  // namespace
