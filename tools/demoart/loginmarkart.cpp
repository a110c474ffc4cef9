#include "loginmarkart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dither.h"
#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace {

// The login background's unit: a quarter of the default screen's width, a third of its height.
// The client stretches each picture over a rectangle of such units, and a texture's whole surface
// at that, so every picture here has sides that are powers of two.
constexpr int kUnit = 256;

constexpr uint32_t kNight = 0x1A2238;  // the plates
constexpr uint32_t kGoldInk = 0xC8A040;
constexpr uint32_t kTitleInk = 0xF8D870;  // as the warning screen's headline
constexpr uint32_t kPaleInk = 0xF0ECE0;
constexpr uint32_t kShadowInk = 0x101420;

uint32_t WithAlpha(uint32_t rgb, uint32_t alpha) { return alpha << 24 | (rgb & 0xFFFFFF); }

// A picture of 0xAARRGGBB pixels, clear at first, drawn shape by shape (later shapes cover
// earlier ones).
struct MarkPicture {
  MarkPicture(int w, int h) : grid(w, h, 0u) {}
  void Where(const std::function<bool(float, float)>& inside, uint32_t argb) { grid.Where(inside, argb); }
  void Disc(float cx, float cy, float r, uint32_t argb) {
    Where([&](float x, float y) { return std::hypot(x - cx, y - cy) <= r; }, argb);
  }
  void Line(float x0, float y0, float x1, float y1, float half, uint32_t argb) {
    Where(
        [&](float x, float y) {
          const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
          const float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
          return std::hypot(x0 + t * dx - x, y0 + t * dy - y) <= half;
        },
        argb);
  }
  // A rectangle whose corners are cut round with the radius.
  void RoundBox(float x0, float y0, float x1, float y1, float radius, uint32_t argb) {
    Where(
        [&](float x, float y) {
          const float rx = std::max({x0 + radius - x, x - (x1 - radius), 0.0f});
          const float ry = std::max({y0 + radius - y, y - (y1 - radius), 0.0f});
          return x >= x0 && x < x1 && y >= y0 && y < y1 && rx * rx + ry * ry <= radius * radius;
        },
        argb);
  }
  void Diamond(float cx, float cy, float r, uint32_t argb) {
    Where([&](float x, float y) { return std::abs(x - cx) + std::abs(y - cy) <= r; }, argb);
  }
  // A line of the block font centred on x, its top at y, with a shadow below and to the right
  // when a shadow colour is given.
  void Text(const std::string& text, float centreX, int top, int scale, uint32_t ink, uint32_t shadow = 0) {
    const int left = static_cast<int>(centreX) - demoart::PixelTextWidth(text, scale) / 2;
    auto plot = [&](uint32_t argb, int dx) {
      return [this, argb, dx](int x, int y) {
        if (x + dx >= 0 && y + dx >= 0 && x + dx < grid.width && y + dx < grid.height) At(x + dx, y + dx) = argb;
      };
    };
    if (shadow) demoart::DrawPixelText(text, left, top, scale, plot(shadow, std::max(1, scale / 2)));
    demoart::DrawPixelText(text, left, top, scale, plot(ink, 0));
  }
  uint32_t& At(int x, int y) { return grid.cells[static_cast<size_t>(y) * grid.width + x]; }

  demoart::Grid<uint32_t> grid;
};

// The part of the picture at (x, y) of the size, as a TGA of 32 bits. The client keeps a TGA in
// 16-bit texels of four bits a channel: the colours are dithered to that.
std::vector<uint8_t> TgaPiece(MarkPicture& p, int x0, int y0, int w, int h) {
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      argb[static_cast<size_t>(y) * w + x] = demoart::DitherPixel(p.At(x0 + x, y0 + y), x, y, 4);
  }
  return kestest::MakeTga(w, h, 32, argb, true);
}

