#include "3dlib/surface.h"

#include <algorithm>
#include <cstring>

#include "3dlib/graphicsdevice.h"

CSurface::~CSurface() = default;

bool CSurface::Create(uint32_t width, uint32_t height) {
  m_width = (width + 3) & ~3u;
  m_height = (height + 3) & ~3u;
  m_surface.reset();
  if (!m_width || !m_height) return false;
  const gfx::PixelFormat& format = InstanceCGraphicsDevice()->DisplayFormat();
  if (!format.bitsPerPixel) return false;  // no display yet
  m_surface = std::make_unique<gfx::Surface>(m_width, m_height, format);
  const uint32_t key = format.rMask | format.bMask;
  m_surface->SetColorKey(key, key);
  return true;
}

void WriteDisplayPixels(gfx::Surface& surface, const RECT& rect, const uint32_t* pixels, int pitch) {
  gfx::Surface::Locked locked;
  if (!surface.Lock(0, &rect, locked)) return;
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  const bool sixteen = surface.BytesPerPixel() == 2;
  const uint16_t magenta16 = device->PackColor(255, 0, 255);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  for (int row = 0; row < height; ++row) {
    const uint32_t* src = pixels + static_cast<size_t>(row) * static_cast<size_t>(pitch);
    uint8_t* dst = locked.bits + static_cast<size_t>(row) * static_cast<size_t>(locked.pitch);
    for (int col = 0; col < width; ++col) {
      const uint32_t s = src[col];
      if (sixteen) {
        const uint16_t v16 = device->PackColor(static_cast<uint8_t>(s >> 16), static_cast<uint8_t>(s >> 8),
                                               static_cast<uint8_t>(s));
        if (v16 == magenta16) continue;
        std::memcpy(dst + col * 2, &v16, 2);
      } else {
        if ((s & 0xFFFFFF) == 0xFF00FF) continue;
        std::memcpy(dst + col * 4, &s, 4);
      }
    }
  }
  surface.Unlock(0);
}

void CSurface::Upload(int x, int y, int width, int height, const uint32_t* pixels, bool, int pitch) {
  if (!m_surface || width <= 0 || height <= 0 || !pixels) return;
  WriteDisplayPixels(*m_surface, RECT{x, y, x + width, y + height}, pixels, pitch ? pitch : width);
}

void CSurface::Fill(const RECT* rect, COLORREF color) {
  if (!m_surface) return;
  // Converted to the surface's own format (colour bits only, alpha bits clear): a texture's fill
  // must be in its pixel kind, and a 32-bit surface keeps its red.
  const uint32_t rgb = SwapRedBlue(color) & 0x00FFFFFFu;
  gfx::ColorFill(*m_surface, rect, gfx::ArgbToPixel(m_surface->Format(), rgb));
}

void CSurface::Draw(int x, int y, int width, int height, uint32_t) {
  if (!m_surface) return;
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  gfx::IDevice* d = device->GetDevice();
  if (!d) return;
  RECT src{x < 0 ? -x : 0, y < 0 ? -y : 0, width, height};
  const int screenW = static_cast<int>(device->Width()), screenH = static_cast<int>(device->Height());
  if (x + src.right > screenW) src.right = screenW - x;
  if (y + src.bottom > screenH) src.bottom = screenH - y;
  // A blit reads only inside the surface.
  src.right = std::min<LONG>(src.right, static_cast<LONG>(m_surface->Width()));
  src.bottom = std::min<LONG>(src.bottom, static_cast<LONG>(m_surface->Height()));
  if (src.right <= src.left || src.bottom <= src.top) return;
  const int dx = std::max(x, 0), dy = std::max(y, 0);
  RECT dst{dx, dy, dx + (src.right - src.left), dy + (src.bottom - src.top)};
  d->WriteRenderTarget(*m_surface, &src, &dst, true);
}

void CSurface::DrawStretched(int, int, int width, int height) {
  if (!m_surface || width <= 0 || height <= 0) return;
  gfx::IDevice* d = InstanceCGraphicsDevice()->GetDevice();
  RECT dst{0, 0, width, height};
  if (d) d->WriteRenderTarget(*m_surface, nullptr, &dst, false);
}

void CSurfaceWallpaper::Upload(int, int, int width, int height, const uint32_t* pixels, bool colorKey, int) {
  if (!m_surface || width <= 0 || height <= 0 || !pixels) return;
  CSurface picture(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  if (!picture.GetSurface()) return;
  picture.Upload(0, 0, width, height, pixels, colorKey, 0);
  gfx::Blit(*m_surface, 0, nullptr, *picture.GetSurface(), 0, nullptr, false);
}
