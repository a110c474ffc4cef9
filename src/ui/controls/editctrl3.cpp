#include "ui/controls/editctrl3.h"

#include <algorithm>

#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/linklabels.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uitextbutton.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using uilang::Language;

// Fields of these ids draw their lines one pixel lower.
constexpr int32_t kLoweredTextIds[] = {474, 487};
constexpr int kItemButtonHidden = -100;
constexpr int kLinkButtonHidden = -1000;
// The wrap leaves this much of the width free; with the bar shown, this beside the bar.
constexpr int kWrapMargin = 6;
constexpr int kWrapMarginBesideBar = 3;
constexpr int kCompositionMinGap = 3;

// The line without the CR LF that ends it.
size_t DrawnLength(const std::string& line) {
  return line.size() >= 2 && line[line.size() - 2] == '\r' ? line.size() - 2 : line.size();
}

}  // namespace

UIEditCtrl3::~UIEditCtrl3() { ClearLines(); }

void UIEditCtrl3::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  m_paintedSurface = nullptr;  // a new surface shows nothing yet
  if (m_scrollBar) {
    m_scrollBar->Move(width - m_barOffset, 0);
    m_scrollBar->Resize(m_scrollBar->GetWidth(), height);
  }
  UpdateScrollRange();
}

void UIEditCtrl3::OnCreate(int width, int height) {
  m_paintedSurface = nullptr;
  if (m_scrollBar) RemoveChild(m_scrollBar, true);
  m_scrollBar = new UIScrollBar3();
  m_scrollBar->Create(width - m_barOffset, 0, UIScrollBar::kVertical, height);
  AddChild(m_scrollBar);
}

void UIEditCtrl3::OnDraw() {
  // The background is cleared by the paint of DrawText, which leaves the surface alone when it
  // would only paint the same pixels again (a focused field redraws every frame for its caret).
  m_paintsBackground = true;
  DrawText();
  m_paintsBackground = false;
  if (m_parent) m_parent->Invalidate();
}

void UIEditCtrl3::AddPaint(PaintOp::Kind kind, int x, int y, int width, uint32_t colour, std::string text) {
  m_paintOps.push_back(PaintOp{kind, x, y, width, colour, std::move(text)});
}

void UIEditCtrl3::Paint() {
  const uint32_t background = (static_cast<uint32_t>(m_backRed) & 0xFF) |
                              ((static_cast<uint32_t>(m_backGreen) & 0xFF) << 8) |
                              ((static_cast<uint32_t>(m_backBlue) & 0xFF) << 16);
  if (m_paintsBackground) {
    if (m_paintedSurface == GetSurface() && m_paintedBackground == background && m_paintedOps == m_paintOps) return;
    ClearDC(background);
  }
  for (const PaintOp& op : m_paintOps) {
    if (op.kind == PaintOp::kFill) {
      FillRect(op.x, op.y, op.width, m_lineHeight, op.colour);
    } else {
      TextOut(op.x, op.y, op.text.c_str(), static_cast<int>(op.text.size()), 0, kFontHeight, op.colour, 0);
    }
  }
  if (m_paintsBackground) {
    m_paintedSurface = GetSurface();
    m_paintedBackground = background;
    m_paintedOps.swap(m_paintOps);
  } else {
    m_paintedSurface = nullptr;  // the caller's background: nothing to compare with next time
  }
}

void UIEditCtrl3::OnMouseWheel(int delta) {
  if (!m_scrollBarShown) return;
  HandleMessage(m_scrollBar, kWndMsgScrollVertical, delta < 0 ? kWheelLines : -kWheelLines, 0, 0, 0);
}

int UIEditCtrl3::ScrollLines(int amount) {
  const int visible = GetVisibleLineCount();
  const int before = m_firstVisibleLine;
  m_firstVisibleLine = std::clamp(m_firstVisibleLine + amount, 0, std::max(0, m_lineCount - visible));
  m_userScrolled = 1;
  if (m_scrollBar) {
    m_scrollBar->SetPos(m_firstVisibleLine);
    m_scrollBar->Invalidate();
  }
  Invalidate();
  if (m_parent) m_parent->Invalidate();
  return m_firstVisibleLine - before;
}

