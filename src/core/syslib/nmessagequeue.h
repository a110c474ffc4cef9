#pragma once
// A first-in first-out queue of numbered messages with a wake-up semaphore. Any thread posts; the
// owning thread waits on the semaphore and then takes one message.
#include <cstdint>
#include <deque>

#include "core/syslib/nsemaphore.h"
#include "core/syslib/nsyncobject.h"

struct NMessage {
  uint32_t code = 0;
  uint32_t first = 0;
  uint32_t second = 0;
};

class NMessageQueue {
 public:
  struct TakeResult {
    NMessage message;
    bool taken = false;
  };

  NMessageQueue() = default;
  NMessageQueue(const NMessageQueue&) = delete;
  NMessageQueue& operator=(const NMessageQueue&) = delete;

  void Post(uint32_t code, uint32_t first, uint32_t second);
  // Never waits: an empty queue gives zeros and taken false.
  TakeResult Take();

  NSemaphore& GetSemaphore() { return m_semaphore; }
  bool IsReady() const { return m_ready; }

 private:
  NCriticalSection m_section;
  std::deque<NMessage> m_messages;
  NSemaphore m_semaphore;
  bool m_ready = true;
};
