#include "rouletteart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"

namespace {

using RoulettePicture = demoart::Grid<uint32_t>;

// The board below the title bar: 640 x 480 from y 17.
constexpr int kRouletteArtW = 640, kRouletteArtH = 480, kRouletteArtTop = 17;
constexpr uint32_t kRouletteArtKey = 0xFF00FF;
constexpr uint32_t kRouletteArtFelt = 0x2E6B3F;
constexpr uint32_t kRouletteArtRim = 0xC8A040;
constexpr uint32_t kRouletteArtCell = 0x1E4A2A;
constexpr uint32_t kRouletteArtPanel = 0xF2E6C8;
constexpr uint32_t kRouletteArtInk = 0xFFFFFF;
constexpr uint32_t kRouletteArtStart = 0xC83A2A, kRouletteArtStartDown = 0x8A2418;
constexpr uint32_t kRouletteArtPrize = 0x3A6EC8, kRouletteArtPrizeDown = 0x244A8A;
constexpr uint32_t kRouletteArtArrow = 0xF0C040;

bool PutRoulettePicture(const std::string& path, const RoulettePicture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

void RouletteFrame(RoulettePicture& p, float x0, float y0, float x1, float y1, uint32_t rim) {
  p.Box(x0, y0, x1, y0 + 2, rim);
  p.Box(x0, y1 - 2, x1, y1, rim);
  p.Box(x0, y0, x0 + 2, y1, rim);
  p.Box(x1 - 2, y0, x1, y1, rim);
}

void RouletteText(RoulettePicture& p, const std::string& text, int x, int y, int scale, uint32_t colour) {
  demoart::DrawPixelText(text, x, y, scale, [&](int px, int py) {
    if (px >= 0 && py >= 0 && px < p.width && py < p.height) {
      p.cells[static_cast<size_t>(py) * static_cast<size_t>(p.width) + static_cast<size_t>(px)] = colour;
    }
  });
}

// Stage r's cells stand at x 158 + 36 (r + s), y 344 - 40 r in the window, 28 x 28.
RoulettePicture RouletteBoard() {
  RoulettePicture p(kRouletteArtW, kRouletteArtH, kRouletteArtFelt);
  RouletteFrame(p, 0, 0, kRouletteArtW, kRouletteArtH, kRouletteArtRim);
  for (int stage = 0; stage < 7; ++stage) {
    for (int slot = 0; slot <= 8 - stage; ++slot) {
      const float x = static_cast<float>(156 + 36 * (stage + slot));
      const float y = static_cast<float>(342 - 40 * stage - kRouletteArtTop);
      p.Box(x, y, x + 32, y + 32, kRouletteArtCell);
      RouletteFrame(p, x, y, x + 32, y + 32, kRouletteArtRim);
    }
  }
  // The won prize's and the selected prize's boxes, and the counters' panel.
  RouletteFrame(p, 183, 140 - kRouletteArtTop, 219, 176 - kRouletteArtTop, kRouletteArtRim);
  RouletteFrame(p, 56, 130 - kRouletteArtTop, 92, 166 - kRouletteArtTop, kRouletteArtRim);
  for (const int y : {134, 218, 302}) {
    p.Box(560, static_cast<float>(y - 4 - kRouletteArtTop), 615, static_cast<float>(y + 16 - kRouletteArtTop),
          kRouletteArtPanel);
  }
  RouletteText(p, "ROULETTE", 40, 30, 3, kRouletteArtInk);
  return p;
}

RoulettePicture RouletteButton(const std::string& caption, uint32_t fill) {
  RoulettePicture p(99, 40, fill);
  RouletteFrame(p, 0, 0, 99, 40, kRouletteArtRim);
  RouletteText(p, caption, (99 - demoart::PixelTextWidth(caption, 2)) / 2, 13, 2, kRouletteArtInk);
  return p;
}

RoulettePicture RouletteArrow() {
  RoulettePicture p(35, 40, kRouletteArtKey);
  p.Where([](float x, float y) { return x < 30 && y > 12 + x * 0.25f && y < 28 - x * 0.25f; }, kRouletteArtArrow);
  return p;
}

RoulettePicture RouletteIcon() {
  RoulettePicture p(43, 43, kRouletteArtKey);
  p.Ellipse(21.5f, 21.5f, 20, 20, kRouletteArtRim);
  p.Ellipse(21.5f, 21.5f, 16, 16, kRouletteArtStart);
  p.Ellipse(21.5f, 21.5f, 5, 5, kRouletteArtRim);
  return p;
}

// The overlays' palette: 0 clear, 1 their outline, then the ring's two looks and the arrow's.
constexpr uint8_t kRouletteGlowBright = 2, kRouletteGlowDim = 3, kRouletteGlowArrow = 4;
using RouletteFigure = demoart::Grid<uint8_t>;

// A ring round the 99 x 40 button standing at the sprite's middle, bright in frame 0, dim in 1.
RouletteFigure RouletteGlow(uint8_t look) {
  RouletteFigure g(99, 99, demoart::kClear);
  g.Where(
      [](float x, float y) {
        const bool outer = x > 1 && x < 98 && y > 27 && y < 72;
        const bool inner = x > 5 && x < 94 && y > 31 && y < 68;
        return outer && !inner;
      },
      look);
  demoart::Outline(g);
  return g;
}

// The stage arrow pointing left, whole in frame 0 and shortened in frame 1, so that it blinks.
RouletteFigure RouletteArrowFigure(float reach) {
  RouletteFigure g(35, 40, demoart::kClear);
  g.Where([reach](float x, float y) { return x < reach && y > 12 + x * 0.25f && y < 28 - x * 0.25f; },
          kRouletteGlowArrow);
  demoart::Outline(g);
  return g;
}

// Action 0 of the two frames, each a layer of its own image.
bool WriteRouletteOverlay(const std::string& base, const std::vector<RouletteFigure>& figures) {
  std::vector<kestest::SprColor> palette(256);
  palette[demoart::kLine] = {90, 60, 10};
  palette[kRouletteGlowBright] = {255, 230, 90};
  palette[kRouletteGlowDim] = {200, 150, 40};
  palette[kRouletteGlowArrow] = {240, 192, 64};
  std::vector<kestest::SprFrameDesc> frames;
  kestest::ActFileDesc desc;
  desc.actions.emplace_back();
  for (size_t i = 0; i < figures.size(); ++i) {
    frames.push_back(demoart::Frame(figures[i]));
    kestest::ActMotionDesc motion;
    motion.layers.emplace_back();
    motion.layers.back().sprIndex = static_cast<int32_t>(i);
    desc.actions.back().push_back(motion);
  }
  desc.delays.push_back(4.0f);
  return demoart::Write(base + ".spr", kestest::WriteSpr(0x201, frames, {}, palette)) &&
         demoart::Write(base + ".act", kestest::WriteAct(desc));
}

}  // namespace

bool WriteRouletteSprites(const std::string& data) {
  const std::string dir = data + "/sprite/roullette";
  if (!plat::CreateDirectories(dir)) return false;
  const std::vector<RouletteFigure> glow = {RouletteGlow(kRouletteGlowBright), RouletteGlow(kRouletteGlowDim)};
  return WriteRouletteOverlay(dir + "/Start", glow) && WriteRouletteOverlay(dir + "/GetWinPrize", glow) &&
         WriteRouletteOverlay(dir + "/stageArrow", {RouletteArrowFigure(30), RouletteArrowFigure(22)});
}

bool WriteRouletteArt(const std::string& interface) {
  const std::string dir = interface + "/basic_interface/roullette";
  if (!plat::CreateDirectories(dir)) return false;
  return PutRoulettePicture(dir + "/roulletteBG.bmp", RouletteBoard()) &&
         PutRoulettePicture(dir + "/StartRoullette_a.bmp", RouletteButton("START", kRouletteArtStart)) &&
         PutRoulettePicture(dir + "/StartRoullette_b.bmp", RouletteButton("START", kRouletteArtStartDown)) &&
         PutRoulettePicture(dir + "/GetWinPrize_a.bmp", RouletteButton("TAKE", kRouletteArtPrize)) &&
         PutRoulettePicture(dir + "/GetWinPrize_b.bmp", RouletteButton("TAKE", kRouletteArtPrizeDown)) &&
         PutRoulettePicture(dir + "/stageArrow.bmp", RouletteArrow()) &&
         PutRoulettePicture(dir + "/RoulletteIcon.bmp", RouletteIcon());
}
