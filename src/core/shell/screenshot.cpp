#include "core/shell/screenshot.h"

#include <cstdio>

#include "core/config/servicetypes.h"
#include "core/file/safefilename.h"
#include "core/shell/shellstate.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace {

constexpr const char* kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// The letter that stands for each decimal digit of the account number in the stamp.
constexpr char kAccountDigitLetters[11] = "HALVORNSKE";

std::string SafePart(const std::string& text) {
  std::string safe = text;
  MakeSafeFileName(safe);
  return plat::Cp949ToUtf8(safe);
}

}  // namespace

std::string AccountLetters(uint32_t accountId) {
  const std::string digits = std::to_string(accountId % 1000000000u);
  std::string letters;
  for (char d : digits) letters += kAccountDigitLetters[d - '0'];
  return letters;
}

std::string MakeScreenshotStamp(const std::tm& t, int serviceType, uint32_t accountId) {
  if (serviceType == kServiceKorea && accountId == 0) return {};
  char stamp[160];
  const char* weekday = kWeekdays[(t.tm_wday % 7 + 7) % 7];
  if (serviceType != kServiceKorea) {
    std::snprintf(stamp, sizeof stamp, "%d/%02d/%02d/%s  %02d: %02d: %02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  weekday, t.tm_hour, t.tm_min, t.tm_sec);
  } else {
    std::snprintf(stamp, sizeof stamp, "%d/%02d/%02d/%s  %02d: %02d: %02d     %s", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, weekday, t.tm_hour, t.tm_min, t.tm_sec, AccountLetters(accountId).c_str());
  }
  return stamp;
}

std::string NextScreenshotPath(const std::string& folder, const std::string& prefix, const std::string& player) {
  const std::string head = folder + "/" + SafePart(prefix) + "screen" + SafePart(player);
  for (;;) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", ShellState.ScreenshotCounter++);
    std::string path = head + number + ".jpg";
    if (!plat::PathExists(path)) return path;
  }
}