int64_t UIEditCtrl3::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (m_enterSends && !plat::Window().IsKeyDown(VK_SHIFT)) {
        UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
      } else {
        Language().InsertText("\r\n");
      }
      return 0;
    case kWndMsgScrollVertical: return ScrollLines(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollLines(1 - GetVisibleLineCount());
    case kWndMsgScrollDown: return ScrollLines(GetVisibleLineCount() - 1);
    case kWndMsgUp: MoveUp(); return 0;
    case kWndMsgDown: MoveDown(); return 0;
    case kWndMsgKeyDown:
      m_userScrolled = 0;
      OnKeyDown(static_cast<WPARAM>(a1), static_cast<LPARAM>(a2));
      return kKeyConsumed;
    default: return UIEditCtrl::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIEditCtrl3::SetText(const char* text) {
  // Item buttons stand over the text they were made for; a new text has its own.
  for (const std::vector<UITextButton*>& line : m_itemButtons) {
    for (UITextButton* button : line) RemoveChild(button, true);
  }
  m_itemButtons.clear();
  UIEditCtrl::SetText(text);
  if (m_text.find(kItemLinkOpen) != std::string::npos || m_text.find(kItemLinkClose) != std::string::npos) {
    ConvertItemLinks(m_text);
  }
  // Its draw lays the new lines out and makes their send texts.
  Invalidate();
  if (m_parent) m_parent->Invalidate();
}

void UIEditCtrl3::TrimToMaxLength() { TrimAndPushBack(); }

int UIEditCtrl3::WrapWidth() const {
  if (m_scrollBarShown && m_scrollBar) return m_w - m_scrollBar->GetWidth() - kWrapMarginBesideBar;
  return m_w - kWrapMargin;
}

void UIEditCtrl3::WrapShownText(const std::string& shown, int width) {
  m_lines.clear();
  m_hardBreaks.clear();
  UIWindow::WrapTextWithBreaks(shown.c_str(), width, m_lines, m_hardBreaks);
  WrapTaggedLines(m_lines, m_hardBreaks, width);
}

size_t UIEditCtrl3::LineStart(size_t line) const {
  size_t start = 0;
  for (size_t i = 0; i < line && i < m_lines.size(); ++i) start += m_lines[i].size();
  return start;
}

int UIEditCtrl3::PrefixLength() {
  if (!HasFocus()) return 0;
  return static_cast<int>(std::string(Language().GetFontPrefix(false)).size());
}

void UIEditCtrl3::ConvertItemLinks(const std::string& text) {
  const std::string display = ReplaceItemLinks(*this, text);
  WrapShownText(display, WrapWidth());
  m_lineCount = static_cast<int>(m_lines.size()) + (m_enterSends ? 1 : 0);
  const bool wasShown = m_scrollBarShown != 0;
  UpdateScrollRange();
  if (!wasShown && m_scrollBarShown) WrapShownText(display, WrapWidth());
  std::string remaining = text;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    LinkLabelOptions options;
    options.row = static_cast<int32_t>(i);
    std::vector<UITextButton*> lineButtons;
    MakeLineItemButtons(*this, m_lines[i], remaining, options, lineButtons);
    if (!lineButtons.empty()) m_itemButtons.push_back(std::move(lineButtons));
  }
  // The labels replace the links; the one-line setter, so that a link left unread is not read again.
  UIEditCtrl::SetText(display.c_str());
}

void UIEditCtrl3::LayoutLineLinkButtons(const std::string& line, int y, int lineIndex, int firstVisible, int endVisible,
                                        size_t lineStart) {
  if (m_linkButtons.empty() || (line.find('<') == std::string::npos && line.find('>') == std::string::npos)) return;
  const bool inView = lineIndex >= firstVisible && lineIndex < endVisible;
  std::string& sendText = m_lineSendTexts[static_cast<size_t>(lineIndex)];
  const std::vector<UIWindow*> buttons(m_linkButtons.begin(), m_linkButtons.end());
  for (UIWindow* button : buttons) {
    if (CheckNaviTagText(button)) continue;
    auto* link = dynamic_cast<UINaviLinkButton*>(button);
    if (!link) continue;
    const std::string label = SoughtLabelOf(link->m_naviLink);
    const size_t at = line.find(label);
    if (at == std::string::npos) continue;
    // Each label of the line becomes its link in the line's send text.
    const size_t inSend = sendText.find(label);
    if (inSend != std::string::npos) sendText.replace(inSend, label.size(), link->m_naviLink);
    link->m_row = lineIndex;
    if (inView) link->Move(kTextX + Width(line, at) - 1, y);
    GuardCaretFromLabel(static_cast<int>(lineStart + at) - PrefixLength(), label);
  }
}

