#pragma once
// The captcha preview (window 288): a registered captcha the server sends back by its number
// (0x0A6A starts it, 0x0A6B pieces of the same key fill it). It stays hidden until the picture is
// whole and shows it then.
#include <cstdint>
#include <span>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/shop/captchapicture.h"

class UICaptchaImage;

class UICaptchaPreviewWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCaptchaPreview;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  CaptchaPicture& Picture() { return m_picture; }
  // The last piece decodes the picture and shows the window.
  void AppendImageData(std::span<const uint8_t> data);
  bool HasPicture() const { return m_hasPicture; }

 private:
  CaptchaPicture m_picture;
  UICaptchaImage* m_image = nullptr;
  bool m_hasPicture = false;
};
