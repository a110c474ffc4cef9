#pragma once
// A login mode for tests of the login-screen windows: it answers record requests (message 8) from
// its own character list, keeps every other message it receives, and runs the test's body as its
// loop. RunInLoginMode makes it the running mode for the body's length.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "modes/login/loginmessageids.h"
#include "modes/login/loginmode.h"

namespace kestest {

class RecordsMode : public CLoginMode {
 public:
  explicit RecordsMode(std::function<void(RecordsMode&)> body) : m_body(std::move(body)) {}
  void Initialize(const char*) override {}
  void Shutdown() override {}
  int RunLoop() override {
    m_body(*this);
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kLoginMsgRecordOfSlot) return CLoginMode::HandleMessage(message, a1, a2, a3, a4);
    messages.emplace_back(message, a1);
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

  std::vector<std::pair<int, intptr_t>> messages;

 private:
  std::function<void(RecordsMode&)> m_body;
};

// Runs the body inside a RecordsMode that is the running login mode; the runner is put back after.
inline void RunInLoginMode(const std::function<void(RecordsMode&)>& body) {
  CModeRunner::Reset();
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new RecordsMode(body); });
  CModeRunner::Run(kModeLogin, "login.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
}

}  // namespace kestest
