#pragma once
// The timed messages an actor waits to take (the hits its attackers queued on it): each a copy of
// its record, taken back when its due time comes, in the order queued. The entries lie side by side
// in one buffer the actor keeps for its life (no allocation per hit), and the queue knows how long
// nothing can be due: the wait of the soonest entry from the time of the last look. An actor with
// nothing due (most actors, most ticks) answers that without reading a single entry.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "actors/actormessages.h"

struct DelayedMsg {
  // A queued record is at least a hit record long, so that a hit message never reads past it.
  static constexpr size_t kRecordWords = sizeof(HitRecord) / sizeof(int32_t);

  int32_t message = 0;
  std::array<int32_t, kRecordWords> record{};  // the caller's words, zeros after them
  uint32_t dueTime = 0;
  int32_t targetGid = 0;
  int32_t source = 0;  // the combat line's source id and value shown
  int32_t value = 0;
};

class CDelayedMsgQueue {
 public:
  using const_iterator = std::vector<DelayedMsg>::const_iterator;

  void Push(const DelayedMsg& entry);
  // Takes out the first entry, from position `at` on, that is due at now (its due time reached,
  // on the wrapping millisecond clock) into out, leaving `at` where it lay; false when none is.
  // Entries pushed meanwhile are looked at too: a caller walks the queue with one position that
  // starts at 0 and a message it delivers may queue others.
  bool TakeDue(uint32_t now, size_t& at, DelayedMsg& out);
  // Surely nothing due at now: no entry, or now lies before the soonest wait known ends. Exact:
  // when false, an entry may still turn out not due.
  bool NothingDue(uint32_t now) const { return m_entries.empty() || now - m_lookTime < m_wait; }
  // Notes that every entry left was looked at, at now, and found not due.
  void Looked(uint32_t now);

  bool empty() const { return m_entries.empty(); }
  size_t size() const { return m_entries.size(); }
  const DelayedMsg& front() const { return m_entries.front(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  // Drops every entry; the buffer stays for the next.
  void clear();

 private:
  std::vector<DelayedMsg> m_entries;
  // The time of the last look and the least wait then of the entries left: before m_lookTime +
  // m_wait no entry can be due (m_wait 0: look at them all).
  uint32_t m_lookTime = 0;
  uint32_t m_wait = 0;
};
