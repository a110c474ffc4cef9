// BMP decoding: the standard Windows layout (24 and 8 bits, uncompressed, bottom row first) and the
// disguised layout of the same content.
#include <array>
#include <cstdint>
#include <cstring>

#include "core/lebytes.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "resources/imagelimits.h"

namespace {

constexpr uint32_t kHeadersSize = 54;
constexpr const char* kUnsupportedDepth = "Only 16M or 8bit color format supported";

// Indices beyond the stated colour count read opaque black.
using Palette = std::array<uint32_t, 256>;

uint32_t RowStride(uint32_t bytesPerRow) { return (bytesPerRow + 3) & ~3u; }

// Pixel counts beyond the decoders' limit are refused before any size arithmetic.
bool TooLarge(int32_t width, int32_t height) {
  return uint64_t(static_cast<uint32_t>(width)) * static_cast<uint32_t>(height) > imagefmt::kMaxPixels;
}

bool Fits(uint32_t size, uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; }

// Rows of palette indices, the bottom row of the picture first.
void PaintIndexedRows(uint32_t* out, uint32_t width, uint32_t height, const uint8_t* rows, const Palette& palette) {
  uint32_t stride = RowStride(width);
  for (uint32_t r = 0; r < height; ++r) {
    const uint8_t* src = rows + static_cast<size_t>(r) * stride;
    uint32_t* dst = out + static_cast<size_t>(height - 1 - r) * width;
    for (uint32_t x = 0; x < width; ++x) dst[x] = palette[src[x]];
  }
}

}  // namespace

bool CBitmapRes::DecodeBmp(const uint8_t* data, uint32_t size, bool only24x24) {
  Reset();
  bool ok = false;
  if (data && size >= 2 && data[0] == 'B' && data[1] == 'M') {
    ok = DecodeStandardBmp(data, size, only24x24);
  } else if (data && size >= sizeof(imagefmt::kDisguisedSignature) &&
             std::memcmp(data, imagefmt::kDisguisedSignature, sizeof(imagefmt::kDisguisedSignature)) == 0) {
    ok = DecodeDisguisedBmp(data, size, only24x24);
  }
  if (!ok) {
    Reset();
    return false;
  }
  m_isAlpha = 0;
  return true;
}

bool CBitmapRes::DecodeStandardBmp(const uint8_t* data, uint32_t size, bool only24x24) {
  if (size < kHeadersSize) return false;
  uint32_t offset = LoadLE32(data + 10);
  int32_t width = static_cast<int32_t>(LoadLE32(data + 18));
  int32_t height = static_cast<int32_t>(LoadLE32(data + 22));
  uint16_t bits = LoadLE16(data + 28);
  uint32_t compression = LoadLE32(data + 30);
  uint32_t colours = LoadLE32(data + 46);
  if (bits != 24 && bits != 8) {
    plat::LogTrace("%s", kUnsupportedDepth);
    return false;
  }
  if (only24x24 && (width != 24 || height != 24)) return false;
  // Top-down (negative height) and compressed bitmaps are not decoded.
  if (width <= 0 || height <= 0 || compression != 0 || TooLarge(width, height)) return false;
  uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);

  if (bits == 8) {
    uint32_t count = colours == 0 ? 256 : colours;
    if (count > 256) return false;
    uint32_t paletteEnd = kHeadersSize + count * 4;
    if (paletteEnd > size || offset > paletteEnd) return false;
    if (!Fits(size, offset, uint64_t{RowStride(w)} * h)) return false;
    Palette palette;
    palette.fill(OpaqueRgb(0, 0, 0));
    for (uint32_t i = 0; i < count; ++i) {
      const uint8_t* e = data + kHeadersSize + i * 4;
      palette[i] = OpaqueRgb(e[2], e[1], e[0]);
    }
    if (!AllocPixels(w, h)) return false;
    PaintIndexedRows(m_data, w, h, data + offset, palette);
    return true;
  }

  // 24 bits: the pixels follow the headers directly.
  if (offset > kHeadersSize) return false;
  uint32_t stride = RowStride(w * 3);
  if (!Fits(size, offset, uint64_t{stride} * h)) return false;
  if (!AllocPixels(w, h)) return false;
  for (uint32_t r = 0; r < h; ++r) {
    const uint8_t* src = data + offset + static_cast<size_t>(r) * stride;
    uint32_t* dst = m_data + static_cast<size_t>(h - 1 - r) * w;
    for (uint32_t x = 0; x < w; ++x, src += 3) dst[x] = OpaqueRgb(src[2], src[1], src[0]);
  }
  return true;
}

bool CBitmapRes::DecodeDisguisedBmp(const uint8_t* data, uint32_t size, bool only24x24) {
  LEReader in(data, size);
  uint32_t stored = 0;
  uint8_t kind = 0;
  if (!in.Take(sizeof(imagefmt::kDisguisedSignature)) || !in.U32(stored) || !in.U8(kind)) return false;
  uint32_t sum = (stored >> 1) + imagefmt::kDisguiseKey;
  int32_t width = static_cast<int32_t>(sum >> 16);
  int32_t height = static_cast<int32_t>(sum & 0xFFFF) - 1;
  if (kind > 1) {
    plat::LogTrace("%s", kUnsupportedDepth);
    return false;
  }
  if (only24x24 && (width != 24 || height != 24)) return false;
  if (width <= 0 || height <= 0 || TooLarge(width, height)) return false;
  uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);

  if (kind == 1) {
    uint32_t count = 0;
    if (!in.U32(count)) return false;
    if (count == 0) count = 256;
    if (count > 256) return false;
    const uint8_t* planeA = in.Take(2 * count);
    const uint8_t* planeB = in.Take(2 * count);
    const uint8_t* rows = planeB ? in.Take(static_cast<size_t>(RowStride(w)) * h) : nullptr;
    if (!rows) return false;
    Palette palette;
    palette.fill(OpaqueRgb(0, 0, 0));
    for (uint32_t i = 0; i < count; ++i) palette[i] = OpaqueRgb(planeB[2 * i + 1], planeA[2 * i], planeA[2 * i + 1]);
    if (!AllocPixels(w, h)) return false;
    PaintIndexedRows(m_data, w, h, rows, palette);
    return true;
  }

  // Kind 0: plane P holds green and red, plane Q blue, top row first.
  size_t pixels = static_cast<size_t>(w) * h;
  const uint8_t* planeP = in.Take(pixels * 2);
  const uint8_t* planeQ = planeP ? in.Take(pixels) : nullptr;
  if (!planeQ) return false;
  if (!AllocPixels(w, h)) return false;
  for (size_t k = 0; k < pixels; ++k) m_data[k] = OpaqueRgb(planeP[2 * k + 1], planeP[2 * k], planeQ[k]);
  return true;
}
