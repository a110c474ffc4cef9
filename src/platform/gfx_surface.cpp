#include "platform/gfx_surface.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace gfx {

namespace {

bool ClipRect(const RECT* rect, uint32_t width, uint32_t height, RECT& out) {
  if (!rect) {
    out = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
  } else {
    out = *rect;
  }
  return out.left >= 0 && out.top >= 0 && out.left < out.right && out.top < out.bottom &&
         out.right <= static_cast<LONG>(width) && out.bottom <= static_cast<LONG>(height);
}

uint32_t Expand(uint32_t value, uint32_t mask) {
  if (!mask) return 0;
  uint32_t shift = static_cast<uint32_t>(std::countr_zero(mask));
  uint32_t bits = static_cast<uint32_t>(std::popcount(mask));
  uint32_t v = (value & mask) >> shift;
  uint32_t max = (bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1);
  return bits >= 8 ? (v >> (bits - 8)) : (v * 255 + max / 2) / max;
}

uint32_t Compress(uint32_t channel, uint32_t mask) {
  if (!mask) return 0;
  uint32_t shift = static_cast<uint32_t>(std::countr_zero(mask));
  uint32_t bits = static_cast<uint32_t>(std::popcount(mask));
  uint32_t v = bits >= 8 ? (channel << (bits - 8)) : (channel >> (8 - bits));
  return (v << shift) & mask;
}

}  // namespace

namespace {

std::atomic<uint64_t> g_nextVersion{1};
uint64_t NewVersion() { return g_nextVersion.fetch_add(1, std::memory_order_relaxed); }

// The watcher's generation (0: nobody watches); read by any thread, moved on by the main thread.
std::atomic<uint64_t> g_watchGeneration{0};
Surface::WatchHandler g_watchHandler = nullptr;
void* g_watchContext = nullptr;

}  // namespace

Surface::Surface(uint32_t width, uint32_t height, const PixelFormat& format, uint32_t mipLevels)
    : m_format(format), m_bytesPerPixel(std::max<uint32_t>(1, (format.bitsPerPixel + 7) / 8)), m_version(NewVersion()) {
  uint32_t w = std::max<uint32_t>(1, width), h = std::max<uint32_t>(1, height);
  for (uint32_t i = 0; i < std::max<uint32_t>(1, mipLevels); ++i) {
    Level level;
    level.width = w;
    level.height = h;
    level.pixels = plat::ZeroedBuffer(static_cast<size_t>(w) * h * m_bytesPerPixel);
    m_levels.push_back(std::move(level));
    w = std::max<uint32_t>(1, w / 2);
    h = std::max<uint32_t>(1, h / 2);
  }
}

Surface::~Surface() { TellWatcher(); }

void Surface::SetWatcher(WatchHandler handler, void* context) {
  g_watchHandler = handler;
  g_watchContext = context;
  NextWatchGeneration();
}

void Surface::Watch() { m_watchGeneration = g_watchGeneration.load(std::memory_order_relaxed); }

void Surface::ChangeVersion() {
  TellWatcher();
  m_version = NewVersion();
  ++m_deviceWrites;
}

void Surface::NextWatchGeneration() { g_watchGeneration.fetch_add(1, std::memory_order_relaxed); }

void Surface::TellWatcher(const SurfaceTouch& touch) {
  // Only the thread that draws watches: a surface another thread writes is not drawn yet.
  if (m_watchGeneration == 0 || m_watchGeneration != g_watchGeneration.load(std::memory_order_relaxed)) return;
  m_watchGeneration = 0;
  if (g_watchHandler) g_watchHandler(*this, touch, g_watchContext);
}

void Surface::SetColorKey(uint32_t low, uint32_t high) {
  // Held draws of the surface take the key it had when they were made.
  TellWatcher();
  m_hasKey = true;
  m_keyLow = low;
  m_keyHigh = high;
  for (uint32_t i = 0; i < MipLevels(); ++i)
    MarkDirty(i, {0, 0, static_cast<LONG>(Width(i)), static_cast<LONG>(Height(i))});
}

