#include "modes/login/uiloginotpwnd.h"

#include <cstring>
#include <string>

#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginwndparts.h"
#include "platform/clock.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UILoginOTPWnd::kWindowId, UILoginOTPWnd);

namespace {

constexpr int kMsgInputTime = 3410;
constexpr int kMsgInstruction1 = 3385;
constexpr int kMsgInstruction2 = 3386;
constexpr int kMsgCodeLabel = 3255;
constexpr int kMsgConfirm = 3384;
constexpr int kMsgOtpTitle = 3254;
constexpr int kTitleWidth = 280;
constexpr uint32_t kCaptionColour = 0x313131;

}  // namespace

void UILoginOTPWnd::OnCreate(int, int) {
  m_code = new UIEditCtrl();
  m_code->Create(80, 16);
  m_code->Move(99, 95);
  m_code->m_maxLength = kCodeLength;
  m_code->m_maskChar = '*';
  m_code->SetBackColor(243, 243, 243);
  AddChild(m_code);
  m_code->SetText("");

  const char* inputTime = GetMsgString(kMsgInputTime);
  loginwnd::AddText(this, 141 - GetTextWidth12(inputTime, static_cast<int>(std::strlen(inputTime))), 67, 80, 20,
                    inputTime);
  m_countdown = loginwnd::AddText(this, 150, 66, 80, 20, inputTime);
  m_countdown->SetFont(0, 14, 1);
  m_countdown->SetTextColor(205, 19, 41);
  const char* first = GetMsgString(kMsgInstruction1);
  loginwnd::AddText(this, 141 - GetTextWidth12(first, static_cast<int>(std::strlen(first))) / 2, 28, 200, 40, first);
  const char* second = GetMsgString(kMsgInstruction2);
  loginwnd::AddText(this, 141 - GetTextWidth12(second, static_cast<int>(std::strlen(second))) / 2, 42, 200, 40, second);
  const char* codeLabel = GetMsgString(kMsgCodeLabel);
  UIStaticText* label = loginwnd::AddText(
      this, 74 - GetTextWidth12(codeLabel, static_cast<int>(std::strlen(codeLabel))), 98, 80, 20, codeLabel);
  label->SetFont(0, 12, 1);
  label->SetTextColor(64, 64, 64);

  auto* confirm = new UIBmpTextButton();
  const std::string base = loginwnd::LoginInterfacePath("bt_otp");
  loginwnd::AddButton(this, confirm, kCmdConfirm, 186, 92, base + "_normal.bmp", base + "_over.bmp",
                      base + "_press.bmp");
  confirm->m_bmpCaption = GetMsgString(kMsgConfirm);
  for (int state = UIButton::kStateNormal; state <= UIButton::kStatePressed; ++state) {
    confirm->AddCaption(state, 12, kCaptionColour, 1, 1, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
  InstanceUIWindows()->SetFocus(m_code);
}

std::string UILoginOTPWnd::FormatCountdown(uint32_t elapsedMs) {
  // Past the wait the remainder would be negative: the count stops at zero.
  const double left = 60.0 - static_cast<double>(elapsedMs) * 0.001;
  const int seconds = left > 0 ? static_cast<int>(left) : 0;
  return FormatString("%02d : %02d", seconds / 60, seconds % 60);
}

void UILoginOTPWnd::OnProcess() {
  CLoginMode* mode = GetLoginMode();
  if (!mode || !m_countdown) return;
  const uint32_t elapsed = timeGetTime() - mode->m_stateEntryTime;
  m_countdown->SetText(FormatCountdown(elapsed).c_str(), 0);
  Invalidate();
}

void UILoginOTPWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(loginwnd::LoginInterfacePath("bg_newotp1.bmp")), false);
  DrawTitleBar(false, GetMsgString(kMsgOtpTitle), kTitleWidth);
}

void UILoginOTPWnd::Confirm() {
  loginwnd::PlayButtonSound();
  const std::string code = m_code ? m_code->GetText() : "";
  if (code.size() != kCodeLength) {
    loginwnd::ShowOkBox(GetMsgString(kMsgCodeLength));
    return;
  }
  loginwnd::SendToMode(kLoginMsgCode, loginwnd::TextArg(code.c_str()));
  loginwnd::SendToMode(kLoginMsgSendCode2, 0);
  InstanceUIWindows()->CloseWindowById(kWindowId);
}

int64_t UILoginOTPWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message == kWndMsgRefresh) {
    // A refused code: the field is emptied for the next one.
    if (m_code) m_code->SetText("");
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kCmdConfirm) Confirm();
  else if (message == kWndMsgCommand && a1 == kBtnCancel && loginwnd::AskQuit()) {
    InstanceUIWindows()->PostDeleteWindow(this);
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
