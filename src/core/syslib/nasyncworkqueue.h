#pragma once
// The two queues of the background work: requests that workers take (never two items with equal
// keys at once) and finished items that the main thread completes.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/syslib/nasyncwork.h"
#include "core/syslib/nasyncworkinbox.h"
#include "core/syslib/nsemaphore.h"
#include "core/syslib/nsyncobject.h"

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
  // Release and then Take, under one lock: for a worker that holds a wake-up already.
  NAsyncWorkPtr ReleaseAndTake(const NAsyncWorkKey& key);
  // Release, and when a wake-up was deferred, Take in its place under the same lock: the worker
  // that ends a key goes on with the item the key held back, rather than handing the wake-up to
  // whichever worker wins it. Empty when no wake-up was deferred (or the item is still blocked,
  // its wake-up deferred again).
  NAsyncWorkPtr ReleaseAndTakeDeferred(const NAsyncWorkKey& key);

  NSemaphore& GetSemaphore() { return m_semaphore; }
  bool IsReady() const { return m_ready; }
  size_t PendingCount();
  uint32_t DeferredWakeUps();

 private:
  // Both run under the lock; ReleaseLocked answers whether a deferred wake-up is to be given back.
  bool ReleaseLocked(const NAsyncWorkKey& key);
  NAsyncWorkPtr TakeLocked();

  // Posts land in the incoming list without a lock, so that a poster never waits for a worker
  // scanning the pending list; a Take first moves every incoming item, in order, to the end of the
  // pending list.
  std::deque<NAsyncWorkPtr> m_pending;
  std::vector<NAsyncWorkKey> m_inProgress;
  uint32_t m_deferredWakeUps = 0;
  // The last scan found every looked-at item blocked, and neither the looked-at items nor the keys
  // in progress have changed since: a Take then answers at once instead of scanning again.
  bool m_windowBlocked = false;
  NSemaphore m_semaphore;
  alignas(64) NCriticalSection m_section;
  alignas(64) NAsyncWorkInbox m_incoming;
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

  // Any thread pushes, without waiting for the taker; an empty handle has nothing to complete and
  // is not kept.
  void Push(NAsyncWorkPtr& work);
  // Take and TakeUpTo belong to one thread, the one that completes the items.
  TakeResult Take();
  // Moves up to count of the oldest handles to the end of out, in order.
  void TakeUpTo(size_t count, std::vector<NAsyncWorkPtr>& out);
  bool IsReady() const { return m_ready; }

 private:
  // Brings what the workers pushed since into the taker's own list, when it holds fewer than wanted.
  void Collect(size_t wanted);

  alignas(64) NAsyncWorkInbox m_finished;
  // The taker's side: finished items already out of the inbox, oldest first.
  alignas(64) std::deque<NAsyncWorkPtr> m_taken;
  bool m_ready = true;
};
