// The red potion: an empty layer 0 (the animations' usual background layer), a red glow that swells,
// rises and fades over 30 frames (half a second at 60 ticks), and four sparks that fly out and up
// from it, each cycling two textures. The textures are drawn on black: the layers add their light
// to the scene, so black adds nothing.
#include "effectart.h"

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

constexpr int kGlowSize = 64;
constexpr int kSparkSize = 16;
constexpr int kMagicTargetSize = 128;
constexpr int32_t kFrames = 30;
constexpr int32_t kLastFrame = kFrames - 1;
// Direct3D blend factors: source alpha, one.
constexpr int32_t kBlendSrcAlpha = 5, kBlendOne = 2;
constexpr float kCanvasX = 320, kCanvasY = 240;

uint32_t Rgb(float r, float g, float b) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// A soft disc: full in the middle, falling off to black at the rim.
std::vector<uint32_t> Glow(int size, float r, float g, float b) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float f = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
      pixels[static_cast<size_t>(y) * size + x] = Rgb(r * f, g * f, b * f);
    }
  }
  return pixels;
}

// A four-pointed star, thin arms fading out from a bright centre; `turned` turns it by an eighth.
std::vector<uint32_t> Star(int size, bool turned) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - c, dy = y + 0.5f - c;
      if (turned) {
        const float rx = (dx - dy) * 0.7071f, ry = (dx + dy) * 0.7071f;
        dx = rx;
        dy = ry;
      }
      const float arm = std::min(std::fabs(dx), std::fabs(dy));
      const float along = std::max(std::fabs(dx), std::fabs(dy)) / c;
      const float f = std::max(0.0f, 1.0f - arm / 1.5f) * std::max(0.0f, 1.0f - along);
      pixels[static_cast<size_t>(y) * size + x] = Rgb(255 * f, 200 * f, 160 * f);
    }
  }
  return pixels;
}

// A base key frame: a square of half size `half` at canvas (x, y) in the given colour.
CEZKeyFrame Square(int32_t frame, float x, float y, float half, float red, float green, float blue, float alpha) {
  CEZKeyFrame key = StrKey(frame, 0);
  key.pos[0] = x;
  key.pos[1] = y;
  key.uv[2] = 1;
  key.uv[3] = 1;
  // The corners run round the square: top left, top right, bottom right, bottom left.
  const float xs[4] = {-half, half, half, -half}, ys[4] = {-half, -half, half, half};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
  }
  const float rgba[4] = {red, green, blue, alpha};
  for (int i = 0; i < 4; ++i) key.color[i] = rgba[i];
  key.blend[0] = kBlendSrcAlpha;
  key.blend[1] = kBlendOne;
  return key;
}

// A delta key frame that moves by (dx, dy), grows each corner by `grow` and changes alpha by `fade`
// every frame; `textureStep` steps the texture index forward, wrapping.
CEZKeyFrame Drift(int32_t frame, float dx, float dy, float grow, float fade, float textureStep) {
  CEZKeyFrame key = StrKey(frame, 1);
  key.pos[0] = dx;
  key.pos[1] = dy;
  const float xs[4] = {-grow, grow, grow, -grow}, ys[4] = {-grow, -grow, grow, grow};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
  }
  key.color[3] = fade;
  key.texAnimKind = 3;
  key.texAnimStep = textureStep;
  return key;
}

StrFile RedPotion() {
  StrFile file;
  file.frameCount = kFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  // The glow swells from 20 to 49 canvas units across while it rises 29 units and fades out.
  StrLayer glow{{"red_potion_glow.bmp"}, {}};
  glow.keyFrames = {Square(0, kCanvasX, kCanvasY, 10, 255, 70, 60, 230), Drift(0, 0, -1, 0.5f, -7.5f, 0),
                    Square(kLastFrame, kCanvasX, kCanvasY - 29, 24.5f, 255, 70, 60, 0)};
  file.layers.push_back(glow);
  // The sparks leave the glow's middle on four diagonals from frame 4 and fade by frame 28.
  const float dirs[4][2] = {{-1.2f, -1.6f}, {1.2f, -1.6f}, {-0.8f, -0.6f}, {0.8f, -0.6f}};
  for (const auto& dir : dirs) {
    StrLayer spark{{"red_potion_spark1.bmp", "red_potion_spark2.bmp"}, {}};
    spark.keyFrames = {Square(4, kCanvasX, kCanvasY, 5, 255, 220, 200, 255), Drift(4, dir[0], dir[1], 0, -10, 0.5f),
                       Square(28, kCanvasX + dir[0] * 24, kCanvasY + dir[1] * 24, 5, 255, 220, 200, 0)};
    file.layers.push_back(spark);
  }
  return file;
}

