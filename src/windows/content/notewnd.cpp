#include "windows/content/notewnd.h"

#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UINoteWnd::kWindowId, UINoteWnd);

namespace {

constexpr uint32_t kNoteWhite = 0xFFFFFF;
constexpr uint32_t kNoteOutline = 0xC8C8C8;
constexpr uint32_t kNoteTextArea = 0xF7F7F7;
constexpr int kNoteOutlineInset = 2;
constexpr int kNoteTextInset = 8;
constexpr int kNoteTextBottom = 38;
constexpr int kNotePaneInset = 16;
constexpr int kNotePaneRight = 35;
constexpr int kNotePaneBottom = 59;
constexpr int kNoteTextRightMargin = 13;
constexpr int kNoteCloseFromRight = 68;
constexpr int kNoteCloseFromBottom = 26;
constexpr int kNoteCloseWidth = 60;
constexpr int kMsgNoteClose = 3045;
// Where the pane's presses reach the note, as the note's own frame counts them.
constexpr int kNotePressDx = 23;
constexpr int kNotePressDy = 27;
constexpr int kNoteWheelStep = 12;
// The note stands right of the vending set-up, or in the middle without it.
constexpr int kNoteGap = 5;

void PlaceNote(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  if (UIWindow* shop = mgr.FindWindowById(kWindowIdMerchantShopMake)) {
    layout.x = shop->GetX() + shop->GetWidth() + kNoteGap;
    layout.y = shop->GetY();
  } else {
    layout.x = (mgr.ScreenWidth() - layout.width) / 2;
    layout.y = (mgr.ScreenHeight() - layout.height) / 2;
  }
}

}  // namespace

WINDOW_MADE(UINoteWnd::kWindowId, PlaceNote);

void UIStaticText_LF::SetText(const std::string& text) {
  m_text = text;
  std::vector<std::string> lines;
  std::vector<int> widths;
  WrapMarkupText(m_text.c_str(), m_w, m_fontKind, m_fontHeight, m_weight, lines, widths);
  const int n = static_cast<int>(lines.size());
  Resize(m_w, n > 0 ? n * m_fontHeight + (n - 1) * m_lineGap : 0);
  Invalidate();
}

void UIStaticText_LF::OnDraw() {
  ClearDC(kColorKey);
  TextOutMarkup(0, 0, m_text.c_str(), m_w, m_lineGap, m_alignment, m_fontKind, m_fontHeight, m_textColour, m_weight);
}

void UIStaticText_LF::OnLButtonDown(int x, int y) {
  if (m_parent) m_parent->OnLButtonDown(x, y);
}
void UIStaticText_LF::OnLButtonUp(int x, int y) {
  if (m_parent) m_parent->OnLButtonUp(x, y);
}
void UIStaticText_LF::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

void UINoteWnd_Scroll::SetText(const std::string& text) {
  // A second text replaces the first instead of lying over it.
  if (m_textControl) RemoveChild(m_textControl, true);
  m_textControl = new UIStaticText_LF();
  m_textControl->Create(m_w - kNoteTextRightMargin, m_textControl->m_fontHeight);
  m_textControl->Move(0, 0);
  m_textControl->SetText(text);
  AddChild(m_textControl);
  for (UIScrollBar* bar : {m_hBar, m_vBar}) {
    if (bar) bar->SetShow(0);
  }
  Invalidate();
}

void UINoteWnd_Scroll::OnLButtonDown(int x, int y) {
  if (m_parent) m_parent->OnLButtonDown(x + kNotePressDx, y + kNotePressDy);
}
void UINoteWnd_Scroll::OnLButtonUp(int x, int y) {
  if (m_parent) m_parent->OnLButtonUp(x + kNotePressDx, y + kNotePressDy);
}
void UINoteWnd_Scroll::OnMouseWheel(int delta) {
  if (!m_vBarShown || !m_vBar) return;
  HandleMessage(m_vBar, kWndMsgScrollVertical, delta < 0 ? kNoteWheelStep : -kNoteWheelStep, 0, 0, 0);
}

void UINoteWnd::OnCreate(int width, int height) {
  m_pane = new UINoteWnd_Scroll(width - kNotePaneRight, height - kNotePaneBottom);
  m_pane->Move(kNotePaneInset, kNotePaneInset);
  AddChild(m_pane);
  auto* close = new UIBasicButton();
  close->Create(kNoteCloseWidth, UIBasicButton::kHeight);
  close->SetText(kNoteCloseWidth, GetMsgString(kMsgNoteClose));
  close->Move(width - kNoteCloseFromRight, height - kNoteCloseFromBottom);
  close->SetId(kCloseButtonId);
  AddChild(close);
}

void UINoteWnd::OnDraw() {
  DrawFrameBox(0, 0, m_w, m_h, kNoteWhite);
  DrawRectFrame(kNoteOutlineInset, kNoteOutlineInset, m_w - 2 * kNoteOutlineInset, m_h - 2 * kNoteOutlineInset,
                kNoteOutline);
  FillRect(kNoteTextInset, kNoteTextInset, m_w - 2 * kNoteTextInset, m_h - kNoteTextBottom, kNoteTextArea);
}

int64_t UINoteWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  if (message == kWndMsgSetUp) {
    if (m_pane) m_pane->SetText(GetMsgString(static_cast<int>(a1)));
    Invalidate();
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
