#include "ui/uirpdata.h"

#include <algorithm>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"

namespace {

float TextureWidth(const CTexture* t) { return static_cast<float>(std::max<uint32_t>(t->GetWidth(), 1)); }
float TextureHeight(const CTexture* t) { return static_cast<float>(std::max<uint32_t>(t->GetHeight(), 1)); }

// The render and stage states of a composition, put back afterwards: quads blend over what lies
// under them, as the windows do on the screen.
struct StateGuard {
  struct Saved {
    gfx::RenderState state;
    uint32_t value;
  };
  explicit StateGuard(gfx::IDevice* device) : device(device) {
    using namespace gfx;
    const RenderState states[] = {RS_ALPHABLENDENABLE, RS_SRCBLEND,  RS_DESTBLEND, RS_ALPHATESTENABLE,
                                  RS_COLORKEYENABLE,   RS_FOGENABLE, RS_CULLMODE};
    for (RenderState s : states) saved.push_back({s, device->GetRenderState(s)});
    colorOp0 = device->GetTextureStageState(0, TSS_COLOROP);
    alphaOp0 = device->GetTextureStageState(0, TSS_ALPHAOP);
    colorOp1 = device->GetTextureStageState(1, TSS_COLOROP);
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device->SetRenderState(RS_ALPHATESTENABLE, 0);
    device->SetRenderState(RS_COLORKEYENABLE, 0);
    device->SetRenderState(RS_FOGENABLE, 0);
    device->SetRenderState(RS_CULLMODE, CULL_NONE);
    device->SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
    device->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device->SetTextureStageState(1, TSS_COLOROP, TOP_DISABLE);
  }
  ~StateGuard() {
    for (const Saved& s : saved) device->SetRenderState(s.state, s.value);
    device->SetTextureStageState(0, gfx::TSS_COLOROP, colorOp0);
    device->SetTextureStageState(0, gfx::TSS_ALPHAOP, alphaOp0);
    device->SetTextureStageState(1, gfx::TSS_COLOROP, colorOp1);
  }
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;

  gfx::IDevice* device;
  std::vector<Saved> saved;
  uint32_t colorOp0 = 0, alphaOp0 = 0, colorOp1 = 0;
};

}  // namespace

UIRPData::~UIRPData() {
  delete m_texture;
  m_texture = nullptr;
  m_drawQueue.clear();
}

RenderPoly* MakeWindowQuad(CTexture* texture, float left, float top, float right, float bottom, float u0, float v0,
                           float u1, float v1, uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return nullptr;
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = texture;
  poly->quad[0] = {left, top, kWindowQuadZ, kWindowQuadRhw, color, 0xFFFFFFFF, u0, v0};
  poly->quad[1] = {right, top, kWindowQuadZ, kWindowQuadRhw, color, 0xFFFFFFFF, u1, v0};
  poly->quad[2] = {left, bottom, kWindowQuadZ, kWindowQuadRhw, color, 0xFFFFFFFF, u0, v1};
  poly->quad[3] = {right, bottom, kWindowQuadZ, kWindowQuadRhw, color, 0xFFFFFFFF, u1, v1};
  return poly;
}

void UIRPData::QueueStretchedTexture(int x, int y, CTexture* texture, uint32_t color, int width, int height) {
  QueueTexture(x, y, texture, color, width, height, 1);
}

void UIRPData::QueueTexture(int x, int y, CTexture* texture, uint32_t color, int width, int height, int stretch) {
  if (!texture) return;
  const float W = TextureWidth(texture), H = TextureHeight(texture);
  const int iw = static_cast<int>(texture->GetUsedWidth()), ih = static_cast<int>(texture->GetUsedHeight());
  // A cropped quad larger than the image stretches it no further than the image.
  const int shownW = stretch == 1 ? iw : std::min(width, iw);
  const int shownH = stretch == 1 ? ih : std::min(height, ih);
  if (RenderPoly* quad =
          MakeWindowQuad(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                         static_cast<float>(y + height), 0.5f / W, 0.5f / H, (static_cast<float>(shownW) + 0.5f) / W,
                         (static_cast<float>(shownH) + 0.5f) / H, color)) {
    m_drawQueue.push_back(quad);
  }
}

void UIRPData::QueueColourQuad(int x, int y, int width, int height, uint32_t color) {
  if (RenderPoly* quad =
          MakeWindowQuad(nullptr, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                         static_cast<float>(y + height), 0, 0, 0, 0, color)) {
    m_drawQueue.push_back(quad);
  }
}

void UIRPData::QueueZoomedTexture(int x, int y, const char* textureName, uint32_t color, int width, int height,
                                  int zoom, int srcX, int srcY) {
  CTexture* texture = textureName ? InstanceCTextureCache()->GetTexture(textureName, 0, 1) : nullptr;
  if (!texture || zoom == 0) return;
  const float W = TextureWidth(texture), H = TextureHeight(texture);
  const int iw = static_cast<int>(texture->GetUsedWidth()), ih = static_cast<int>(texture->GetUsedHeight());
  if (width == 0) width = iw;
  if (height == 0) height = ih;
  const float f = 100.0f / static_cast<float>(zoom);
  const float sx = static_cast<float>(srcX), sy = static_cast<float>(srcY);
  if (RenderPoly* quad = MakeWindowQuad(texture, static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(x + width), static_cast<float>(y + height), sx / W * f,
                                        sy / H * f, (sx + static_cast<float>(std::min(width, iw))) / W * f,
                                        (sy + static_cast<float>(std::min(height, ih))) / H * f, color)) {
    m_drawQueue.push_back(quad);
  }
}

bool ComposeIntoTexture(int width, int height, const std::vector<RenderPoly*>& quads, CTexture*& texture,
                        lcSurfaceaAapter& target) {
  gfx::IDevice* device = InstanceCGraphicsDevice()->GetDevice();
  if (!device || width <= 0 || height <= 0) return false;
  if (!texture) {
    texture = CreateTexture(width, height, kTextureA8R8G8B8, nullptr);
    if (!texture) return false;
  }
  if (!texture->GetSurface()) return false;
  // The off-screen target is kept between compositions while it fits and the device still has it.
  const auto w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);
  gfx::OffscreenTarget* held = target.Get();
  if (!held || held->IsLost() || held->Width() != w || held->Height() != h) {
    target.Release();
    target.Reset(device->CreateRenderTarget(w, h));
    held = target.Get();
    if (!held) return false;
  }
  gfx::OffscreenTarget* saved = device->GetRenderTarget();
  const uint32_t savedZ = device->GetRenderState(gfx::RS_ZENABLE);
  if (!device->SetRenderTarget(held)) return true;
  const RECT whole{0, 0, static_cast<LONG>(w), static_cast<LONG>(h)};
  {
    StateGuard states(device);
    device->SetRenderState(gfx::RS_ZENABLE, 0);
    device->Clear(whole, gfx::CLEAR_TARGET, 0, 1.0f, 0);
    if (device->BeginScene()) {
      for (const RenderPoly* quad : quads) {
        if (!quad) continue;
        device->SetTexture(0, quad->texture ? quad->texture->GetSurface() : nullptr);
        DrawRenderPolyNow(quad, device);
      }
      device->EndScene();
      device->CopyRenderTarget(*held, *texture->GetSurface(), whole);
    }
    device->SetRenderTarget(saved);
    device->SetRenderState(gfx::RS_ZENABLE, savedZ);
  }
  // The textures bound here are not the ones the frame renderer remembers binding.
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->ForgetBindings();
  return true;
}
