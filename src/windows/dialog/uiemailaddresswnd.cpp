#include "windows/dialog/uiemailaddresswnd.h"

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

int64_t UIEmailAddressWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgEnter: InstanceUIWindowMgr()->m_modalResult = kBtnOk; return 0;
    case kWndMsgEsc: InstanceUIWindowMgr()->m_modalResult = kBtnCancel; return 0;
    case kWndMsgCommand:
      if (a1 == kBtnOk || a1 == kBtnCancel) InstanceUIWindowMgr()->m_modalResult = static_cast<int32_t>(a1);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