// A thin soft ring: bright on the circle at 0.8 of the radius, fading to black inside and out.
std::vector<uint32_t> Ring(int size, float r, float g, float b) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float f = std::max(0.0f, 1.0f - std::fabs(d - 0.8f) / 0.18f);
      pixels[static_cast<size_t>(y) * size + x] = Rgb(r * f, g * f, b * f);
    }
  }
  return pixels;
}

// The ring over a ground skill unit (class effect 141 picks one of the three at random): a pale
// blue ring that swells and dims to its middle frame and comes back, over 40 frames; the three
// differ in how far they swell.
StrFile PneumaRing(int variant) {
  constexpr int32_t kRingFrames = 40, kMiddle = kRingFrames / 2, kRingLast = kRingFrames - 1;
  const float small = 26.0f + 2.0f * static_cast<float>(variant), wide = small + 8.0f;
  const float grow = (wide - small) / kMiddle;
  StrFile file;
  file.frameCount = kRingFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer ring{{"pneuma_ring.bmp"}, {}};
  ring.keyFrames = {Square(0, kCanvasX, kCanvasY, small, 170, 215, 255, 230), Drift(0, 0, 0, grow, -5, 0),
                    Square(kMiddle, kCanvasX, kCanvasY, wide, 170, 215, 255, 130), Drift(kMiddle, 0, 0, -grow, 5, 0),
                    Square(kRingLast, kCanvasX, kCanvasY, small, 170, 215, 255, 225)};
  file.layers.push_back(ring);
  return file;
}

bool WritePneumaArt(const std::string& dir) {
  constexpr int kRingSize = 64;
  if (!demoart::Write(dir + "/pneuma_ring.bmp",
                      kestest::MakeBmp24(kRingSize, kRingSize, Ring(kRingSize, 170, 215, 255))))
    return false;
  for (int variant = 1; variant <= 3; ++variant) {
    if (!demoart::Write(dir + "/Pneuma" + std::to_string(variant) + ".str", kestest::MakeStr(PneumaRing(variant))))
      return false;
  }
  return true;
}

// The level-up light (effect 371's "angel.str"): a golden glow that rises over the character for
// 90 frames (a second and a half at 60 ticks), full for its first half as it swells and fading in
// the second, and six sparks that climb around it. The effect ends with the animation: a glow of
// a few dim frames was gone before anyone saw it.
StrFile LevelUpLight() {
  constexpr int32_t kLightFrames = 90, kLightHalf = kLightFrames / 2, kLightLast = kLightFrames - 1;
  StrFile file;
  file.frameCount = kLightFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer glow{{"levelup_glow.bmp"}, {}};
  glow.keyFrames = {Square(0, kCanvasX, kCanvasY - 10, 18, 255, 220, 120, 255), Drift(0, 0, -0.6f, 0.3f, 0, 0),
                    Square(kLightHalf, kCanvasX, kCanvasY - 37, 31.5f, 255, 220, 120, 255),
                    Drift(kLightHalf, 0, -0.6f, 0.1f, -5.6f, 0),
                    Square(kLightLast, kCanvasX, kCanvasY - 63.4f, 35.9f, 255, 220, 120, 0)};
  file.layers.push_back(glow);
  for (int i = 0; i < 6; ++i) {
    const float side = static_cast<float>(i % 3 - 1) * 0.6f;
    const float climb = -1.2f - 0.2f * static_cast<float>(i / 3);
    const int32_t from = 2 + 8 * i;
    const float frames = static_cast<float>(kLightLast - from);
    StrLayer spark{{"red_potion_spark1.bmp", "red_potion_spark2.bmp"}, {}};
    spark.keyFrames = {Square(from, kCanvasX, kCanvasY, 4, 255, 240, 170, 255),
                       Drift(from, side, climb, 0, -255.0f / frames, 0.5f),
                       Square(kLightLast, kCanvasX + side * frames, kCanvasY + climb * frames, 4, 255, 240, 170, 0)};
    file.layers.push_back(spark);
  }
  return file;
}

