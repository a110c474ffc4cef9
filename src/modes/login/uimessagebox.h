#pragma once
// The message box: a text with OK, yes/no or cancel buttons, modal (its loop runs in the window
// manager's MessageBox and it answers through the modal result) or queued on screen. Until the
// frame windows' own box lands this keeps what the window manager relies on: the kinds and their
// button ids, the Enter and Esc defaults, the modal result, appending text and refusing it.
#include <cstdint>
#include <string>
#include <vector>

#include "modes/login/uiframewnd.h"

class UIMessageBox : public UIFrameWnd {
 public:
  static constexpr int kKindOk = 0;
  static constexpr int kKindYesNo = 2;
  static constexpr int kKindCancel = 4;
  static constexpr int kKindOkText = 5;

  void Create(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption, int width,
              int height, bool modal, UIWindow* owner);
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The ids of the kind's buttons.
  std::vector<int> ButtonIds() const;
  int EnterDefault() const;
  int EscDefault() const;
  const std::vector<std::string>& Lines() const { return m_lines; }
  const std::string& Caption() const { return m_caption; }
  int GetKind() const { return m_kind; }
  bool IsModal() const { return m_modal; }
  UIWindow* GetOwner() const { return m_owner; }

 private:
  // A button was pressed.
  void Answer(int id);

  std::vector<std::string> m_lines;
  std::string m_caption;
  int m_kind = kKindOk;
  int m_defaultFlag = 0;
  uint32_t m_timeoutMs = 0;
  bool m_modal = false;
  bool m_refuseAppend = false;
  UIWindow* m_owner = nullptr;
};
