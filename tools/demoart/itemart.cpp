// The jellopy: a small clear drop of jelly with a shine, the same from every side, standing on the
// item's place; the chime: a rising pair of tones that fade, one channel of 8-bit samples; the item
// description's book button: an open book, brighter under the pointer and when pressed.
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
constexpr uint8_t kPageFill = 5, kCoverFill = 6;
constexpr int kBookW = 20, kBookH = 16;
// "책읽기" (reading), in the book folder.
constexpr const char* kBookSprite = "book/\uCC45\uC77D\uAE30";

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

// Two pages open on a cover, a line down the middle.
ItemFigure Book() {
  ItemFigure g(kBookW, kBookH, kClear);
  g.Where([](float x, float y) { return y >= 3 && y < kBookH - 1 && x >= 1 && x < kBookW - 1; }, kCoverFill);
  g.Where([](float x, float y) { return y >= 2 && y < kBookH - 3 && x >= 2 && x < kBookW - 2; }, kPageFill);
  g.Where([](float x, float y) { return y >= 2 && y < kBookH - 2 && x >= kBookW / 2 - 0.5f && x < kBookW / 2 + 0.5f; },
          kLine);
  demoart::Outline(g);
  return g;
}

// The button asks one action for each of its looks (normal, under the pointer, pressed): all three
// show the book; the button shades them itself.
bool WriteBookButton(const std::string& sprite) {
  constexpr int kLooks = 3;
  if (!plat::CreateDirectories(sprite + "/book")) return false;
  std::vector<kestest::SprColor> palette(256);
  palette[kLine] = {60, 30, 20};
  palette[kPageFill] = {250, 245, 230};
  palette[kCoverFill] = {150, 60, 40};
  kestest::ActMotionDesc motion;
  motion.layers.emplace_back();
  kestest::ActFileDesc desc;
  for (int look = 0; look < kLooks; ++look) {
    desc.actions.push_back({motion});
    desc.delays.push_back(4.0f);
  }
  const std::string base = sprite + "/" + kBookSprite;
  return demoart::Write(base + ".spr", kestest::WriteSpr(0x201, {demoart::Frame(Book())}, {}, palette)) &&
         demoart::Write(base + ".act", kestest::WriteAct(desc));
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

bool WriteItemArt(const std::string& data) {
  return WriteJellopy(data + "/sprite") && WriteBookButton(data + "/sprite") && WriteChime(data);
}
