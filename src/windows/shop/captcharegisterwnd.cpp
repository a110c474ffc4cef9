#include "windows/shop/captcharegisterwnd.h"

#include "core/shell/messagenumbers.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/shop/captchapicture.h"
#include "windows/shop/captchawindows.h"

REGISTER_WINDOW(UICaptchaRegisterWnd::kWindowId, UICaptchaRegisterWnd);

void UICaptchaRegisterWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddBaseButton();
  AddCloseButton("", 0);
  m_answer = captchawnds::AddAnswerEdit(*this, 30, 183, 0);
  m_ok = AddNamedButton("btn_ok", kRegisterButtonId, 238, 181);
}

void UICaptchaRegisterWnd::SetButtonState(int32_t state) {
  if (m_ok) m_ok->m_disabled = state != 0 ? 1 : 0;
  Invalidate();
}

bool UICaptchaRegisterWnd::IsButtonDisabled() const { return m_ok && m_ok->m_disabled != 0; }

void UICaptchaRegisterWnd::OnDraw() {
  DrawFrameBox(0, 0, m_w, m_h, 0xFFFFFFFF);
  DrawTitleBar(true, "", 0);
  DrawRectFrame(34, 80, CaptchaPicture::kWidth + 2, CaptchaPicture::kHeight + 2, 0);
}

int64_t UICaptchaRegisterWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kCloseButtonId) {
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CloseWindowById(kWindowId);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
