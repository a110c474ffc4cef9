#include "windows/character/passwordwnd.h"

#include <string>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIPasswordWnd::kWindowId, UIPasswordWnd);

namespace {

constexpr int kPasswordEditX = 15;
constexpr int kPasswordEditY = 22;
constexpr int kPasswordEditWidth = 90;
constexpr int kPasswordEditHeight = 16;
constexpr int kPasswordCaptionY = 6;
constexpr int kPasswordCaptionHeight = 15;
constexpr int kPasswordOkRight = 55;
constexpr int kPasswordOkUp = 32;

}  // namespace

void UIPasswordWnd::OnCreate(int width, int height) {
  m_passwordEdit = new UIEditCtrl();
  m_passwordEdit->Create(kPasswordEditWidth, kPasswordEditHeight);
  m_passwordEdit->Move(kPasswordEditX, kPasswordEditY);
  m_passwordEdit->m_maxLength = kPasswordBytes;
  m_passwordEdit->SetBackColor(232, 232, 232);
  m_passwordEdit->m_maskChar = '*';
  m_passwordEdit->SetText("");
  AddChild(m_passwordEdit);
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_passwordEdit);
  auto* caption = new UIStaticText();
  caption->Create(width - 2 * kPasswordEditX, kPasswordCaptionHeight);
  caption->Move(kPasswordEditX, kPasswordCaptionY);
  caption->SetText(GetMsgString(kMsgAskPassword), 0);
  AddChild(caption);
  dialogparts::AddDialogButton(*this, kBtnOk, width - kPasswordOkRight, height - kPasswordOkUp, "btn_ok");
  m_enterCommandId = kBtnOk;
  // Nothing waits for the password: Esc just closes the window.
  m_escCommandId = kEscId;
  m_roomId = 0;
}

void UIPasswordWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

int64_t UIPasswordWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message == kMsgRoomId) {
    m_roomId = static_cast<int32_t>(a1);
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) {
    // The mode reads the text during the call.
    const std::string password = m_passwordEdit ? m_passwordEdit->GetText() : "";
    wndparts::SendToMode(kReqJoinChatRoom, m_roomId, reinterpret_cast<intptr_t>(password.c_str()));
    InstanceUIWindows()->CloseWindowById(kWindowId);
  } else if (a1 == kEscId) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
  }
  return 0;
}
