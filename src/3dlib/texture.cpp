#include "3dlib/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "core/shell/errorbox.h"
#include "platform/clock.h"
#include "platform/msgbox.h"

CTexture DefaultTexture;

namespace {

gfx::PixelFormat g_formatTable[5];
bool g_formatFilled[5] = {};
std::mutex g_formatLock;

// "VKT 를 구동할 수 없는 비디오시스템입니다" in the client's code page.
constexpr const char* kNoTextureFormatText =
    "VKT \xB8\xA6 \xB1\xB8\xB5\xBF\xC7\xD2 \xBC\xF6 \xBE\xF8\xB4\xC2 \xBA\xF1\xB5\xF0\xBF\xC0\xBD\xC3\xBD\xBA\xC5\xDB"
    "\xC0\xD4\xB4\xCF\xB4\xD9";

uint32_t HalveUntil(int size, uint32_t limit) {
  uint32_t v = size > 0 ? static_cast<uint32_t>(size) : 0;
  while (v > limit) v /= 2;
  return v;
}

// The sampling step that fits size into limit: 1, else the smallest m >= 2 with size / m <= limit.
int SampleStep(int size, uint32_t limit) {
  if (static_cast<uint32_t>(size) <= limit) return 1;
  int m = 2;
  while (static_cast<uint32_t>(size / m) > limit) ++m;
  return m;
}

uint32_t MipLevelsFor(uint32_t width, uint32_t height) {
  if (!GraphicsDeviceState.MipmapDescFlags || width <= 2) return 1;
  const uint32_t smaller = std::min(width, height);
  uint32_t n = 1;
  while ((1u << n) < smaller) ++n;
  return n;
}

void WarnMissingBumpCaps() {
  const gfx::DeviceCaps& caps = InstanceCGraphicsDevice()->DeviceDesc();
  if (!caps.bumpEnvMap) MessageBoxA(nullptr, "D3DTEXOPCAPS_BUMPENVMAP", "notsuppot", MB_OK);
  if (!caps.bumpEnvMapLuminance) MessageBoxA(nullptr, "D3DTEXOPCAPS_BUMPENVMAPLUMINANCE", "notsuppot", MB_OK);
}

// A texture losing its surface must not stay bound on the device.
void ForgetBinding(const CTexture* texture) {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->ForgetTexture(texture);
}

void WriteTexel(gfx::Surface::Locked& locked, uint32_t bytesPerPixel, int x, int y, uint32_t value) {
  uint8_t* p = locked.bits + static_cast<ptrdiff_t>(y) * locked.pitch + static_cast<ptrdiff_t>(x) * bytesPerPixel;
  std::memcpy(p, &value, std::min<uint32_t>(bytesPerPixel, 4));
}

// A 32-bit pixel as a 16-bit texel. A1R5G5B5 and A4R4G4B4: magenta (the key colour) and, keyed,
// every black texel become 0 (transparent). R5G6B5 has no transparent texel: there a keyed
// magenta texel keeps what it held (the caller's part).
// The bits of A1R5G5B5 from A8R8G8B8, for one pixel or a vector of them.
template <class T>
T PackA1R5G5B5(T s) {
  return (s >> 31) << 15 | (s >> 9 & 0x7C00) | (s >> 6 & 0x3E0) | (s >> 3 & 0x1F);
}
inline uint16_t ToA1R5G5B5(uint32_t s, bool key) {
  const uint32_t v = PackA1R5G5B5(s);
  return v == 0xFC1F || (key && (v & 0x7FFF) == 0) ? 0 : static_cast<uint16_t>(v);
}
inline uint16_t ToA4R4G4B4(uint32_t s, bool key) {
  const uint32_t v = (s >> 28) << 12 | (s >> 12 & 0xF00) | (s >> 8 & 0xF0) | (s >> 4 & 0xF);
  return (v & 0xFFF) == 0xF0F || (key && (v & 0xFFF) == 0) ? 0 : static_cast<uint16_t>(v);
}
inline uint16_t ToR5G6B5(uint32_t s) {
  return static_cast<uint16_t>((s >> 8 & 0xF800) | (s >> 5 & 0x7E0) | (s >> 3 & 0x1F));
}
constexpr uint16_t kR5G6B5Magenta = 0xF81F;

// The same for a row, eight pixels at a time: windows upload their whole bitmap whenever they
// redraw, and a focused one redraws every frame.
void RowToA1R5G5B5(const uint32_t* src, uint16_t* dst, int count, bool key) {
  using U32x4 = uint32_t __attribute__((vector_size(16)));
  using U16x8 = uint16_t __attribute__((vector_size(16)));
  auto four = [key](const uint32_t* p) {
    U32x4 s;
    std::memcpy(&s, p, sizeof s);
    const U32x4 v = PackA1R5G5B5(s);
    U32x4 drop = reinterpret_cast<U32x4>(v == 0xFC1F);
    if (key) drop |= reinterpret_cast<U32x4>((v & 0x7FFF) == 0);
    return reinterpret_cast<U16x8>(v & ~drop);
  };
  int c = 0;
  for (; c + 8 <= count; c += 8) {
    // The low halves of the eight 32-bit lanes (the texels, little-endian) in order.
    const U16x8 out = __builtin_shufflevector(four(src + c), four(src + c + 4), 0, 2, 4, 6, 8, 10, 12, 14);
    std::memcpy(dst + c, &out, sizeof out);
  }
  for (; c < count; ++c) dst[c] = ToA1R5G5B5(src[c], key);
}

}  // namespace

