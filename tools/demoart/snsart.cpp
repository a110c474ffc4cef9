#include "snsart.h"

#include <cstdint>
#include <string>

#include "figure.h"
#include "flatpicture.h"
#include "pixeltext.h"
#include "platform/files.h"

namespace {

using demoart::FlatPicture;
using demoart::PutFlat;

// Magenta is the interface's see-through colour.
constexpr uint32_t kSnsArtClear = 0xFF00FF, kSnsArtRim = 0x8A5A3A, kSnsArtInk = 0xFFFFFF;
constexpr uint32_t kSnsArtFaces[] = {0x4A88C8, 0x6AA8E8, 0x2E5A8A};  // normal, over, pressed
constexpr uint32_t kSnsArtBody = 0xF0C090, kSnsArtEye = 0x3A2A1A, kSnsArtHat = 0xC84A3A;
constexpr uint32_t kSnsArtWarn = 0xF0C020, kSnsArtThumb = 0xC8906A;
constexpr int kSnsArtButtonW = 52, kSnsArtButtonH = 20;

FlatPicture SnsButton(const std::string& caption, int look) {
  FlatPicture p(kSnsArtButtonW, kSnsArtButtonH, kSnsArtFaces[look]);
  p.Frame(0, 0, kSnsArtButtonW, kSnsArtButtonH, kSnsArtRim);
  const int shift = look == 2 ? 1 : 0;
  p.Text(caption, (kSnsArtButtonW - demoart::PixelTextWidth(caption, 1)) / 2 + shift,
         (kSnsArtButtonH - demoart::kGlyphHeight) / 2 + shift, kSnsArtInk);
  return p;
}

// A small round-headed figure in a red hat, looking on.
FlatPicture Mascot(int w, int h) {
  FlatPicture p(w, h, kSnsArtClear);
  const int cx = w / 2;
  p.Fill(cx - w / 4, h / 5, cx + w / 4, h - 2, kSnsArtBody);
  p.Fill(cx - w / 3, h / 8, cx + w / 3, h / 5 + 1, kSnsArtHat);
  p.Fill(cx - w / 8 - 1, h / 3, cx - w / 8 + 1, h / 3 + 2, kSnsArtEye);
  p.Fill(cx + w / 8 - 1, h / 3, cx + w / 8 + 1, h / 3 + 2, kSnsArtEye);
  return p;
}

FlatPicture CautionMark() {
  FlatPicture p(16, 14, kSnsArtClear);
  for (int row = 0; row < 13; ++row) p.Fill(7 - row / 2, row, 9 + row / 2, row + 1, kSnsArtWarn);
  p.Fill(7, 4, 9, 9, kSnsArtEye);
  p.Fill(7, 10, 9, 12, kSnsArtEye);
  return p;
}

FlatPicture ScrollThumb() {
  FlatPicture p(3, 16, kSnsArtThumb);
  p.Frame(0, 0, 3, 16, kSnsArtRim);
  return p;
}

}  // namespace

bool WriteSnsArt(const std::string& interface) {
  const std::string dir = interface + "/sns";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  const char* looks[] = {"_normal.bmp", "_over.bmp", "_press.bmp"};
  for (int look = 0; look < 3; ++look) {
    ok = ok && PutFlat(dir + "/btn_capture" + looks[look], SnsButton("SHOT", look));
    ok = ok && PutFlat(dir + "/btn_capturePart" + looks[look], SnsButton("PART", look));
    ok = ok && PutFlat(dir + "/btn_send" + looks[look], SnsButton("SEND", look));
  }
  ok = ok && PutFlat(dir + "/img_raroda1.bmp", Mascot(30, 26));
  ok = ok && PutFlat(dir + "/img_raroda2.bmp", Mascot(20, 18));
  ok = ok && PutFlat(dir + "/ico_caution.bmp", CautionMark());
  ok = ok && PutFlat(dir + "/scrollBar.bmp", ScrollThumb());
  return ok;
}
