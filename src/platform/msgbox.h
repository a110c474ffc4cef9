#pragma once
// System message boxes. On a desktop they are real dialogs; without a display (CI, the end-to-end
// tests, a terminal session) they are written to standard error as "[caption] text" and answered
// from a script, so nothing ever waits for a click that cannot come.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace plat {

class IMessageBoxService {
 public:
  virtual ~IMessageBoxService() = default;
  // text and caption are in the client's code page (CP949); returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int Show(HWND owner, const std::string& text, const std::string& caption, UINT style) = 0;
};

// Writes every box to standard error (when echo is on), remembers it, and answers with the next
// scripted answer, or with the first button (OK / Yes) when the script is empty.
class ScriptedMessageBox final : public IMessageBoxService {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    UINT style = 0;
    int answer = 0;
  };
  explicit ScriptedMessageBox(bool echoToStderr = false) : m_echo(echoToStderr) {}
  int Show(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
  void QueueAnswer(int answer);
  std::vector<Shown> TakeShown();
  std::vector<Shown> Seen() const;

 private:
  mutable std::mutex m_lock;
  bool m_echo;
  std::deque<int> m_answers;
  std::vector<Shown> m_shown;
};

// The service for the real executable: SDL dialogs when a display is present, else a scripted box
// echoing to standard error. KESTRUNE_MSGBOX=stderr forces the latter; KESTRUNE_MSGBOX_ANSWERS
// (for example "cancel,ok") scripts its answers.
std::unique_ptr<IMessageBoxService> CreateDefaultMessageBoxService();

IMessageBoxService& MessageBoxes();
// Installs a service (null restores the built-in one that echoes to standard error). The caller
// keeps ownership.
void SetMessageBoxService(IMessageBoxService* service);

// Parses "ok", "cancel", "yes", "no" (any case) into an answer; 0 when unknown.
int ParseMessageBoxAnswer(const std::string& word);

}  // namespace plat

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT style);
