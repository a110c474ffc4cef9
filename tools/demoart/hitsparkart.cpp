// The textures carry their shape in the alpha and are white or pale blue (the primitives tint
// them); the sprites are small bright dots; the waves are a short crack and a rising shimmer.
#include "hitsparkart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "support/wave_writers.h"

namespace {

constexpr int kRingSize = 64;
constexpr int kGlintSize = 32;
constexpr int kDotSize = 15;
constexpr uint8_t kDotInk = 1;
constexpr uint8_t kDotCore = 2;
constexpr int kWaveRate = 8000;
constexpr float kPi = 3.14159265f;

// The light's colour scaled by its alpha as well: the primitives add their light.
uint32_t Argb(float alpha, uint32_t red, uint32_t green, uint32_t blue) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  const auto scaled = [a](uint32_t c) { return static_cast<uint32_t>(static_cast<float>(c) * a); };
  return static_cast<uint32_t>(255.0f * a) << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
}

// A soft ring at 0.8 of the radius, pale blue.
std::vector<uint32_t> BlueRing(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      pixels[static_cast<size_t>(y) * size + x] = Argb(1.0f - std::fabs(d - 0.8f) / 0.18f, 170, 210, 255);
    }
  }
  return pixels;
}

// A white glint that the flares stretch into a streak: a thin bright line down the middle that
// tapers to both ends (lens1), or a softer, wider one (lens2).
std::vector<uint32_t> Glint(int size, bool sharp) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  const float thin = sharp ? 2.5f : 1.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = std::fabs(x + 0.5f - c) / c, dy = std::fabs(y + 0.5f - c) / c;
      pixels[static_cast<size_t>(y) * size + x] = Argb((1.0f - dx * thin) * (1.0f - dy * dy), 255, 255, 255);
    }
  }
  return pixels;
}

// A bright dot of one frame in one action, centred on its place.
bool WriteDot(const std::string& data, const char* name, kestest::SprColor ink) {
  demoart::Grid<uint8_t> dot(kDotSize, kDotSize, demoart::kClear);
  const float c = kDotSize / 2.0f;
  dot.Ellipse(c, c, c, c, kDotInk);
  dot.Ellipse(c, c, c / 2, c / 2, kDotCore);
  std::vector<kestest::SprColor> palette(256);
  palette[kDotInk] = ink;
  palette[kDotCore] = {255, 255, 255};
  kestest::ActFileDesc act;
  act.actions.resize(1);
  act.delays = {4.0f};
  kestest::ActLayerDesc layer;
  layer.x = -kDotSize / 2;
  layer.y = -kDotSize / 2;
  kestest::ActMotionDesc motion;
  motion.layers.push_back(layer);
  act.actions[0].push_back(motion);
  return demoart::WriteEffectSprite(data, name, {demoart::Frame(dot)}, palette, act);
}

// The words over a struck character (sprite/이팩트/msg): one action each, in yellow with a dark edge.
constexpr const char* kMessageWords[] = {"MISS", "LUCKY", "CRITICAL", "GUARD"};
constexpr uint8_t kWordInk = 2;

bool WriteMessageWords(const std::string& data) {
  std::vector<kestest::SprColor> palette(256);
  palette[demoart::kLine] = {40, 24, 8};
  palette[kWordInk] = {255, 220, 60};
  std::vector<kestest::SprFrameDesc> frames;
  kestest::ActFileDesc act;
  for (const char* word : kMessageWords) {
    const int width = demoart::PixelTextWidth(word, 1) + 2, height = demoart::kGlyphHeight + 2;
    demoart::Grid<uint8_t> grid(width, height, demoart::kClear);
    demoart::DrawPixelText(word, 1, 1, 1, [&grid](int x, int y) {
      grid.cells[static_cast<size_t>(y) * static_cast<size_t>(grid.width) + static_cast<size_t>(x)] = kWordInk;
    });
    demoart::Outline(grid);
    kestest::ActLayerDesc layer;
    layer.x = -width / 2;
    layer.y = -height / 2;
    layer.sprIndex = static_cast<int32_t>(frames.size());
    kestest::ActMotionDesc motion;
    motion.layers.push_back(layer);
    act.actions.push_back({motion});
    act.delays.push_back(4.0f);
    frames.push_back(demoart::Frame(grid));
  }
  return demoart::WriteEffectSprite(data, "msg", frames, palette, act);
}

// Samples of the length in seconds: 8-bit, centred on 128.
template <typename Tone>
std::vector<uint8_t> Wave(float seconds, Tone tone) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const int count = static_cast<int>(seconds * kWaveRate);
  std::string samples(static_cast<size_t>(count), '\0');
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kWaveRate;
    samples[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(128.0f + 100.0f * tone(t)));
  }
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", samples);
  return {wave.begin(), wave.end()};
}

// A sharp crack: a low thump under a fast-fading high tone.
float Crack(float t) {
  return std::exp(-30.0f * t) * (0.6f * std::sin(2 * kPi * 180.0f * t) + 0.4f * std::sin(2 * kPi * 2400.0f * t));
}

// A shimmer that rises an octave and fades.
float Shimmer(float t) {
  const float pitch = 880.0f * (1.0f + t);
  return std::exp(-2.5f * t) * std::sin(2 * kPi * pitch * t) * (0.6f + 0.4f * std::sin(2 * kPi * 12.0f * t));
}

}  // namespace

bool WriteHitSparkArt(const std::string& data) {
  const std::string effects = data + "/texture/effect", waves = data + "/wav/effect";
  return plat::CreateDirectories(effects) && plat::CreateDirectories(waves) &&
         demoart::Write(effects + "/ring_blue.tga",
                        kestest::MakeTga(kRingSize, kRingSize, 32, BlueRing(kRingSize), false)) &&
         demoart::Write(effects + "/lens1.tga",
                        kestest::MakeTga(kGlintSize, kGlintSize, 32, Glint(kGlintSize, true), false)) &&
         demoart::Write(effects + "/lens2.tga",
                        kestest::MakeTga(kGlintSize, kGlintSize, 32, Glint(kGlintSize, false), false)) &&
         WriteDot(data, "particle1", {255, 230, 160}) && WriteDot(data, "particle2", {200, 255, 230}) &&
         WriteMessageWords(data) && demoart::Write(waves + "/EF_hit2.wav", Wave(0.25f, Crack)) &&
         demoart::Write(waves + "/EF_Detoxication.wav", Wave(1.0f, Shimmer));
}
