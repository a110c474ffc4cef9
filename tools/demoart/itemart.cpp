// The jellopy: a small clear drop of jelly with a shine, the same from every side, standing on the
// item's place; the chime: a rising pair of tones that fade, one channel of 8-bit samples.
#include "itemart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/sprite_writers.h"
#include "support/wave_writers.h"

namespace {

using demoart::kClear;
using demoart::kLine;
using ItemFigure = demoart::Grid<uint8_t>;

constexpr uint8_t kJellopyFill = 2, kJellopyShade = 3, kJellopyShine = 4;
constexpr int kJellopyW = 16, kJellopyH = 14;
// "아이템" (item).
constexpr const char* kItemSpriteFolder = "\uC544\uC774\uD15C";

ItemFigure Jellopy() {
  ItemFigure g(kJellopyW, kJellopyH, kClear);
  const float cx = kJellopyW / 2.0f, cy = kJellopyH / 2.0f + 1;
  g.Ellipse(cx, cy, 7, 5.5f, kJellopyFill);
  g.Where([&](float x, float y) { return y > cy + 1 && (x - cx) * (x - cx) / 49 + (y - cy) * (y - cy) / 30 <= 1; },
          kJellopyShade);
  g.Ellipse(cx - 2.5f, cy - 2, 1.6f, 1.2f, kJellopyShine);
  demoart::Outline(g);
  return g;
}

bool WriteJellopy(const std::string& sprite) {
  std::vector<kestest::SprColor> palette(256);
  palette[kLine] = {120, 60, 20};
  palette[kJellopyFill] = {250, 190, 80};
  palette[kJellopyShade] = {220, 140, 50};
  palette[kJellopyShine] = {255, 250, 230};
  kestest::ActLayerDesc clip;
  clip.x = -kJellopyW / 2;
  clip.y = -kJellopyH;
  kestest::ActMotionDesc motion;
  motion.layers.push_back(clip);
  kestest::ActFileDesc desc;
  desc.actions.push_back({motion});
  desc.delays.push_back(4.0f);
  const std::string dir = sprite + "/" + kItemSpriteFolder;
  return plat::CreateDirectories(dir) &&
         demoart::Write(dir + "/jellopy.spr", kestest::WriteSpr(0x201, {demoart::Frame(Jellopy())}, {}, palette)) &&
         demoart::Write(dir + "/jellopy.act", kestest::WriteAct(desc));
}

// Two tones a fifth apart, each fading out; 8-bit samples centre on 128.
std::string Chime() {
  constexpr int kRate = 8000;
  constexpr int kSamples = kRate * 6 / 10;
  constexpr float kPi = 3.14159265f;
  std::string data(kSamples, '\0');
  for (int i = 0; i < kSamples; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float tone = t < 0.2f ? 660.0f : 990.0f;
    const float fade = std::exp(-4.0f * (t < 0.2f ? t : t - 0.2f));
    const float v = 128.0f + 80.0f * fade * std::sin(2 * kPi * tone * t);
    data[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(v));
  }
  return data;
}

bool WriteChime(const std::string& data) {
  constexpr uint16_t kPcm = 1, kBits = 8, kBlockAlign = 1;
  const std::string wave = kestest::MakeWave(kPcm, kBits, kBlockAlign, "", Chime());
  const std::string dir = data + "/wav";
  return plat::CreateDirectories(dir) &&
         demoart::Write(dir + "/levelup.wav", std::vector<uint8_t>(wave.begin(), wave.end()));
}

}  // namespace

bool WriteItemArt(const std::string& data) { return WriteJellopy(data + "/sprite") && WriteChime(data); }
