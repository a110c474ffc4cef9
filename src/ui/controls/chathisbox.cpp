#include "ui/controls/chathisbox.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/controls/linklabels.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uicolors.h"

bool UIChatHisBox::s_rightToLeft = false;

namespace {

constexpr const char* kItemOpen = "<ITEML>";
constexpr const char* kItemClose = "</ITEML>";
constexpr int kHiddenXY = -100;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Where a tag or a link that the line leaves open begins: the first "<" with no ">" after it, or
// that opens a tag "<name>" whose "</name>" does not follow in the line; npos when none.
size_t OpenTagAtEnd(const std::string& line) {
  for (size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1)) {
    const size_t close = line.find('>', at);
    if (close == std::string::npos) return at;
    if (line.compare(at, 2, "</") == 0) continue;
    // The closing tag is "</" and the name with its ">"; "<>" has none to look for.
    const std::string_view name(line.data() + at + 1, close - at);
    if (name.size() < 2) continue;
    bool closed = false;
    for (size_t slash = line.find("</", close); slash != std::string::npos && !closed;
         slash = line.find("</", slash + 1)) {
      closed = std::string_view(line).substr(slash + 2, name.size()) == name;
    }
    if (!closed) return at;
  }
  return std::string::npos;
}

// A piece holding a colour code's mark can wrap otherwise than the line it was cut from.
bool WrapMayDiffer(const std::string& piece) { return piece.find('^') != std::string::npos; }

using uicolor::Rgb;

}  // namespace

UIChatHisBox::UIChatHisBox() {
  m_rowHeight = kRowHeight;
  const auto limit = static_cast<size_t>(kLineLimit);
  m_rowColors.reserve(limit);
  m_rowExtras.reserve(limit);
}

void UIChatHisBox::Init(int x, int y, int width, int height, int) {
  m_lastWidth = width;
  UIListBox::Init(x, y, width, height, 1);
}

void UIChatHisBox::ResetContent() {
  UIListBox::ResetContent();
  m_rowColors.clear();
  m_rowExtras.clear();
}

void UIChatHisBox::Resize(int width, int height) {
  UIListBox::Resize(width, height);
  const int bottom = GetRowCount() + m_extraRows - GetVisibleRows();
  m_vertScrollPos = m_vertScrollEnabled ? std::max(0, bottom) : 0;
  if (m_vertBar) {
    m_vertBar->SetPos(m_vertScrollPos);
    m_vertBar->Move(width - kBarThickness, 0);
  }
}

void UIChatHisBox::SetShow(int visible) {
  UIWindow::SetShow(visible);
  if (visible) Invalidate();
}

// Lines.

void UIChatHisBox::AddChatLine(const char* text, uint32_t colour, const char* extra) {
  // A plain line becomes a row as it is; it takes the storage of a dropped row when there is one.
  std::string line;
  if (!m_spareRows.empty()) {
    line = std::move(m_spareRows.back());
    m_spareRows.pop_back();
  }
  line.assign(text ? text : "");
  const int visible = GetVisibleRows();
  const bool atBottom = !m_vertScrollEnabled || m_vertScrollPos == GetRowCount() + m_extraRows - visible;
  const int held = GetRowCount();
  if (held >= m_lineLimit) {
    // The oldest half goes; the buttons follow their rows, those of dropped rows go with them.
    const int dropped = held / 2;
    // The dropped rows' storage is kept for the lines to come (as much as the box holds rows).
    std::rotate(m_rows.begin(), m_rows.begin() + dropped, m_rows.end());
    const size_t room = static_cast<size_t>(std::max(m_lineLimit, 0));
    const size_t kept = std::min(static_cast<size_t>(dropped), room - std::min(room, m_spareRows.size()));
    std::move(m_rows.end() - static_cast<std::ptrdiff_t>(kept), m_rows.end(), std::back_inserter(m_spareRows));
    m_rows.resize(m_rows.size() - static_cast<size_t>(dropped));
    m_rowColors.erase(m_rowColors.begin(), m_rowColors.begin() + std::min<size_t>(dropped, m_rowColors.size()));
    m_rowExtras.erase(m_rowExtras.begin(), m_rowExtras.begin() + std::min<size_t>(dropped, m_rowExtras.size()));
    for (auto* groups : {&m_itemLinkButtons, &m_naviLinkButtons}) {
      for (auto& group : *groups) {
        std::erase_if(group, [&](UITextButton* button) {
          button->m_row -= dropped;
          if (button->m_row >= 0) return false;
          RemoveChild(button, true);
          return true;
        });
      }
      std::erase_if(*groups, [](const auto& group) { return group.empty(); });
    }
    m_vertScrollPos = std::max(0, m_vertScrollPos - dropped);
    UpdateScrollBar();
  }
  m_rowExtras.emplace_back(extra ? extra : "");
  m_rowColors.push_back(colour);
  // Every link tag starts with '<': most chat lines have none and are scanned once, not per tag.
  const bool tagged = line.find('<') != std::string::npos;
  if (tagged && (Has(line, kItemOpen) || Has(line, kItemClose))) AddItemLinkLine(line, colour);
  else if (tagged && CTagMgr::HasLinkTag(line)) AddNaviLinkLine(line, colour);
  else AddRow(std::move(line));
  if (atBottom && m_vertScrollEnabled) {
    m_vertScrollPos = GetRowCount() + m_extraRows - visible;
    if (m_vertBar) m_vertBar->SetPos(m_vertScrollPos);
  }
  Invalidate();
}

