// The shortcut bar's pictures: a slate row with nine sunken wells where the icons sit, a small set
// box in two colours, and plus and minus buttons lighter under the mouse and darker when pressed.
#include "shortcutart.h"

#include <cstdint>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kBarFace = 0xC8D0E0;
constexpr uint32_t kBarRim = 0x6A7896;
constexpr uint32_t kWellFace = 0xF4F6FA;
constexpr uint32_t kWellRim = 0x8A96B0;

struct BarPicture {
  BarPicture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Box(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1 && x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = colour;
    }
  }
  void Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
    Box(x0, y0, x1, y0 + 1, colour);
    Box(x0, y1 - 1, x1, y1, colour);
    Box(x0, y0, x0 + 1, y1, colour);
    Box(x1 - 1, y0, x1, y1, colour);
  }
  int width, height;
  std::vector<uint32_t> pixels;
};

bool PutBar(const std::string& path, const BarPicture& p) {
  std::vector<uint32_t> argb(p.pixels.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.pixels[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

BarPicture RowFrame() {
  BarPicture row(290, 33, kBarFace);
  row.Frame(0, 0, 290, 33, kBarRim);
  for (int c = 0; c < 9; ++c) {
    const int x = 16 + 29 * c;
    row.Box(x - 1, 3, x + 25, 29, kWellFace);
    row.Frame(x - 1, 3, x + 25, 29, kWellRim);
  }
  return row;
}

// The quick slot window: two wells at x 5 and 34 and a plain grip on the right, where it is dragged.
BarPicture QuickSlotFrame() {
  BarPicture frame(77, 34, kBarFace);
  frame.Frame(0, 0, 77, 34, kBarRim);
  for (int s = 0; s < 2; ++s) {
    const int x = 5 + 29 * s;
    frame.Box(x - 1, 4, x + 25, 30, kWellFace);
    frame.Frame(x - 1, 4, x + 25, 30, kWellRim);
  }
  for (int y = 8; y < 27; y += 4) frame.Box(64, y, 72, y + 1, kBarRim);
  return frame;
}

// A 12 x 12 button: a square with a bar (and a post for plus) in the rim colour.
BarPicture StepButton(bool plus, uint32_t face) {
  BarPicture b(12, 12, face);
  b.Frame(0, 0, 12, 12, kBarRim);
  b.Box(3, 5, 9, 7, kBarRim);
  if (plus) b.Box(5, 3, 7, 9, kBarRim);
  return b;
}

BarPicture SetBox(uint32_t face) {
  BarPicture b(10, 26, face);
  b.Frame(0, 0, 10, 26, kBarRim);
  return b;
}

BarPicture FallbackIcon() {
  BarPicture icon(24, 24, 0xE0C8F0);
  icon.Frame(0, 0, 24, 24, 0x7A4AA0);
  icon.Box(10, 4, 14, 20, 0x7A4AA0);
  return icon;
}

// The red potion the demo's bar holds first: a round red flask with a cork.
BarPicture PotionIcon() {
  BarPicture icon(24, 24, 0xFF00FF);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const int dx = x - 12, dy = y - 14;
      if (dx * dx + dy * dy <= 64) icon.pixels[static_cast<size_t>(y) * 24 + x] = 0xD02020;
    }
  }
  icon.Box(10, 2, 14, 7, 0xA07040);
  icon.Box(9, 11, 11, 13, 0xFFC0C0);
  return icon;
}

}  // namespace

bool WriteShortcutArt(const std::string& interface) {
  const std::string bar = interface + "/Shortcut";
  const std::string items = interface + "/item";
  if (!plat::CreateDirectories(bar) || !plat::CreateDirectories(items)) return false;
  bool ok = PutBar(bar + "/shortcut_frame.bmp", RowFrame());
  const char* states[] = {"normal", "over", "press", "disable"};
  const uint32_t faces[] = {0xE4EAF6, 0xFFF4D0, 0xB8C4DE, 0xA0A4AC};
  for (int i = 0; i < 4; ++i) {
    ok = ok && PutBar(bar + "/btn_plus_" + states[i] + ".bmp", StepButton(true, faces[i]));
    if (i < 3) ok = ok && PutBar(bar + "/btn_minus_" + states[i] + ".bmp", StepButton(false, faces[i]));
  }
  ok = ok && PutBar(interface + "/shortcut_1_bts.bmp", SetBox(0xB8C4DE));
  ok = ok && PutBar(interface + "/shortcut_2_bts.bmp", SetBox(0xE8C878));
  ok = ok && PutBar(items + "/am_berserkpitcher.bmp", FallbackIcon());
  ok = ok && PutBar(items + "/red_potion.bmp", PotionIcon());
  ok = ok && plat::CreateDirectories(interface + "/basic_interface") &&
       PutBar(interface + "/basic_interface/quickslot.bmp", QuickSlotFrame());
  return ok;
}
