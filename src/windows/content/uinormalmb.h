#pragma once
// The normal message box: a box on screen, not modal, centred, with an optional icon, its text and
// one or two buttons. A command (a button, Enter or Esc) runs the function stored for it, or else
// tells the owner window (message 6 with 471 and the command), and queues the box for deletion.
// The owner is kept by its window id and looked up at the answer, so a box that outlives its
// owner tells no one. Message 57 replaces the text. The caller adds the box to the window manager.
#include <cstdint>
#include <functional>
#include <map>

#include "ui/uimessagebox.h"

class UINormalMB : public UIMessageBox {
 public:
  // The command id the owner is told with; a2 is the command.
  static constexpr int32_t kAnswerId = 471;
  // No owner window.
  static constexpr int kNoOwner = -1;

  // Kinds 0 (OK), 2 (OK and Cancel, Enter by the default flag) and 4 (Cancel); others have no
  // button. The icon (under the interface folder, or null) stands at the left of the text.
  void Setup(int ownerWindowId, const char* text, int kind, int defaultOk, const char* title, int width, int height,
             const char* iconBitmap = nullptr);
  // Stores the function for the command (or replaces the stored one).
  void SetCommandCallback(int32_t command, std::function<void(int32_t)> callback);
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int OwnerWindowId() const { return m_ownerWindowId; }

 private:
  std::map<int32_t, std::function<void(int32_t)>> m_callbacks;
  int m_ownerWindowId = kNoOwner;
  bool m_answered = false;
};
