#pragma once
// The normal message box: a box on screen, not modal, that belongs to a window. A press of one of
// its buttons runs the function stored for that button, tells the owner (message 6 with 471 and
// the button's id) and queues the box for deletion. The owner adds the box to the window manager.
#include <cstdint>
#include <functional>
#include <map>

#include "ui/uimessagebox.h"

class UINormalMB : public UIMessageBox {
 public:
  // The command id the owner is told with; a2 is the pressed button.
  static constexpr int32_t kAnswerId = 471;

  // The box's text and kind on its own frame; value is kept for the owner's use.
  void Setup(UIWindow* owner, const char* text, int kind, int defaultFlag, const char* caption, int width, int height,
             int32_t value);
  // Stores the function for the button (or replaces the stored one).
  void SetButtonCallback(int32_t buttonId, std::function<void()> callback);
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t Value() const { return m_value; }

 private:
  std::map<int32_t, std::function<void()>> m_callbacks;
  int32_t m_value = 0;
  bool m_answered = false;
};
