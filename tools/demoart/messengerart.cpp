#include "messengerart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kMessengerArtKey = 0xFF00FF;
constexpr uint32_t kMessengerArtRim = 0x5A4A44;
constexpr uint32_t kMessengerArtInk = 0x2A2220;
constexpr int kMessengerArtButtonW = 24;
constexpr int kMessengerArtButtonH = 20;
constexpr int kMessengerArtFootH = 24;

struct MessengerArtPicture {
  MessengerArtPicture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Box(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1 && y < height; ++y) {
      for (int x = x0; x < x1 && x < width; ++x) {
        if (x >= 0 && y >= 0) pixels[static_cast<size_t>(y) * width + x] = colour;
      }
    }
  }
  void Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
    Box(x0, y0, x1, y0 + 1, colour);
    Box(x0, y1 - 1, x1, y1, colour);
    Box(x0, y0, x0 + 1, y1, colour);
    Box(x1 - 1, y0, x1, y1, colour);
  }
  void Text(const std::string& text, int x, int y, uint32_t colour) {
    demoart::DrawPixelText(text, x, y, 1, [&](int px, int py) { Box(px, py, px + 1, py + 1, colour); });
  }
  bool Put(const std::string& path) const {
    std::vector<uint32_t> opaque = pixels;
    for (uint32_t& p : opaque) p |= 0xFF000000u;
    return demoart::Write(path, kestest::MakeBmp24(width, height, opaque));
  }
  int width;
  int height;
  std::vector<uint32_t> pixels;
};

// A command button: a face by look (0 out, 1 over, 2 pressed, 3 greyed) with its letter.
MessengerArtPicture MessengerArtButton(int look, char letter) {
  const uint32_t faces[] = {0xE8DCD0, 0xF8ECB8, 0xC8B8A8, 0xC8C8C8};
  MessengerArtPicture p(kMessengerArtButtonW, kMessengerArtButtonH, faces[look]);
  p.Frame(0, 0, p.width, p.height, look == 3 ? 0x909090 : kMessengerArtRim);
  const std::string caption(1, letter);
  const int left = (p.width - demoart::PixelTextWidth(caption, 1)) / 2;
  p.Text(caption, left, (p.height - demoart::kGlyphHeight) / 2 + (look == 2 ? 1 : 0),
         look == 3 ? 0x909090 : kMessengerArtInk);
  return p;
}

MessengerArtPicture MessengerArtFoot(int width, bool edge) {
  MessengerArtPicture p(width, kMessengerArtFootH, 0xD8CCC0);
  p.Box(0, 0, width, 1, kMessengerArtRim);
  if (edge) p.Box(0, 0, 1, kMessengerArtFootH, kMessengerArtRim);
  return p;
}

// A round mark of that colour on the colour key.
MessengerArtPicture MessengerArtDot(int side, uint32_t colour) {
  MessengerArtPicture p(side, side, kMessengerArtKey);
  const int r = side / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const int dx = 2 * x + 1 - side;
      const int dy = 2 * y + 1 - side;
      if (dx * dx + dy * dy <= 4 * r * r - 4 * r) p.Box(x, y, x + 1, y + 1, colour);
    }
  }
  return p;
}

// The leader's crown: three points over a band.
MessengerArtPicture MessengerArtCrown() {
  MessengerArtPicture p(16, 12, kMessengerArtKey);
  p.Box(2, 7, 14, 11, 0x30B8F0);
  for (int x : {2, 7, 12}) p.Box(x, 2, x + 2, 7, 0x30B8F0);
  p.Frame(2, 7, 14, 11, 0x2060A0);
  return p;
}

}  // namespace

bool WriteMessengerArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  const std::string party = interface + "/renewalparty";
  if (!plat::CreateDirectories(basic) || !plat::CreateDirectories(party)) return false;
  bool ok = MessengerArtFoot(7, true).Put(basic + "/mesbtn_left.bmp");
  ok = ok && MessengerArtFoot(7, false).Put(basic + "/mesbtn_mid.bmp");
  ok = ok && MessengerArtFoot(7, false).Put(basic + "/mesbtn_right.bmp");
  // Mail, whisper, information, settings, remove, limit on and off, form, leave, invite.
  const char letters[] = "MWISXLUFQ+";
  for (int i = 0; i < 10; ++i) {
    const std::string stem = basic + "/mesbtn_0" + std::to_string(i + 1);
    ok = ok && MessengerArtButton(0, letters[i]).Put(stem + ".bmp");
    ok = ok && MessengerArtButton(1, letters[i]).Put(stem + "_a.bmp");
    ok = ok && MessengerArtButton(2, letters[i]).Put(stem + "_b.bmp");
    if (i == 0 || i == 2) ok = ok && MessengerArtButton(3, letters[i]).Put(stem + "_disable.bmp");
  }
  ok = ok && MessengerArtDot(12, 0x30C040).Put(basic + "/grp_online.bmp");
  ok = ok && MessengerArtCrown().Put(party + "/ico_partyCrown.bmp");
  ok = ok && MessengerArtDot(10, 0x30C040).Put(party + "/icon_party_on.bmp");
  ok = ok && MessengerArtDot(10, 0x909090).Put(party + "/icon_party_off.bmp");
  ok = ok && MessengerArtDot(10, 0x3080F0).Put(party + "/icon_party_me.bmp");
  MessengerArtPicture plate(50, 16, 0x6A5A54);
  plate.Frame(0, 0, 50, 16, kMessengerArtRim);
  ok = ok && plate.Put(party + "/bg_partymember.bmp");
  const char* looks[] = {"out", "over", "press"};
  for (int look = 0; look < 3; ++look) {
    MessengerArtPicture b(11, 11, look == 1 ? 0xF8ECB8 : 0xE8DCD0);
    b.Frame(0, 0, 11, 11, kMessengerArtRim);
    b.Frame(3, 3, 8, 8, kMessengerArtInk);
    ok = ok && b.Put(party + "/btn_titlebar_maximum_" + looks[look] + ".bmp");
  }
  return ok;
}
