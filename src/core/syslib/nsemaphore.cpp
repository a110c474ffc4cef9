#include "core/syslib/nsemaphore.h"

#include <algorithm>
#include <chrono>

NSemaphore::NSemaphore(int64_t initialCount, int64_t maximumCount) : m_count(initialCount), m_maximum(maximumCount) {}

bool NSemaphore::Release(int64_t count) {
  if (count <= 0) return false;
  int64_t current = m_count.load();
  do {
    if (current > m_maximum - count) return false;
  } while (!m_count.compare_exchange_weak(current, current + count));
  // A sleeper registers before it looks at the count again, and the count rose before this looks at
  // the sleepers (both sequentially consistent): one of the two always sees the other.
  if (m_waiterCount.load() > 0) WakeWaiters(count);
  return true;
}

void NSemaphore::WakeWaiters(int64_t count) {
  // One sleeper per unit: waking all of them would send every worker after every item.
  std::lock_guard<plat::CriticalSection> guard(m_lock);
  for (Waiter* waiter : m_waiters) {
    if (count <= 0) return;
    if (Signal(waiter)) --count;
  }
}

bool NSemaphore::TryAcquire() {
  int64_t current = m_count.load();
  while (current > 0) {
    if (m_count.compare_exchange_weak(current, current - 1)) return true;
  }
  return false;
}

void NSemaphore::Acquire() { WaitAny({this}); }

bool NSemaphore::Signal(Waiter* waiter) {
  std::lock_guard<std::mutex> wake(waiter->lock);
  if (waiter->signalled) return false;
  waiter->signalled = true;
  waiter->wake.notify_one();
  return true;
}

void NSemaphore::AddWaiter(Waiter* waiter) {
  {
    std::lock_guard<plat::CriticalSection> guard(m_lock);
    m_waiters.push_back(waiter);
    m_waiterCount.fetch_add(1);
  }
  // Released between the caller's attempt and its registration: do not sleep.
  if (m_count.load() > 0) Signal(waiter);
}

void NSemaphore::RemoveWaiter(Waiter* waiter) {
  std::lock_guard<plat::CriticalSection> guard(m_lock);
  m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
  m_waiterCount.fetch_sub(1);
}

namespace {

// How long a waiter looks again before it sleeps. Work tends to come in bursts: sleeping and being
// woken costs two system calls per item, looking for up to a millisecond only some processor time.
constexpr auto kSpinTime = std::chrono::microseconds(1000);

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

int NSemaphore::WaitAny(std::initializer_list<NSemaphore*> semaphores) {
  Waiter waiter;
  bool slept = false;
  auto spinEnd = std::chrono::steady_clock::now() + kSpinTime;
  for (int round = 1;; ++round) {
    int index = 0;
    for (NSemaphore* semaphore : semaphores) {
      if (semaphore->m_count.load(std::memory_order_relaxed) > 0 && semaphore->TryAcquire()) return index;
      ++index;
    }
    CpuRelax();
    if (round % 64 == 0 && std::chrono::steady_clock::now() >= spinEnd) break;
  }
  for (;;) {
    int index = 0;
    for (NSemaphore* semaphore : semaphores) {
      if (semaphore->TryAcquire()) {
        // A sleeper woken for one semaphore may have taken another: the wake-up it did not use
        // goes on to the next sleeper, so no unit is left without one.
        if (slept) {
          for (NSemaphore* other : semaphores) {
            if (other->m_count.load() > 0 && other->m_waiterCount.load() > 0) other->WakeWaiters(1);
          }
        }
        return index;
      }
      ++index;
    }
    for (NSemaphore* semaphore : semaphores) semaphore->AddWaiter(&waiter);
    {
      std::unique_lock<std::mutex> lock(waiter.lock);
      waiter.wake.wait(lock, [&] { return waiter.signalled; });
      waiter.signalled = false;
    }
    slept = true;
    // After removal no Release can touch the waiter, which lives on this stack.
    for (NSemaphore* semaphore : semaphores) semaphore->RemoveWaiter(&waiter);
  }
}
