// The launcher's pictures: square icons that carry two letters on their colour, an amber corner for
// the new variants, and a dark translucent panel behind them.
#include "menuiconart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kMenuArtIcon = 38;
constexpr int kMenuArtButtonW = 56, kMenuArtButtonH = 16;
constexpr int kMenuArtPanelW = 220, kMenuArtPanelH = 184;
constexpr uint32_t kMenuArtRim = 0x1C2A44;
constexpr uint32_t kMenuArtInk = 0xFFFFFF;
// Amber rather than red: the walk looks for red glows over the field.
constexpr uint32_t kMenuArtNew = 0xE0B040;

struct MenuArtIcon {
  const char* name;
  const char* word;
  uint32_t face;
  bool hasNew;
};
constexpr MenuArtIcon kMenuArtIcons[] = {
    {"status", "ST", 0x3A5AB0, true},      {"equip", "EQ", 0x4A6FB0, false},  {"item", "IT", 0xA0703A, true},
    {"skill", "SK", 0x4A8C5C, true},       {"party", "PT", 0x8C4A8C, false},  {"guild", "GD", 0x7A5A2A, false},
    {"battle", "BF", 0x8C6A3A, false},     {"quest", "QS", 0x9A6A5A, false},  {"map", "MP", 0x3A8C8C, false},
    {"navigation", "NV", 0x2A7A5A, false}, {"option", "OP", 0x5A5A6A, false}, {"bank", "BN", 0xB09A2A, false},
    {"rec", "RC", 0x9A5A8A, false},        {"mail", "ML", 0x6A8CB0, true},    {"achievement", "AC", 0xB0903A, true},
    {"tip", "TP", 0x5A8AA0, false},        {"shop", "CS", 0xC06A9A, false},   {"keyboard", "KB", 0x6A6A9A, false},
    {"attendance", "AT", 0x4AA07A, false},
};

uint32_t MenuArtShade(uint32_t colour, int state) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int c = static_cast<int>((colour >> shift) & 0xFF);
    c = state == 1 ? c + (255 - c) / 3 : state == 2 ? c * 2 / 3 : c;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

std::vector<uint32_t> MenuArtFace(int w, int h, const std::string& word, uint32_t face, int state, bool fresh) {
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  const uint32_t fill = MenuArtShade(face, state);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool corner = fresh && x >= w - 10 && y < 10;
      argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | (rim ? kMenuArtRim : corner ? kMenuArtNew : fill);
    }
  }
  const int left = (w - demoart::PixelTextWidth(word, 1)) / 2;
  const int top = (h - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | kMenuArtInk;
  });
  return argb;
}

std::vector<uint32_t> MenuArtPanel() {
  std::vector<uint32_t> argb(static_cast<size_t>(kMenuArtPanelW) * kMenuArtPanelH);
  for (int y = 0; y < kMenuArtPanelH; ++y) {
    for (int x = 0; x < kMenuArtPanelW; ++x) {
      const bool rim = x == 0 || y == 0 || x == kMenuArtPanelW - 1 || y == kMenuArtPanelH - 1;
      argb[static_cast<size_t>(y) * kMenuArtPanelW + x] = rim ? 0xFF6A7A9Au : 0xC0202A3Au;
    }
  }
  return argb;
}

}  // namespace

bool WriteMenuIconArt(const std::string& interface) {
  const std::string dir = interface + "/menu_icon";
  bool ok = plat::CreateDirectories(dir);
  auto bmp = [&](const std::string& file, int w, int h, const std::vector<uint32_t>& argb) {
    ok = ok && demoart::Write(dir + "/" + file, kestest::MakeBmp24(w, h, argb));
  };
  for (const MenuArtIcon& icon : kMenuArtIcons) {
    const std::string base = std::string("bt_") + icon.name;
    bmp(base + ".bmp", kMenuArtIcon, kMenuArtIcon,
        MenuArtFace(kMenuArtIcon, kMenuArtIcon, icon.word, icon.face, 0, false));
    bmp(base + "_press.bmp", kMenuArtIcon, kMenuArtIcon,
        MenuArtFace(kMenuArtIcon, kMenuArtIcon, icon.word, icon.face, 2, false));
    if (!icon.hasNew) continue;
    bmp(base + "_new.bmp", kMenuArtIcon, kMenuArtIcon,
        MenuArtFace(kMenuArtIcon, kMenuArtIcon, icon.word, icon.face, 1, true));
    bmp(base + "_new_press.bmp", kMenuArtIcon, kMenuArtIcon,
        MenuArtFace(kMenuArtIcon, kMenuArtIcon, icon.word, icon.face, 2, true));
  }
  struct MenuArtButton {
    const char* stem;
    const char* word;
    bool fresh;
  };
  constexpr MenuArtButton kButtons[] = {
      {"bt_menu", "MENU", false}, {"bt_menu_new", "MENU", true}, {"bt_menu_close", "CLOSE", false}};
  const char* const looks[] = {"_normal.bmp", "_over.bmp", "_press.bmp"};
  for (const MenuArtButton& button : kButtons) {
    for (int state = 0; state < 3; ++state) {
      bmp(std::string(button.stem) + looks[state], kMenuArtButtonW, kMenuArtButtonH,
          MenuArtFace(kMenuArtButtonW, kMenuArtButtonH, button.word, 0x3A4A6A, state, button.fresh));
    }
  }
  ok = ok &&
       demoart::Write(dir + "/bg_menu.tga", kestest::MakeTga(kMenuArtPanelW, kMenuArtPanelH, 32, MenuArtPanel(), true));
  // The mini-party cards that stand below the launcher: a faint layer, denser as it is laid thrice.
  constexpr int kCardW = 174, kCardH = 52;
  std::vector<uint32_t> card(static_cast<size_t>(kCardW) * kCardH, 0x50182030u);
  for (int x = 0; x < kCardW; ++x) card[static_cast<size_t>(kCardH - 1) * kCardW + x] = 0xA06A7A9Au;
  ok = ok && plat::CreateDirectories(interface + "/renewalparty") &&
       demoart::Write(interface + "/renewalparty/img_partymini_bg.tga",
                      kestest::MakeTga(kCardW, kCardH, 32, card, true));
  return ok;
}
