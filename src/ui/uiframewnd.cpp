#include "ui/uiframewnd.h"

#include <cstdlib>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "ui/itemlinkview.h"
#include "ui/snapmgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindows.h"

void UIFrameWnd::Move(int x, int y) {
  UIWindow::Move(x, y);
  AdjustPosition();
}

void UIFrameWnd::AdjustPosition() {
  UIWindows* manager = InstanceUIWindows();
  int ox = 0, oy = 0;
  manager->GetSnapOffset(this, ox, oy, false);
  m_x += ox;
  m_y += oy;
  manager->RememberWindowRect(this);
}

bool UIFrameWnd::RecordEvent(int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  return uirecord::RecordFrameEvent(m_id, v1, v2, v3, v4);
}

void UIFrameWnd::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  InstanceUIWindows()->RememberWindowRect(this);
}

void UIFrameWnd::SaveDragOrigin() {
  m_dragOriginX = m_x;
  m_dragOriginY = m_y;
}

void UIFrameWnd::MoveByDragOffset(int dx, int dy) { UIWindow::Move(m_dragOriginX + dx, m_dragOriginY + dy); }

void UIFrameWnd::StartDrag(UIWindows& manager, int x, int y) {
  if (m_id != manager.m_lastTouchedId) {
    manager.TouchWindowId(m_id);
    manager.m_lastTouchedId = m_id;
  }
  manager.SetCapture(this);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_pressX = gx + x;
  m_pressY = gy + y;
  SaveDragOrigin();
}

void UIFrameWnd::OnLButtonDown(int x, int y) {
  UIWindows* manager = InstanceUIWindows();
  StartDrag(*manager, x, y);
  FadeTo(kDragAlpha);
  manager->GetSnapMgr().BeginGroupDrag(this);
}

void UIFrameWnd::OnMouseMove(int x, int y) {
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetCapture() != this) return;
  // Far off the screen's top or left the pointer position is no drag (a stray event).
  if (x <= -manager->ScreenWidth() || y <= -manager->ScreenHeight()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int dx = gx + x - m_pressX, dy = gy + y - m_pressY;
  CSnapMgr& snap = manager->GetSnapMgr();
  if (!snap.IsRegistered(this)) {
    Move(m_dragOriginX + dx, m_dragOriginY + dy);
    return;
  }
  MoveByDragOffset(dx, dy);
  int ownX = 0, ownY = 0;
  manager->GetSnapOffset(this, ownX, ownY, false);
  int groupX = dx, groupY = dy;
  snap.GetGroupSnapOffset(this, groupX, groupY);
  // Per axis the group's correction, unless the window's own is larger.
  const int cx = std::abs(groupX) < std::abs(ownX) ? ownX : groupX;
  const int cy = std::abs(groupY) < std::abs(ownY) ? ownY : groupY;
  MoveByDragOffset(dx + cx, dy + cy);
  manager->RememberWindowRect(this);
  snap.MoveGroup(this, dx + cx, dy + cy);
}

void UIFrameWnd::OnLButtonUp(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetCapture() != this) return;
  manager->m_lastTouchedId = -1;
  FadeTo(kOpaqueAlpha);
  manager->ReleaseCapture();
  manager->GetSnapMgr().EndGroupDrag(this);
}

int64_t UIFrameWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (m_enterCommandId != 0) HandleMessage(this, kWndMsgCommand, m_enterCommandId, 0, 0, 0);
      return 0;
    case kWndMsgEsc:
      if (m_escCommandId != 0) HandleMessage(this, kWndMsgCommand, m_escCommandId, 0, 0, 0);
      return 0;
    case kWndMsgTextLeftClick: ShowLinkedItem(this, reinterpret_cast<const CItemRecord*>(a3), a4); return 0;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
