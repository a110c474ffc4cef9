#include "ui/controls/editctrl.h"

#include <algorithm>
#include <vector>

#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/itemlinkview.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using uicolor::Rgb;

int Dimmed(int channel) { return channel > 30 ? channel - 30 : channel; }

using uilang::Language;

}  // namespace

bool UIEditCtrl::HasFocus() const { return InstanceUIWindows()->GetFocus() == this; }

int UIEditCtrl::Width(const std::string& text, size_t n) {
  return MeasuredWidth(text.c_str(), static_cast<int>(std::min(n, text.size())));
}

void UIEditCtrl::SelectionSpan(const std::string& shown, int& xs, int& xe) {
  CLanguage& language = Language();
  int s = std::min(m_anchor, m_caret), e = std::max(m_anchor, m_caret);
  if (!m_maskChar) {
    const int prefix = static_cast<int>(std::string(language.GetFontPrefix(false)).size());
    s += prefix;
    e += prefix + static_cast<int>(language.GetComposition().size());
  }
  xs = Width(shown, static_cast<size_t>(std::max(s, 0)));
  xe = Width(shown, static_cast<size_t>(std::max(e, 0)));
}

int UIEditCtrl::MeasuredWidth(const char* text, int n) {
  if (!text || n <= 0) return 0;
  return UIWindow::GetTextWidth(text, n, 0, kFontHeight, m_measureWeight);
}

void UIEditCtrl::OnDraw() {
  int red = m_backRed, green = m_backGreen, blue = m_backBlue;
  if (m_disabled) {
    red = Dimmed(red);
    green = Dimmed(green);
    blue = Dimmed(blue);
  }
  m_textTop = 0;
  if (m_frameless) {
    ClearDC(Rgb(red, green, blue));
  } else {
    ClearDC(Rgb(m_borderRed, m_borderGreen, m_borderBlue));
    ClearRect(Rgb(red, green, blue), RECT{1, 1, m_w - 1, m_h - 1});
  }
  m_textTop = m_topMargin + 2;
  DrawText();
}

void UIEditCtrl::OnSetFocus() {
  CLanguage& language = Language();
  language.ClearInput();
  language.ClearInput();
  language.InsertText(m_text);
  language.SetInputFlag(m_maskChar != 0);
  SelectAll();
}

void UIEditCtrl::OnKillFocus() {
  SyncWithInput();
  Invalidate();
}

void UIEditCtrl::OnLButtonDown(int, int) {
  if (!m_disabled) InstanceUIWindows()->SetFocus(this);
}

void UIEditCtrl::OnMouseHover(int x, int y) {
  if (m_disabled) return;
  OnMouseMove(x, y);
  if (m_tooltip.empty()) return;
  if (CMode* mode = CModeRunner::CurrentMode()) {
    int gx = 10, gy = -20;
    GetGlobalPos(gx, gy);
    mode->ShowBalloonNotice(m_tooltip.c_str(), gx, gy, 0xFFFFFFFF, 0);
  }
}

int64_t UIEditCtrl::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter: {
      const int64_t answer = UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
      if (!m_keepTextOnEnter) Language().ClearInput();
      return answer;
    }
    case kWndMsgTextLeftClick:
      ShowLinkedItem(this, reinterpret_cast<const CItemRecord*>(a3), a4);
      return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
    case kWndMsgNaviLinkText:
      InsertNaviLink(reinterpret_cast<const char*>(a1));
      return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIEditCtrl::SetText(const char* text) {
  m_text = text ? text : "";
  TrimToMaxLength();
  if (HasFocus()) {
    Language().ClearInput();
    Language().InsertText(m_text);
  }
  SelectAll();
  // The field itself shows the text: its parent's redraw alone leaves the old text on screen.
  Invalidate();
  if (m_parent) m_parent->Invalidate();
}

size_t UIEditCtrl::WholeCharactersWithin(const std::string& text, int maxBytes) {
  // The last whole character that ends within the limit.
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  const char* p = begin;
  size_t cut = 0;
  while (p < end) {
    const char* next = Language().NextChar(p);
    if (next <= p) next = p + 1;
    if (next > end || next - begin > maxBytes) break;
    cut = static_cast<size_t>(next - begin);
    p = next;
  }
  return cut;
}

