#include "skilltreeart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kSkillArtRim = 0x4A5878;
constexpr uint32_t kSkillArtInk = 0x18203A;
constexpr int kSkillArtBarTop = 20;
constexpr int kSkillArtBarBottom = 32;
constexpr int kSkillArtCell = 24;
constexpr int kSkillArtRaise = 12;

struct SkillArtPicture {
  SkillArtPicture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Box(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1 && x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | colour;
    }
  }
  void Frame(uint32_t colour) {
    Box(0, 0, width, 1, colour);
    Box(0, height - 1, width, height, colour);
    Box(0, 0, 1, height, colour);
    Box(width - 1, 0, width, height, colour);
  }
  bool Put(const std::string& path) const { return demoart::Write(path, kestest::MakeBmp24(width, height, pixels)); }
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

// A bar piece: light above, the bar's slate below, its rim at the outer edge.
SkillArtPicture SkillArtBarPiece(int width, int height, bool top) {
  SkillArtPicture p(width, height, 0xFF000000u | 0xD6DCEA);
  p.Box(0, top ? height / 2 : 0, width, top ? height : height / 2, 0xB4C0DA);
  p.Box(0, top ? 0 : height - 1, width, top ? 1 : height, kSkillArtRim);
  return p;
}

SkillArtPicture SkillArtRaiseButton(uint32_t face) {
  SkillArtPicture p(kSkillArtRaise, kSkillArtRaise, 0xFF000000u | face);
  p.Frame(kSkillArtRim);
  p.Box(3, 5, 9, 7, kSkillArtInk);
  p.Box(5, 3, 7, 9, kSkillArtInk);
  return p;
}

SkillArtPicture SkillArtApplyButton(uint32_t face, int shift) {
  SkillArtPicture p(42, 20, 0xFF000000u | face);
  p.Frame(kSkillArtRim);
  const std::string caption = "APPLY";
  const int left = (p.width - demoart::PixelTextWidth(caption, 1)) / 2;
  demoart::DrawPixelText(caption, left, (p.height - demoart::kGlyphHeight) / 2 + shift, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height)
      p.pixels[static_cast<size_t>(y) * p.width + x] = 0xFF000000u | kSkillArtInk;
  });
  return p;
}

// The basic skill: a small open book on a warm ground.
SkillArtPicture SkillArtBasicIcon() {
  SkillArtPicture p(kSkillArtCell, kSkillArtCell, 0xFF000000u | 0xF0D890);
  p.Frame(0x8A6A30);
  p.Box(4, 7, 11, 18, 0xFFFFFF);
  p.Box(13, 7, 20, 18, 0xFFFFFF);
  p.Box(11, 6, 13, 19, 0x6A4A20);
  for (int row = 9; row < 17; row += 3) {
    p.Box(5, row, 10, row + 1, 0x7A8AB0);
    p.Box(14, row, 19, row + 1, 0x7A8AB0);
  }
  return p;
}

// The heal: a green cross on a pale ground.
SkillArtPicture SkillArtHealIcon() {
  SkillArtPicture p(kSkillArtCell, kSkillArtCell, 0xFF000000u | 0xEAF6EA);
  p.Frame(0x3A7A4A);
  p.Box(10, 4, 14, 20, 0x38B050);
  p.Box(4, 10, 20, 14, 0x38B050);
  return p;
}

// The guild's skills: a kestrel-brown banner on its pole, and a pair of spread wings.
SkillArtPicture SkillArtGuildBannerIcon() {
  SkillArtPicture p(kSkillArtCell, kSkillArtCell, 0xFF000000u | 0xDCE8F4);
  p.Frame(0x5A4A3A);
  p.Box(6, 3, 8, 21, 0x5A4A3A);
  p.Box(8, 4, 19, 13, 0xB0602A);
  p.Box(10, 6, 17, 11, 0xF0D890);
  return p;
}

SkillArtPicture SkillArtGuildWingsIcon() {
  SkillArtPicture p(kSkillArtCell, kSkillArtCell, 0xFF000000u | 0xDCE8F4);
  p.Frame(0x5A4A3A);
  for (int step = 0; step < 4; ++step) {
    p.Box(3 + step * 2, 8 + step, 11, 10 + step, 0xB0602A);
    p.Box(13, 8 + step, 21 - step * 2, 10 + step, 0xB0602A);
  }
  p.Box(11, 7, 13, 17, 0x5A4A3A);
  return p;
}

}  // namespace

bool WriteSkillTreeArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  const std::string items = interface + "/item";
  if (!plat::CreateDirectories(basic) || !plat::CreateDirectories(items)) return false;
  bool ok = SkillArtBarPiece(12, kSkillArtBarTop, true).Put(basic + "/skill_upbar_left.bmp");
  ok = ok && SkillArtBarPiece(12, kSkillArtBarTop, true).Put(basic + "/skill_upbar_right.bmp");
  ok = ok && SkillArtBarPiece(5, kSkillArtBarTop, true).Put(basic + "/skill_upbar_mid.bmp");
  ok = ok && SkillArtBarPiece(12, kSkillArtBarBottom, false).Put(basic + "/skill_botbar_left.bmp");
  ok = ok && SkillArtBarPiece(12, kSkillArtBarBottom, false).Put(basic + "/skill_botbar_right.bmp");
  ok = ok && SkillArtBarPiece(5, kSkillArtBarBottom, false).Put(basic + "/skill_botbar_mid.bmp");
  SkillArtPicture empty(kSkillArtCell, kSkillArtCell, 0xFF000000u | 0xE6E9F0);
  empty.Frame(0xB0B8C8);
  ok = ok && empty.Put(basic + "/no_skill.bmp");
  ok = ok && SkillArtRaiseButton(0xE4EAF6).Put(basic + "/skill_up_a.bmp");
  ok = ok && SkillArtRaiseButton(0xFFF4D0).Put(basic + "/skill_up_b.bmp");
  ok = ok && SkillArtRaiseButton(0xB8C4DE).Put(basic + "/skill_up_c.bmp");
  ok = ok && SkillArtApplyButton(0xE4EAF6, 0).Put(interface + "/btn_apply.bmp");
  ok = ok && SkillArtApplyButton(0xFFF4D0, 0).Put(interface + "/btn_apply_a.bmp");
  ok = ok && SkillArtApplyButton(0xB8C4DE, 1).Put(interface + "/btn_apply_b.bmp");
  ok = ok && SkillArtGuildBannerIcon().Put(items + "/gd_kestrel_banner.bmp");
  ok = ok && SkillArtGuildWingsIcon().Put(items + "/gd_kestrel_wings.bmp");
  ok = ok && SkillArtHealIcon().Put(items + "/al_heal.bmp");
  return ok && SkillArtBasicIcon().Put(items + "/nv_basic.bmp");
}
