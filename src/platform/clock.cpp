#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace plat {

int64_t IClock::UnixTime() { return static_cast<int64_t>(std::time(nullptr)); }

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

IClock& Clock() { return *g_clock.load(); }

void SetClock(IClock* clock) { g_clock.store(clock ? clock : &g_systemClock); }

}  // namespace plat

uint32_t timeGetTime() { return plat::Clock().Milliseconds(); }

void Sleep(uint32_t ms) { plat::Clock().Sleep(ms); }
