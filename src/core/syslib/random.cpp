#include "core/syslib/random.h"

#include <atomic>

namespace {

std::atomic<uint32_t> g_state{1};

}  // namespace

int Rand() {
  // One step of the sequence, atomically: a draw on another thread never repeats a number.
  uint32_t state = g_state.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    next = state * 214013u + 2531011u;
  } while (!g_state.compare_exchange_weak(state, next, std::memory_order_relaxed));
  return static_cast<int>((next >> 16) & kRandMax);
}

void SRand(uint32_t seed) { g_state.store(seed, std::memory_order_relaxed); }