// The level-up (effect 157's "LevelUP.str"): an empty layer 0, a gold ring that swells from 16 to
// 76 canvas units across and fades over 30 frames, and eight gold stars that climb from the ring
// and fade by frame 89 (a second and a half at 60 ticks), each cycling two textures.
StrFile LevelUp() {
  constexpr int32_t kRingLast = 29, kStarsLast = 89;
  StrFile file;
  file.frameCount = kStarsLast + 1;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer ring{{"levelup_ring.bmp"}, {}};
  ring.keyFrames = {Square(0, kCanvasX, kCanvasY, 8, 255, 215, 80, 250), Drift(0, 0, 0, 1, -8.5f, 0),
                    Square(kRingLast, kCanvasX, kCanvasY, 38, 255, 215, 80, 0)};
  file.layers.push_back(ring);
  for (int i = 0; i < 8; ++i) {
    const float side = static_cast<float>(i % 4) * 0.5f - 0.75f;
    const float climb = -1.2f - 0.2f * static_cast<float>(i / 4);
    const int32_t from = 4 * i;
    const float frames = static_cast<float>(kStarsLast - from);
    const float fade = -255.0f / frames;
    StrLayer star{{"red_potion_spark1.bmp", "red_potion_spark2.bmp"}, {}};
    star.keyFrames = {
        Square(from, kCanvasX + side * 20, kCanvasY, 6, 255, 225, 110, 255),
        Drift(from, side * 0.3f, climb, 0, fade, 0.25f),
        Square(kStarsLast, kCanvasX + side * (20 + 0.3f * frames), kCanvasY + climb * frames, 6, 255, 225, 110, 0)};
    file.layers.push_back(star);
  }
  return file;
}

// The thunderstorm (effect 30's "ThunderStorm.str"): an empty layer 0 and three pale blue flashes
// that strike one after another over the cell and fade in a third of a second each.
StrFile ThunderStorm() {
  constexpr int32_t kFlashFrames = 20, kFlashes = 3;
  StrFile file;
  file.frameCount = kFlashFrames * kFlashes;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  for (int i = 0; i < kFlashes; ++i) {
    const int32_t from = i * kFlashFrames;
    const float x = kCanvasX + static_cast<float>(i - 1) * 30;
    StrLayer flash{{"thunderstorm_flash.bmp"}, {}};
    flash.keyFrames = {Square(from, x, kCanvasY, 30, 190, 215, 255, 250), Drift(from, 0, 0, 0.5f, -12, 0),
                       Square(from + kFlashFrames - 1, x, kCanvasY, 39.5f, 190, 215, 255, 0)};
    file.layers.push_back(flash);
  }
  return file;
}

// The ground cast marker: two rings and eight spokes of pale light on a clear ground, which the
// marker turns under the cell a ground skill is cast on.
std::vector<uint32_t> MagicTarget(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float d = std::hypot(dx, dy) / c;
      const float turn = std::atan2(dy, dx) * 4.0f / 3.141592f;
      const bool ring = (d > 0.86f && d < 0.96f) || (d > 0.52f && d < 0.58f);
      const bool spoke = d > 0.58f && d < 0.86f && std::fabs(turn - std::round(turn)) < 0.06f;
      if (ring || spoke) pixels[static_cast<size_t>(y) * size + x] = 0xFF000000u | Rgb(200, 230, 255);
    }
  }
  return pixels;
}

