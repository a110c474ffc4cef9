#include "ui/controls/uistatictext.h"

#include <cstdio>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "platform/codepage.h"
#include "resources/resourcecache.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"

namespace {

constexpr const char* kEllipsis = "...";
using uicolor::kBalloonWhite;
using uicolor::kWhite;

bool BothHighBits(const std::string& s) {
  const size_t n = s.size();
  return n >= 2 && (static_cast<unsigned char>(s[n - 1]) & 0x80) && (static_cast<unsigned char>(s[n - 2]) & 0x80);
}

}  // namespace

// ---- UIPassiveControl ----

void UIPassiveControl::OnLButtonDown(int x, int y) {
  if (m_parent) m_parent->OnLButtonDown(x + m_x, y + m_y);
}
void UIPassiveControl::OnLButtonDblClk(int x, int y) {
  if (m_parent) m_parent->OnLButtonDblClk(x + m_x, y + m_y);
}
void UIPassiveControl::OnLButtonUp(int x, int y) {
  if (m_parent) m_parent->OnLButtonUp(x + m_x, y + m_y);
}
void UIPassiveControl::OnRButtonDown(int x, int y) {
  if (m_parent) m_parent->OnRButtonDown(x + m_x, y + m_y);
}
void UIPassiveControl::OnRButtonUp(int x, int y) {
  if (m_parent) m_parent->OnRButtonUp(x + m_x, y + m_y);
}
void UIPassiveControl::OnMouseMove(int x, int y) {
  if (m_parent) m_parent->OnMouseMove(x + m_x, y + m_y);
}
void UIPassiveControl::OnSetCursor(int x, int y) {
  if (m_parent) m_parent->OnSetCursor(x + m_x, y + m_y);
}
void UIPassiveControl::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

void UIPassiveControl::ShowBalloon(const std::string& text, int dx, int dy) {
  if (text.empty()) return;
  int x = dx, y = dy;
  GetGlobalPos(x, y);
  if (CMode* mode = CModeRunner::CurrentMode()) mode->ShowBalloonNotice(text.c_str(), x, y, kBalloonWhite, 0);
}

// ---- UIStaticText ----

int UIStaticText::MeasureText(const std::string& text, int weight) {
  return GetTextWidth(text.c_str(), 0, m_fontKind, m_fontHeight, weight);
}

void UIStaticText::SetText(const char* text, int32_t outline) {
  m_shownText = m_fullText = text ? text : "";
  m_outline = outline;
  m_truncated = 0;
  Invalidate();
}

void UIStaticText::SetTextAutoEllipsis(const char* text, int32_t outline) {
  SetText(text, outline);
  const int width = GetTextWidth(m_fullText.c_str(), 0, 0, m_h, m_weight);
  if (width > m_w) SetTextEllipsis(m_fullText.c_str());
  else Resize(width, m_h);
  Invalidate();
}

void UIStaticText::SetTextEllipsis(const char* text) {
  m_fullText = text ? text : "";
  m_truncated = 0;
  if (!m_dc || MeasureText(m_fullText, m_weight) <= m_w) {
    m_shownText = m_fullText;
    Invalidate();
    return;
  }
  m_truncated = 1;
  std::string copy = m_fullText;
  for (;;) {
    if (copy.size() < 2) {
      m_shownText = copy + kEllipsis;
      break;
    }
    copy.erase(copy.size() - (BothHighBits(copy) ? 2 : 1));
    m_shownText = copy + kEllipsis;
    if (MeasureText(m_shownText, m_weight) <= m_w) break;
  }
  Invalidate();
}

void UIStaticText::SetTextEllipsisWide(const char* text) {
  m_fullText = text ? text : "";
  m_truncated = 0;
  if (!m_dc || MeasureText(m_fullText, 0) <= m_w) {
    m_shownText = m_fullText;
    Invalidate();
    return;
  }
  m_truncated = 1;
  const int codePage = plat::ProcessCodePage().Number();
  // A text the code page cannot convert is cut as it comes back (unconvertible bytes as '?').
  std::u16string wide = plat::CodePageToUtf16(m_fullText, codePage);
  for (;;) {
    if (wide.size() < 2) {
      m_shownText = plat::Utf16ToCodePage(wide, codePage) + kEllipsis;
      break;
    }
    wide.pop_back();
    m_shownText = plat::Utf16ToCodePage(wide, codePage) + kEllipsis;
    if (MeasureText(m_shownText, 0) <= m_w) break;
  }
  Invalidate();
}

