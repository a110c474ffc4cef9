// demoart: draws the demo data's interface art from simple shapes and writes it in the client's
// own formats:
//
//   demoart DATA_DIR MESSAGES
//
// writes DATA_DIR/sprite/cursors.spr and cursors.act (the mouse cursor: one animated action per
// cursor kind), DATA_DIR/texture/kes_logo.bmp (the logo of the fade-out) and scr_logo.bmp (the
// corner mark of screenshots), DATA_DIR/texture/grid.tga (the ground cell mark),
// DATA_DIR/texture/유저인터페이스/display_mapname/demofield.png (the picture behind the demo map's name banner) and
// DATA_DIR/texture/유저인터페이스/colorchip.bmp (the palette cells the windows read their colours from), and the skin
// of the framed windows and their controls in that folder and its "basic_interface" folder: title bar, system buttons,
// button bars (plain and the choosers' style 2), system box tiles, dialog buttons, scroll bar pieces, bar graph pieces,
// combo box arrows and corners, check boxes, the auto-returning message box's picture, the character
// sheet's panels and the mini-map's picture of the demo field (map/demofield.bmp); the
// characters of the creation screens with those screens' pictures (characterart.h); the title,
// ribbon and marks over the tiled login background (loginmarkart.h); and the character selection's
// pictures and the job icons (selectcharart.h); the map's headgear, weapon, guide and monster
// (worldart.h); the world map's picture and marks (worldviewart.h); the glyphs of the damage numbers (digitart.h); the
// emotions "!" and "?" (emotionart.h); the red potion's and the level-up's animations (effectart.h); the dropped
// jellopy and the level-up chime (itemart.h); the book window's buttons (bookart.h); the collection slot machine
// (collectionart.h); the refining window's pictures
// (refiningart.h); the attendance window's (attendanceart.h); the navigation's arrows and destination marker
// (navigationart.h); and DATA_DIR/msgStringTable.txt, the message table of the
// services other than Korea, from the list MESSAGES (demomessages.h). Magenta is the transparent colour of the bitmaps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "achievementart.h"
#include "attendanceart.h"
#include "basicbarart.h"
#include "bookart.h"
#include "bookingart.h"
#include "cashshopart.h"
#include "castingart.h"
#include "characterart.h"
#include "characterwndart.h"
#include "clanart.h"
#include "collectionart.h"
#include "companionart.h"
#include "concentrationart.h"
#include "demomessages.h"
#include "digitart.h"
#include "dither.h"
#include "effectart.h"
#include "emotionart.h"
#include "entryqueueart.h"
#include "equipviewart.h"
#include "escmenuart.h"
#include "gracelightart.h"
#include "hitsparkart.h"
#include "hotkeyguideart.h"
#include "illustart.h"
#include "itemart.h"
#include "itemwndart.h"
#include "ksdexart.h"
#include "loginmarkart.h"
#include "menuiconart.h"
#include "messengerart.h"
#include "navigationart.h"
#include "naviwindowart.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "questart.h"
#include "refiningart.h"
#include "replayart.h"
#include "reporterart.h"
#include "riveroart.h"
#include "rouletteart.h"
#include "selectcharart.h"
#include "serviceart.h"
#include "shieldart.h"
#include "shortcutart.h"
#include "skilltreeart.h"
#include "snsart.h"
#include "storesearchart.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"
#include "videoart.h"
#include "waterjetart.h"
#include "worldart.h"
#include "worldviewart.h"

namespace {

using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::SprColor;
using kestest::SprFrameDesc;

constexpr int kCursorSize = 32;
constexpr int kMotions = 6;
constexpr uint8_t kClear = 0, kOutline = 1, kFill = 2, kShade = 3, kAccent = 4;  // palette indices
constexpr uint32_t kMagenta = 0xFF00FF;

struct Point {
  float x, y;
};

// A picture of palette indices or colours, drawn shape by shape.
template <class T>
class Canvas {
 public:
  Canvas(int w, int h, T background) : width(w), height(h), pixels(static_cast<size_t>(w) * h, background) {}
  T& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Fills every pixel whose centre lies inside the test.
  void FillWhere(const std::function<bool(float, float)>& inside, T value) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (inside(x + 0.5f, y + 0.5f)) At(x, y) = value;
      }
    }
  }
  void Polygon(const std::vector<Point>& points, T value) {
    FillWhere(
        [&](float px, float py) {
          bool in = false;
          for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
          }
          return in;
        },
        value);
  }
  void Disc(float cx, float cy, float r, T value) {
    FillWhere([&](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; }, value);
  }
  void Ring(float cx, float cy, float inner, float outer, T value) {
    FillWhere(
        [&](float px, float py) {
          const float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
          return d <= outer * outer && d >= inner * inner;
        },
        value);
  }
  void Line(Point a, Point b, float half, T value) {
    FillWhere(
        [&](float px, float py) {
          const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
          const float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
          const float qx = a.x + t * dx - px, qy = a.y + t * dy - py;
          return qx * qx + qy * qy <= half * half;
        },
        value);
  }

  int width, height;
  std::vector<T> pixels;
};

using IndexCanvas = Canvas<uint8_t>;

// The shape of each cursor kind in fill colour, with where its hot spot lies in the 32 x 32 frame.
struct CursorShape {
  int hotX, hotY;
  std::function<void(IndexCanvas&)> draw;
};

std::vector<CursorShape> CursorShapes() {
  const auto arrow = [](IndexCanvas& c) {
    c.Polygon({{1, 1}, {1, 24}, {7, 19}, {11, 28}, {15, 26}, {11, 18}, {19, 18}}, kFill);
  };
  // By the kinds the client sets: 0 normal, 1 talk, 2 over a button, 4 turning the camera, 5 attack,
  // 7 portal, 9 pick up, 10 and 11 a skill's target (none yet, a valid one), 13 a usable cell; the
  // others are no kind the client sets and keep shapes of their own.
  const auto star = [](IndexCanvas& c) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 5 - 3.14159265f / 2, r = i % 2 ? 6.0f : 14.0f;
      points.push_back({16 + r * std::cos(a), 16 + r * std::sin(a)});
    }
    c.Polygon(points, kFill);
  };
  return {
      {1, 1, arrow},  // 0 normal
      {1, 1,
       [](IndexCanvas& c) {  // 1 talk: a speech bubble
         c.Disc(17, 13, 11, kFill);
         c.Polygon({{6, 18}, {2, 28}, {13, 22}}, kFill);
       }},
      {1, 1,
       [](IndexCanvas& c) {  // 2 over a button: a smaller arrow
         c.Polygon({{1, 1}, {1, 18}, {6, 14}, {9, 21}, {12, 19}, {9, 13}, {15, 13}}, kFill);
       }},
      {16, 16,
       [](IndexCanvas& c) {  // 3 wait: an hourglass
         c.Polygon({{6, 3}, {26, 3}, {16, 16}}, kFill);
         c.Polygon({{6, 29}, {26, 29}, {16, 16}}, kFill);
       }},
      {16, 16,
       [](IndexCanvas& c) {  // 4 turning the camera: four arrow heads
         c.Polygon({{16, 2}, {22, 9}, {10, 9}}, kFill);
         c.Polygon({{16, 30}, {22, 23}, {10, 23}}, kFill);
         c.Polygon({{2, 16}, {9, 10}, {9, 22}}, kFill);
         c.Polygon({{30, 16}, {23, 10}, {23, 22}}, kFill);
         c.Disc(16, 16, 3, kFill);
       }},
      {1, 1,
       [](IndexCanvas& c) {  // 5 attack: a sword
         c.Line({3, 3}, {22, 22}, 2.2f, kFill);
         c.Line({17, 25}, {25, 17}, 2.0f, kFill);
         c.Line({24, 24}, {29, 29}, 2.0f, kFill);
       }},
      {12, 12,
       [](IndexCanvas& c) {  // 6 look: a magnifier
         c.Ring(12, 12, 6, 10, kFill);
         c.Line({19, 19}, {29, 29}, 2.5f, kFill);
       }},
      {16, 16, [](IndexCanvas& c) { c.Ring(16, 16, 5, 13, kFill); }},  // 7 portal: a ring
      {16, 2,
       [](IndexCanvas& c) {  // 8 up: an arrow up
         c.Polygon({{16, 2}, {27, 15}, {20, 15}, {20, 29}, {12, 29}, {12, 15}, {5, 15}}, kFill);
       }},
      {16, 29,
       [](IndexCanvas& c) {  // 9 pick up: an arrow down
         c.Polygon({{12, 2}, {20, 2}, {20, 16}, {27, 16}, {16, 29}, {5, 16}, {12, 16}}, kFill);
       }},
      {16, 16,
       [](IndexCanvas& c) {  // 10 a skill's target: a cross hair
         c.Ring(16, 16, 9, 12, kFill);
         c.Line({16, 2}, {16, 12}, 1.3f, kFill);
         c.Line({16, 20}, {16, 30}, 1.3f, kFill);
         c.Line({2, 16}, {12, 16}, 1.3f, kFill);
         c.Line({20, 16}, {30, 16}, 1.3f, kFill);
       }},
      {16, 16, star},  // 11 a valid target: a star
      {16, 16,
       [](IndexCanvas& c) {  // 12 refused: a cross
         c.Line({6, 6}, {26, 26}, 3.0f, kFill);
         c.Line({26, 6}, {6, 26}, 3.0f, kFill);
       }},
      {16, 16,
       [](IndexCanvas& c) {  // 13 a usable cell: a diamond
         c.Polygon({{16, 2}, {30, 16}, {16, 30}, {2, 16}}, kFill);
       }},
  };
}