bool Surface::Lock(uint32_t level, const RECT* rect, Locked& out) {
  if (level >= MipLevels()) return false;
  RECT r;
  if (!ClipRect(rect, Width(level), Height(level), r)) return false;
  // Told before the caller writes: a device holding draws of these pixels draws them first.
  TellWatcher({true, level, r});
  m_lockRect = r;
  out.pitch = static_cast<int32_t>(Pitch(level));
  out.bits = Bits(level) + static_cast<size_t>(r.top) * Pitch(level) + static_cast<size_t>(r.left) * m_bytesPerPixel;
  return true;
}

void Surface::Unlock(uint32_t level) {
  if (level < MipLevels()) MarkDirty(level, m_lockRect);
}

uint32_t Surface::ReadPixel(uint32_t level, uint32_t x, uint32_t y) const {
  const uint8_t* p = Bits(level) + static_cast<size_t>(y) * Pitch(level) + static_cast<size_t>(x) * m_bytesPerPixel;
  uint32_t v = 0;
  std::memcpy(&v, p, std::min<uint32_t>(m_bytesPerPixel, 4));
  return v;
}

void Surface::WritePixel(uint32_t level, uint32_t x, uint32_t y, uint32_t value) {
  TellWatcher({true, level,
               RECT{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x) + 1, static_cast<LONG>(y) + 1}});
  uint8_t* p = Bits(level) + static_cast<size_t>(y) * Pitch(level) + static_cast<size_t>(x) * m_bytesPerPixel;
  std::memcpy(p, &value, std::min<uint32_t>(m_bytesPerPixel, 4));
}

void Surface::MarkDirty(uint32_t level, const RECT& rect) {
  TellWatcher({true, level, rect});
  m_version = NewVersion();
  Level& l = m_levels[level];
  if (!l.isDirty) {
    l.dirty = rect;
    l.isDirty = true;
  } else {
    l.dirty.left = std::min(l.dirty.left, rect.left);
    l.dirty.top = std::min(l.dirty.top, rect.top);
    l.dirty.right = std::max(l.dirty.right, rect.right);
    l.dirty.bottom = std::max(l.dirty.bottom, rect.bottom);
  }
  m_anyDirty = true;
}

bool Surface::TakeDirty(uint32_t level, RECT& out) {
  Level& l = m_levels[level];
  if (!l.isDirty) return false;
  out = l.dirty;
  l.isDirty = false;
  m_anyDirty = std::any_of(m_levels.begin(), m_levels.end(), [](const Level& x) { return x.isDirty; });
  return true;
}

bool Blit(Surface& dst, uint32_t dstLevel, const RECT* dstRect, const Surface& src, uint32_t srcLevel,
          const RECT* srcRect, bool srcColorKey) {
  if (dst.BytesPerPixel() != src.BytesPerPixel() || dstLevel >= dst.MipLevels() || srcLevel >= src.MipLevels())
    return false;
  RECT d, s;
  if (!ClipRect(dstRect, dst.Width(dstLevel), dst.Height(dstLevel), d)) return false;
  if (!ClipRect(srcRect, src.Width(srcLevel), src.Height(srcLevel), s)) return false;
  const int64_t dw = d.right - d.left, dh = d.bottom - d.top;
  const int64_t sw = s.right - s.left, sh = s.bottom - s.top;
  const uint32_t bpp = dst.BytesPerPixel();
  const bool keyed = srcColorKey && src.HasColorKey();
  // When both are the same surface and level, read from a copy of the source.
  std::vector<uint8_t> copy;
  const uint8_t* srcBits = src.Bits(srcLevel);
  if (&dst == &src && dstLevel == srcLevel) {
    copy.assign(src.Bits(srcLevel),
                src.Bits(srcLevel) + static_cast<size_t>(src.Pitch(srcLevel)) * src.Height(srcLevel));
    srcBits = copy.data();
  }
  const uint32_t srcPitch = src.Pitch(srcLevel);
  // Written through a lock: a device holding draws of the old pixels draws them first.
  Surface::Locked locked;
  if (!dst.Lock(dstLevel, &d, locked)) return false;
  for (int64_t y = 0; y < dh; ++y) {
    int64_t sy = s.top + y * sh / dh;
    const uint8_t* srow = srcBits + sy * srcPitch;
    uint8_t* drow = locked.bits + y * locked.pitch;
    if (!keyed && dw == sw) {
      std::memcpy(drow, srow + static_cast<size_t>(s.left) * bpp, static_cast<size_t>(dw) * bpp);
      continue;
    }
    if (dw == sw) {
      // One to one with a key (a screen-sized picture drawn every frame): the source pixels in
      // turn, without a division for each.
      const uint8_t* sp = srow + static_cast<size_t>(s.left) * bpp;
      for (int64_t x = 0; x < dw; ++x, sp += bpp) {
        uint32_t v = 0;
        std::memcpy(&v, sp, std::min<uint32_t>(bpp, 4));
        if (!src.IsKey(v)) std::memcpy(drow + static_cast<size_t>(x) * bpp, sp, bpp);
      }
      continue;
    }
    for (int64_t x = 0; x < dw; ++x) {
      const uint8_t* sp = srow + static_cast<size_t>(s.left + x * sw / dw) * bpp;
      if (keyed) {
        uint32_t v = 0;
        std::memcpy(&v, sp, std::min<uint32_t>(bpp, 4));
        if (src.IsKey(v)) continue;
      }
      std::memcpy(drow + static_cast<size_t>(x) * bpp, sp, bpp);
    }
  }
  dst.Unlock(dstLevel);
  return true;
}

