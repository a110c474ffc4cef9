#include "ui/uiwindow.h"

#include <algorithm>

#include "3dlib/dc.h"
#include "core/shell/framewake.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "platform/clock.h"
#include "ui/uistate.h"
#include "ui/uiwindowmgr.h"

UIWindow::UIWindow(uint8_t renderMode)
    : m_fadeStartTime(timeGetTime()), m_serial(++UIState.WindowSerialCounter), m_renderMode(renderMode) {}

int32_t UIWindow::NextSerial() { return UIState.WindowSerialCounter + 1; }

UIWindow::~UIWindow() {
  OnDestroy();
  delete m_dc;
  m_dc = nullptr;
  DeleteChildren();
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) {
    manager->UnregisterWindow(this);
    // Whatever still names this window stops doing so before it is gone.
    manager->ForgetDeletedWindow(this);
  }
}

void UIWindow::CreateSurface(int width, int height) {
  if (m_dc) {
    m_dc->Renew(width, height);
  } else {
    m_dc = CreateDCBitmap(width, height);
  }
  m_w = width;
  m_h = height;
}

void UIWindow::Create(int width, int height) {
  CreateSurface(width, height);
  Invalidate();
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UIWindow::Resize(int width, int height) {
  CreateSurface(width, height);
  Invalidate();
}

void UIWindow::ResizeAndCreate(int width, int height) {
  Resize(width, height);
  OnCreate(width, height);
}

void UIWindow::Move(int x, int y) {
  m_x = x;
  m_y = y;
}

bool UIWindow::GetBackPanel(UIBackPanel&) { return false; }
bool UIWindow::GetChatBackPanel(UIBackPanel&) { return false; }

void UIWindow::OnDrop(int, int, const void*) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kReqEndDrag, 0, 0, 0, 0);
}

void UIWindow::MoveByDragOffset(int, int) {}
void UIWindow::OnCreate(int, int) {}
void UIWindow::OnAfterCreate(int, int) {}
void UIWindow::OnLButtonDown(int, int) {}
void UIWindow::OnLButtonDblClk(int, int) {}
void UIWindow::OnMouseMove(int, int) {}
void UIWindow::OnMouseHover(int, int) {}
void UIWindow::OnMouseTrack(int, int) {}
void UIWindow::OnLButtonUp(int, int) {}
void UIWindow::OnRButtonDown(int, int) {}
void UIWindow::OnRButtonUp(int, int) {}
void UIWindow::OnRButtonDblClk(int, int) {}
void UIWindow::OnMouseWheel(int) {}

void UIWindow::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(0);
}

int64_t UIWindow::HandleMessage(UIWindow*, int message, intptr_t, intptr_t, intptr_t, intptr_t) {
  if ((message == kWndMsgEnter || message == kWndMsgEsc) && m_parent) {
    m_parent->HandleMessage(this, message, 0, 0, 0, 0);
  }
  return 0;
}

void UIWindow::Invalidate() {
  m_isDirty = 1;
  MarkDirtyBelow();
  if (m_parent && m_parent->m_renderMode == kTextureMode) m_parent->Invalidate();
}

void UIWindow::MarkDirtyBelow() {
  for (UIWindow* w = m_parent; w; w = w->m_parent) w->m_dirtyBelow = 1;
}

uint32_t UIWindow::GetBlendColor() {
  // Without a fade under way the time does not matter.
  if (m_curAlpha == m_targetAlpha) return m_curAlpha << 24 | 0xFFFFFFu;
  KeepFrameAwake();  // a fade moves on at every frame
  const uint32_t step = (timeGetTime() - m_fadeStartTime) >> 4;
  if (m_curAlpha < m_targetAlpha) {
    m_curAlpha = m_targetAlpha - m_curAlpha > step ? m_curAlpha + step : m_targetAlpha;
  } else if (m_curAlpha > m_targetAlpha) {
    m_curAlpha = m_curAlpha - m_targetAlpha > step ? m_curAlpha - step : m_targetAlpha;
  }
  return m_curAlpha << 24 | 0xFFFFFFu;
}

