#include "resources/resourcetextures.h"

#include <utility>

namespace {

class NoTextures final : public IResourceTextures {
 public:
  CTexture* LockTexture(const char*, uint8_t) override { return nullptr; }
  void PreloadTexture(const char*) override {}
  void UnlockTexture(CTexture*) override {}
  void ReleaseTexture(CTexture*) override {}
  CTexture* DefaultTexture() override { return nullptr; }
  CTexture* MakeTexture(int, int, const uint32_t*, bool) override { return nullptr; }
  CTexture* MakeSpriteTexture(int, int, int, int, const uint32_t*) override { return nullptr; }
  void DestroyTexture(CTexture*) override {}
  void SpriteHalving(bool& width, bool& height) override { width = height = false; }
  bool Screen(ResourceScreen&) override { return false; }
  void AddVideoTexture(CVideoCache&, const char*, const float[3]) override {}
};

constinit IResourceTextures* g_textures = nullptr;

}  // namespace

IResourceTextures& ResourceTextures() {
  // Never ended, as the renderer's: a frame may end its texture after the statics.
  static NoTextures* const none = new NoTextures;
  return g_textures ? *g_textures : *none;
}

IResourceTextures* SetResourceTextures(IResourceTextures* textures) { return std::exchange(g_textures, textures); }
