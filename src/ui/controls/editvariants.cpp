#include "ui/controls/editvariants.h"

#include <algorithm>

#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/language.h"
#include "ui/uiwindowmgr.h"

namespace {

CLanguage& Language() { return *CurrentLanguage(); }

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
    CLanguage& language = Language();
    const int low = std::min(m_anchor, m_caret), high = std::max(m_anchor, m_caret);
    int s = low, e = high;
    if (!m_maskChar) {
      const int prefix = static_cast<int>(std::string(language.GetFontPrefix(false)).size());
      s += prefix;
      e += prefix + static_cast<int>(language.GetComposition().size());
    }
    // The selection is measured in the normal weight.
    const int xs = Width(shown, static_cast<size_t>(std::max(s, 0)));
    const int xe = Width(shown, static_cast<size_t>(std::max(e, 0)));
    const bool evenPhase = EvenBlinkPhase(kBlinkMs);
    SetTextInputRect(xs + x, xe + x);
    if (language.GetCaret() != language.GetAnchor()) {
      FillSelection(xs + x, xe - xs);
    } else if (!language.GetComposition().empty()) {
      PlaceImeWindow(kWindowIdCandidate, xs);
      PlaceImeWindow(kWindowIdKeyStroke, xe);
      if (evenPhase) FillSelection(xs + x, std::max(xe - xs, 2));
    } else if (evenPhase && CaretAllowed()) {
      TextOut(xs + x - 2, y, "|", 0, 0, kFontHeight, m_textColor, 0);
    }
  }
  DrawCustomText(x, y, shown.c_str());
  if (m_pinned && m_parent) m_parent->Invalidate();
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
