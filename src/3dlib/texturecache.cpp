#include "3dlib/texturecache.h"

#include <new>

#include "3dlib/texture.h"

CTextureCache* InstanceCTextureCache() {
  static CTextureCache cache;
  return &cache;
}

CTexture* CTextureCache::GetTexture(const char* name, uint8_t colorKey, uint8_t fullResolution) {
  (void)name, (void)colorKey, (void)fullResolution;
  return &DefaultTexture;
}

CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface) {
  const uint32_t w = width > 0 ? static_cast<uint32_t>(width) : 0, h = height > 0 ? static_cast<uint32_t>(height) : 0;
  if (surface) return new (std::nothrow) CTexture(w, h, kind, std::move(surface));
  return new (std::nothrow) CTexture(w, h, kind);
}

CTexture* CreateTextureByDetail(int width, int height, const uint32_t* pixels, int kind, uint8_t colorKey,
                                uint8_t fullResolution) {
  CTexture* texture = CreateTexture(width, height, kind, nullptr);
  if (!texture) return nullptr;
  texture->Upload(0, 0, width, height, pixels, colorKey != 0, 0);
  texture->SetFullResolution(fullResolution);
  return texture;
}
