// Each emotion is one frame: the sign drawn three times the block font's size, in dark ink on a
// round white bubble with a dark rim. Its six motions lift the bubble from a little low to a little
// high and back, the way a sign pops up over a head, and the play ends on the settled one.
#include "emotionart.h"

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

constexpr uint8_t kBubbleFill = 2;
constexpr uint8_t kSignInk = 3;
constexpr int kSignScale = 3;
constexpr int kBubbleSize = 33;
// The signs in the order of their frames and actions.
constexpr const char kEmotionSigns[] = "!?";
// The bubble's height over its place in each motion, in sprite pixels.
constexpr int kPopRise[] = {-6, 0, 6, 9, 6, 4};
// Frames of 24 ms a motion: the play lasts about four seconds, long enough to be read.
constexpr float kEmotionMotionDelay = 30.0f;

demoart::Grid<uint8_t> EmotionFrame(char sign) {
  demoart::Grid<uint8_t> g(kBubbleSize, kBubbleSize, demoart::kClear);
  const float half = kBubbleSize / 2.0f;
  g.Ellipse(half, half, half - 0.5f, half - 0.5f, kBubbleFill);
  demoart::Outline(g);
  const int left = (kBubbleSize - demoart::kGlyphWidth * kSignScale) / 2;
  const int top = (kBubbleSize - demoart::kGlyphHeight * kSignScale) / 2;
  demoart::DrawPixelText(std::string(1, sign), left, top, kSignScale,
                         [&](int x, int y) { g.cells[static_cast<size_t>(y) * kBubbleSize + x] = kSignInk; });
  return g;
}

}  // namespace

bool WriteEmotionArt(const std::string& data) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {40, 32, 32};
  palette[kBubbleFill] = {255, 255, 250};
  palette[kSignInk] = {30, 40, 120};
  std::vector<SprFrameDesc> frames;
  ActFileDesc act;
  for (int i = 0; kEmotionSigns[i] != '\0'; ++i) {
    frames.push_back(demoart::Frame(EmotionFrame(kEmotionSigns[i])));
    act.actions.emplace_back();
    act.delays.push_back(kEmotionMotionDelay);
    for (const int rise : kPopRise) {
      ActLayerDesc bubble;
      bubble.x = -kBubbleSize / 2;
      bubble.y = -kBubbleSize / 2 - rise;
      bubble.sprIndex = i;
      ActMotionDesc motion;
      motion.layers.push_back(bubble);
      act.actions.back().push_back(motion);
    }
  }
  return demoart::WriteEffectSprite(data, "emotion", frames, palette, act);
}
