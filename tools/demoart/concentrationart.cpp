// The concentration's ring: an empty layer 0 and a flat white ring round the feet that widens and
// fades over 60 frames (a second at 60 ticks), longer than the pillar's 50; and its chime, a high
// bell tone that fades in half a second.
#include "concentrationart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"
#include "support/wave_writers.h"

namespace {

using kestest::StrFile;
using kestest::StrKey;
using kestest::StrLayer;

constexpr int kRingSize = 64;
constexpr int32_t kRingFrames = 60;
constexpr int32_t kRingLast = kRingFrames - 1;
// Direct3D blend factors: source alpha, one.
constexpr int32_t kBlendSrcAlpha = 5, kBlendOne = 2;
// The animation's canvas centre stands 80 pixels over the master's feet.
constexpr float kCanvasX = 320, kFeetY = 240 + 80;
// The ring lies on the ground: three times as wide as it is high.
constexpr float kFlatten = 3.0f;

// A soft white ring: bright on the circle at 0.8 of the radius, black inside and out.
std::vector<uint32_t> WhiteRing(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const auto f = static_cast<uint32_t>(255.0f * std::max(0.0f, 1.0f - std::fabs(d - 0.8f) / 0.18f));
      pixels[static_cast<size_t>(y) * size + x] = f << 16 | f << 8 | f;
    }
  }
  return pixels;
}

// A flat ring key: half width `half`, a third of it high, at the feet.
CEZKeyFrame FlatRing(int32_t frame, float half, float alpha) {
  CEZKeyFrame key = StrKey(frame, 0);
  key.pos[0] = kCanvasX;
  key.pos[1] = kFeetY;
  key.uv[2] = 1;
  key.uv[3] = 1;
  const float h = half / kFlatten;
  const float xs[4] = {-half, half, half, -half}, ys[4] = {-h, -h, h, h};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
    key.color[i] = 255;
  }
  key.color[3] = alpha;
  key.blend[0] = kBlendSrcAlpha;
  key.blend[1] = kBlendOne;
  return key;
}

// The ring widens by `grow` each frame and its alpha changes by `fade`.
CEZKeyFrame Widen(int32_t frame, float grow, float fade) {
  CEZKeyFrame key = StrKey(frame, 1);
  const float h = grow / kFlatten;
  const float xs[4] = {-grow, grow, grow, -grow}, ys[4] = {-h, -h, h, h};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
  }
  key.color[3] = fade;
  return key;
}

StrFile Concentration() {
  constexpr float kFirstHalf = 18, kGrow = 0.3f, kFirstAlpha = 240, kFade = -3.8f;
  StrFile file;
  file.frameCount = kRingFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer ring{{"concentration_ring.bmp"}, {}};
  ring.keyFrames = {FlatRing(0, kFirstHalf, kFirstAlpha), Widen(0, kGrow, kFade),
                    FlatRing(kRingLast, kFirstHalf + kGrow * kRingLast, kFirstAlpha + kFade * kRingLast)};
  file.layers.push_back(ring);
  return file;
}

// A bell tone of 1320 Hz over its octave below, fading out; 8-bit samples centre on 128.
std::string ConcentrationChime() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate / 2;
  constexpr float kPi = 3.14159265f;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float fade = std::exp(-6.0f * t);
    const float tone = std::sin(2 * kPi * 1320.0f * t) * 0.7f + std::sin(2 * kPi * 660.0f * t) * 0.3f;
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(128.0f + 90.0f * fade * tone));
  }
  return data;
}

}  // namespace

bool WriteConcentrationArt(const std::string& data) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const std::string effects = data + "/texture/effect", waves = data + "/wav/effect";
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", ConcentrationChime());
  return plat::CreateDirectories(effects) && plat::CreateDirectories(waves) &&
         demoart::Write(effects + "/concentration_ring.bmp",
                        kestest::MakeBmp24(kRingSize, kRingSize, WhiteRing(kRingSize))) &&
         demoart::Write(effects + "/\uC9D1\uC911.str", kestest::MakeStr(Concentration())) &&
         demoart::Write(waves + "/ac_concentration.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}
