#pragma once
// The login-screen windows on the real window manager, inside a login mode that records the mode
// messages they send (texts copied as they arrive) instead of acting on them; their boxes and web
// pages go to the login-screen recorder, which answers boxes from its script.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/moderunner.h"
#include "modes/login/loginmessageids.h"
#include "modes/login/loginmode.h"
#include "support/context_fixture.h"
#include "support/login_screens.h"
#include "support/ui_harness.h"

namespace kestest {

class RecordingLoginMode : public CLoginMode {
 public:
  explicit RecordingLoginMode(std::function<void(RecordingLoginMode&)> body) : m_body(std::move(body)) {}
  void Initialize(const char*) override {}
  void Shutdown() override {}
  int RunLoop() override {
    m_body(*this);
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    const bool text = message == kLoginMsgPassword || message == kLoginMsgAccountName ||
                      message == kLoginMsgClassCode || message == kLoginMsgCode;
    std::string line = std::to_string(message);
    if (text) line += a1 ? " \"" + std::string(reinterpret_cast<const char*>(a1)) + "\"" : " null";
    else line += " " + std::to_string(a1);
    messages.push_back(line);
    return 0;
  }

  std::vector<std::string> messages;

 private:
  std::function<void(RecordingLoginMode&)> m_body;
};

class LoginWindowTest : public UiHarness {
 protected:
  // Runs the body with a recording login mode as the current mode; answers its messages.
  std::vector<std::string> InLoginMode(const std::function<void(RecordingLoginMode&)>& body) {
    std::vector<std::string> messages;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* {
      return new RecordingLoginMode([&](RecordingLoginMode& mode) {
        body(mode);
        messages = mode.messages;
      });
    });
    CModeRunner::Run(kModeLogin, "login.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    return messages;
  }
  template <class W>
  W* Open(int id) {
    return dynamic_cast<W*>(Manager().CreateWindowById(id));
  }
  bool IsQueuedForDeletion(UIWindow* window) {
    for (UIWindow* w : Manager().PendingDeletes()) {
      if (w == window) return true;
    }
    return false;
  }

  ScopedClientContext context;
  RecordingLoginScreens screens;
};

}  // namespace kestest