bool EnumTextureFormatCallback(const gfx::PixelFormat& f, int kind) {
  const bool alpha = (f.flags & gfx::PF_ALPHAPIXELS) != 0;
  switch (kind) {
    case kTextureA1R5G5B5: return alpha && f.bitsPerPixel == 16 && f.aMask == 0x8000;
    case kTextureA4R4G4B4: return alpha && f.bitsPerPixel == 16 && f.aMask == 0xF000;
    case kTextureR5G6B5: return !alpha && f.bitsPerPixel == 16 && f.rMask == 0xF800;
    case kTextureA8R8G8B8: return alpha && f.bitsPerPixel == 32 && f.aMask == 0xFF000000;
    default: return false;
  }
}

const gfx::PixelFormat* TextureFormatFor(int kind) {
  if (kind < 0 || kind > 4) return nullptr;
  // Asked by the map loader thread as well as the main thread.
  std::lock_guard<std::mutex> guard(g_formatLock);
  if (!g_formatFilled[kind]) {
    gfx::IDevice* device = InstanceCGraphicsDevice()->GetDevice();
    for (const gfx::PixelFormat& f : (device ? device : &gfx::Device())->TextureFormats()) {
      if (EnumTextureFormatCallback(f, kind)) {
        g_formatTable[kind] = f;
        g_formatFilled[kind] = true;
        break;
      }
    }
  }
  return g_formatFilled[kind] ? &g_formatTable[kind] : nullptr;
}

void ResetTextureFormatTable() {
  std::lock_guard<std::mutex> guard(g_formatLock);
  std::fill(std::begin(g_formatFilled), std::end(g_formatFilled), false);
}

CTexture::CTexture() {
  m_width = 1;
  m_height = 1;
}

CTexture::CTexture(uint32_t width, uint32_t height, int kind) {
  if (kind == kTextureBump) {
    BuildWaterBumpMap(width, height);
    return;
  }
  CreateSurface(width, height, kind);
  m_usedWidth = HalveUntil(static_cast<int>(width), m_width);
  m_usedHeight = HalveUntil(static_cast<int>(height), m_height);
}

CTexture::CTexture(uint32_t width, uint32_t height, int kind, std::unique_ptr<gfx::Surface> surface) {
  if (kind == kTextureBump) {
    BuildBumpMapFromSurface(width, height, surface.get());
    return;
  }
  m_format = kind;
  m_width = width;
  m_height = height;
  // Until the first upload the whole adopted surface counts as used.
  m_usedWidth = width;
  m_usedHeight = height;
  m_surface = std::move(surface);
}

CTexture::~CTexture() { ForgetBinding(this); }

void CTexture::SetName(const char* name) {
  std::strncpy(m_name, name ? name : "", sizeof m_name - 1);
  m_name[sizeof m_name - 1] = '\0';
}

int CTexture::AddLock() {
  SetLastUse(timeGetTime());
  return ++m_lockCount;
}

