#include "ui/controls/listbox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/file/diskpath.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "platform/files.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/scrollbar.h"
#include "ui/itemlinkview.h"
#include "ui/uiwindows.h"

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

void UIListBoxBase::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  if (m_vertBar) {
    m_vertBar->Resize(m_vertBar->GetThickness(), height);
    m_vertBar->Move(width - kBarThickness, 0);
  }
  if (m_horzBar) {
    m_horzBar->Resize(width - kBarThickness, m_horzBar->GetThickness());
    m_horzBar->Move(0, height - kBarThickness);
  }
  UpdateScrollBar();
  if (ResetsTopOnResize()) m_vertScrollPos = 0;
}

void UIListBoxBase::Init(int x, int y, int width, int height, int transparent) {
  m_transparent = static_cast<uint8_t>(transparent & 0xFF);
  UIWindow::Resize(width, height);
  Move(x, y);
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UIListBoxBase::UpdateScrollBar() { FitScrollBar(GetRowCount()); }

void UIListBoxBase::FitScrollBar(int count) {
  const int visible = GetVisibleRows();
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

bool UIListBoxBase::SelectionValue(intptr_t& value) const {
  value = m_curSel;
  return m_curSel != -1;
}

void UIListBoxBase::OnLButtonDown(int x, int y) {
  m_curSel = HitTestRow(x, y);
  Invalidate();
}

void UIListBoxBase::OnLButtonDblClk(int, int) {
  intptr_t value = 0;
  if (!m_parent || !SelectionValue(value)) return;
  m_parent->HandleMessage(this, kWndMsgCommand, m_id, value, 0, 0);
}

void UIListBoxBase::OnMouseWheel(int delta) {
  if (!m_vertScrollEnabled) return;
  HandleMessage(m_vertBar, kWndMsgScrollVertical, delta < 0 ? kWheelRows : -kWheelRows, 0, 0, 0);
}

void UIListBoxBase::InvalidateAfterScroll() {
  if (m_transparent && m_parent) m_parent->Invalidate();
}

int UIListBoxBase::ScrollRows(int message, int amount) {
  const int old = m_vertScrollPos;
  const int visible = GetVisibleRows();
  int top = old + amount;
  if (message == kWndMsgScrollUp) top = old - visible + 1;
  if (message == kWndMsgScrollDown) top = old + visible - 1;
  top = std::max(top, 0);
  const int limit = std::max(GetRowCount() + m_extraRows - visible, 0);
  return ScrollTo(m_vertScrollPos, m_vertBar, std::min(top, limit));
}

int UIListBoxBase::ScrollPixels(int message, int amount) {
  const int old = m_horzScrollPos;
  int offset = old + amount;
  if (message == kWndMsgScrollLeft) offset = old - kHorizontalStep;
  if (message == kWndMsgScrollRight) offset = old + kHorizontalStep;
  offset = std::max(offset, 0);
  // The limit may be negative (a content narrower than the box); the offset follows it then.
  const int limit = m_maxRowWidth + 16 * m_vertScrollEnabled - m_w;
  if (offset > limit) offset = limit;
  return ScrollTo(m_horzScrollPos, m_horzBar, offset);
}

int UIListBoxBase::ScrollTo(int& position, UIScrollBar* bar, int to) {
  const int old = position;
  position = to;
  if (bar) {
    bar->SetPos(to);
    bar->Invalidate();
  }
  Invalidate();
  InvalidateAfterScroll();
  return to - old;
}

void UIListBoxBase::MoveSelection(int message, int row) {
  const int count = GetRowCount();
  int selected = m_curSel;
  if (message == kWndMsgUp) selected = std::max(selected - 1, 0);
  if (message == kWndMsgDown) selected = selected + 1;
  if (message == kWndMsgSelectRow) selected = std::max(row, 0);
  // On an empty list there is no last row to stop at.
  if (message != kWndMsgUp && count > 0) selected = std::min(selected, count - 1);
  m_curSel = selected;
  // The view moves one row toward the selection.
  if (selected < m_vertScrollPos) {
    HandleMessage(this, kWndMsgScrollVertical, -1, 0, 0, 0);
  } else if (message != kWndMsgUp && selected > m_vertScrollPos + GetVisibleRows() - 1) {
    HandleMessage(this, kWndMsgScrollVertical, 1, 0, 0, 0);
  }
  Invalidate();
  UpdateScrollBar();
}

int64_t UIListBoxBase::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgScrollVertical:
    case kWndMsgScrollUp:
    case kWndMsgScrollDown: return ScrollRows(message, static_cast<int>(a1));
    case kWndMsgScrollHorizontal:
    case kWndMsgScrollLeft:
    case kWndMsgScrollRight: return ScrollPixels(message, static_cast<int>(a1));
    case kWndMsgUp:
    case kWndMsgDown:
    case kWndMsgSelectRow: MoveSelection(message, static_cast<int>(a1)); return 0;
    case kWndMsgTextLeftClick:
      if (!ShowsLinkedItems()) break;
      ShowLinkedItem(this, reinterpret_cast<const CItemRecord*>(a3), a4);
      return 0;
    default: break;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIListBoxBase::ClearBackground() { ClearTo(m_backRed | (m_backGreen << 8) | (m_backBlue << 16)); }

void UIListBoxBase::ClearTo(uint32_t colour) {
  if (m_transparent) {
    ClearDC(kColorKey);
    if (m_parent) m_parent->Invalidate();
  } else {
    ClearDC(colour);
  }
}

int UIListBoxBase::LastDrawnRow() const {
  return std::min(GetRowCount(), m_vertScrollPos + GetVisibleRows() - m_extraRows);
}

void UIListBoxBase::DrawRow(int slot, int, const std::string& text, uint32_t& colour, bool centred, bool filled,
                            uint32_t fillColour) {
  const int top = slot * m_rowHeight;
  if (filled) FillRect(0, top, m_w, m_rowHeight - 1, fillColour);
  int y = top;
  if (centred) {
    const int textHeight = GetTextHeight(text.c_str(), 0, 0, kFontHeight, 0);
    y = top + static_cast<int>((m_rowHeight - textHeight) * 0.5);
  }
  TextOutColorCodedAt(3 - m_horzScrollPos, y, text.c_str(), 0, colour, 0, kFontHeight, false);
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

void UIListBox::OnDraw() {
  ClearBackground();
  uint32_t colour = m_textColor;
  for (int row = m_vertScrollPos, end = LastDrawnRow(); row < end; ++row) {
    const std::string& text = m_rows[static_cast<size_t>(row)];
    DrawRow(row - m_vertScrollPos, row, text, colour, m_centerRows != 0, row == m_curSel, m_selectionColor);
  }
}

int UIListBox::WriteLinesToFile(const char* path) const {
  if (!path || !*path) return 0;
  std::string bytes;
  for (const std::string& row : m_rows) {
    bytes += row;
    bytes += "\r\n";
  }
  return plat::WriteFileAtomically(DiskPathOf(path), bytes.data(), bytes.size()) ? 1 : 0;
}

void UIListBox::AddString(const char* text) { AddRow(text ? text : ""); }

void UIListBox::AddRow(std::string text) {
  m_rows.push_back(std::move(text));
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

void UIListBoxEx::InvalidateAfterScroll() {
  UIListBoxBase::InvalidateAfterScroll();
  if (UIWindow* root = GetRootWindow(); root && root != this) root->Invalidate();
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

bool UIListBoxID::SelectionValue(intptr_t& value) const {
  const auto it = m_rows.find(m_curSel);
  if (m_curSel == -1 || it == m_rows.end()) return false;
  value = it->second.id;
  return true;
}

void UIListBoxID::InvalidateAfterScroll() {
  UIListBoxBase::InvalidateAfterScroll();
  if (UIWindow* root = GetRootWindow(); root && root != this) root->Invalidate();
}

void UIListBoxID::OnDraw() {
  ClearBackground();
  uint32_t colour = 0;
  for (int row = m_vertScrollPos, end = LastDrawnRow(); row < end; ++row) {
    const auto it = m_rows.find(row);
    if (it == m_rows.end()) continue;
    const bool selected = row == m_curSel;
    const bool marked = !selected && IsMarkedRow(it->second.id);
    DrawRow(row - m_vertScrollPos, row, it->second.text, colour, false, selected || marked,
            selected ? m_selectionColor : MarkedColour());
  }
}

void UIListBoxID::ResetContent() {
  ResetFields();
  m_rows.clear();
}

void UIListBoxNavi::OnDraw() {
  ClearBackground();
  uint32_t colour = 0;
  for (int row = m_vertScrollPos, end = LastDrawnRow(); row < end; ++row) {
    const bool flagged = static_cast<size_t>(row) < m_rowFlags.size() && m_rowFlags[static_cast<size_t>(row)] == 1;
    if (flagged) colour = m_flaggedColor;
    DrawRow(row - m_vertScrollPos, row, m_rows[static_cast<size_t>(row)], colour, false, row == m_curSel,
            m_selectionColor);
    if (flagged) colour = 0;
  }
}

void UIListBoxNavi::OnLButtonDown(int x, int y) {
  if (ShellState.ReplayPlaybackActive) return;
  m_curSel = HitTestRow(x, y);
  if (m_curSel != -1 && m_parent) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_curSel, 0, 0);
  Invalidate();
}

void UIListBoxNavi::SetFlagColour(uint32_t colour) {
  m_flaggedColor = colour;
  Invalidate();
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

UIServerListBox::~UIServerListBox() { DropBalloon(); }

void UIServerListBox::DropBalloon() {
  UIWindow* balloon = m_balloon;
  m_balloon = nullptr;
  UIWindows* manager = InstanceUIWindows();
  // The manager may have removed every window since (a mode change): only a listed balloon is
  // handed over.
  const auto& windows = manager->Windows();
  if (balloon && std::find(windows.begin(), windows.end(), balloon) != windows.end())
    manager->PostDeleteWindow(balloon);
}

void UIServerListBox::OnMouseHover(int x, int y) {
  if (m_tooltips.empty()) return;
  const int row = HitTestRow(x, y);
  DropBalloon();
  if (row < 0 || row >= static_cast<int>(m_tooltips.size()) || m_tooltips[static_cast<size_t>(row)].empty()) return;
  int screenX = 0, screenY = 0;
  GetGlobalPos(screenX, screenY);
  auto* balloon = new UIColorTransBalloonText();
  balloon->Create(8, 8);
  balloon->Move(screenX + 80, screenY + y - 6);
  InstanceUIWindows()->AddWindow(balloon);
  balloon->SetText(m_tooltips[static_cast<size_t>(row)], kBalloonLineBytes);
  m_balloon = balloon;
}

const std::string& UIServerListBox::GetRowTooltip(int row) const {
  static const std::string kEmpty;
  return row >= 0 && row < static_cast<int>(m_tooltips.size()) ? m_tooltips[static_cast<size_t>(row)] : kEmpty;
}
