#include "core/syslib/nasyncworkqueue.h"

#include <algorithm>

void NAsyncWorkRequestQueue::Push(NAsyncWorkPtr& work) {
  {
    NSyncObject lock(m_incomingSection);
    m_incoming.push_back(std::move(work));
  }
  m_semaphore.Release(1);
}

NAsyncWorkPtr NAsyncWorkRequestQueue::Take() {
  NSyncObject lock(m_section);
  return TakeLocked();
}

NAsyncWorkPtr NAsyncWorkRequestQueue::TakeLocked() {
  // Incoming items are newer than every pending one: they only matter when fewer pending items
  // than the scan looks at are there.
  if (m_pending.size() < static_cast<size_t>(kScanLimit)) {
    NSyncObject incoming(m_incomingSection);
    // New items in the looked-at part: the last scan's answer no longer holds.
    if (!m_incoming.empty()) m_windowBlocked = false;
    for (NAsyncWorkPtr& work : m_incoming) m_pending.push_back(std::move(work));
    m_incoming.clear();
  }
  // The same items under the same keys in progress as at the last failed scan: it fails again.
  if (m_windowBlocked) {
    ++m_deferredWakeUps;
    return {};
  }
  size_t limit = std::min(m_pending.size(), static_cast<size_t>(kScanLimit));
  for (size_t i = 0; i < limit; ++i) {
    NAsyncWorkPtr& candidate = m_pending[i];
    // An empty handle holds no key: it leaves the list without blocking anything.
    if (candidate) {
      NAsyncWorkKey key = candidate->GetKey();
      if (std::find(m_inProgress.begin(), m_inProgress.end(), key) != m_inProgress.end()) continue;
      m_inProgress.push_back(key);
    }
    NAsyncWorkPtr work = std::move(candidate);
    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
    return work;
  }
  if (!m_pending.empty()) {
    ++m_deferredWakeUps;
    m_windowBlocked = true;
  }
  return {};
}

bool NAsyncWorkRequestQueue::ReleaseLocked(const NAsyncWorkKey& key) {
  auto it = std::find(m_inProgress.begin(), m_inProgress.end(), key);
  if (it != m_inProgress.end()) {
    m_inProgress.erase(it);
    m_windowBlocked = false;
  }
  if (m_deferredWakeUps == 0) return false;
  --m_deferredWakeUps;
  return true;
}

void NAsyncWorkRequestQueue::Release(const NAsyncWorkKey& key) {
  bool wake = false;
  {
    NSyncObject lock(m_section);
    wake = ReleaseLocked(key);
  }
  if (wake) m_semaphore.Release(1);
}

NAsyncWorkPtr NAsyncWorkRequestQueue::ReleaseAndTake(const NAsyncWorkKey& key) {
  bool wake = false;
  NAsyncWorkPtr work;
  {
    NSyncObject lock(m_section);
    wake = ReleaseLocked(key);
    work = TakeLocked();
  }
  if (wake) m_semaphore.Release(1);
  return work;
}

NAsyncWorkPtr NAsyncWorkRequestQueue::ReleaseAndTakeDeferred(const NAsyncWorkKey& key) {
  NSyncObject lock(m_section);
  if (!ReleaseLocked(key)) return {};
  return TakeLocked();
}

size_t NAsyncWorkRequestQueue::PendingCount() {
  NSyncObject lock(m_section);
  NSyncObject incoming(m_incomingSection);
  return m_pending.size() + m_incoming.size();
}

uint32_t NAsyncWorkRequestQueue::DeferredWakeUps() {
  NSyncObject lock(m_section);
  return m_deferredWakeUps;
}

void NAsyncWorkResponseQueue::Push(NAsyncWorkPtr& work) {
  NSyncObject lock(m_section);
  m_finished.push_back(std::move(work));
  m_count.fetch_add(1);
}

NAsyncWorkResponseQueue::TakeResult NAsyncWorkResponseQueue::Take() {
  // The main thread asks every frame; an empty queue is answered without touching the lock.
  if (m_count.load() == 0) return {};
  NSyncObject lock(m_section);
  if (m_finished.empty()) return {};
  TakeResult result{true, std::move(m_finished.front())};
  m_finished.pop_front();
  m_count.fetch_sub(1);
  return result;
}

void NAsyncWorkResponseQueue::TakeUpTo(size_t count, std::vector<NAsyncWorkPtr>& out) {
  if (count == 0 || m_count.load() == 0) return;
  NSyncObject lock(m_section);
  size_t taken = std::min(count, m_finished.size());
  out.reserve(out.size() + taken);
  for (size_t i = 0; i < taken; ++i) out.push_back(std::move(m_finished[i]));
  m_finished.erase(m_finished.begin(), m_finished.begin() + static_cast<std::ptrdiff_t>(taken));
  m_count.fetch_sub(taken);
}

size_t NAsyncWorkResponseQueue::Count() {
  NSyncObject lock(m_section);
  return m_finished.size();
}
