#include "ui/scrollwnd.h"

#include <algorithm>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/scrollbar.h"
#include "ui/scrollextent.h"

bool UIScrollWnd::IsBar(const UIWindow* child) const { return child == m_hBar || child == m_vBar; }

UIScrollWnd::UIScrollWnd(int width, int height, uint8_t renderMode) : UIWindow(renderMode) {
  UIWindow::Resize(width, height);
  OnCreate(width, height);
}

UIScrollWnd::~UIScrollWnd() {
  for (UIScrollBar** bar : {&m_hBar, &m_vBar}) {
    if (!*bar) continue;
    UIWindow::RemoveChild(*bar, false);
    delete *bar;
    *bar = nullptr;
  }
  m_contentPos.clear();
}

void UIScrollWnd::OnCreate(int width, int height) {
  m_hBar = new UIScrollBar();
  m_hBar->Create(0, height - kBarThickness, UIScrollBar::kHorizontal, width - kBarThickness);
  m_vBar = new UIScrollBar();
  m_vBar->Create(width - kBarThickness, 0, UIScrollBar::kVertical, height - kBarThickness);
  UIWindow::AddChild(m_hBar);
  UIWindow::AddChild(m_vBar);
}

void UIScrollWnd::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  if (m_vBar) {
    m_vBar->Resize(kBarThickness, height - kBarThickness);
    m_vBar->Move(width - kBarThickness, 0);
  }
  if (m_hBar) {
    m_hBar->Resize(width - kBarThickness, kBarThickness);
    m_hBar->Move(0, height - kBarThickness);
  }
  RecomputeExtent();
}

void UIScrollWnd::AddChild(UIWindow* child) {
  if (!child) return;
  // The bars leave the list and come back after the child, so they are drawn over the content and
  // hit first.
  for (UIScrollBar* bar : {m_hBar, m_vBar}) {
    if (bar) m_children.remove(bar);
  }
  UIWindow::AddChild(child);
  for (UIScrollBar* bar : {m_hBar, m_vBar}) {
    if (bar) m_children.push_back(bar);
  }
  for (UIWindow* each : m_children) {
    if (!IsBar(each)) m_contentPos[each] = {each->GetX(), each->GetY()};
  }
  RecomputeExtent();
}

void UIScrollWnd::MoveChild(UIWindow* child, int x, int y) {
  if (!child) return;
  child->Move(x, y);
  m_contentPos[child] = {x, y};
  RecomputeExtent();
}

void UIScrollWnd::RemoveChild(UIWindow* child, bool deleteChild) {
  // A child that goes is never left behind in the positions, which Render moves, bars or not.
  if ((m_hBar && m_vBar) || deleteChild) m_contentPos.erase(child);
  UIWindow::RemoveChild(child, deleteChild);
}

void UIScrollWnd::ClearContent() {
  m_hOffset = m_vOffset = 0;
  m_contentPos.clear();
  DeleteChildren();
  m_hBar = m_vBar = nullptr;
}

void UIScrollWnd::DeleteScrollBars() {
  for (UIScrollBar** bar : {&m_hBar, &m_vBar}) {
    if (!*bar) continue;
    UIScrollWnd::RemoveChild(*bar, false);
    delete *bar;
    *bar = nullptr;
  }
}

