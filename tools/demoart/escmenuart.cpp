#include "escmenuart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace {

constexpr int kEscArtWidth = 222;
constexpr int kEscArtHeight = 20;
constexpr uint32_t kEscArtRim = 0x3A4668;
constexpr uint32_t kEscArtInk = 0x18203A;

struct EscArtButton {
  const char* name;
  const char* caption;
};
// The names the menus ask for, with the words the demo's pictures carry.
constexpr EscArtButton kEscArtButtons[] = {
    {"esc_01", "CHARACTER SELECT"},
    {"esc_001", "GRAPHICS"},
    {"esc_08", "KEY SETTING"},
    {"esc_09", "EXIT"},
    {"esc_02", "CLOSE"},
    {"esc_05", "REVIVE HERE"},
    {"esc_10", "SAVE POINT"},
    {"esc_03", "EXIT"},
    {"esc_04", "RESTART"},
};

// A bar whose face runs from light at the top to the state's colour at the bottom, framed, with the
// caption centred (a pixel lower when pressed).
std::vector<uint32_t> EscArtBar(const std::string& caption, int state) {
  const uint32_t bottoms[] = {0xB4C2E0, 0xE8C878, 0x8C9CC0};
  std::vector<uint32_t> argb(static_cast<size_t>(kEscArtWidth) * kEscArtHeight);
  for (int y = 0; y < kEscArtHeight; ++y) {
    for (int x = 0; x < kEscArtWidth; ++x) {
      const bool rim = x == 0 || y == 0 || x == kEscArtWidth - 1 || y == kEscArtHeight - 1;
      const uint32_t face = y < kEscArtHeight / 2 ? 0xF2F4FA : bottoms[state];
      argb[static_cast<size_t>(y) * kEscArtWidth + x] = 0xFF000000u | (rim ? kEscArtRim : face);
    }
  }
  const int left = (kEscArtWidth - demoart::PixelTextWidth(caption, 1)) / 2;
  const int top = (kEscArtHeight - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(caption, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < kEscArtWidth && y < kEscArtHeight)
      argb[static_cast<size_t>(y) * kEscArtWidth + x] = 0xFF000000u | kEscArtInk;
  });
  return argb;
}

}  // namespace

bool WriteEscMenuArt(const std::string& interface) {
  bool ok = true;
  const char* const letters[] = {"a", "b", "c"};
  for (const EscArtButton& button : kEscArtButtons) {
    for (int state = 0; state < 3; ++state) {
      ok = ok && demoart::Write(interface + "/" + button.name + letters[state] + ".bmp",
                                kestest::MakeBmp24(kEscArtWidth, kEscArtHeight, EscArtBar(button.caption, state)));
    }
  }
  // The death dialog's panel: the message box's face with a darker rim.
  constexpr int kPanelW = 280, kPanelH = 143;
  std::vector<uint32_t> panel(static_cast<size_t>(kPanelW) * kPanelH);
  for (int y = 0; y < kPanelH; ++y) {
    for (int x = 0; x < kPanelW; ++x) {
      const bool rim = x == 0 || y == 0 || x == kPanelW - 1 || y == kPanelH - 1;
      panel[static_cast<size_t>(y) * kPanelW + x] = 0xFF000000u | (rim ? kEscArtRim : 0xE8ECF6);
    }
  }
  return ok && demoart::Write(interface + "/win_msgbox1.bmp", kestest::MakeBmp24(kPanelW, kPanelH, panel));
}
