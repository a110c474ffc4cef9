#include "naviwindowart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kNaviWndRim = 0x2C3A5C;
constexpr uint32_t kNaviWndInk = 0xFFFFFF;

struct NaviWndButton {
  const char* folder;
  const char* stem;
  const char* word;
  int width;
  int height;
  uint32_t face;
};
// Each button's three states are stem + "_normal", "_over" and "_press".
constexpr NaviWndButton kNaviWndButtons[] = {
    {"private_airplane", "btn_share", "SHARE", 60, 22, 0x3A6AA0},
    {"private_airplane", "btn_find", "GUIDE", 60, 22, 0x2A8A5A},
    {"private_airplane", "btn_move", "FLY", 60, 22, 0xA0703A},
    {"navigation_interface3", "btn_searchbar", "GO", 26, 18, 0x4A6FB0},
    {"navigation_interface3", "btn_Navidata_Open", "F", 26, 18, 0x6A5A8C},
    {"navigation_interface3", "btn_roadlistwnd", "L", 30, 18, 0x5A7A5A},
    {"navigation_interface3", "btn_roadIocn_select1", "1", 30, 18, 0x8C6A3A},
};

struct NaviWndPicture {
  const char* folder;
  const char* name;
  const char* word;
  int width;
  int height;
  uint32_t face;
};
// The single pictures: fields, backgrounds, icons and the small buttons of the simple mode.
constexpr NaviWndPicture kNaviWndPictures[] = {
    {"navigation_interface3", "bg_search.bmp", "", 113, 18, 0xFFFFFF},
    {"navigation_interface3", "bg_combo.bmp", "", 61, 18, 0xF0F0F0},
    {"navigation_interface3", "bg_dot.bmp", "", 128, 16, 0xE8E8F0},
    {"navigation_interface3", "bg_down.bmp", "", 272, 24, 0xD8DCE8},
    {"navigation_interface3", "bt_back.bmp", "<", 22, 18, 0x5A6A8C},
    {"navigation_interface3", "bt_back_on.bmp", "<", 22, 18, 0x7A8AAC},
    {"navigation_interface3", "btn_close_normal.bmp", "X", 13, 13, 0x8C3A3A},
    {"navigation_interface3", "btn_close_over.bmp", "X", 13, 13, 0xAC5A5A},
    {"navigation_interface3", "btn_close_press.bmp", "X", 13, 13, 0x6C2A2A},
    {"navigation_interface3", "btn_maximize_normal.bmp", "+", 13, 13, 0x3A5A8C},
    {"navigation_interface3", "btn_maximize_over.bmp", "+", 13, 13, 0x5A7AAC},
    {"navigation_interface3", "btn_maximize_press.bmp", "+", 13, 13, 0x2A4A6C},
    {"navigation_interface3", "dropdown_on_out.bmp", "V", 13, 18, 0x5A6A8C},
    {"navigation_interface3", "dropdown_on_over.bmp", "V", 13, 18, 0x7A8AAC},
    {"navigation_interface3", "dropdown_on_press.bmp", "V", 13, 18, 0x3A4A6C},
    {"navigation_interface3", "ico_destination.bmp", "", 16, 21, 0xD04040},
    {"navigation_interface3", "ico_location.bmp", "", 12, 12, 0x40A0F0},
    {"navigation_interface3", "icon_list_map.bmp", "", 10, 12, 0x3A8C8C},
    {"navigation_interface3", "icon_list_npc.bmp", "", 10, 12, 0x4A8C5C},
    {"navigation_interface3", "icon_list_mob.bmp", "", 10, 12, 0xB04A4A},
    {"navigation_interface3", "icon_list_Start.bmp", "", 10, 12, 0x4A6FB0},
    {"navigation_interface3", "icon_list_Riute.bmp", "", 10, 12, 0x8C8C3A},
    {"navigation_interface3", "icon_list_Target.bmp", "", 10, 12, 0xD04040},
    {"navigation_interface", "NaviHelp_off.bmp", "?", 13, 13, 0x4A8C5C},
    {"navigation_interface", "NaviHelp_on.bmp", "?", 13, 13, 0x6AAC7C},
    {"map", "demo_house.bmp", "HOUSE", 128, 128, 0x8C7A5A},
    // The backdrop under an NPC's or monster's preview, centred on its feet.
    {".", "Anibackground.bmp", "", 64, 20, 0xC8D2DC},
    // The private airplane's payment window: its back and the notice's mark.
    {"private_airplane", "bg_pay.bmp", "", 208, 110, 0xD8DCE8},
    {"private_airplane", "ico_notic.bmp", "!", 14, 14, 0xE0A030},
    // The sign boards of the demo field: the text board's back and the pond's icon, and the
    // picture board over Guide Maren.
    {"signboard", "bg_signboard.bmp", "", 162, 36, 0x24304A},
    {"signboard", "pond_icon.bmp", "~", 20, 20, 0x3050FF},
    {"signboard", "maren_sign.bmp", "MAREN", 44, 16, 0x4A8C5C},
};

uint32_t NaviWndShade(uint32_t colour, int state) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int c = static_cast<int>((colour >> shift) & 0xFF);
    c = state == 1 ? c + (255 - c) / 3 : state == 2 ? c * 2 / 3 : c;
    out |= static_cast<uint32_t>(c) << shift;
  }
  return out;
}

std::vector<uint32_t> NaviWndFace(int width, int height, const std::string& word, uint32_t face, int state) {
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
  const uint32_t fill = NaviWndShade(face, state);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool rim = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | (rim ? kNaviWndRim : fill);
    }
  }
  const int left = (width - demoart::PixelTextWidth(word, 1)) / 2;
  const int top = (height - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(word, left, top, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      argb[static_cast<size_t>(y) * width + x] = 0xFF000000u | kNaviWndInk;
  });
  return argb;
}

}  // namespace

bool WriteNaviWindowArt(const std::string& interface) {
  bool ok = true;
  const char* const states[] = {"_normal", "_over", "_press"};
  for (const NaviWndButton& button : kNaviWndButtons) {
    const std::string dir = interface + "/" + button.folder;
    ok = ok && plat::CreateDirectories(dir);
    for (int state = 0; state < 3; ++state) {
      ok = ok && demoart::Write(
                     dir + "/" + button.stem + states[state] + ".bmp",
                     kestest::MakeBmp24(button.width, button.height,
                                        NaviWndFace(button.width, button.height, button.word, button.face, state)));
    }
  }
  for (const NaviWndPicture& picture : kNaviWndPictures) {
    ok = ok && plat::CreateDirectories(interface + "/" + picture.folder);
    ok = ok &&
         demoart::Write(interface + "/" + picture.folder + "/" + picture.name,
                        kestest::MakeBmp24(picture.width, picture.height,
                                           NaviWndFace(picture.width, picture.height, picture.word, picture.face, 0)));
  }
  return ok;
}
