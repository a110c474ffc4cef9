#include "waterjetart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kTileSize = 32;
constexpr float kPi = 3.14159265f;

struct Water {
  float red, green, blue;
  float rings;  // ripples across the tile
};

// A round pool of water with ripples, opaque to its soft edge: blue well above red and green, so
// that the field shows it where the tile lies.
std::vector<uint32_t> Pool(const Water& water) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kTileSize) * kTileSize);
  const float c = kTileSize / 2.0f;
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float alpha = d >= 1.0f ? 0.0f : std::min(1.0f, 4.0f * (1.0f - d));
      const float ripple = 0.85f + 0.15f * std::cos(d * water.rings * kPi);
      const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); };
      pixels[static_cast<size_t>(y) * kTileSize + x] =
          byte(255 * alpha) << 24 | byte(water.red * ripple) << 16 | byte(water.green * ripple) << 8 | byte(water.blue);
    }
  }
  return pixels;
}

}  // namespace

bool WriteWaterJetArt(const std::string& data) {
  const std::string dir = data + "/texture/effect";
  return plat::CreateDirectories(dir) &&
         demoart::Write(dir + "/W_Comp_00.tga",
                        kestest::MakeTga(kTileSize, kTileSize, 32, Pool({30, 90, 255, 3}), false)) &&
         demoart::Write(dir + "/W_Comp_24.tga",
                        kestest::MakeTga(kTileSize, kTileSize, 32, Pool({50, 130, 255, 5}), false));
}
