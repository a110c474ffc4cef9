#pragma once
// What the resource readers ask of the renderer. A reader keeps what it decodes (names, pixels,
// meshes); the textures are the renderer's, which stands above the readers: it makes and keeps
// them and gives this interface from its own file before main (3dlib/resourcetextures.cpp), so
// that no reader includes a renderer header. Until then no texture is made: every call answers
// null, false or nothing.
#include <cstdint>
#include <memory>

class CTexture;
class CVideoCache;

// The frame renderer's projection to the screen, for a reader's screen rectangles.
struct ResourceScreen {
  float xScale = 0, yScale = 0;
  int32_t centerX = 0, centerY = 0;
  int32_t width = 0, height = 0;
};

class IResourceTextures {
 public:
  virtual ~IResourceTextures() = default;
  // The texture cache's texture of a file name, locked while the reader holds it.
  virtual CTexture* LockTexture(const char* name, uint8_t colorKey) = 0;
  // Loads a file's texture into the cache, so that later lookups find it; nothing is kept.
  virtual void PreloadTexture(const char* name) = 0;
  // Takes back the lock of LockTexture; ReleaseTexture also hands the texture back to the cache.
  virtual void UnlockTexture(CTexture* texture) = 0;
  virtual void ReleaseTexture(CTexture* texture) = 0;
  // The texture of names that cannot be made into one.
  virtual CTexture* DefaultTexture() = 0;
  // A texture of its own (not cached) holding width x height pixels of 0xAARRGGBB: in 4 bits per
  // channel when alpha, else with a 1-bit alpha.
  virtual CTexture* MakeTexture(int width, int height, const uint32_t* pixels, bool alpha) = 0;
  // A sprite frame's texture of its own, textureWidth x textureHeight in 4 bits per channel, with
  // the frame's width x height pixels uploaded (sampled down when the texture is smaller).
  virtual CTexture* MakeSpriteTexture(int textureWidth, int textureHeight, int width, int height,
                                      const uint32_t* pixels) = 0;
  // Ends a texture of MakeTexture or MakeSpriteTexture.
  virtual void DestroyTexture(CTexture* texture) = 0;
  // Whether sprite frames are read at half width and half height (the display options).
  virtual void SpriteHalving(bool& width, bool& height) = 0;
  // The frame renderer's projection; false while there is no renderer.
  virtual bool Screen(ResourceScreen& screen) = 0;
  // Tells a video cache that the video texture of that name plays at a place of the map.
  virtual void AddVideoTexture(CVideoCache& cache, const char* name, const float position[3]) = 0;
};

// The interface in use (the renderer's once it gave it).
IResourceTextures& ResourceTextures();
// Sets the interface (the caller keeps ownership; null: the one that makes nothing) and answers the
// one it replaces, for a test to put back.
IResourceTextures* SetResourceTextures(IResourceTextures* textures);

// Ends a texture a reader made (MakeTexture, MakeSpriteTexture) through the interface.
struct ResourceTextureDeleter {
  void operator()(CTexture* texture) const { ResourceTextures().DestroyTexture(texture); }
};
using ResourceTexturePtr = std::unique_ptr<CTexture, ResourceTextureDeleter>;