void UIStaticText::SetTextFitWidth(const char* text) {
  m_truncated = 0;
  m_shownText = m_fullText = text ? text : "";
  Invalidate();
  Resize(MeasureText(m_fullText, m_weight) + 2, m_h);
}

void UIStaticText::SetNumber(int32_t value) {
  m_shownText = m_fullText = std::to_string(value);
  m_truncated = 0;
  Invalidate();
}

void UIStaticText::SetFont(int32_t fontKind, int32_t fontHeight, int32_t weight) {
  m_fontKind = fontKind;
  m_fontHeight = fontHeight;
  m_weight = weight;
}

void UIStaticText::SetTextColor(int32_t red, int32_t green, int32_t blue) {
  if (red == m_red && green == m_green && blue == m_blue) return;  // only a change is drawn again
  m_red = red;
  m_green = green;
  m_blue = blue;
  Invalidate();
}

void UIStaticText::OnDraw() {
  ClearDC(m_backgroundColour);
  const char* text = m_shownText.c_str();
  if (m_shadow) TextOut(1, 1, text, 0, m_fontKind, m_fontHeight, kWhite, 0);
  if (m_outline) {
    TextOut(-1, 0, text, 0, m_fontKind, m_fontHeight, m_outlineColour, 0);
    TextOut(1, 0, text, 0, m_fontKind, m_fontHeight, m_outlineColour, 0);
    TextOut(0, 1, text, 0, m_fontKind, m_fontHeight, m_outlineColour, 0);
  }
  TextOut(0, 0, text, 0, m_fontKind, m_fontHeight, GetTextColorRef(), m_weight);
}

void UIStaticText::OnMouseMove(int x, int y) {
  OnMouseHover(x, y);
  UIPassiveControl::OnMouseMove(x, y);
}

void UIStaticText::OnMouseHover(int, int) {
  if (m_truncated) ShowBalloon(m_fullText, -6, -4);
}

// ---- UIStaticBitmap ----

CBitmapRes* UIStaticBitmap::LoadBitmap() const {
  if (m_bitmapName.empty()) return nullptr;
  const char* name = ClientInfo.ServiceType != kServiceKorea ? GetUIPath(m_bitmapName.c_str()) : m_bitmapName.c_str();
  CResourceCache* cache = InstanceCResourceCache();
  return cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(name)) : nullptr;
}

void UIStaticBitmap::SetBitmap(const char* name) {
  m_bitmapName = name ? name : "";
  // A missing bitmap sizes the control 0 x 0.
  CBitmapRes* bitmap = LoadBitmap();
  m_w = bitmap ? bitmap->GetWidth() : 0;
  m_h = bitmap ? bitmap->GetHeight() : 0;
}

void UIStaticBitmap::OnDraw() {
  if (m_bitmapName.empty()) return;
  if (m_state == kLookBitmap) {
    CBitmapRes* bitmap = LoadBitmap();
    if (bitmap) DrawBitmap(0, 0, bitmap, false);
  } else if (m_state == kLookNothing) {
    ClearDC(kColorKey);
  }
}

void UIStaticBitmap::OnMouseHover(int x, int y) {
  if (m_forwardHover && m_parent) m_parent->OnMouseHover(x, y);
  ShowBalloon(m_toolTip, 0, -20);
}

// ---- UICaptchaImage ----

void UICaptchaImage::OnDraw() { DrawBitmap(0, 0, &m_bitmap, true); }

void UICaptchaImage::OnMouseHover(int, int) {
  if (m_toolTip.empty()) return;
  int x = 0, y = -20;
  GetGlobalPos(x, y);
  if (CMode* mode = CModeRunner::CurrentMode()) mode->ShowBalloonNotice(m_toolTip.c_str(), x, y, kBalloonWhite, 0);
}

// ---- UIRPImageWnd ----

void UIRPImageWnd::OnDraw() {
  m_drawQueue.clear();
  for (int32_t i = 0; i < m_repeat; ++i) DrawTextureQuad(0, 0, m_textureName.c_str(), 0xFFFFFFFF, m_w, m_h);
}
