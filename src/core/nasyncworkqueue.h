#pragma once
// The two queues of the background work: requests that workers take (never two items with equal
// keys at once) and finished items that the main thread completes.
#include <atomic>
#include <cstdint>
#include <list>
#include <vector>

#include "core/nasyncwork.h"
#include "core/nsemaphore.h"
#include "core/nsyncobject.h"

class NAsyncWorkRequestQueue {
 public:
  // How many pending items one Take looks at.
  static constexpr int kScanLimit = 40;

  NAsyncWorkRequestQueue() = default;
  NAsyncWorkRequestQueue(const NAsyncWorkRequestQueue&) = delete;
  NAsyncWorkRequestQueue& operator=(const NAsyncWorkRequestQueue&) = delete;

  // Moves the handle to the end of the pending list and wakes one worker.
  void Push(NAsyncWorkPtr& work);
  // The oldest of the first kScanLimit pending items whose key is not in progress (its key is then
  // in progress), or an empty handle; when every looked-at item is blocked the wake-up is deferred.
  NAsyncWorkPtr Take();
  // Ends the progress of a key and gives back one deferred wake-up.
  void Release(const NAsyncWorkKey& key);

  NSemaphore& GetSemaphore() { return m_semaphore; }
  bool IsReady() const { return m_ready; }
  size_t PendingCount();
  uint32_t DeferredWakeUps();

 private:
  std::list<NAsyncWorkPtr> m_pending;
  std::vector<NAsyncWorkKey> m_inProgress;
  uint32_t m_deferredWakeUps = 0;
  NSemaphore m_semaphore;
  NCriticalSection m_section;
  bool m_ready = true;
};

class NAsyncWorkResponseQueue {
 public:
  struct TakeResult {
    bool taken = false;
    NAsyncWorkPtr work;
  };

  NAsyncWorkResponseQueue() = default;
  NAsyncWorkResponseQueue(const NAsyncWorkResponseQueue&) = delete;
  NAsyncWorkResponseQueue& operator=(const NAsyncWorkResponseQueue&) = delete;

  void Push(NAsyncWorkPtr& work);
  TakeResult Take();
  bool IsReady() const { return m_ready; }
  size_t Count();

 private:
  std::list<NAsyncWorkPtr> m_finished;
  std::atomic<size_t> m_count{0};
  NCriticalSection m_section;
  bool m_ready = true;
};
