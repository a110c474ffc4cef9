// The item windows' pictures: the grid's left and right edges (tiled in 8-pixel steps) and the
// slot behind each cell, the lists' word buttons in their three states, 24-pixel icons of the
// demo's goods (magenta shows the window through), the inventory's drop lock and the storage's tabs, category boxes,
// search and close buttons and the picture of its waiting panel.
#include "itemwndart.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

using Picture = demoart::Grid<uint32_t>;

constexpr uint32_t kIconKey = 0xFF00FF;
constexpr uint32_t kEdgeFace = 0xD6DCEA;
constexpr uint32_t kEdgeRim = 0x8A96B4;
constexpr uint32_t kSlotFace = 0xF2F4F9;
constexpr uint32_t kSlotRim = 0xB4BCCE;
constexpr int kIconSize = 24;

bool PutPicture(const std::string& path, const Picture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

// A strip of the edge colour with its rim on the side that faces out.
Picture Edge(int w, bool rimLeft) {
  Picture p(w, 8, kEdgeFace);
  p.Box(rimLeft ? 0 : static_cast<float>(w - 1), 0, rimLeft ? 1 : static_cast<float>(w), 8, kEdgeRim);
  return p;
}

Picture Slot() {
  Picture p(32, 32, kSlotFace);
  p.Box(0, 31, 32, 32, kSlotRim);
  p.Box(31, 0, 32, 32, kSlotRim);
  return p;
}

// A word button: a lighter face when hovered, a darker one pressed, the word in the block font.
Picture WordButton(const std::string& word, int w, int h, int state) {
  const uint32_t faces[] = {0xE4EAF6, 0xFFF0C8, 0xB8C4DE};
  Picture p(w, h, faces[state]);
  p.Box(0, 0, static_cast<float>(w), 1, 0x42506E);
  p.Box(0, static_cast<float>(h - 1), static_cast<float>(w), static_cast<float>(h), 0x42506E);
  p.Box(0, 0, 1, static_cast<float>(h), 0x42506E);
  p.Box(static_cast<float>(w - 1), 0, static_cast<float>(w), static_cast<float>(h), 0x42506E);
  const int x0 = (w - demoart::PixelTextWidth(word, 1)) / 2;
  const int y0 = (h - demoart::kGlyphHeight) / 2 + (state == 2 ? 1 : 0);
  demoart::DrawPixelText(word, x0, y0, 1, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) p.cells[static_cast<size_t>(y) * w + x] = 0x202838;
  });
  return p;
}

// A potion: a round flask of the colour with a cork and a shine.
Picture Potion(uint32_t colour) {
  Picture p(kIconSize, kIconSize, kIconKey);
  p.Ellipse(12, 15, 7, 7, 0x303848);
  p.Ellipse(12, 15, 6, 6, colour);
  p.Box(10, 4, 14, 9, 0x303848);
  p.Box(11, 3, 13, 6, 0xB08050);
  p.Ellipse(9.5f, 12.5f, 1.6f, 1.6f, 0xFFFFFF);
  return p;
}

Picture Apple() {
  Picture p(kIconSize, kIconSize, kIconKey);
  p.Ellipse(12, 14, 8, 7.5f, 0x701818);
  p.Ellipse(12, 14, 7, 6.5f, 0xD83030);
  p.Box(11.5f, 3, 13, 8, 0x604020);
  p.Ellipse(16, 5.5f, 3, 1.5f, 0x40A040);
  p.Ellipse(9, 11, 1.5f, 1.5f, 0xFFD0D0);
  return p;
}

Picture Jelly() {
  Picture p(kIconSize, kIconSize, kIconKey);
  p.Ellipse(12, 14, 8, 6.5f, 0x784018);
  p.Ellipse(12, 14, 7, 5.5f, 0xF0B850);
  p.Ellipse(9, 12, 1.8f, 1.3f, 0xFFF8E0);
  return p;
}

// An arrow lying from bottom left to top right: shaft, head and feathers.
Picture Arrow() {
  Picture p(kIconSize, kIconSize, kIconKey);
  p.Where(
      [](float x, float y) {
        const float d = x + y - 24;
        return d > -1.2f && d < 1.2f && x > 4 && x < 19;
      },
      0x8A5A28);
  p.Where([](float x, float y) { return x >= 16 && y <= 8 && x - y >= 10 && x - y <= 16 && x + y <= 27; }, 0x707888);
  p.Where([](float x, float y) { return x <= 8 && y >= 16 && x + y >= 22 && x + y <= 27; }, 0xE8E8F0);
  return p;
}