void UIEditCtrl::TrimToMaxLength() {
  if (m_maxLength < 0 || static_cast<int>(m_text.size()) <= m_maxLength) return;
  const size_t cut = WholeCharactersWithin(m_text, m_maxLength);
  m_text.resize(cut);
  m_text.append(static_cast<size_t>(m_maxLength) - cut, ' ');
}

void UIEditCtrl::TrimAndPushBack() {
  if (m_maxLength < 0 || static_cast<int>(m_text.size()) <= m_maxLength) return;
  m_text.resize(WholeCharactersWithin(m_text, m_maxLength));
  // The shared input never keeps more than the maximum; only the field's copy is padded. Another
  // field's input is not this one's to change.
  if (HasFocus()) {
    Language().ClearInput();
    Language().InsertText(m_text);
  }
  m_text.append(static_cast<size_t>(m_maxLength) - m_text.size(), ' ');
}

const char* UIEditCtrl::GetText() {
  if (HasFocus()) SyncWithInput();
  return m_text.c_str();
}

int UIEditCtrl::GetTextLength() const {
  return static_cast<int>(HasFocus() ? Language().GetText().size() : m_text.size());
}

void UIEditCtrl::SetCaretPos(int pos) {
  pos = std::clamp(pos, 0, static_cast<int>(m_text.size()));
  m_caret = m_anchor = pos;
  Language().SetSelection(pos, pos);
}

void UIEditCtrl::MoveCaretToEnd() {
  if (HasFocus()) {
    const int length = static_cast<int>(Language().GetText().size());
    Language().SetSelection(length, length);
  } else {
    m_caret = m_anchor = static_cast<int>(m_text.size());
  }
}

void UIEditCtrl::SelectAll() {
  if (HasFocus()) {
    Language().SetSelection(0, static_cast<int>(Language().GetText().size()));
  } else {
    m_anchor = 0;
    m_caret = static_cast<int>(m_text.size());
  }
}

void UIEditCtrl::SetBackColor(int red, int green, int blue) {
  m_backRed = red;
  m_backGreen = green;
  m_backBlue = blue;
  Invalidate();
}

void UIEditCtrl::SetBorderColor(int red, int green, int blue) {
  m_borderRed = red;
  m_borderGreen = green;
  m_borderBlue = blue;
}

void UIEditCtrl::SetTextColor(int red, int green, int blue, int second) {
  // Windows set their fields' colours every frame: only a change is drawn again.
  const auto color = Rgb(red, green, blue);
  if (color == m_textColor && second == m_secondTextColor) return;
  m_textColor = color;
  m_secondTextColor = second;
  Invalidate();
}

