// A service's success: an empty layer 0 (the animations' usual background layer) and a gold glow
// over the player that swells and fades in three quarters of a second (45 frames at 60 ticks), drawn
// on black so that it adds its light; and its chime, two rising tones that fade in half a second.
#include "serviceart.h"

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

constexpr int kServiceGlowSize = 64;
constexpr int32_t kServiceFrames = 45;
// Direct3D blend factors: source alpha, one.
constexpr int32_t kServiceBlendSrcAlpha = 5, kServiceBlendOne = 2;
// The canvas centre, and the glow a little over the player's middle.
constexpr float kServiceCanvasX = 320, kServiceCanvasY = 240 - 10;

// A soft gold disc, full in the middle and black at the rim.
std::vector<uint32_t> ServiceGlow(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float f = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
      const auto channel = [f](float v) { return static_cast<uint32_t>(std::clamp(v * f, 0.0f, 255.0f)); };
      pixels[static_cast<size_t>(y) * size + x] = channel(255) << 16 | channel(215) << 8 | channel(90);
    }
  }
  return pixels;
}

// A square key of half width `half` at the glow's place, with its alpha.
CEZKeyFrame ServiceSquare(int32_t frame, float half, float alpha) {
  CEZKeyFrame key = StrKey(frame, 0);
  key.pos[0] = kServiceCanvasX;
  key.pos[1] = kServiceCanvasY;
  key.uv[2] = 1;
  key.uv[3] = 1;
  const float xs[4] = {-half, half, half, -half}, ys[4] = {-half, -half, half, half};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
    key.color[i] = 255;
  }
  key.color[3] = alpha;
  key.blend[0] = kServiceBlendSrcAlpha;
  key.blend[1] = kServiceBlendOne;
  return key;
}

// Each frame the square grows by `grow` on every side and its alpha changes by `fade`.
CEZKeyFrame ServiceSwell(int32_t frame, float grow, float fade) {
  CEZKeyFrame key = StrKey(frame, 1);
  const float xs[4] = {-grow, grow, grow, -grow}, ys[4] = {-grow, -grow, grow, grow};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
  }
  key.color[3] = fade;
  return key;
}

StrFile RefineSuccess() {
  constexpr float kFirstHalf = 10, kGrow = 0.8f, kFirstAlpha = 250;
  constexpr int32_t kLast = kServiceFrames - 1;
  constexpr float kFade = -kFirstAlpha / kLast;
  StrFile file;
  file.frameCount = kServiceFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer glow{{"refine_success_glow.bmp"}, {}};
  glow.keyFrames = {ServiceSquare(0, kFirstHalf, kFirstAlpha), ServiceSwell(0, kGrow, kFade),
                    ServiceSquare(kLast, kFirstHalf + kGrow * kLast, 0)};
  file.layers.push_back(glow);
  return file;
}

// 880 Hz then 1320 Hz, a quarter of a second each, fading; 8-bit samples centre on 128.
std::string ServiceChime() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate / 2;
  constexpr float kPi = 3.14159265f;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float pitch = i < kSamples / 2 ? 880.0f : 1320.0f;
    const float tone = std::sin(2 * kPi * pitch * t) * std::exp(-4.0f * t);
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(128.0f + 90.0f * tone));
  }
  return data;
}

}  // namespace

bool WriteServiceArt(const std::string& data) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const std::string effects = data + "/texture/effect", waves = data + "/wav/effect";
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", ServiceChime());
  return plat::CreateDirectories(effects) && plat::CreateDirectories(waves) &&
         demoart::Write(effects + "/refine_success_glow.bmp",
                        kestest::MakeBmp24(kServiceGlowSize, kServiceGlowSize, ServiceGlow(kServiceGlowSize))) &&
         demoart::Write(effects + "/bs_refinesuccess.str", kestest::MakeStr(RefineSuccess())) &&
         demoart::Write(waves + "/bs_refinesuccess.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}
