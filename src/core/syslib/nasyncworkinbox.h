#pragma once
// A list that any thread adds work items to without a lock and that one taker at a time empties at
// once: a post costs one atomic exchange on the list's head, never a wait for the taker. Items are
// linked through themselves, so adding one allocates nothing.
#include <atomic>
#include <cstddef>

#include "core/syslib/nasyncwork.h"

class NAsyncWorkInbox {
 public:
  NAsyncWorkInbox() = default;
  NAsyncWorkInbox(const NAsyncWorkInbox&) = delete;
  NAsyncWorkInbox& operator=(const NAsyncWorkInbox&) = delete;
  // Items still in the list go back to their pools.
  ~NAsyncWorkInbox() {
    NAsyncWork* item = m_head.exchange(nullptr);
    while (item) {
      NAsyncWork* next = item->m_inboxNext;
      NAsyncWorkPtr(item->m_inboxPool, item).Reset();
      item = next;
    }
  }

  // Takes the item out of the handle, which is empty afterwards; an empty handle adds nothing.
  void Push(NAsyncWorkPtr& work) {
    NAsyncWork* item = work.m_work;
    if (!item) return;
    item->m_inboxPool = work.m_pool;
    work.m_pool = nullptr;
    work.m_work = nullptr;
    NAsyncWork* head = m_head.load(std::memory_order_relaxed);
    do {
      item->m_inboxNext = head;
    } while (!m_head.compare_exchange_weak(head, item, std::memory_order_release, std::memory_order_relaxed));
  }

  // Moves every item, oldest first, to the end of out (a container of handles). Only one thread
  // may take at a time.
  template <class Handles>
  size_t TakeAll(Handles& out) {
    NAsyncWork* newest = m_head.exchange(nullptr, std::memory_order_acquire);
    // The list runs newest first: turn it round so the items leave in the order they came.
    NAsyncWork* oldest = nullptr;
    size_t count = 0;
    while (newest) {
      NAsyncWork* next = newest->m_inboxNext;
      newest->m_inboxNext = oldest;
      oldest = newest;
      newest = next;
      ++count;
    }
    while (oldest) {
      NAsyncWork* next = oldest->m_inboxNext;
      oldest->m_inboxNext = nullptr;
      out.push_back(NAsyncWorkPtr(oldest->m_inboxPool, oldest));
      oldest = next;
    }
    return count;
  }

  bool Empty() const { return m_head.load(std::memory_order_acquire) == nullptr; }

  // The items in the list; only while no thread takes (added ones may or may not be counted).
  size_t CountWhileNotTaken() const {
    size_t count = 0;
    for (NAsyncWork* item = m_head.load(std::memory_order_acquire); item; item = item->m_inboxNext) ++count;
    return count;
  }

 private:
  std::atomic<NAsyncWork*> m_head{nullptr};
};
