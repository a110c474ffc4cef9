// The party booking search window's pictures: a word button for whispering the selected row's
// recruiter and the bar of the row that asks for further recruitments.
#include "bookingart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kBookingArtRim = 0x2C3A5C;
constexpr uint32_t kBookingArtInk = 0xFFFFFF;

struct BookingArtPicture {
  const char* file;  // in basic_interface
  const char* word;
  int width, height;
  uint32_t face;
};
constexpr BookingArtPicture kBookingArtPictures[] = {
    {"direct_chat.bmp", "CHAT", 40, 20, 0x3A8C6F},
    {"more_info.bmp", "MORE", 506, 36, 0x5A6A8C},
};

std::vector<uint32_t> BookingArtFace(const BookingArtPicture& picture) {
  const int w = picture.width, h = picture.height;
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | (rim ? kBookingArtRim : picture.face);
    }
  }
  const int left = (w - demoart::PixelTextWidth(picture.word, 1)) / 2;
  const int top = (h - demoart::kGlyphHeight) / 2;
  demoart::DrawPixelText(picture.word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | kBookingArtInk;
  });
  return argb;
}

}  // namespace

bool WriteBookingArt(const std::string& interface) {
  bool ok = true;
  for (const BookingArtPicture& picture : kBookingArtPictures) {
    ok = ok && demoart::Write(interface + "/basic_interface/" + picture.file,
                              kestest::MakeBmp24(picture.width, picture.height, BookingArtFace(picture)));
  }
  return ok;
}
