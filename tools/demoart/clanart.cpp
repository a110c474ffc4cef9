#include "clanart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kClanArtKey = 0xFF00FF;  // the windows leave this colour out

enum : uint8_t {
  kClanArtClear = demoart::kClear,
  kClanArtLine = demoart::kLine,
  kClanArtField,
  kClanArtSun,
  kClanArtHill
};
constexpr uint32_t kClanArtColours[] = {kClanArtKey, 0x1C1830, 0x3A6EA8, 0xF0C040, 0x4E8A3A};

std::vector<uint32_t> ClanArtPixels(const demoart::Grid<uint8_t>& g) {
  std::vector<uint32_t> argb(g.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | kClanArtColours[g.cells[i]];
  return argb;
}

// A shield of blue sky with the rising sun over a green hill.
demoart::Grid<uint8_t> ClanArtShield(int w, int h) {
  demoart::Grid<uint8_t> g(w, h, kClanArtClear);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  g.Box(0, 0, fw, fh * 0.55f, kClanArtField);
  g.Ellipse(fw / 2, fh * 0.55f, fw / 2, fh * 0.45f, kClanArtField);
  g.Ellipse(fw / 2, fh * 0.55f, fw * 0.22f, fh * 0.22f, kClanArtSun);
  // The hill covers the shield's lower part only.
  g.Where(
      [&](float x, float y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x);
        return y > fh * 0.62f && g.cells[at] != kClanArtClear;
      },
      kClanArtHill);
  demoart::Outline(g);
  return g;
}

bool ClanArtPut(const std::string& path, const demoart::Grid<uint8_t>& g) {
  return demoart::Write(path, kestest::MakeBmp24(g.width, g.height, ClanArtPixels(g)));
}

}  // namespace

bool WriteClanArt(const std::string& interface) {
  const std::string clan = interface + "/clan_system";
  if (!plat::CreateDirectories(clan)) return false;
  constexpr int kEmblemSide = 24, kIllustWidth = 150, kIllustHeight = 130;
  demoart::Grid<uint8_t> online(8, 8, kClanArtClear);
  online.Ellipse(4, 4, 3.5f, 3.5f, kClanArtHill);
  return ClanArtPut(clan + "/clan_emblem01.bmp", ClanArtShield(kEmblemSide, kEmblemSide)) &&
         ClanArtPut(clan + "/clan_illust01.bmp", ClanArtShield(kIllustWidth, kIllustHeight)) &&
         ClanArtPut(interface + "/basic_interface/grp_online.bmp", online);
}
