#include "illustart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "support/image_writers.h"

namespace {

constexpr int kIllustArtWidth = 120;
constexpr int kIllustArtHeight = 160;
constexpr uint32_t kIllustArtKey = 0xFF00FF;  // the windows leave this colour out

// Palette of the portrait's shapes.
enum : uint8_t {
  kIllustClear = demoart::kClear,
  kIllustLine = demoart::kLine,
  kIllustRobe,
  kIllustSkin,
  kIllustHair,
  kIllustTrim
};
constexpr uint32_t kIllustColours[] = {kIllustArtKey, 0x1C1830, 0x3A6EA8, 0xF0C8A0, 0x8A4A2A, 0xE8C060};

std::vector<uint32_t> IllustArtPortrait() {
  demoart::Grid<uint8_t> g(kIllustArtWidth, kIllustArtHeight, kIllustClear);
  g.Ellipse(60, 150, 52, 46, kIllustRobe);  // shoulders
  g.Box(50, 86, 70, 112, kIllustSkin);      // neck
  g.Ellipse(60, 62, 30, 36, kIllustHair);   // hair behind the face
  g.Ellipse(60, 68, 24, 28, kIllustSkin);   // face
  g.Box(36, 34, 84, 50, kIllustHair);       // fringe
  g.Box(44, 112, 76, 118, kIllustTrim);     // collar
  g.Ellipse(51, 68, 3, 4, kIllustLine);     // eyes
  g.Ellipse(69, 68, 3, 4, kIllustLine);
  g.Box(54, 84, 66, 86, kIllustLine);  // mouth
  demoart::Outline(g);
  std::vector<uint32_t> argb(g.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | kIllustColours[g.cells[i]];
  return argb;
}

}  // namespace

bool WriteIllustArt(const std::string& interface) {
  const std::string folder = interface + "/Illust";
  return plat::CreateDirectories(folder) &&
         demoart::Write(folder + "/maren.bmp",
                        kestest::MakeBmp24(kIllustArtWidth, kIllustArtHeight, IllustArtPortrait()));
}
