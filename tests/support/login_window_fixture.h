#pragma once
// The login-screen windows on the real window manager, inside a login mode of the test's own: it
// answers the record requests (message 8) from its own character list, keeps every other message
// it receives (texts copied as they arrive) instead of acting on it, and runs the test's body as its
// loop. The boxes and web pages of the login screens go to the recorder, which answers boxes from
// its script; the window manager's own modal boxes are answered by the frames the test gives.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/loginmessageids.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "modes/login/loginmode.h"
#include "support/context_fixture.h"
#include "support/login_screens.h"
#include "support/ui_harness.h"

namespace kestest {

class RecordingLoginMode : public CLoginMode {
 public:
  explicit RecordingLoginMode(std::function<void(RecordingLoginMode&)> body, std::function<void()> frame = {})
      : m_body(std::move(body)), m_frame(std::move(frame)) {}
  void Initialize(const char*) override {}
  void Shutdown() override {}
  int RunLoop() override {
    m_body(*this);
    CModeRunner::Quit();
    return 0;
  }
  // The frames a modal box runs: the test's, when it gave one.
  void UpdateFrame() override {
    if (m_frame) m_frame();
    else CLoginMode::UpdateFrame();
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kLoginMsgRecordOfSlot) return CLoginMode::HandleMessage(message, a1, a2, a3, a4);
    messages.emplace_back(message, a1);
    const bool text = message == kLoginMsgPassword || message == kLoginMsgAccountName ||
                      message == kLoginMsgClassCode || message == kLoginMsgCode;
    std::string line = std::to_string(message);
    if (text) line += a1 ? " \"" + std::string(reinterpret_cast<const char*>(a1)) + "\"" : " null";
    else line += " " + std::to_string(a1);
    lines.push_back(line);
    return 0;
  }
  // Appends a record of job 1 in the slot.
  CharacterRecord& Add(uint32_t charId, uint8_t slot, const char* name) {
    CharacterRecord& record = m_chars[static_cast<size_t>(m_charCount++)];
    record = CharacterRecord();
    record.charId = charId;
    record.slot = slot;
    record.job = 1;
    CopyTextField(record.name, sizeof(record.name), name);
    return record;
  }
  bool Received(int message, intptr_t a1) const {
    for (const auto& m : messages) {
      if (m.first == message && m.second == a1) return true;
    }
    return false;
  }

  // The messages with their first value, and the same as lines ("message value", a text quoted).
  std::vector<std::pair<int, intptr_t>> messages;
  std::vector<std::string> lines;

 private:
  std::function<void(RecordingLoginMode&)> m_body;
  std::function<void()> m_frame;
};

// Runs the body inside a RecordingLoginMode that is the running login mode (the frames, when given,
// run in place of the login mode's); the runner is put back after.
inline void RunInLoginMode(const std::function<void(RecordingLoginMode&)>& body,
                           const std::function<void()>& frame = {}) {
  CModeRunner::Reset();
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new RecordingLoginMode(body, frame); });
  CModeRunner::Run(kModeLogin, "login.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
}

class LoginWindowTest : public UiHarness {
 protected:
  // Runs the body with a recording login mode as the current mode; answers its messages as lines.
  std::vector<std::string> InLoginMode(const std::function<void(RecordingLoginMode&)>& body,
                                       const std::function<void()>& frame = {}) {
    std::vector<std::string> lines;
    RunInLoginMode(
        [&](RecordingLoginMode& mode) {
          body(mode);
          lines = mode.lines;
        },
        frame);
    return lines;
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
