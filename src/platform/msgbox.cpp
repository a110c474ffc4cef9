#include "platform/msgbox.h"

#include <atomic>
#include <cstdio>
#include <strings.h>

#include "platform/codepage.h"

namespace plat {

namespace {
ScriptedMessageBox g_fallback(true);
std::atomic<IMessageBoxService*> g_service{&g_fallback};

int FirstButton(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    default:
      return IDOK;
  }
}
}  // namespace

int ScriptedMessageBox::Show(HWND, const std::string& text, const std::string& caption, UINT style) {
  std::lock_guard<std::mutex> guard(m_lock);
  int answer = FirstButton(style);
  if (!m_answers.empty()) {
    answer = m_answers.front();
    m_answers.pop_front();
  }
  if (m_echo) {
    std::string line = "[" + Cp949ToUtf8(caption) + "] " + Cp949ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  m_shown.push_back({text, caption, style, answer});
  return answer;
}

void ScriptedMessageBox::QueueAnswer(int answer) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_answers.push_back(answer);
}

std::vector<ScriptedMessageBox::Shown> ScriptedMessageBox::TakeShown() {
  std::lock_guard<std::mutex> guard(m_lock);
  std::vector<Shown> out;
  out.swap(m_shown);
  return out;
}

std::vector<ScriptedMessageBox::Shown> ScriptedMessageBox::Seen() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_shown;
}

int ParseMessageBoxAnswer(const std::string& word) {
  if (strcasecmp(word.c_str(), "ok") == 0) return IDOK;
  if (strcasecmp(word.c_str(), "cancel") == 0) return IDCANCEL;
  if (strcasecmp(word.c_str(), "yes") == 0) return IDYES;
  if (strcasecmp(word.c_str(), "no") == 0) return IDNO;
  return 0;
}

IMessageBoxService& MessageBoxes() { return *g_service.load(); }

void SetMessageBoxService(IMessageBoxService* service) { g_service.store(service ? service : &g_fallback); }

}  // namespace plat

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT style) {
  return plat::MessageBoxes().Show(owner, text ? text : "", caption ? caption : "", style);
}
