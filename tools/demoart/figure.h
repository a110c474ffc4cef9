#pragma once
// The pieces the demo's figures are drawn with: a grid of palette indices filled shape by shape,
// outlined against the clear background, and the three facings of the eight directions.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/sprite_writers.h"

namespace demoart {

// Palette index 0 is clear, 1 the outline of every figure.
inline constexpr uint8_t kClear = 0, kLine = 1;

inline bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (plat::WriteFileAtomically(path, bytes.data(), bytes.size())) return true;
  std::fprintf(stderr, "demoart: cannot write %s\n", path.c_str());
  return false;
}

// The colour t of the way from a to b, channel by channel (alpha dropped).
inline uint32_t MixColour(uint32_t a, uint32_t b, float t) {
  const auto channel = [&](int shift) {
    const float x = static_cast<float>((a >> shift) & 0xFF), y = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<uint32_t>(x + (y - x) * t) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

template <class T>
struct Grid {
  Grid(int w, int h, T fill) : width(w), height(h), cells(static_cast<size_t>(w) * h, fill) {}
  void Where(const std::function<bool(float, float)>& inside, T value) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (inside(x + 0.5f, y + 0.5f)) cells[static_cast<size_t>(y) * width + x] = value;
      }
    }
  }
  void Ellipse(float cx, float cy, float rx, float ry, T value) {
    Where([&](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; },
          value);
  }
  void Box(float x0, float y0, float x1, float y1, T value) {
    Where([&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, value);
  }
  int width, height;
  std::vector<T> cells;
};

// Outlines every figure pixel that touches the clear background.
inline void Outline(Grid<uint8_t>& g) {
  Grid<uint8_t> copy = g;
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      if (copy.cells[static_cast<size_t>(y) * g.width + x] == kClear) continue;
      bool edge = x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1;
      for (int d = 0; d < 4 && !edge; ++d) {
        const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
        edge = copy.cells[static_cast<size_t>(ny) * g.width + nx] == kClear;
      }
      if (edge) g.cells[static_cast<size_t>(y) * g.width + x] = kLine;
    }
  }
}

inline kestest::SprFrameDesc Frame(const Grid<uint8_t>& g) {
  kestest::SprFrameDesc frame;
  frame.width = g.width;
  frame.height = g.height;
  frame.indices = g.cells;
  return frame;
}

// DATA/sprite/이팩트 (the effect folder) gets NAME.spr of the frames on the palette and NAME.act.
inline bool WriteEffectSprite(const std::string& data, const std::string& name,
                              const std::vector<kestest::SprFrameDesc>& frames,
                              const std::vector<kestest::SprColor>& palette, const kestest::ActFileDesc& act) {
  const std::string dir = data + "/sprite/\uC774\uD329\uD2B8";
  const std::string base = dir + "/" + name;
  return plat::CreateDirectories(dir) && Write(base + ".spr", kestest::WriteSpr(0x201, frames, {}, palette)) &&
         Write(base + ".act", kestest::WriteAct(act));
}

// Facing: 0 front, 1 side, 2 back; the directions 5 to 7 are the mirror images of 1 to 3.
inline int Facing(int direction) {
  if (direction == 0 || direction == 1 || direction == 7) return 0;
  if (direction >= 3 && direction <= 5) return 2;
  return 1;
}
inline bool Mirrored(int direction) { return direction >= 5; }

}  // namespace demoart
