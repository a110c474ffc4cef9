#pragma once
// Diagnostics on standard error, one line each: "kestrune: " and the text. The client writes no log
// file. Errors, warnings and notes are always written; trace lines (the start-up and shutdown
// steps) only when KESTRUNE_TRACE is set to something other than "0"; on standard error a trace line
// ends in " (at <milliseconds> ms)", the time of the system's monotonic clock, which a parent process
// reads too, so that it can time the start. While a LogCapture lives the lines go to it instead
// (tests), without the time. The crash report writes on its own: it must not take locks.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum class LogLevel : uint8_t { kTrace, kInfo, kWarning, kError };

void LogMessage(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether trace lines are written: KESTRUNE_TRACE as read at the first call, unless a test set it.
bool TraceEnabled();
void SetTraceEnabled(bool enabled);

struct LogCaptureAccess;

struct LogLine {
  LogLevel level;
  std::string text;  // without the "kestrune: " prefix and the line end
};

// Takes the lines of every thread while it lives; captures nest (the newest takes them).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Whether some line's text contains the part.
  bool Contains(const std::string& part) const;

 private:
  friend struct LogCaptureAccess;
  LogCapture* m_previous = nullptr;
  std::vector<LogLine> m_lines;
};

}  // namespace plat
