#include "core/syslib/nmessagequeue.h"

void NMessageQueue::Post(uint32_t code, uint32_t first, uint32_t second) {
  {
    NSyncObject lock(m_section);
    m_messages.push_back({code, first, second});
  }
  m_semaphore.Release(1);
}

NMessageQueue::TakeResult NMessageQueue::Take() {
  NSyncObject lock(m_section);
  if (m_messages.empty()) return {};
  TakeResult result{m_messages.front(), true};
  m_messages.pop_front();
  return result;
}
