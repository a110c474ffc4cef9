// The refining window's pictures. Each background is the window's face below the title bar: a
// parchment panel with the material row's five boxes, the two centre slots and the item slot;
// the animation frames light a ring around the item slot (waiting), fill the slots (ready), grow
// a blue glow (processing), burst in gold (success) or fade to grey (failure).
#include "refiningart.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

using RefinePicture = demoart::Grid<uint32_t>;

constexpr int kRefineBgW = 262, kRefineBgH = 301;
constexpr uint32_t kRefineKey = 0xFF00FF;
constexpr uint32_t kRefineParchment = 0xEADBB8;
constexpr uint32_t kRefineParchmentRim = 0x9C7B4E;
constexpr uint32_t kRefineSlotFill = 0xD2BE94;
constexpr uint32_t kRefineSlotRim = 0x6E5434;
// The window's boxes less the background's place (1, 17).
constexpr int kRefineBgLeft = 1, kRefineBgTop = 17;

bool PutRefinePicture(const std::string& path, const RefinePicture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

void RefineFrame(RefinePicture& p, float x0, float y0, float x1, float y1, uint32_t rim) {
  p.Box(x0, y0, x1, y0 + 1, rim);
  p.Box(x0, y1 - 1, x1, y1, rim);
  p.Box(x0, y0, x0 + 1, y1, rim);
  p.Box(x1 - 1, y0, x1, y1, rim);
}

// A box of the window given in window coordinates (bounds inclusive).
void RefineWindowSlot(RefinePicture& p, int x0, int y0, int x1, int y1, uint32_t fill) {
  const float l = static_cast<float>(x0 - kRefineBgLeft), t = static_cast<float>(y0 - kRefineBgTop);
  const float r = static_cast<float>(x1 - kRefineBgLeft + 1), b = static_cast<float>(y1 - kRefineBgTop + 1);
  p.Box(l, t, r, b, fill);
  RefineFrame(p, l, t, r, b, kRefineSlotRim);
}

// The panel, its slots, and a glow of the colour around the item slot's centre.
RefinePicture RefineBackground(uint32_t panel, uint32_t glow, float glowRadius, bool slots) {
  RefinePicture p(kRefineBgW, kRefineBgH, panel);
  RefineFrame(p, 0, 0, kRefineBgW, kRefineBgH, kRefineParchmentRim);
  const float cx = 132.0f - kRefineBgLeft, cy = 224.0f - kRefineBgTop;
  if (glowRadius > 0) {
    p.Where(
        [&](float x, float y) {
          const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
          return d < glowRadius;
        },
        glow);
    p.Where(
        [&](float x, float y) {
          const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
          return d < glowRadius * 0.6f;
        },
        demoart::MixColour(glow, 0xFFFFFF, 0.5f));
  }
  if (slots) {
    for (int c = 0; c < 5; ++c) RefineWindowSlot(p, c * 49 + 11, 55, c * 49 + 57, 107, kRefineSlotFill);
    RefineWindowSlot(p, 81, 150, 105, 174, kRefineSlotFill);
    RefineWindowSlot(p, 161, 150, 185, 174, kRefineSlotFill);
  }
  RefineWindowSlot(p, 109, 201, 155, 247, demoart::MixColour(kRefineSlotFill, 0xFFFFFF, 0.3f));
  return p;
}

// A button face in a colour, lighter at the top, with its rim; pressed a shade darker.
RefinePicture RefineButtonFace(int w, int h, uint32_t face, bool pressed) {
  RefinePicture p(w, h, kRefineKey);
  const uint32_t base = pressed ? demoart::MixColour(face, 0x000000, 0.2f) : face;
  p.Box(1, 1, static_cast<float>(w - 1), static_cast<float>(h - 1), base);
  p.Box(2, 2, static_cast<float>(w - 2), static_cast<float>(h) * 0.45f, demoart::MixColour(base, 0xFFFFFF, 0.35f));
  RefineFrame(p, 0, 0, static_cast<float>(w), static_cast<float>(h), 0x3A2410);
  return p;
}

// A choice mark: a frame of the colour over the slot, the inside showing through.
RefinePicture RefineSelectMark(uint32_t colour) {
  RefinePicture p(47, 53, kRefineKey);
  RefineFrame(p, 0, 0, 47, 53, colour);
  RefineFrame(p, 1, 1, 46, 52, colour);
  return p;
}

RefinePicture RefineNoticeIcon() {
  RefinePicture p(16, 16, kRefineKey);
  p.Ellipse(8, 8, 7.5f, 7.5f, 0xD03020);
  p.Box(7, 3, 9, 10, 0xFFFFFF);
  p.Box(7, 11, 9, 13, 0xFFFFFF);
  return p;
}

// The icon of the armour the demo refines: a shirt in 24 x 24, magenta around it.
RefinePicture CottonShirtIcon() {
  RefinePicture p(24, 24, kRefineKey);
  p.Box(7, 4, 17, 21, 0xE8E4D8);
  p.Box(2, 4, 7, 11, 0xE8E4D8);
  p.Box(17, 4, 22, 11, 0xE8E4D8);
  p.Box(10, 4, 14, 6, 0x9C8A6A);
  RefineFrame(p, 7, 4, 17, 21, 0x6E6250);
  return p;
}

}  // namespace