void UIEditCtrl3::DrawText() {
  TextLayout t;
  t.x = m_pinned ? kTextX : kTextX - Width(m_text, static_cast<size_t>(std::max(m_scrollOffset, 0)));
  t.colour = m_textColor;
  t.focused = HasFocus();
  if (t.focused) SyncWithInput();
  CLanguage& language = Language();
  const std::string prefix = t.focused ? std::string(language.GetFontPrefix(false)) : std::string();
  t.prefixLength = static_cast<int>(prefix.size());
  WrapShownText(prefix + m_text, WrapWidth());
  t.lineTotal = static_cast<int>(m_lines.size());
  m_lineCount = t.lineTotal + (m_enterSends ? 1 : 0);
  const bool evenPhase = EvenBlinkPhase(kBlinkMs);
  m_paintOps.clear();
  if (t.lineTotal == 0) {
    m_lineSendTexts.clear();
    if (evenPhase && CaretAllowed()) AddPaint(PaintOp::kText, 1, 0, 0, t.colour, "|");
    Paint();
    return;
  }
  t.starts.assign(m_lines.size() + 1, 0);
  for (size_t i = 0; i < m_lines.size(); ++i) t.starts[i + 1] = t.starts[i] + m_lines[i].size();

  // Every line's send text, not only the lines in view: a sender takes them all.
  m_lineSendTexts = m_lines;
  t.visible = GetVisibleLineCount();
  HideLinkButtonsOutOfView(t);
  t.first = std::max(0, m_firstVisibleLine);
  t.end = std::min(t.first + t.visible, t.lineTotal);
  t.anchor = m_anchor;
  t.caret = m_caret;
  if (t.focused) language.GetSelection(t.anchor, t.caret);
  const bool lowered =
      std::find(std::begin(kLoweredTextIds), std::end(kLoweredTextIds), m_id) != std::end(kLoweredTextIds);
  for (int i = 0; i < t.lineTotal; ++i) {
    const std::string& line = m_lines[static_cast<size_t>(i)];
    const int y = (i - t.first) * m_lineHeight;
    LayoutLineLinkButtons(line, y, i, t.first, t.end, t.starts[static_cast<size_t>(i)]);
    if (i < t.first || i >= t.end) continue;
    PaintSelection(t, i, y);
    const size_t drawn = DrawnLength(line);
    if (drawn > 0) AddPaint(PaintOp::kText, t.x, y + (lowered ? 1 : 0), 0, t.colour, line.substr(0, drawn));
  }
  PlaceItemButtons(t);

  const int caretLine = FindCaretLine(t);
  m_textTop = caretLine;
  if (t.focused) PlaceCaret(t, caretLine, evenPhase);
  NoteNeighbourLines(t.lineTotal);
  UpdateScrollRange();
  Paint();
}

void UIEditCtrl3::HideLinkButtonsOutOfView(const TextLayout& t) {
  for (UIWindow* button : m_linkButtons) {
    auto* link = dynamic_cast<UINaviLinkButton*>(button);
    if (!link) continue;
    const int line = link->m_row;
    if (line < m_firstVisibleLine || line >= m_firstVisibleLine + t.visible || line >= t.lineTotal) {
      link->Move(kLinkButtonHidden, kLinkButtonHidden);
    }
  }
}