// The heal's wall texture: white, clear at the top and full at the bottom, so that walls rising from
// the ground glow at their foot and fade upward.
std::vector<uint32_t> AlphaDown(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const float f = (y + 0.5f) / static_cast<float>(height);
    const uint32_t alpha = static_cast<uint32_t>(255 * f);
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = alpha << 24 | Rgb(255, 255, 255);
  }
  return pixels;
}

// The heal's spark: the star with its brightness as its alpha.
std::vector<uint32_t> AlphaStar(int size) {
  std::vector<uint32_t> pixels = Star(size, false);
  for (uint32_t& p : pixels) p |= std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) << 24;
  return pixels;
}

// The rays' and the rainbow's light: white, its alpha a broad soft disc (the rainbow's arc cells each
// take a row of it).
std::vector<uint32_t> AlphaCenter(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const auto alpha = static_cast<uint32_t>(255.0f * std::max(0.0f, 1.0f - d * d));
      pixels[static_cast<size_t>(y) * size + x] = alpha << 24 | Rgb(255, 255, 255);
    }
  }
  return pixels;
}

// The emitter's smoke puff: a soft grey disc on black (the puffs add their light).
std::vector<uint32_t> SmokePuff(int size) { return Glow(size, 110, 110, 110); }

bool WriteHealAndSmokeArt(const std::string& data, const std::string& effectDir) {
  constexpr int kWallWidth = 16, kWallHeight = 64, kStarSize = 16, kPuffSize = 32;
  return demoart::Write(effectDir + "/alpha_down.tga",
                        kestest::MakeTga(kWallWidth, kWallHeight, 32, AlphaDown(kWallWidth, kWallHeight), false)) &&
         demoart::Write(effectDir + "/pok1.tga",
                        kestest::MakeTga(kStarSize, kStarSize, 32, AlphaStar(kStarSize), false)) &&
         demoart::Write(effectDir + "/alpha_center.tga",
                        kestest::MakeTga(kGlowSize, kGlowSize, 32, AlphaCenter(kGlowSize), false)) &&
         demoart::Write(data + "/texture/smoke2.bmp", kestest::MakeBmp24(kPuffSize, kPuffSize, SmokePuff(kPuffSize)));
}

}  // namespace

// The storm kick's textures, white with their shape in the alpha (the effect tints them): a blade
// streak, bright along the diagonal and fading to its sides, and a cloud band, soft at both ends of
// its length and at its edges.
std::vector<uint32_t> BladeStreak(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float off = std::fabs(static_cast<float>(x - y)) / static_cast<float>(size) * 4.0f;
      const float a = std::max(0.0f, 1.0f - off) * 255.0f;
      pixels[static_cast<size_t>(y) * size + x] = static_cast<uint32_t>(a) << 24 | 0xFFFFFFu;
    }
  }
  return pixels;
}

std::vector<uint32_t> CloudBand(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float across = std::fabs(y + 0.5f - c) / c, along = std::fabs(x + 0.5f - c) / c;
      const float a = (1.0f - across * across) * (1.0f - along * along * along * along) * 255.0f;
      pixels[static_cast<size_t>(y) * size + x] = static_cast<uint32_t>(std::max(a, 0.0f)) << 24 | 0xFFFFFFu;
    }
  }
  return pixels;
}

bool WriteStormKickArt(const std::string& dir) {
  constexpr int kStormSize = 32;
  return demoart::Write(dir + "/storm2.tga",
                        kestest::MakeTga(kStormSize, kStormSize, 32, BladeStreak(kStormSize), true)) &&
         demoart::Write(dir + "/cloud11.tga",
                        kestest::MakeTga(kStormSize, kStormSize, 32, CloudBand(kStormSize), true));
}

// The star burst's sphere: an orange-white glow in each of its 12 x 6 cells, brightest in the middle
// of the cell, so that the swelling ball reads as one bright mass.
std::vector<uint32_t> StarBoom(int cell) {
  constexpr int kColumns = 12, kRows = 6;
  const int width = cell * kColumns, height = cell * kRows;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  const float c = cell / 2.0f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = std::hypot(x % cell + 0.5f - c, y % cell + 0.5f - c) / (c * 1.5f);
      const float f = std::clamp(1.0f - d * d, 0.3f, 1.0f);
      pixels[static_cast<size_t>(y) * width + x] = static_cast<uint32_t>(f * 255.0f) << 24 | Rgb(255, 246, 236);
    }
  }
  return pixels;
}

