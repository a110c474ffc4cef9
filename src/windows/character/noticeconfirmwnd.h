#pragma once
// The login's warning (window 20): a text with OK and cancel. OK sends the login mode the message
// its creator named; cancel quits.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextViewer;

class UINoticeConfirmWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNoticeConfirm;
  // What OK sends the mode until message 80 names another.
  static constexpr int32_t kDefaultOkMessage = 28;
  static constexpr int kMsgText = 0;
  static constexpr int kRowBytes = 38;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UITextViewer* GetViewer() const { return m_viewer; }
  int32_t GetOkMessage() const { return m_okMessage; }

 private:
  UITextViewer* m_viewer = nullptr;  // a child
  int32_t m_okMessage = kDefaultOkMessage;
};
