#include "platform/log.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <sys/resource.h>

#include "platform/codepage.h"

namespace plat {

namespace {

std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
}

LogCapture* g_capture = nullptr;  // guarded by LogLock

std::atomic<int> g_traceOverride{-1};  // -1: as KESTRUNE_TRACE says

bool TraceFromEnvironment() {
  static const bool enabled = [] {
    const char* v = std::getenv("KESTRUNE_TRACE");
    return v && *v && *v != '0';
  }();
  return enabled;
}

std::string Format(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return format;
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string text(static_cast<size_t>(n), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

// A line for the terminal: the game's texts in the client's code page become UTF-8 there, so that a
// UTF-8 terminal and grep read them; the files the game reads and writes keep their own encodings.
std::string TerminalText(std::string text) {
  // The system's own texts (paths, names it gave) are UTF-8 already.
  if (IsWellFormedUtf8(text)) return text;
  std::string converted;
  if (!ConvertCodePage(text, ProcessCodePage().Number(), 65001, converted)) return text;
  return converted;
}

double ProcessCpuMs() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

struct LogCaptureAccess {
  static void Write(LogLevel level, const char* format, va_list args) {
    if (level == LogLevel::kTrace && !TraceEnabled()) return;
    std::string text = Format(format, args);
    std::lock_guard<std::mutex> guard(LogLock());
    if (g_capture) {
      g_capture->m_lines.push_back({level, std::move(text)});
      return;
    }
    text = TerminalText(std::move(text));
    if (level == LogLevel::kTrace) {
      // The monotonic clock's time, which a parent process reads too: it tells how long a step took;
      // and the processor time the process has used so far, on all its threads.
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      const double ms = std::chrono::duration<double, std::milli>(now).count();
      std::fprintf(stderr, "kestrune: %s (at %.3f ms, cpu %.1f ms)\n", text.c_str(), ms, ProcessCpuMs());
      return;
    }
    std::fprintf(stderr, "kestrune: %s\n", text.c_str());
  }
};

#define KES_LOG_WITH_LEVEL(level)               \
  va_list args;                                 \
  va_start(args, format);                       \
  LogCaptureAccess::Write(level, format, args); \
  va_end(args)

void LogMessage(LogLevel level, const char* format, ...) { KES_LOG_WITH_LEVEL(level); }
void LogError(const char* format, ...) { KES_LOG_WITH_LEVEL(LogLevel::kError); }
void LogWarning(const char* format, ...) { KES_LOG_WITH_LEVEL(LogLevel::kWarning); }
void LogInfo(const char* format, ...) { KES_LOG_WITH_LEVEL(LogLevel::kInfo); }
void LogTrace(const char* format, ...) { KES_LOG_WITH_LEVEL(LogLevel::kTrace); }

#undef KES_LOG_WITH_LEVEL

bool TraceEnabled() {
  const int forced = g_traceOverride.load(std::memory_order_relaxed);
  return forced >= 0 ? forced != 0 : TraceFromEnvironment();
}

void SetTraceEnabled(bool enabled) { g_traceOverride.store(enabled ? 1 : 0, std::memory_order_relaxed); }

LogCapture::LogCapture() {
  std::lock_guard<std::mutex> guard(LogLock());
  m_previous = g_capture;
  g_capture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> guard(LogLock());
  // Captures end in the reverse order of their start; one that ends out of turn is unlinked.
  for (LogCapture** link = &g_capture; *link; link = &(*link)->m_previous) {
    if (*link == this) {
      *link = m_previous;
      break;
    }
  }
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard<std::mutex> guard(LogLock());
  return m_lines;
}

bool LogCapture::Contains(const std::string& part) const {
  std::lock_guard<std::mutex> guard(LogLock());
  for (const LogLine& line : m_lines) {
    if (line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace plat