void UIScrollWnd::RecomputeExtent() {
  if (!m_hBar || !m_vBar) return;
  int right = 0, bottom = 0;
  for (const auto& [child, pos] : m_contentPos) {
    if (child->GetShow() == 0) continue;
    right = std::max(right, pos.x + child->GetWidth());
    bottom = std::max(bottom, pos.y + child->GetHeight());
  }
  const ScrollExtent e = ComputeScrollExtent(m_w, m_h, right, bottom);
  m_viewWidth = e.viewWidth;
  m_viewHeight = e.viewHeight;
  m_contentWidth = e.contentWidth;
  m_contentHeight = e.contentHeight;
  m_hBarShown = e.horizontalShown ? 1 : 0;
  m_vBarShown = e.verticalShown ? 1 : 0;
  if (m_hBarShown) {
    m_hBar->Resize(m_viewWidth, kBarThickness);
    m_hOffset = m_hBar->FitToContent(m_hOffset, m_viewWidth, m_contentWidth);
  } else {
    m_hOffset = 0;
  }
  if (m_vBarShown) {
    m_vBar->Resize(kBarThickness, m_viewHeight);
    m_vOffset = m_vBar->FitToContent(m_vOffset, m_viewHeight, m_contentHeight);
  } else {
    m_vOffset = 0;
  }
  m_hBar->SetShow(m_hBarShown);
  m_vBar->SetShow(m_vBarShown);
}

int64_t UIScrollWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  bool vertical = true;
  int delta = 0;
  switch (message) {
    case kWndMsgScrollVertical: delta = static_cast<int>(a1); break;
    case kWndMsgScrollHorizontal: vertical = false, delta = static_cast<int>(a1); break;
    case kWndMsgScrollUp: delta = -1; break;
    case kWndMsgScrollDown: delta = 1; break;
    case kWndMsgScrollLeft: vertical = false, delta = -1; break;
    case kWndMsgScrollRight: vertical = false, delta = 1; break;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  int& offset = vertical ? m_vOffset : m_hOffset;
  const int moved = vertical ? ScrollOffsetBy(offset, delta, m_contentHeight, m_viewHeight)
                             : ScrollOffsetBy(offset, delta, m_contentWidth, m_viewWidth);
  if (UIScrollBar* bar = vertical ? m_vBar : m_hBar) {
    bar->SetPos(offset);
    bar->Invalidate();
  }
  Invalidate();
  return moved;
}

void UIScrollWnd::OnMouseWheel(int delta) {
  if (!m_vBarShown) return;
  HandleMessage(m_vBar, kWndMsgScrollVertical, delta < 0 ? 3 : -3, 0, 0, 0);
}

bool UIScrollWnd::RenderContentChild(UIWindow* child, bool force) {
  const int x = child->GetX(), y = child->GetY(), w = child->GetWidth(), h = child->GetHeight();
  if (x + w <= 0 || x >= m_w || y + h <= 0 || y >= m_h) return false;
  // The child redraws when dirty and composes its own children; what it then copies with the colour
  // key is replaced by the opaque copy of its inside part: content paints its own background.
  if (!child->Render(force)) return false;
  CDCBitmap* source = child->GetSurface();
  if (m_dc && source) {
    const int dx = std::max(0, x), dy = std::max(0, y);
    m_dc->CopyFrom(dx, dy, std::max(0, -x), std::max(0, -y), std::min(m_w, x + w) - dx, std::min(m_h, y + h) - dy,
                   source);
  }
  return true;
}

bool UIScrollWnd::Render(bool force) {
  for (const auto& [child, pos] : m_contentPos) child->Move(pos.x - m_hOffset, pos.y - m_vOffset);
  if (IsDirty()) {
    OnDraw();
    ClearDirtyMark();
    force = true;
  }
  SetDirtyBelow(false);
  bool changed = false;
  for (UIWindow* child : m_children) {
    if (child->GetShow() != 1) {
      if (IsDirtyOrBelow(child)) SetDirtyBelow(true);
      continue;
    }
    if (IsBar(child) ? child->Render(force) : RenderContentChild(child, force)) changed = true;
    if (IsDirtyOrBelow(child)) SetDirtyBelow(true);
  }
  if (m_parent && m_parent->GetRenderMode() == kSurfaceMode && (force || changed)) {
    if (CDCBitmap* target = m_parent->GetSurface(); target && m_dc) target->DrawBitmap(m_x, m_y, m_w, m_h, m_dc);
    return true;
  }
  return false;
}
