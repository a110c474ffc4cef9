#include "core/syslib/nasyncworkrota.h"

#include <thread>

NAsyncWorkRota::NAsyncWorkRota(uint32_t workers, std::chrono::microseconds lookInterval)
    : m_workers(workers), m_lookInterval(lookInterval), m_slots(new Slot[workers > 0 ? workers : 1]) {}

void NAsyncWorkRota::SetRunning(uint32_t worker, bool running) {
  if (worker < m_workers) m_slots[worker].running.store(running);
}

void NAsyncWorkRota::CountFinished(uint32_t worker) {
  if (worker < m_workers) m_slots[worker].finished.fetch_add(1, std::memory_order_relaxed);
}

uint64_t NAsyncWorkRota::FinishedAhead(uint32_t worker) const {
  uint64_t total = 0;
  for (uint32_t i = 0; i < worker && i < m_workers; ++i) total += m_slots[i].finished.load(std::memory_order_relaxed);
  return total;
}

bool NAsyncWorkRota::AnyRunningAhead(uint32_t worker) const {
  for (uint32_t i = 0; i < worker && i < m_workers; ++i) {
    if (m_slots[i].running.load()) return true;
  }
  return false;
}

void NAsyncWorkRota::StandBackWhileAheadKeepsUp(uint32_t worker, const NSemaphore& messages) const {
  while (messages.GetCount() == 0 && AnyRunningAhead(worker)) {
    const uint64_t before = FinishedAhead(worker);
    std::this_thread::sleep_for(m_lookInterval);
    if (FinishedAhead(worker) == before) return;
  }
}
