#pragma once
// Textures by name, shared through one cache, and the texture creation routines the rest of the
// client calls.
//
// The map loader thread asks for textures while the main thread does: every operation holds the
// resource cache's lock (the one lock of both caches) from the look-up to the insertion.
//
// A lookup stamps the texture's last use; PurgeUnused destroys the textures nobody used for the
// keep time, unless they carry a lock. A name whose image is missing gets a cached 1 x 1
// transparent placeholder, and when no texture can be made at all DefaultTexture is returned, so
// callers never receive null. Names containing ".bik" become video textures of the current world.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "3dlib/texture.h"
#include "platform/gfx_surface.h"

class CTextureCache {
 public:
  CTextureCache() = default;
  ~CTextureCache();
  CTextureCache(const CTextureCache&) = delete;
  CTextureCache& operator=(const CTextureCache&) = delete;

  // Never null.
  CTexture* GetTexture(const char* name, uint8_t colorKey, uint8_t fullResolution);
  // Destroys one cached texture at once (not a locked one, nor DefaultTexture).
  void ReleaseTexture(CTexture* texture);
  void PurgeUnused();
  // Rebuilds every cached texture from its image after the texture detail changed.
  void ReloadAll();
  void Clear();
  CTexture* CreateTextureFromFile(const char* name, uint8_t colorKey, uint8_t fullResolution);

  size_t GetCount() const;
  CTexture* Find(const std::string& name) const;

 private:
  // Names compare as unsigned bytes, case-sensitive.
  std::map<std::string, std::unique_ptr<CTexture>> m_textures;
};

CTextureCache* InstanceCTextureCache();

// A new texture of that size and pixel kind, or one adopting the given surface; null when it
// cannot be allocated.
CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface);
// A new texture of the image, at full size (fullResolution 1) or reduced by the detail divisor,
// with the image uploaded (sampled down when smaller); null when it cannot be allocated.
CTexture* CreateTextureByDetail(int width, int height, const uint32_t* pixels, int kind, uint8_t colorKey,
                                uint8_t fullResolution);
