// The preview's stage: a pale room with a round floor the character stands on, the title band
// left plain for the window's own text; its arrows point round the floor, brighter under the
// pointer and darker when pressed. The swap panel: ten slot boxes in two columns beside an open
// middle where the character is drawn, the ammunition's box over it, on parchment (the special
// page's in lilac); its change button is a plain bar that the button writes its own label on,
// grey while the swap cools down. The glass crown's inventory icon: the sprite's three points.
#include "equipviewart.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "figure.h"
#include "flatpicture.h"
#include "platform/files.h"

namespace {

using demoart::FlatPicture;
using demoart::PutFlat;

constexpr uint32_t kEquipViewKey = 0xFF00FF;
constexpr uint32_t kEquipViewInk = 0x2A2A3A;
constexpr uint32_t kEquipViewTitle = 0x6F86B4;
constexpr int kEquipViewTitleH = 17;
constexpr int kPreviewW = 280, kPreviewH = 260;
constexpr int kArrowW = 24, kArrowH = 24;
constexpr int kSwapW = 280, kSwapH = 179;
constexpr int kSwapRowTop = 22, kSwapRowPitch = 26, kSwapRows = 5, kSwapBox = 24;
constexpr int kSwapLeftX = 6, kSwapRightX = 250;
constexpr int kChangeW = 118, kChangeH = 20;
constexpr int kIconSize = 24;

FlatPicture PreviewStage() {
  FlatPicture p(kPreviewW, kPreviewH, 0xE8ECF4);
  p.Fill(0, 0, kPreviewW, kEquipViewTitleH, kEquipViewTitle);
  // The wall darkens toward the floor; the floor is an ellipse of light under the character.
  for (int y = kEquipViewTitleH; y < kPreviewH; ++y) {
    const float t = static_cast<float>(y - kEquipViewTitleH) / (kPreviewH - kEquipViewTitleH);
    p.Fill(1, y, kPreviewW - 1, y + 1, demoart::MixColour(0xF2F4FA, 0xB8C2D8, t));
  }
  const float cx = kPreviewW / 2.0f, cy = 190, rx = 78, ry = 20;
  for (int y = 0; y < kPreviewH; ++y) {
    for (int x = 0; x < kPreviewW; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = dx * dx + dy * dy;
      if (d <= 1) p.Fill(x, y, x + 1, y + 1, demoart::MixColour(0xFFFFFF, 0xD6DEEE, d));
    }
  }
  p.Frame(0, 0, kPreviewW, kPreviewH, 0x44506A);
  return p;
}

// An arrow bending round the floor toward the left (or the right), on the key colour.
FlatPicture TurnArrow(bool left, uint32_t fill) {
  FlatPicture p(kArrowW, kArrowH, kEquipViewKey);
  const float c = kArrowW / 2.0f;
  for (int y = 0; y < kArrowH; ++y) {
    for (int x = 0; x < kArrowW; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float r = std::hypot(fx - c, fy - c);
      // The bow: the lower half of a ring; the head: a triangle at its upper end.
      const bool bow = r > 6 && r < 10 && fy > c - 1 && (left ? fx > 5 : fx < kArrowW - 5);
      const float hx = left ? fx - 3 : kArrowW - fx - 3;
      const bool head = hx >= 0 && hx < 7 && std::abs(fy - (c - 2)) < hx * 0.8f;
      if (bow || head) p.Fill(x, y, x + 1, y + 1, fill);
    }
  }
  return p;
}

FlatPicture SwapFace(uint32_t paper, uint32_t rim) {
  FlatPicture p(kSwapW, kSwapH, paper);
  p.Fill(0, 0, kSwapW, kEquipViewTitleH, rim);
  for (int row = 0; row < kSwapRows; ++row) {
    const int y = kSwapRowTop + kSwapRowPitch * row;
    for (int x : {kSwapLeftX, kSwapRightX}) {
      p.Fill(x, y, x + kSwapBox, y + kSwapBox, demoart::MixColour(paper, 0xFFFFFF, 0.5f));
      p.Frame(x - 1, y - 1, x + kSwapBox + 1, y + kSwapBox + 1, rim);
    }
  }
  // The ammunition's box over the middle, where the character stands below.
  const int ammoX = kSwapW / 2 - 24, ammoY = 27;
  p.Frame(ammoX - 1, ammoY - 1, ammoX + kSwapBox + 1, ammoY + kSwapBox + 1, rim);
  p.Frame(0, 0, kSwapW, kSwapH, rim);
  return p;
}

FlatPicture ChangeBar(uint32_t fill, uint32_t rim) {
  FlatPicture p(kChangeW, kChangeH, fill);
  p.Fill(1, 1, kChangeW - 1, kChangeH / 2, demoart::MixColour(fill, 0xFFFFFF, 0.4f));
  p.Frame(0, 0, kChangeW, kChangeH, rim);
  return p;
}

FlatPicture GlassCrownIcon() {
  FlatPicture p(kIconSize, kIconSize, kEquipViewKey);
  p.Fill(4, 13, 20, 19, 0x96D2FA);
  p.Fill(4, 16, 20, 19, 0x5A96DC);
  for (int at : {6, 12, 18}) {
    for (int y = 5; y < 13; ++y) {
      const int half = (y - 5) / 2;
      p.Fill(at - half, y, at + half + 1, y + 1, 0x96D2FA);
    }
  }
  p.Fill(11, 14, 13, 16, 0xFFFFFF);
  p.Frame(4, 13, 20, 19, kEquipViewInk);
  return p;
}

}  // namespace

bool WriteEquipViewArt(const std::string& interface) {
  const std::string preview = interface + "/equip_preview/", swap = interface + "/swap_equipment/";
  const std::string items = interface + "/item/";
  if (!plat::CreateDirectories(preview) || !plat::CreateDirectories(swap) || !plat::CreateDirectories(items))
    return false;
  bool ok = PutFlat(preview + "bg_mounting2.bmp", PreviewStage());
  const char* states[] = {"out", "over", "press"};
  const uint32_t arrowFills[] = {0x4A6496, 0x7896D2, 0x2E3E64};
  for (int state = 0; state < 3; ++state) {
    const std::string stem = std::string("_") + states[state] + ".bmp";
    ok = ok && PutFlat(preview + "chr_arrow_rotate_l" + stem, TurnArrow(true, arrowFills[state]));
    ok = ok && PutFlat(preview + "chr_arrow_rotate_r" + stem, TurnArrow(false, arrowFills[state]));
  }
  ok = ok && PutFlat(swap + "equipwin_bg2_change.bmp", SwapFace(0xF2E8D2, 0x8C7450));
  ok = ok && PutFlat(swap + "equipwin_special_change.bmp", SwapFace(0xE8E0F2, 0x6E5A8C));
  ok = ok && PutFlat(swap + "btn_change2_normal.bmp", ChangeBar(0xDCE6F6, 0x50648C));
  ok = ok && PutFlat(swap + "btn_change2_over.bmp", ChangeBar(0xF6F0D2, 0x8C7432));
  ok = ok && PutFlat(swap + "btn_change2_press.bmp", ChangeBar(0xB4C2DC, 0x3C4C6E));
  ok = ok && PutFlat(swap + "btn_change2_disable.bmp", ChangeBar(0xD2D2D2, 0x8C8C8C));
  return ok && PutFlat(items + "glass_crown.bmp", GlassCrownIcon());
}