bool CTexture::CreateSurface(uint32_t width, uint32_t height, int kind) {
  InstanceCGraphicsDevice()->AdjustTextureSize(width, height);
  m_width = width;
  m_height = height;
  m_format = kind;
  // A texture made on the map loader thread has no surface yet and cannot be bound anywhere: only a
  // surface being replaced is unbound (the renderer's bindings are the main thread's).
  if (m_surface) {
    ForgetBinding(this);
    m_surface.reset();
  }
  if (kind != kTextureA1R5G5B5 && kind != kTextureA4R4G4B4 && kind != kTextureR5G6B5 && kind != kTextureA8R8G8B8) {
    ShowErrorBox("Create Texture::Unsupported pixelformat");
    return false;
  }
  const gfx::PixelFormat* format = TextureFormatFor(kind);
  if (!format) {
    ShowErrorBox(kNoTextureFormatText);
    return false;
  }
  m_surface = std::make_unique<gfx::Surface>(width, height, *format, MipLevelsFor(width, height));
  if (kind == kTextureR5G6B5) {
    const uint32_t key = format->rMask | format->bMask;
    m_surface->SetColorKey(key, key);
  }
  return true;
}

void CTexture::Upload(int x, int y, int width, int height, const uint32_t* pixels, bool colorKey, int pitch) {
  m_usedWidth = HalveUntil(width, m_width);
  m_usedHeight = HalveUntil(height, m_height);
  m_colorKey = colorKey ? 1 : 0;
  if (!m_surface || !pixels || width <= 0 || height <= 0 || x < 0 || y < 0) return;
  const int sx = SampleStep(width, m_surface->Width()), sy = SampleStep(height, m_surface->Height());
  const int p = pitch ? pitch : width;
  const int dx = x / sx, dy = y / sy;
  // Texels past the surface's edge have nowhere to go.
  const int w = std::min(width / sx, static_cast<int>(m_surface->Width()) - dx);
  const int h = std::min(height / sy, static_cast<int>(m_surface->Height()) - dy);
  if (w <= 0 || h <= 0) return;
  const uint32_t bpp = m_surface->BytesPerPixel();
  const size_t rowBytes = static_cast<size_t>(w) * bpp;
  auto source = [&](int r) {
    return pixels + static_cast<size_t>(r) * static_cast<size_t>(sy) * static_cast<size_t>(p);
  };
  // What a row of the texture holds now, read without a lock: nothing is written through it.
  auto held = [&](int r) {
    return m_surface->Bits(0) + static_cast<size_t>(dy + r) * m_surface->Pitch(0) + static_cast<size_t>(dx) * bpp;
  };
  auto at = [sx](const uint32_t* src, int c) { return src[static_cast<size_t>(c) * static_cast<size_t>(sx)]; };
  const bool key = colorKey;
  // Windows upload their whole bitmap whenever they redraw, mostly to the pixels the texture holds
  // already: only the band of rows that differs is written, and an upload that changes nothing
  // leaves the texture as it was (its version too, so that no device and no frame comparison takes
  // it again).
  gfx::Surface::Locked locked;
  auto writeBand = [&](auto rowDiffers, auto writeRow) {
    int first = 0;
    while (first < h && !rowDiffers(first)) ++first;
    if (first == h) return false;
    int last = h - 1;
    while (last > first && !rowDiffers(last)) --last;
    RECT band{dx, dy + first, dx + w, dy + last + 1};
    if (!m_surface->Lock(0, &band, locked)) return false;
    for (int r = first; r <= last; ++r) writeRow(r, locked.bits + static_cast<ptrdiff_t>(r - first) * locked.pitch);
    m_surface->Unlock(0);
    return true;
  };
  // The 16-bit texel rows are made in one simple loop each, once: compared with the held rows,
  // then the band that differs copied (made again for the copy, they took twice the time).
  auto rows16 = [&](auto convertRow) {
    thread_local std::vector<uint16_t> lines;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Grown only: every texel of the rows is written before it is read, and a resize up zeroes what
    // it adds (uploads of other sizes by turns zeroed most of a tile each time).
    if (lines.size() < count) lines.resize(count);
    auto line = [&](int r) { return lines.data() + static_cast<size_t>(r) * static_cast<size_t>(w); };
    for (int r = 0; r < h; ++r) convertRow(source(r), line(r));
    const bool wrote = writeBand([&](int r) { return std::memcmp(held(r), line(r), rowBytes) != 0; },
                                 [&](int r, uint8_t* dst) { std::memcpy(dst, line(r), rowBytes); });
    // A tile's worth stays for the next upload; the rows of a larger picture go.
    constexpr size_t kKeptTexels = size_t{256} * 256;
    if (lines.capacity() > kKeptTexels) std::vector<uint16_t>().swap(lines);
    return wrote;
  };
  auto each = [&](auto convert) {
    return [&, convert](const uint32_t* src, uint16_t* dst) {
      for (int c = 0; c < w; ++c) dst[c] = convert(at(src, c));
    };
  };
  bool written = false;
  if (bpp == 2 && m_format == kTextureA1R5G5B5 && sx == 1) {
    written = rows16([&](const uint32_t* src, uint16_t* dst) { RowToA1R5G5B5(src, dst, w, key); });
  } else if (bpp == 2 && m_format == kTextureA1R5G5B5) {
    written = rows16(each([key](uint32_t s) { return ToA1R5G5B5(s, key); }));
  } else if (bpp == 2 && m_format == kTextureA4R4G4B4) {
    written = rows16(each([key](uint32_t s) { return ToA4R4G4B4(s, key); }));
  } else if (bpp == 2 && m_format == kTextureR5G6B5 && !key) {
    written = rows16(each(ToR5G6B5));
  } else if (bpp == 4 && m_format == kTextureA8R8G8B8 && sx == 1) {
    written = writeBand([&](int r) { return std::memcmp(held(r), source(r), rowBytes) != 0; },
                        [&](int r, uint8_t* dst) { std::memcpy(dst, source(r), rowBytes); });
  } else {
    // Any other pairing texel by texel.
    RECT rect{dx, dy, dx + w, dy + h};
    if (!m_surface->Lock(0, &rect, locked)) return;
    for (int r = 0; r < h; ++r) {
      const uint32_t* src = source(r);
      for (int c = 0; c < w; ++c) {
        const uint32_t s = at(src, c);
        uint32_t v;
        switch (m_format) {
          case kTextureA1R5G5B5: v = ToA1R5G5B5(s, key); break;
          case kTextureA4R4G4B4: v = ToA4R4G4B4(s, key); break;
          case kTextureR5G6B5:
            v = ToR5G6B5(s);
            if (key && v == kR5G6B5Magenta) continue;
            break;
          case kTextureA8R8G8B8: v = s; break;
          default: continue;
        }
        WriteTexel(locked, bpp, c, r, v);
      }
    }
    m_surface->Unlock(0);
    written = true;
  }
  if (written) UpdateMipLevels(RECT{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)});
}