// The storage's pictures: the category strip with one tab raised, a category box with a mark of
// its own colour, the search field, the search and close buttons and the waiting panel's picture.
constexpr int kStoreTabs = 8;
constexpr int kStoreTabHeight = 29;
constexpr uint32_t kStoreRim = 0x42506E;
constexpr uint32_t kStoreMarks[kStoreTabs] = {0x808080, 0xE02828, 0x3080E0, 0x40A040,
                                              0xC060C0, 0xE0A020, 0x40C0C0, 0x805030};

Picture CategoryBox(uint32_t mark, bool on) {
  Picture p(23, 23, on ? 0xFFF0C8 : 0xE4EAF6);
  p.Box(0, 0, 23, 1, kStoreRim);
  p.Box(0, 22, 23, 23, kStoreRim);
  p.Box(0, 0, 1, 23, kStoreRim);
  p.Box(22, 0, 23, 23, kStoreRim);
  p.Ellipse(11.5F, 11.5F, on ? 7 : 5, on ? 7 : 5, mark);
  return p;
}

Picture CategoryStrip(int raised) {
  Picture p(20, 235, 0xD6DCEA);
  for (int tab = 0; tab < kStoreTabs; ++tab) {
    const auto top = static_cast<float>(tab * kStoreTabHeight);
    p.Box(1, top + 1, 19, top + kStoreTabHeight - 1, tab == raised ? 0xFFFFFF : 0xE4EAF6);
    p.Box(1, top + kStoreTabHeight - 1, 19, top + kStoreTabHeight, kStoreRim);
    p.Ellipse(10, top + kStoreTabHeight / 2.0F, 5, 5, kStoreMarks[tab]);
  }
  return p;
}

// The command list's two-tab strip with one tab raised; the first tab's mark is a switch lamp.
Picture CommandTabStrip(int raised) {
  constexpr int kTabs = 2;
  constexpr int kHeight = 89;
  Picture p(20, kHeight, 0xD6DCEA);
  for (int tab = 0; tab < kTabs; ++tab) {
    const auto top = static_cast<float>(tab * kHeight / kTabs);
    const auto bottom = static_cast<float>((tab + 1) * kHeight / kTabs);
    p.Box(1, top + 1, 19, bottom - 1, tab == raised ? 0xFFFFFF : 0xE4EAF6);
    p.Box(1, bottom - 1, 19, bottom, kStoreRim);
    p.Ellipse(10, (top + bottom) / 2, 5, 5, tab == 0 ? 0x40C050 : 0x8090B0);
  }
  return p;
}

// A white field in a one-pixel rim.
Picture Field(int w, int h) {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  Picture p(w, h, 0xFFFFFF);
  p.Box(0, 0, fw, 1, kStoreRim);
  p.Box(0, fh - 1, fw, fh, kStoreRim);
  p.Box(0, 0, 1, fh, kStoreRim);
  p.Box(fw - 1, 0, fw, fh, kStoreRim);
  return p;
}

// The inventory's drop lock: a small padlock, shut and gold when on, open and grey when off.
Picture DropLock(bool on) {
  Picture p(16, 16, kIconKey);
  const uint32_t body = on ? 0xE0B040 : 0xA0A8B8;
  p.Box(3, 7, 13, 15, 0x42506E);
  p.Box(4, 8, 12, 14, body);
  p.Where(
      [&](float x, float y) {
        const float dx = x - 8, dy = y - 7;
        const float r = dx * dx + dy * dy;
        return r >= 9 && r <= 16 && y <= 7 && (on || x < 8);
      },
      0x42506E);
  return p;
}

// The counters' marks under a grid: a stack of boxes for the count, a weight for the weight.
Picture CounterIcon(bool weight) {
  Picture p(14, 14, kIconKey);
  if (weight) {
    p.Box(2, 5, 12, 13, 0x6A7488);
    p.Box(5, 2, 9, 5, 0x6A7488);
  } else {
    p.Box(1, 7, 7, 13, 0x9A6A40);
    p.Box(7, 7, 13, 13, 0x9A6A40);
    p.Box(4, 1, 10, 7, 0xB8864E);
  }
  return p;
}

