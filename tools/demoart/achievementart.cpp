// The achievement window's pictures: warm parchment panels with brown rims, tabs in three shades,
// list rows (gold once completed), flat icons, a red "done" badge and stamp, reward cards and a
// green receive button in four looks.
#include "achievementart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

using AchPicture = demoart::Grid<uint32_t>;

constexpr uint32_t kAchArtKey = 0xFF00FF;
constexpr uint32_t kAchArtRim = 0x8A5A3A;
constexpr uint32_t kAchArtPaper = 0xFBF4EA;

bool PutAchBmp(const std::string& path, const AchPicture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

void AchRim(AchPicture& p, float x0, float y0, float x1, float y1, uint32_t rim) {
  p.Box(x0, y0, x1, y0 + 1, rim);
  p.Box(x0, y1 - 1, x1, y1, rim);
  p.Box(x0, y0, x0 + 1, y1, rim);
  p.Box(x1 - 1, y0, x1, y1, rim);
}

// A panel of that size in one colour with a rim.
AchPicture AchPanel(int w, int h, uint32_t fill, uint32_t rim = kAchArtRim) {
  AchPicture p(w, h, fill);
  AchRim(p, 0, 0, static_cast<float>(w), static_cast<float>(h), rim);
  return p;
}

AchPicture AchUpper() {
  AchPicture p = AchPanel(750, 46, 0xE9D9C0);
  p.Box(6, 6, 40, 40, 0xC9A46A);     // the grade badge
  p.Box(340, 4, 412, 24, 0xF6ECD8);  // the points plate
  p.Box(560, 4, 745, 42, 0xF6ECD8);  // the page's progress
  return p;
}

AchPicture AchDisc(int size, uint32_t fill, uint32_t ring) {
  AchPicture p(size, size, kAchArtKey);
  const float r = size / 2.0f;
  p.Where([r](float x, float y) { return (x - r) * (x - r) + (y - r) * (y - r) < r * r; }, ring);
  p.Where([r](float x, float y) { return (x - r) * (x - r) + (y - r) * (y - r) < (r - 3) * (r - 3); }, fill);
  return p;
}

AchPicture AchIcon(uint32_t colour) {
  AchPicture p = AchPanel(40, 40, 0xFFFFFF, 0xB08060);
  p.Box(6, 6, 34, 34, colour);
  return p;
}

}  // namespace

bool WriteAchievementArt(const std::string& interface) {
  const std::string dir = interface + "/achievement_re/";
  if (!plat::CreateDirectories(dir)) return false;
  struct Named {
    const char* name;
    AchPicture picture;
  };
  const Named pictures[] = {
      {"bg_upper.bmp", AchUpper()},
      {"upper_trophy.bmp", AchDisc(34, 0xF0C040, 0xA07010)},
      {"bg_tab.bmp", AchPanel(102, 697, 0xEFE3D0)},
      {"tab_out.bmp", AchPanel(102, 40, 0xEADBC4)},
      {"tab_over.bmp", AchPanel(102, 40, 0xF5E9D6)},
      {"tab_press.bmp", AchPanel(102, 40, 0xFFFFFF)},
      {"tab_sub_out.bmp", AchPanel(102, 26, 0xF6EEE2, 0xD8C4A8)},
      {"tab_sub_over.bmp", AchPanel(102, 26, 0xFCF6EC, 0xD8C4A8)},
      {"tab_sub_press.bmp", AchPanel(102, 26, 0xFFF8E0, 0xD8C4A8)},
      {"tab_subarrow.bmp", AchDisc(10, 0xC05A30, 0xC05A30)},
      {"bg_list.bmp", AchPanel(320, 405, kAchArtPaper)},
      {"list_out.bmp", AchPanel(309, 81, 0xFFFFFF, 0xD8C4A8)},
      {"list_press.bmp", AchPanel(309, 81, 0xFFF1DC, kAchArtRim)},
      {"list_complete_out.bmp", AchPanel(309, 81, 0xFFF6D0, 0xD8B870)},
      {"list_complete_press.bmp", AchPanel(309, 81, 0xFFE9B0, kAchArtRim)},
      {"list_pin.bmp", AchDisc(12, 0x3060E0, 0x203880)},
      {"badge_complete.bmp", AchDisc(26, 0x4040D0, 0x202090)},
      {"list_rewardbox_default.bmp", AchPanel(24, 20, 0xC8B8A0)},
      {"list_rewardbox_not_receive.bmp", AchPanel(24, 20, 0x40B0F0)},
      {"icon_walk.bmp", AchIcon(0x50A050)},
      {"icon_crate.bmp", AchIcon(0x3070B0)},
      {"icon_talk.bmp", AchIcon(0xB07040)},
      {"icon_map.bmp", AchIcon(0x6060C0)},
      {"bg_detail.bmp", AchPanel(328, 405, kAchArtPaper)},
      {"detail_stamp.bmp", AchDisc(56, 0x5050E0, 0x202090)},
      {"detail_bullet.bmp", AchDisc(6, 0xC05A30, 0xC05A30)},
      {"reward_title.bmp", AchPanel(64, 64, 0xF0E0FF, 0x805090)},
      {"reward_buff.bmp", AchPanel(64, 64, 0xE0FFE8, 0x409060)},
      {"reward_item.bmp", AchPanel(64, 64, 0xE8F0FF, 0x506090)},
      {"btn_receive_out.bmp", AchPanel(148, 26, 0x60C080, 0x2A6A3A)},
      {"btn_receive_over.bmp", AchPanel(148, 26, 0x80D8A0, 0x2A6A3A)},
      {"btn_receive_press.bmp", AchPanel(148, 26, 0x40A060, 0x1A4A2A)},
      {"btn_receive_disable.bmp", AchPanel(148, 26, 0xC0C0C0, 0x808080)},
      {"bg_summary.bmp", AchPanel(648, 404, kAchArtPaper)},
      {"scroll_v_bg_mid.bmp", AchPanel(11, 11, 0xE8DCCC, 0xE8DCCC)},
      {"scroll_v_bg_down.bmp", AchPanel(11, 11, 0xE8DCCC, 0xE8DCCC)},
      {"scroll_v_arrow_up.bmp", AchPanel(11, 11, 0xC8A880)},
      {"scroll_v_arrow_down.bmp", AchPanel(11, 11, 0xC8A880)},
      {"scroll_v_thumb_up.bmp", AchPanel(11, 4, 0xA07850, 0xA07850)},
      {"scroll_v_thumb_mid.bmp", AchPanel(11, 4, 0xB08860, 0xB08860)},
      {"scroll_v_thumb_down.bmp", AchPanel(11, 4, 0xA07850, 0xA07850)},
  };
  for (const Named& named : pictures) {
    if (!PutAchBmp(dir + named.name, named.picture)) return false;
  }
  return true;
}