void UIEditCtrl::SyncWithInput() {
  CLanguage& language = Language();
  const int c0 = m_caret;
  language.GetInputText(m_text);
  language.GetSelection(m_anchor, m_caret);
  TrimToMaxLength();
  const int length = static_cast<int>(m_text.size());
  bool clamped = false;
  if (static_cast<unsigned>(m_caret) > static_cast<unsigned>(length) ||
      static_cast<unsigned>(m_anchor) > static_cast<unsigned>(length)) {
    m_caret = std::clamp(m_caret, 0, length);
    m_anchor = std::clamp(m_anchor, 0, length);
    language.SetSelection(m_anchor, m_caret);
    clamped = true;
  }
  const int limit = m_w - kScrollMargin;
  if (m_caret == 0) {
    m_scrollOffset = 0;
    return;
  }
  int sharedAnchor = 0, sharedCaret = 0;
  language.GetSelection(sharedAnchor, sharedCaret);
  if (std::abs(sharedCaret - sharedAnchor) >= length) m_scrollOffset = 0;
  if (m_caret > c0 || clamped) {
    const int before = Width(m_text, static_cast<size_t>(std::max(m_scrollOffset, 0)));
    if (kTextX - before + Width(m_text, static_cast<size_t>(m_caret)) > limit) {
      // The shortest tail, from the second character on, that fits the field.
      const char* begin = m_text.c_str();
      const char* end = begin + length;
      const char* p = Language().NextChar(begin);
      if (p <= begin) p = begin + 1;
      // Widths are sums of the characters' widths: a tail's is the whole's less what lies before,
      // so one walk finds it however long the text (multi-line fields hold thousands of bytes).
      const int whole = MeasuredWidth(begin, length);
      int head = MeasuredWidth(begin, static_cast<int>(std::min(p, end) - begin));
      while (p < end && whole - head + kTextX > limit) {
        const char* next = Language().NextChar(p);
        next = next > p ? std::min(next, end) : p + 1;
        head += MeasuredWidth(p, static_cast<int>(next - p));
        p = next;
      }
      const int tail = static_cast<int>(end - std::min(p, end));
      const int64_t byStep = static_cast<int64_t>(m_scrollOffset) + (m_caret - c0);
      const int64_t byTail = static_cast<int64_t>(m_caret) - tail;
      // The smaller as unsigned numbers: a negative candidate never wins.
      const uint64_t a = static_cast<uint64_t>(byStep), b = static_cast<uint64_t>(byTail);
      const int64_t chosen = static_cast<int64_t>(std::min(a, b));
      m_scrollOffset = static_cast<int>(std::clamp<int64_t>(chosen, 0, m_caret));
    }
  } else if (m_caret < c0) {
    if (Width(m_text, static_cast<size_t>(m_caret)) + kTextX < limit && m_scrollOffset > m_caret) {
      m_scrollOffset = std::max(0, m_scrollOffset - (c0 - m_caret));
    }
  }
  m_scrollOffset = std::clamp(m_scrollOffset, 0, length);
}

bool UIEditCtrl::CaretAllowed() {
  UIWindows* manager = InstanceUIWindows();
  return !(manager->IsChatEditFocused() && !manager->m_chatInputActive);
}

void UIEditCtrl::FillSelection(int x, int width) {
  if (x <= 2) width = x + width - 3;
  x = std::max(x, 3);
  if (x < m_w && width > 0) {
    int red = 0, green = 0, blue = 0;
    GetColorChip(6, 2, red, green, blue);
    FillRect(x, 0, std::min(width, m_w - x), m_h, Rgb(red, green, blue));
  }
}

void UIEditCtrl::PlaceImeWindow(int windowId, int offset) {
  UIWindows* manager = InstanceUIWindows();
  UIWindow* window = manager->FindWindowById(windowId);
  if (!window) return;
  int x = offset, y = m_h + 6;
  GetGlobalPos(x, y);
  if (x + window->GetWidth() > manager->ScreenWidth()) x = manager->ScreenWidth() - window->GetWidth();
  if (y + window->GetHeight() > manager->ScreenHeight()) y = y - m_h - window->GetHeight() - 12;
  window->Move(x, y);
}

void UIEditCtrl::SetTextInputRect(int startX, int endX) {
  int x = startX, y = 0;
  GetGlobalPos(x, y);
  plat::Window().SetTextInputRect(RECT{x, y, x + std::max(endX - startX, 1), y + m_h});
}

void UIEditCtrl::DrawText() {
  int x = kTextX;
  if (!m_pinned && m_scrollOffset != 0) x = kTextX - Width(m_text, static_cast<size_t>(m_scrollOffset));
  if (!HasFocus()) {
    const std::string shown = GetShownText();
    if (m_secondTextColor != -1) {
      TextOutBold(x, m_textTop, shown.c_str(), m_textColor, static_cast<uint32_t>(m_secondTextColor), 0, 0,
                  kFontHeight);
    } else {
      TextOut(x, m_textTop, shown.c_str(), 0, 0, kFontHeight, m_textColor, 0);
    }
    if (m_pinned && m_parent) m_parent->Invalidate();
    LayoutLinkButtons();
    return;
  }
  SyncWithInput();
  const std::string shown = GetShownText();
  int caretX = 0;
  bool evenPhase = false;
  if (MarkSelection(shown, x, caretX, evenPhase)) {
    TextOut(x, m_textTop, shown.c_str(), 0, 0, kFontHeight, m_textColor, 0);
    if (evenPhase && CaretAllowed()) TextOut(caretX + x - 2, m_textTop, "|", 0, 0, kFontHeight, m_textColor, 0);
    if (m_pinned && m_parent) m_parent->Invalidate();
    LayoutLinkButtons();
    return;
  }
  if (m_secondTextColor != -1) {
    TextOutBold(x, m_textTop, shown.c_str(), m_textColor, static_cast<uint32_t>(m_secondTextColor), 0, 0, kFontHeight);
  } else {
    TextOut(x, m_textTop, shown.c_str(), 0, 0, kFontHeight, m_textColor, 0);
  }
  LayoutLinkButtons();
}

