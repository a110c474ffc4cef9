#pragma once
// Vertices made beforehand for the bare loops that file quads: spread over the screen, just inside
// the depth range, white and unfogged.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx_device.h"

inline std::vector<gfx::ScreenVertex> PreparedQuadVertices(size_t quads, uint32_t width, uint32_t height) {
  std::vector<gfx::ScreenVertex> vertices(quads * 4);
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = gfx::ScreenVertex{static_cast<float>(i % width),
                                    static_cast<float>(i % height),
                                    1e-6f,
                                    0.999999f,
                                    0xFFFFFFFF,
                                    0xFF000000,
                                    0.5f,
                                    0.5f};
  }
  return vertices;
}
