#pragma once
// Textures by name, and the texture creation routines the rest of the client calls.
//
// Minimal form: the cache holds no textures yet; CreateTexture is complete.
#include <memory>

#include "platform/gfx_surface.h"

class CTexture;

class CTextureCache {
 public:
  void Clear() {}
};

CTextureCache* InstanceCTextureCache();

// A new texture of that size and pixel kind, or one adopting the given surface; null when it
// cannot be allocated.
CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface);
