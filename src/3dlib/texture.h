#pragma once
// Textures: a surface in one of the pixel kinds below, converted on upload, with mip levels, the
// used area that holds the image, a name and the bookkeeping of the texture cache. Textures are
// drawn by the frame renderer as pre-transformed screen quads.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "3dlib/surface.h"
#include "resources/sprrle.h"

// Pixel kinds.
enum TextureKind : int32_t {
  kTextureA1R5G5B5 = 0,
  kTextureA4R4G4B4 = 1,
  kTextureR5G6B5 = 2,
  kTextureA8R8G8B8 = 4,
  kTextureBump = 5,  // du/dv, signed bytes
};

class CTexture : public CSurface {
 public:
  // 1 x 1, kind 0, without a surface: draws untextured.
  CTexture();
  CTexture(uint32_t width, uint32_t height, int kind);
  // Adopts a surface as it is (kind 5 builds a bump map from it instead).
  CTexture(uint32_t width, uint32_t height, int kind, std::unique_ptr<gfx::Surface> surface);
  ~CTexture() override;

  // Pixels are 0xAARRGGBB; an image larger than the texture is sampled down.
  void Upload(int x, int y, int width, int height, const uint32_t* pixels, bool colorKey, int pitch) override;
  // A part of an image the texture holds one texel for each pixel: the used size and key stay.
  void UploadPart(int x, int y, int width, int height, const uint32_t* pixels, int pitch);
  // Queue a screen quad (render flags 0x201) instead of blitting.
  void Draw(int x, int y, int width, int height, uint32_t color) override;
  void DrawStretched(int x, int y, int width, int height) override;
  void DrawStretchedTinted(int x, int y, int width, int height, uint32_t color);

  bool CreateSurface(uint32_t width, uint32_t height, int kind);
  bool CopyFromSurface(const gfx::Surface& source, const RECT& rect);
  bool CopyFromTexture(const CTexture& source, int srcX, int srcY, int srcWidth, int srcHeight, int dstX, int dstY,
                       int dstWidth, int dstHeight);
  // Scales the source rectangle into the destination rectangle of this texture; the part of the
  // destination outside the texture is cut off together with the source part that would fill it.
  // False when nothing is left, either has no surface or their pixel sizes differ.
  bool StretchBlit(const CTexture& source, int srcX, int srcY, int srcWidth, int srcHeight, int dstX, int dstY,
                   int dstWidth, int dstHeight);
  void UpdateMipLevels(const RECT& rect);
  void UploadRleSprite(int x, int y, int cellWidth, int cellHeight, const RleFrame& frame, const uint32_t* palette);
  void BuildWaterBumpMap(uint32_t width, uint32_t height);
  void BuildBumpMapFromSurface(uint32_t width, uint32_t height, const gfx::Surface* source);

  // The lock count and the last use are taken by the map loader thread too (its models lock their
  // textures): both are atomic.
  int AddLock();
  int RemoveLock() { return --m_lockCount; }

  int GetFormat() const { return m_format; }
  uint32_t GetUsedWidth() const { return m_usedWidth; }
  uint32_t GetUsedHeight() const { return m_usedHeight; }
  bool GetColorKeyFlag() const { return m_colorKey != 0; }
  const char* GetName() const { return m_name; }
  void SetName(const char* name);
  int GetLockCount() const { return m_lockCount.load(); }
  uint32_t GetLastUse() const { return m_lastUse.load(std::memory_order_relaxed); }
  void SetLastUse(uint32_t time) { m_lastUse.store(time, std::memory_order_relaxed); }
  uint8_t GetFullResolution() const { return m_fullResolution; }
  void SetFullResolution(uint8_t full) { m_fullResolution = full; }

 private:
  void QueueQuad(int x, int y, int width, int height, uint32_t texelsWide, uint32_t texelsHigh, uint32_t color);
  bool BeginBumpMap(uint32_t width, uint32_t height);

  int32_t m_format = 0;
  uint8_t m_colorKey = 0;
  uint32_t m_usedWidth = 0;
  uint32_t m_usedHeight = 0;
  char m_name[256] = {};
  std::atomic<int32_t> m_lockCount{0};
  std::atomic<uint32_t> m_lastUse{0};
  uint8_t m_fullResolution = 0;
};

// The texture of untextured coloured quads and of names that cannot be made into a texture.
extern CTexture DefaultTexture;

// The device's pixel format of a kind, found once in its texture-format enumeration; null when
// the device offers none.
const gfx::PixelFormat* TextureFormatFor(int kind);
// True when the enumerated format is the one for that kind.
bool EnumTextureFormatCallback(const gfx::PixelFormat& format, int kind);
// Forgets the formats found (a new device).
void ResetTextureFormatTable();