// One motion of a cursor: the shape filled, a band of accent moving across it, shaded at the lower
// right and outlined.
IndexCanvas CursorFrame(const CursorShape& shape, int motion) {
  IndexCanvas c(kCursorSize, kCursorSize, kClear);
  shape.draw(c);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (c.At(x, y) != kFill) continue;
      const int band = (x + y + 64 - motion * 6) % 36;
      if (band < 4) c.At(x, y) = kAccent;
      else if (x + y > 34 && (x + y) % 3 == 0) c.At(x, y) = kShade;
    }
  }
  IndexCanvas outlined = c;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (c.At(x, y) != kClear) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (c.Inside(x + dx, y + dy) && c.At(x + dx, y + dy) != kClear) outlined.At(x, y) = kOutline;
        }
      }
    }
  }
  return outlined;
}

void WriteCursors(std::vector<uint8_t>& spr, std::vector<uint8_t>& act) {
  const std::vector<CursorShape> shapes = CursorShapes();
  std::vector<SprFrameDesc> frames;
  ActFileDesc desc;
  desc.version = 0x205;
  for (const CursorShape& shape : shapes) {
    std::vector<ActMotionDesc> motions;
    for (int m = 0; m < kMotions; ++m) {
      IndexCanvas frame = CursorFrame(shape, m);
      ActLayerDesc layer;
      layer.sprIndex = static_cast<int32_t>(frames.size());
      layer.width = kCursorSize;
      layer.height = kCursorSize;
      // The stored offset is the frame's centre relative to the hot spot.
      layer.x = kCursorSize / 2 - shape.hotX;
      layer.y = kCursorSize / 2 - shape.hotY;
      ActMotionDesc motion;
      motion.layers.push_back(layer);
      motions.push_back(motion);
      frames.push_back({kCursorSize, kCursorSize, frame.pixels, {}});
    }
    desc.actions.push_back(motions);
    desc.delays.push_back(4.0f);
  }
  const std::vector<SprColor> palette = {{255, 0, 255}, {12, 14, 24}, {246, 244, 236}, {170, 176, 196}, {240, 180, 40}};
  spr = kestest::WriteSpr(0x201, frames, {}, palette);
  act = kestest::WriteAct(desc);
}

// The fade-out logo: a dark plate with a rune-like "K" and a rising line, on magenta.
std::vector<uint32_t> KesLogo(int w, int h) {
  Canvas<uint32_t> c(w, h, kMagenta);
  c.FillWhere(
      [&](float x, float y) {
        const float rx = std::max(std::abs(x - w / 2.0f) - (w / 2.0f - 14), 0.0f);
        const float ry = std::max(std::abs(y - h / 2.0f) - (h / 2.0f - 14), 0.0f);
        return rx * rx + ry * ry <= 14.0f * 14.0f;
      },
      0x1A2238);
  c.Ring(40, h / 2.0f, 26, 30, 0xC8A040);
  c.Line({32, 36}, {32, 74}, 3.5f, 0xF0ECE0);
  c.Line({34, 56}, {52, 36}, 3.5f, 0xF0ECE0);
  c.Line({34, 56}, {52, 76}, 3.5f, 0xF0ECE0);
  for (int i = 0; i < 4; ++i) {
    const float x = 86.0f + 22.0f * static_cast<float>(i);
    c.Line({x, 74}, {x + 12, 38}, 3.0f, 0xF0ECE0);
    c.Line({x + 12, 38}, {x + 18, 50}, 2.0f, 0xC8A040);
  }
  return c.pixels;
}

// The ground cell mark ("grid.tga"), tinted by its colour where it is drawn: a white frame round a
// faint white fill.
std::vector<uint32_t> GroundCellGrid(int side) {
  constexpr int kFrame = 2;
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool frame = x < kFrame || y < kFrame || x >= side - kFrame || y >= side - kFrame;
      pixels[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] =
          frame ? 0xFFFFFFFFu : 0x60FFFFFFu;
    }
  }
  return pixels;
}

// The screenshot corner mark: a small bar with three diamonds.
std::vector<uint32_t> ScreenshotMark(int w, int h) {
  Canvas<uint32_t> c(w, h, kMagenta);
  c.Polygon(
      {{4, 0}, {static_cast<float>(w), 0}, {static_cast<float>(w), static_cast<float>(h)}, {0, static_cast<float>(h)}},
      0x1A2238);
  for (int i = 0; i < 3; ++i) {
    const float x = 18.0f + 28.0f * static_cast<float>(i);
    c.Polygon({{x, 4}, {x + 8, 12}, {x, 20}, {x - 8, 12}}, i == 1 ? 0xC8A040 : 0xF0ECE0);
  }
  return c.pixels;
}

// The map-name banner's picture: a band that fades out to both sides, with a thin gold rule above
// and below the place of the lines and a diamond at each end. The banner's lines stand at 72 (16
// high) and 95 (44 high) of the picture's own rows, so the band runs from just above the first to
// just below the second. 0xAARRGGBB with alpha.
std::vector<uint32_t> MapNameBanner(int w, int h) {
  constexpr int kTopRule = 64, kBottomRule = 142;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const float cx = w / 2.0f;
  const float middle = (kTopRule + kBottomRule) / 2.0f, half = (kBottomRule - kTopRule) / 2.0f + 4.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float side = std::abs(x + 0.5f - cx) / cx;  // 0 in the middle, 1 at the edges
      const float band = std::max(0.0f, 1.0f - std::abs(y + 0.5f - middle) / half);
      float alpha = std::clamp((1.0f - side * side) * std::min(1.0f, band * 3.0f), 0.0f, 1.0f) * 200.0f;
      uint32_t rgb = 0x141C30;
      const bool rule = (y == kTopRule || y == kBottomRule) && side < 0.8f;
      const float dx = std::abs(x + 0.5f - cx) - cx * 0.8f;
      const float dy = std::min(std::abs(y + 0.5f - (kTopRule + 0.5f)), std::abs(y + 0.5f - (kBottomRule + 0.5f)));
      const bool diamond = std::abs(dx) + dy <= 4.0f;
      if (rule || diamond) {
        rgb = 0xC8A040;
        alpha = 255.0f;
      }
      pixels[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>(alpha) << 24 | rgb;
    }
  }
  return pixels;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (plat::WriteFileAtomically(path, bytes.data(), bytes.size())) return true;
  std::fprintf(stderr, "demoart: cannot write %s\n", path.c_str());
  return false;
}