void UIChatHisBox::AppendLine(const char* text, uint32_t colour, const char* extra) {
  if (static_cast<int32_t>(m_sourceLines.size()) >= m_lineLimit) {
    m_sourceLines.pop_front();
    m_sourceColors.pop_front();
    m_sourceExtras.pop_front();
  }
  m_sourceLines.emplace_back(text ? text : "");
  m_sourceColors.push_back(colour);
  m_sourceExtras.emplace_back(extra ? extra : "");
}

void UIChatHisBox::AddLineEx(const char* text, uint32_t colour, const char* extra) {
  const std::string line = text ? text : "";
  if (Has(line, kItemOpen) || CTagMgr::HasLinkTag(line)) {
    AddChatLine(line.c_str(), colour, extra);
    return;
  }
  std::vector<std::string> pieces;
  WrapColorCodedText(line.c_str(), m_w - (m_vertScrollEnabled ? kWrapMargin : 0), pieces);
  if (pieces.empty()) pieces.push_back(line);
  for (const std::string& piece : pieces) AddChatLine(piece.c_str(), colour, extra);
}

void UIChatHisBox::WrapText(const std::string& text, std::vector<std::string>& lines) {
  WrapColorCodedText(text.c_str(), m_w - kWrapMargin, lines);
}

void UIChatHisBox::KeepTagsWhole(std::vector<std::string>& lines, bool asWrapped) {
  bool moved = !asWrapped;  // lines[i] may no longer be a piece as the wrap made it
  for (size_t i = 0; i < lines.size() && lines.size() <= kKeepTagsLines; ++i) {
    std::vector<std::string> pieces;
    // A piece of the wrap is one line when wrapped again: its characters fitted from its start, a
    // bracketed name it holds whole fitted too. Not so for a colour code the wrap cut, which it
    // counted as no width and which a piece that ends inside it counts in full.
    if (moved || WrapMayDiffer(lines[i])) WrapText(lines[i], pieces);
    moved = !asWrapped;  // the next line's, until a move changes it
    if (pieces.size() > 1) {
      moved = true;
      // Whatever does not fit goes, in order, in front of the next line, which is wrapped next.
      std::string rest;
      for (size_t k = 1; k < pieces.size(); ++k) rest += pieces[k];
      lines[i] = pieces[0];
      if (i + 1 < lines.size()) {
        lines[i + 1] = rest + lines[i + 1];
      } else {
        lines.push_back(rest);
        std::erase_if(lines, [](const std::string& l) { return l.empty(); });
      }
    }
    const size_t open = OpenTagAtEnd(lines[i]);
    // A tag that fills its whole line cannot move without leaving the line empty.
    if (open == std::string::npos || open == 0 || i + 1 >= lines.size() || !Has(lines[i + 1], ">")) continue;
    moved = true;
    lines[i + 1] = lines[i].substr(open) + lines[i + 1];
    lines[i].erase(open);
  }
}