bool WriteRefiningArt(const std::string& interface) {
  const std::string dir = interface + "/refining_renewal";
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  char name[96];
  auto put = [&](const char* format, const char* variant, int frame, const RefinePicture& p) {
    if (variant) std::snprintf(name, sizeof name, format, variant, frame);
    else std::snprintf(name, sizeof name, format, frame);
    ok = ok && PutRefinePicture(dir + "/" + name, p);
  };
  for (int f = 0; f < 4; ++f) {
    put("bg_refining_wait_%02d.bmp", nullptr, f, RefineBackground(kRefineParchment, 0xC8B07A, 30.0f + 6.0f * f, false));
  }
  for (const char* v : {"A", "B"}) {
    for (int f = 0; f < 3; ++f) {
      put("bg_refining%s_ready_%02d.bmp", v, f, RefineBackground(kRefineParchment, 0xD8C48E, 24.0f + 4.0f * f, true));
    }
    for (int f = 0; f < 9; ++f) {
      put("bg_refining%s_process_%02d.bmp", v, f,
          RefineBackground(kRefineParchment, demoart::MixColour(0x6890E0, 0xB0D0FF, f / 8.0f), 26.0f + 8.0f * f, true));
    }
  }
  for (int f = 9; f < 14; ++f) {
    put("bg_refining_process_%02d.bmp", nullptr, f,
        RefineBackground(demoart::MixColour(kRefineParchment, 0xFFFFFF, (f - 8) / 6.0f), 0xE0F0FF,
                         96.0f + 6.0f * (f - 9), false));
  }
  for (int f = 0; f < 17; ++f) {
    const float beat = f < 13 ? f / 12.0f : 0.8f + 0.1f * static_cast<float>(f % 2);
    put("bg_refining_success_%02d.bmp", nullptr, f,
        RefineBackground(kRefineParchment, demoart::MixColour(0xF0C040, 0xFFF0A0, beat), 20.0f + 70.0f * beat, false));
  }
  for (int f = 0; f < 20; ++f) {
    const float fade = f < 18 ? f / 17.0f : 0.9f + 0.1f * static_cast<float>(f % 2);
    put("bg_refining_fail_%02d.bmp", nullptr, f,
        RefineBackground(demoart::MixColour(kRefineParchment, 0xA0A0A0, fade),
                         demoart::MixColour(0x806060, 0x505050, fade), 60.0f - 30.0f * fade, false));
  }
  ok = ok && PutRefinePicture(dir + "/bt_refining_normal.bmp", RefineButtonFace(96, 44, 0xE0A040, false));
  ok = ok && PutRefinePicture(dir + "/bt_refining_press.bmp", RefineButtonFace(96, 44, 0xE0A040, true));
  ok = ok && PutRefinePicture(dir + "/bt_refining_disable.bmp", RefineButtonFace(96, 44, 0xB8A890, false));
  for (const char* look : {"success", "fail"}) {
    const uint32_t face = look[0] == 's' ? 0x90C8E8 : 0xD8A070;
    for (const char* button : {"return", "again"}) {
      const std::string stem = dir + "/bt_refining_" + button + "_" + look;
      ok = ok && PutRefinePicture(stem + "_normal.bmp", RefineButtonFace(102, 52, face, false));
      ok = ok && PutRefinePicture(stem + "_press.bmp", RefineButtonFace(102, 52, face, true));
    }
  }
  for (int c = 0; c < 5; ++c) put("slot_select_blue%d.bmp", nullptr, c, RefineSelectMark(0x2060E0));
  ok = ok && PutRefinePicture(dir + "/slot_select_red.bmp", RefineSelectMark(0xE02020));
  ok = ok && PutRefinePicture(dir + "/ico_notice.bmp", RefineNoticeIcon());
  // The item put in shows its icon in the item slot.
  ok = ok && plat::CreateDirectories(interface + "/item") &&
       PutRefinePicture(interface + "/item/cotton_shirt.bmp", CottonShirtIcon());
  return ok;
}
