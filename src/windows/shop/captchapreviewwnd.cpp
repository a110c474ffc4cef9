#include "windows/shop/captchapreviewwnd.h"

#include "core/shell/messagenumbers.h"
#include "platform/log.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/shop/captchawindows.h"

REGISTER_WINDOW(UICaptchaPreviewWnd::kWindowId, UICaptchaPreviewWnd);

void UICaptchaPreviewWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  m_image = new UICaptchaImage();
  m_image->Create(CaptchaPicture::kWidth, CaptchaPicture::kHeight);
  m_image->Move(0, 0);
  AddChild(m_image);
  AddCloseButton("", 0);
}

void UICaptchaPreviewWnd::AppendImageData(std::span<const uint8_t> data) {
  if (!m_picture.AppendImageData(data) || !m_picture.IsComplete()) return;
  m_hasPicture = m_image && m_picture.Decode(m_image->m_bitmap);
  if (!m_hasPicture) {
    // Nothing to show: the window stays hidden rather than showing an empty frame.
    plat::LogInfo("captcha: the preview's picture does not unpack to a picture");
    captchawnds::TellImageSizeError();
    return;
  }
  plat::LogTrace("game: captcha preview shown");
  SetShow(1);
  Invalidate();
}

void UICaptchaPreviewWnd::OnDraw() { FillRect(0, 0, m_w, m_h, 0xFFFFFFFF); }

int64_t UICaptchaPreviewWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