void UIChatHisBox::AddItemLinkLine(const std::string& text, uint32_t colour) {
  if (!Has(text, kItemOpen) || !Has(text, kItemClose)) {
    AddString(text.c_str());
    return;
  }
  std::vector<std::string> pieces;
  WrapText(text, pieces);
  KeepTagsWhole(pieces, true);
  if (pieces.empty()) pieces.push_back(text);
  std::vector<UITextButton*> buttons =
      AddLinkRows(pieces, colour, [this](const std::string& piece, const LinkLabelOptions& options, auto& made) {
        return MakeWholeLineItemButtons(*this, piece, options, made);
      });
  if (!buttons.empty()) m_itemLinkButtons.push_back(std::move(buttons));
}

void UIChatHisBox::AddNaviLinkLine(const std::string& text, uint32_t colour) {
  if (!CTagMgr::HasLinkTag(text)) {
    AddString(text.c_str());
    return;
  }
  std::vector<std::string> pieces;
  WrapText(CTagMgr::ExpandNaviLinks(text), pieces);
  KeepTagsWhole(pieces, true);
  if (pieces.empty()) pieces.push_back(text);
  std::string remaining = text;
  std::vector<UITextButton*> buttons = AddLinkRows(
      pieces, colour, [this, &remaining](const std::string& piece, const LinkLabelOptions& options, auto& made) {
        return MakeRowNaviButtons(*this, piece, remaining, options, made);
      });
  if (!buttons.empty()) m_naviLinkButtons.push_back(std::move(buttons));
}

std::vector<UITextButton*> UIChatHisBox::AddLinkRows(const std::vector<std::string>& pieces, uint32_t colour,
                                                     const LinkRowMaker& makeRow) {
  std::vector<UITextButton*> buttons;
  for (size_t i = 0; i < pieces.size(); ++i) {
    LinkLabelOptions options;
    options.list = true;
    options.row = GetRowCount();
    options.horzOffset = m_horzScrollPos;
    const size_t before = buttons.size();
    std::string display = makeRow(pieces[i], options, buttons);
    for (size_t b = before; b < buttons.size(); ++b) buttons[b]->Move(kHiddenXY, kHiddenXY);
    if (i > 0) {
      m_rowColors.push_back(colour);
      m_rowExtras.emplace_back();
    }
    AddRow(std::move(display));
  }
  return buttons;
}

void UIChatHisBox::DeleteLinkButtons() {
  for (auto* groups : {&m_itemLinkButtons, &m_naviLinkButtons}) {
    for (auto& group : *groups) {
      for (UITextButton* button : group) RemoveChild(button, true);
    }
    groups->clear();
  }
}

void UIChatHisBox::Rewrap() {
  ResetContent();
  DeleteLinkButtons();
  for (size_t i = 0; i < m_sourceLines.size(); ++i) {
    const std::string& text = m_sourceLines[i];
    if (Has(text, kItemOpen)) AddChatLine(text.c_str(), m_sourceColors[i], m_sourceExtras[i].c_str());
    else AddLineEx(text.c_str(), m_sourceColors[i], m_sourceExtras[i].c_str());
  }
  UpdateScrollBar();
}

void UIChatHisBox::ResizeKeepBottom(int width, int height, bool rewrap) {
  const bool widthChanged = width != m_lastWidth;
  m_lastWidth = width;
  Resize(width, height);
  if (rewrap && widthChanged) Rewrap();
}

// Pointer.

void UIChatHisBox::OnLButtonDown(int x, int y) { m_curSel = HitTestRow(x, y); }

void UIChatHisBox::OnLButtonDblClk(int, int) {
  if (m_curSel < 0 || m_curSel >= static_cast<int>(m_rowExtras.size())) return;
  const std::string& extra = m_rowExtras[static_cast<size_t>(m_curSel)];
  if (extra.empty() || !m_parent) return;
  m_parent->HandleMessage(this, kWndMsgCommand, kMsgExtraText, reinterpret_cast<intptr_t>(extra.c_str()), 0, 0);
}

void UIChatHisBox2::Init(int x, int y, int width, int height, int) {
  m_lastWidth = width;
  UIListBox::Init(x, y, width, height, 0);
}

void UIChatHisBox2::OnRButtonUp(int x, int y) {
  if (m_parent) m_parent->OnRButtonUp(x + m_x, y + m_y);
}

