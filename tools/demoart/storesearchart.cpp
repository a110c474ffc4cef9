#include "storesearchart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kFindArtWidth = 40;
constexpr int kFindArtHeight = 18;
constexpr uint32_t kFindArtRim = 0x5A4632;
constexpr uint32_t kFindArtInk = 0x2A1E10;
constexpr int kMarkArtSize = 12;
constexpr uint32_t kMarkArtKey = 0xFF00FF;
constexpr uint32_t kMarkArtBag = 0xE8A030;

// A framed face in the state's colour with the word centred (a pixel lower when pressed).
std::vector<uint32_t> FindArtButton(int state) {
  const uint32_t faces[] = {0xF0E2C4, 0xF8D890, 0xD8C49C};
  std::vector<uint32_t> argb(static_cast<size_t>(kFindArtWidth) * kFindArtHeight);
  for (int y = 0; y < kFindArtHeight; ++y) {
    for (int x = 0; x < kFindArtWidth; ++x) {
      const bool rim = x == 0 || y == 0 || x == kFindArtWidth - 1 || y == kFindArtHeight - 1;
      argb[static_cast<size_t>(y) * kFindArtWidth + x] = 0xFF000000u | (rim ? kFindArtRim : faces[state]);
    }
  }
  const std::string word = "FIND";
  const int left = (kFindArtWidth - demoart::PixelTextWidth(word, 1)) / 2;
  const int top = (kFindArtHeight - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < kFindArtWidth && y < kFindArtHeight)
      argb[static_cast<size_t>(y) * kFindArtWidth + x] = 0xFF000000u | kFindArtInk;
  });
  return argb;
}

// A round bag with a knot, outlined, on the key colour.
std::vector<uint32_t> StoreMarkArt() {
  std::vector<uint32_t> argb(static_cast<size_t>(kMarkArtSize) * kMarkArtSize, 0xFF000000u | kMarkArtKey);
  for (int y = 0; y < kMarkArtSize; ++y) {
    for (int x = 0; x < kMarkArtSize; ++x) {
      const int dx = x - kMarkArtSize / 2, dy = y - 7;
      const int d = dx * dx + dy * dy;
      uint32_t colour = kMarkArtKey;
      if (d <= 16) colour = kMarkArtBag;
      else if (d <= 25) colour = kFindArtInk;
      if (y <= 2 && dx >= -1 && dx <= 1) colour = kFindArtInk;
      argb[static_cast<size_t>(y) * kMarkArtSize + x] = 0xFF000000u | colour;
    }
  }
  return argb;
}

}  // namespace

bool WriteStoreSearchArt(const std::string& interface) {
  const char* const looks[] = {"btn_find.bmp", "btn_find_a.bmp", "btn_find_b.bmp"};
  bool ok = true;
  for (int state = 0; state < 3; ++state) {
    ok = ok && demoart::Write(interface + "/" + looks[state],
                              kestest::MakeBmp24(kFindArtWidth, kFindArtHeight, FindArtButton(state)));
  }
  const std::string basic = interface + "/basic_interface";
  return ok && plat::CreateDirectories(basic) &&
         demoart::Write(basic + "/search_store.bmp", kestest::MakeBmp24(kMarkArtSize, kMarkArtSize, StoreMarkArt()));
}
