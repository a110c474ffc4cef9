// Whatever the login, account, character and map servers send, in whatever state of the login
// mode: the reply loop reads it through the connection's framing into the login packet table's
// dispatcher, and every handler stays inside the packet it was given. The first byte chooses the state, the second a
// few flags of the road; the rest arrives from the server.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/moderunner.h"
#include "fuzz_quiet.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"

namespace {

// Windows that exist without drawing, boxes that answer OK (yes) at once.
class QuietLoginScreens final : public ILoginScreens {
 public:
  UIWindow* OpenWindow(int id) override {
    auto& slot = m_windows[id];
    if (!slot) slot = std::make_unique<UIWindow>();
    return slot.get();
  }
  UIWindow* FindWindow(int id) override {
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.get();
  }
  bool CloseWindow(int id) override { return m_windows.erase(id) > 0; }
  void DeleteWindowLater(int id) override { m_windows.erase(id); }
  void RemoveAllWindows() override { m_windows.clear(); }
  void InvalidateAllWindows() override {}
  int64_t SendToWindow(int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
  void SetWindowText(int, const std::string&) override {}
  void MoveWindow(int, int, int) override {}
  void ResizeWindow(int, int, int) override {}
  void AddListRow(int, const std::string&, const std::string&) override {}
  int MessageBox(const std::string&, int kind, const char*) override {
    return kind == loginui::kBoxYesNo ? kBtnYes : kBtnOk;
  }
  bool IsModalBoxOpen() override { return false; }
  int AskEmailAddress() override { return kBtnCancel; }
  void ErrorBox(const std::string&) override {}
  void SetLoginBackground(const std::string&) override {}
  void RedrawLoginBackground() override {}
  void ProcessWindows() override {}
  void DrawLoginBackground(bool, bool) override {}
  void RenderWindows() override {}
  void DrawEndOfFrameOverlay() override {}
  void OpenWebPage(const std::string&) override {}
  void GetMouse(int& x, int& y) override { x = y = 0; }
  void GetScreenSize(int& width, int& height) override {
    width = 1024;
    height = 768;
  }

 private:
  std::map<int, std::unique_ptr<UIWindow>> m_windows;
};

constexpr int kStates[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 24, 25, 26, 27, 28, 29, 30, 31, 38};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > (1u << 20)) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  static QuietLoginScreens screens;
  SetLoginScreens(&screens);
  CModeRunner::Reset();

  const uint8_t flags = data[1];
  ClientInfo.ServiceType = flags & 0x0F;
  // Every input starts on the login values of a fresh run.
  LoginContextValues& login = InstanceCClientContext()->m_login;
  login.Reset();
  login.expectRawAccountId = (flags & 0x10) != 0;
  {
    CLoginMode mode;
    mode.SetPacketSender([](const std::vector<uint8_t>&) {});
    mode.m_state = kStates[data[0] % std::size(kStates)];
    mode.m_otpWindow = (flags & 0x20) != 0;
    mode.m_tokenLogin = (flags & 0x40) != 0;
    mode.m_tokenResult = (flags & 0x80) != 0;
    CKesConnection* connection = InstanceCKesConnection();
    connection->ResetQueues();
    connection->PrependReceived(static_cast<int>(size - 2), data + 2);
    // A frame reads until the acceptance of the map server or the end; a few frames take the rest.
    for (int frame = 0; frame < 8 && connection->ReceivedSize() > 0; ++frame) {
      mode.m_isRunning = 1;
      mode.ProcessPackets();
    }
    // The same bytes as one packet straight into the dispatcher, at whatever length they have: the
    // framing never hands over a fixed-length packet of another length, this does.
    connection->ResetQueues();
    mode.HandlePacket(data + 2, size - 2);
    if (mode.m_charCount < 0 || mode.m_charCount > 68 || mode.m_serverCount < 0 || mode.m_serverCount > 100) {
      __builtin_trap();
    }
    connection->ResetQueues();
  }
  return 0;
}