// The interface's colour chip: 4 x 4 blocks, read at their cells ((2, 2), (6, 2) ... (30, 2) on the
// first row of blocks, (2, 6) ... (30, 6) on the second, (8, 8) on the third); the windows name their
// frame, background, text and selection colours by these cells.
std::vector<uint32_t> ColorChip(int width, int height) {
  using kestest::Rgb;
  const uint32_t blocks[3][8] = {
      // frames and backgrounds: window body (the fill of list, dialog and item window bodies, which
      // draw black text on it), light panel, title bar, list background, selection, viewer
      // background, frame line, inner fill
      {Rgb(244, 246, 251), Rgb(236, 240, 247), Rgb(112, 132, 178), Rgb(250, 250, 252), Rgb(180, 205, 255),
       Rgb(255, 255, 255), Rgb(140, 150, 175), Rgb(245, 247, 252)},
      // texts and marks: text, grey text, highlight, link, warning, disabled, accent, shadow
      {Rgb(20, 20, 30), Rgb(120, 120, 130), Rgb(60, 90, 200), Rgb(40, 110, 220), Rgb(210, 60, 40), Rgb(170, 170, 175),
       Rgb(230, 160, 40), Rgb(90, 90, 100)},
      {Rgb(200, 210, 230), Rgb(215, 222, 238), Rgb(255, 250, 225), Rgb(225, 235, 250), Rgb(235, 235, 240),
       Rgb(210, 210, 215), Rgb(190, 200, 220), Rgb(180, 180, 190)},
  };
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = blocks[(y / 4) % 3][(x / 4) % 8];
  }
  return pixels;
}

// ---- The skin of framed windows and controls ----

using Pixels = Canvas<uint32_t>;

constexpr uint32_t kFrameDark = 0x42506E;
constexpr uint32_t kFrameMid = 0x7086B2;
constexpr uint32_t kFrameLight = 0xC8D4EC;
constexpr uint32_t kPanel = 0xECF0F7;
constexpr uint32_t kGold = 0xC8A040;

// A vertical blend from top to bottom colour.
uint32_t Blend(uint32_t a, uint32_t b, float t) {
  auto channel = [&](int shift) {
    const float x = static_cast<float>((a >> shift) & 0xFF) * (1 - t) + static_cast<float>((b >> shift) & 0xFF) * t;
    return static_cast<uint32_t>(std::clamp(x, 0.0f, 255.0f)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

Pixels Gradient(int w, int h, uint32_t top, uint32_t bottom) {
  Pixels c(w, h, top);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) c.At(x, y) = Blend(top, bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0);
  }
  return c;
}

// A piece of a horizontal bar: rounded at the left end, the right end, or neither.
Pixels BarPiece(int w, int h, uint32_t top, uint32_t bottom, bool roundLeft, bool roundRight) {
  Pixels c = Gradient(w, h, top, bottom);
  for (int y = 0; y < h; ++y) {
    const int cut = y < 3 ? 3 - y : (y >= h - 3 ? y - (h - 4) : 0);
    for (int x = 0; x < cut && x < w; ++x) {
      if (roundLeft) c.At(x, y) = kMagenta;
      if (roundRight) c.At(w - 1 - x, y) = kMagenta;
    }
  }
  return c;
}

// A piece of the choosers' button bar (style 2) along a window's bottom edge: darker than the
// plain bar so that the light dialog buttons stand out on it, with a light line along its top and
// only its lower corners rounded (its top meets the window's body).
Pixels ChooserBarPiece(int w, int h, bool roundLeft, bool roundRight) {
  Pixels c = Gradient(w, h, kFrameMid, kFrameDark);
  for (int x = 0; x < w; ++x) c.At(x, 0) = kFrameLight;
  for (int y = h - 3; y < h; ++y) {
    const int cut = y - (h - 4);
    for (int x = 0; x < cut && x < w; ++x) {
      if (roundLeft) c.At(x, y) = kMagenta;
      if (roundRight) c.At(w - 1 - x, y) = kMagenta;
    }
  }
  return c;
}

// A small square button face with a symbol drawn by the callback, lit when hovered.
Pixels SystemButton(int size, bool lit, const std::function<void(Pixels&, uint32_t)>& symbol) {
  Pixels c = Gradient(size, size, lit ? 0xF6E2A8 : kFrameLight, lit ? kGold : kFrameMid);
  for (int i = 0; i < size; ++i) {
    c.At(i, 0) = c.At(i, size - 1) = c.At(0, i) = c.At(size - 1, i) = kFrameDark;
  }
  symbol(c, lit ? 0x3A2A08 : 0x1A2238);
  return c;
}

// A dialog button with a word-like mark: a check for OK, a cross for cancel.
Pixels DialogButton(int w, int h, int state, bool ok) {
  const uint32_t tops[] = {0xF4F6FB, 0xFFF4D6, 0xC8D4EC};
  const uint32_t bottoms[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  Pixels c = BarPiece(w, h, tops[state], bottoms[state], true, true);
  const float dy = state == 2 ? 1.0f : 0.0f;
  const float cx = w / 2.0f, cy = h / 2.0f + dy;
  if (ok) {
    c.Line({cx - 6, cy}, {cx - 2, cy + 4}, 1.3f, 0x206030);
    c.Line({cx - 2, cy + 4}, {cx + 6, cy - 4}, 1.3f, 0x206030);
  } else {
    c.Line({cx - 5, cy - 5}, {cx + 5, cy + 5}, 1.3f, 0x902820);
    c.Line({cx + 5, cy - 5}, {cx - 5, cy + 5}, 1.3f, 0x902820);
  }
  return c;
}

// The back button of the notice and the tip of the day: an arrow pointing left.
Pixels BackButton(int w, int h, int state) {
  const uint32_t tops[] = {0xF4F6FB, 0xFFF4D6, 0xC8D4EC};
  const uint32_t bottoms[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  Pixels c = BarPiece(w, h, tops[state], bottoms[state], true, true);
  const float cx = w / 2.0f, cy = h / 2.0f + (state == 2 ? 1.0f : 0.0f);
  c.Line({cx + 6, cy}, {cx - 6, cy}, 1.3f, 0x203060);
  c.Line({cx - 6, cy}, {cx - 2, cy - 4}, 1.3f, 0x203060);
  c.Line({cx - 6, cy}, {cx - 2, cy + 4}, 1.3f, 0x203060);
  return c;
}

// The reset button of the key-binding window: a turning arrow (three quarters of a ring and its head).
Pixels ResetButton(int w, int h, int state) {
  const uint32_t tops[] = {0xF4F6FB, 0xFFF4D6, 0xC8D4EC};
  const uint32_t bottoms[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  Pixels c = BarPiece(w, h, tops[state], bottoms[state], true, true);
  const float cx = w / 2.0f, cy = h / 2.0f + (state == 2 ? 1.0f : 0.0f), r = 5.0f;
  constexpr int kSteps = 12;
  constexpr float kQuarter = 1.5707964f;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = kQuarter + 3 * kQuarter * i / kSteps, a1 = kQuarter + 3 * kQuarter * (i + 1) / kSteps;
    c.Line({cx + r * std::cos(a0), cy - r * std::sin(a0)}, {cx + r * std::cos(a1), cy - r * std::sin(a1)}, 1.3f,
           0x204878);
  }
  c.Polygon({{cx + 1, cy - r - 3}, {cx + 4, cy - r}, {cx + 1, cy - r + 3}}, 0x204878);
  return c;
}

// An arrow head in a square: direction 0 up, 1 down, 2 left, 3 right.
Pixels ArrowButton(int w, int h, int direction, uint32_t face) {
  Pixels c = Gradient(w, h, Blend(face, 0xFFFFFF, 0.4f), face);
  for (int i = 0; i < w; ++i) c.At(i, 0) = c.At(i, h - 1) = kFrameDark;
  for (int i = 0; i < h; ++i) c.At(0, i) = c.At(w - 1, i) = kFrameDark;
  const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 4.0f;
  std::vector<Point> head;
  switch (direction) {
    case 0: head = {{cx, cy - r}, {cx + r, cy + r / 2}, {cx - r, cy + r / 2}}; break;
    case 1: head = {{cx, cy + r}, {cx + r, cy - r / 2}, {cx - r, cy - r / 2}}; break;
    case 2: head = {{cx - r, cy}, {cx + r / 2, cy - r}, {cx + r / 2, cy + r}}; break;
    default: head = {{cx + r, cy}, {cx - r / 2, cy - r}, {cx - r / 2, cy + r}}; break;
  }
  c.Polygon(head, kFrameDark);
  return c;
}

// A piece of a scroll bar thumb: the top or left end, the middle or the bottom or right end.
Pixels ThumbPiece(int w, int h, bool vertical, int part) {
  Pixels c(w, h, kMagenta);
  const uint32_t face = 0x9AAED6, edge = kFrameDark;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int across = vertical ? x : y, along = vertical ? y : x, size = vertical ? w : h, length = vertical ? h : w;
      if (across == 0 || across == size - 1) {
        c.At(x, y) = edge;
      } else if ((part == 0 && along == 0) || (part == 2 && along == length - 1)) {
        c.At(x, y) = edge;
      } else {
        c.At(x, y) = Blend(0xDCE6F8, face, static_cast<float>(across) / static_cast<float>(size));
      }
    }
  }
  return c;
}

Pixels Track(int w, int h) {
  Pixels c(w, h, 0xD8DEEA);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((x + y) % 4 == 0) c.At(x, y) = 0xC8D0E0;
    }
  }
  return c;
}

