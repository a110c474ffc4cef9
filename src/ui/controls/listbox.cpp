#include "ui/controls/listbox.h"

#include <algorithm>
#include <cstring>

#include "ui/controls/scrollbar.h"

void UIListBoxBase::OnCreate(int width, int height) {
  // A second Init makes the bars anew.
  if (m_vertBar) RemoveChild(m_vertBar, true);
  if (m_horzBar) RemoveChild(m_horzBar, true);
  m_vertBar = new UIScrollBar();
  m_vertBar->Create(width - m_vertBar->GetThickness(), 0, UIScrollBar::kVertical, height);
  AddChild(m_vertBar);
  m_horzBar = new UIScrollBar();
  m_horzBar->Create(0, height - m_horzBar->GetThickness(), UIScrollBar::kHorizontal,
                    std::max(0, width - m_vertBar->GetThickness()));
  AddChild(m_horzBar);
}

void UIListBoxBase::Init(int x, int y, int width, int height, int transparent) {
  m_transparent = static_cast<uint8_t>(transparent & 0xFF);
  UIWindow::Resize(width, height);
  Move(x, y);
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UIListBoxBase::UpdateScrollBar() {
  const int visible = GetVisibleRows();
  const int count = GetRowCount();
  int range = 0;
  if (count > visible) {
    m_vertScrollEnabled = 1;
    range = count - visible + m_extraRows;
  } else {
    m_vertScrollEnabled = 0;
  }
  if (m_vertBar) m_vertBar->SetRange(range, visible, count);
}

int UIListBoxBase::HitTestRow(int x, int y) {
  if (x < 0 || y < 0 || x >= m_w || y >= m_h || !IsEnabledForHitTest() || m_rowHeight <= 0) return -1;
  const int row = y / m_rowHeight + m_vertScrollPos;
  return row < GetRowCount() ? row : -1;
}

void UIListBoxBase::NoteRowAdded(const std::string& text) {
  m_maxRowWidth = std::max(m_maxRowWidth, GetTextWidth(text.c_str(), 0, 0, kFontHeight, 0));
  UpdateScrollBar();
}

void UIListBoxBase::ResetFields() {
  m_curSel = -1;
  m_vertScrollPos = 0;
  m_horzScrollPos = 0;
  m_maxRowWidth = 0;
  m_vertScrollEnabled = 0;
  m_extraRows = 0;
}

void UIListBox::AddString(const char* text) {
  m_rows.emplace_back(text ? text : "");
  NoteRowAdded(m_rows.back());
}

void UIListBox::ResetContent() {
  ResetFields();
  m_rows.clear();
  UpdateScrollBar();
  Invalidate();
}

int UIListBox::GetAllRowsLength() const {
  size_t length = 0;
  for (const std::string& row : m_rows) length += row.size();
  return static_cast<int>(length);
}

bool UIListBox::GetAllRowsText(char* buffer, int length) const {
  if (!buffer) return false;
  // Never more than the rows hold, whatever the caller asks for.
  const size_t wanted = length > 0 ? static_cast<size_t>(length) : static_cast<size_t>(GetAllRowsLength());
  size_t written = 0;
  for (const std::string& row : m_rows) {
    if (written >= wanted) break;
    const size_t n = std::min(row.size(), wanted - written);
    std::memcpy(buffer + written, row.data(), n);
    written += n;
  }
  return true;
}

void UIListBoxEx::AddString(const char* text, uint32_t color) {
  const int index = static_cast<int>(m_rows.size());
  m_rows[index] = Row{text ? text : "", color};
  NoteRowAdded(m_rows[index].text);
}

void UIListBoxEx::ResetContent() {
  ResetFields();
  m_rows.clear();
}

void UIListBoxID::AddString(const char* text, int32_t id) {
  const int index = static_cast<int>(m_rows.size());
  m_rows[index] = Row{id, text ? text : ""};
  NoteRowAdded(m_rows[index].text);
}

void UIListBoxID::ResetContent() {
  ResetFields();
  m_rows.clear();
}

void UIListBoxNavi::AddString(const char* text) {
  m_rowFlags.push_back(0);
  UIListBox::AddString(text);
}

void UIListBoxNavi::ResetContent() {
  ResetFields();
  m_rows.clear();
  m_rowFlags.clear();
  m_rowNumberOffset = -1;
  UpdateScrollBar();
}

void UIListBoxNavi::SetRowFlag(int rowNumber, int32_t flag) {
  const int index = rowNumber + m_rowNumberOffset;
  if (index < 0 || index >= static_cast<int>(m_rowFlags.size())) return;
  m_rowFlags[static_cast<size_t>(index)] = flag;
  Invalidate();
}

void UIListBoxNavi::ClearRowFlags() {
  std::fill(m_rowFlags.begin(), m_rowFlags.end(), 0);
  Invalidate();
}

bool UIListBoxTitle::IsMarked(int32_t id) const {
  return m_markedIds && std::find(m_markedIds->begin(), m_markedIds->end(), id) != m_markedIds->end();
}

void UIServerListBox::AddString(const char* text) {
  m_tooltips.emplace_back();
  UIListBox::AddString(text);
}

void UIServerListBox::ResetContent() {
  m_tooltips.clear();
  UIListBox::ResetContent();
}

void UIServerListBox::SetRowTooltip(int row, const std::string& text) {
  if (row >= 0 && row < static_cast<int>(m_tooltips.size())) m_tooltips[static_cast<size_t>(row)] = text;
}

const std::string& UIServerListBox::GetRowTooltip(int row) const {
  static const std::string kEmpty;
  return row >= 0 && row < static_cast<int>(m_tooltips.size()) ? m_tooltips[static_cast<size_t>(row)] : kEmpty;
}
