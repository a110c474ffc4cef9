#include "castingart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/wave_writers.h"

namespace {

constexpr int kBandWidth = 84;  // 21 cells of 4
constexpr int kBandHeight = 32;

// An opaque blue band (the rings' own alpha makes it translucent), darker toward one edge, with a
// light seam per cell.
std::vector<uint32_t> BlueBand() {
  std::vector<uint32_t> pixels(static_cast<size_t>(kBandWidth) * kBandHeight);
  for (int y = 0; y < kBandHeight; ++y) {
    const float across = static_cast<float>(y) / (kBandHeight - 1);
    const auto green = static_cast<uint32_t>(60.0f + 60.0f * across);
    for (int x = 0; x < kBandWidth; ++x) {
      const bool seam = x % 4 == 0;
      const uint32_t red = seam ? 0x70u : 0x28u;
      pixels[static_cast<size_t>(y) * kBandWidth + x] = 0xFF0000FFu | red << 16 | (seam ? 0xA0u : green) << 8;
    }
  }
  return pixels;
}

// The yellow rings' band (the ring bursts of effect 12): a warm yellow, brighter at the seams.
std::vector<uint32_t> YellowBand() {
  std::vector<uint32_t> pixels(static_cast<size_t>(kBandWidth) * kBandHeight);
  for (int y = 0; y < kBandHeight; ++y) {
    const float across = static_cast<float>(y) / (kBandHeight - 1);
    const auto green = static_cast<uint32_t>(200.0f + 40.0f * across);
    for (int x = 0; x < kBandWidth; ++x) {
      const bool seam = x % 4 == 0;
      pixels[static_cast<size_t>(y) * kBandWidth + x] =
          0xFFFF0000u | (seam ? 0xF8u : green) << 8 | (seam ? 0x80u : 0x30u);
    }
  }
  return pixels;
}

// Two rising tones that ring out: 8-bit mono at 8 kHz, half a second.
std::string BeginSpell() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate / 2;
  constexpr float kPi = 3.14159265f;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float tone = 520.0f + 780.0f * t;
    const float v = 128.0f + 70.0f * std::exp(-5.0f * t) * std::sin(2 * kPi * tone * t);
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(v));
  }
  return data;
}

}  // namespace

bool WriteCastingCircleArt(const std::string& data) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const std::string textures = data + "/texture/effect";
  const std::string waves = data + "/wav/effect";
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", BeginSpell());
  return plat::CreateDirectories(textures) && plat::CreateDirectories(waves) &&
         demoart::Write(textures + "/ring_blue.tga",
                        kestest::MakeTga(kBandWidth, kBandHeight, 32, BlueBand(), false)) &&
         demoart::Write(textures + "/ring_yellow.tga",
                        kestest::MakeTga(kBandWidth, kBandHeight, 32, YellowBand(), false)) &&
         demoart::Write(waves + "/EF_BeginSpell.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}
