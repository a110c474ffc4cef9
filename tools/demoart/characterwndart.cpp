#include "characterwndart.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "figure.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kMagentaKey = 0xFF00FF;
constexpr uint32_t kPanelFace = 0xE8ECF4;
constexpr uint32_t kPanelRim = 0x6A7896;

// A picture of one colour with a rim, or magenta where the window's own drawing shows through.
struct Picture {
  Picture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  void Rim(uint32_t colour) {
    for (int x = 0; x < width; ++x) At(x, 0) = At(x, height - 1) = colour;
    for (int y = 0; y < height; ++y) At(0, y) = At(width - 1, y) = colour;
  }
  void Fill(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1 && x < width; ++x) At(x, y) = colour;
    }
  }
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

Picture Shaded(int w, int h, uint32_t top, uint32_t bottom) {
  Picture p(w, h, top);
  for (int y = 0; y < h; ++y) {
    const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0;
    uint32_t c = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const float a = static_cast<float>((top >> shift) & 0xFF), b = static_cast<float>((bottom >> shift) & 0xFF);
      c |= static_cast<uint32_t>(a + (b - a) * t) << shift;
    }
    for (int x = 0; x < w; ++x) p.At(x, y) = c;
  }
  return p;
}

// The equipment window's backdrop: two slot columns with five rows each and the figure's stage.
Picture EquipBackdrop(uint32_t stage) {
  Picture p = Shaded(280, 150, 0xF4F6FA, 0xDDE2EC);
  for (int row = 0; row < 5; ++row) {
    const int y = 1 + row * 26;
    p.Fill(4, y, 106, y + 24, 0xFFFFFF);
    p.Fill(170, y, 276, y + 24, 0xFFFFFF);
    for (int x = 4; x < 106; ++x) p.At(x, y + 23) = 0xB8C0D0;
    for (int x = 170; x < 276; ++x) p.At(x, y + 23) = 0xB8C0D0;
  }
  p.Fill(112, 6, 168, 146, stage);
  return p;
}

// A small face with a mark: the release button's crossed circle, the cart button's box.
Picture MarkButton(int w, int h, uint32_t face, bool cross) {
  Picture p = Shaded(w, h, face, 0x8FA2C8);
  p.Rim(0x3A4660);
  for (int i = 4; i < w - 4 && i < h - 4; ++i) {
    p.At(i, i) = 0x202838;
    if (cross) p.At(w - 1 - i, i) = 0x202838;
  }
  return p;
}

// A card slot: a sunken square, brighter when a card may sit there.
Picture CardSlot(bool open) {
  Picture p(24, 24, open ? 0xF6F0DC : 0x9A9A9A);
  p.Rim(open ? 0x8A7A50 : 0x5A5A5A);
  if (!open) {
    for (int i = 3; i < 21; ++i) p.At(i, i) = p.At(23 - i, i) = 0x5A5A5A;
  }
  return p;
}

// The Knife: a blade on a grip, in its collection picture and as an icon.
Picture Knife(int w, int h) {
  Picture p(w, h, kMagentaKey);
  const int grip = h * 2 / 3;
  for (int y = h / 8; y < grip; ++y) {
    const int half = std::max(1, (y - h / 8) * w / (6 * h) + 1);
    for (int x = w / 2 - half; x <= w / 2 + half; ++x) p.At(x, y) = 0xC8D0DC;
    p.At(w / 2, y) = 0xFFFFFF;
  }
  p.Fill(w / 2 - w / 5, grip, w / 2 + w / 5 + 1, grip + std::max(2, h / 16), 0x806020);
  p.Fill(w / 2 - std::max(1, w / 14), grip, w / 2 + std::max(1, w / 14) + 1, h - h / 12, 0x5A3A18);
  return p;
}

// A 14-pixel tile of the comparison box: the normal box's shape in a warmer tone.
Picture ComparisonTile(int mask) {
  Picture p(14, 14, 0xF7DFC6);
  if (mask & 1)
    for (int y = 0; y < 14; ++y) p.At(0, y) = 0x9A6A40;
  if (mask & 2)
    for (int x = 0; x < 14; ++x) p.At(x, 0) = 0x9A6A40;
  if (mask & 4)
    for (int y = 0; y < 14; ++y) p.At(13, y) = 0x9A6A40;
  if (mask & 8)
    for (int x = 0; x < 14; ++x) p.At(x, 13) = 0x9A6A40;
  return p;
}

