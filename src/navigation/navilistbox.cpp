#include "navigation/navilistbox.h"

#include <algorithm>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/uipath.h"

namespace {

struct KindIcon {
  int32_t kind;
  const char* name;
};
constexpr KindIcon kKindIcons[] = {
    {UIListBox_NaviSearch::kKindMap, "icon_list_map.bmp"},
    {UIListBox_NaviSearch::kKindNpc, "icon_list_npc.bmp"},
    {UIListBox_NaviSearch::kKindMonster, "icon_list_mob.bmp"},
    {UIListBox_NaviSearch::kKindStart, "icon_list_Start.bmp"},
    {UIListBox_NaviSearch::kKindLeg, "icon_list_Riute.bmp"},
    {UIListBox_NaviSearch::kKindDestination, "icon_list_Target.bmp"},
};
constexpr const char* kListFolder = "navigation_interface3\\";
constexpr int kNaviBarThickness = 12;

}  // namespace

const char* UIListBox_NaviSearch::IconName(int32_t kind) {
  for (const KindIcon& icon : kKindIcons) {
    if (icon.kind == kind) return icon.name;
  }
  return nullptr;
}

void UIListBox_NaviSearch::OnCreate(int width, int height) {
  if (m_vertBar) RemoveChild(m_vertBar, true);
  if (m_horzBar) RemoveChild(m_horzBar, true);
  m_vertBar = new UIScrollBar_Navi();
  m_vertBar->Create(width - UIScrollBar_Navi::kCap, 0, UIScrollBar::kVertical, height);
  AddChild(m_vertBar);
  m_horzBar = new UIScrollBar();
  m_horzBar->Create(0, height - kBarThickness, UIScrollBar::kHorizontal, std::max(0, width - kBarThickness));
  AddChild(m_horzBar);
}

void UIListBox_NaviSearch::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  if (m_vertBar) {
    m_vertBar->Resize(kNaviBarThickness, height);
    m_vertBar->Move(width - kBarThickness, 0);
  }
  if (m_horzBar) {
    m_horzBar->Resize(width - kBarThickness, kNaviBarThickness);
    m_horzBar->Move(0, height - kBarThickness);
  }
  UpdateScrollBar();
}

void UIListBox_NaviSearch::OnDraw() {
  ClearBackground();
  FillRect(m_w - 1, 0, 1, m_h, kRuleColour);
  uint32_t colour = 0;
  for (int row = m_vertScrollPos, end = LastDrawnRow(); row < end; ++row) {
    const int y = (row - m_vertScrollPos) * m_rowHeight;
    if (row == m_curSel) FillRect(0, y, m_w, m_rowHeight - 1, m_selectionColor);
    int x = 3 - m_horzScrollPos;
    const int32_t kind = static_cast<size_t>(row) < m_kinds.size() ? m_kinds[static_cast<size_t>(row)] : 0;
    if (const char* icon = IconName(kind))
      DrawBitmap(x, y, LoadUIBitmap(std::string(kUIFolder) + kListFolder + icon), true);
    if (kind > 0) x += kIconGap;
    TextOutColorCodedAt(x, y, m_rows[static_cast<size_t>(row)].c_str(), 0, colour, 0, kFontHeight, false);
  }
}

void UIListBox_NaviSearch::OnLButtonDown(int x, int y) {
  m_curSel = HitTestRow(x, y);
  Invalidate();
  if (m_curSel != -1 && m_parent) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_curSel, 0, 0);
}

void UIListBox_NaviSearch::OnMouseWheel(int delta) {
  if (!m_vertScrollEnabled || delta == 0) return;
  HandleMessage(m_vertBar, kWndMsgScrollVertical, delta > 0 ? -kWheelRows : kWheelRows, 0, 0, 0);
}

int64_t UIListBox_NaviSearch::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message == kWndMsgScrollVertical || message == kWndMsgScrollUp || message == kWndMsgScrollDown) {
    return ScrollRows(message, static_cast<int>(a1));
  }
  return UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIListBox_NaviSearch::ResetContent() {
  UIListBox::ResetContent();
  m_kinds.clear();
}

void UIListBox_NaviSearch::AddRow(const char* text, int32_t kind) {
  m_kinds.push_back(kind);
  AddString(text);
  Invalidate();
}
