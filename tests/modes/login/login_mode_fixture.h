#pragma once
// A login mode on fakes: the platform fixture's clock and boxes, a recorder for the login screens,
// a client context of its own, the requests captured instead of sent, and the process-wide values
// of the login road put back afterwards.
#include <memory>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "modes/login/loginmode.h"
#include "network/cipherkeys.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/login_screens.h"
#include "support/platform_fixture.h"
#include "ui/msgstringtable.h"

namespace kestest {

class LoginModeTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    m_savedService = ServiceType;
    m_savedServer = ServerType;
    m_savedLaunch = LaunchInfo;
    m_savedStart = LoginStartState;
    m_savedEncrypt = PasswordEncrypt;
    m_savedEncrypt2 = PasswordEncrypt2;
    m_savedPc = PcFlag;
    ServiceType = 1;
    ServerType = 0;
    LaunchInfo = LaunchInfoData();
    LoginRoad().Reset();
    CLoginMode::SetPacketSender([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
    mode = std::make_unique<CLoginMode>();
  }
  void TearDown() override {
    mode.reset();
    CLoginMode::SetPacketSender(nullptr);
    InstanceCKesConnection()->Disconnect();
    InstanceCKesConnection()->ResetQueues();
    InstanceCKesConnection()->SetDisabled(false);
    LoginRoad().Reset();
    for (int id : m_messages) SetMsgStringForTest(id, nullptr);
    ServiceType = m_savedService;
    ServerType = m_savedServer;
    LaunchInfo = m_savedLaunch;
    LoginStartState = m_savedStart;
    PasswordEncrypt = m_savedEncrypt;
    PasswordEncrypt2 = m_savedEncrypt2;
    PcFlag = m_savedPc;
    CipherKeys() = DefaultCipherKeys();
    PlatformTest::TearDown();
  }

  // Gives a message-table id a text for this test.
  void Msg(int id, const char* text) {
    SetMsgStringForTest(id, text);
    m_messages.push_back(id);
  }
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

 private:
  int32_t m_savedService = 0, m_savedServer = 0, m_savedStart = 0;
  LaunchInfoData m_savedLaunch;
  bool m_savedEncrypt = false, m_savedEncrypt2 = false, m_savedPc = false;
  std::vector<int> m_messages;
};

}  // namespace kestest
