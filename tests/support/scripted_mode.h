#pragma once
// A mode for tests of the window manager's modal loops and mode messages: its loop runs the test's
// body, each of its frames runs the test's script for that frame and then one frame of the UI
// harness, and it records the mode messages it receives.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/shell/mode.h"
#include "core/shell/moderunner.h"

namespace kestest {

class ScriptedMode : public CMode {
 public:
  using Frame = std::function<void(int frameNumber)>;
  ScriptedMode(std::function<void()> body, Frame frame) : m_body(std::move(body)), m_frame(std::move(frame)) {}
  int RunLoop() override {
    if (m_body) m_body();
    CModeRunner::Quit();
    return 0;
  }
  void UpdateFrame() override {
    ++frames;
    if (m_frame) m_frame(frames);
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    messages.emplace_back(message, a1);
    (void)a2;
    return 0;
  }

  int frames = 0;
  std::vector<std::pair<int, intptr_t>> messages;

 private:
  std::function<void()> m_body;
  Frame m_frame;
};

// Runs the body inside a mode of that type whose frames run the frame script; the mode's messages
// are copied out before it goes.
inline std::vector<std::pair<int, intptr_t>> RunInMode(int type, std::function<void()> body,
                                                       ScriptedMode::Frame frame) {
  std::vector<std::pair<int, intptr_t>> messages;
  CModeRunner::Reset();
  CModeRunner::SetModeFactory([&](int) -> CMode* {
    auto* mode = new ScriptedMode(
        [&, body] {
          body();
          messages = static_cast<ScriptedMode*>(CModeRunner::CurrentMode())->messages;
        },
        frame);
    return mode;
  });
  CModeRunner::Run(type, "scene.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
  return messages;
}

}  // namespace kestest
