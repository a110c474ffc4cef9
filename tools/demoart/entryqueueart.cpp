// The entry queue's pictures: word buttons in three shades, and a pond between two banks for the
// demo's one battlefield.
#include "entryqueueart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr int kQueueArtButtonH = 20;
constexpr uint32_t kQueueArtRim = 0x2C3A5C;
constexpr uint32_t kQueueArtInk = 0xFFFFFF;
constexpr int kQueueArtPictureW = 180, kQueueArtPictureH = 130;

struct QueueArtButton {
  const char* path;  // under the interface folder, without the state suffix and ".bmp"
  const char* word;
  int width;
  uint32_t face;
};
constexpr QueueArtButton kQueueArtButtons[] = {
    {"battle_field/apply_individual", "SOLO", 88, 0x3A6FB0},
    {"battle_field/apply_party", "PARTY", 88, 0x8C4A8C},
    {"battle_field/apply_guild", "GUILD", 88, 0x7A5A2A},
    {"battle_field/btn_help", "HELP", 54, 0x4A8C5C},
    {"cancel_waiting", "CANCEL", 72, 0xB04A4A},
};

uint32_t QueueArtShade(uint32_t colour, int state) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int c = static_cast<int>((colour >> shift) & 0xFF);
    c = state == 1 ? c + (255 - c) / 3 : state == 2 ? c * 2 / 3 : c;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

std::vector<uint32_t> QueueArtFace(const QueueArtButton& button, int state) {
  const int w = button.width, h = kQueueArtButtonH;
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  const uint32_t fill = QueueArtShade(button.face, state);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | (rim ? kQueueArtRim : fill);
    }
  }
  const int left = (w - demoart::PixelTextWidth(button.word, 1)) / 2;
  const int top = (h - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(button.word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) argb[static_cast<size_t>(y) * w + x] = 0xFF000000u | kQueueArtInk;
  });
  return argb;
}

// Sky, two grassy banks and the pond between them, with a flag on each bank.
std::vector<uint32_t> QueueArtPond() {
  demoart::Grid<uint32_t> p(kQueueArtPictureW, kQueueArtPictureH, 0x9CC8EE);
  p.Box(0, 60, kQueueArtPictureW, kQueueArtPictureH, 0x5A9A48);
  p.Box(40, 78, 140, 118, 0x3A78B8);
  p.Box(52, 84, 128, 90, 0x7AB0E0);
  p.Box(18, 40, 20, 76, 0x4A3A2A);
  p.Box(20, 40, 38, 50, 0xD04040);
  p.Box(160, 40, 162, 76, 0x4A3A2A);
  p.Box(142, 40, 160, 50, 0x4060D0);
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | p.cells[i];
  return argb;
}

}  // namespace

bool WriteEntryQueueArt(const std::string& interface) {
  bool ok = plat::CreateDirectories(interface + "/battle_field");
  const char* const suffixes[] = {"", "_a", "_b"};
  for (const QueueArtButton& button : kQueueArtButtons) {
    for (int state = 0; state < 3; ++state) {
      ok = ok && demoart::Write(interface + "/" + button.path + suffixes[state] + ".bmp",
                                kestest::MakeBmp24(button.width, kQueueArtButtonH, QueueArtFace(button, state)));
    }
  }
  ok = ok && demoart::Write(interface + "/battle_field/pond_skirmish.bmp",
                            kestest::MakeBmp24(kQueueArtPictureW, kQueueArtPictureH, QueueArtPond()));
  return ok;
}
