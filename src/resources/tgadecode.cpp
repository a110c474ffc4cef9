// TGA decoding: uncompressed (type 2) and run-length (type 10) true-colour, bottom row first.
#include "core/lebytes.h"
#include "resources/bitmapres.h"

namespace {

constexpr uint32_t kHeaderSize = 18;
constexpr uint32_t kMaxRun = 128;

uint32_t ReadTgaPixel(const uint8_t* p, uint32_t bytes) {
  uint32_t alpha = bytes == 4 ? p[3] : 0xFF;
  return (alpha << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// Pixel i of the file (rows bottom first) goes to its row as seen.
class CTgaWriter {
 public:
  CTgaWriter(uint32_t* out, uint32_t width, uint32_t height) : m_out(out), m_width(width), m_row(height - 1) {}
  // Runs past the end of a row go on in the next one; past the last row they are dropped.
  void Put(uint32_t pixel) {
    if (Done()) return;
    m_out[static_cast<size_t>(m_row) * m_width + m_x] = pixel;
    if (++m_x == m_width) {
      m_x = 0;
      if (m_row-- == 0) m_done = true;
    }
  }
  bool Done() const { return m_done; }

 private:
  uint32_t* m_out;
  uint32_t m_width;
  uint32_t m_row;
  uint32_t m_x = 0;
  bool m_done = false;
};

}  // namespace

bool CBitmapRes::DecodeTga(const uint8_t* data, uint32_t size) {
  Reset();
  if (!data || size < kHeaderSize) return false;
  uint8_t idLength = data[0], colourMapType = data[1], imageType = data[2];
  uint32_t width = LoadLE16(data + 12), height = LoadLE16(data + 14);
  uint32_t bytes = data[16] == 32 ? 4 : 3;
  if (colourMapType != 0 || (imageType != 2 && imageType != 10) || width == 0 || height == 0) return false;
  LEReader in(data, size);
  uint64_t pixels = uint64_t{width} * height;
  // Refuse before allocating when the bytes cannot hold the picture: a raw picture needs every pixel,
  // a run-length one at least one packet per 128 pixels.
  uint64_t least = imageType == 2 ? pixels * bytes : (pixels + kMaxRun - 1) / kMaxRun * (1 + bytes);
  if (!in.Take(kHeaderSize + idLength) || in.Remaining() < least || !AllocPixels(width, height)) {
    Reset();
    return false;
  }
  CTgaWriter out(m_data, width, height);
  if (imageType == 2) {
    const uint8_t* p = in.Take(pixels * bytes);
    for (uint64_t i = 0; i < pixels; ++i, p += bytes) out.Put(ReadTgaPixel(p, bytes));
  } else {
    uint8_t head = 0;
    const uint8_t* p = nullptr;
    while (!out.Done() && in.U8(head)) {
      uint32_t count = (head & 0x7F) + 1;
      bool run = (head & 0x80) != 0;
      if (!(p = in.Take(run ? bytes : count * bytes))) break;
      for (uint32_t i = 0; i < count; ++i) out.Put(ReadTgaPixel(run ? p : p + i * bytes, bytes));
    }
  }
  if (!out.Done()) {  // the packets ended before the picture did
    Reset();
    return false;
  }
  m_isAlpha = 1;
  return true;
}