// The star burst's ring: a white band in the left quarter (the part the ring quads show), soft at
// its outer and inner edges, nothing in the rest.
std::vector<uint32_t> StarRing(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const float across = std::fabs(y + 0.5f - height / 2.0f) / (height / 2.0f);
    const auto a = static_cast<uint32_t>((1.0f - across * across) * 255.0f);
    for (int x = 0; x < width / 4; ++x) pixels[static_cast<size_t>(y) * width + x] = a << 24 | 0xFFFFFFu;
  }
  return pixels;
}

bool WriteStarEmperorArt(const std::string& dir) {
  constexpr int kBoomCell = 8;
  constexpr int kRingWidth = 64, kRingHeight = 16;
  const std::string star = dir + "/star_emperor";
  return plat::CreateDirectories(star) &&
         demoart::Write(star + "/boom.tga",
                        kestest::MakeTga(kBoomCell * 12, kBoomCell * 6, 32, StarBoom(kBoomCell), false)) &&
         demoart::Write(star + "/ring_white.tga",
                        kestest::MakeTga(kRingWidth, kRingHeight, 32, StarRing(kRingWidth, kRingHeight), false));
}

// Provoke's burst: a disc full to half its radius, falling off evenly to black at the rim.
std::vector<uint32_t> Burst(int size, float r, float g, float b) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      const float f = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
      pixels[static_cast<size_t>(y) * size + x] = Rgb(r * f, g * f, b * f);
    }
  }
  return pixels;
}

// Provoke (effect 67's "Provoke.str"): an empty layer 0, a red burst that swells from 40 to 124
// canvas units across and fades over 35 frames, and six red sparks thrown out of it.
StrFile Provoke() {
  constexpr int32_t kProvokeFrames = 35, kProvokeLast = kProvokeFrames - 1;
  StrFile file;
  file.frameCount = kProvokeFrames;
  file.headerA = 60;
  file.layers.push_back(StrLayer{});
  StrLayer burst{{"provoke_burst.bmp"}, {}};
  burst.keyFrames = {Square(0, kCanvasX, kCanvasY - 10, 20, 255, 40, 30, 255), Drift(0, 0, -0.3f, 1.24f, -7.5f, 0),
                     Square(kProvokeLast, kCanvasX, kCanvasY - 20, 62, 255, 40, 30, 0)};
  file.layers.push_back(burst);
  for (int i = 0; i < 6; ++i) {
    const float turn = static_cast<float>(i) * 1.047f;
    const float dx = 1.6f * std::cos(turn), dy = 1.6f * std::sin(turn) - 0.4f;
    StrLayer spark{{"red_potion_spark1.bmp", "red_potion_spark2.bmp"}, {}};
    spark.keyFrames = {Square(2, kCanvasX, kCanvasY - 10, 5, 255, 90, 70, 255), Drift(2, dx, dy, 0, -8, 0.5f),
                       Square(kProvokeLast, kCanvasX + dx * 32, kCanvasY - 10 + dy * 32, 5, 255, 90, 70, 0)};
    file.layers.push_back(spark);
  }
  return file;
}

// Provoke's cue: a tone rising from 300 to 900 Hz over a third of a second, 8-bit mono at 8 kHz.
std::string RisingTone() {
  constexpr int kRate = 8000, kSamples = kRate / 3;
  constexpr float kPi = 3.14159265f, kFrom = 300.0f, kTo = 900.0f;
  constexpr float kLength = static_cast<float>(kSamples) / kRate;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The phase of a tone whose pitch climbs evenly from kFrom to kTo.
    const float phase = 2 * kPi * (kFrom * t + (kTo - kFrom) * t * t / (2 * kLength));
    const float fade = std::min(1.0f, (kLength - t) * 20.0f);
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(128.0f + 70.0f * fade * std::sin(phase)));
  }
  return data;
}

