#include "core/nasyncworkqueue.h"

#include <algorithm>

void NAsyncWorkRequestQueue::Push(NAsyncWorkPtr& work) {
  {
    NSyncObject lock(m_section);
    m_pending.push_back(std::move(work));
  }
  m_semaphore.Release(1);
}

NAsyncWorkPtr NAsyncWorkRequestQueue::Take() {
  NSyncObject lock(m_section);
  if (m_pending.empty()) return {};
  int scanned = 0;
  for (auto it = m_pending.begin(); it != m_pending.end() && scanned < kScanLimit; ++it, ++scanned) {
    if (!it->Get()) {
      // An empty handle holds no key: it leaves the list without blocking anything.
      m_pending.erase(it);
      return {};
    }
    NAsyncWorkKey key = it->Get()->GetKey();
    if (std::find(m_inProgress.begin(), m_inProgress.end(), key) != m_inProgress.end()) continue;
    m_inProgress.push_back(key);
    NAsyncWorkPtr work = std::move(*it);
    m_pending.erase(it);
    return work;
  }
  ++m_deferredWakeUps;
  return {};
}

void NAsyncWorkRequestQueue::Release(const NAsyncWorkKey& key) {
  bool wake = false;
  {
    NSyncObject lock(m_section);
    auto it = std::find(m_inProgress.begin(), m_inProgress.end(), key);
    if (it != m_inProgress.end()) m_inProgress.erase(it);
    if (m_deferredWakeUps > 0) {
      --m_deferredWakeUps;
      wake = true;
    }
  }
  if (wake) m_semaphore.Release(1);
}

size_t NAsyncWorkRequestQueue::PendingCount() {
  NSyncObject lock(m_section);
  return m_pending.size();
}

uint32_t NAsyncWorkRequestQueue::DeferredWakeUps() {
  NSyncObject lock(m_section);
  return m_deferredWakeUps;
}

void NAsyncWorkResponseQueue::Push(NAsyncWorkPtr& work) {
  NSyncObject lock(m_section);
  m_finished.push_back(std::move(work));
}

NAsyncWorkResponseQueue::TakeResult NAsyncWorkResponseQueue::Take() {
  NSyncObject lock(m_section);
  if (m_finished.empty()) return {};
  TakeResult result{true, std::move(m_finished.front())};
  m_finished.pop_front();
  return result;
}

size_t NAsyncWorkResponseQueue::Count() {
  NSyncObject lock(m_section);
  return m_finished.size();
}