bool UIEditCtrl::MarkSelection(const std::string& shown, int x, int& caretX, bool& evenPhase) {
  CLanguage& language = Language();
  int xs = 0, xe = 0;
  SelectionSpan(shown, xs, xe);
  evenPhase = EvenBlinkPhase(kBlinkMs);
  SetTextInputRect(xs + x, xe + x);
  caretX = xs;
  if (language.GetCaret() != language.GetAnchor()) {
    FillSelection(xs + x, xe - xs);
    return false;
  }
  if (language.GetComposition().empty()) return true;
  PlaceImeWindow(kWindowIdCandidate, xs);
  PlaceImeWindow(kWindowIdKeyStroke, xe);
  if (evenPhase) FillSelection(xs + x, std::max(xe - xs, 2));
  return false;
}

std::string UIEditCtrl::GetShownText() {
  if (m_maskChar) return std::string(m_text.size(), static_cast<char>(m_maskChar));
  return HasFocus() ? Language().GetFontPrefix(false) + m_text : m_text;
}

std::string UIEditCtrl::SoughtLabelOf(const std::string& link) {
  const std::string display = CTagMgr::FormatNaviLink(link, false);
  return "<" + FitPlainTextToWidth(display, m_w / 2) + ">";
}

void UIEditCtrl::RemoveLinkButton(UIWindow* button) {
  m_linkButtons.remove(button);
  RemoveChild(button, true);
}

bool UIEditCtrl::BrokenBracketCut(size_t at, size_t after, bool open, bool close, bool focused, int caret, size_t& from,
                                  size_t& to) {
  if (!focused || open == close) return false;
  if (open && caret == static_cast<int>(after)) {
    from = at - 1;
    to = after;
    return true;
  }
  if (close && caret == static_cast<int>(at)) {
    from = at;
    to = after + 1;
    return true;
  }
  return false;
}

bool UIEditCtrl::CheckNaviTagText(UIWindow* button) {
  auto* link = dynamic_cast<UINaviLinkButton*>(button);
  const std::string label = link ? SoughtLabelOf(link->m_naviLink) : std::string();
  const std::string name = label.size() > 2 ? label.substr(1, label.size() - 2) : std::string();
  size_t at = name.empty() ? std::string::npos : m_text.find(name);
  if (at == std::string::npos) {
    RemoveLinkButton(button);
    return true;
  }
  // A bracket erased next to the caret takes the rest of the label with it, so that typing never
  // leaves half a label; a label whole somewhere keeps its button.
  const bool focused = HasFocus();
  const int caret = focused ? Language().GetCaret() : -1;
  for (; at != std::string::npos; at = m_text.find(name, at + 1)) {
    const size_t after = at + name.size();
    const bool open = at > 0 && m_text[at - 1] == '<';
    const bool close = after < m_text.size() && m_text[after] == '>';
    if (open && close) return false;
    size_t cutFrom = 0, cutTo = 0;
    if (!BrokenBracketCut(at, after, open, close, focused, caret, cutFrom, cutTo)) continue;
    m_text.erase(cutFrom, cutTo - cutFrom);
    Language().ClearInput();
    Language().InsertText(m_text);
    Language().SetSelection(static_cast<int>(cutFrom), static_cast<int>(cutFrom));
    m_caret = m_anchor = static_cast<int>(cutFrom);
    RemoveLinkButton(button);
    return true;
  }
  return false;
}

