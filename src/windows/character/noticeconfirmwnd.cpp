#include "windows/character/noticeconfirmwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UINoticeConfirmWnd::kWindowId, UINoticeConfirmWnd);

void UINoticeConfirmWnd::OnCreate(int width, int height) {
  dialogparts::AddOkAndCancel(*this);
  m_enterCommandId = kBtnOk;
  m_viewer = dialogparts::AddMessagePanelText(*this, width, height, GetMsgString(kMsgText), kRowBytes);
}

void UINoticeConfirmWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UINoticeConfirmWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgResultMessage) {
    m_okMessage = static_cast<int32_t>(a1);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kBtnOk) {
    dialogparts::SendToMode(m_okMessage);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kBtnCancel) {
    dialogparts::SendToMode(kModeMsgQuit);
    return 0;
  }
  if (message == kWndMsgCommand) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
