#include "core/nsemaphore.h"

#include <algorithm>

NSemaphore::NSemaphore(int64_t initialCount, int64_t maximumCount) : m_count(initialCount), m_maximum(maximumCount) {}

bool NSemaphore::Release(int64_t count) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (count <= 0 || m_count > m_maximum - count) return false;
  m_count += count;
  // Waking every waiter is cheap here: at most a few workers wait on one semaphore.
  for (Waiter* waiter : m_waiters) {
    std::lock_guard<std::mutex> wake(waiter->lock);
    waiter->signalled = true;
    waiter->wake.notify_one();
  }
  return true;
}

bool NSemaphore::TryAcquire() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_count <= 0) return false;
  --m_count;
  return true;
}

void NSemaphore::Acquire() { WaitAny({this}); }

int64_t NSemaphore::GetCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_count;
}

void NSemaphore::AddWaiter(Waiter* waiter) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_waiters.push_back(waiter);
  if (m_count > 0) {
    // Released between the caller's attempt and its registration: do not sleep.
    std::lock_guard<std::mutex> wake(waiter->lock);
    waiter->signalled = true;
  }
}

void NSemaphore::RemoveWaiter(Waiter* waiter) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
}

int NSemaphore::WaitAny(std::initializer_list<NSemaphore*> semaphores) {
  Waiter waiter;
  for (;;) {
    int index = 0;
    for (NSemaphore* semaphore : semaphores) {
      if (semaphore->TryAcquire()) return index;
      ++index;
    }
    for (NSemaphore* semaphore : semaphores) semaphore->AddWaiter(&waiter);
    {
      std::unique_lock<std::mutex> lock(waiter.lock);
      waiter.wake.wait(lock, [&] { return waiter.signalled; });
      waiter.signalled = false;
    }
    // After removal no Release can touch the waiter, which lives on this stack.
    for (NSemaphore* semaphore : semaphores) semaphore->RemoveWaiter(&waiter);
  }
}
