#pragma once
// The wait window (window 6) of every outstanding login or map request: the message-table text that
// asks the player to wait, and a cancel button that drops the request.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UITextViewer;

class UIWaitWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdWait;
  static constexpr int kMsgWait = 121;
  static constexpr int kRowBytes = 38;
  // What the cancel button sends the current mode: drop the request, back to the login.
  static constexpr int kModeMsgCancelRequest = 10021;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The viewer shows the text alone (message 29 does the same).
  void SetText(const char* text);

  UITextViewer* GetViewer() const { return m_viewer; }
  UIBitmapButton* GetCancelButton() const { return m_cancel; }

 private:
  UITextViewer* m_viewer = nullptr;  // children
  UIBitmapButton* m_cancel = nullptr;
};
