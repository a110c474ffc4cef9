// The book window's buttons: small figures on the brown of the book's cover, outlined dark.
#include "bookart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"

namespace {

using BookFigure = demoart::Grid<uint8_t>;
using demoart::kClear;

constexpr uint8_t kBookRibbon = 2, kBookArrow = 3, kBookCross = 4;
constexpr int kBookButtonSide = 14;

BookFigure Ribbon() {
  BookFigure g(10, kBookButtonSide + 2, kClear);
  g.Box(2, 0, 8, 13, kBookRibbon);
  // The swallow-tail cut at its end.
  g.Where([](float x, float y) { return y >= 10 && std::fabs(x - 5) < (y - 9.5f) * 0.8f; }, kClear);
  demoart::Outline(g);
  return g;
}

// A triangle pointing left (or right), a short shaft behind it.
BookFigure Arrow(bool right) {
  BookFigure g(kBookButtonSide, kBookButtonSide, kClear);
  g.Where(
      [right](float x, float y) {
        const float across = right ? kBookButtonSide - x : x;
        return across >= 1 && across <= 8 && std::fabs(y - 7) <= (across - 1) * 0.8f;
      },
      kBookArrow);
  g.Where(
      [right](float x, float y) {
        const float across = right ? kBookButtonSide - x : x;
        return across > 7 && across < 13 && std::fabs(y - 7) < 2;
      },
      kBookArrow);
  demoart::Outline(g);
  return g;
}

BookFigure Cross() {
  BookFigure g(kBookButtonSide, kBookButtonSide, kClear);
  g.Where([](float x, float y) { return std::fabs(x - y) < 1.8f || std::fabs(x + y - kBookButtonSide) < 1.8f; },
          kBookCross);
  demoart::Outline(g);
  return g;
}

bool WriteBookButton(const std::string& base, const BookFigure& figure) {
  constexpr int kLooks = 3;
  std::vector<kestest::SprColor> palette(256);
  palette[demoart::kLine] = {50, 25, 10};
  palette[kBookRibbon] = {200, 40, 40};
  palette[kBookArrow] = {240, 220, 170};
  palette[kBookCross] = {240, 220, 170};
  kestest::ActMotionDesc motion;
  motion.layers.emplace_back();
  kestest::ActFileDesc desc;
  for (int look = 0; look < kLooks; ++look) {
    desc.actions.push_back({motion});
    desc.delays.push_back(4.0f);
  }
  return demoart::Write(base + ".spr", kestest::WriteSpr(0x201, {demoart::Frame(figure)}, {}, palette)) &&
         demoart::Write(base + ".act", kestest::WriteAct(desc));
}

// The Old Book's icon: a closed brown book on the colour key, its pages' edge pale on the right.
bool WriteBookIcon(const std::string& path) {
  constexpr int kSide = 24;
  constexpr uint32_t kKey = 0xFFFF00FF, kCover = 0xFF6B3A1E, kPages = 0xFFF0E6C8, kSpine = 0xFF3C200E;
  std::vector<uint32_t> pixels(static_cast<size_t>(kSide) * kSide, kKey);
  for (int y = 3; y < kSide - 3; ++y) {
    for (int x = 5; x < kSide - 5; ++x) {
      uint32_t colour = kCover;
      if (x >= kSide - 7) colour = kPages;
      if (x < 7) colour = kSpine;
      pixels[static_cast<size_t>(y) * kSide + x] = colour;
    }
  }
  return demoart::Write(path, kestest::MakeBmp24(kSide, kSide, pixels));
}

}  // namespace

bool WriteBookArt(const std::string& data) {
  const std::string dir = data + "/sprite/book";
  // "유저인터페이스/item": the icon of the inventory and the bar.
  const std::string items = data + "/texture/\uC720\uC800\uC778\uD130\uD398\uC774\uC2A4/item";
  if (!plat::CreateDirectories(dir) || !plat::CreateDirectories(items)) return false;
  if (!WriteBookIcon(items + "/old_book.bmp")) return false;
  // "책갈피", "책왼쪽", "책오른쪽", "책닫기".
  return WriteBookButton(dir + "/\uCC45\uAC08\uD53C", Ribbon()) &&
         WriteBookButton(dir + "/\uCC45\uC67C\uCABD", Arrow(false)) &&
         WriteBookButton(dir + "/\uCC45\uC624\uB978\uCABD", Arrow(true)) &&
         WriteBookButton(dir + "/\uCC45\uB2EB\uAE30", Cross());
}
