#pragma once
// A picture of flat colours drawn box by box, with pixel text, written out as an opaque 24-bit
// bitmap: what the interface windows' plain pieces are made of.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace demoart {

struct FlatPicture {
  int width, height;
  std::vector<uint32_t> argb;
  FlatPicture(int w, int h, uint32_t fill) : width(w), height(h), argb(static_cast<size_t>(w) * h, fill) {}
  // The box from (x0, y0) to before (x1, y1), cut at the picture's edges.
  void Fill(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1 && x < width; ++x) {
        if (x >= 0 && y >= 0) argb[static_cast<size_t>(y) * width + x] = colour;
      }
    }
  }
  void Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
    Fill(x0, y0, x1, y0 + 1, colour);
    Fill(x0, y1 - 1, x1, y1, colour);
    Fill(x0, y0, x0 + 1, y1, colour);
    Fill(x1 - 1, y0, x1, y1, colour);
  }
  void Text(const std::string& text, int x, int y, uint32_t colour) {
    DrawPixelText(text, x, y, 1, [&](int px, int py) { Fill(px, py, px + 1, py + 1, colour); });
  }
  std::vector<uint8_t> Bmp() const {
    std::vector<uint32_t> opaque = argb;
    for (uint32_t& p : opaque) p |= 0xFF000000u;
    return kestest::MakeBmp24(width, height, opaque);
  }
};

// The picture written out as a bitmap at the path.
inline bool PutFlat(const std::string& path, const FlatPicture& p) { return Write(path, p.Bmp()); }

}  // namespace demoart
