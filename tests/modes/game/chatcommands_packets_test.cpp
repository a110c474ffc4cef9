// The chat commands that send a small packet of their own, as a server sees them: the party
// invitation answer, the call switch, the macro checks, the cool-time reset, the costume switch and
// the camera values; typed numbers are clamped, and a camera set without a view sends nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "modes/game/gamemode.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/request_checks.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ChatCommandPackets : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    PlatformTest::TearDown();
  }
  void Run(uint32_t id, const std::string& arg1 = "") {
    ChatCommandArgs args;
    args.arg1 = arg1;
    mode.HandleChatInput(id, &args);
  }
  // The server must see exactly these packets, then the block-list request as a marker.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xD3, 0x00}, steps, [&] { Run(15); });
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
};

TEST_F(ChatCommandPackets, EachCommandSendsItsBytes) {
  using kestest::Packet;
  context->m_chatSwitches.m_isCallRefused = 0;
  ExpectSent(
      {
          Packet(0x02C8, {{0, 1}}),
          Packet(0x02C8, {{1, 1}}),
          Packet(0x02D8, {{1, 4}, {1, 4}}),  // calls taken now: asks to refuse them
          Packet(0x0A68, {{2, 1}}),
          Packet(0x0A68, {{3, 1}}),
          Packet(0x0A69, {{77, 4}}),
          Packet(0x0A69, {{0x7FFFFFFF, 4}}),
          Packet(0x0A69, {{0, 4}}),
          Packet(0x0A88, {}),
          Packet(0x0AE8, {}),
          Packet(0x0A77, {{1, 1}, {0, 4}, {0, 4}, {0, 4}}),
      },
      [&] {
        Run(180);
        Run(181);
        Run(229);
        Run(222);
        Run(224);
        Run(223, "77");
        Run(223, "99999999999");
        Run(223);
        Run(228);
        Run(237);
        Run(225);
        Run(226, "range");  // no view: nothing
      });
}

TEST_F(ChatCommandPackets, CallsRefusedAreAskedBack) {
  context->m_chatSwitches.m_isCallRefused = 1;
  ExpectSent({kestest::Packet(0x02D8, {{1, 4}, {0, 4}})}, [&] { Run(229); });
}

}  // namespace
