// The inventory's bottom row and its deal-lock notice: the compare box, the icon-number button,
// the deal-lock button in its locked and open looks (three states each), the sort button, the
// notice's picture with its close button, and the slot of the locked favourites.
#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "itemwndart.h"
#include "support/image_writers.h"

namespace {

using LockPicture = demoart::Grid<uint32_t>;

constexpr uint32_t kLockArtInk = 0x42506E;

bool PutLockPicture(const std::string& path, const LockPicture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

// A framed face of the colour.
LockPicture FramedFace(int w, int h, uint32_t face) {
  LockPicture p(w, h, face);
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  p.Box(0, 0, fw, 1, kLockArtInk);
  p.Box(0, fh - 1, fw, fh, kLockArtInk);
  p.Box(0, 0, 1, fh, kLockArtInk);
  p.Box(fw - 1, 0, fw, fh, kLockArtInk);
  return p;
}

// Two overlapping squares: what the compare box compares; filled when on.
LockPicture CompareBox(bool on) {
  LockPicture p = FramedFace(12, 12, on ? 0xFFF0C8 : 0xE4EAF6);
  p.Box(3, 3, 7, 7, on ? 0x3080E0 : 0xA0A8B8);
  p.Box(5, 5, 9, 9, on ? 0xE02828 : 0xC0C4CC);
  return p;
}

// A padlock on a button face: gold and shut when locked, grey and open when not; hover lighter,
// pressed darker.
LockPicture DealLockLook(bool locked, int state) {
  const uint32_t faces[] = {0xE4EAF6, 0xFFF0C8, 0xB8C4DE};
  LockPicture p = FramedFace(28, 16, faces[state]);
  const uint32_t body = locked ? 0xE0B040 : 0xA0A8B8;
  p.Box(9, 7, 19, 14, kLockArtInk);
  p.Box(10, 8, 18, 13, body);
  p.Where(
      [&](float x, float y) {
        const float dx = x - 14, dy = y - 7;
        const float r = dx * dx + dy * dy;
        return r >= 9 && r <= 16 && y <= 7 && (locked || x < 14);
      },
      kLockArtInk);
  return p;
}

// Three bars of falling length: the favourites sorted.
LockPicture SortLook(int state) {
  const uint32_t faces[] = {0xE4EAF6, 0xFFF0C8, 0xB8C4DE};
  LockPicture p = FramedFace(28, 16, faces[state]);
  for (int bar = 0; bar < 3; ++bar) {
    const auto y = static_cast<float>(3 + bar * 4);
    p.Box(6, y, static_cast<float>(22 - bar * 5), y + 2, kLockArtInk);
  }
  return p;
}

LockPicture IconNumbers() {
  LockPicture p = FramedFace(12, 12, 0xE4EAF6);
  p.Box(3, 3, 5, 9, kLockArtInk);
  p.Box(7, 3, 9, 9, kLockArtInk);
  return p;
}

LockPicture CloseCross() {
  LockPicture p = FramedFace(10, 10, 0xE4EAF6);
  p.Where([](float x, float y) { return (x - y > -1 && x - y < 1) || (x + y > 9 && x + y < 11); }, kLockArtInk);
  return p;
}

// The notice: a dark panel for its white line, a gold rim.
LockPicture NoticePanel() {
  LockPicture p(242, 26, 0x30384C);
  p.Box(0, 0, 242, 1, 0xE0B040);
  p.Box(0, 25, 242, 26, 0xE0B040);
  p.Box(0, 0, 1, 26, 0xE0B040);
  p.Box(241, 0, 242, 26, 0xE0B040);
  return p;
}

// A slot of the locked favourites: greyed, with a small padlock in its corner.
LockPicture LockedFavouriteSlot() {
  LockPicture p(32, 32, 0xD8DCE4);
  p.Box(0, 31, 32, 32, 0x9AA2B4);
  p.Box(31, 0, 32, 32, 0x9AA2B4);
  p.Box(24, 25, 30, 30, 0xA0A8B8);
  return p;
}

}  // namespace

bool WriteInventoryLockArt(const std::string& inventory) {
  bool ok = PutLockPicture(inventory + "/item_compare_on.bmp", CompareBox(true));
  ok = ok && PutLockPicture(inventory + "/item_compare_off.bmp", CompareBox(false));
  ok = ok && PutLockPicture(inventory + "/icon_num.bmp", IconNumbers());
  const char* lockedNames[] = {"bt_itemDeal_lock_on", "bt_itemDeal_lock_on_over", "bt_itemDeal_lock_on_press"};
  const char* openNames[] = {"bt_itemDeal_lock_off", "bt_itemDeal_lock_over", "bt_itemDeal_lock_press"};
  const char* sortNames[] = {"bt_sort", "bt_sort_over", "bt_sort_press"};
  for (int state = 0; state < 3; ++state) {
    ok = ok && PutLockPicture(inventory + "/" + lockedNames[state] + ".bmp", DealLockLook(true, state));
    ok = ok && PutLockPicture(inventory + "/" + openNames[state] + ".bmp", DealLockLook(false, state));
    ok = ok && PutLockPicture(inventory + "/" + sortNames[state] + ".bmp", SortLook(state));
  }
  ok = ok && PutLockPicture(inventory + "/bt_close.bmp", CloseCross());
  ok = ok && PutLockPicture(inventory + "/popup_itemDeal_lock.bmp", NoticePanel());
  ok = ok && PutLockPicture(inventory + "/itemwin_mid_lock.bmp", LockedFavouriteSlot());
  return ok;
}
