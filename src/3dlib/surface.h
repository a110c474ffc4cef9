#pragma once
// Plain surfaces in system memory: images blitted straight onto the render area, in the display's
// pixel format with magenta as source colour key. CSurfaceWallpaper is a screen-sized one for
// background pictures larger than the largest texture.
#include <cstdint>
#include <memory>

#include "platform/gfx_surface.h"
#include "platform/wintypes.h"

class CSurface {
 public:
  CSurface() = default;
  CSurface(uint32_t width, uint32_t height) { Create(width, height); }
  virtual ~CSurface();
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;

  // Pixels are 0x00RRGGBB; pitch 0 means the width. Magenta pixels are left out.
  virtual void Upload(int x, int y, int width, int height, const uint32_t* pixels, bool colorKey, int pitch);
  // rect null: the whole surface; colour is a COLORREF (red in the low byte).
  virtual void Fill(const RECT* rect, COLORREF color);
  // Blits the surface's top-left width x height pixels onto the render area at (x, y), keyed.
  virtual void Draw(int x, int y, int width, int height, uint32_t color);
  // Blits the whole surface onto the render-area rectangle (0, 0)-(width, height).
  virtual void DrawStretched(int x, int y, int width, int height);

  // Rounds each side up to a multiple of 4; false when the surface could not be made.
  bool Create(uint32_t width, uint32_t height);

  uint32_t GetWidth() const { return m_width; }
  uint32_t GetHeight() const { return m_height; }
  gfx::Surface* GetSurface() const { return m_surface.get(); }

 protected:
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  std::unique_ptr<gfx::Surface> m_surface;
};

class CSurfaceWallpaper : public CSurface {
 public:
  CSurfaceWallpaper(uint32_t screenWidth, uint32_t screenHeight) : CSurface(screenWidth, screenHeight) {}
  // Stretches the picture over the whole wallpaper; x, y, the key flag and the pitch are not used.
  void Upload(int x, int y, int width, int height, const uint32_t* pixels, bool colorKey, int pitch) override;
};

// Writes 0x00RRGGBB pixels into a locked rectangle of a display-format surface, leaving magenta out.
void WriteDisplayPixels(gfx::Surface& surface, const RECT& rect, const uint32_t* pixels, int pitch);