void UIWindow::FadeTo(uint32_t targetAlpha) {
  m_targetAlpha = targetAlpha;
  m_fadeStartTime = timeGetTime();
}

UIWindow* UIWindow::HitTest(int x, int y) {
  if (!IsPickable() || m_show == 0) return nullptr;
  if (x < m_x || x >= m_x + m_w || y < m_y || y >= m_y + m_h) return nullptr;
  for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
    if (UIWindow* hit = (*it)->HitTest(x - m_x, y - m_y)) return hit;
  }
  return this;
}

void UIWindow::CollectTextureDraws() {
  if (!m_textureDraws) return;
  for (UIWindow* child : m_children) {
    if (child->m_textureDraws) child->CollectTextureDraws();
  }
}

void UIWindow::WantTextureDraws() {
  for (UIWindow* w = this; w && !w->m_textureDraws; w = w->m_parent) w->m_textureDraws = 1;
}

void UIWindow::AddChild(UIWindow* child) {
  child->m_parent = this;
  m_children.push_back(child);
  if (child->m_isDirty || child->m_dirtyBelow) child->MarkDirtyBelow();
  if (child->m_textureDraws) WantTextureDraws();
}

void UIWindow::RemoveChild(UIWindow* child, bool deleteChild) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it != m_children.end()) m_children.erase(it);
  if (!deleteChild) return;
  // The manager's capture, focus, modal and hovered references into the child, and its queue
  // entries, go before the child does, not at the next input step: nothing may follow them after.
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->ForgetWindowSubtree(child);
  delete child;
}

void UIWindow::DeleteChildren() {
  // Each child leaves the list before it is deleted, so that nothing can reach it through the list
  // while it goes.
  while (!m_children.empty()) {
    UIWindow* child = m_children.front();
    m_children.pop_front();
    delete child;
  }
}

void UIWindow::GetGlobalPos(int& x, int& y) const {
  for (const UIWindow* w = this; w; w = w->m_parent) {
    x += w->m_x;
    y += w->m_y;
  }
}

UIWindow* UIWindow::GetRootWindow() {
  UIWindow* w = this;
  while (w->m_parent) w = w->m_parent;
  return w;
}

UIWindow* UIWindow::FindChildBySerial(int32_t serial) const {
  for (UIWindow* child : m_children) {
    if (child->m_serial == serial) return child;
  }
  return nullptr;
}

bool UIWindow::IsDescendantOf(const UIWindow* window) const {
  for (const UIWindow* w = m_parent; w; w = w->m_parent) {
    if (w == window) return true;
  }
  return false;
}

bool UIWindow::IsInSubtree(const UIWindow* window) const {
  if (!window) return false;
  if (window == this) return true;
  for (const UIWindow* child : m_children) {
    if (child->IsInSubtree(window)) return true;
  }
  return false;
}

void UIWindow::ReleaseContents() {
  OnDestroy();
  delete m_dc;
  m_dc = nullptr;
  DeleteChildren();
}

UIWindow* UIWindow::FindNextFocusableChild(UIWindow* child) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end() || !child->CanTakeFocus()) return nullptr;
  for (++it; it != m_children.end(); ++it) {
    if ((*it)->CanTakeFocus()) return *it;
  }
  return nullptr;
}

UIWindow* UIWindow::FindPrevFocusableChild(UIWindow* child) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end() || !child->CanTakeFocus()) return nullptr;
  while (it != m_children.begin()) {
    --it;
    if ((*it)->CanTakeFocus()) return *it;
  }
  return nullptr;
}

void UIWindow::InvalidateTree() {
  m_isDirty = 1;
  MarkDirtyBelow();
  OnInvalidateTree();
  for (UIWindow* child : m_children) {
    if (child->m_show != 0) child->InvalidateTree();
  }
}

void UIWindow::ResetStateTree() {
  m_state = 0;
  Invalidate();
  for (UIWindow* child : m_children) child->ResetStateTree();
}

void UIWindow::SendMessageToChildren(int message) {
  HandleMessage(nullptr, message, 0, 0, 0, 0);
  for (UIWindow* child : m_children) child->HandleMessage(nullptr, message, 0, 0, 0, 0);
}
