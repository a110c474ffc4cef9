#pragma once
// A growable byte buffer with a read and a write position: the connection's receive, send and
// held queues. It never refuses bytes: it compacts in place, then doubles.
#include <cstdint>
#include <cstring>
#include <vector>

class CByteQueue {
 public:
  CByteQueue() = default;
  explicit CByteQueue(int capacity) { Reset(capacity); }

  // Discards everything; the capacity becomes the given one.
  void Reset(int capacity);
  void Append(int count, const void* bytes);
  // Puts the bytes in front of the unread bytes, so that they are read first.
  void Prepend(int count, const void* bytes);

  // False, with nothing consumed, when fewer than count bytes are unread.
  bool Read(int count, void* destination) {
    if (!Peek(count, destination)) return false;
    m_readPos += count;
    return true;
  }
  bool Peek(int count, void* destination) const {
    if (count < 0 || count > Size()) return false;
    if (count > 0) std::memcpy(destination, m_storage.data() + m_readPos, static_cast<size_t>(count));
    return true;
  }
  bool Skip(int count) {
    if (count < 0 || count > Size()) return false;
    m_readPos += count;
    return true;
  }
  int Size() const { return m_writePos - m_readPos; }
  int Capacity() const { return static_cast<int>(m_storage.size()); }
  // The unread bytes, valid until the next change of the queue.
  const uint8_t* Data() const { return m_storage.data() + m_readPos; }

 private:
  std::vector<uint8_t> m_storage;
  int m_readPos = 0;
  int m_writePos = 0;
};
