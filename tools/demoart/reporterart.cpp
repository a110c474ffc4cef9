#include "reporterart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kReporterArtRim = 0x3A4668;
constexpr uint32_t kReporterArtInk = 0x18203A;

struct ReporterArtPicture {
  int width;
  int height;
  std::vector<uint32_t> argb;
  ReporterArtPicture(int w, int h, uint32_t fill)
      : width(w), height(h), argb(static_cast<size_t>(w) * h, 0xFF000000u | fill) {}
  void Set(int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | colour;
  }
  void Rim(uint32_t colour) {
    for (int x = 0; x < width; ++x) Set(x, 0, colour), Set(x, height - 1, colour);
    for (int y = 0; y < height; ++y) Set(0, y, colour), Set(width - 1, y, colour);
  }
  void Caption(const std::string& text, uint32_t colour) {
    const int left = (width - demoart::PixelTextWidth(text, 1)) / 2;
    const int top = (height - demoart::kGlyphHeight) / 2;
    demoart::DrawPixelText(text, left, top, 1, [&](int x, int y) { Set(x, y, colour); });
  }
  std::vector<uint8_t> Bmp() const { return kestest::MakeBmp24(width, height, argb); }
};

// The switch: a grey "PICK" while off, a lit one while on.
ReporterArtPicture ReporterArtSwitch(bool on) {
  ReporterArtPicture p(42, 20, on ? 0xF0B040 : 0xC8CCD8);
  p.Rim(kReporterArtRim);
  p.Caption(on ? "ON" : "PICK", kReporterArtInk);
  return p;
}

// A cross in a small box; the hover look is darker.
ReporterArtPicture ReporterArtCross(uint32_t colour) {
  ReporterArtPicture p(11, 11, 0xF4F4F4);
  p.Rim(kReporterArtRim);
  for (int i = 2; i < 9; ++i) p.Set(i, i, colour), p.Set(10 - i, i, colour);
  return p;
}

ReporterArtPicture ReporterArtOkDisabled() {
  ReporterArtPicture p(42, 20, 0xD8D8D8);
  p.Rim(0x909090);
  p.Caption("OK", 0x909090);
  return p;
}

}  // namespace

bool WriteReporterArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  bool ok = plat::CreateDirectories(basic);
  ok = ok && demoart::Write(interface + "/btn_q_active.bmp", ReporterArtSwitch(false).Bmp());
  ok = ok && demoart::Write(interface + "/btn_q_active_a.bmp", ReporterArtSwitch(true).Bmp());
  ok = ok && demoart::Write(interface + "/btn_ok_c.bmp", ReporterArtOkDisabled().Bmp());
  ok = ok && demoart::Write(basic + "/que_close_on.bmp", ReporterArtCross(0xC04030).Bmp());
  ok = ok && demoart::Write(basic + "/que_close_off.bmp", ReporterArtCross(0x701810).Bmp());
  return ok;
}