// The game's title: the rune emblem of the logo, the name, a gold rule and a line below. The
// client shows the block 0.05 units right and 0.1 units below the screen's corner, the upper pieces
// a unit high and the lower ones half a unit; the user picks it up between 0.05 and 1.75 units
// across and 0.2 and 1.1 units down of the block, where the drawing lies.
MarkPicture TitleBlock() {
  MarkPicture p(2 * kUnit, kUnit + kUnit / 2);
  constexpr float kEmblemX = 100, kEmblemY = 168, kEmblemR = 66;
  p.Disc(kEmblemX + 3, kEmblemY + 3, kEmblemR + 5, WithAlpha(kShadowInk, 0x90));
  p.Disc(kEmblemX, kEmblemY, kEmblemR + 5, WithAlpha(kGoldInk, 0xFF));
  p.Disc(kEmblemX, kEmblemY, kEmblemR, WithAlpha(kNight, 0xD0));
  p.Disc(kEmblemX, kEmblemY, kEmblemR - 8, WithAlpha(0x243050, 0xD0));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    p.Diamond(kEmblemX + (kEmblemR - 4) * std::cos(a), kEmblemY + (kEmblemR - 4) * std::sin(a), 3,
              WithAlpha(kGoldInk, 0xFF));
  }
  // The rune "K" of the fade-out logo.
  const uint32_t rune = WithAlpha(kPaleInk, 0xFF);
  p.Line(kEmblemX - 18, kEmblemY - 34, kEmblemX - 18, kEmblemY + 34, 5, rune);
  p.Line(kEmblemX - 14, kEmblemY, kEmblemX + 22, kEmblemY - 34, 5, rune);
  p.Line(kEmblemX - 14, kEmblemY, kEmblemX + 22, kEmblemY + 34, 5, rune);

  constexpr float kTextX = 302;
  p.Text("KESTRUNE", kTextX, 122, 5, WithAlpha(kTitleInk, 0xFF), WithAlpha(kShadowInk, 0xC0));
  p.Line(kTextX - 112, 171, kTextX + 112, 171, 1.2f, WithAlpha(kGoldInk, 0xFF));
  p.Diamond(kTextX - 118, 171, 4, WithAlpha(kGoldInk, 0xFF));
  p.Diamond(kTextX + 118, 171, 4, WithAlpha(kGoldInk, 0xFF));
  p.Text("ONLINE", kTextX, 182, 4, WithAlpha(kPaleInk, 0xFF), WithAlpha(kShadowInk, 0xC0));
  p.Text("A DEMO OF THE CLIENT", kTextX, 232, 2, WithAlpha(kPaleInk, 0xFF), WithAlpha(kShadowInk, 0xC0));
  // A flourish under it all, across the seam of the upper and lower pieces.
  constexpr float kFlourishY = 264, kFlourishLeft = 36, kFlourishRight = 436;
  p.Line(kFlourishLeft, kFlourishY, kFlourishRight, kFlourishY, 1.0f, WithAlpha(kGoldInk, 0xE0));
  for (float x : {kFlourishLeft, kFlourishRight}) p.Diamond(x, kFlourishY, 4, WithAlpha(kGoldInk, 0xFF));
  return p;
}

// The ribbon along the screen's bottom: four pieces side by side, each a unit wide, over the lower
// half unit of the screen (the user may drag it lower). A dark band between gold rules with the
// game's name and a row of diamonds.
MarkPicture TapeRibbon() {
  MarkPicture p(4 * kUnit, kUnit / 2);
  constexpr int kTop = 56, kBottom = 120;
  p.Where([](float, float y) { return y >= kTop && y < kBottom; }, WithAlpha(kNight, 0xC0));
  p.Where([](float, float y) { return (y >= kTop && y < kTop + 2) || (y >= kBottom - 2 && y < kBottom); },
          WithAlpha(kGoldInk, 0xFF));
  p.Where([](float, float y) { return std::abs(y - (kTop + 6)) < 0.5f || std::abs(y - (kBottom - 6)) < 0.5f; },
          WithAlpha(kGoldInk, 0x80));
  const std::string words = "KESTRUNE ONLINE DEMO";
  constexpr float kWordsX = 400;
  const float wordsHalf = demoart::PixelTextWidth(words, 2) / 2.0f + 20;
  constexpr float kMiddle = (kTop + kBottom) / 2.0f;
  for (float x = 16; x < p.grid.width; x += 32) {
    if (std::abs(x - kWordsX) > wordsHalf) p.Diamond(x, kMiddle, 5, WithAlpha(kGoldInk, 0xE0));
  }
  p.Text(words, kWordsX, static_cast<int>(kMiddle) - demoart::kGlyphHeight, 2, WithAlpha(kTitleInk, 0xFF),
         WithAlpha(kShadowInk, 0xFF));
  return p;
}

