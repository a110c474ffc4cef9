#include "riveroart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kRiveroArtRim = 0x6A4A3A;
constexpr uint32_t kRiveroArtInk = 0x2A1A10;
constexpr uint32_t kRiveroArtKey = 0xFF00FF;

struct RiveroArtPicture {
  int width;
  int height;
  std::vector<uint32_t> argb;
  RiveroArtPicture(int w, int h, uint32_t fill)
      : width(w), height(h), argb(static_cast<size_t>(w) * h, 0xFF000000u | fill) {}
  void Set(int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | colour;
  }
  void Fill(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, colour);
  }
  void Rim(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int x = x0; x < x1; ++x) Set(x, y0, colour), Set(x, y1 - 1, colour);
    for (int y = y0; y < y1; ++y) Set(x0, y, colour), Set(x1 - 1, y, colour);
  }
  void Caption(const std::string& text, uint32_t colour) {
    const int left = (width - demoart::PixelTextWidth(text, 1)) / 2;
    const int top = (height - demoart::kGlyphHeight) / 2;
    demoart::DrawPixelText(text, left, top, 1, [&](int x, int y) { Set(x, y, colour); });
  }
  std::vector<uint8_t> Bmp() const { return kestest::MakeBmp24(width, height, argb); }
};

// A warm frame with the slots' tray and the list's place at the right.
RiveroArtPicture RiveroArtBackground() {
  RiveroArtPicture p(400, 250, 0xF2E2CC);
  p.Rim(0, 0, 400, 250, kRiveroArtRim);
  p.Fill(1, 1, 399, 17, 0xB88A60);
  p.Fill(20, 140, 210, 215, 0xE4CCAA);
  p.Rim(20, 140, 210, 215, kRiveroArtRim);
  p.Rim(240, 16, 392, 222, kRiveroArtRim);
  return p;
}

// A word button: lighter hovered, darker pressed, grey disabled.
RiveroArtPicture RiveroArtButton(const std::string& word, int width, int look) {
  const uint32_t faces[] = {0xF0D8B0, 0xFFEBC8, 0xD0B088, 0xD8D8D8};
  RiveroArtPicture p(width, 20, faces[look]);
  p.Rim(0, 0, width, 20, look == 3 ? 0x909090 : kRiveroArtRim);
  p.Caption(word, look == 3 ? 0x909090 : kRiveroArtInk);
  return p;
}

RiveroArtPicture RiveroArtShadow() {
  RiveroArtPicture p(32, 18, kRiveroArtKey);
  p.Fill(4, 6, 28, 14, 0xC8B090);
  return p;
}

RiveroArtPicture RiveroArtNotify() {
  RiveroArtPicture p(14, 14, kRiveroArtKey);
  p.Fill(2, 2, 12, 12, 0xE04020);
  p.Fill(6, 4, 8, 9, 0xFFFFFF);
  p.Fill(6, 10, 8, 12, 0xFFFFFF);
  return p;
}

}  // namespace

bool WriteRiveroBoxArt(const std::string& interface) {
  const std::string folder = interface + "/rivero";
  bool ok = plat::CreateDirectories(folder);
  ok = ok && demoart::Write(folder + "/bg_rivero.bmp", RiveroArtBackground().Bmp());
  const char* looks[] = {"_out.bmp", "_over.bmp", "_press.bmp", "_dis.bmp"};
  for (int look = 0; look < 4; ++look) {
    ok = ok && demoart::Write(folder + "/btn_cancel" + looks[look], RiveroArtButton("CANCEL", 56, look).Bmp());
    ok = ok && demoart::Write(folder + "/btn_make" + looks[look], RiveroArtButton("MAKE", 48, look).Bmp());
    ok = ok && demoart::Write(folder + "/btn_moveitem" + looks[look], RiveroArtButton(">", 24, look).Bmp());
  }
  ok = ok && demoart::Write(folder + "/shadow_item_off.bmp", RiveroArtShadow().Bmp());
  ok = ok && demoart::Write(folder + "/icon_notify.bmp", RiveroArtNotify().Bmp());
  ok = ok && demoart::Write(folder + "/list_selected_item.bmp", RiveroArtPicture(100, 30, 0xF8E0B8).Bmp());
  return ok;
}
