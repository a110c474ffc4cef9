#include "platform/clock.h"

#include <time.h>
#include <chrono>
#include <ctime>
#include <thread>

namespace plat {

double ThreadCpuMs() {
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

uint64_t CoarseMonotonicMs() {
  timespec t{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) != 0 && clock_gettime(CLOCK_MONOTONIC, &t) != 0) return 0;
  return static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u;
}

int64_t IClock::UnixTime() { return static_cast<int64_t>(std::time(nullptr)); }

int64_t IClock::UnixTimeMs() { return UnixTime() * 1000; }

namespace {
SystemClock g_systemClock;
std::atomic<IClock*> g_clock{&g_systemClock};
const auto g_processStart = std::chrono::steady_clock::now();
}  // namespace

uint32_t SystemClock::Milliseconds() {
  // Milliseconds since an arbitrary start, truncated to 32 bits so it wraps like the tick count.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(ms.count());
}

void SystemClock::Sleep(uint32_t ms) {
  if (ms == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t SystemClock::CounterTicks() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - g_processStart);
  return static_cast<uint64_t>(ns.count());
}

uint64_t SystemClock::CounterFrequency() { return 1000000000ull; }

int64_t SystemClock::UnixTimeMs() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<int64_t>(ms.count());
}

SystemTime SystemTimeOf(int64_t unixMs) {
  int64_t seconds = unixMs / 1000;
  int64_t ms = unixMs % 1000;
  if (ms < 0) {
    ms += 1000;
    --seconds;
  }
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm fields{};
  gmtime_r(&t, &fields);
  SystemTime out;
  out.year = static_cast<uint16_t>(fields.tm_year + 1900);
  out.month = static_cast<uint16_t>(fields.tm_mon + 1);
  out.dayOfWeek = static_cast<uint16_t>(fields.tm_wday);
  out.day = static_cast<uint16_t>(fields.tm_mday);
  out.hour = static_cast<uint16_t>(fields.tm_hour);
  out.minute = static_cast<uint16_t>(fields.tm_min);
  out.second = static_cast<uint16_t>(fields.tm_sec);
  out.milliseconds = static_cast<uint16_t>(ms);
  return out;
}

SystemTime GetSystemTime() { return SystemTimeOf(Clock().UnixTimeMs()); }

IClock& Clock() { return *g_clock.load(); }

void SetClock(IClock* clock) { g_clock.store(clock ? clock : &g_systemClock); }

}  // namespace plat

uint32_t timeGetTime() { return plat::Clock().Milliseconds(); }

void Sleep(uint32_t ms) { plat::Clock().Sleep(ms); }
