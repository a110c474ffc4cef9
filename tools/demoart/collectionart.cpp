// The collection slot machine: one picture per reel state, cut into the machine's two actions.
#include "collectionart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/sprite_writers.h"

namespace {

using MachineFigure = demoart::Grid<uint8_t>;
using demoart::kClear;

constexpr int kMachineW = 160, kMachineH = 200;
constexpr int kReels = 3, kSymbols = 4;
constexpr int kIdleMotions = 4, kSpinMotions = 8;
constexpr int kLossMotion = 3, kWinMotion = 7;
// Palette indices.
constexpr uint8_t kCabinet = 2, kTrim = 3, kReelFace = 4, kSeven = 5, kBell = 6, kCherry = 7, kBar = 8, kKnob = 9;
// The symbols, in reel order: a seven, a bell, a cherry, a bar.
constexpr int kSymbolSeven = 0;
constexpr uint8_t kSymbolColours[kSymbols] = {kSeven, kBell, kCherry, kBar};
constexpr int kReelTop = 60, kReelW = 34, kReelH = 50, kReelGap = 10, kReelLeft = 18;

// The symbol one reel shows on a picture.
void DrawMachineSymbol(MachineFigure& g, int reel, int symbol) {
  const float left = static_cast<float>(kReelLeft + reel * (kReelW + kReelGap));
  const float cx = left + kReelW / 2.0f, cy = kReelTop + kReelH / 2.0f;
  const uint8_t colour = kSymbolColours[symbol];
  switch (symbol) {
    case kSymbolSeven:
      g.Box(cx - 10, cy - 15, cx + 10, cy - 10, colour);
      g.Where(
          [&](float x, float y) {
            return y >= cy - 10 && y < cy + 15 && std::fabs(x - (cx + 8 - (y - cy + 10) * 0.5f)) < 3;
          },
          colour);
      break;
    case 1: g.Ellipse(cx, cy, 10, 13, colour); break;
    case 2:
      g.Ellipse(cx - 6, cy + 6, 6, 6, colour);
      g.Ellipse(cx + 6, cy + 6, 6, 6, colour);
      break;
    default: g.Box(cx - 12, cy - 5, cx + 12, cy + 5, colour); break;
  }
}

MachineFigure MachinePicture(const int (&symbols)[kReels]) {
  MachineFigure g(kMachineW, kMachineH, kClear);
  g.Box(8, 20, kMachineW - 24, kMachineH - 8, kCabinet);
  g.Box(14, 28, kMachineW - 30, 48, kTrim);
  g.Box(14, kMachineH - 40, kMachineW - 30, kMachineH - 20, kTrim);
  for (int reel = 0; reel < kReels; ++reel) {
    const float left = static_cast<float>(kReelLeft + reel * (kReelW + kReelGap));
    g.Box(left, kReelTop, left + kReelW, kReelTop + kReelH, kReelFace);
    DrawMachineSymbol(g, reel, symbols[reel]);
  }
  // The lever at the right side, its knob on top.
  g.Box(kMachineW - 20, 60, kMachineW - 14, 130, kTrim);
  g.Ellipse(kMachineW - 17, 52, 8, 8, kKnob);
  demoart::Outline(g);
  return g;
}

std::vector<kestest::SprColor> MachinePalette() {
  std::vector<kestest::SprColor> palette(256);
  palette[demoart::kLine] = {30, 20, 40};
  palette[kCabinet] = {70, 60, 150};
  palette[kTrim] = {220, 180, 60};
  palette[kReelFace] = {245, 240, 225};
  palette[kSeven] = {210, 30, 30};
  palette[kBell] = {230, 190, 20};
  palette[kCherry] = {180, 20, 90};
  palette[kBar] = {40, 40, 40};
  palette[kKnob] = {200, 30, 30};
  return palette;
}

// The reels of a spin's motion: the win's stop three sevens, every other motion turned apart.
void SpinSymbols(int motion, int (&symbols)[kReels]) {
  for (int reel = 0; reel < kReels; ++reel) symbols[reel] = (motion + reel * 3 + 1) % kSymbols;
  if (motion == kWinMotion) symbols[0] = symbols[1] = symbols[2] = kSymbolSeven;
}

kestest::ActMotionDesc MachineMotion(int frameIndex) {
  kestest::ActMotionDesc motion;
  kestest::ActLayerDesc clip;
  // The window draws clips from its middle: the picture is centred on it.
  clip.x = -kMachineW / 2;
  clip.y = -kMachineH / 2;
  clip.sprIndex = frameIndex;
  motion.layers.push_back(clip);
  return motion;
}

}  // namespace

bool WriteCollectionMachineArt(const std::string& data) {
  std::vector<kestest::SprFrameDesc> frames;
  kestest::ActFileDesc act;
  std::vector<kestest::ActMotionDesc> idle, spin;
  for (int motion = 0; motion < kIdleMotions; ++motion) {
    const int symbols[kReels] = {motion % kSymbols, (motion + 1) % kSymbols, (motion + 2) % kSymbols};
    idle.push_back(MachineMotion(static_cast<int>(frames.size())));
    frames.push_back(demoart::Frame(MachinePicture(symbols)));
  }
  for (int motion = 0; motion < kSpinMotions; ++motion) {
    int symbols[kReels] = {};
    SpinSymbols(motion, symbols);
    spin.push_back(MachineMotion(static_cast<int>(frames.size())));
    frames.push_back(demoart::Frame(MachinePicture(symbols)));
  }
  act.actions = {idle, spin};
  act.delays = {4.0f, 4.0f};
  static_assert(kLossMotion < kSpinMotions && kWinMotion < kSpinMotions, "the stops are motions of the spin");
  const std::string base = data + "/sprite/collection_slotmachine";
  return demoart::Write(base + ".spr", kestest::WriteSpr(0x201, frames, {}, MachinePalette())) &&
         demoart::Write(base + ".act", kestest::WriteAct(act));
}
