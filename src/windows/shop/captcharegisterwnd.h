#pragma once
// The captcha registration (window 284): an administrator registers a captcha picture with its
// answer; once the server takes the answer (0x0A53 result 0) the packed picture is uploaded in
// pieces, and 0x0A55 confirms it. The OK button stays disabled from the press until that
// confirmation.
#include <cstdint>
#include <span>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIEditCtrl;

class UICaptchaRegisterWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCaptchaRegister;
  static constexpr int32_t kRegisterButtonId = 328;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // 0 enables the OK button again, anything else disables it.
  void SetButtonState(int32_t state);
  bool IsButtonDisabled() const;
  // The chosen picture, packed: what the upload sends.
  std::span<const uint8_t> PictureData() const { return m_packed; }
  UIEditCtrl* Answer() const { return m_answer; }

 private:
  std::vector<uint8_t> m_packed;
  UIEditCtrl* m_answer = nullptr;
  UIBitmapButton* m_ok = nullptr;
};
