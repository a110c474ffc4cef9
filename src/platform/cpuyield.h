#pragma once
// The processor hand-over of long render flushes. The Windows design slept 0 ms after each draw
// so that the map loader thread got time while the main thread flushed. On Linux the loader only
// needs a hand-over when it has no processor of its own: a busy thread registers itself with
// BusyThreadScope, and YieldToBusyThreads gives up the processor only while the busy threads and
// the caller outnumber the processors the process may run on.
#include <atomic>
#include <cstdint>

namespace plat {

class BusyThreadScope {
 public:
  BusyThreadScope();
  ~BusyThreadScope();
  BusyThreadScope(const BusyThreadScope&) = delete;
  BusyThreadScope& operator=(const BusyThreadScope&) = delete;
};

// True when a caller should yield: busy other threads plus the caller exceed the processors.
constexpr bool ShouldYieldToBusyThreads(uint32_t busyThreads, uint32_t processors) {
  return busyThreads > 0 && busyThreads + 1 > processors;
}

namespace detail {
extern std::atomic<uint32_t> g_busyThreads;
void YieldIfOutnumbered(uint32_t busyThreads);
}  // namespace detail

// One relaxed atomic read when nobody waits; sched_yield while busy threads lack a processor.
inline void YieldToBusyThreads() {
  const uint32_t busy = detail::g_busyThreads.load(std::memory_order_relaxed);
  if (busy) detail::YieldIfOutnumbered(busy);
}

uint32_t BusyThreadCount();
// Processors this process may run on (at least 1), counted once.
uint32_t UsableProcessors();

}  // namespace plat