void CTexture::UploadPart(int x, int y, int width, int height, const uint32_t* pixels, int pitch) {
  const uint32_t usedWidth = m_usedWidth, usedHeight = m_usedHeight;
  Upload(x, y, width, height, pixels, m_colorKey != 0, pitch);
  m_usedWidth = usedWidth;
  m_usedHeight = usedHeight;
}

void CTexture::UpdateMipLevels(const RECT& rect) {
  if (!m_surface) return;
  RECT level = rect;
  for (uint32_t i = 1; i < m_surface->MipLevels(); ++i) {
    level = {level.left >> 1, level.top >> 1, level.right >> 1, level.bottom >> 1};
    if (level.left != level.right && level.top != level.bottom) {
      gfx::Blit(*m_surface, i, &level, *m_surface, 0, &rect, false);
    }
  }
}

void CTexture::UploadRleSprite(int x, int y, int cellWidth, int cellHeight, const RleFrame& frame,
                               const uint32_t* palette) {
  if (!m_surface || !palette) return;
  gfx::Surface::Locked locked;
  if (!m_surface->Lock(0, nullptr, locked)) return;
  const uint32_t bpp = m_surface->BytesPerPixel();
  const int texW = static_cast<int>(m_surface->Width()), texH = static_cast<int>(m_surface->Height());
  // Texels outside the texture are dropped: a frame wider than its page must not write past it.
  auto put = [&](int col, int row, uint32_t v) {
    const int tx = x + col, ty = y + row;
    if (tx >= 0 && ty >= 0 && tx < texW && ty < texH) WriteTexel(locked, bpp, tx, ty, v);
  };
  size_t pos = 0;
  auto next = [&]() -> int { return pos < frame.size && frame.data ? frame.data[pos++] : -1; };
  int pending = 0;
  const int fw = std::max<int>(frame.width, 0), fh = std::max<int>(frame.height, 0);
  for (int row = 0; row < fh; ++row) {
    for (int col = 0; col < fw; ++col) {
      if (pending > 0) {
        put(col, row, 0);
        --pending;
        continue;
      }
      const int b = next();
      if (b > 0) {
        put(col, row, palette[b] & 0xFFFF);
      } else {
        put(col, row, 0);
        // A run of n zeros; a missing or zero length counts as a run of one.
        if (b == 0) pending = std::max(next(), 1) - 1;
      }
    }
    for (int col = fw; col < cellWidth; ++col) put(col, row, 0);
  }
  for (int row = fh; row < cellHeight; ++row) {
    for (int col = 0; col < cellWidth; ++col) put(col, row, 0);
  }
  m_surface->Unlock(0);
  UpdateMipLevels(RECT{x, y, x + cellWidth, y + cellHeight});
}

