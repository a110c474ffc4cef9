#include "navigationart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dither.h"
#include "figure.h"
#include "support/image_writers.h"

namespace {

constexpr int kNaviArtSide = 32;
constexpr int kNaviArtStyle = 1;
constexpr int kNaviArtDirections = 8;
constexpr int kNaviArtMarkerFrames = 4;
constexpr uint32_t kNaviArrowInk = 0xFFF8E070;  // gold, opaque
constexpr uint32_t kNaviArrowEdge = 0xFF604010;
constexpr uint32_t kNaviMarkerInk = 0xFF60D0FF;

// Whether (x, y) of the picture lies in the arrow pointing at the angle (radians, 0 up, clockwise
// on the picture).
bool InNaviArrow(float x, float y, float angle, float grow) {
  const float c = kNaviArtSide / 2.0f;
  // Into the arrow's own frame: u across, v along from the tail to the tip.
  const float dx = x - c, dy = y - c;
  const float u = dx * std::cos(angle) + dy * std::sin(angle);
  const float v = dx * std::sin(angle) - dy * std::cos(angle);
  const bool shaft = std::abs(u) <= 3.0f + grow && v >= -12.0f - grow && v <= 2.0f;
  const bool head = v > 2.0f && v <= 13.0f + grow && std::abs(u) <= (13.0f + grow - v) * 0.9f;
  return shaft || head;
}

std::vector<uint8_t> NaviArtTga(const demoart::Grid<uint32_t>& grid) {
  std::vector<uint32_t> argb(grid.cells.size());
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const size_t i = static_cast<size_t>(y) * grid.width + x;
      argb[i] = demoart::DitherPixel(grid.cells[i], x, y, 4);
    }
  }
  return kestest::MakeTga(grid.width, grid.height, 32, argb, true);
}

}  // namespace

bool WriteNavigationArt(const std::string& interface) {
  const std::string dir = interface + "/navigation_interface3";
  bool ok = plat::CreateDirectories(dir);
  for (int d = 0; d < kNaviArtDirections; ++d) {
    // The path's directions turn the other way: 2 is west, 6 east.
    const float angle = static_cast<float>((kNaviArtDirections - d) % kNaviArtDirections) * 3.14159265f / 4.0f;
    demoart::Grid<uint32_t> arrow(kNaviArtSide, kNaviArtSide, 0u);
    arrow.Where([&](float x, float y) { return InNaviArrow(x, y, angle, 1.5f); }, kNaviArrowEdge);
    arrow.Where([&](float x, float y) { return InNaviArrow(x, y, angle, 0.0f); }, kNaviArrowInk);
    ok = ok && demoart::Write(dir + "/navi_grid" + std::to_string(kNaviArtStyle) + "_" + std::to_string(d) + ".tga",
                              NaviArtTga(arrow));
  }
  for (int frame = 1; frame <= kNaviArtMarkerFrames; ++frame) {
    demoart::Grid<uint32_t> marker(kNaviArtSide, kNaviArtSide, 0u);
    const float c = kNaviArtSide / 2.0f, outer = 6.0f + 2.5f * static_cast<float>(frame);
    marker.Where(
        [&](float x, float y) {
          const float r = std::hypot(x - c, y - c);
          return (r <= outer && r >= outer - 3.0f) || r <= 3.0f;
        },
        kNaviMarkerInk);
    ok = ok && demoart::Write(dir + "/location" + std::to_string(frame) + ".tga", NaviArtTga(marker));
  }
  return ok;
}
