#include "actors/delayedmsgqueue.h"

namespace {

// An action's hits come together, and the next action's may come before its last ones are taken:
// room for a few of both at once, kept for the actor's life.
constexpr size_t kDelayedQueueFirstRoom = 16;

// The wait from `from` until due, when positive on the wrapping clock; 0 when it is due by then.
uint32_t DelayedWaitFrom(uint32_t from, uint32_t due) {
  const auto wait = static_cast<int32_t>(due - from);
  return wait > 0 ? static_cast<uint32_t>(wait) : 0u;
}

}  // namespace

void CDelayedMsgQueue::Push(const DelayedMsg& entry) {
  // An entry whose wait from the last look is w cannot be due before m_lookTime + w: for every
  // elapsed e below w, due - (m_lookTime + e) stays a positive wait on the wrapping clock.
  const uint32_t wait = DelayedWaitFrom(m_lookTime, entry.dueTime);
  m_wait = m_entries.empty() || wait < m_wait ? wait : m_wait;
  if (m_entries.capacity() == 0) m_entries.reserve(kDelayedQueueFirstRoom);
  m_entries.push_back(entry);
}

bool CDelayedMsgQueue::TakeDue(uint32_t now, size_t& at, DelayedMsg& out) {
  for (; at < m_entries.size(); ++at) {
    if (static_cast<int32_t>(now - m_entries[at].dueTime) < 0) continue;
    // Taken off first: the message it carries may queue others.
    out = m_entries[at];
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }
  return false;
}

void CDelayedMsgQueue::Looked(uint32_t now) {
  m_lookTime = now;
  uint32_t least = 0;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const uint32_t wait = DelayedWaitFrom(now, m_entries[i].dueTime);
    least = i == 0 || wait < least ? wait : least;
  }
  m_wait = least;
}

void CDelayedMsgQueue::clear() {
  m_entries.clear();
  m_wait = 0;
}