Picture WaitingPicture() {
  Picture p(64, 48, 0xE8ECF4);
  p.Box(8, 14, 56, 44, 0x9A6A40);
  p.Box(8, 10, 56, 16, 0x7A4A28);
  p.Box(28, 20, 36, 30, 0xE8C878);
  return p;
}

}  // namespace

bool WriteItemWindowArt(const std::string& interface) {
  const std::string basic = interface + "/basic_interface";
  const std::string items = interface + "/item";
  const std::string inventory = interface + "/inventory";
  if (!plat::CreateDirectories(basic) || !plat::CreateDirectories(items) || !plat::CreateDirectories(inventory)) {
    return false;
  }
  bool ok = PutPicture(inventory + "/item_drop_lock_on.bmp", DropLock(true));
  ok = ok && PutPicture(inventory + "/item_drop_lock_off.bmp", DropLock(false));
  ok = ok && PutPicture(basic + "/itemwin_left.bmp", Edge(20, true));
  ok = ok && PutPicture(basic + "/itemwin_right.bmp", Edge(16, false));
  ok = ok && PutPicture(basic + "/itemwin_mid.bmp", Slot());
  const char* suffixes[] = {".bmp", "_a.bmp", "_b.bmp"};
  for (int state = 0; state < 3; ++state) {
    ok = ok && PutPicture(interface + "/btn_buy" + suffixes[state], WordButton("BUY", 42, 20, state));
    ok = ok && PutPicture(interface + "/btn_sell" + suffixes[state], WordButton("SELL", 42, 20, state));
    ok = ok && PutPicture(interface + "/btn_exchange" + suffixes[state], WordButton("SWAP", 42, 20, state));
  }
  ok = ok && PutPicture(items + "/red_potion.bmp", Potion(0xE02828));
  ok = ok && PutPicture(items + "/orange_potion.bmp", Potion(0xF08820));
  ok = ok && PutPicture(items + "/apple.bmp", Apple());
  ok = ok && PutPicture(items + "/jellopy.bmp", Jelly());
  ok = ok && PutPicture(items + "/arrow.bmp", Arrow());
  ok = ok && PutPicture(items + "/airship_ticket.bmp", WordButton("AIR", 24, 24, 0));
  // The category boxes' bitmap names: consumables, cash, armour, weapons, costumes, ammunition,
  // cards, the rest.
  const char* boxes[kStoreTabs] = {"\uC18C\uBE44", "\uCE90\uC2DC",       "\uBC29\uC5B4\uAD6C", "\uBB34\uAE30",
                                   "\uC758\uC0C1", "\uD22C\uC0AC\uCCB4", "\uCE74\uB4DC",       "\uAE30\uD0C0"};
  char tabName[32];
  for (int box = 0; box < kStoreTabs; ++box) {
    ok = ok && PutPicture(basic + "/" + boxes[box] + "-1.bmp", CategoryBox(kStoreMarks[box], true));
    ok = ok && PutPicture(basic + "/" + boxes[box] + "-2.bmp", CategoryBox(kStoreMarks[box], false));
    std::snprintf(tabName, sizeof tabName, "/tab_item_%02d.bmp", box + 1);
    ok = ok && PutPicture(basic + tabName, CategoryStrip(box));
  }
  ok = ok && PutPicture(basic + "/tab_cmd_01.bmp", CommandTabStrip(0));
  ok = ok && PutPicture(basic + "/tab_cmd_02.bmp", CommandTabStrip(1));
  ok = ok && PutPicture(interface + "/bg_search.bmp", Field(122, 18));
  // The sort box's face, below its list when it opens upward.
  ok = ok && PutPicture(basic + "/bg_setting.bmp", Field(62, 18));
  const char* searchStates[] = {"normal", "over", "press"};
  for (int state = 0; state < 3; ++state) {
    ok = ok && PutPicture(interface + "/bt_search_" + searchStates[state] + ".bmp", WordButton("FIND", 32, 18, state));
  }
  ok = ok && PutPicture(basic + "/notice_raroda.bmp", WaitingPicture());
  ok = ok && WriteInventoryLockArt(inventory);
  ok = ok && PutPicture(inventory + "/icon_weight.bmp", CounterIcon(true));
  return ok;
}
