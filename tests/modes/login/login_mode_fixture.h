#pragma once
// A login mode on fakes: the platform fixture's clock and boxes, a recorder for the login screens,
// a client context of its own and the requests captured instead of sent.
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "network/cipherkeys.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/login_screens.h"
#include "support/platform_fixture.h"

namespace kestest {

class LoginModeTest : public PlatformTest {
 protected:
  // The test program puts the configuration, the start-up state and the managers back after every
  // test; what the mode sent out and its connection are the fixture's own.
  void SetUp() override {
    PlatformTest::SetUp();
    ClientInfo.ServiceType = 1;
    mode = std::make_unique<CLoginMode>();
    mode->SetPacketSender([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
  }
  void TearDown() override {
    mode.reset();
    InstanceCKesConnection()->Disconnect();
    InstanceCKesConnection()->ResetQueues();
    PlatformTest::TearDown();
  }

  // Gives a message-table id a text for this test.
  void Msg(int id, const char* text) { SetMsgStringForTest(id, text); }
  void Feed(const std::vector<uint8_t>& packet) { mode->HandlePacket(packet.data(), packet.size()); }
  // Ids of the requests sent since the last call.
  std::vector<int> SentIds() {
    std::vector<int> ids;
    for (const auto& p : sent) ids.push_back(p[0] | (p[1] << 8));
    sent.clear();
    return ids;
  }
  LoginContextValues& Login() { return context->m_login; }

  RecordingLoginScreens screens;
  ScopedClientContext context;
  std::unique_ptr<CLoginMode> mode;
  std::vector<std::vector<uint8_t>> sent;
};

}  // namespace kestest
