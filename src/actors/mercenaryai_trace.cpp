// "TraceAI": a script's trace lines, dated, appended to "TraceAI.txt" in the client's folder. The
// line is appended in one write, so a failed write loses at most that line and never what the file
// held; a file that cannot be opened drops the line.
#include <cstdio>
#include <ctime>
#include <string>

#include "actors/mercenaryai.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

// "%d년 %d월 %d일 %d시 %d분 %d초 " in the client's code page.
constexpr const char* kTraceDateFormat = "%d\xB3\xE2 %d\xBF\xF9 %d\xC0\xCF %d\xBD\xC3 %d\xBA\xD0 %d\xC3\xCA ";

}  // namespace

std::string CMercenaryAI::TraceFilePath() {
  std::string folder = plat::CurrentDirectory();
  // Run from inside the data folder, the trace still goes to the client's own folder.
  const size_t data = folder.find("/data");
  if (data != std::string::npos) folder.resize(data);
  return folder + "/TraceAI.txt";
}

std::string CMercenaryAI::FormatTraceLine(const std::string& text, int year, int month, int day, int hour, int minute,
                                          int second) {
  char date[96];
  std::snprintf(date, sizeof(date), kTraceDateFormat, year, month, day, hour, minute, second);
  return date + text + "\r\n";
}

void CMercenaryAI::WriteTraceLine(const std::string& text) {
  // A script that traces the same thing every step writes it once.
  if (text == CompanionAIState.lastTraceLine) return;
  CompanionAIState.lastTraceLine = text;
  plat::LogTrace("%s", text.c_str());
  const std::time_t now = static_cast<std::time_t>(plat::Clock().UnixTime());
  std::tm local{};
  localtime_r(&now, &local);
  const std::string line = FormatTraceLine(text, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                           local.tm_min, local.tm_sec);
  plat::AppendToFile(TraceFilePath(), line.data(), line.size());
}
