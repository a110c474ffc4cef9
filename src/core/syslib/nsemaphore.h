#pragma once
// A counting semaphore that a thread can wait on together with others, as the workers wait on their
// message queue and the request queue at once. The lowest-numbered semaphore that can be taken wins,
// so a worker's stop message goes before new work.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "platform/criticalsection.h"

class NSemaphore {
 public:
  explicit NSemaphore(int64_t initialCount = 0, int64_t maximumCount = 0x7FFFFFFF);
  NSemaphore(const NSemaphore&) = delete;
  NSemaphore& operator=(const NSemaphore&) = delete;

  // Raises the count; false (and no change) when it would pass the maximum.
  bool Release(int64_t count = 1);
  bool TryAcquire();
  void Acquire();
  int64_t GetCount() const { return m_count.load(); }

  // Waits without limit until one of the semaphores can be taken, takes one unit of it and returns
  // its index; when several can be taken, the first in the list is.
  static int WaitAny(std::initializer_list<NSemaphore*> semaphores);

 private:
  struct Waiter {
    std::mutex lock;
    std::condition_variable wake;
    bool signalled = false;
  };
  void AddWaiter(Waiter* waiter);
  void RemoveWaiter(Waiter* waiter);
  void WakeWaiters(int64_t count);
  // False when the waiter was signalled already.
  static bool Signal(Waiter* waiter);

  // The count is taken and given without a lock; the lock guards only the list of sleepers.
  // The count and the sleepers' side sit on cache lines of their own: the count changes with every
  // item, the rest only when a thread sleeps.
  alignas(64) std::atomic<int64_t> m_count;
  const int64_t m_maximum;
  alignas(64) std::atomic<int32_t> m_waiterCount{0};
  plat::CriticalSection m_lock;
  std::vector<Waiter*> m_waiters;
};