void UIEditCtrl3::PaintSelection(const TextLayout& t, int i, int y) {
  const int selectionLow = std::min(t.anchor, t.caret) + t.prefixLength;
  const int selectionHigh = std::max(t.anchor, t.caret) + t.prefixLength;
  const int lineStart = static_cast<int>(t.starts[static_cast<size_t>(i)]);
  const int lineEnd = static_cast<int>(t.starts[static_cast<size_t>(i) + 1]);
  if (!t.focused || t.anchor == t.caret || selectionLow >= lineEnd || selectionHigh <= lineStart) return;
  const std::string& line = m_lines[static_cast<size_t>(i)];
  const int from = selectionLow - lineStart;
  const int start = from < 1 ? 0 : Width(line, static_cast<size_t>(from));
  int stop = 0;
  if (selectionHigh <= lineEnd) {
    int to = selectionHigh - lineStart;
    if (selectionHigh == lineEnd && m_hardBreaks[static_cast<size_t>(i)]) to -= 2;
    stop = Width(line, static_cast<size_t>(std::max(to, 0)));
  } else {
    stop = Width(line, DrawnLength(line));
  }
  int fillX = t.x + start, fillWidth = stop - start;
  if (fillX < kTextX) {
    fillWidth -= kTextX - fillX;
    fillX = kTextX;
  }
  if (fillWidth <= 0 || fillX >= m_w) return;
  int red = 0, green = 0, blue = 0;
  GetColorChip(6, 2, red, green, blue);
  AddPaint(PaintOp::kFill, fillX, y, std::min(fillWidth, m_w - fillX),
           static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
               (static_cast<uint32_t>(blue & 0xFF) << 16));
}

void UIEditCtrl3::PlaceItemButtons(const TextLayout& t) {
  for (const std::vector<UITextButton*>& lineButtons : m_itemButtons) {
    for (UITextButton* button : lineButtons) {
      if (button->m_row < t.first || button->m_row >= t.end) {
        button->Move(kItemButtonHidden, kItemButtonHidden);
      } else {
        button->Move(t.x + button->m_xOffset - 1, (button->m_row - t.first) * m_lineHeight);
      }
    }
  }
}

// The caret's line: the first whose end lies beyond the caret (or at it, when the caret was put at a
// line's end); the last line when none does.
int UIEditCtrl3::FindCaretLine(const TextLayout& t) const {
  const int caretShown = t.caret + t.prefixLength;
  for (int i = 0; i < t.lineTotal; ++i) {
    const int lineEnd = static_cast<int>(t.starts[static_cast<size_t>(i) + 1]);
    if (lineEnd > caretShown || (m_caretAtLineEnd && lineEnd == caretShown)) return i;
  }
  return t.lineTotal - 1;
}

void UIEditCtrl3::PlaceCaret(const TextLayout& t, int caretLine, bool evenPhase) {
  CLanguage& language = Language();
  const int caretShown = t.caret + t.prefixLength;
  const std::string& line = m_lines[static_cast<size_t>(caretLine)];
  const int lineLength = static_cast<int>(line.size());
  int column = caretShown - static_cast<int>(t.starts[static_cast<size_t>(caretLine)]);
  int displayLine = caretLine;
  int after = lineLength - column;
  // A caret behind a line's break is shown at the start of the next line.
  const bool onNextLine = column == lineLength && m_hardBreaks[static_cast<size_t>(caretLine)];
  if (onNextLine) {
    displayLine = caretLine + 1;
    column = 0;
    after = displayLine < t.lineTotal ? static_cast<int>(m_lines[static_cast<size_t>(displayLine)].size()) : 0;
  }
  if (lineLength != m_caretLineLength) m_userScrolled = 0;
  m_caretLineLength = lineLength;
  m_caretColumn = column;
  m_bytesAfterCaret = after;
  const std::string& shownLine =
      onNextLine && displayLine < t.lineTotal ? m_lines[static_cast<size_t>(displayLine)] : line;
  int caretX = column == 0 ? 0 : Width(shownLine, static_cast<size_t>(column));
  const std::string& composition = language.GetComposition();
  if (!composition.empty()) {
    int upTo = std::max(t.anchor, t.caret) + t.prefixLength + static_cast<int>(composition.size()) -
               static_cast<int>(t.starts[static_cast<size_t>(caretLine)]);
    if (m_hardBreaks[static_cast<size_t>(caretLine)] && upTo >= lineLength) upTo -= 2;
    const int e2 = Width(line, static_cast<size_t>(std::max(upTo, 0)));
    caretX += e2 - caretX < kCompositionMinGap ? 4 : e2 - caretX + 2;
    m_caretColumn += 2;
    PlaceImeWindow(kWindowIdCandidate, caretX);
    PlaceImeWindow(kWindowIdKeyStroke, e2);
  }
  m_caretX = caretX;
  if (evenPhase && CaretAllowed()) {
    AddPaint(PaintOp::kText, t.x + caretX - 2, (displayLine - m_firstVisibleLine) * m_lineHeight, 0, t.colour, "|");
  }
  if (!m_userScrolled) FollowCaret(displayLine, caretLine, onNextLine ? 1 : 0, t.visible);
  m_textTop = displayLine;
}

