#include <algorithm>

#include "platform/gdi.h"
#include "platform/gdi_glyphs.h"

namespace plat {

namespace {

// COLORREF (red in the low byte) to a pixel 0x00RRGGBB: GDI leaves the alpha byte 0.
uint32_t PixelOf(COLORREF c) { return SwapRedBlue(c) & 0x00FFFFFFu; }

uint32_t Blend(uint32_t dst, uint32_t src, uint32_t coverage) {
  if (coverage >= 255) return src;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((dst >> shift) & 0xFF), s = static_cast<int>((src >> shift) & 0xFF);
    out |= static_cast<uint32_t>(d + (s - d) * static_cast<int>(coverage) / 255) << shift;
  }
  return out;
}

}  // namespace

void DeviceContext::SetTarget(uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  m_pixels = pixels;
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  m_pitch = pitch;
}

HFONT DeviceContext::SelectObject(HFONT font) {
  HFONT old = m_font;
  m_font = font;
  return old;
}

COLORREF DeviceContext::SetTextColor(COLORREF color) {
  COLORREF old = m_textColor;
  m_textColor = color;
  return old;
}

COLORREF DeviceContext::SetBkColor(COLORREF color) {
  COLORREF old = m_bkColor;
  m_bkColor = color;
  return old;
}

int DeviceContext::SetBkMode(int mode) {
  int old = m_bkMode;
  m_bkMode = mode;
  return old;
}

bool DeviceContext::GetTextExtentPoint32W(const char32_t* text, int32_t count, SIZE& size) {
  size = SIZE{};
  if (!m_font || (!text && count > 0)) return false;
  int32_t width = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (const CGlyph* g = GetGlyph(m_font, text[i], false)) width += g->advance;
  }
  size.cx = width;
  size.cy = GetFontMetrics(m_font).height;
  return true;
}

bool DeviceContext::TextOutW(int32_t x, int32_t y, const char32_t* text, int32_t count) {
  if (!m_font || (!text && count > 0)) return false;
  if (!m_pixels) return true;
  const FontMetrics metrics = GetFontMetrics(m_font);
  if (m_bkMode == OPAQUE) {
    SIZE extent;
    GetTextExtentPoint32W(text, count, extent);
    const int32_t left = std::max(x, 0), right = std::min(x + extent.cx, m_width);
    const int32_t top = std::max(y, 0), bottom = std::min(y + extent.cy, m_height);
    for (int32_t r = top; r < bottom; ++r) {
      std::fill(m_pixels + static_cast<ptrdiff_t>(r) * m_pitch + left, m_pixels + static_cast<ptrdiff_t>(r) * m_pitch + right,
                PixelOf(m_bkColor));
    }
  }
  const uint32_t color = PixelOf(m_textColor);
  int32_t penX = x;
  const int32_t baseline = y + metrics.ascent;
  for (int32_t i = 0; i < count; ++i) {
    const CGlyph* g = GetGlyph(m_font, text[i], true);
    if (!g) continue;
    const int32_t gx = penX + g->left, gy = baseline - g->top;
    for (int32_t r = 0; r < g->rows; ++r) {
      const int32_t py = gy + r;
      if (py < 0 || py >= m_height) continue;
      uint32_t* row = m_pixels + static_cast<ptrdiff_t>(py) * m_pitch;
      const uint8_t* cov = g->coverage.data() + static_cast<size_t>(r) * static_cast<size_t>(g->width);
      for (int32_t c = 0; c < g->width; ++c) {
        const int32_t px = gx + c;
        if (px < 0 || px >= m_width || cov[c] == 0) continue;
        row[px] = Blend(row[px] & 0xFFFFFF, color, cov[c]);
      }
    }
    penX += g->advance;
  }
  m_drawn = true;
  return true;
}

}  // namespace plat