void UIEditCtrl::InsertNaviLink(const char* text) {
  const std::string input = text ? text : "";
  const std::string span = CTagMgr::GetNaviLinkSpan(input);
  // The label in the text is the one the layout seeks: cut to half the field when wider.
  const std::string newLabel = SoughtLabelOf(span);
  const bool hadLink = !m_linkButtons.empty();
  bool oldFound = false;
  std::string prefix;
  size_t oldLength = 0;
  const std::vector<UIWindow*> buttons(m_linkButtons.begin(), m_linkButtons.end());
  for (UIWindow* button : buttons) {
    if (auto* link = dynamic_cast<UINaviLinkButton*>(button)) {
      const std::string oldLabel = SoughtLabelOf(link->m_naviLink);
      const size_t at = m_text.find(oldLabel);
      if (at != std::string::npos) {
        prefix = m_text.substr(0, at);
        oldLength = oldLabel.size();
        oldFound = true;
      }
    }
    RemoveLinkButton(button);
  }
  if (!CTagMgr::HasNaviLink(input)) {
    SetText(input.c_str());
    return;
  }
  std::string expanded = CTagMgr::ExpandNaviLinks(input);
  const std::string fullLabel = CTagMgr::FormatNaviLink(span, true);
  const size_t labelAt = expanded.find(fullLabel);
  if (labelAt != std::string::npos) expanded.replace(labelAt, fullLabel.size(), newLabel);
  if (static_cast<int>(m_text.size() + expanded.size()) > m_maxLength) return;
  std::string updated = m_text;
  if (!hadLink) {
    updated += expanded;
  } else if (oldFound) {
    updated = prefix + newLabel + m_text.substr(prefix.size() + oldLength);
  }
  SetText(updated.c_str());
  SetCaretPos(static_cast<int>(m_text.size()));
  auto* button = new UINaviLinkButton();
  button->SetText(newLabel.c_str(), kNaviLinkColor, 0, kFontHeight, 0, 0);
  button->SetId(kNaviLinkId);
  button->m_naviLink = span;
  button->m_row = -1;  // not laid over a line yet
  AddChild(button);
  m_linkButtons.push_back(button);
}

void UIEditCtrl::GuardCaretFromLabel(int labelOffset, const std::string& label) {
  // The caret never rests inside a label: it jumps over it the way it came. Only the focused field
  // owns the shared input's caret.
  UIWindows* manager = InstanceUIWindows();
  const bool mailBodyCase = !manager->FindWindowById(kWindowIdMailCompose) || manager->m_mailBodyFocused;
  if (!HasFocus() || !mailBodyCase) return;
  const int p = labelOffset;
  const int d = static_cast<int>(label.size()) - 2;
  int k = Language().GetCaret();
  if (p < k && k < p + d + 2) {
    k = k < p + d / 2 + 1 ? p + d + 2 : p;
    Language().SetSelection(k, k);
  }
}

void UIEditCtrl::LayoutLinkButtons() {
  const bool any =
      std::any_of(m_linkButtons.begin(), m_linkButtons.end(), [](UIWindow* b) { return b->GetId() == kNaviLinkId; });
  // Without a navigation button there is no markup form: an old one would send an old line.
  m_sendText.clear();
  if (!any) return;
  std::string rest = m_text;
  std::string shownPrefix;
  const std::vector<UIWindow*> buttons(m_linkButtons.begin(), m_linkButtons.end());
  for (UIWindow* button : buttons) {
    if (CheckNaviTagText(button)) {
      Language().GetInputText(rest);
      break;
    }
    auto* link = dynamic_cast<UINaviLinkButton*>(button);
    if (!link) continue;
    const std::string label = SoughtLabelOf(link->m_naviLink);
    const size_t at = rest.find(label);
    if (at == std::string::npos) continue;
    shownPrefix += rest.substr(0, at);
    m_sendText += rest.substr(0, at);
    const int p = static_cast<int>(shownPrefix.size());
    if (m_scrollOffset != 0 && p <= m_scrollOffset) {
      button->Move(1000, m_textTop - 1);
    } else {
      const std::string visible = m_text.substr(std::min(static_cast<size_t>(m_scrollOffset), m_text.size()));
      button->Move(2 + Width(visible, static_cast<size_t>(p - m_scrollOffset)), m_textTop - 1);
    }
    GuardCaretFromLabel(p, label);
    m_sendText += link->m_naviLink;
    shownPrefix += label;
    rest = rest.substr(at + label.size());
  }
  m_sendText += rest;
}
