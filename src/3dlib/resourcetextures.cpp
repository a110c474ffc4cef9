// The renderer's side of what the resource readers ask of it (resources/resourcetextures.h), given
// before main: the textures of the readers come from the texture cache and are made here.
#include "resources/resourcetextures.h"

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "3dlib/videocache.h"

namespace {

class RendererTextures final : public IResourceTextures {
 public:
  CTexture* LockTexture(const char* name, uint8_t colorKey) override {
    CTexture* texture = InstanceCTextureCache()->GetTexture(name, colorKey, 0);
    texture->AddLock();
    return texture;
  }
  void PreloadTexture(const char* name) override { InstanceCTextureCache()->GetTexture(name, 0, 0); }
  void UnlockTexture(CTexture* texture) override {
    if (texture) texture->RemoveLock();
  }
  void ReleaseTexture(CTexture* texture) override {
    texture->RemoveLock();
    InstanceCTextureCache()->ReleaseTexture(texture);
  }
  CTexture* DefaultTexture() override { return &::DefaultTexture; }
  CTexture* MakeTexture(int width, int height, const uint32_t* pixels, bool alpha) override {
    return CreateTextureByDetail(width, height, pixels, alpha ? kTextureA4R4G4B4 : kTextureA1R5G5B5, 0, 0);
  }
  CTexture* MakeSpriteTexture(int textureWidth, int textureHeight, int width, int height,
                              const uint32_t* pixels) override {
    CTexture* texture = CreateTexture(textureWidth, textureHeight, kTextureA4R4G4B4, nullptr);
    if (texture) texture->Upload(0, 0, width, height, pixels, false, 0);
    return texture;
  }
  void DestroyTexture(CTexture* texture) override { delete texture; }
  void SpriteHalving(bool& width, bool& height) override {
    width = RenderOptions.g_halveSpriteWidth != 0;
    height = RenderOptions.g_halveSpriteHeight != 0;
  }
  bool Screen(ResourceScreen& screen) override {
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    if (!renderer) return false;
    screen.xScale = renderer->GetXScale();
    screen.yScale = renderer->GetYScale();
    screen.centerX = renderer->GetProjCenterX();
    screen.centerY = renderer->GetProjCenterY();
    screen.width = renderer->GetWidth();
    screen.height = renderer->GetHeight();
    return true;
  }
  void AddVideoTexture(CVideoCache& cache, const char* name, const float position[3]) override {
    AddVideoTexturePosition(cache.Acquire(name), position);
  }
};

// Never ended: a reader's frame that outlives the statics still ends its texture through it.
[[maybe_unused]] const bool g_texturesGiven = (SetResourceTextures(new RendererTextures), true);

}  // namespace
