#include "ui/controls/radiobtn.h"

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"

namespace {

// "유저인터페이스\" radio button pictures of the standard look.
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
constexpr const char* kRadioOff = KES_UI_FOLDER "radiobtn_off.bmp";
constexpr const char* kRadioOn = KES_UI_FOLDER "radiobtn_on.bmp";
constexpr const char* kRadioOnSecond = KES_UI_FOLDER "radiobtn_on1.bmp";
constexpr uint32_t kDisabledCaption = 0xB5B5B5;

}  // namespace

UIRadioBtn::UIRadioBtn() { m_id = kWindowId; }

void UIRadioBtn::OnLButtonDown(int, int) {
  // The look changes only when the parent answers with message 13.
  if (m_parent && m_enabled) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_value, 0, 0);
}

void UIRadioBtn::OnMouseHover(int, int) {
  if (m_toolTip.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  if (CMode* mode = CModeRunner::CurrentMode()) {
    mode->ShowBalloonNotice(m_toolTip.c_str(), gx + 10, gy - 20, 0xFFFFFFFF, 0);
  }
}

int64_t UIRadioBtn::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgStateChanged) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  m_state = static_cast<int32_t>(a1);
  Invalidate();
  return 0;
}

void UIRadioBtn::OnDraw() {
  ClearDC(kColorKey);
  const uint32_t color = m_enabled ? m_captionColor : kDisabledCaption;
  if (m_checkedName.empty() || m_uncheckedName.empty()) {
    const char* name = !m_state ? kRadioOff : m_secondLook ? kRadioOnSecond : kRadioOn;
    if (CBitmapRes* bitmap = LoadControlBitmap(name)) DrawBitmap(0, 0, bitmap, true);
    if (!m_caption.empty()) TextOut(13, 0, m_caption.c_str(), 0, 0, m_captionHeight, color, 0);
    return;
  }
  CBitmapRes* bitmap = LoadUIBitmap(m_state ? m_checkedName : m_uncheckedName);
  const int bitmapWidth = bitmap ? bitmap->GetWidth() : 0;
  if (bitmap) DrawBitmap(0, static_cast<int>((m_h - bitmap->GetHeight()) * 0.5), bitmap, true);
  if (!m_caption.empty()) {
    const int textHeight = GetTextHeight(m_caption.c_str(), 0, 0, m_captionHeight, 0);
    TextOut(bitmapWidth + 3, static_cast<int>((m_h - textHeight) * 0.5), m_caption.c_str(), 0, 0, m_captionHeight,
            color, 0);
  }
}

UIBmpRadioBtn::UIBmpRadioBtn() { m_id = kWindowId; }

void UIBmpRadioBtn::OnLButtonDown(int, int) {
  if (m_parent) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_value, 0, 0);
}

void UIBmpRadioBtn::OnMouseEnter() {
  m_hover = 1;
  Invalidate();
}

void UIBmpRadioBtn::OnMouseLeave() {
  m_hover = 0;
  Invalidate();
}

int64_t UIBmpRadioBtn::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kWndMsgStateChanged) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  m_state = static_cast<int32_t>(a1);
  Invalidate();
  return 0;
}

int32_t UIBmpRadioBtn::CurrentLook() const {
  if (m_disabled == 1) return UICaptionLayer::kDisabled;
  if (m_state == 1) return UICaptionLayer::kChecked;
  if (m_hover) return UICaptionLayer::kHover;
  return UICaptionLayer::kNormal;
}

const std::string& UIBmpRadioBtn::BitmapOfLook() const {
  switch (CurrentLook()) {
    case UICaptionLayer::kDisabled: return m_disabledName;
    case UICaptionLayer::kChecked: return m_checkedName;
    case UICaptionLayer::kHover: return m_hoverName;
    default: return m_normalName;
  }
}

const UICaptionLayer* UIBmpRadioBtn::CaptionLayer() const {
  const int32_t look = CurrentLook();
  for (const UICaptionLayer& layer : m_layers) {
    if (layer.key == look) return &layer;
  }
  return nullptr;
}
