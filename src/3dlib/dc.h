#pragma once
// Drawing contexts: 2D canvases that text and the client's own pixel routines draw into before the
// result is shown. CDCBitmap is the canvas of every window: a 32-bit pixel buffer (0xAARRGGBB, rows
// top-down) shown through textures drawn as screen quads, as 256 x 256 tiles of 16-bit texels with
// magenta as the transparent colour, or, with the alpha flag, as one 32-bit texture. CDCSurface
// wraps a plain surface (the render target's copy) so that text can be measured and drawn on it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "3dlib/dirtyboxes.h"
#include "3dlib/surface.h"
#include "platform/gdi.h"
#include "platform/wintypes.h"

class CTexture;
class CSprRes;
class CActFrame;

using HDC = plat::DeviceContext*;

// A 15-bit colour (16-bit texels, sprite palette entries; the top bit not read) as an opaque
// 0xAARRGGBB pixel.
constexpr uint32_t Argb1555ToArgb(uint32_t p) {
  return 0xFF000000u | (((p >> 10) & 31) << 3) << 16 | (((p >> 5) & 31) << 3) << 8 | ((p & 31) << 3);
}

class CDC {
 public:
  virtual ~CDC() = default;
  virtual bool Resize(int width, int height) = 0;
  virtual bool GetDC(HDC* out) = 0;
  virtual void ReleaseDC(HDC dc) = 0;
  virtual void PutPixels(int x, int y, int w, int h, const uint32_t* pixels, bool colorKey) = 0;
  virtual void DrawScaled(int x, int y, int srcW, int srcH, int dstW, int dstH, const uint32_t* pixels,
                          bool colorKey) = 0;
  virtual void DrawBitmap(int x, int y, int w, int h, CDC* source) = 0;
  // palette null: the sprite's own.
  virtual void DrawSprite(int x, int y, const CSprRes* sprite, const CActFrame* motion, const uint32_t* palette) = 0;
  virtual void DrawTextureRegion(int x, int y, CTexture* texture, int srcX, int srcY, int w, int h, bool mirror,
                                 int repeatX, int repeatY) = 0;
  // color: 0xAABBGGRR; rect null: all.
  virtual void Fill(const RECT* rect, uint32_t color) = 0;
  virtual void Draw(int x, int y, int w, int h, uint32_t color) = 0;
  virtual void DrawSpriteTextured(const RECT* clip, const CSprRes* sprite, const CActFrame* motion, int x, int y,
                                  float scale, const uint32_t* palette) = 0;
  // Draws only inside the clip rectangle.
  virtual void DrawTextureScaled(const RECT* clip, CTexture* texture, int w, int h, float scaleX, float scaleY,
                                 uint32_t color, bool mirror, int x, int y, int u, int v) = 0;
  virtual void Brighten(int x, int y, int w, int h, int delta) = 0;
};

class CDCBitmap : public CDC {
 public:
  // pixel: the colour (0xAARRGGBB) every pixel starts as.
  CDCBitmap(int width, int height, uint32_t pixel = 0);
  ~CDCBitmap() override;

  bool Resize(int width, int height) override;
  bool GetDC(HDC* out) override;
  void ReleaseDC(HDC) override {}
  void PutPixels(int x, int y, int w, int h, const uint32_t* pixels, bool colorKey) override;
  void DrawScaled(int x, int y, int srcW, int srcH, int dstW, int dstH, const uint32_t* pixels, bool colorKey) override;
  void DrawBitmap(int x, int y, int w, int h, CDC* source) override;
  // The same from another canvas, known as one (every child window is copied so, every redraw).
  void DrawBitmap(int x, int y, int w, int h, const CDCBitmap* source);
  void DrawSprite(int x, int y, const CSprRes* sprite, const CActFrame* motion, const uint32_t* palette) override;
  void DrawTextureRegion(int x, int y, CTexture* texture, int srcX, int srcY, int w, int h, bool mirror, int repeatX,
                         int repeatY) override;
  void Fill(const RECT* rect, uint32_t color) override;
  void Draw(int x, int y, int w, int h, uint32_t color) override;
  void DrawSpriteTextured(const RECT* clip, const CSprRes* sprite, const CActFrame* motion, int x, int y, float scale,
                          const uint32_t* palette) override;
  void DrawTextureScaled(const RECT* clip, CTexture* texture, int w, int h, float scaleX, float scaleY, uint32_t color,
                         bool mirror, int x, int y, int u, int v) override;
  void Brighten(int x, int y, int w, int h, int delta) override;