// A corner or edge tile of the system box: the border runs along the sides named by the mask (1
// left, 2 top, 4 right, 8 bottom), the rest is the panel; a corner is cut round.
Pixels BoxTile(int mask) {
  constexpr int n = 14;
  Pixels c(n, n, kPanel);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int dl = x, dt = y, dr = n - 1 - x, db = n - 1 - y;
      int d = n;
      if (mask & 1) d = std::min(d, dl);
      if (mask & 2) d = std::min(d, dt);
      if (mask & 4) d = std::min(d, dr);
      if (mask & 8) d = std::min(d, db);
      if (d == 0) c.At(x, y) = kFrameDark;
      else if (d == 1) c.At(x, y) = kFrameLight;
      else if (d == 2) c.At(x, y) = Blend(kFrameLight, kPanel, 0.5f);
      // The round corner: the pixels outside a quarter circle of radius 5 are transparent.
      const bool left = mask & 1, top = mask & 2, right = mask & 4, bottom = mask & 8;
      const float cx = left ? 5.0f : (right ? n - 6.0f : -1.0f), cy = top ? 5.0f : (bottom ? n - 6.0f : -1.0f);
      if ((left || right) && (top || bottom)) {
        const bool outside = (left ? x < cx : x > cx) && (top ? y < cy : y > cy);
        const float dd = std::hypot(x - cx, y - cy);
        if (outside && dd > 5.5f) c.At(x, y) = kMagenta;
        else if (outside && dd > 4.5f) c.At(x, y) = kFrameDark;
      }
    }
  }
  return c;
}

// The gauge pieces: a background, or a fill of one colour; caps are 4 pixels, middles 1.
Pixels GaugePiece(int w, int h, uint32_t top, uint32_t bottom, int cap) {
  Pixels c = Gradient(w, h, top, bottom);
  if (cap != 0) {
    c.At(cap < 0 ? 0 : w - 1, 0) = kMagenta;
    c.At(cap < 0 ? 0 : w - 1, h - 1) = kMagenta;
  }
  return c;
}

Pixels CheckBox(bool checked) {
  Pixels c = Gradient(12, 12, 0xFFFFFF, 0xDCE2EE);
  for (int i = 0; i < 12; ++i) c.At(i, 0) = c.At(i, 11) = c.At(0, i) = c.At(11, i) = kFrameDark;
  if (checked) {
    c.Line({3, 6}, {5, 8.5f}, 1.1f, 0x206030);
    c.Line({5, 8.5f}, {9, 3}, 1.1f, 0x206030);
  }
  return c;
}

// The mark of a message kind shown (a green lamp) or not (a grey one), on the colour key.
Pixels KindLamp(bool on) {
  Pixels c(12, 12, kMagenta);
  c.Disc(5.5f, 5.5f, 5, kFrameDark);
  c.Disc(5.5f, 5.5f, 4, on ? 0x40C050u : 0xA0A4AC);
  c.Disc(4, 4, 1.5f, on ? 0xB8F0C0u : 0xE0E2E8);
  return c;
}

// The auto-returning box: a framed panel with a title band.
Pixels MessagePanel(int w, int h) {
  Pixels c(w, h, kPanel);
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < w; ++x) c.At(x, y) = Blend(kFrameMid, kFrameDark, static_cast<float>(y) / 16);
  }
  for (int x = 0; x < w; ++x) c.At(x, 0) = c.At(x, h - 1) = kFrameDark;
  for (int y = 0; y < h; ++y) c.At(0, y) = c.At(w - 1, y) = kFrameDark;
  return c;
}

