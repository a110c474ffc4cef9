#include "basicbarart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kBarArtSide = 26;
constexpr int kBarArtHeight = 24;
constexpr uint32_t kBarArtRim = 0x2C3A5C;
constexpr uint32_t kBarArtInk = 0xFFFFFF;

struct BarArtButton {
  const char* folder;
  const char* stem;
  const char* suffixes[3];
  const char* word;
  uint32_t face;
};
// The bar's pictures with the word each carries and its colour.
constexpr BarArtButton kBarArtButtons[] = {
    {"basic_interface", "info", {"1", "2", "3"}, "EQ", 0x4A6FB0},
    {"basic_interface", "skill", {"1", "2", "3"}, "SK", 0x4A8C5C},
    {"basic_interface", "item", {"1", "2", "3"}, "IT", 0xA0703A},
    {"basic_interface", "map", {"1", "2", "3"}, "MP", 0x3A8C8C},
    {"basic_interface", "party", {"1", "2", "3"}, "PT", 0x8C4A8C},
    {"basic_interface", "guild", {"1", "2", "3"}, "GD", 0x7A5A2A},
    {"basic_interface", "quest", {"1", "2", "3"}, "QS", 0xB04A4A},
    {"basic_interface", "option", {"1", "2", "3"}, "OP", 0x5A5A6A},
    {"basic_interface", "booking", {"1", "2", "3"}, "BK", 0x4A7A9C},
    {"replay_interface", "rec", {"1", "2", "3"}, "RC", 0xC03030},
    {"basic_interface", "btn_battle_field", {"1", "2", "3"}, "BF", 0x9C5A2A},
    {"navigation_interface", "btn_Navigation", {"_a", "_b", "_c"}, "NV", 0x2A7A5A},
    {"basic_interface", "btn_bank", {"_a", "_b", "_c"}, "BN", 0xB09A2A},
    {"basic_interface", "btn_status", {"_a", "_b", "_c"}, "ST", 0x3A5AB0},
    {"basic_interface/ksdexsystem/renewal", "mail", {"_1", "_2", "_3"}, "ML", 0x6A8CB0},
    {"KS_menu_icon", "achievement", {"_1", "_2", "_3"}, "AC", 0xB0903A},
};

// Lighter for hover, darker for pressed.
uint32_t BarArtShade(uint32_t colour, int state) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int c = static_cast<int>((colour >> shift) & 0xFF);
    c = state == 1 ? c + (255 - c) / 3 : state == 2 ? c * 2 / 3 : c;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

std::vector<uint32_t> BarArtFace(int width, int height, const std::string& word, uint32_t face, int state) {
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
  const uint32_t fill = BarArtShade(face, state);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool rim = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | (rim ? kBarArtRim : fill);
    }
  }
  const int left = (width - demoart::PixelTextWidth(word, 1)) / 2;
  const int top = (height - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | kBarArtInk;
  });
  return argb;
}

}  // namespace

bool WriteBasicBarArt(const std::string& interface) {
  bool ok = true;
  for (const BarArtButton& button : kBarArtButtons) {
    const std::string dir = interface + "/" + button.folder;
    ok = ok && plat::CreateDirectories(dir);
    for (int state = 0; state < 3; ++state) {
      ok = ok &&
           demoart::Write(dir + "/" + button.stem + button.suffixes[state] + ".bmp",
                          kestest::MakeBmp24(kBarArtSide, kBarArtHeight,
                                             BarArtFace(kBarArtSide, kBarArtHeight, button.word, button.face, state)));
    }
  }
  // The game settings' close button.
  constexpr int kCloseW = 42, kCloseH = 20;
  const char* const closeSuffixes[] = {"", "_a", "_b"};
  for (int state = 0; state < 3; ++state) {
    ok = ok &&
         demoart::Write(interface + "/btn_close" + closeSuffixes[state] + ".bmp",
                        kestest::MakeBmp24(kCloseW, kCloseH, BarArtFace(kCloseW, kCloseH, "CLOSE", 0x5A6A8C, state)));
  }
  return ok;
}
