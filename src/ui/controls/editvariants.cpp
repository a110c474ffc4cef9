#include "ui/controls/editvariants.h"

#include <algorithm>
#include <limits>

#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/language.h"
#include "ui/uiwindowmgr.h"

namespace {

using uilang::Language;

constexpr uint32_t kBitmapFieldBackground = 0xFFFFFFFF;
constexpr int kBitmapFieldTextTop = 3;

}  // namespace

// ---- UIEditCtrl2 ----

int64_t UIEditCtrl2::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgEnter) return UIEditCtrl::HandleMessage(sender, message, a1, a2, a3, a4);
  // The focus moves first; the parent then hears Enter. The shared input keeps its text.
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (manager->IsLastFocusable(manager->GetFocus())) {
    manager->FocusFirstSibling();
  } else {
    manager->FocusNext();
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- UIEditCtrl4 ----

void UIEditCtrl4::OnSetFocus() {
  m_text.clear();
  UIEditCtrl::OnSetFocus();
}

void UIEditCtrl4::SetHintText(const char* text) {
  m_hintText = text ? text : "";
  if (m_parent) m_parent->Invalidate();
}

void UIEditCtrl4::UseSearchHint() {
  SetHintText(GetMsgString(kMsgSearchHint));
  SetHintColor(kSearchHintColor);
  SetHintFlag(1);
}

void UIEditCtrl4::DrawText() {
  if (HasFocus() || m_secondTextColor != -1 || !m_hintFlag) {
    UIEditCtrl::DrawText();
    return;
  }
  int x = kTextX;
  if (!m_pinned && m_scrollOffset != 0) x = kTextX - Width(m_text, static_cast<size_t>(m_scrollOffset));
  const std::string shown = m_text.empty() ? m_hintText : GetShownText();
  TextOut(x, m_textTop, shown.c_str(), 0, 0, kFontHeight, m_hintColor, 0);
  if (m_pinned && m_parent) m_parent->Invalidate();
  LayoutLinkButtons();
}

// ---- UIEditCtrl_Custom ----

void UIEditCtrl_Custom::TrimToMaxLength() { TrimAndPushBack(); }

void UIEditCtrl_Custom::SyncAndScroll() {
  m_measureWeight = m_fontWeight;
  SyncWithInput();
  m_measureWeight = 0;
}

int UIEditCtrl_Custom::AlignedX(const std::string& shown) {
  const int width = GetTextWidth(shown.c_str(), 0, 0, kFontHeight, m_fontWeight);
  switch (m_alignment) {
    case kAlignRight: return m_w - (m_textMargin + kTextX) - width;
    case kAlignCentre: return static_cast<int>(m_w / 2.0 - width / 2.0);
    default: return m_textMargin + kTextX;
  }
}

void UIEditCtrl_Custom::DrawCustomText(int x, int y, const char* text) {
  if (m_secondTextColor == -1) {
    TextOut(x, y, text, 0, 0, kFontHeight, m_textColor, m_fontWeight);
    return;
  }
  TextOut(x, y, text, 0, 0, kFontHeight, m_textColor, m_fontWeight);
  TextOut(x - 1, y, text, 0, 0, kFontHeight, static_cast<uint32_t>(m_secondTextColor), m_fontWeight);
}

void UIEditCtrl_Custom::DrawText() {
  const int y = m_textYOffset + m_textTop;
  const bool focused = HasFocus();
  if (focused) SyncAndScroll();
  const std::string shown = GetShownText();
  const int x = AlignedX(shown);
  if (focused) {
    // The selection is measured in the normal weight.
    int caretX = 0;
    bool evenPhase = false;
    if (MarkSelection(shown, x, caretX, evenPhase) && evenPhase && CaretAllowed())
      TextOut(caretX + x - 2, y, "|", 0, 0, kFontHeight, m_textColor, 0);
  }
  DrawCustomText(x, y, shown.c_str());
  if (m_pinned && m_parent) m_parent->Invalidate();
}

// ---- UIEditCtrl_Currency ----

std::string UIEditCtrl_Currency::GroupDigits(const std::string& text) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    // The amount stops growing at the limit instead of wrapping round.
    if (value > (kMax - digit) / 10) break;
    value = value * 10 + digit;
  }
  return Int64WithCommas(value);
}