bool WriteBmp(const std::string& path, const Pixels& c) {
  std::vector<uint32_t> argb(c.pixels.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | c.pixels[i];
  return Write(path, kestest::MakeBmp24(c.width, c.height, argb));
}

// The chat window's pieces: the input row's strip and field back, the tab-strip buttons (detach,
// options, new tab, close tab) in their normal and lit looks, the chat-mode and lock icons and the
// whisper-target arrow's three looks.
void WriteChatArt(const std::string& basic, const std::function<void(const std::string&, const Pixels&)>& put) {
  put(basic + "/dialog_bg.bmp", Gradient(600, 24, 0x5A6478, 0x394256));
  put(basic + "/dialog_mid.bmp", Gradient(594, 22, 0x7A8498, 0x5A6478));
  const auto pin = [](Pixels& c, uint32_t ink) {
    c.Line({3, 8}, {8, 3}, 0.9f, ink);
    c.Line({6, 2}, {9, 5}, 0.9f, ink);
  };
  const auto gear = [](Pixels& c, uint32_t ink) {
    c.Line({3, 5.5f}, {8, 5.5f}, 0.9f, ink);
    c.Line({5.5f, 3}, {5.5f, 8}, 0.9f, ink);
  };
  const auto plus = [](Pixels& c, uint32_t ink) {
    c.Line({2.5f, 5.5f}, {8.5f, 5.5f}, 1.0f, ink);
    c.Line({5.5f, 2.5f}, {5.5f, 8.5f}, 1.0f, ink);
  };
  const auto minus = [](Pixels& c, uint32_t ink) { c.Line({2.5f, 5.5f}, {8.5f, 5.5f}, 1.0f, ink); };
  for (int lit = 0; lit < 2; ++lit) {
    const char* state = lit ? "_b.bmp" : "_a.bmp";
    put(basic + "/stickoff" + state, SystemButton(11, lit, pin));
    put(basic + "/battle_option2" + state, SystemButton(11, lit, gear));
    put(basic + "/battle_option" + state, SystemButton(11, lit, plus));
    put(basic + "/wnd_mini" + state, SystemButton(11, lit, minus));
  }
  for (int on = 0; on < 2; ++on) {
    Pixels c = Gradient(12, 9, on ? 0xF6E2A8 : 0xB8C0D0, on ? kGold : 0x707A90);
    for (int i = 0; i < 12; ++i) c.At(i, 0) = c.At(i, 8) = kFrameDark;
    for (int i = 0; i < 9; ++i) c.At(0, i) = c.At(11, i) = kFrameDark;
    c.Line({3, 4.5f}, {9, 4.5f}, 0.8f, on ? 0x3A2A08 : 0x1A2238);
    put(basic + (on ? "/chatmode_on.bmp" : "/chatmode_off.bmp"), c);
  }
  for (int locked = 0; locked < 2; ++locked) {
    Pixels c(9, 10, kMagenta);
    for (int y = 4; y < 10; ++y) {
      for (int x = 0; x < 9; ++x) c.At(x, y) = locked ? kGold : 0x9AB0D8;
    }
    // The shackle: closed over both sides, or open on the right.
    for (int y = 0; y < 4; ++y) c.At(1, y) = kFrameDark;
    for (int x = 1; x < 8; ++x) c.At(x, 0) = kFrameDark;
    for (int y = 0; y < (locked ? 4 : 2); ++y) c.At(7, y) = kFrameDark;
    put(basic + (locked ? "/lock_dragwnd.bmp" : "/unlock_dragwnd.bmp"), c);
  }
  const uint32_t faces[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  for (int i = 0; i < 3; ++i) put(basic + "/dialog_btn" + std::to_string(i) + ".bmp", ArrowButton(12, 16, 0, faces[i]));
}

// The vending sign's icon: a counter under a red and white awning, on the colour key.
Pixels ShopSignIcon() {
  constexpr int kSide = 16;
  Pixels c(kSide, kSide, kMagenta);
  for (int x = 1; x < kSide - 1; ++x) {
    const uint32_t stripe = (x / 3) % 2 ? 0xF4F0E8 : 0xC83830;
    for (int y = 1; y < 6; ++y) c.At(x, y) = stripe;
    c.At(x, 6) = kFrameDark;
  }
  for (int y = 7; y < kSide - 1; ++y) {
    c.At(2, y) = c.At(kSide - 3, y) = 0x6A4A2A;
  }
  for (int y = 10; y < kSide - 1; ++y) {
    for (int x = 3; x < kSide - 3; ++x) c.At(x, y) = y == 10 ? 0x8A6238 : 0xB88850;
  }
  c.Polygon({{6, 8}, {9, 8}, {9, 10}, {6, 10}}, kGold);
  return c;
}

// The mail icon: a sealed letter on a round blue badge, on the colour key.
Pixels MailIcon() {
  constexpr int kSide = 43;
  Pixels c(kSide, kSide, kMagenta);
  c.FillWhere([](float x, float y) { return (x - 21) * (x - 21) + (y - 21) * (y - 21) < 400; }, 0x3A6EC8);
  c.FillWhere([](float x, float y) { return (x - 21) * (x - 21) + (y - 21) * (y - 21) < 340; }, 0x5A8EE0);
  for (int y = 13; y < 30; ++y) {
    for (int x = 9; x < 34; ++x) c.At(x, y) = 0xF8F4EA;
  }
  for (int x = 9; x < 34; ++x) c.At(x, 13) = c.At(x, 29) = kFrameDark;
  for (int y = 13; y < 30; ++y) c.At(9, y) = c.At(33, y) = kFrameDark;
  c.Line({9.5f, 13.5f}, {21.5f, 23.5f}, 0.9f, kFrameDark);
  c.Line({33.5f, 13.5f}, {21.5f, 23.5f}, 0.9f, kFrameDark);
  c.Polygon({{19, 21}, {24, 21}, {24, 26}, {19, 26}}, 0xC83830);
  return c;
}

// The character sheet: the basic window's full panel, the status window's title and value area
// with its raise arrow, and the mini-map's picture of the demo field with the player's arrow.
bool WriteCharacterSheetArt(const std::string& interface,
                            const std::function<void(const std::string&, const Pixels&)>& put) {
  const std::string basic = interface + "/basic_interface";
  Pixels info = MessagePanel(220, 134);
  // The gauge rows and the line of money and weight sit on a lighter band.
  for (int y = 48; y < 112; ++y) {
    for (int x = 4; x < 216; ++x) info.At(x, y) = 0xF8FAFD;
  }
  for (int x = 4; x < 216; ++x) info.At(x, 113) = kFrameLight;
  put(basic + "/basewin_bg2.bmp", info);
  put(basic + "/titlebar_fix.bmp", BarPiece(280, 17, kFrameLight, kFrameMid, true, true));
  Pixels values(280, 103, kPanel);
  for (int x = 0; x < 280; ++x) values.At(x, 102) = kFrameDark;
  for (int y = 0; y < 103; ++y) {
    values.At(0, y) = values.At(279, y) = kFrameDark;
    values.At(118, y) = values.At(200, y) = kFrameLight;
  }
  for (int row = 1; row < 6; ++row) {
    for (int x = 4; x < 114; ++x) values.At(x, 4 + 16 * row) = 0xDDE3EE;
  }
  // The names of the values the window writes beside them: the six stats on the left, what they
  // make in the other two columns (the last row of the right one holds the free points).
  const char* const columns[3][6] = {{"STR", "AGI", "VIT", "INT", "DEX", "LUK"},
                                     {"ATK", "MATK", "HIT", "CRI", "", ""},
                                     {"DEF", "MDEF", "FLEE", "ASPD", "PTS", ""}};
  const int columnX[3] = {5, 123, 205};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 6; ++row) {
      demoart::DrawPixelText(columns[column][row], columnX[column], 9 + 16 * row, 1,
                             [&](int x, int y) { values.At(x, y) = kFrameDark; });
    }
  }
  put(basic + "/statwin_bg.bmp", values);
  put(basic + "/arw_right.bmp", ArrowButton(11, 11, 3, kGold));
  put(basic + "/arw_left.bmp", ArrowButton(11, 11, 2, kGold));
  const std::string map = interface + "/map";
  if (!plat::CreateDirectories(map)) return false;
  Pixels field = Gradient(128, 128, 0x6FA04A, 0x4E7F36);
  field.FillWhere([](float x, float y) { return std::abs(x - y) < 6; }, 0xC8B482);
  for (int i = 0; i < 128; ++i) field.At(i, 0) = field.At(i, 127) = field.At(0, i) = field.At(127, i) = 0x2E4A20;
  put(map + "/demofield.bmp", field);
  Pixels arrow(11, 11, kMagenta);
  arrow.Polygon({{5.5f, 0.5f}, {10, 10}, {5.5f, 7.5f}, {1, 10}}, 0xF0F0F0);
  put(map + "/map_arrow.bmp", arrow);
  return true;
}

