#include "ui/controls/tabcontrol.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editvariants.h"
#include "ui/language.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kTabBoxWidth = 280;
constexpr int kTabBoxHeight = 120;

}  // namespace

void UITabControl::Create(int32_t layoutKind, int32_t thickness, int32_t padding, int32_t equalSize, uint8_t secondFlag,
                          uint8_t renamable, uint32_t selectedBack, uint32_t unselectedBack, uint32_t selectedFrame,
                          uint32_t unselectedFrame, uint32_t selectedText, uint32_t unselectedText) {
  OnCreate(0, 0);
  m_layoutKind = layoutKind;
  m_thickness = thickness;
  m_padding = padding;
  m_equalSize = equalSize;
  m_secondFlag = secondFlag;
  m_renamable = renamable;
  m_selectedBack = selectedBack ? selectedBack : kDefaultBackground;
  m_unselectedBack = unselectedBack ? unselectedBack : kDefaultBackground;
  m_selectedFrame = selectedFrame ? selectedFrame : kDefaultFrame;
  m_unselectedFrame = unselectedFrame ? unselectedFrame : kDefaultFrame;
  m_selectedText = selectedText;
  m_unselectedText = unselectedText;
  m_tabNames.clear();
  m_tabColors.clear();
  m_tabSizes.clear();
  m_selected = 0;
  m_fontHeight = 12;
  RecomputeTabSizes();
  if (!m_renameEdit) {
    m_renameEdit = new UIEditCtrl2();
    m_renameEdit->Create(kRenameWidth, kRenameHeight);
    m_renameEdit->Move(kParked, kParked);
    AddChild(m_renameEdit);
  }
}

int UITabControl::TextExtent(const std::string& name) {
  if (IsHorizontal()) return GetTextWidth(name.c_str(), 0, 0, m_fontHeight, 0);
  return GetVerticalTextHeight(name.c_str(), 0, 0, m_fontHeight);
}

void UITabControl::AddTab(const std::string& name) {
  m_selected = 0;
  m_tabNames.push_back(name);
  m_tabColors.push_back(-1);
  m_tabSizes.push_back(TextExtent(name) + m_padding);
  RecomputeTabSizes();
}

void UITabControl::RecomputeTabSizes() {
  if (m_equalSize && !m_tabNames.empty()) {
    int largest = 0;
    for (const std::string& name : m_tabNames) largest = std::max(largest, TextExtent(name) + m_padding);
    std::fill(m_tabSizes.begin(), m_tabSizes.end(), largest);
  }
  ResizeToTabs();
}

void UITabControl::ResizeToTabs() {
  int length = 0;
  for (int32_t size : m_tabSizes) length += size - 1;
  if (IsHorizontal()) Resize(length + 1, m_thickness + 1);
  else Resize(m_thickness + 1, length + 1);
  Invalidate();
}

void UITabControl::RemoveTab(int index) {
  EndRename();
  if (index < 0 || index >= GetTabCount()) return;
  const auto at = static_cast<ptrdiff_t>(index);
  m_tabNames.erase(m_tabNames.begin() + at);
  m_tabColors.erase(m_tabColors.begin() + at);
  m_tabSizes.erase(m_tabSizes.begin() + at);
  m_selected = 0;
  RecomputeTabSizes();
}

int UITabControl::GetTabAt(int x, int y) const {
  int rest = IsHorizontal() ? x : y;
  if (rest < 0) return -1;  // before the strip: no tab (the walk below would answer the first)
  for (size_t i = 0; i < m_tabSizes.size(); ++i) {
    rest -= m_tabSizes[i];
    if (rest < 0) return static_cast<int>(i);
  }
  return -1;
}

void UITabControl::SetCurTab(int index) {
  if (index >= 0 && index < GetTabCount() && index != m_selected) m_selected = index;
  if (m_renameEdit) m_renameEdit->Move(kParked, kParked);
  if (m_parent) {
    m_parent->HandleMessage(this, kWndMsgTabChosen, m_selected, 0, 0, 0);
    m_parent->Invalidate();
  }
  Invalidate();
}

