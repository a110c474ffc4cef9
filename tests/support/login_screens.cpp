#include "support/login_screens.h"

#include <algorithm>

namespace kestest {

namespace {

// The window messages whose values carry a text: the position of that value (1 for a1, 2 for a2).
int TextArgumentOf(int message) {
  switch (message) {
    case kWndMsgResultMessage:
    case kWndMsgAddButton: return 2;
    case kWndMsgDialogText:
    case kWndMsgAddEntry: return 1;
    default: return 0;
  }
}

}  // namespace

UIWindow* RecordingLoginScreens::OpenWindow(int id) {
  if (unmade.count(id)) {
    Log("unmade " + std::to_string(id));
    return nullptr;
  }
  auto& slot = m_windows[id];
  if (!slot) {
    slot = std::make_unique<UIWindow>();
    Log("open " + std::to_string(id));
    if (onOpen) onOpen(id);
  }
  return FindWindow(id);
}

UIWindow* RecordingLoginScreens::FindWindow(int id) {
  auto it = m_windows.find(id);
  return it == m_windows.end() ? nullptr : it->second.get();
}

bool RecordingLoginScreens::CloseWindow(int id) {
  if (!m_windows.erase(id)) return false;
  Log("close " + std::to_string(id));
  return true;
}

void RecordingLoginScreens::DeleteWindowLater(int id) {
  if (m_windows.erase(id)) Log("delete later " + std::to_string(id));
}

void RecordingLoginScreens::RemoveAllWindows() {
  m_windows.clear();
  rows.clear();
  Log("remove all");
}

int64_t RecordingLoginScreens::SendToWindow(int id, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  if (!FindWindow(id)) return 0;
  std::string line = "msg " + std::to_string(id) + " " + std::to_string(message);
  const int textAt = TextArgumentOf(message);
  for (int i = 1; i <= 3; ++i) {
    const intptr_t value = i == 1 ? a1 : i == 2 ? a2 : a3;
    if (i == textAt) line += value ? std::string(" \"") + reinterpret_cast<const char*>(value) + "\"" : " null";
    else if (value || i < 3) line += " " + std::to_string(value);
  }
  Log(line);
  return 0;
}

void RecordingLoginScreens::SetWindowText(int id, const std::string& text) {
  if (FindWindow(id)) Log("text " + std::to_string(id) + " " + text);
}

void RecordingLoginScreens::MoveWindow(int id, int x, int y) {
  if (UIWindow* w = FindWindow(id)) {
    w->Move(x, y);
    Log("move " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y));
  }
}

void RecordingLoginScreens::ResizeWindow(int id, int width, int height) {
  if (UIWindow* w = FindWindow(id)) {
    w->Create(width, height);
    Log("resize " + std::to_string(id) + " " + std::to_string(width) + " " + std::to_string(height));
  }
}

void RecordingLoginScreens::AddListRow(int id, const std::string& text, const std::string&) {
  if (FindWindow(id)) rows[id].push_back(text);
}

int RecordingLoginScreens::MessageBox(const std::string& text, int kind, const char* caption) {
  if (modalOpen) return kBtnCancel;
  boxes.push_back({text, kind, caption ? caption : ""});
  Log("box " + text);
  if (whileBoxShown) whileBoxShown();
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return kind == loginui::kBoxYesNo ? kBtnYes : kBtnOk;
}

int RecordingLoginScreens::AskEmailAddress() {
  if (modalOpen) return kBtnCancel;
  Log("email box");
  if (emailAnswers.empty()) return kBtnOk;
  const int answer = emailAnswers.front();
  emailAnswers.pop_front();
  return answer;
}

std::vector<std::string> RecordingLoginScreens::Take() {
  std::vector<std::string> out;
  out.swap(journal);
  return out;
}

bool RecordingLoginScreens::Has(const std::string& line) const {
  return std::find(journal.begin(), journal.end(), line) != journal.end();
}

}  // namespace kestest