bool WriteSkin(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  if (!plat::CreateDirectories(basic)) return false;
  bool ok = true;
  auto put = [&](const std::string& path, const Pixels& c) { ok = ok && WriteBmp(path, c); };
  // Title bar: caps rounded at the outer corners.
  put(basic + "/titlebar_left.bmp", BarPiece(12, 17, kFrameLight, kFrameMid, true, false));
  put(basic + "/titlebar_mid.bmp", BarPiece(8, 17, kFrameLight, kFrameMid, false, false));
  put(basic + "/titlebar_right.bmp", BarPiece(12, 17, kFrameLight, kFrameMid, false, true));
  // Its second look, warm: a companion's skill list flashes it for a second when its rows change.
  put(basic + "/titlebar_left2.bmp", BarPiece(12, 17, 0xF6E2B4, 0xD0964A, true, false));
  put(basic + "/titlebar_mid2.bmp", BarPiece(8, 17, 0xF6E2B4, 0xD0964A, false, false));
  put(basic + "/titlebar_right2.bmp", BarPiece(12, 17, 0xF6E2B4, 0xD0964A, false, true));
  // System buttons: the base icon a diamond, close a cross, minimize a bar.
  const auto diamond = [](Pixels& c, uint32_t ink) { c.Polygon({{5.5f, 2}, {9, 5.5f}, {5.5f, 9}, {2, 5.5f}}, ink); };
  const auto cross = [](Pixels& c, uint32_t ink) {
    c.Line({3, 3}, {8, 8}, 0.9f, ink);
    c.Line({8, 3}, {3, 8}, 0.9f, ink);
  };
  const auto bar = [](Pixels& c, uint32_t ink) { c.Line({3, 7.5f}, {8, 7.5f}, 0.9f, ink); };
  for (int lit = 0; lit < 2; ++lit) {
    const char* state = lit ? "_on.bmp" : "_off.bmp";
    put(basic + "/sys_base" + state, SystemButton(11, lit, diamond));
    put(basic + "/sys_close" + state, SystemButton(11, lit, cross));
    put(basic + "/sys_mini" + state, SystemButton(11, lit, bar));
  }
  // The button bar along the bottom, plain and the choosers' (style 2).
  WriteChatArt(basic, put);
  put(basic + "/btnbar_left.bmp", BarPiece(10, 24, kFrameLight, kFrameMid, true, false));
  put(basic + "/btnbar_mid.bmp", BarPiece(8, 24, kFrameLight, kFrameMid, false, false));
  put(basic + "/btnbar_right.bmp", BarPiece(10, 24, kFrameLight, kFrameMid, false, true));
  put(basic + "/btnbar_left2.bmp", ChooserBarPiece(10, 24, true, false));
  put(basic + "/btnbar_mid2.bmp", ChooserBarPiece(8, 24, false, false));
  put(basic + "/btnbar_right2.bmp", ChooserBarPiece(10, 24, false, true));
  // The mini map's bar (style 1) under its check boxes and memo button.
  put(basic + "/btnbar_left1.bmp", BarPiece(10, 24, kFrameLight, kFrameMid, true, false));
  put(basic + "/btnbar_mid1.bmp", BarPiece(8, 24, kFrameLight, kFrameMid, false, false));
  put(basic + "/btnbar_right1.bmp", BarPiece(10, 24, kFrameLight, kFrameMid, false, true));
  // The storage's taller bar (style 3) under its two rows of boxes, field and buttons.
  put(basic + "/btnbar_left3.bmp", BarPiece(10, 57, kFrameLight, kFrameMid, true, false));
  put(basic + "/btnbar_mid3.bmp", BarPiece(8, 57, kFrameLight, kFrameMid, false, false));
  put(basic + "/btnbar_right3.bmp", BarPiece(10, 57, kFrameLight, kFrameMid, false, true));
  // The system box: corners, edges and the interior.
  put(interface + "/sysbox_lu.bmp", BoxTile(1 | 2));
  put(interface + "/sysbox_mu.bmp", BoxTile(2));
  put(interface + "/sysbox_ru.bmp", BoxTile(4 | 2));
  put(interface + "/sysbox_lm.bmp", BoxTile(1));
  put(interface + "/sysbox_rm.bmp", BoxTile(4));
  put(interface + "/sysbox_ld.bmp", BoxTile(1 | 8));
  put(interface + "/sysbox_md.bmp", BoxTile(8));
  put(interface + "/sysbox_rd.bmp", BoxTile(4 | 8));
  put(interface + "/sysbox_bg.bmp", BoxTile(0));
  // The lower corners of the small windows drawn on the skin's body (the chat-ban list).
  put(interface + "/sysboxs_ld.bmp", BoxTile(1 | 8));
  put(interface + "/sysboxs_rd.bmp", BoxTile(4 | 8));
  put(interface + "/shop.bmp", ShopSignIcon());
  // The mail icon stands beside the mail windows' pictures.
  const std::string ksdex = basic + "/ksdexsystem/renewal";
  ok = ok && plat::CreateDirectories(ksdex);
  put(ksdex + "/icon_noti_gotmail.bmp", MailIcon());
  // Dialog buttons and their hover and pressed looks.
  const char* suffixes[] = {".bmp", "_a.bmp", "_b.bmp"};
  for (int state = 0; state < 3; ++state) {
    put(interface + "/btn_ok" + suffixes[state], DialogButton(42, 20, state, true));
    put(interface + "/btn_cancel" + suffixes[state], DialogButton(42, 20, state, false));
    // The agreement's buttons look like OK and cancel.
    put(interface + "/btn_agree" + suffixes[state], DialogButton(42, 20, state, true));
    put(interface + "/btn_disagree" + suffixes[state], DialogButton(42, 20, state, false));
    // A character's conversation: Next goes on like OK, Close ends like cancel.
    put(interface + "/btn_next" + suffixes[state], DialogButton(42, 20, state, true));
    put(interface + "/btn_close" + suffixes[state], DialogButton(42, 20, state, false));
    // The login notice's and the tip of the day's page back.
    put(interface + "/btn_back" + suffixes[state], BackButton(42, 20, state));
    put(interface + "/btn_reset" + suffixes[state], ResetButton(42, 20, state));
    // The guild master's emblem edit and disband buttons on the information tab.
    put(interface + "/btn_edit" + suffixes[state], DialogButton(42, 20, state, true));
    put(interface + "/btn_disband" + suffixes[state], DialogButton(42, 20, state, false));
    // The guild tabs' use and send buttons.
    put(interface + "/btn_use" + suffixes[state], DialogButton(42, 20, state, true));
    put(interface + "/btn_send" + suffixes[state], DialogButton(42, 20, state, true));
  }
  // OK's look while the guild tabs lock it.
  put(interface + "/btn_ok_dis.bmp", DialogButton(42, 20, 0, false));
  // The guild guide's help, found and OK buttons.
  ok = ok && plat::CreateDirectories(interface + "/guild_helper");
  for (int state = 0; state < 3; ++state) {
    put(interface + "/guild_helper/btn_help" + suffixes[state], DialogButton(56, 20, state, false));
    put(interface + "/guild_helper/create_guild" + suffixes[state], DialogButton(60, 20, state, true));
    put(interface + "/guild_helper/btn_ok" + suffixes[state], DialogButton(42, 20, state, true));
  }
  // The guild storage log's page arrows and close button, and its put-in and taken-out marks.
  const uint32_t pageFaces[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  for (int state = 0; state < 3; ++state) {
    put(basic + "/stickon" + suffixes[state], ArrowButton(13, 13, 2, pageFaces[state]));
    put(basic + "/stickoff" + suffixes[state], ArrowButton(13, 13, 3, pageFaces[state]));
    put(basic + "/btn_close" + suffixes[state], DialogButton(42, 20, state, false));
  }
  put(basic + "/in.bmp", ArrowButton(12, 12, 1, 0x58B048));
  put(basic + "/out.bmp", ArrowButton(12, 12, 0, 0xD06040));
  // Scroll bars: arrows, the track tile and the thumb pieces, vertical (0) and horizontal (1).
  put(interface + "/scroll0up.bmp", ArrowButton(13, 13, 0, 0xB8C4DE));
  put(interface + "/scroll0down.bmp", ArrowButton(13, 13, 1, 0xB8C4DE));
  put(interface + "/scroll0mid.bmp", Track(13, 13));
  put(interface + "/scroll0bar_up.bmp", ThumbPiece(13, 4, true, 0));
  put(interface + "/scroll0bar_mid.bmp", ThumbPiece(13, 4, true, 1));
  put(interface + "/scroll0bar_down.bmp", ThumbPiece(13, 4, true, 2));
  put(interface + "/scroll1left.bmp", ArrowButton(13, 13, 2, 0xB8C4DE));
  put(interface + "/scroll1right.bmp", ArrowButton(13, 13, 3, 0xB8C4DE));
  put(interface + "/scroll1mid.bmp", Track(13, 13));
  put(interface + "/scroll1bar_left.bmp", ThumbPiece(4, 13, false, 0));
  put(interface + "/scroll1bar_mid.bmp", ThumbPiece(4, 13, false, 1));
  put(interface + "/scroll1bar_right.bmp", ThumbPiece(4, 13, false, 2));
  put(basic + "/dialscr_up.bmp", ArrowButton(10, 10, 0, 0xAFAAA5));
  put(basic + "/dialscr_down.bmp", ArrowButton(10, 10, 1, 0xAFAAA5));
  put(basic + "/dialscr_up1.bmp", ArrowButton(9, 9, 0, 0xE9E9E9));
  put(basic + "/dialscr_down1.bmp", ArrowButton(9, 9, 1, 0xE9E9E9));
  // Bar graph pieces: backgrounds, red and blue fills.
  put(basic + "/gze_bg.bmp", GaugePiece(108, 12, 0x30384C, 0x505A74, 0));
  put(basic + "/gze_bg1.bmp", GaugePiece(108, 12, 0x3A3A3A, 0x5A5A5A, 0));
  for (const auto& [word, top, bottom] :
       {std::tuple{"red", 0xF08070u, 0xB02818u}, std::tuple{"blue", 0x80A8F0u, 0x2850B0u}}) {
    put(basic + "/gze" + word + "_left.bmp", GaugePiece(4, 12, top, bottom, -1));
    put(basic + "/gze" + word + "_mid.bmp", GaugePiece(1, 12, top, bottom, 0));
    put(basic + "/gze" + word + "_right.bmp", GaugePiece(4, 12, top, bottom, 1));
  }
  put(basic + "/gze_bg_left.bmp", GaugePiece(4, 12, 0x30384C, 0x505A74, -1));
  put(basic + "/gze_bg_mid.bmp", GaugePiece(1, 12, 0x30384C, 0x505A74, 0));
  put(basic + "/gze_bg_right.bmp", GaugePiece(4, 12, 0x30384C, 0x505A74, 1));
  // Combo boxes: the arrow's three looks and the drop-down list's corners.
  const uint32_t arrowFaces[] = {0xB8C4DE, 0xE8C878, 0x8FA2C8};
  const char* arrowNames[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    put(basic + "/txtbox_btn_" + arrowNames[i] + ".bmp", ArrowButton(16, 16, 1, arrowFaces[i]));
    put(basic + "/combo_btn_" + arrowNames[i] + ".bmp", ArrowButton(14, 14, 1, arrowFaces[i]));
  }
  put(basic + "/sysboxs_lu.bmp", BoxTile(1 | 2));
  put(basic + "/sysboxs_ru.bmp", BoxTile(4 | 2));
  put(basic + "/sysboxs_ld.bmp", BoxTile(1 | 8));
  put(basic + "/sysboxs_rd.bmp", BoxTile(4 | 8));
  // Check boxes and the auto-returning message box.
  put(interface + "/checkbox_0.bmp", CheckBox(false));
  put(interface + "/checkbox_1.bmp", CheckBox(true));
  // The radio buttons of the search windows and the quest tracker's quest switch.
  put(interface + "/radiobtn_off.bmp", CheckBox(false));
  put(interface + "/radiobtn_on.bmp", CheckBox(true));
  // The shop set-up's information button.
  put(basic + "/bt_shopinfo.bmp", DialogButton(18, 18, 0, true));
  put(basic + "/quest_off.bmp", CheckBox(false));
  put(basic + "/quest_on.bmp", CheckBox(true));
  // The level-up notice's button: at rest (and under the pointer) and pressed.
  put(basic + "/lv_up_off.bmp", DialogButton(42, 20, 0, true));
  put(basic + "/lv_up_on.bmp", DialogButton(42, 20, 2, true));
  put(basic + "/grp_online.bmp", KindLamp(true));
  put(basic + "/grp_offline.bmp", KindLamp(false));
  put(interface + "/win_msgbox.bmp", MessagePanel(280, 120));
  // The dress room's stage behind the previewed character.
  put(basic + "/dressroomback.bmp", Gradient(200, 180, 0xEDE6F4, 0xB4A6CE));
  ok = ok && WriteCharacterSheetArt(interface, put);
  return ok;
}

// ---- The login screens ----

// A button of the login screens: a rounded face in the state's colours with a darker rim.
Pixels LoginButton(int w, int h, int state) {
  const uint32_t tops[] = {0xF2E6C8, 0xFFF0C0, 0xD8C89C};
  const uint32_t bottoms[] = {0xC8A868, 0xE8B850, 0xA88848};
  Pixels c = BarPiece(w, h, tops[state], bottoms[state], true, true);
  for (int x = 3; x < w - 3; ++x) c.At(x, 0) = c.At(x, h - 1) = 0x6A5020;
  for (int y = 3; y < h - 3; ++y) c.At(0, y) = c.At(w - 1, y) = 0x6A5020;
  return c;
}

// Writes a line of text centred on x, its top at y.
void Caption(Pixels& c, const std::string& text, int centreX, int top, int scale, uint32_t ink) {
  const int left = centreX - demoart::PixelTextWidth(text, scale) / 2;
  demoart::DrawPixelText(text, left, top, scale, [&](int x, int y) {
    if (c.Inside(x, y)) c.At(x, y) = ink;
  });
}

// The login button: the login screens' button with its word, pressed a pixel lower.
Pixels LoginStartButton(int w, int h, int state) {
  Pixels c = LoginButton(w, h, state);
  const int scale = 2;
  const int top = (h - demoart::kGlyphHeight * scale) / 2 + (state == 2 ? 1 : 0);
  Caption(c, "LOGIN", w / 2 + 1, top + 1, scale, 0xF8ECD0);
  Caption(c, "LOGIN", w / 2, top, scale, 0x5A3C10);
  return c;
}

// The screens behind the login windows (1024 x 768, the client's default size): a dusk sky over a
// dark ridge; the warning screens carry their notice above the window's place.
Pixels LoginScreen(uint32_t sky, uint32_t horizon) {
  constexpr int kW = 1024, kH = 768;
  Pixels c = Gradient(kW, kH, sky, horizon);
  c.FillWhere([](float x, float y) { return y > 600 + 30 * std::sin(x / 90.0f) + 12 * std::sin(x / 23.0f); }, 0x1C2438);
  return c;
}

Pixels WarningScreen(uint32_t sky, uint32_t horizon, const std::vector<std::string>& lines) {
  Pixels c = LoginScreen(sky, horizon);
  const int scale = 3;
  int top = 60;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int lineScale = i == 0 ? scale + 1 : scale;
    Caption(c, lines[i], 513, top + 1, lineScale, 0x101420);
    Caption(c, lines[i], 512, top, lineScale, i == 0 ? 0xF8D870 : 0xF0F0F0);
    top += demoart::kGlyphHeight * lineScale + (i == 0 ? 28 : 12);
  }
  return c;
}