// The grade mark: a green disc with a white rim, "ALL AGES".
MarkPicture GradeMark() {
  MarkPicture p(64, 64);
  p.Disc(32, 32, 31, WithAlpha(0xFFFFFF, 0xFF));
  p.Disc(32, 32, 28, WithAlpha(0x2C8A4A, 0xFF));
  p.Text("ALL", 32, 16, 2, WithAlpha(0xFFFFFF, 0xFF));
  p.Line(17, 34.5f, 47, 34.5f, 0.8f, WithAlpha(0xFFFFFF, 0xFF));
  p.Text("AGES", 32, 39, 1, WithAlpha(0xFFFFFF, 0xFF));
  return p;
}

// The mark at the lower right, beside the grade: a plate with a clock, asking for a rest every
// hour. The client puts the picture 3.1 units across and 2.4 down, a unit wide and half a unit
// high, and the user picks it up between 0.2 and 0.8 units across and in the upper 0.4 units of
// it, where the plate lies.
MarkPicture RestMark() {
  MarkPicture p(kUnit, kUnit / 2);
  p.RoundBox(54, 4, 204, 100, 10, WithAlpha(kGoldInk, 0xFF));
  p.RoundBox(56, 6, 202, 98, 8, WithAlpha(kNight, 0xD0));
  constexpr float kClockX = 90, kClockY = 52;
  p.Disc(kClockX, kClockY, 26, WithAlpha(kGoldInk, 0xFF));
  p.Disc(kClockX, kClockY, 22, WithAlpha(kPaleInk, 0xFF));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 6;
    const float inner = i % 3 == 0 ? 15.0f : 18.0f;
    p.Line(kClockX + inner * std::cos(a), kClockY + inner * std::sin(a), kClockX + 20 * std::cos(a),
           kClockY + 20 * std::sin(a), 0.9f, WithAlpha(kNight, 0xFF));
  }
  p.Line(kClockX, kClockY, kClockX, kClockY - 15, 1.8f, WithAlpha(kNight, 0xFF));
  p.Line(kClockX, kClockY, kClockX + 11, kClockY, 1.8f, WithAlpha(kNight, 0xFF));
  constexpr float kWordsX = 156;
  p.Text("REST", kWordsX, 25, 2, WithAlpha(kTitleInk, 0xFF));
  p.Text("EVERY", kWordsX, 45, 2, WithAlpha(kPaleInk, 0xFF));
  p.Text("HOUR", kWordsX, 65, 2, WithAlpha(kTitleInk, 0xFF));
  return p;
}

}  // namespace

bool WriteLoginMarkArt(const std::string& interface) {
  bool ok = true;
  auto put = [&](const std::string& name, MarkPicture& p, int x, int y, int w, int h) {
    ok = ok && demoart::Write(interface + "/" + name, TgaPiece(p, x, y, w, h));
  };
  MarkPicture title = TitleBlock();
  // The upper row is "T_R1" and "T_R2", the lower (half as high) "T_R3" and "T_R4".
  for (int column = 0; column < 2; ++column) {
    put("T_R" + std::to_string(column + 1) + ".tga", title, column * kUnit, 0, kUnit, kUnit);
    put("T_R" + std::to_string(column + 3) + ".tga", title, column * kUnit, kUnit, kUnit, kUnit / 2);
  }
  MarkPicture ribbon = TapeRibbon();
  for (int n = 1; n <= 4; ++n) {
    // "T_테입n.tga"
    put("T_\uD14C\uC785" + std::to_string(n) + ".tga", ribbon, (n - 1) * kUnit, 0, kUnit, kUnit / 2);
  }
  MarkPicture grade = GradeMark();
  put("T_GameGrade.tga", grade, 0, 0, grade.grid.width, grade.grid.height);
  MarkPicture rest = RestMark();
  // "T_중력성인.tga"
  put("T_\uC911\uB825\uC131\uC778.tga", rest, 0, 0, rest.grid.width, rest.grid.height);
  return ok;
}