void UITabControl::EndRename() {
  if (!m_renameEdit) return;
  m_renameEdit->SetText("");
  m_renameEdit->Move(kParked, kParked);
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetFocus() == m_renameEdit) manager->SetFocus(nullptr);
}

void UITabControl::OnLButtonDown(int x, int y) {
  const int index = GetTabAt(x, y);
  if (index < 0) return;
  if (m_renameEdit) m_renameEdit->SetText("");
  SetCurTab(index);
  InstanceUIWindows()->SetCapture(this);
}

void UITabControl::OnLButtonUp(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetCapture() == this) manager->ReleaseCapture();
}

bool UITabControl::IsRenaming() const { return m_renameEdit && m_renameEdit->GetX() != kParked; }

int UITabControl::TabStart(int index) const {
  int start = 0;
  for (int i = 0; i < index && i < GetTabCount(); ++i) start += m_tabSizes[static_cast<size_t>(i)] - 1;
  return start;
}

void UITabControl::OnMouseMove(int x, int y) {
  if (InstanceUIWindows()->GetCapture() != this) return;
  const bool nothingStored = m_lastDragX == 0 && m_lastDragY == 0;
  if (!nothingStored && m_lastDragX - x <= kDragStep && m_lastDragY - y <= kDragStep) return;
  m_lastDragX = x;
  m_lastDragY = y;
  if (m_parent) m_parent->HandleMessage(this, kWndMsgTabIndex, m_selected, 0, 0, 0);
}

void UITabControl::OnLButtonDblClk(int, int) {
  if (!IsHorizontal() || !m_renamable || !m_renameEdit) return;
  if (m_selected < 0 || m_selected >= GetTabCount()) return;
  const int length = m_tabSizes[static_cast<size_t>(m_selected)];
  m_renameEdit->SetText(m_tabNames[static_cast<size_t>(m_selected)].c_str());
  m_renameEdit->Resize(length - 4, m_h - 2);
  m_renameEdit->Move(TabStart(m_selected) + 2, 2);
  InstanceUIWindows()->SetFocus(m_renameEdit);
}

int64_t UITabControl::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgEnter) return 0;
  if (!m_renameEdit || sender != m_renameEdit || !IsRenaming()) {
    return m_parent ? m_parent->HandleMessage(this, message, a1, a2, a3, a4) : 0;
  }
  if (a1 != 1 && !AcceptRename()) return 0;
  EndRename();
  Invalidate();
  return 0;
}

bool UITabControl::AcceptRename() {
  const std::string name = m_renameEdit->GetText();
  if (name.empty()) return false;  // the edit stays open
  const int parentWidth = m_parent ? m_parent->GetWidth() : 0;
  const int64_t needed = static_cast<int64_t>(TextExtent(name) + m_padding) * GetTabCount();
  if (needed >= parentWidth - kRenameReserve || m_selected < 0 || m_selected >= GetTabCount()) {
    InstanceUIWindows()->MessageBox(GetMsgString(kMsgNameTooLong), 0, 1, 0, 0, UIMessageBox::kKoreanCaption,
                                    kTabBoxWidth, kTabBoxHeight, 0);
    return true;
  }
  const int formerWidth = m_w;
  const size_t tab = static_cast<size_t>(m_selected);
  m_tabNames[tab] = name;
  m_tabSizes[tab] = TextExtent(name) + m_padding;
  RecomputeTabSizes();
  if (m_parent) {
    m_parent->HandleMessage(this, kWndMsgBeforeDraw, reinterpret_cast<intptr_t>(m_tabNames[tab].c_str()), m_selected,
                            m_w < formerWidth ? formerWidth : 0, 0);
  }
  return true;
}

// ---- drawing ----

