// The companion windows: a parchment face with the title band left plain, the column of the eight
// combat values at the left with their names (the window writes the numbers at their right edge)
// and ruled rows where the other values are written; buttons with a short word, lighter under
// the pointer and darker when pressed. The skills' icons, one mark each on a pale cell: Healing
// Hands a green cross, Urgent Escape a pair of swift strokes, Brain Surgery a pink brain's curl,
// Bash a fist's block and Magnum Break a burst.
#include "companionart.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "figure.h"
#include "flatpicture.h"
#include "platform/files.h"

namespace {

using demoart::FlatPicture;
using demoart::PutFlat;

constexpr uint32_t kCompanionInk = 0x2A2838;
constexpr uint32_t kCompanionRim = 0x7A6848;
constexpr int kCompanionFaceW = 280, kCompanionFaceH = 260;
constexpr int kCompanionTitleH = 17;
constexpr int kCompanionButtonW = 42, kCompanionButtonH = 20;
constexpr int kCompanionIcon = 24;

FlatPicture CompanionFace() {
  FlatPicture p(kCompanionFaceW, kCompanionFaceH, 0xF4ECD8);
  p.Fill(0, 0, kCompanionFaceW, kCompanionTitleH, 0x6F86B4);
  // The combat column: a name a row, where the window writes the value right-aligned at x 79 from
  // y 24 in steps of 18 (attack speed last).
  const char* names[] = {"ATK", "MATK", "HIT", "CRIT", "DEF", "MDEF", "FLEE", "ASPD"};
  p.Fill(4, 21, 86, 167, 0xFBF6E8);
  p.Frame(3, 20, 87, 168, kCompanionRim);
  for (int row = 0; row < 8; ++row) {
    const int top = 22 + 18 * row;
    if (row > 0) p.Fill(6, top - 1, 84, top, 0xE6D8BA);
    p.Text(names[row], 8, top + 4, kCompanionInk);
  }
  for (int y = 40; y < 200; y += 26) p.Fill(98, y, kCompanionFaceW - 8, y + 1, 0xD8C8A4);
  p.Frame(0, 0, kCompanionFaceW, kCompanionFaceH, kCompanionRim);
  return p;
}

FlatPicture CompanionButton(const std::string& word, int state) {
  const uint32_t faces[] = {0xE4EAF6, 0xFFF0C8, 0xB8C4DE};
  FlatPicture p(kCompanionButtonW, kCompanionButtonH, faces[state]);
  p.Frame(0, 0, kCompanionButtonW, kCompanionButtonH, 0x42506E);
  const int x = (kCompanionButtonW - demoart::PixelTextWidth(word, 1)) / 2;
  const int y = (kCompanionButtonH - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  p.Text(word, x, y, kCompanionInk);
  return p;
}

// A pale cell with a rim, and the mark that `inside` draws on it.
template <typename Mark>
FlatPicture CompanionIcon(uint32_t cell, uint32_t mark, Mark inside) {
  FlatPicture p(kCompanionIcon, kCompanionIcon, cell);
  for (int y = 0; y < kCompanionIcon; ++y) {
    for (int x = 0; x < kCompanionIcon; ++x) {
      if (inside(x + 0.5f, y + 0.5f)) p.Fill(x, y, x + 1, y + 1, mark);
    }
  }
  p.Frame(0, 0, kCompanionIcon, kCompanionIcon, kCompanionRim);
  return p;
}

}  // namespace

bool WriteCompanionArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface/", items = interface + "/item/";
  if (!plat::CreateDirectories(basic) || !plat::CreateDirectories(items)) return false;
  bool ok = PutFlat(basic + "homuninfo_bg.bmp", CompanionFace());
  const struct {
    const char* name;
    const char* word;
  } buttons[] = {
      {"btn_del", "DEL"}, {"btn_skill", "SKILL"}, {"btn_feed", "FEED"}, {"btn_rewrite", "NAME"}, {"btn_fired", "FIRE"}};
  const char* suffixes[] = {".bmp", "_a.bmp", "_b.bmp"};
  for (const auto& button : buttons) {
    for (int state = 0; state < 3; ++state) {
      ok = ok && PutFlat(interface + "/" + button.name + suffixes[state], CompanionButton(button.word, state));
    }
  }
  const float c = kCompanionIcon / 2.0f;
  ok = ok && PutFlat(items + "hlif_heal.bmp", CompanionIcon(0xEAF6EA, 0x38B050, [&](float x, float y) {
                       return (std::abs(x - c) < 2.5f && std::abs(y - c) < 8) ||
                              (std::abs(y - c) < 2.5f && std::abs(x - c) < 8);
                     }));
  ok = ok && PutFlat(items + "hlif_avoid.bmp", CompanionIcon(0xE8F0FA, 0x4070C0, [&](float x, float y) {
                       const float d = y - (x - c) * 0.6f;
                       return x > 4 && x < 20 && (std::abs(d - 8) < 1.5f || std::abs(d - 14) < 1.5f);
                     }));
  ok = ok && PutFlat(items + "hlif_brain.bmp", CompanionIcon(0xFAEEF2, 0xD06A8A, [&](float x, float y) {
                       const float r = std::hypot(x - c, y - c);
                       return r < 8 && (r > 6 || std::abs(std::sin(r * 1.6f + x * 0.3f)) < 0.35f);
                     }));
  ok = ok && PutFlat(items + "ms_bash.bmp", CompanionIcon(0xF4ECE0, 0x8A5A3A, [&](float x, float y) {
                       return x > 6 && x < 18 && y > 7 && y < 17;
                     }));
  return ok && PutFlat(items + "ms_magnum.bmp", CompanionIcon(0xFAF0E0, 0xE07020, [&](float x, float y) {
                         const float a = std::atan2(y - c, x - c), r = std::hypot(x - c, y - c);
                         return r < 4 + 5 * std::abs(std::cos(a * 4));
                       }));
}