// Drawing.

namespace {

// The link buttons of a box over the rows drawn, the others out of sight.
void PlaceLinkButtons(UIChatHisBox& box, int top, int end) {
  for (const auto* groups : {&box.m_itemLinkButtons, &box.m_naviLinkButtons}) {
    for (const auto& group : *groups) {
      for (UITextButton* button : group) {
        if (button->m_row < top || button->m_row >= end) button->Move(kHiddenXY, kHiddenXY);
        else button->Move(button->m_xOffset + 1, (button->m_row - top) * UIChatHisBox::kRowHeight + 2);
      }
    }
  }
}

uint32_t RowColour(const UIChatHisBox& box, int row) {
  return row < static_cast<int>(box.m_rowColors.size()) ? box.m_rowColors[static_cast<size_t>(row)] : 0;
}

}  // namespace

void UIChatHisBox::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent && m_x >= 0 && m_y >= 0) m_parent->HandleMessage(this, kWndMsgBeforeDraw, 0, 0, 0, 0);
  const int top = m_vertScrollPos;
  const int end = LastDrawnRow();
  for (int row = top; row < end; ++row) {
    const std::string& text = m_rows[static_cast<size_t>(row)];
    const int y = (row - top) * kRowHeight;
    const int length = static_cast<int>(text.size());
    int x = 2;
    if (s_rightToLeft) x = m_w - GetTextWidth(text.c_str(), length, 0, kFontHeight, 0) - 19;
    TextOut(x + 1, y + 4, text.c_str(), length, 0, kFontHeight, 0, 0);
    TextOut(x, y + 3, text.c_str(), length, 0, kFontHeight, RowColour(*this, row), 0);
  }
  PlaceLinkButtons(*this, top, end);
}

void UIChatHisBox2::OnDraw() {
  ClearDC(Rgb(m_red, m_green, m_blue));
  const int top = m_vertScrollPos;
  const int end = LastDrawnRow();
  for (int row = top; row < end; ++row) {
    const std::string& text = m_rows[static_cast<size_t>(row)];
    const int length = static_cast<int>(text.size());
    int x = 2;
    if (s_rightToLeft) x = m_w - GetTextWidth(text.c_str(), length, 0, kFontHeight, 0) - 19;
    TextOut(x, (row - top) * kRowHeight + 3, text.c_str(), length, 0, kFontHeight, RowColour(*this, row), 0);
  }
  PlaceLinkButtons(*this, top, end);
}

// The member list.

void UIMemberListBox::OnDraw() {
  ClearDC(Rgb(m_red, m_green, m_blue));
  const int top = m_vertScrollPos;
  const int end = LastDrawnRow();
  if (m_curSel >= top && m_curSel < end)
    FillRect(0, (m_curSel - top) * kRowHeight + 1, m_w, kRowHeight, kSelectedRowColor);
  for (int row = top; row < end; ++row) {
    const std::string& text = m_rows[static_cast<size_t>(row)];
    TextOut(2, (row - top) * kRowHeight + 3, text.c_str(), static_cast<int>(text.size()), 0, kFontHeight,
            RowColour(*this, row), 0);
  }
}

void UIMemberListBox::OnLButtonDown(int x, int y) {
  m_curSel = HitTestRow(x, y);
  Invalidate();
}

void UIMemberListBox::OnRButtonDown(int x, int y) { OnLButtonDown(x, y); }

void UIMemberListBox::OnRButtonUp(int, int) {
  if (m_parent) m_parent->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
}

void UIMemberListBox::OnMouseHover(int x, int y) {
  (void)x;
  const int row = m_vertScrollPos + y / kRowHeight;
  if (row < m_vertScrollPos || row >= LastDrawnRow()) return;
  const std::string& text = m_rows[static_cast<size_t>(row)];
  const int room = m_w - 15 * (m_vertScrollEnabled ? 1 : 0);
  if (GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, kFontHeight, 0) <= room) return;
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return;
  int screenX = 0, screenY = 0;
  GetGlobalPos(screenX, screenY);
  mode->ShowBalloonNotice(text.c_str(), screenX - 4, screenY + (row - m_vertScrollPos) * kRowHeight, 0xFFFFFFFF, 0);
}
