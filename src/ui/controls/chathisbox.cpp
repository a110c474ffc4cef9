#include "ui/controls/chathisbox.h"

UIChatHisBox::UIChatHisBox() {
  m_rowHeight = kRowHeight;
  const auto limit = static_cast<size_t>(kLineLimit);
  m_rowColors.reserve(limit);
  m_rowExtras.reserve(limit);
  m_sourceLines.reserve(limit);
  m_sourceColors.reserve(limit);
  m_sourceExtras.reserve(limit);
}

void UIChatHisBox::Init(int x, int y, int width, int height, int) { UIListBox::Init(x, y, width, height, 1); }

void UIChatHisBox::ResetContent() {
  UIListBox::ResetContent();
  m_rowColors.clear();
  m_rowExtras.clear();
}

void UIChatHisBox2::Init(int x, int y, int width, int height, int) { UIListBox::Init(x, y, width, height, 0); }