bool CTexture::BeginBumpMap(uint32_t width, uint32_t height) {
  WarnMissingBumpCaps();
  m_format = kTextureBump;
  uint32_t w = width, h = height;
  InstanceCGraphicsDevice()->AdjustTextureSize(w, h);
  m_width = w;
  m_height = h;
  m_usedWidth = HalveUntil(static_cast<int>(width), w);
  m_usedHeight = HalveUntil(static_cast<int>(height), h);
  ForgetBinding(this);
  m_surface.reset();
  return true;
}

void CTexture::BuildWaterBumpMap(uint32_t width, uint32_t height) {
  BeginBumpMap(width, height);
  m_surface = std::make_unique<gfx::Surface>(m_width, m_height, gfx::kFormatBumpDuDv);
  gfx::Surface::Locked locked;
  if (!m_surface->Lock(0, nullptr, locked)) return;
  const int H = static_cast<int>(m_surface->Height());
  for (int r = 0; r < H; ++r) {
    const double v = static_cast<double>(r) / H - 0.5, d = std::fabs(v), e = std::exp(-5 * d), a = 300 * d;
    const int du = static_cast<int>(32 * e * std::cos(a)) + static_cast<int>(16 * std::cos(150 * v)) +
                   static_cast<int>(7 * std::cos(-140 * v));
    const int dv = static_cast<int>(32 * e * std::sin(a)) + static_cast<int>(16 * std::sin(150 * v)) +
                   static_cast<int>(7 * std::sin(-140 * v));
    const uint32_t texel = (static_cast<uint32_t>(du) & 0xFF) | (static_cast<uint32_t>(dv) & 0xFF) << 8;
    for (uint32_t c = 0; c < m_surface->Width(); ++c) WriteTexel(locked, 2, static_cast<int>(c), r, texel);
  }
  m_surface->Unlock(0);
  SetName("WATERBUMPMAP");
}

void CTexture::BuildBumpMapFromSurface(uint32_t width, uint32_t height, const gfx::Surface* source) {
  BeginBumpMap(width, height);
  if (!source || source->BytesPerPixel() != 4) return;
  const int w = static_cast<int>(source->Width()), h = static_cast<int>(source->Height());
  m_surface = std::make_unique<gfx::Surface>(source->Width(), source->Height(), gfx::kFormatBumpDuDv);
  gfx::Surface::Locked locked;
  if (!m_surface->Lock(0, nullptr, locked)) return;
  auto height_at = [&](int col, int row) { return static_cast<int>(source->ReadPixel(0, col, row) & 0xFF); };
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const int c = height_at(col, row);
      const int left = height_at(col > 0 ? col - 1 : col, row), right = height_at(col < w - 1 ? col + 1 : col, row);
      const int up = height_at(col, row > 0 ? row - 1 : row), down = height_at(col, row < h - 1 ? row + 1 : row);
      const int du = (c < left && c < right) ? left - c : left - right;
      const int dv = up - down;
      WriteTexel(locked, 2, col, row, (static_cast<uint32_t>(du) & 0xFF) | (static_cast<uint32_t>(dv) & 0xFF) << 8);
    }
  }
  m_surface->Unlock(0);
  m_width = source->Width();
  m_height = source->Height();
  SetName("WATERBUMPMAP");
}

