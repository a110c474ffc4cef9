#include "ui/controls/checkbox.h"

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"

namespace {

constexpr int kCaptionGap = 3;

void InvalidateWithRoot(UIWindow* window) {
  window->Invalidate();
  if (UIWindow* root = window->GetRootWindow(); root && root != window) root->Invalidate();
}

}  // namespace

UICheckBox::UICheckBox() { m_id = kWindowId; }

void UICheckBox::SetBitmaps(const std::string& checkedName, const std::string& uncheckedName) {
  m_checkedName = checkedName;
  m_uncheckedName = uncheckedName;
  // A bitmap that failed to load has no size to read: the box is 0 by 0 until one loads.
  CBitmapRes* checked = LoadServiceBitmap(checkedName);
  m_w = checked ? checked->GetWidth() : 0;
  m_h = checked ? checked->GetHeight() : 0;
  LoadServiceBitmap(uncheckedName);
}

int UICheckBox::BitmapWidthOfState() {
  CBitmapRes* bitmap = LoadServiceBitmap(m_state ? m_checkedName : m_uncheckedName);
  return bitmap ? bitmap->GetWidth() : 0;
}

void UICheckBox::SetBitmapsAndCaption(const std::string& checkedName, const std::string& uncheckedName,
                                      const char* caption) {
  SetBitmaps(checkedName, uncheckedName);
  m_caption = caption ? caption : "";
  FitToCaption();
}

void UICheckBox::FitToCaption() {
  if (m_caption.empty()) return;
  const int width = GetTextWidth(m_caption.c_str(), 0, 0, 12, 0) + BitmapWidthOfState() + kCaptionGap;
  if (width != m_w) Resize(width, m_h);
}

void UICheckBox::ApplyCheck(int32_t checked) {
  m_state = checked;
  InvalidateWithRoot(this);
}

void UICheckBox::SetCheck(int32_t checked) {
  if (m_inactive) return;
  ApplyCheck(checked);
  if (m_parent) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_state, 0, 0);
}

void UICheckBox::SetCheckQuiet(int32_t checked) {
  if (m_inactive) return;
  ApplyCheck(checked);
}

void UICheckBox::SetHidden(int32_t hidden) {
  m_hidden = hidden;
  SetShow(hidden == 0 ? 1 : 0);
  Invalidate();
}

void UICheckBox::SetToolTip(const char* text) {
  if (text) m_toolTip = text;
}

void UICheckBox::OnLButtonDown(int, int) {
  if (m_inactive || ShellState.ReplayPlaybackActive) return;
  ApplyCheck(1 - m_state);
  if (!m_parent) return;
  m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_state, 0, 0);
  if (m_grouped) m_parent->HandleMessage(this, kWndMsgChoiceChanged, m_groupValue, 0, 0, 0);
}

void UICheckBox::OnMouseHover(int x, int y) {
  if (m_inactive) return;
  UIWindow::OnMouseMove(x, y);
  if (m_toolTip.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  if (CMode* mode = CModeRunner::CurrentMode()) mode->ShowBalloonNotice(m_toolTip.c_str(), gx, gy - 20, 0xFFFFFFFF, 0);
}

void UICheckBox::OnSetCursor(int, int) {
  if (m_inactive) return;
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(2);
}

void UICheckBox::OnDraw() {
  if (m_checkedName.empty() || m_uncheckedName.empty()) return;
  if (m_inactive) {
    ClearDC(kColorKey);
    return;
  }
  if (m_hidden) return;
  CBitmapRes* bitmap = LoadUIBitmap(m_state ? m_checkedName : m_uncheckedName);
  if (!bitmap) return;
  DrawBitmap(0, (m_h - bitmap->GetHeight()) / 2, bitmap, true);
  if (!m_caption.empty()) {
    TextOut(bitmap->GetWidth() + kCaptionGap, 0, m_caption.c_str(), 0, 0, m_captionHeight, m_captionColor, 0);
  }
}
