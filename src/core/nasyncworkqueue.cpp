#include "core/nasyncworkqueue.h"

#include <algorithm>

// List nodes are made and freed outside the locks and only spliced under them, so that a lock is
// held for a few pointer moves.

void NAsyncWorkRequestQueue::Push(NAsyncWorkPtr& work) {
  std::list<NAsyncWorkPtr> node;
  node.push_back(std::move(work));
  {
    NSyncObject lock(m_section);
    m_pending.splice(m_pending.end(), node);
  }
  m_semaphore.Release(1);
}

NAsyncWorkPtr NAsyncWorkRequestQueue::Take() {
  std::list<NAsyncWorkPtr> node;
  {
    NSyncObject lock(m_section);
    if (m_pending.empty()) return {};
    int scanned = 0;
    auto it = m_pending.begin();
    for (; it != m_pending.end() && scanned < kScanLimit; ++it, ++scanned) {
      // An empty handle holds no key: it leaves the list without blocking anything.
      if (!it->Get()) break;
      NAsyncWorkKey key = it->Get()->GetKey();
      if (std::find(m_inProgress.begin(), m_inProgress.end(), key) != m_inProgress.end()) continue;
      m_inProgress.push_back(key);
      break;
    }
    if (it == m_pending.end() || scanned == kScanLimit) {
      ++m_deferredWakeUps;
      return {};
    }
    node.splice(node.end(), m_pending, it);
  }
  return std::move(node.front());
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
  std::list<NAsyncWorkPtr> node;
  node.push_back(std::move(work));
  NSyncObject lock(m_section);
  m_finished.splice(m_finished.end(), node);
  m_count.fetch_add(1);
}

NAsyncWorkResponseQueue::TakeResult NAsyncWorkResponseQueue::Take() {
  // The main thread asks every frame; an empty queue is answered without touching the lock.
  if (m_count.load() == 0) return {};
  std::list<NAsyncWorkPtr> node;
  {
    NSyncObject lock(m_section);
    if (m_finished.empty()) return {};
    node.splice(node.end(), m_finished, m_finished.begin());
    m_count.fetch_sub(1);
  }
  return {true, std::move(node.front())};
}

size_t NAsyncWorkResponseQueue::Count() {
  NSyncObject lock(m_section);
  return m_finished.size();
}
