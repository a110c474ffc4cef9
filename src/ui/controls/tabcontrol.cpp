#include "ui/controls/tabcontrol.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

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
    m_renameEdit = new UIWindow();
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
  m_renameEdit->Move(kParked, kParked);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (manager->GetFocus() == m_renameEdit) manager->SetFocus(nullptr);
}

void UITabControl::OnLButtonDown(int x, int y) {
  const int index = GetTabAt(x, y);
  if (index < 0) return;
  SetCurTab(index);
  InstanceUIWindowMgr()->SetCapture(this);
}

void UITabControl::OnLButtonUp(int, int) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (manager->GetCapture() == this) manager->ReleaseCapture();
}