// The tiles go to 16-bit texels of five bits a channel.
void DitherToFiveBits(Pixels& c) {
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) c.At(x, y) = demoart::DitherPixel(c.At(x, y), x, y, 5);
  }
}

// The tiled background of the login screens after the warning: the screen cut into 4 x 3 tiles,
// "T_배경row-column.bmp", and the second set "T2_배경..." that other services may draw.
bool WriteLoginTiles(const std::string& interface) {
  constexpr int kTile = 256;
  Pixels sets[] = {LoginScreen(0x2A3C6E, 0xC88A60), LoginScreen(0x243A5E, 0xA88070)};
  for (Pixels& set : sets) DitherToFiveBits(set);
  const char* prefixes[] = {"/T_\uBC30\uACBD", "/T2_\uBC30\uACBD"};
  bool ok = true;
  for (int set = 0; set < 2; ++set) {
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column) {
        Pixels tile(kTile, kTile, 0);
        for (int y = 0; y < kTile; ++y) {
          for (int x = 0; x < kTile; ++x) {
            tile.At(x, y) = sets[set].At((column - 1) * kTile + x, (row - 1) * kTile + y);
          }
        }
        const std::string name = std::string(prefixes[set]) + std::to_string(row) + "-" + std::to_string(column);
        ok = ok && WriteBmp(interface + name + ".bmp", tile);
      }
    }
  }
  return ok;
}

