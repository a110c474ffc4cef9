#include "windows/character/waitwnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIWaitWnd::kWindowId, UIWaitWnd);

void UIWaitWnd::OnCreate(int width, int height) {
  m_cancel = dialogparts::AddDialogButton(*this, kBtnCancel, 0, 50, "btn_cancel");
  m_cancel->Move((width - m_cancel->GetWidth()) / 2, 50);
  m_cancel->SetToolTip("");
  m_viewer = dialogparts::AddMessagePanelText(*this, width, height, GetMsgString(kMsgWait), kRowBytes);
}

void UIWaitWnd::SetText(const char* text) {
  if (!m_viewer) return;
  m_viewer->ResetContent();
  m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(text), kRowBytes, 0, 0);
}

void UIWaitWnd::OnDraw() { dialogparts::DrawMessagePanel(*this); }

int64_t UIWaitWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnCancel) dialogparts::SendToMode(kModeMsgCancelRequest);
      return 0;
    case kWndMsgSetText: SetText(reinterpret_cast<const char*>(a1)); return 0;
    case kWndMsgWaitNotice:
      if (m_cancel) m_cancel->Move((m_w - m_cancel->GetWidth()) / 2, m_h - m_cancel->GetHeight() - 5);
      return 0;
    default: return 0;
  }
}