void UITabControl::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent) m_parent->HandleMessage(this, kWndMsgBeforeDraw, 0, 0, 0, 0);
  for (int i = 0; i < GetTabCount(); ++i) DrawTab(i);
}

void UITabControl::DrawTabBorder(int x, int y, int width, int height, uint32_t colour) {
  switch (m_layoutKind) {
    case 0:  // open to the right
      FillRect(x, y + 1, 1, height - 2, colour);
      FillRect(x + 1, y, width - 1, 1, colour);
      FillRect(x + 1, y + height - 1, width - 1, 1, colour);
      break;
    case 2:  // open to the left
      FillRect(x + width - 1, y + 1, 1, height - 2, colour);
      FillRect(x, y, width - 1, 1, colour);
      FillRect(x, y + height - 1, width - 1, 1, colour);
      break;
    case 3:  // open upward
      FillRect(x + 1, y + height - 1, width - 2, 1, colour);
      FillRect(x, y, 1, height - 1, colour);
      FillRect(x + width - 1, y, 1, height - 1, colour);
      break;
    default:  // open downward
      FillRect(x + 1, y, width - 2, 1, colour);
      FillRect(x, y + 1, 1, height - 1, colour);
      FillRect(x + width - 1, y + 1, 1, height - 1, colour);
      break;
  }
}

void UITabControl::DrawTab(int index) {
  const size_t i = static_cast<size_t>(index);
  const bool current = index == m_selected;
  const int s = TabStart(index);
  const int length = m_tabSizes[i];
  const int thickness = IsHorizontal() ? m_h : m_w;
  // The current tab's rectangle; the others step back one pixel from the outer edge.
  int x = 0, y = 0, w = 0, h = 0;
  if (IsHorizontal()) {
    x = s;
    w = length;
    y = !current && m_layoutKind == 1 ? 1 : 0;
    h = !current && m_layoutKind == 3 ? thickness - 1 : thickness;
  } else {
    y = s;
    h = length;
    x = !current && m_layoutKind == 0 ? 1 : 0;
    w = !current && m_layoutKind == 2 ? thickness - 1 : thickness;
  }
  if (!m_secondFlag) {
    const int32_t own = m_tabColors[i];
    const uint32_t fill = own != -1 ? static_cast<uint32_t>(own) : current ? m_selectedBack : m_unselectedBack;
    switch (m_layoutKind) {
      case 0: FillRect(x + 1, y + 1, w - 1, h - 2, fill); break;
      case 2: FillRect(x, y + 1, w - 1, h - 2, fill); break;
      case 3: FillRect(x + 1, y, w - 2, h - 1, fill); break;
      default: FillRect(x + 1, y + 1, w - 2, h - 1, fill); break;
    }
  }
  DrawTabBorder(x, y, w, h, current ? m_selectedFrame : m_unselectedFrame);
  if (!current) {
    // The content side of another tab is closed in the current border colour.
    switch (m_layoutKind) {
      case 0: FillRect(thickness - 1, s, 1, length, m_selectedFrame); break;
      case 2: FillRect(0, s, 1, length, m_selectedFrame); break;
      case 3: FillRect(s, 0, length, 1, m_selectedFrame); break;
      default: FillRect(s, thickness - 1, length, 1, m_selectedFrame); break;
    }
  }
  const char* name = m_tabNames[i].c_str();
  const uint32_t colour = current ? m_selectedText : m_unselectedText;
  const int shift = current ? 0 : 1;
  if (IsHorizontal()) {
    const int rest = length - GetTextWidth(name, 0, 0, m_fontHeight, 0);
    TextOut(s + rest / 2 + rest % 2, (thickness - 12) / 2 + shift, name, 0, 0, m_fontHeight, colour, 0);
  } else {
    const int rest = length - GetVerticalTextHeight(name, 0, 0, m_fontHeight);
    TextOutVertical((thickness - 12) / 2 + shift, s + rest / 2 + rest % 2, name, 0, 0, m_fontHeight, colour);
  }
}
