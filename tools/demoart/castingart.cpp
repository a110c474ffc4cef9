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

// The purple rings' band: violet, brighter at the seams.
std::vector<uint32_t> PurpleBand() {
  std::vector<uint32_t> pixels(static_cast<size_t>(kBandWidth) * kBandHeight);
  for (int x = 0; x < kBandWidth; ++x) {
    for (int y = 0; y < kBandHeight; ++y) {
      pixels[static_cast<size_t>(y) * kBandWidth + x] = x % 4 == 0 ? 0xFFD080F0u : 0xFF9030C0u;
    }
  }
  return pixels;
}

constexpr int kMarkSize = 64;

// A ring on clear ground, brightest on its middle line: the lock-on and party marks under an actor.
std::vector<uint32_t> MarkRing(uint32_t rgb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kMarkSize) * kMarkSize);
  const float middle = (kMarkSize - 1) / 2.0f;
  for (int y = 0; y < kMarkSize; ++y) {
    for (int x = 0; x < kMarkSize; ++x) {
      const float r = std::hypot(static_cast<float>(x) - middle, static_cast<float>(y) - middle);
      const float away = std::fabs(r - middle * 0.8f);
      const auto alpha = static_cast<uint32_t>(away < 4.0f ? 255.0f * (1.0f - away / 4.0f) : 0.0f);
      pixels[static_cast<size_t>(y) * kMarkSize + x] = alpha << 24 | rgb;
    }
  }
  return pixels;
}

constexpr int kIconSize = 16;

// A status icon: a framed square of the colour.
std::vector<uint32_t> StatusIcon(uint32_t rgb) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kIconSize) * kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const bool frame = x == 0 || y == 0 || x == kIconSize - 1 || y == kIconSize - 1;
      pixels[static_cast<size_t>(y) * kIconSize + x] = 0xFF000000u | (frame ? 0xFFFFFFu : rgb);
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
         demoart::Write(textures + "/ring_purple.tga",
                        kestest::MakeTga(kBandWidth, kBandHeight, 32, PurpleBand(), false)) &&
         demoart::Write(textures + "/lockon128.tga",
                        kestest::MakeTga(kMarkSize, kMarkSize, 32, MarkRing(0xFFFFFFu), false)) &&
         demoart::Write(textures + "/party.tga",
                        kestest::MakeTga(kMarkSize, kMarkSize, 32, MarkRing(0xFFFFFFu), false)) &&
         demoart::Write(textures + "/item.tga",
                        kestest::MakeTga(kIconSize, kIconSize, 32, StatusIcon(0xC08030u), false)) &&
         demoart::Write(
             textures + "/white02.bmp",
             kestest::MakeBmp24(kIconSize, kIconSize,
                                std::vector<uint32_t>(static_cast<size_t>(kIconSize) * kIconSize, 0xFFFFFFu))) &&
         demoart::Write(waves + "/EF_BeginSpell.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}
