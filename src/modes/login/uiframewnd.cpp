#include "modes/login/uiframewnd.h"

#include <cstdlib>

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

void UIFrameWnd::OnLButtonDown(int x, int y) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (m_id != manager->m_lastTouchedId) {
    manager->TouchWindowId(m_id);
    manager->m_lastTouchedId = m_id;
  }
  manager->SetCapture(this);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_pressX = gx + x;
  m_pressY = gy + y;
  m_dragging = true;
  SaveDragOrigin();
  manager->GetSnapMgr().BeginGroupDrag(this);
}

void UIFrameWnd::OnLButtonUp(int, int) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (m_dragging) {
    m_dragging = false;
    manager->GetSnapMgr().EndGroupDrag(this);
  }
  if (manager->GetCapture() == this) manager->ReleaseCapture();
}

void UIFrameWnd::OnMouseMove(int x, int y) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!m_dragging || manager->GetCapture() != this) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int dx = gx + x - m_pressX, dy = gy + y - m_pressY;
  CSnapMgr& snap = manager->GetSnapMgr();
  if (!snap.IsRegistered(this)) {
    MoveByDragOffset(dx, dy);
    return;
  }
  MoveByDragOffset(dx, dy);
  int ownX = 0, ownY = 0;
  manager->GetSnapOffset(this, ownX, ownY, false);
  int groupX = dx, groupY = dy;
  snap.GetGroupSnapOffset(this, groupX, groupY);
  // Per axis the group's correction, unless the window's own is larger.
  const int cx = std::abs(ownX) > std::abs(groupX) ? ownX : groupX;
  const int cy = std::abs(ownY) > std::abs(groupY) ? ownY : groupY;
  MoveByDragOffset(dx + cx, dy + cy);
  snap.MoveGroup(this, dx + cx, dy + cy);
}

void UIFrameWnd::SaveDragOrigin() {
  m_dragOriginX = m_x;
  m_dragOriginY = m_y;
}

void UIFrameWnd::MoveByDragOffset(int dx, int dy) { Move(m_dragOriginX + dx, m_dragOriginY + dy); }

int64_t UIFrameWnd::HandleMessage(UIWindow* sender, int message, intptr_t, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgEnter) return HandleMessage(sender, kWndMsgCommand, m_enterCommandId, 0, 0, 0);
  if (message == kWndMsgEsc) return HandleMessage(sender, kWndMsgCommand, m_escCommandId, 0, 0, 0);
  return 0;
}
