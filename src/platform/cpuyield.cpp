#include "platform/cpuyield.h"

#include <sched.h>

#include <atomic>
#include <thread>

namespace plat {

namespace detail {
std::atomic<uint32_t> g_busyThreads{0};

void YieldIfOutnumbered(uint32_t busyThreads) {
  if (ShouldYieldToBusyThreads(busyThreads, UsableProcessors())) sched_yield();
}
}  // namespace detail

namespace {

uint32_t CountProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<uint32_t>(n);
  }
  unsigned n = std::thread::hardware_concurrency();
  return n ? n : 1;
}

}  // namespace

BusyThreadScope::BusyThreadScope() { detail::g_busyThreads.fetch_add(1, std::memory_order_relaxed); }

BusyThreadScope::~BusyThreadScope() { detail::g_busyThreads.fetch_sub(1, std::memory_order_relaxed); }

uint32_t BusyThreadCount() { return detail::g_busyThreads.load(std::memory_order_relaxed); }

uint32_t UsableProcessors() {
  static const uint32_t processors = CountProcessors();
  return processors;
}


}  // namespace plat
