#include "windows/content/transmenuwnd.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UITransMenuWnd::kWindowId, UITransMenuWnd);

namespace {

constexpr uint32_t kTransMenuHover = 0xC8C8C8;
constexpr uint32_t kTransMenuHoverText = 0x282828;
constexpr uint32_t kTransMenuText = 0xFFFFFF;
constexpr uint32_t kTransMenuDisabledText = 0x646464;

// An open menu shows again and comes to the front.
UIWindow* OpenTranslucentMenu(UIWindows& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  open->SetShow(1);
  mgr.BringToFront(open);
  return mgr.RegisterWindowOfId(id, open);
}

}  // namespace

WINDOW_OPEN_RULE(UITransMenuWnd::kWindowId, OpenTranslucentMenu);

bool UITransMenuWnd::AddItem(const std::string& name, int32_t value, bool enabled) {
  if (name.size() > kMaxNameBytes) return false;
  m_items.push_back({name, value, enabled});
  int widest = 0;
  for (const Item& item : m_items) {
    widest = std::max(widest, GetTextWidth(item.name.c_str(), 0, 0, kFontHeight, 0));
  }
  const int count = static_cast<int>(m_items.size());
  Resize(kMargin + widest, count * (kMargin / 2 + kFontHeight) + 2 * kMargin);
  return true;
}

void UITransMenuWnd::KeepPanel() {
  m_panel.x = m_x;
  m_panel.y = m_y;
  m_panel.width = m_w;
  m_panel.height = m_h;
  m_panel.unused = 0;
  m_panel.color = kPanelColour;
}

void UITransMenuWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  KeepPanel();
}

void UITransMenuWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  KeepPanel();
}

void UITransMenuWnd::OnCreate(int, int) { KeepPanel(); }

bool UITransMenuWnd::GetBackPanel(UIBackPanel& panel) {
  panel = m_panel;
  return true;
}

int UITransMenuWnd::RowHeight() const {
  return m_items.empty() ? 0 : (m_h - 2 * kMargin) / static_cast<int>(m_items.size());
}

void UITransMenuWnd::OnDraw() {
  ClearDC(kColorKey);
  const int rowHeight = RowHeight();
  for (size_t n = 0; n < m_items.size(); ++n) {
    const int i = static_cast<int>(n);
    const Item& item = m_items[n];
    uint32_t colour = item.enabled ? kTransMenuText : kTransMenuDisabledText;
    if (i == m_hoverRow) {
      FillRect(0, kMargin / 2 * (i - 1) + i * rowHeight + kMargin, m_w, rowHeight + kMargin / 2, kTransMenuHover);
      colour = kTransMenuHoverText;
    }
    TextOut(kMargin, kMargin + i * (rowHeight + kMargin / 2), item.name.c_str(), 0, 0, kFontHeight, colour, 0);
  }
}

int32_t UITransMenuWnd::HoverRowAt(int y) const {
  const int count = static_cast<int>(m_items.size());
  const int rowHeight = RowHeight();
  // No items, or a menu too low for its rows: nothing lies under the pointer (and nothing divides by 0).
  if (count == 0 || rowHeight <= 0) return -1;
  if (y < kMargin || y > kMargin + count * (kMargin / 2 + kFontHeight)) return -1;
  return std::min((y - kMargin) / rowHeight, count - 1);
}

void UITransMenuWnd::OnMouseMove(int, int y) {
  const int32_t row = HoverRowAt(y);
  const bool redraw = row != m_hoverRow && row != -1;
  m_hoverRow = row;
  if (redraw) Invalidate();
}

void UITransMenuWnd::OnLButtonDown(int, int) {
  if (m_hoverRow < 0 || static_cast<size_t>(m_hoverRow) >= m_items.size()) return;
  const Item& item = m_items[static_cast<size_t>(m_hoverRow)];
  if (item.enabled) HandleMessage(this, kWndMsgMenuChosen, item.value, 0, 0, 0);
}

int64_t UITransMenuWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (message == kWndMsgMenuChosen) {
    UIWindows* windows = m_choiceTarget != kWindowIdNone ? InstanceUIWindows() : nullptr;
    if (UIWindow* target = windows ? windows->FindWindowById(m_choiceTarget) : nullptr) {
      target->HandleMessage(this, kWndMsgMenuChosen, a1, 0, 0, 0);
    }
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
