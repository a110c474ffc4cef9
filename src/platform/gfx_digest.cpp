#include "platform/gfx_digest.h"

#include <cstring>

namespace gfx {

namespace {

constexpr uint64_t kDigestSeed = 0x9E3779B97F4A7C15ull;

}  // namespace

uint64_t DigestMix(uint64_t h, uint64_t v) {
  h ^= v + kDigestSeed + (h << 6) + (h >> 2);
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

uint64_t DigestBytes(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0x100000001B3ull;
    h ^= h >> 29;
  }
  uint64_t tail = size;
  for (; i < size; ++i) tail = tail << 8 | p[i];
  return DigestMix(h, tail);
}

uint64_t DigestRect(uint64_t h, const RECT& r) {
  h = DigestMix(h, static_cast<uint32_t>(r.left));
  h = DigestMix(h, static_cast<uint32_t>(r.top));
  h = DigestMix(h, static_cast<uint32_t>(r.right));
  return DigestMix(h, static_cast<uint32_t>(r.bottom));
}

uint64_t DigestSurface(const Surface& surface) {
  uint64_t h =
      DigestMix(DigestMix(DigestMix(kDigestSeed, surface.Width()), surface.Height()), surface.Format().bitsPerPixel);
  if (surface.HasColorKey()) h = DigestMix(DigestMix(h, surface.KeyLow()), surface.KeyHigh());
  for (uint32_t level = 0; level < surface.MipLevels(); ++level) {
    h = DigestBytes(h, surface.Bits(level), static_cast<size_t>(surface.Pitch(level)) * surface.Height(level));
  }
  return h;
}

}  // namespace gfx
