#pragma once
// The one-time password window (window 180): the 8-character code of the player's authenticator,
// masked, with a countdown of the 60 seconds the login mode waits for it.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIStaticText;

class UILoginOTPWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdLoginOtp;
  static constexpr int32_t kCmdConfirm = 365;
  static constexpr int kCodeLength = 8;
  static constexpr int kMsgCodeLength = 3249;
  static constexpr uint32_t kWaitMs = 60000;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // "MM : SS" of the time left after that many milliseconds of the wait; "00 : 00" once it is over.
  static std::string FormatCountdown(uint32_t elapsedMs);

  UIEditCtrl* GetCodeField() const { return m_code; }
  UIStaticText* GetCountdownText() const { return m_countdown; }

 private:
  void Confirm();

  UIEditCtrl* m_code = nullptr;  // children
  UIStaticText* m_countdown = nullptr;
};
