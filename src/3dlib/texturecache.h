#pragma once
// Textures by name, and the texture creation routines the rest of the client calls.
//
// Minimal form: the cache holds no textures yet (GetTexture answers the default texture for every
// name); CreateTexture and CreateTextureByDetail are complete at full detail.
#include <cstdint>
#include <memory>

#include "platform/gfx_surface.h"

class CTexture;

class CTextureCache {
 public:
  // Never null.
  CTexture* GetTexture(const char* name, uint8_t colorKey, uint8_t fullResolution);
  void ReleaseTexture(CTexture* texture) { (void)texture; }
  void Clear() {}
};

CTextureCache* InstanceCTextureCache();

// A new texture of that size and pixel kind, or one adopting the given surface; null when it
// cannot be allocated.
CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface);
// A new texture holding the pixels (0xAARRGGBB); null when it cannot be allocated.
CTexture* CreateTextureByDetail(int width, int height, const uint32_t* pixels, int kind, uint8_t colorKey,
                                uint8_t fullResolution);