bool WriteProvokeArt(const std::string& data, const std::string& effectDir) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", RisingTone());
  const std::string waveDir = data + "/wav/effect";
  return demoart::Write(effectDir + "/provoke_burst.bmp",
                        kestest::MakeBmp24(kGlowSize, kGlowSize, Burst(kGlowSize, 255, 40, 30))) &&
         demoart::Write(effectDir + "/Provoke.str", kestest::MakeStr(Provoke())) && plat::CreateDirectories(waveDir) &&
         demoart::Write(waveDir + "/swordman_provoke.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}

namespace {

// A footprint of the trail, dark brown with its shape in the alpha: an oval sole and a round heel
// along the texture's height, the toes' side to one side for the left foot and the other for the right.
std::vector<uint32_t> Footprint(int size, bool right) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0);
  const float s = static_cast<float>(size);
  const float side = right ? 0.06f : -0.06f;
  const auto inside = [](float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (x + 0.5f) / s, v = (y + 0.5f) / s;
      const bool sole = inside(u, v, 0.5f + side, 0.33f, 0.2f, 0.24f);
      const bool heel = inside(u, v, 0.5f - side * 0.5f, 0.72f, 0.15f, 0.17f);
      if (sole || heel) pixels[static_cast<size_t>(y) * size + x] = 200u << 24 | Rgb(60, 40, 25);
    }
  }
  return pixels;
}

bool WriteFootprintArt(const std::string& effectDir) {
  constexpr int kFootSize = 32;
  return demoart::Write(effectDir + "/foot_l_b.tga",
                        kestest::MakeTga(kFootSize, kFootSize, 32, Footprint(kFootSize, false), false)) &&
         demoart::Write(effectDir + "/foot_r_b.tga",
                        kestest::MakeTga(kFootSize, kFootSize, 32, Footprint(kFootSize, true), false));
}

}  // namespace

bool WriteEffectArt(const std::string& data) {
  const std::string dir = data + "/texture/effect";
  const auto bmp = [](int size, const std::vector<uint32_t>& pixels) { return kestest::MakeBmp24(size, size, pixels); };
  // "빨간포션" (red potion).
  return plat::CreateDirectories(dir) &&
         demoart::Write(dir + "/red_potion_glow.bmp", bmp(kGlowSize, Glow(kGlowSize, 255, 60, 50))) &&
         demoart::Write(dir + "/red_potion_spark1.bmp", bmp(kSparkSize, Star(kSparkSize, false))) &&
         demoart::Write(dir + "/red_potion_spark2.bmp", bmp(kSparkSize, Star(kSparkSize, true))) &&
         demoart::Write(dir + "/\uBE68\uAC04\uD3EC\uC158.str", kestest::MakeStr(RedPotion())) &&
         demoart::Write(dir + "/levelup_glow.bmp", bmp(kGlowSize, Burst(kGlowSize, 255, 210, 90))) &&
         demoart::Write(dir + "/angel.str", kestest::MakeStr(LevelUpLight())) && WritePneumaArt(dir) &&
         demoart::Write(dir + "/levelup_ring.bmp", bmp(kGlowSize, Ring(kGlowSize, 255, 215, 80))) &&
         demoart::Write(dir + "/LevelUP.str", kestest::MakeStr(LevelUp())) &&
         demoart::Write(dir + "/thunderstorm_flash.bmp", bmp(kGlowSize, Glow(kGlowSize, 190, 215, 255))) &&
         demoart::Write(dir + "/ThunderStorm.str", kestest::MakeStr(ThunderStorm())) &&
         // The spirit spheres' glow: white, for the orbs give their own colours.
         demoart::Write(dir + "/thunder_center.bmp", bmp(kGlowSize, Glow(kGlowSize, 255, 255, 255))) &&
         demoart::Write(dir + "/magic_target.tga", kestest::MakeTga(kMagicTargetSize, kMagicTargetSize, 32,
                                                                    MagicTarget(kMagicTargetSize), false)) &&
         WriteHealAndSmokeArt(data, dir) && WriteStormKickArt(dir) && WriteStarEmperorArt(dir) &&
         WriteProvokeArt(data, dir) && WriteFootprintArt(dir);
}
