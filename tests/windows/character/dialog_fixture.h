#pragma once
// The dialog windows on the real window manager inside a mode of the test's own: the mode records
// the messages the windows send it and answers the record requests from a list of characters, its
// frames answer every modal box (its text kept) with the answer the test chose, and the packets the
// windows send go to a list instead of a connection.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/loginrecords.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"
#include "windows/character/dialogparts.h"

namespace kestest {

class DialogTestMode : public CMode {
 public:
  using Observer = std::function<void(int message, intptr_t a1, intptr_t a2)>;
  DialogTestMode(std::function<void()> body, std::function<void()> frame, std::vector<CharacterRecord>* records,
                 const std::function<void(int)>* heard, const Observer* observed = nullptr)
      : m_body(std::move(body)), m_frame(std::move(frame)), m_records(records), m_heard(heard), m_observed(observed) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  void UpdateFrame() override { m_frame(); }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    // The record of a slot, as the login mode answers the integration window.
    if (message == kRecordOfSlot) {
      for (CharacterRecord& r : *m_records) {
        if (r.slot == a1) return reinterpret_cast<intptr_t>(&r);
      }
      return 0;
    }
    messages.emplace_back(message, a1);
    if (*m_heard) (*m_heard)(message);
    // Values that live only during the call (texts, request structs) are read here.
    if (m_observed && *m_observed) (*m_observed)(message, a1, a2);
    return 0;
  }
  static constexpr int kRecordOfSlot = 8;
  std::vector<std::pair<int, intptr_t>> messages;

 private:
  std::function<void()> m_body;
  std::function<void()> m_frame;
  std::vector<CharacterRecord>* m_records;
  const std::function<void(int)>* m_heard;
  const Observer* m_observed;
};

class DialogWindowTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CharacterDialogs.packetSink = [this](const std::vector<uint8_t>& packet) { sent.push_back(packet); };
  }
  void TearDown() override {
    CharacterDialogs.Reset();
    UiHarness::TearDown();
  }
  // Runs the body in the test's mode (standing for a mode of that type); returns the mode messages
  // it received, in order.
  std::vector<std::pair<int, intptr_t>> InMode(const std::function<void()>& body, int type = kModeLogin) {
    std::vector<std::pair<int, intptr_t>> messages;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* {
      auto* mode = new DialogTestMode(
          [&] {
            body();
            messages = static_cast<DialogTestMode*>(CModeRunner::CurrentMode())->messages;
          },
          [this] { AnswerBox(); }, &records, &heard, &observed);
      return mode;
    });
    CModeRunner::Run(type, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    return messages;
  }
  template <class W>
  W* Open(int id) {
    return dynamic_cast<W*>(Manager().CreateWindowById(id));
  }
  void Command(UIWindow* w, int32_t id, intptr_t a2 = 0) { w->HandleMessage(nullptr, kWndMsgCommand, id, a2, 0, 0); }

  ScopedClientContext context;
  std::vector<std::vector<uint8_t>> sent;
  std::vector<std::string> boxes;  // the texts of the modal boxes, in order
  int boxAnswer = kBtnYes;
  std::vector<CharacterRecord> records;
  std::function<void(int)> heard;  // runs as each mode message arrives
  DialogTestMode::Observer observed;  // likewise, with its first two values

 private:
  void AnswerBox() {
    if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow())) {
      boxes.push_back(box->DisplayText());
      box->HandleMessage(nullptr, kWndMsgCommand, boxAnswer, 0, 0, 0);
    }
    Frame();
  }
};

}  // namespace kestest
