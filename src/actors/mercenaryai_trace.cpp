// "TraceAI": a script's trace lines, dated, appended to "TraceAI.txt" in the client's folder (the
// working folder). The line is appended in one write, so a failed write loses at most that line and
// never what the file held; a file that cannot be opened drops the line. Scripts are users' files
// and may trace without end: a line keeps its first 4 KiB, and a line that would take the file past
// 4 MiB first moves it to "TraceAI.old.txt" (replacing the one before) and starts the file anew
// with one line saying so, so the two never hold more than 8 MiB.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "actors/mercenaryai.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr size_t kTraceLineBytes = 4096;
constexpr uint64_t kTraceFileBytes = uint64_t{4} << 20;
constexpr const char* kTraceFileName = "TraceAI.txt";
constexpr const char* kOldTraceFileName = "TraceAI.old.txt";

uint64_t FileSize(const std::string& path) {
  std::vector<uint8_t> none;
  uint64_t size = 0;
  return plat::ReadFileHead(path, 0, none, size) ? size : 0;
}

// "%d년 %d월 %d일 %d시 %d분 %d초 " in the client's code page.
constexpr const char* kTraceDateFormat = "%d\xB3\xE2 %d\xBF\xF9 %d\xC0\xCF %d\xBD\xC3 %d\xBA\xD0 %d\xC3\xCA ";

}  // namespace

std::string CMercenaryAI::TraceFilePath() { return plat::CurrentDirectory() + "/" + kTraceFileName; }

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
  const std::string kept = text.substr(0, kTraceLineBytes);
  plat::LogTrace("%s", kept.c_str());
  const std::time_t now = static_cast<std::time_t>(plat::Clock().UnixTime());
  std::tm local{};
  localtime_r(&now, &local);
  const std::string line = FormatTraceLine(kept, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                           local.tm_min, local.tm_sec);
  const std::string path = TraceFilePath();
  if (FileSize(path) + line.size() > kTraceFileBytes) {
    plat::RenamePath(path, plat::CurrentDirectory() + "/" + kOldTraceFileName);
    const std::string note =
        std::string(kTraceFileName) + " reached 4 MiB: its lines were moved to " + kOldTraceFileName + "\r\n";
    plat::LogInfo("%s reached 4 MiB and was moved to %s", kTraceFileName, kOldTraceFileName);
    plat::AppendToFile(path, note.data(), note.size());
  }
  plat::AppendToFile(path, line.data(), line.size());
}