// A piece of the plain text button (6 × 20): the left and right ends round off the rim, the
// middle repeats; one face colour for each look.
Picture ButtonPiece(int piece, uint32_t face) {
  constexpr int kPieceW = 6, kPieceH = 20;
  Picture p = Shaded(kPieceW, kPieceH, face, 0x8FA2C8);
  for (int x = 0; x < kPieceW; ++x) p.At(x, 0) = p.At(x, kPieceH - 1) = 0x3A4660;
  const int edge = piece == 0 ? 0 : piece == 2 ? kPieceW - 1 : -1;
  if (edge >= 0) {
    for (int y = 0; y < kPieceH; ++y) p.At(edge, y) = 0x3A4660;
    p.At(edge, 0) = p.At(edge, kPieceH - 1) = kMagentaKey;
  }
  return p;
}

bool Put(const std::string& path, const Picture& p) {
  std::vector<uint32_t> argb(p.pixels.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.pixels[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

}  // namespace

bool WriteCharacterWindowArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  const std::string collection = interface + "/collection";
  const std::string items = interface + "/item";
  if (!plat::CreateDirectories(basic) || !plat::CreateDirectories(collection) || !plat::CreateDirectories(items)) {
    return false;
  }
  bool ok = Put(basic + "/titlebar_fix.bmp", Shaded(280, 17, 0x9AA8C8, 0x6A7896));
  ok = ok && Put(basic + "/equipwin_bg2.bmp", EquipBackdrop(0xE4EAF6));
  ok = ok && Put(basic + "/equipwin_bg.bmp", EquipBackdrop(0xF0E6D6));
  Picture special = EquipBackdrop(0xEADCF4);
  ok = ok && Put(basic + "/equipwin_special.bmp", special);
  Picture invert(102, 24, 0xC8D8F8);
  invert.Rim(0x6080C0);
  ok = ok && Put(basic + "/item_invert.bmp", invert);
  ok = ok && Put(basic + "/btn_off.bmp", MarkButton(36, 18, 0xE8C878, true));
  ok = ok && Put(basic + "/btn_items_off.bmp", MarkButton(28, 18, 0xB8C4DE, false));
  ok = ok && Put(basic + "/btn_items_on.bmp", MarkButton(28, 18, 0xE8C878, false));

  const char* states[] = {"btn_view.bmp", "btn_view_a.bmp", "btn_view_b.bmp"};
  const uint32_t faces[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  for (int i = 0; i < 3; ++i) ok = ok && Put(interface + "/" + states[i], MarkButton(20, 20, faces[i], false));
  Picture grip(16, 16, kMagentaKey);
  for (int i = 0; i < 16; ++i) {
    for (int k = 15 - i; k < 16; k += 4) grip.At(k, i) = 0x6A7896;
  }
  ok = ok && Put(interface + "/btn_resize.bmp", grip);
  ok = ok && Put(basic + "/btn_comparison_resize.bmp", grip);
  Picture back = Shaded(280, 120, kPanelFace, 0xD6DCE8);
  back.Fill(8, 9, 84, 111, 0xFFFFFF);
  back.Fill(88, 28, 276, 30, kPanelRim);
  ok = ok && Put(basic + "/collection_bg.bmp", back);
  Picture comparisonBack = Shaded(280, 120, 0xF7E6D0, 0xE8D0B4);
  comparisonBack.Fill(8, 9, 84, 111, 0xFFFFFF);
  ok = ok && Put(basic + "/collection_Comparison_bg.bmp", comparisonBack);
  const char* tiles[] = {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd", "bg"};
  const int masks[] = {1 | 2, 2, 4 | 2, 1, 4, 1 | 8, 8, 4 | 8, 0};
  for (int i = 0; i < 9; ++i) {
    ok = ok && Put(basic + "/sysbox_comparison_" + tiles[i] + ".bmp", ComparisonTile(masks[i]));
  }
  ok = ok && Put(interface + "/empty_card_slot.bmp", CardSlot(true));
  ok = ok && Put(interface + "/disable_card_slot.bmp", CardSlot(false));
  ok = ok && Put(basic + "/comparison_empty_card_slot.bmp", CardSlot(true));
  ok = ok && Put(basic + "/comparison_disable_card_slot.bmp", CardSlot(false));
  const char* looks[] = {"out", "over", "press", "disable"};
  const uint32_t lookFaces[] = {0xDCE2EE, 0xF0F4FC, 0xB8C4DE, 0xC8C8C8};
  const char* pieces[] = {"left", "mid", "right"};
  for (int look = 0; look < 4; ++look) {
    for (int piece = 0; piece < 3; ++piece) {
      ok = ok && Put(basic + "/btn_" + looks[look] + "_" + pieces[piece] + ".bmp", ButtonPiece(piece, lookFaces[look]));
    }
  }
  ok = ok && Put(collection + "/knife.bmp", Knife(75, 100));
  ok = ok && Put(items + "/knife.bmp", Knife(24, 24));
  return ok;
}
