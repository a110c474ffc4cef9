#include <algorithm>

#include "3dlib/dc.h"
#include "3dlib/surface.h"
#include "3dlib/texture.h"

CDCSurface::CDCSurface(std::unique_ptr<CSurface> surface, int, int) : m_surface(std::move(surface)) {}

CDCSurface::~CDCSurface() = default;

bool CDCSurface::Resize(int width, int height) {
  if (m_surface && m_surface->GetSurface() && static_cast<int64_t>(m_surface->GetWidth()) >= width &&
      static_cast<int64_t>(m_surface->GetHeight()) >= height) {
    return true;
  }
  auto fresh = std::make_unique<CSurface>();
  const bool ok = fresh->Create(static_cast<uint32_t>(std::max(width, 0)), static_cast<uint32_t>(std::max(height, 0)));
  m_surface = std::move(fresh);
  return ok;
}

bool CDCSurface::GetDC(HDC* out) {
  gfx::Surface* s = m_surface ? m_surface->GetSurface() : nullptr;
  if (!s) {
    m_dc.SetTarget(nullptr, 0, 0, 0);  // measures only
  } else if (s->BytesPerPixel() == 4) {
    // Text goes straight into the pixels, through a lock of them all: what the device still holds
    // to draw from the old ones is drawn first. ReleaseDC marks them written once text was drawn.
    gfx::Surface::Locked locked;
    s->Lock(0, nullptr, locked);
    m_dc.SetTarget(reinterpret_cast<uint32_t*>(locked.bits), static_cast<int32_t>(s->Width()),
                   static_cast<int32_t>(s->Height()), locked.pitch / 4);
  } else {
    m_scratch.resize(static_cast<size_t>(s->Width()) * s->Height());
    for (uint32_t y = 0; y < s->Height(); ++y) {
      for (uint32_t x = 0; x < s->Width(); ++x) {
        m_scratch[static_cast<size_t>(y) * s->Width() + x] = gfx::PixelToArgb(s->Format(), s->ReadPixel(0, x, y));
      }
    }
    m_dc.SetTarget(m_scratch.data(), static_cast<int32_t>(s->Width()), static_cast<int32_t>(s->Height()),
                   static_cast<int32_t>(s->Width()));
  }
  m_dc.m_drawn = false;
  if (out) *out = &m_dc;
  return true;
}

void CDCSurface::ReleaseDC(HDC) {
  gfx::Surface* s = m_surface ? m_surface->GetSurface() : nullptr;
  if (s && m_dc.m_drawn) {
    if (s->BytesPerPixel() != 4) {
      for (uint32_t y = 0; y < s->Height(); ++y) {
        for (uint32_t x = 0; x < s->Width(); ++x) {
          s->WritePixel(0, x, y, gfx::ArgbToPixel(s->Format(), m_scratch[static_cast<size_t>(y) * s->Width() + x]));
        }
      }
    }
    s->MarkDirty(0, RECT{0, 0, static_cast<LONG>(s->Width()), static_cast<LONG>(s->Height())});
  }
  m_dc.m_drawn = false;
}

void CDCSurface::PutPixels(int x, int y, int w, int h, const uint32_t* pixels, bool colorKey) {
  if (m_surface) m_surface->Upload(x, y, w, h, pixels, colorKey, 0);
}

void CDCSurface::DrawScaled(int x, int y, int srcW, int srcH, int, int, const uint32_t* pixels, bool colorKey) {
  if (m_surface) m_surface->Upload(x, y, srcW, srcH, pixels, colorKey, 0);
}

void CDCSurface::DrawBitmap(int x, int y, int w, int h, CDC* source) {
  auto* src = dynamic_cast<CDCSurface*>(source);
  gfx::Surface* d = m_surface ? m_surface->GetSurface() : nullptr;
  gfx::Surface* s = src && src->m_surface ? src->m_surface->GetSurface() : nullptr;
  if (!d || !s || w <= 0 || h <= 0) return;
  RECT from{0, 0, w, h}, to{x, y, x + w, y + h};
  gfx::Blit(*d, 0, &to, *s, 0, &from, true);
}

void CDCSurface::DrawTextureRegion(int x, int y, CTexture* texture, int srcX, int srcY, int w, int h, bool mirror,
                                   int repeatX, int repeatY) {
  gfx::Surface* d = m_surface ? m_surface->GetSurface() : nullptr;
  if (!d || !texture || !texture->GetSurface() || texture->GetFormat() != kTextureA1R5G5B5) return;
  const gfx::Surface& s = *texture->GetSurface();
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const int sx = srcX + j, sy = srcY + i;
      if (sx < 0 || sy < 0 || sx >= static_cast<int>(s.Width()) || sy >= static_cast<int>(s.Height())) continue;
      const uint32_t t = s.ReadPixel(0, static_cast<uint32_t>(sx), static_cast<uint32_t>(sy));
      if (!(t & 0x8000)) continue;
      const uint32_t pixel = gfx::ArgbToPixel(d->Format(), Argb1555ToArgb(t));
      const int column = mirror ? w - 1 - j : j;
      for (int ry = 0; ry < repeatY; ++ry) {
        for (int rx = 0; rx < repeatX; ++rx) {
          const int tx = x + column * repeatX + rx, ty = y + i * repeatY + ry;
          if (tx < 0 || ty < 0 || tx >= static_cast<int>(d->Width()) || ty >= static_cast<int>(d->Height())) continue;
          d->WritePixel(0, static_cast<uint32_t>(tx), static_cast<uint32_t>(ty), pixel);
        }
      }
    }
  }
  d->MarkDirty(0, RECT{0, 0, static_cast<LONG>(d->Width()), static_cast<LONG>(d->Height())});
}

void CDCSurface::Fill(const RECT* rect, uint32_t color) {
  if (m_surface) m_surface->Fill(rect, color & 0xFFFFFF);
}

void CDCSurface::Draw(int x, int y, int w, int h, uint32_t color) {
  if (m_surface) m_surface->Draw(x, y, w, h, color);
}
