#include "3dlib/texturecache.h"

#include <new>

#include "3dlib/texture.h"

CTextureCache* InstanceCTextureCache() {
  static CTextureCache cache;
  return &cache;
}

CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface) {
  const uint32_t w = width > 0 ? static_cast<uint32_t>(width) : 0, h = height > 0 ? static_cast<uint32_t>(height) : 0;
  if (surface) return new (std::nothrow) CTexture(w, h, kind, std::move(surface));
  return new (std::nothrow) CTexture(w, h, kind);
}
