#include "windows/dialog/uiemailaddresswnd.h"

#include <cstring>
#include <string>

#include "core/config/clientinfo.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/greyedit.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

namespace {

constexpr int kEmailEditX = 15;
constexpr int kEmailEditY = 22;
constexpr int kEmailEditRoom = 77;
constexpr int kEmailEditHeight = 16;
constexpr int kEmailFieldGrey = 232;
constexpr int kEmailOkFromRight = 55;
constexpr int kEmailOkFromBottom = 28;
constexpr int kEmailCaptionX = 15;
constexpr int kEmailCaptionY = 6;
constexpr int kEmailFontHeight = 12;

}  // namespace

void UIEmailAddressWnd::OnCreate(int width, int height) {
  m_edit = wndparts::AddGreyEdit(this, kEmailEditX, kEmailEditY, width - kEmailEditRoom, kEmailEditHeight, kMaxBytes,
                                 kEmailFieldGrey);
  m_edit->m_maskChar = '*';
  m_edit->SetText("");
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_edit);
  m_edit->SelectAll();
  AddNamedButton("btn_ok", kBtnOk, width - kEmailOkFromRight, height - kEmailOkFromBottom);
  m_enterCommandId = kBtnOk;
}

void UIEmailAddressWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  const char* text = GetMsgString(ClientInfo.ServiceType != 0 ? kMsgAskEmail : kMsgAskBirthDate);
  TextOut(kEmailCaptionX, kEmailCaptionY, text, static_cast<int>(std::strlen(text)), 0, kEmailFontHeight, 0, 0);
}

int64_t UIEmailAddressWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk && m_edit) {
    // The text lives only during the call.
    const std::string text = m_edit->GetText();
    wndparts::SendToMode(kLoginMsgDeletionKey, wndparts::TextArg(text.c_str()));
  }
  if (UIWindows* manager = InstanceUIWindows()) manager->m_modalResult = static_cast<int32_t>(a1);
  return 0;
}