  // The pixel storage made of that size, every pixel the colour given (0xAARRGGBB), written once.
  void CreateDib(int width, int height, uint32_t pixel = 0);
  // The canvas as CreateDCBitmap makes one of that size, in the pixel storage it has when that is
  // large enough: a window resized often (the chat's levels) makes no new canvas each time.
  void Renew(int width, int height);
  // Hands the storage kept from closed canvases back to the system: what the next canvases get is
  // then new storage whatever went before (a test's known start).
  static void ReleaseKeptStorage();
  void UpdateTextures();
  // Makes every pixel opaque and uploads the bitmap into the texture of the slot, or creates one;
  // nothing when the slot's texture already holds the pixels (nothing drawn since), and only the
  // part drawn since when the slot's texture holds the rest.
  void UploadTo(CTexture*& slot);
  // Pixels, fills and bitmaps drawn after this stay inside the rectangle (null: the whole canvas),
  // so that a window redraws a part of itself alone; text drawn through the context is the
  // caller's to keep inside it.
  void SetClip(const RECT* rect);
  // The same inside any of several boxes: a window redraws its parts far apart in one pass.
  void SetClips(const DirtyBoxes& boxes);
  // The boxes drawn since the last upload, once the clip is lifted: each clip box drawn in, whole
  // (also for text), or the part drawn without a clip; each is uploaded alone.
  const DirtyBoxes& TouchedBoxes() const { return m_touched; }
  // One box around them.
  RECT TouchedBox() const { return m_touched.Bounds(); }
  // Whether anything may have been drawn over part of the box since the last upload (the boxes
  // drawn, the clip boxes drawn in, or a change without a box): a child window's copy there may be
  // painted over and is copied again.
  bool DrawnSinceUpload(const RECT& box) const;
  // alpha = (R + G + B) / 3 / divisor x 255, kept to 8 bits; nothing for divisor 0.
  void SetAlphaFromLuminance(uint8_t divisor);
  void CopyFrom(int dstX, int dstY, int srcX, int srcY, int w, int h, const CDCBitmap* source);

  uint32_t GetWidth() const { return m_width; }
  uint32_t GetHeight() const { return m_height; }
  uint32_t* GetPixels() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  const uint32_t* GetPixels() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  uint32_t GetPixel(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + static_cast<size_t>(x)]; }
  const std::vector<std::unique_ptr<CTexture>>& GetTextures() const { return m_textures; }

  uint8_t m_changed = 0;
  uint8_t m_alphaFlag = 0;

 private:
  bool HasPixels() const { return !m_pixels.empty(); }
  uint32_t& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + static_cast<size_t>(x)]; }
  const uint32_t& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + static_cast<size_t>(x)]; }
  // A rectangle cut to the canvas; false when nothing is left.
  bool CutToCanvas(RECT& box) const;
  // Runs draw(part) for each part of the box inside the canvas and the clip, after marking it drawn.
  template <class PartDraw>
  void ForEachPart(RECT box, PartDraw draw);
  // Marks the box as drawn.
  void Touch(const RECT& box);
  // Marks all the canvas inside the clip as drawn.
  void TouchAll();
  // The clip boxes drawn in join the boxes drawn.
  void TakeClipDraws();
  // Every pixel of the box opaque, as the textures take them.
  void MakeBoxOpaque(const RECT& box);

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  plat::DeviceContext m_dc;
  std::vector<uint32_t> m_pixels;
  std::vector<std::unique_ptr<CTexture>> m_textures;
  const CTexture* m_uploadedTo = nullptr;  // the texture UploadTo last filled
  DirtyBoxes m_clips;
  std::array<bool, DirtyBoxes::kMost> m_clipDrawn{};  // which clip boxes were drawn in
  bool m_clipped = false;
  DirtyBoxes m_touched;  // drawn since the last upload
};

// A new window canvas, opaque magenta (the colour key) all over.
CDCBitmap* CreateDCBitmap(int width, int height);

class CDCSurface : public CDC {
 public:
  // Takes the surface; null makes a context that only measures text.
  CDCSurface(std::unique_ptr<CSurface> surface, int width, int height);
  ~CDCSurface() override;

  bool Resize(int width, int height) override;
  bool GetDC(HDC* out) override;
  void ReleaseDC(HDC dc) override;
  void PutPixels(int x, int y, int w, int h, const uint32_t* pixels, bool colorKey) override;
  void DrawScaled(int x, int y, int srcW, int srcH, int dstW, int dstH, const uint32_t* pixels, bool colorKey) override;
  void DrawBitmap(int x, int y, int w, int h, CDC* source) override;
  void DrawSprite(int, int, const CSprRes*, const CActFrame*, const uint32_t*) override {}
  void DrawTextureRegion(int x, int y, CTexture* texture, int srcX, int srcY, int w, int h, bool mirror, int repeatX,
                         int repeatY) override;
  void Fill(const RECT* rect, uint32_t color) override;
  void Draw(int x, int y, int w, int h, uint32_t color) override;
  void DrawSpriteTextured(const RECT*, const CSprRes*, const CActFrame*, int, int, float, const uint32_t*) override {}
  void DrawTextureScaled(const RECT*, CTexture*, int, int, float, float, uint32_t, bool, int, int, int, int) override {}
  void Brighten(int, int, int, int, int) override {}

  CSurface* GetSurface() const { return m_surface.get(); }

 private:
  std::unique_ptr<CSurface> m_surface;
  plat::DeviceContext m_dc;
  // Text is drawn into 32-bit pixels; a surface of another depth is converted in and out.
  std::vector<uint32_t> m_scratch;
};
