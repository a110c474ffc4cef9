// The number glyphs: action 0 holds one motion a glyph, motion n showing frame n, the digits 0 to 9
// first and then "K" and "M", the thousands and millions marks. A number's glyphs stand 8 sprite
// pixels apart, so a glyph is the block font's 5 x 7 with a one-pixel dark rim: 7 x 9, one pixel
// to spare. The ink is white so that the colour a number is drawn in (red on a character, white or
// yellow on a monster, green for a gain) tints it whole; the rim stays dark against any ground.
#include "digitart.h"

#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/sprite_writers.h"

namespace {

using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::SprColor;
using kestest::SprFrameDesc;

constexpr uint8_t kDigitInk = 2;
constexpr int kDigitRim = 1;
constexpr int kDigitW = demoart::kGlyphWidth + 2 * kDigitRim;
constexpr int kDigitH = demoart::kGlyphHeight + 2 * kDigitRim;
// The glyphs in the order of their frames and motions.
constexpr const char kDigitGlyphs[] = "0123456789KM";

// One glyph with a rim around its ink: every clear pixel that touches ink, across a corner too.
demoart::Grid<uint8_t> DigitGlyph(char glyph) {
  demoart::Grid<uint8_t> g(kDigitW, kDigitH, demoart::kClear);
  demoart::DrawPixelText(std::string(1, glyph), kDigitRim, kDigitRim, 1,
                         [&](int x, int y) { g.cells[static_cast<size_t>(y) * kDigitW + x] = kDigitInk; });
  const demoart::Grid<uint8_t> ink = g;
  for (int y = 0; y < kDigitH; ++y) {
    for (int x = 0; x < kDigitW; ++x) {
      uint8_t& cell = g.cells[static_cast<size_t>(y) * kDigitW + x];
      if (cell != demoart::kClear) continue;
      for (int dy = -1; dy <= 1 && cell == demoart::kClear; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= kDigitW || ny >= kDigitH) continue;
          if (ink.cells[static_cast<size_t>(ny) * kDigitW + nx] == kDigitInk) {
            cell = demoart::kLine;
            break;
          }
        }
      }
    }
  }
  return g;
}

}  // namespace

bool WriteDigitArt(const std::string& data) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {24, 16, 16};
  palette[kDigitInk] = {255, 255, 255};
  std::vector<SprFrameDesc> frames;
  ActFileDesc act;
  act.actions.resize(1);
  act.delays = {4.0f};
  for (int i = 0; kDigitGlyphs[i] != '\0'; ++i) {
    frames.push_back(demoart::Frame(DigitGlyph(kDigitGlyphs[i])));
    // Centred on the number's place.
    ActLayerDesc clip;
    clip.x = -kDigitW / 2;
    clip.y = -kDigitH / 2;
    clip.sprIndex = i;
    ActMotionDesc motion;
    motion.layers.push_back(clip);
    act.actions[0].push_back(motion);
  }
  // "숫자" (numbers).
  return demoart::WriteEffectSprite(data, "\uC22B\uC790", frames, palette, act);
}