bool CTexture::CopyFromSurface(const gfx::Surface& source, const RECT& rect) {
  return m_surface && gfx::Blit(*m_surface, 0, &rect, source, 0, &rect, false);
}

bool CTexture::CopyFromTexture(const CTexture& source, int srcX, int srcY, int srcWidth, int srcHeight, int dstX,
                               int dstY, int dstWidth, int dstHeight) {
  if (!m_surface || !source.m_surface) return false;
  RECT src{srcX, srcY, srcX + srcWidth, srcY + srcHeight};
  RECT dst{dstX, dstY, dstX + dstWidth, dstY + dstHeight};
  if (!gfx::Blit(*m_surface, 0, &dst, *source.m_surface, 0, &src, false)) return false;
  UpdateMipLevels(RECT{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)});
  return true;
}

bool CTexture::StretchBlit(const CTexture& source, int srcX, int srcY, int srcWidth, int srcHeight, int dstX, int dstY,
                           int dstWidth, int dstHeight) {
  if (!m_surface || !source.m_surface || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) {
    return false;
  }
  // In 64 bits: the rectangles are callers' numbers, their ends may pass the int range.
  const int64_t left = std::max<int64_t>(dstX, 0), top = std::max<int64_t>(dstY, 0);
  const int64_t right = std::min<int64_t>(int64_t{dstX} + dstWidth, m_width);
  const int64_t bottom = std::min<int64_t>(int64_t{dstY} + dstHeight, m_height);
  if (left >= right || top >= bottom) return false;
  // The source part that maps onto what is left, at least one texel each way.
  const int64_t sx0 = srcX + (left - dstX) * srcWidth / dstWidth;
  const int64_t sy0 = srcY + (top - dstY) * srcHeight / dstHeight;
  const int64_t sx1 = std::max(sx0 + 1, srcX + (right - dstX) * srcWidth / dstWidth);
  const int64_t sy1 = std::max(sy0 + 1, srcY + (bottom - dstY) * srcHeight / dstHeight);
  RECT src{static_cast<LONG>(sx0), static_cast<LONG>(sy0), static_cast<LONG>(sx1), static_cast<LONG>(sy1)};
  RECT dst{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right), static_cast<LONG>(bottom)};
  if (!gfx::Blit(*m_surface, 0, &dst, *source.m_surface, 0, &src, false)) return false;
  UpdateMipLevels(dst);
  return true;
}

void CTexture::QueueQuad(int x, int y, int width, int height, uint32_t texelsWide, uint32_t texelsHigh,
                         uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  const float W = static_cast<float>(m_width ? m_width : 1), H = static_cast<float>(m_height ? m_height : 1);
  const float u0 = GraphicsDeviceState.TexelOffsetU / W, v0 = GraphicsDeviceState.TexelOffsetV / H;
  const float u1 = (static_cast<float>(texelsWide) + GraphicsDeviceState.TexelOffsetU) / W;
  const float v1 = (static_cast<float>(texelsHigh) + GraphicsDeviceState.TexelOffsetV) / H;
  renderer->AddScreenQuad(this, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                          static_cast<float>(y + height), u0, v0, u1, v1, color, kQuadDepthZ, kQuadDepthRhw, 0x201);
}

void CTexture::Draw(int x, int y, int width, int height, uint32_t color) {
  QueueQuad(x, y, width, height, static_cast<uint32_t>(std::max(width, 0)), static_cast<uint32_t>(std::max(height, 0)),
            color);
}

void CTexture::DrawStretched(int x, int y, int width, int height) {
  QueueQuad(x, y, width, height, m_usedWidth, m_usedHeight, 0xFFFFFFFF);
}

void CTexture::DrawStretchedTinted(int x, int y, int width, int height, uint32_t color) {
  QueueQuad(x, y, width, height, m_usedWidth, m_usedHeight, color);
}
