#pragma once
// Surfaces in system memory: the pixels of textures and plain surfaces, with mip levels, a source
// colour key, lock and unlock, and DirectDraw-style blits. They never touch a graphics API: a GPU
// backend keeps its copy in the surface's backend data and uploads the rectangles written since.
// That lets the map loader thread create and fill textures while only the main thread draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx_surfacetouch.h"
#include "platform/gfx_types.h"
#include "platform/largepages.h"
#include "platform/wintypes.h"

namespace gfx {

// What a backend attaches to a surface (its texture object); destroyed with the surface.
class SurfaceBackendData {
 public:
  virtual ~SurfaceBackendData() = default;
};

class Surface {
 public:
  // mipLevels >= 1: level 0 is width x height, each further level half of the one before (at least 1).
  Surface(uint32_t width, uint32_t height, const PixelFormat& format, uint32_t mipLevels = 1);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  uint32_t Width(uint32_t level = 0) const { return m_levels[level].width; }
  uint32_t Height(uint32_t level = 0) const { return m_levels[level].height; }
  uint32_t MipLevels() const { return static_cast<uint32_t>(m_levels.size()); }
  const PixelFormat& Format() const { return m_format; }
  uint32_t BytesPerPixel() const { return m_bytesPerPixel; }
  uint32_t Pitch(uint32_t level = 0) const { return m_levels[level].width * m_bytesPerPixel; }
  uint8_t* Bits(uint32_t level = 0) { return m_levels[level].pixels.data(); }
  const uint8_t* Bits(uint32_t level = 0) const { return m_levels[level].pixels.data(); }

  // Source colour key: pixels whose value lies in [low, high] are transparent in keyed blits and,
  // while the colour-key render state is on, when drawn as a texture.
  void SetColorKey(uint32_t low, uint32_t high);
  bool HasColorKey() const { return m_hasKey; }
  bool IsKey(uint32_t value) const { return m_hasKey && value >= m_keyLow && value <= m_keyHigh; }
  uint32_t KeyLow() const { return m_keyLow; }
  uint32_t KeyHigh() const { return m_keyHigh; }

  // Lock of a rectangle (null: the whole level); false for an empty or out-of-range rectangle.
  struct Locked {
    uint8_t* bits = nullptr;  // the rectangle's top-left pixel
    int32_t pitch = 0;
  };
  bool Lock(uint32_t level, const RECT* rect, Locked& out);
  // Ends the lock; the locked rectangle counts as written.
  void Unlock(uint32_t level);

  uint32_t ReadPixel(uint32_t level, uint32_t x, uint32_t y) const;
  void WritePixel(uint32_t level, uint32_t x, uint32_t y, uint32_t value);

  // Written rectangles since the last TakeDirty of that level (their bounding box).
  void MarkDirty(uint32_t level, const RECT& rect);
  bool TakeDirty(uint32_t level, RECT& out);
  bool AnyDirty() const { return m_anyDirty; }

  SurfaceBackendData* BackendData() const { return m_backend.get(); }
  void SetBackendData(std::unique_ptr<SurfaceBackendData> data) { m_backend = std::move(data); }

  // A number that changes whenever the pixels may have changed (each written rectangle, a new colour
  // key) and that no other surface of the process ever had: two draws of a surface with the same
  // version drew the same pixels.
  uint64_t Version() const { return m_version; }
  // The device changed the pixels it holds (a copy from a render target): a new version only.
  void ChangeVersion();
  // How often the device changed its pixels so (they differ from those in memory then).
  uint64_t DeviceWrites() const { return m_deviceWrites; }
  // A key of the pixels that a device worked out at one version (the frame journal's content key),
  // kept beside them so that a draw finds it without a lookup; zero once the version moved on,
  // so a key is never read for pixels other than those it was taken from.
  uint64_t KeptKey() const { return m_keptKeyVersion == m_version ? m_keptKey : 0; }
  void KeepKey(uint64_t key) const {
    m_keptKey = key;
    m_keptKeyVersion = m_version;
  }
  // A device that draws later what it was asked to draw now (the frame journal, gfx_journal.h)
  // watches the surfaces those draws read: the watcher is told, on the main thread, before a
  // watched surface is marked written or is destroyed, while its device copy still holds what the
  // draws read; with the pixels about to be written when the change is such a write. A surface stays
  // watched until the watcher's generation moves on.
  using WatchHandler = void (*)(Surface& surface, const SurfaceTouch& touch, void* context);
  static void SetWatcher(WatchHandler handler, void* context);
  // Watches the surface for the watcher's current generation.
  void Watch();
  // Ends every watch at once.
  static void NextWatchGeneration();

 private:
  struct Level {
    uint32_t width = 0;
    uint32_t height = 0;
    plat::ZeroedBuffer pixels;  // zeros untouched until written
    RECT dirty{};
    bool isDirty = false;
  };
  PixelFormat m_format;
  uint32_t m_bytesPerPixel;
  std::vector<Level> m_levels;
  bool m_hasKey = false;
  uint32_t m_keyLow = 0;
  uint32_t m_keyHigh = 0;
  bool m_anyDirty = false;
  RECT m_lockRect{};
  std::unique_ptr<SurfaceBackendData> m_backend;
  uint64_t m_version;
  uint64_t m_deviceWrites = 0;
  uint64_t m_watchGeneration = 0;
  mutable uint64_t m_keptKey = 0;
  mutable uint64_t m_keptKeyVersion = 0;  // no surface has version 0
  void TellWatcher(const SurfaceTouch& touch = {});
};

// Copies a rectangle (null: whole level) of src into a rectangle of dst, stretching with point
// sampling when the sizes differ; with srcColorKey, source pixels matching src's key are skipped.
// Both surfaces must have the same pixel size; false otherwise or for empty rectangles.
bool Blit(Surface& dst, uint32_t dstLevel, const RECT* dstRect, const Surface& src, uint32_t srcLevel,
          const RECT* srcRect, bool srcColorKey);
// Fills a rectangle (null: whole surface) of level 0 with a raw pixel value.
bool ColorFill(Surface& dst, const RECT* rect, uint32_t value);

// A pixel of any RGB format as 0xAARRGGBB (a format without alpha reads opaque), and back.
uint32_t PixelToArgb(const PixelFormat& format, uint32_t value);
uint32_t ArgbToPixel(const PixelFormat& format, uint32_t argb);

}  // namespace gfx
