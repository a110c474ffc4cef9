#pragma once
// Fakes around the client context: a recorder of what it tells the windows, and a game mode that
// records the messages it receives while a test body runs inside the mode loop.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"

namespace kestest {

// Records every notice instead of reaching windows; installed for its lifetime.
class WindowNoticeSpy final : public IContextWindowNotices {
 public:
  struct Told {
    int window = 0;
    int message = 0;
    intptr_t a1 = 0;
    bool operator==(const Told&) const = default;
  };

  WindowNoticeSpy() { SetContextWindowNotices(this); }
  ~WindowNoticeSpy() override { SetContextWindowNotices(nullptr); }
  WindowNoticeSpy(const WindowNoticeSpy&) = delete;
  WindowNoticeSpy& operator=(const WindowNoticeSpy&) = delete;

  void Tell(int windowId, int message, intptr_t a1) override { told.push_back({windowId, message, a1}); }
  // Recorded as told; open windows answer from answers (else 0), others not at all.
  std::optional<int64_t> Ask(int windowId, int message, intptr_t a1) override {
    Tell(windowId, message, a1);
    if (!IsWindowOpen(windowId)) return std::nullopt;
    auto it = std::find_if(answers.begin(), answers.end(), [windowId](const auto& a) { return a.first == windowId; });
    return it == answers.end() ? int64_t{0} : it->second;
  }
  void RefreshItemWindows() override { ++itemRefreshes; }
  void RefreshManagerItemWindows() override { ++managerItemRefreshes; }
  void OpenWindow(int windowId) override { madeWindows.push_back(windowId); }
  void CloseWindow(int windowId) override { closedWindows.push_back(windowId); }
  void RefreshDataWindows() override { ++dataRefreshes; }
  void RefreshStatusWindows() override { ++statusRefreshes; }
  void RedrawWindow(int windowId) override { redrawnWindows.push_back(windowId); }
  void SetChatInputText(const char* text) override { chatInputs.push_back(text ? text : ""); }
  bool IsWindowOpen(int windowId) override {
    return std::find(openWindows.begin(), openWindows.end(), windowId) != openWindows.end();
  }
  void ShowMessageBox(const char* text, const char* caption, int width, int height) override {
    boxes.push_back({text ? text : "", caption ? caption : "", width, height});
  }
  void ManagerMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3) override {
    // Messages 1 (a chat line) and 154 (a name) carry a text in a1.
    const bool text = (message == 1 || message == 154) && a1;
    managerMessages.push_back({message, a1, a2, a3, text ? reinterpret_cast<const char*>(a1) : ""});
  }

  // The texts of the chat lines (manager message 1) in order.
  std::vector<std::string> ChatLineTexts() const {
    std::vector<std::string> out;
    for (const ManagerCall& m : managerMessages) {
      if (m.message == 1) out.push_back(m.text);
    }
    return out;
  }

  // Forgets what was recorded so far.
  void Reset() {
    told.clear();
    itemRefreshes = dataRefreshes = managerItemRefreshes = statusRefreshes = 0;
    madeWindows.clear();
    closedWindows.clear();
    redrawnWindows.clear();
    chatInputs.clear();
    boxes.clear();
    managerMessages.clear();
    answers.clear();
  }

  struct Box {
    std::string text;
    std::string caption;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
  };
  struct ManagerCall {
    int message = 0;
    intptr_t a1 = 0;
    intptr_t a2 = 0;
    intptr_t a3 = 0;
    std::string text;
  };

  std::vector<Told> told;
  std::vector<int> closedWindows;
  int itemRefreshes = 0;
  int dataRefreshes = 0;
  int statusRefreshes = 0;
  int managerItemRefreshes = 0;
  std::vector<int> redrawnWindows;
  std::vector<int> madeWindows;  // the ids OpenWindow was asked for
  std::vector<std::string> chatInputs;
  std::vector<int> openWindows;  // the ids IsWindowOpen answers true for
  std::vector<std::pair<int, int64_t>> answers;  // what Ask gets from an open window
  std::vector<Box> boxes;
  std::vector<ManagerCall> managerMessages;
};

// The game mode with its messages recorded (message 11 keeps the name it carries).
class RecordingGameMode final : public CGameMode {
 public:
  struct Message {
    int message = 0;
    intptr_t a1 = 0;
    intptr_t a2 = 0;
    std::string text;  // message 11: the name
  };
  explicit RecordingGameMode(const std::function<void(RecordingGameMode&)>& body) : m_body(body) {}
  int RunLoop() override {
    // The mode's own start-up asks for requests too (107 among them): the body sees only its own.
    messages.clear();
    m_body(*this);
    CModeRunner::Quit();
    return 0;
  }
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    // The world asks for its map's name while the mode enters it: that is not the context's request.
    if (message == kReqGetMapName) return CGameMode::HandleMessage(message, a1, a2, a3, a4);
    Message m{message, a1, a2, {}};
    if (message == 11 && a1) m.text = reinterpret_cast<const char*>(a1);
    messages.push_back(m);
    return 0;
  }
  std::vector<Message> messages;

 private:
  const std::function<void(RecordingGameMode&)>& m_body;
};

// Runs the body inside the mode loop with a recording game mode as the current mode.
inline void RunInGameMode(const std::function<void(RecordingGameMode&)>& body) {
  CModeRunner::Reset();
  ShellState.QuitRequested = false;
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new RecordingGameMode(body); });
  CModeRunner::Run(kModeGame, "prontera.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
  ShellState.QuitRequested = false;
}

}  // namespace kestest
