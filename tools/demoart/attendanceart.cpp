// The attendance window's pictures: a blue calendar card with a title band, four rows of five day
// boxes and a "D-day" badge at the right; a sky-blue OK button; today's box lit in two shades and
// pressed; a grey veil for a checked day and a green tick for the day just checked.
#include "attendanceart.h"

#include <cstdint>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

using AttendancePicture = demoart::Grid<uint32_t>;

constexpr int kAttendanceW = 488, kAttendanceH = 413;
constexpr int kDayBoxW = 59, kDayBoxH = 61;
constexpr int kDayLeft = 26, kDayTop = 95, kDayPitchX = 62, kDayPitchY = 64;
constexpr uint32_t kAttendanceKey = 0xFF00FF;

bool PutAttendanceBmp(const std::string& path, const AttendancePicture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.cells[i];
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

void AttendanceRim(AttendancePicture& p, float x0, float y0, float x1, float y1, uint32_t rim) {
  p.Box(x0, y0, x1, y0 + 1, rim);
  p.Box(x0, y1 - 1, x1, y1, rim);
  p.Box(x0, y0, x0 + 1, y1, rim);
  p.Box(x1 - 1, y0, x1, y1, rim);
}

AttendancePicture AttendanceBackground() {
  AttendancePicture p(kAttendanceW, kAttendanceH, 0xF4E9D8);
  AttendanceRim(p, 0, 0, kAttendanceW, kAttendanceH, 0x6A4A2A);
  p.Box(8, 30, kAttendanceW - 8, 88, 0xD9C7A6);  // the title and period band
  for (int n = 0; n < 20; ++n) {
    const float x = static_cast<float>(kDayLeft + (n % 5) * kDayPitchX);
    const float y = static_cast<float>(kDayTop + (n / 5) * kDayPitchY);
    p.Box(x, y, x + kDayBoxW, y + kDayBoxH, 0xFFFFFF);
    AttendanceRim(p, x, y, x + kDayBoxW, y + kDayBoxH, 0xB0967A);
  }
  p.Box(343, 95, 455, 172, 0xE8DDF6);   // the status note
  p.Box(345, 285, 454, 345, 0xC8C2A0);  // the days-left badge
  p.Box(368, 306, 422, 336, 0x8A7C3A);
  return p;
}

AttendancePicture AttendanceButton(uint32_t face) {
  AttendancePicture p(146, 26, face);
  AttendanceRim(p, 0, 0, 146, 26, 0x2A4A6A);
  return p;
}

// Today's box: the day's box, lit with the colour.
AttendancePicture TodaysBox(uint32_t light, uint32_t rim) {
  AttendancePicture p(kDayBoxW, kDayBoxH, kAttendanceKey);
  p.Box(0, 0, kDayBoxW, kDayBoxH, light);
  AttendanceRim(p, 0, 0, kDayBoxW, kDayBoxH, rim);
  AttendanceRim(p, 1, 1, kDayBoxW - 1, kDayBoxH - 1, rim);
  return p;
}

// A checked day: a translucent grey veil, and for the last day a green tick over it.
std::vector<uint32_t> CheckedMark(bool tick) {
  AttendancePicture p(kDayBoxW, kDayBoxH, 0x80606060);
  if (tick) {
    p.Where([](float x, float y) { return y > 30 && y < 44 && x > 12 && x < 28 && y - x > 14 && y - x < 22; },
            0xE020A040);
    p.Where([](float x, float y) { return y > 14 && y < 44 && x > 22 && x < 48 && x + y > 62 && x + y < 70; },
            0xE020A040);
  }
  return p.cells;
}

}  // namespace

bool WriteAttendanceArt(const std::string& interface) {
  const std::string dir = interface + "/check_attendance";
  if (!plat::CreateDirectories(dir)) return false;
  return PutAttendanceBmp(dir + "/attendance_bg.bmp", AttendanceBackground()) &&
         PutAttendanceBmp(dir + "/bt_ok_normal.bmp", AttendanceButton(0x9FD0F0)) &&
         PutAttendanceBmp(dir + "/bt_ok_press.bmp", AttendanceButton(0x6FA8D8)) &&
         PutAttendanceBmp(dir + "/bt_slot_a.bmp", TodaysBox(0xFFF2A0, 0xE0A020)) &&
         PutAttendanceBmp(dir + "/bt_slot_b.bmp", TodaysBox(0xFFD860, 0xC07810)) &&
         PutAttendanceBmp(dir + "/bt_slot_press.bmp", TodaysBox(0xE0B040, 0x805008)) &&
         demoart::Write(dir + "/bt_slot_off.tga", kestest::MakeTga(kDayBoxW, kDayBoxH, 32, CheckedMark(false), true)) &&
         demoart::Write(dir + "/bt_slot_complete.tga",
                        kestest::MakeTga(kDayBoxW, kDayBoxH, 32, CheckedMark(true), true));
}