// The view follows the caret until the user scrolls.
void UIEditCtrl3::FollowCaret(int displayLine, int caretLine, int nextLineShift, int visible) {
  if (m_movedUp) {
    if (displayLine < m_firstVisibleLine) {
      m_firstVisibleLine = std::max(0, std::min(displayLine, m_lineCount - visible));
    }
  } else if (m_movedDown) {
    if (displayLine > m_firstVisibleLine + visible - 1) {
      m_firstVisibleLine = displayLine < visible ? 0 : displayLine - visible + 1;
    }
  } else {
    int top = m_lineCount > visible ? m_lineCount - visible + nextLineShift : caretLine;
    if (m_enterSends && top > 0) --top;
    m_firstVisibleLine = std::max(0, top);
  }
}

// The neighbouring lines that Up and Down measure against.
void UIEditCtrl3::NoteNeighbourLines(int lineTotal) {
  const int caretOf = m_textTop;
  if (lineTotal > 1 && caretOf > 0) {
    m_previousLine = m_lines[static_cast<size_t>(std::min(caretOf, lineTotal) - 1)];
  } else if (m_hardBreaks[0]) {
    m_previousLine = m_lines[0];
  }
  if (caretOf + 1 < lineTotal) {
    m_nextLine = m_lines[static_cast<size_t>(caretOf) + 1];
  } else if (lineTotal == 1 && m_hardBreaks[0]) {
    m_nextLine = m_lines[0];
  }
}

void UIEditCtrl3::UpdateScrollRange() {
  const int visible = GetVisibleLineCount();
  int hidden = m_lineCount - visible;
  // One line too many at the top does not show the bar.
  if (hidden == 1 && m_firstVisibleLine == 0) hidden = 0;
  hidden = std::max(hidden, 0);
  m_scrollBarShown = hidden > 0 ? 1 : 0;
  if (m_scrollBar) {
    if (m_scrollBarShown) {
      m_scrollBar->SetRange(hidden, visible, m_lineCount);
      m_scrollBar->SetPos(m_firstVisibleLine);
    } else {
      m_scrollBar->SetRange(0, visible, m_lineCount);
    }
    m_scrollBar->Invalidate();
  }
  if (!m_scrollBarShown) m_firstVisibleLine = 0;
}

int UIEditCtrl3::TargetColumn(const std::string& line) const {
  CLanguage& language = Language();
  const char* begin = line.c_str();
  const char* end = begin + line.size();
  int width = 0;
  for (const char* p = begin; p < end;) {
    // The line's break is not a place for the caret.
    if (*p == '\n' || *p == '\r') return static_cast<int>(p - begin);
    const char* next = language.NextChar(p);
    if (next <= p) next = p + 1;
    if (next > end) next = end;
    const int w = const_cast<UIEditCtrl3*>(this)->GetTextWidth12(p, static_cast<int>(next - p));
    if (width + w > m_caretX) {
      // The nearer boundary; the earlier one only when strictly nearer.
      return m_caretX - width < width + w - m_caretX ? static_cast<int>(p - begin) : static_cast<int>(next - begin);
    }
    width += w;
    p = next;
  }
  return static_cast<int>(line.size());
}

void UIEditCtrl3::MoveUp() {
  const int lineTotal = static_cast<int>(m_lines.size());
  if (!(lineTotal >= 2 || (lineTotal == 1 && m_hardBreaks[0]))) return;
  CLanguage& language = Language();
  m_caretAtLineEnd = 0;
  int anchor = 0, caret = 0;
  language.GetSelection(anchor, caret);
  int distance = 0;
  if (m_verticalDistance > 0 && caret == m_caretAfterVerticalMove && !m_movedUp) {
    distance = m_verticalDistance;
  } else {
    m_movedDown = 0;
    if (m_textTop <= 0) return;  // nothing above the first line
    const std::string previous = m_previousLine.value_or(std::string());
    const int target = m_caretColumn == 0 ? 0 : TargetColumn(previous);
    distance = static_cast<int>(previous.size()) + m_caretColumn - target;
  }
  language.MoveCaretBack(distance);
  m_movedUp = 1;
  m_caretAtLineEnd = 1;
  m_verticalDistance = distance;
  m_caretAfterVerticalMove = language.GetCaret();
}

