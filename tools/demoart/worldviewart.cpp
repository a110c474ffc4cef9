// The world map's pictures: shapes over plain fills, magenta where a mark is see-through.
#include "worldviewart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kSeeThrough = 0xFF00FF;
// The picture's size: the demo's world-view script places the demo field in these pixels.
constexpr int kLandWidth = 640;
constexpr int kLandHeight = 480;

struct ViewPicture {
  ViewPicture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Set(int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = colour;
  }
  void Box(int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Set(x, y, colour);
    }
  }
  void Frame(int x0, int y0, int x1, int y1, uint32_t colour) {
    Box(x0, y0, x1, y0 + 1, colour);
    Box(x0, y1 - 1, x1, y1, colour);
    Box(x0, y0, x0 + 1, y1, colour);
    Box(x1 - 1, y0, x1, y1, colour);
  }
  void Disc(float cx, float cy, float r, uint32_t colour) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y) {
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        if (dx * dx + dy * dy <= r * r) Set(x, y, colour);
      }
    }
  }
  int width, height;
  std::vector<uint32_t> pixels;
};

bool PutView(const std::string& path, const ViewPicture& p) {
  std::vector<uint32_t> argb(p.pixels.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.pixels[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

// Sea with a ragged coast, a meadow round the demo field's place, a road and three hills.
ViewPicture DemoLand() {
  ViewPicture land(kLandWidth, kLandHeight, 0x3A6EA5);
  for (int y = 0; y < kLandHeight; ++y) {
    const float fy = static_cast<float>(y);
    const int west = 60 + static_cast<int>(18 * std::sin(fy / 23.0f) + 9 * std::sin(fy / 7.0f));
    const int east = 590 + static_cast<int>(14 * std::sin(fy / 31.0f + 1.0f));
    if (y < 40 || y > 440) continue;
    land.Box(west, y, east, y + 1, 0xD8C890);
    land.Box(west + 8, y, east - 8, y + 1, 0x7DA65A);
  }
  land.Box(280, 190, 490, 360, 0x93C06A);
  land.Box(100, 270, 600, 276, 0xB89860);
  land.Box(372, 60, 378, 420, 0xB89860);
  for (const auto& [x, y] : {std::pair<float, float>{150, 120}, {200, 380}, {540, 150}}) {
    land.Disc(x, y, 34, 0x5C7A44);
    land.Disc(x, y - 6, 20, 0x6E8C52);
  }
  return land;
}

ViewPicture Face(uint32_t skin, uint32_t rim) {
  ViewPicture face(16, 16, kSeeThrough);
  face.Disc(8, 8, 7.5f, rim);
  face.Disc(8, 8, 6, skin);
  face.Box(5, 6, 7, 8, 0x202020);
  face.Box(9, 6, 11, 8, 0x202020);
  face.Box(6, 10, 10, 11, 0x803030);
  return face;
}

ViewPicture Solid(int w, int h, uint32_t face, uint32_t rim) {
  ViewPicture p(w, h, face);
  p.Frame(0, 0, w, h, rim);
  return p;
}

ViewPicture Flag() {
  ViewPicture flag(16, 20, kSeeThrough);
  flag.Box(2, 0, 4, 20, 0x604020);
  flag.Box(4, 1, 15, 9, 0xE03030);
  return flag;
}

ViewPicture Airship() {
  ViewPicture ship(32, 32, kSeeThrough);
  for (int x = 4; x < 28; ++x) {
    const float t = static_cast<float>(x - 16) / 12.0f;
    const int half = static_cast<int>(7 * std::sqrt(std::max(0.0f, 1 - t * t)));
    ship.Box(x, 12 - half, x + 1, 12 + half, 0xC0C8D8);
  }
  ship.Box(12, 19, 20, 24, 0x805030);
  return ship;
}

ViewPicture ArrowHead() {
  ViewPicture head(16, 16, kSeeThrough);
  for (int y = 0; y < 16; ++y) head.Box(0, y, 16 - y, y + 1, 0xF0C040);
  return head;
}

}  // namespace

bool WriteWorldViewArt(const std::string& interface) {
  const std::string view = interface + "/worldview_interface";
  const std::string basic = interface + "/basic_interface";
  const std::string navigation = interface + "/navigation_interface";
  if (!plat::CreateDirectories(view) || !plat::CreateDirectories(basic) || !plat::CreateDirectories(navigation))
    return false;
  bool ok = PutView(view + "/wv_demoland.bmp", DemoLand());
  ok = ok && PutView(view + "/wv_face.bmp", Face(0xF0D0B0, 0x4060C0));
  ok = ok && PutView(view + "/wv_face1.bmp", Face(0xF8E0C0, 0xE08020));
  ok = ok && PutView(view + "/wv_Select.bmp", Solid(16, 16, 0xFFF0A0, 0xE0A000));
  ok = ok && PutView(view + "/wv_End.bmp", Flag());
  ok = ok && PutView(view + "/wv_dunPos.bmp", Solid(16, 16, 0x806040, 0x403020));
  ok = ok && PutView(view + "/wv_dunSelect.bmp", Solid(16, 16, 0xC0A080, 0x604020));
  ok = ok && PutView(view + "/wv_Airf.bmp", Solid(8, 8, 0xFFFFFF, 0xFFFFFF));
  ok = ok && PutView(view + "/wv_Airf2.bmp", Solid(8, 8, 0xFFE070, 0xFFE070));
  ok = ok && PutView(view + "/wv_Airf3.bmp", Solid(8, 8, 0xA0D0FF, 0xA0D0FF));
  ok = ok && PutView(view + "/wv_airplen32.bmp", Airship());
  const char* icons[] = {"Map", "Mob1",     "Mob2",     "Mob3",     "Mob4",     "Mob5",    "NoImage",
                         "Npc", "Npc_Mob1", "Npc_Mob2", "Npc_Mob3", "Npc_Mob4", "Npc_Mob5"};
  for (int i = 0; i < 13; ++i) {
    const uint32_t shade = 0x40A040 + static_cast<uint32_t>(i) * 0x0C0800;
    ok = ok && PutView(view + "/wv_Sreach" + icons[i] + ".bmp", Solid(16, 16, shade, 0x203020));
  }
  ok = ok && PutView(interface + "/mapArrow_body.bmp", Solid(16, 8, 0xF0C040, 0xF0C040));
  ok = ok && PutView(interface + "/mapArrow_head.bmp", ArrowHead());
  ok = ok && PutView(basic + "/world_close_off.bmp", Solid(16, 16, 0xD0B090, 0x604020));
  ok = ok && PutView(basic + "/world_close_on.bmp", Solid(16, 16, 0xF0D0A0, 0x604020));
  const uint32_t searchFaces[] = {0xE4EAF6, 0xFFF4D0, 0xB8C4DE};
  const char* searchStates[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i)
    ok = ok && PutView(navigation + "/NaviSearch_" + searchStates[i] + ".bmp", Solid(36, 18, searchFaces[i], 0x6A7896));
  return ok;
}
