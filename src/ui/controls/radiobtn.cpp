#include "ui/controls/radiobtn.h"

#include <algorithm>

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

// The bitmap radio button's caption: the shadow colour of each look (0x00BBGGRR: normal, hover,
// chosen, disabled), and the plain caption's size and colours.
constexpr uint32_t kShadowOfLook[4] = {0xD7D7D7, 0xC7A796, 0xFFFFFF, 0xE2E2E2};
constexpr int kPlainCaptionHeight = 12;
constexpr uint32_t kDisabledText = 0x6F6F6F;
constexpr uint32_t kBlackText = 0x000000;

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

bool UIBmpRadioBtn::SetBitmapName(const char* name, int32_t state) {
  if (!name) return false;
  CBitmapRes* bitmap = LoadControlBitmap(name);
  if (!bitmap) return false;
  const int width = std::max(m_w, bitmap->GetWidth());
  const int height = std::max(m_h, bitmap->GetHeight());
  if (width != m_w || height != m_h) Resize(width, height);
  switch (state) {
    case UICaptionLayer::kNormal: m_normalName = name; break;
    case UICaptionLayer::kHover: m_hoverName = name; break;
    case UICaptionLayer::kChecked: m_checkedName = name; break;
    case UICaptionLayer::kDisabled: m_disabledName = name; break;
    default: break;
  }
  return true;
}

void UIBmpRadioBtn::AddCaptionLayer(int32_t state, int32_t fontHeight, uint32_t colour, int32_t weight, uint32_t shadow,
                                    int32_t x, int32_t y) {
  UICaptionLayer layer{state, x, y, fontHeight, weight, colour, shadow};
  if (x == kCentred) layer.x = (m_w - GetTextWidth(m_caption.c_str(), 0, 0, fontHeight, weight)) / 2;
  if (y == kCentred) layer.y = (m_h - GetTextHeight(m_caption.c_str(), 0, 0, fontHeight, weight)) / 2;
  for (UICaptionLayer& kept : m_layers) {
    if (kept.key == state) {
      kept = layer;
      return;
    }
  }
  m_layers.push_back(layer);
}

void UIBmpRadioBtn::OnLButtonDown(int, int) {
  // A disabled choice ignores the pointer; a chosen one reports again, its look changes only by 13.
  if (m_parent && m_disabled != 1) m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_value, 0, 0);
}

void UIBmpRadioBtn::OnMouseEnter() {
  m_hover = 1;
  Invalidate();
}

void UIBmpRadioBtn::OnMouseLeave() {
  m_hover = 0;
  Invalidate();
}

void UIBmpRadioBtn::OnMouseHover(int, int) {
  if (m_toolTip.empty()) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  if (CMode* mode = CModeRunner::CurrentMode()) {
    mode->ShowBalloonNotice(m_toolTip.c_str(), gx, gy - kToolTipRise, 0xFFFFFFFF, 0);
  }
}

int64_t UIBmpRadioBtn::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message != kWndMsgStateChanged) return 0;
  m_state = static_cast<int32_t>(a1);
  Invalidate();
  return 0;
}

void UIBmpRadioBtn::OnDraw() {
  ClearDC(kColorKey);
  if (CBitmapRes* bitmap = LoadControlBitmap(BitmapOfLook())) DrawBitmap(0, 0, bitmap, true);
  if (m_caption.empty()) return;
  const int32_t look = CurrentLook();
  const bool sunken = look == UICaptionLayer::kDisabled || look == UICaptionLayer::kChecked;
  if (const UICaptionLayer* layer = CaptionLayer()) {
    // Disabled and chosen captions sit one pixel down and right of their shadow; the others above it.
    const int shadowOffset = sunken ? 0 : 1;
    const int textOffset = sunken ? 1 : 0;
    if (layer->shadow == 1) {
      TextOut(layer->x + shadowOffset, layer->y + shadowOffset, m_caption.c_str(), 0, 0, layer->fontHeight,
              kShadowOfLook[look], layer->bold);
    }
    TextOut(layer->x + textOffset, layer->y + textOffset, m_caption.c_str(), 0, 0, layer->fontHeight, layer->color,
            layer->bold);
    return;
  }
  const int x = (m_w - GetTextWidth(m_caption.c_str(), 0, 0, kPlainCaptionHeight, 0)) / 2;
  const int y = (m_h - GetTextHeight(m_caption.c_str(), 0, 0, kPlainCaptionHeight, 0)) / 2;
  const char* text = m_caption.c_str();
  switch (look) {
    case UICaptionLayer::kDisabled:
      TextOut(x, y, text, 0, 0, kPlainCaptionHeight, kShadowOfLook[look], 0);
      TextOut(x + 1, y + 1, text, 0, 0, kPlainCaptionHeight, kDisabledText, 0);
      break;
    case UICaptionLayer::kChecked:
      TextOut(x, y, text, 0, 0, kPlainCaptionHeight, kShadowOfLook[look], 0);
      TextOut(x + 1, y + 1, text, 0, 0, kPlainCaptionHeight, kBlackText, 0);
      break;
    default:
      TextOut(x + 1, y + 1, text, 0, 0, kPlainCaptionHeight, kShadowOfLook[look], 0);
      TextOut(x, y, text, 0, 0, kPlainCaptionHeight, kBlackText, 0);
      break;
  }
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