void UIEditCtrl3::MoveDown() {
  const int lineTotal = static_cast<int>(m_lines.size());
  const bool manyLines = lineTotal >= 2 && m_textTop < lineTotal - 1;
  const bool oneBrokenLine = lineTotal == 1 && m_hardBreaks[0] && m_bytesAfterCaret > 0;
  CLanguage& language = Language();
  int anchor = 0, caret = 0;
  language.GetSelection(anchor, caret);
  const bool undoing = m_verticalDistance > 0 && caret == m_caretAfterVerticalMove && !m_movedDown;
  if (!manyLines && !oneBrokenLine && !undoing) return;
  m_caretAtLineEnd = 0;
  int distance = 0;
  if (undoing) {
    distance = m_verticalDistance;
  } else {
    m_movedUp = 0;
    const bool hasNext = m_textTop + 1 < lineTotal && m_nextLine.has_value();
    const int target = hasNext ? TargetColumn(*m_nextLine) : 0;
    distance = m_bytesAfterCaret + target;
  }
  language.MoveCaretForward(distance);
  m_movedDown = 1;
  m_verticalDistance = distance;
  m_caretAfterVerticalMove = language.GetCaret();
}

void UIEditCtrl3::OnKeyDown(WPARAM virtualKey, LPARAM) {
  CLanguage& language = Language();
  const int lineTotal = static_cast<int>(m_lines.size());
  const int line = std::clamp(m_textTop, 0, std::max(lineTotal, 1));
  const int caret = language.GetCaret() + PrefixLength();
  const bool atLineStart =
      line > 0 && line <= lineTotal && caret == static_cast<int>(LineStart(static_cast<size_t>(line)));
  const bool afterBreak = atLineStart && m_hardBreaks[static_cast<size_t>(line) - 1];
  switch (virtualKey) {
    case VK_LEFT:
      language.OnNavigationKey(VK_LEFT);
      if (afterBreak) language.OnNavigationKey(VK_LEFT);
      break;
    case VK_RIGHT: {
      const bool beforeBreak = line < lineTotal && m_hardBreaks[static_cast<size_t>(line)] &&
                               caret == static_cast<int>(LineStart(static_cast<size_t>(line) + 1)) - 2;
      language.OnNavigationKey(VK_RIGHT);
      if (beforeBreak) language.OnNavigationKey(VK_RIGHT);
      break;
    }
    case VK_HOME:
      if (lineTotal > 0) language.MoveCaretBack(m_caretColumn);
      break;
    case VK_END:
      if (lineTotal > 0) {
        const bool broken = line < lineTotal && m_hardBreaks[static_cast<size_t>(line)];
        language.MoveCaretForward(std::max(0, m_bytesAfterCaret - (broken ? 2 : 0)));
        m_caretAtLineEnd = 1;
      }
      break;
    case VK_BACK:
      // The character message deletes the second byte of the pair.
      if (lineTotal > 0 && afterBreak) language.OnEditChar(VK_BACK);
      break;
    case VK_INSERT:
    case VK_DELETE:
    case 'C':
    case 'V':
    case 'X': language.OnNavigationKey(virtualKey); break;
    default: break;
  }
}

std::string UIEditCtrl3::TakeSendText() {
  std::string text;
  for (const std::string& line : m_lineSendTexts) text += line;
  m_lineSendTexts.clear();
  return text;
}

void UIEditCtrl3::SetItemButtonColor(uint32_t colour) {
  for (const std::vector<UITextButton*>& line : m_itemButtons) {
    for (UITextButton* button : line) {
      button->m_curColour = button->m_normalColour = button->m_hoverColour = colour;
      button->Invalidate();
    }
  }
}

void UIEditCtrl3::ClearLines() {
  m_lines.clear();
  m_hardBreaks.clear();
  m_previousLine.reset();
  m_nextLine.reset();
}