bool WriteLoginScreens(const std::string& login) {
  const std::vector<std::string> notice = {"KESTRUNE ONLINE", "A DEMO FOR TRYING THE CLIENT.",
                                           "TAKE A REST NOW AND THEN."};
  return WriteLoginTiles(login.substr(0, login.rfind('/'))) &&
         WriteBmp(login + "/background.bmp", LoginScreen(0x2A3C6E, 0xC88A60)) &&
         WriteBmp(login + "/warning.bmp", WarningScreen(0x30284E, 0xB06A50, notice)) &&
         WriteBmp(login + "/warning2.bmp", WarningScreen(0x1E3050, 0x8A7A68, notice));
}

// The loading screen between the character selection and the map (the first of the loading
// screens, which the client shows when its list names none): the login sky at night, with the
// game's name where the loading bar leaves room.
bool WriteLoadingScreen(const std::string& interface) {
  constexpr int kW = 1024, kH = 768, kQuality = 90;
  Pixels c = LoginScreen(0x141C38, 0x5A4A68);
  Caption(c, "KESTRUNE ONLINE", kW / 2 + 2, 202, 5, 0x0A0E1C);
  Caption(c, "KESTRUNE ONLINE", kW / 2, 200, 5, 0xF0DCA0);
  return Write(interface + "/loading00.jpg", kestest::MakeJpeg(kW, kH, c.pixels, kQuality));
}

// The picture behind the login window: a translucent panel that five copies make solid, with the
// two field rows marked.
std::vector<uint32_t> LoginPanel(int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      const uint32_t rgb = edge ? kFrameDark : Blend(kFrameLight, kFrameMid, static_cast<float>(y) / (h - 1));
      pixels[static_cast<size_t>(y) * w + x] = (edge ? 0xA0000000u : 0x50000000u) | rgb;
    }
  }
  return pixels;
}

bool WriteLoginPictures(const std::string& interface) {
  const std::string login = interface + "/login_interface";
  if (!plat::CreateDirectories(login)) return false;
  bool ok = Write(login + "/bg_login.tga", kestest::MakeTga(301, 132, 32, LoginPanel(301, 132), false));
  auto put = [&](const std::string& path, const Pixels& c) { ok = ok && WriteBmp(path, c); };
  const char* states[] = {"_normal.bmp", "_over.bmp", "_press.bmp"};
  const char* dialogStates[] = {".bmp", "_a.bmp", "_b.bmp"};
  const char* arrowStates[] = {"_out.bmp", "_over.bmp", "_press.bmp"};
  const auto cross = [](Pixels& c, uint32_t ink) {
    c.Line({4, 4}, {11, 11}, 1.2f, ink);
    c.Line({11, 4}, {4, 11}, 1.2f, ink);
  };
  for (int state = 0; state < 3; ++state) {
    put(login + "/bt_close" + states[state], LoginButton(72, 18, state));
    put(login + "/bt_join" + states[state], LoginButton(72, 18, state));
    put(login + "/bt_start" + states[state], LoginStartButton(78, 42, state));
    put(login + "/bt_close2" + states[state], SystemButton(16, state == 1, cross));
    put(login + "/bt_otp" + states[state], LoginButton(60, 22, state));
    put(login + "/btn_exit" + dialogStates[state], DialogButton(42, 20, state, false));
    put(login + "/btn_dropdown" + arrowStates[state], ArrowButton(22, 22, 1, state == 1 ? 0xE8C878 : 0xB8C4DE));
  }
  put(login + "/checkbox_on.bmp", CheckBox(true));
  put(login + "/checkbox_off.bmp", CheckBox(false));
  put(login + "/bg_newotp1.bmp", MessagePanel(280, 142));
  return ok && WriteLoginScreens(login);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: demoart DATA_DIR MESSAGES\n");
    return 2;
  }
  const std::string data = argv[1];
  // "유저인터페이스" (the interface folder), as the file system names it.
  const std::string interface = data + "/texture/\uC720\uC800\uC778\uD130\uD398\uC774\uC2A4";
  const std::string banners = interface + "/display_mapname";
  if (!plat::CreateDirectories(data + "/sprite") || !plat::CreateDirectories(data + "/texture") ||
      !plat::CreateDirectories(banners)) {
    std::fprintf(stderr, "demoart: cannot make the folders under %s\n", data.c_str());
    return 1;
  }
  std::vector<uint8_t> spr, act;
  WriteCursors(spr, act);
  bool ok = Write(data + "/sprite/cursors.spr", spr) && Write(data + "/sprite/cursors.act", act);
  ok = ok && Write(data + "/texture/kes_logo.bmp", kestest::MakeBmp24(180, 110, KesLogo(180, 110)));
  ok = ok && Write(data + "/texture/scr_logo.bmp", kestest::MakeBmp24(96, 24, ScreenshotMark(96, 24)));
  ok = ok && Write(data + "/texture/grid.tga", kestest::MakeTga(32, 32, 32, GroundCellGrid(32), false));
  ok = ok && Write(banners + "/demofield.png", kestest::MakePngRgba(512, 150, MapNameBanner(512, 150)));
  ok = ok && Write(interface + "/colorchip.bmp", kestest::MakeBmp24(32, 12, ColorChip(32, 12)));
  ok = ok && WriteSkin(interface);
  ok = ok && WriteCharacterArt(data, interface);
  ok = ok && WriteWorldArt(data);
  ok = ok && WriteDigitArt(data);
  ok = ok && WriteEmotionArt(data);
  ok = ok && WriteEffectArt(data);
  ok = ok && WriteConcentrationArt(data);
  ok = ok && WriteServiceArt(data);
  ok = ok && WriteHitSparkArt(data);
  ok = ok && WriteItemArt(data);
  ok = ok && WriteCastingCircleArt(data);
  ok = ok && WriteGuardShieldArt(data);
  ok = ok && WriteGraceLightArt(data);
  ok = ok && WriteWaterJetArt(data);
  ok = ok && WriteBookArt(data);
  ok = ok && WriteCollectionMachineArt(data);
  ok = ok && WriteLoginPictures(interface);
  ok = ok && WriteLoginMarkArt(interface);
  ok = ok && WriteLoadingScreen(interface);
  ok = ok && WriteSelectCharacterArt(interface);
  ok = ok && WriteReplayArt(interface);
  ok = ok && WriteCharacterWindowArt(interface);
  ok = ok && WriteItemWindowArt(interface);
  ok = ok && WriteRefiningArt(interface);
  ok = ok && WriteAttendanceArt(interface);
  ok = ok && WriteAchievementArt(interface);
  ok = ok && WriteShortcutArt(interface);
  ok = ok && WriteWorldViewArt(interface);
  ok = ok && WriteEscMenuArt(interface);
  ok = ok && WriteReporterArt(interface);
  ok = ok && WriteRiveroBoxArt(interface);
  ok = ok && WriteBasicBarArt(interface);
  ok = ok && WriteNavigationArt(interface);
  ok = ok && WriteNaviWindowArt(interface);
  ok = ok && WriteEntryQueueArt(interface);
  ok = ok && WriteBookingArt(interface);
  ok = ok && WriteMenuIconArt(interface);
  ok = ok && WriteIllustArt(interface);
  ok = ok && WriteClanArt(interface);
  ok = ok && WriteKsdexArt(interface);
  ok = ok && WriteMiniMapArt(interface);
  ok = ok && WriteHotkeyGuideArt(interface);
  ok = ok && WriteSkillTreeArt(interface);
  ok = ok && WriteMessengerArt(interface);
  ok = ok && WriteQuestBookArt(interface);
  ok = ok && WriteStoreSearchArt(interface);
  ok = ok && WriteRouletteArt(interface);
  ok = ok && WriteRouletteSprites(data);
  ok = ok && WriteCashShopArt(interface);
  ok = ok && WriteEquipViewArt(interface);
  ok = ok && WriteCompanionArt(interface);
  ok = ok && WriteDemoMessages(data, argv[2]);
  ok = ok && WriteVideoArt(data);
  ok = ok && WriteSnsArt(interface);
  return ok ? 0 : 1;
}