bool ColorFill(Surface& dst, const RECT* rect, uint32_t value) {
  RECT r;
  if (!ClipRect(rect, dst.Width(), dst.Height(), r)) return false;
  const uint32_t bpp = dst.BytesPerPixel();
  const size_t rowBytes = static_cast<size_t>(r.right - r.left) * bpp;
  const size_t pitch = dst.Pitch();
  const size_t rows = static_cast<size_t>(r.bottom - r.top);
  // Written through a lock: a device holding draws of the old pixels draws them first.
  Surface::Locked locked;
  if (!dst.Lock(0, &r, locked)) return false;
  uint8_t* first = locked.bits;
  // Whole rows lie one after another: the rectangle is then one block.
  const bool block = rowBytes == pitch;
  uint8_t pixel[4];
  std::memcpy(pixel, &value, 4);
  const uint32_t width = std::min<uint32_t>(bpp, 4);
  if (std::all_of(pixel, pixel + width, [&](uint8_t b) { return b == pixel[0]; })) {
    // One byte value throughout (black, white, zeros): set, without reading anything back.
    if (block) {
      std::memset(first, pixel[0], rowBytes * rows);
    } else {
      for (size_t y = 0; y < rows; ++y) std::memset(first + y * pitch, pixel[0], rowBytes);
    }
  } else {
    // One pixel, then the first row by doubling copies, then the other rows from the first (a block
    // by doubling too): a fill costs little more than writing its bytes.
    std::memcpy(first, &value, width);
    for (size_t filled = bpp; filled < rowBytes;) {
      const size_t n = std::min(filled, rowBytes - filled);
      std::memcpy(first + filled, first, n);
      filled += n;
    }
    if (block) {
      const size_t total = rowBytes * rows;
      for (size_t filled = rowBytes; filled < total;) {
        const size_t n = std::min(filled, total - filled);
        std::memcpy(first + filled, first, n);
        filled += n;
      }
    } else {
      for (size_t y = 1; y < rows; ++y) std::memcpy(first + y * pitch, first, rowBytes);
    }
  }
  dst.Unlock(0);
  return true;
}

uint32_t PixelToArgb(const PixelFormat& f, uint32_t value) {
  uint32_t a = f.aMask ? Expand(value, f.aMask) : 0xFF;
  return a << 24 | Expand(value, f.rMask) << 16 | Expand(value, f.gMask) << 8 | Expand(value, f.bMask);
}

uint32_t ArgbToPixel(const PixelFormat& f, uint32_t argb) {
  return Compress(argb >> 24, f.aMask) | Compress((argb >> 16) & 0xFF, f.rMask) |
         Compress((argb >> 8) & 0xFF, f.gMask) | Compress(argb & 0xFF, f.bMask);
}

}  // namespace gfx
