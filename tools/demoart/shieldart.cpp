#include "shieldart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/wave_writers.h"

namespace {

constexpr int kTileSize = 32;
constexpr int kRimWidth = 3;

// An opaque tile of one colour with a rim of another (the shells' alpha makes it translucent).
std::vector<uint32_t> Tile(uint32_t inside, uint32_t rim, uint32_t alpha) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kTileSize) * kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const int edge = std::min(std::min(x, y), std::min(kTileSize - 1 - x, kTileSize - 1 - y));
      pixels[static_cast<size_t>(y) * kTileSize + x] = alpha << 24 | (edge < kRimWidth ? rim : inside);
    }
  }
  return pixels;
}

// A high bell tone with its fifth, ringing out: 8-bit mono at 8 kHz, 0.7 seconds.
std::string Chime() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate * 7 / 10;
  constexpr float kPi = 3.14159265f;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float ring = std::sin(2 * kPi * 1320.0f * t) + 0.5f * std::sin(2 * kPi * 1980.0f * t);
    const float v = 128.0f + 60.0f * std::exp(-4.0f * t) * ring;
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
  }
  return data;
}

}  // namespace

bool WriteGuardShieldArt(const std::string& data) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  constexpr uint32_t kPaleBlue = 0x3C8CFFu, kBrightRim = 0xB4E6FFu, kWhite = 0xFFFFFFu;
  constexpr uint32_t kOpaque = 0xFFu, kFaint = 0x30u;
  const std::string textures = data + "/texture/effect";
  const std::string waves = data + "/wav/effect";
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", Chime());
  return plat::CreateDirectories(textures) && plat::CreateDirectories(waves) &&
         demoart::Write(textures + "/guardK.tga",
                        kestest::MakeTga(kTileSize, kTileSize, 32, Tile(kPaleBlue, kBrightRim, kOpaque), false)) &&
         demoart::Write(textures + "/guardK2.tga",
                        kestest::MakeTga(kTileSize, kTileSize, 32, Tile(kWhite, kWhite, kFaint), false)) &&
         demoart::Write(waves + "/kyrie_guard.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}
