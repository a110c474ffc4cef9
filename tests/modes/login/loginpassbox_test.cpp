// A box that a login packet handler opens runs frames of the mode inside the packet loop until it is
// answered. Those frames dispatch nothing (the handler's packet is still in use), but the connection
// goes on: what the server sends is taken in for the loop after the box, and the character server's
// keep-alive leaves on time. The box is held for 30 seconds of the fake clock against a server on
// this machine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "modes/login/login_mode_fixture.h"
#include "network/connection.h"
#include "support/scripted_server.h"

namespace {

using Bytes = std::vector<uint8_t>;
using RealClock = std::chrono::steady_clock;

constexpr uint32_t kBoxHeldMs = 30000;
constexpr uint32_t kStepMs = 250;  // the fake time of one frame under the box
constexpr auto kRealLimit = std::chrono::seconds(5);
constexpr uint32_t kAccountId = 2000001;

// 0x0070: the character was not deleted; its handler shows a box.
Bytes DeleteRefused(uint8_t code) { return {0x70, 0x00, code}; }

class LoginPassBox : public kestest::LoginModeTest {};

TEST_F(LoginPassBox, ABoxFromThePacketLoopKeepsTheConnectionReadAndTheKeepAliveGoing) {
  const Bytes first = DeleteRefused(0);
  const Bytes later = DeleteRefused(1);
  Bytes stream = first;
  stream.insert(stream.end(), later.begin(), later.end());
  kestest::ScriptedServer server;
  // One keep-alive as the list is entered, then one every 12 s of the 30 under the box.
  context->m_accountId = kAccountId;
  const Bytes keepAlive = {0x87, 0x01, 0x81, 0x84, 0x1E, 0x00};
  server.Send(stream, {first.size()}, 300).Expect(keepAlive).Expect(keepAlive).Expect(keepAlive).WaitPeerClose();
  ASSERT_TRUE(server.Start(20000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  // The requests go to the server, so that the keep-alives are seen where they arrive.
  mode->SetPacketSender(nullptr);
  Msg(301, "refused 0");
  Msg(1356, "refused 1");
  mode->m_state = CLoginMode::kStateCharacterList;
  mode->m_stateEntryTime = clock.Milliseconds();

  const RealClock::time_point realStart = RealClock::now();
  bool takenIn = false;
  size_t boxesUnderBox = 0;
  uint32_t heldMs = 0;
  int depth = 0;
  screens.whileBoxShown = [&] {
    if (++depth == 1) {
      const uint32_t since = clock.Milliseconds();
      while (RealClock::now() - realStart < kRealLimit) {
        clock.Advance(kStepMs);
        mode->UpdateFrame();
        takenIn = takenIn || connection->ReceivedSize() > 0;
        if (clock.Milliseconds() - since >= kBoxHeldMs && takenIn) break;
      }
      if (boxesUnderBox == 0) boxesUnderBox = screens.boxes.size();
      if (heldMs == 0) heldMs = clock.Milliseconds() - since;
    }
    --depth;
  };
  // The first frame's loop waits for the first packet; its handler's box runs the frames above.
  while (screens.boxes.empty() && RealClock::now() - realStart < kRealLimit) mode->UpdateFrame();
  // The packet that came while the box was up is handled by the loop after it.
  while (screens.boxes.size() < 2 && RealClock::now() - realStart < kRealLimit) mode->UpdateFrame();
  screens.whileBoxShown = nullptr;
  connection->Disconnect();
  EXPECT_TRUE(server.Wait(10000)) << server.Report();

  ASSERT_FALSE(screens.boxes.empty()) << "the first packet's box came up";
  EXPECT_TRUE(takenIn) << "what the server sent under the box was taken in";
  EXPECT_EQ(boxesUnderBox, 1u) << "nothing was dispatched under the box";
  EXPECT_EQ(screens.boxes.size(), 2u) << "the packet taken in under the box was handled after it";
  EXPECT_GE(heldMs, kBoxHeldMs);
}

}  // namespace
