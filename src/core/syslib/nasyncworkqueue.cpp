#include "core/syslib/nasyncworkqueue.h"

#include <algorithm>

void NAsyncWorkRequestQueue::Push(NAsyncWorkPtr& work) {
  if (work) {
    m_incoming.Push(work);
  } else {
    // An empty handle cannot wait in the incoming list; it is taken like an item, so it goes to the
    // pending list, where a Take drops it.
    NSyncObject lock(m_section);
    m_pending.push_back(std::move(work));
    m_windowBlocked = false;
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
  // New items in the looked-at part: the last scan's answer no longer holds.
  if (m_pending.size() < static_cast<size_t>(kScanLimit) && m_incoming.TakeAll(m_pending) > 0) m_windowBlocked = false;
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
    if (i == 0) {
      m_pending.pop_front();
    } else {
      m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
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
  return m_pending.size() + m_incoming.CountWhileNotTaken();
}

uint32_t NAsyncWorkRequestQueue::DeferredWakeUps() {
  NSyncObject lock(m_section);
  return m_deferredWakeUps;
}

void NAsyncWorkResponseQueue::Push(NAsyncWorkPtr& work) { m_finished.Push(work); }

void NAsyncWorkResponseQueue::Collect(size_t wanted) {
  if (m_taken.size() < wanted && !m_finished.Empty()) m_finished.TakeAll(m_taken);
}

NAsyncWorkResponseQueue::TakeResult NAsyncWorkResponseQueue::Take() {
  // The main thread asks every frame; an empty queue is answered from one atomic read.
  Collect(1);
  if (m_taken.empty()) return {};
  TakeResult result{true, std::move(m_taken.front())};
  m_taken.pop_front();
  return result;
}

void NAsyncWorkResponseQueue::TakeUpTo(size_t count, std::vector<NAsyncWorkPtr>& out) {
  if (count == 0) return;
  Collect(count);
  size_t taken = std::min(count, m_taken.size());
  out.reserve(out.size() + taken);
  for (size_t i = 0; i < taken; ++i) out.push_back(std::move(m_taken[i]));
  m_taken.erase(m_taken.begin(), m_taken.begin() + static_cast<std::ptrdiff_t>(taken));
}
