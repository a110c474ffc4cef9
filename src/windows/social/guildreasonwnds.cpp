#include "windows/social/guildreasonwnds.h"

#include <cstring>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/greyedit.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIGuildLeaveReasonDescWnd::kWindowId, UIGuildLeaveReasonDescWnd);
REGISTER_WINDOW(UIGuildBanReasonDescWnd::kWindowId, UIGuildBanReasonDescWnd);

namespace {

constexpr int kReasonEditGrey = 232;

}  // namespace

void UIGuildLeaveReasonDescWnd::OnCreate(int width, int height) {
  const char* label = GetMsgString(LabelMessage());
  m_label = wndparts::AddText(this, kLabelX, kLabelY, width - kLabelNarrower, kLabelHeight, label ? label : "");
  m_edit =
      wndparts::AddGreyEdit(this, kEditX, kEditY, width - kEditNarrower, kEditHeight, kReasonBytes, kReasonEditGrey);
  AddNamedButton("btn_ok", kBtnOk, width - kOkFromRight, height - kButtonsUp);
  AddNamedButton("btn_cancel", kBtnCancel, width - kCancelFromRight, height - kButtonsUp);
  m_enterCommandId = kBtnOk;
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_edit);
}

void UIGuildLeaveReasonDescWnd::OnDraw() { DrawTiledBackground(0, 0, m_w, m_h); }

int64_t UIGuildLeaveReasonDescWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                                 intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kBtnOk) Confirm();
  else if (a1 == kBtnCancel) CloseOwn();
  return 0;
}

const char* UIGuildLeaveReasonDescWnd::ReasonText() const {
  const char* text = m_edit ? m_edit->GetText() : nullptr;
  return text ? text : "";
}

void UIGuildLeaveReasonDescWnd::CloseOwn() const { wndparts::CloseWindowOf(OwnId()); }

void UIGuildLeaveReasonDescWnd::Confirm() {
  wndparts::SendToMode(kReqGuildLeave, wndparts::TextArg(ReasonText()));
  CloseOwn();
}

int64_t UIGuildBanReasonDescWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                               intptr_t a4) {
  if (message == kWndMsgSetUp) {
    // A later target replaces the earlier one.
    if (a1) std::memcpy(m_target.data(), reinterpret_cast<const void*>(a1), sizeof m_target);
    return 0;
  }
  return UIGuildLeaveReasonDescWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildBanReasonDescWnd::Confirm() {
  CloseOwn();
  const Target target = m_target;
  wndparts::SendToMode(kReqGuildExpel, reinterpret_cast<intptr_t>(target.data()), wndparts::TextArg(ReasonText()));
}
