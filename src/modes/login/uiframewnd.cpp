#include "modes/login/uiframewnd.h"

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

void UIFrameWnd::Move(int x, int y) {
  UIWindow::Move(x, y);
  InstanceUIWindowMgr()->RememberWindowRect(this);
}

void UIFrameWnd::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  InstanceUIWindowMgr()->RememberWindowRect(this);
}

void UIFrameWnd::OnLButtonDown(int, int) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (m_id != manager->m_lastTouchedId) {
    manager->TouchWindowId(m_id);
    manager->m_lastTouchedId = m_id;
  }
  manager->SetCapture(this);
}

void UIFrameWnd::OnLButtonUp(int, int) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (manager->GetCapture() == this) manager->ReleaseCapture();
}

int64_t UIFrameWnd::HandleMessage(UIWindow* sender, int message, intptr_t, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgEnter) return HandleMessage(sender, kWndMsgCommand, m_enterCommandId, 0, 0, 0);
  if (message == kWndMsgEsc) return HandleMessage(sender, kWndMsgCommand, m_escCommandId, 0, 0, 0);
  return 0;
}
