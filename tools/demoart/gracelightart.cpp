#include "gracelightart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kGlowSize = 32;
// Gold: red and green full, little blue, so that the field's blue stays low under it.
constexpr float kGoldRed = 255, kGoldGreen = 225, kGoldBlue = 70;

// A golden disc, full in the middle with a soft edge; the alpha follows the brightness.
std::vector<uint32_t> GoldenGlow(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float f = d >= 1.0f ? 0.0f : std::min(1.0f, 1.6f * (1.0f - d));
      const auto byte = [f](float v) { return static_cast<uint32_t>(std::clamp(v * f, 0.0f, 255.0f)); };
      pixels[static_cast<size_t>(y) * size + x] =
          byte(255) << 24 | byte(kGoldRed) << 16 | byte(kGoldGreen) << 8 | byte(kGoldBlue);
    }
  }
  return pixels;
}

}  // namespace

bool WriteGraceLightArt(const std::string& data) {
  const std::string dir = data + "/texture/effect";
  return plat::CreateDirectories(dir) &&
         demoart::Write(dir + "/lg_kings_grace.tga",
                        kestest::MakeTga(kGlowSize, kGlowSize, 32, GoldenGlow(kGlowSize), false));
}