int UIEditCtrl_Currency::RegroupedPosition(int p, int k, int n) {
  // n / 4 - (n - p) / 4 separators stand before position p of a grouped number of n bytes.
  const int position = p - k + (n / 4 - (n - p) / 4);
  return std::clamp(position, 0, n);
}

void UIEditCtrl_Currency::OnProcess() {
  const bool focused = HasFocus();
  CLanguage& language = Language();
  std::string text = m_text;
  int s = m_anchor, e = m_caret;
  if (focused) {
    language.GetInputText(text);
    language.GetSelection(s, e);
  }
  if (static_cast<int>(text.size()) == m_lastTextLength) return;
  const bool anyDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto separatorsBefore = [&](int p) {
    const auto end = text.begin() + std::clamp(p, 0, static_cast<int>(text.size()));
    return static_cast<int>(std::count(text.begin(), end, ','));
  };
  const int k = separatorsBefore(s);
  std::string grouped = GroupDigits(text);
  // Only digits and separators: cutting at the maximum splits no character.
  if (m_maxLength >= 0 && static_cast<int>(grouped.size()) > m_maxLength)
    grouped.resize(static_cast<size_t>(m_maxLength));
  const int n = static_cast<int>(grouped.size());
  int newS = 1, newE = 1;
  if (anyDigit) {
    newS = RegroupedPosition(s, k, n);
    // The end keeps its own count of separators only when it lies elsewhere than the start.
    newE = RegroupedPosition(e, e == s ? k : separatorsBefore(e), n);
  }
  newS = std::min(newS, n);
  newE = std::min(newE, n);
  m_text = grouped;
  if (focused) {
    language.ClearInput();
    language.InsertText(grouped);
    language.SetSelection(newS, newE);
  }
  m_anchor = newS;
  m_caret = newE;
  m_lastTextLength = n;
  Invalidate();
}

void UIEditCtrl_Currency::StepOverSeparator(int key) {
  CLanguage& language = Language();
  int anchor = 0, caret = 0;
  language.GetSelection(anchor, caret);
  if (anchor != caret) return;
  std::string text;
  language.GetInputText(text);
  const int c = caret;
  const auto at = [&](int i) {
    return i >= 0 && i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : '\0';
  };
  if (key == kVirtualKeyBack) {
    if (c > 2 && at(c - 1) == ',') language.SetSelection(c - 1, c - 1);
    else if (c > 0 && c <= 2 && at(1) == ',') language.SetSelection(0, 2);
  } else if (key == kVirtualKeyDelete) {
    if (c > 0 && at(c) == ',') language.SetSelection(c + 1, c + 1);
    else if (c == 0 && at(1) == ',') language.SetSelection(0, 2);
  }
}

int64_t UIEditCtrl_Currency::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                           intptr_t a4) {
  if (message == kWndMsgKeyDown && HasFocus()) StepOverSeparator(static_cast<int>(a1));
  return UIEditCtrl2::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- UIBitmapEditCtrl ----

bool UIBitmapEditCtrl::SetBitmap(const char* name) {
  m_bitmapName = name ? name : "";
  CBitmapRes* bitmap = LoadUIBitmap(m_bitmapName);
  if (!bitmap) return false;
  Resize(bitmap->GetWidth(), bitmap->GetHeight());
  return true;
}

void UIBitmapEditCtrl::OnDraw() {
  ClearDC(kBitmapFieldBackground);
  DrawBitmap(0, 0, LoadUIBitmap(m_bitmapName), false);
  m_textTop = kBitmapFieldTextTop;
  DrawText();
}

// ---- UIEditCtrlVarId ----

int64_t UIEditCtrlVarId::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kWndMsgEnter) return UIEditCtrl::HandleMessage(sender, message, a1, a2, a3, a4);
  // The shared input keeps its text.
  if (m_parent) m_parent->HandleMessage(this, kWndMsgCommand, m_id, 0, 0, 0);
  return 0;
}

void UIEditCtrlVarId::OnKillFocus() {
  SyncWithInput();
  Invalidate();
  HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
}

void UIEditCtrlVarId::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

void UIEditCtrlVarId::SetText(const char* text) {
  UIEditCtrl::SetText(text);
  Invalidate();
}

// ---- UIEditCtrlWheel ----

void UIEditCtrlWheel::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}
