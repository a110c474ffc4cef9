#include "questart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kQuestArtKey = 0xFF00FF;
constexpr uint32_t kQuestArtRim = 0x3A4A6A;
constexpr uint32_t kQuestArtInk = 0x1A2438;
constexpr uint32_t kQuestArtPaper = 0xF2EEE4;
constexpr int kQuestArtWidth = 381;
constexpr int kQuestArtHeight = 466;
constexpr int kQuestArtTabWidth = 29;
constexpr int kQuestArtTabTop = 17;
constexpr int kQuestArtTabHeight = 114;

struct QuestArtPicture {
  QuestArtPicture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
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

// The book with the chosen tab lit: the title band, the tab strip at the left, the list's panel
// and the foot.
QuestArtPicture QuestArtBackground(int tab) {
  QuestArtPicture p(kQuestArtWidth, kQuestArtHeight, kQuestArtPaper);
  p.Box(0, 0, kQuestArtWidth, 17, 0xB8C4DC);
  p.Box(0, 17, kQuestArtTabWidth, kQuestArtHeight, 0xD8DCE6);
  const char* captions[] = {"ON", "REC", "OFF"};
  for (int t = 0; t < 3; ++t) {
    const int top = kQuestArtTabTop + t * kQuestArtTabHeight;
    p.Box(1, top + 1, kQuestArtTabWidth - 1, top + kQuestArtTabHeight - 1, t == tab ? kQuestArtPaper : 0xB8C0D0);
    p.Frame(0, top, kQuestArtTabWidth, top + kQuestArtTabHeight, kQuestArtRim);
    p.Text(captions[t], 4, top + 50, kQuestArtInk);
  }
  p.Frame(36, 22, 370, 440, 0xC8CCD8);
  p.Box(30, 442, 370, 462, 0xE4E0D4);
  p.Frame(0, 0, kQuestArtWidth, kQuestArtHeight, kQuestArtRim);
  return p;
}

QuestArtPicture QuestArtRow(uint32_t face) {
  QuestArtPicture p(330, 44, face);
  p.Frame(0, 0, 330, 44, 0xC0C6D4);
  return p;
}

QuestArtPicture QuestArtBox(int w, int h, bool on, bool lock) {
  QuestArtPicture p(w, h, kQuestArtKey);
  p.Box(1, 1, w - 1, h - 1, on ? 0xFFF4C8 : 0xE0E0E0);
  p.Frame(0, 0, w, h, kQuestArtRim);
  if (lock) {
    p.Box(w / 2 - 4, h / 2 - 1, w / 2 + 4, h - 3, on ? 0x40A040 : 0x8090A0);
    if (!on) p.Frame(w / 2 - 3, 2, w / 2 + 3, h / 2, 0x8090A0);
  } else if (on) {
    p.Box(3, h / 2 - 1, w - 3, h / 2 + 1, kQuestArtInk);
    p.Box(w / 2 - 1, 3, w / 2 + 1, h - 3, kQuestArtInk);
  }
  return p;
}

}  // namespace

bool WriteQuestBookArt(const std::string& interface) {
  const std::string dir = interface + "/renew_questui";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  for (int tab = 0; tab < 3; ++tab)
    ok = ok && QuestArtBackground(tab).Put(dir + "/bg_quest" + std::to_string(tab + 1) + ".bmp");
  ok = ok && QuestArtRow(0xF8F6F0).Put(dir + "/bg_questList.bmp");
  ok = ok && QuestArtRow(0xFFF0C8).Put(dir + "/bg_questList_check.bmp");
  ok = ok && QuestArtRow(0xF0D8A0).Put(dir + "/bg_questList_press.bmp");
  ok = ok && QuestArtBox(14, 14, true, false).Put(dir + "/bt_check_on.bmp");
  ok = ok && QuestArtBox(14, 14, false, false).Put(dir + "/bt_check_off.bmp");
  ok = ok && QuestArtBox(20, 17, true, true).Put(dir + "/bt_lock_open.bmp");
  ok = ok && QuestArtBox(20, 17, false, true).Put(dir + "/bt_lock.bmp");
  ok = ok && QuestArtBox(10, 12, true, false).Put(dir + "/checkbox_on.bmp");
  ok = ok && QuestArtBox(10, 12, false, false).Put(dir + "/checkbox_off.bmp");
  QuestArtPicture icon(24, 24, kQuestArtKey);
  icon.Box(4, 2, 20, 22, 0xE8C060);
  icon.Frame(4, 2, 20, 22, kQuestArtRim);
  icon.Text("!", 10, 8, kQuestArtInk);
  ok = ok && icon.Put(dir + "/ico_nq.bmp");
  // The guide quests' icon: the same mark on green.
  QuestArtPicture guide(24, 24, kQuestArtKey);
  guide.Box(4, 2, 20, 22, 0x90D090);
  guide.Frame(4, 2, 20, 22, kQuestArtRim);
  guide.Text("!", 10, 8, kQuestArtInk);
  ok = ok && guide.Put(dir + "/ico_gq.bmp");
  // The quest detail: its back, the panes' header mark, separator and quest icon.
  for (const char* back : {"/bg_questSub.bmp", "/bg_questSub2.bmp"}) {
    QuestArtPicture sheet(340, 440, kQuestArtPaper);
    sheet.Frame(0, 0, 340, 440, kQuestArtRim);
    ok = ok && sheet.Put(dir + back);
  }
  QuestArtPicture mark(12, 12, kQuestArtKey);
  mark.Box(2, 2, 10, 10, 0xE8C060);
  ok = ok && mark.Put(dir + "/img_raroda.bmp");
  ok = ok && QuestArtPicture(300, 2, 0xC0C6D4).Put(dir + "/img_line.bmp");
  return ok && icon.Put(dir + "/img_questiocn.bmp");
}
