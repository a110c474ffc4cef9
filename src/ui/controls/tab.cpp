#include "ui/controls/tab.h"

#include <algorithm>
#include <cstdio>

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uiwindows.h"

namespace {

// "유저인터페이스\basic_interface\" tab pictures, by tab-set kind.
#define KES_BASIC_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\basic_interface\\"
constexpr const char* kTabPatterns[] = {KES_BASIC_FOLDER "tab_itm_%02d.bmp", KES_BASIC_FOLDER "tab_cmd_%02d.bmp",
                                        KES_BASIC_FOLDER "tab_que_%02d.bmp", KES_BASIC_FOLDER "tab_item_%02d.bmp"};

}  // namespace

int32_t UITab::TabAt(int y) const {
  if (m_tabCount <= 0) return 0;
  const int perTab = m_h / m_tabCount;
  // A strip lower than its tab count has no height per tab: every press is on the first tab.
  if (perTab <= 0) return 0;
  return std::clamp(y / perTab, 0, m_tabCount - 1);
}

void UITab::OnLButtonDown(int, int y) {
  if (!m_parent) return;
  const int32_t index = TabAt(y);
  if (index == m_state) return;
  m_state = index;
  Invalidate();
  m_parent->HandleMessage(this, kWndMsgTabChosen, index, 0, 0, 0);
}

int64_t UITab::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgStateChanged) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  m_state = static_cast<int32_t>(a1);
  Invalidate();
  return 0;
}

std::string UITab::BitmapName() const {
  if (m_kind < 0 || m_kind >= static_cast<int32_t>(std::size(kTabPatterns))) return {};
  char name[128];
  std::snprintf(name, sizeof name, kTabPatterns[m_kind], m_state + 1);
  return name;
}

void UITab::OnDraw() {
  if (CBitmapRes* bitmap = LoadUIBitmap(BitmapName())) DrawBitmap(0, 0, bitmap, true);
}

void UIResizer::SetBitmap(const std::string& name) {
  m_bitmapName = name;
  CBitmapRes* bitmap = LoadServiceBitmap(name);
  m_w = bitmap ? bitmap->GetWidth() : 0;
  m_h = bitmap ? bitmap->GetHeight() : 0;
}

void UIResizer::SetColors(uint32_t lineColor, uint32_t backgroundColor) {
  Invalidate();
  m_lineColor = lineColor;
  m_backColor = backgroundColor;
}

void UIResizer::OnLButtonDown(int x, int y) {
  InstanceUIWindows()->SetCapture(this);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  m_pressX = gx + x;
  m_pressY = gy + y;
  m_pressWidth = m_parent ? m_parent->GetWidth() : 0;
  m_pressHeight = m_parent ? m_parent->GetHeight() : 0;
}

void UIResizer::OnMouseMove(int x, int y) {
  if (InstanceUIWindows()->GetCapture() != this) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int dx = gx + x - m_pressX, dy = gy + y - m_pressY;
  int width = m_pressWidth, height = m_pressHeight;
  switch (m_edge) {
    case kEdgeLeft: width -= dx; break;
    case kEdgeRight: width += dx; break;
    case kEdgeTop: height -= dy; break;
    case kEdgeBottom: height += dy; break;
    case kEdgeTopLeft:
      width -= dx;
      height -= dy;
      break;
    case kEdgeTopRight:
      width += dx;
      height -= dy;
      break;
    case kEdgeBottomLeft:
      width -= dx;
      height += dy;
      break;
    case kEdgeBottomRight:
      width += dx;
      height += dy;
      break;
    default: break;
  }
  if (m_parent) m_parent->HandleMessage(this, kWndMsgResize, m_edge, width, height, 0);
}

void UIResizer::OnLButtonUp(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetCapture() != this) return;
  if (m_parent) m_parent->ClampToScreen();
  manager->ReleaseCapture();
}

void UIResizer::OnSetCursor(int, int) {
  // Only called while the pointer is over the grip or the grip holds the capture.
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(2);
}

void UIResizer::OnDraw() {
  if (!m_bitmapName.empty()) {
    if (CBitmapRes* bitmap = LoadUIBitmap(m_bitmapName)) DrawBitmap(0, 0, bitmap, true);
    return;
  }
  ClearDC(m_backColor);
  FillRect(0, 0, m_w, 2, m_lineColor);
}
