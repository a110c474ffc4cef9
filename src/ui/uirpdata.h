#pragma once
// The composition side of a window: the textured or plain screen quads that a texture-mode window
// draws into its texture, the texture the window is finally drawn from, and the off-screen render
// target that the composition draws into.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx_device.h"

class CTexture;
struct RenderPoly;

// z and reciprocal w of every window quad.
constexpr float kWindowQuadZ = 0.000001f;
constexpr float kWindowQuadRhw = 0.999999f;

// The holder of a window's off-screen render target: kept between compositions, released with the
// holder.
class lcSurfaceaAapter {
 public:
  gfx::OffscreenTarget* Get() const { return m_surface.get(); }
  void Reset(std::unique_ptr<gfx::OffscreenTarget> surface) { m_surface = std::move(surface); }
  void Release() { m_surface.reset(); }

 private:
  std::unique_ptr<gfx::OffscreenTarget> m_surface;
};

class UIRPData {
 public:
  UIRPData() = default;
  virtual ~UIRPData();
  UIRPData(const UIRPData&) = delete;
  UIRPData& operator=(const UIRPData&) = delete;

  // The texture's whole image over the rectangle; nothing for a null texture.
  void QueueStretchedTexture(int x, int y, CTexture* texture, uint32_t color, int width, int height);
  // Stretched with stretch 1, else the image's top-left part 1:1.
  void QueueTexture(int x, int y, CTexture* texture, uint32_t color, int width, int height, int stretch);
  void QueueColourQuad(int x, int y, int width, int height, uint32_t color);
  // Like a 1:1 quad from the source pixel on, the texture coordinates scaled by 100 / zoom.
  void QueueZoomedTexture(int x, int y, const char* textureName, uint32_t color, int width, int height, int zoom,
                          int srcX, int srcY);

  const std::vector<RenderPoly*>& GetDrawQueue() const { return m_drawQueue; }
  CTexture* GetTexture() const { return m_texture; }

 protected:
  // The quads belong to the frame renderer's pool, rewound every frame: they are valid in the frame
  // they were queued in only.
  std::vector<RenderPoly*> m_drawQueue;
  CTexture* m_texture = nullptr;  // owned
  lcSurfaceaAapter m_renderTarget;
};

// A quad of the frame renderer's pool with the window quads' depth and the colour on all four
// corners (top-left, top-right, bottom-left, bottom-right); null without a frame renderer.
RenderPoly* MakeWindowQuad(CTexture* texture, float left, float top, float right, float bottom, float u0, float v0,
                           float u1, float v1, uint32_t color);

// Draws the quads, in list order, into the texture (made at width x height in the 32-bit kind when
// it does not exist yet) through the off-screen render target that the holder keeps. False when
// the texture, the render target or the device's state cannot be had; the texture then keeps what
// it held.
//
// On a device with its own memory (OpenGL) the composed pixels live there: the texture's surface
// in memory is not read back and stays as it was created, and the device never uploads it over the
// composed pixels. The null and recording devices compose into the memory copy.
bool ComposeIntoTexture(int width, int height, const std::vector<RenderPoly*>& quads, CTexture*& texture,
                        lcSurfaceaAapter& target);
