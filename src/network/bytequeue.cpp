#include "network/bytequeue.h"

#include <algorithm>

void CByteQueue::Reset(int capacity) {
  m_readPos = m_writePos = 0;
  // Bytes past the write position are never read: storage of that size already is kept as it is,
  // not cleared again (a connection resets its three queues at every start and end).
  const size_t size = static_cast<size_t>(std::max(capacity, 0));
  if (m_storage.size() == size && m_storage.capacity() == size) return;
  m_storage.assign(size, 0);
  m_storage.shrink_to_fit();
}

void CByteQueue::Append(int count, const void* bytes) {
  if (count <= 0 || !bytes) return;
  int unread = Size();
  if (m_writePos + count > Capacity()) {
    size_t capacity = std::max<size_t>(m_storage.size(), 1);
    while (static_cast<size_t>(unread) + static_cast<size_t>(count) > capacity) capacity *= 2;
    if (unread > 0) std::memmove(m_storage.data(), m_storage.data() + m_readPos, static_cast<size_t>(unread));
    m_readPos = 0;
    m_writePos = unread;
    if (capacity > m_storage.size()) m_storage.resize(capacity);
  }
  std::memcpy(m_storage.data() + m_writePos, bytes, static_cast<size_t>(count));
  m_writePos += count;
}

void CByteQueue::Prepend(int count, const void* bytes) {
  if (count <= 0 || !bytes) return;
  const size_t unread = static_cast<size_t>(Size());
  const size_t front = static_cast<size_t>(count);
  if (front <= static_cast<size_t>(m_readPos)) {
    // Room before the unread bytes: nothing moves.
    m_readPos -= count;
    std::memcpy(m_storage.data() + m_readPos, bytes, front);
    return;
  }
  // The storage is kept (a held message goes back in front once per arrival); it grows only when
  // the bytes do not fit, and only the unread part moves.
  size_t capacity = std::max<size_t>(m_storage.size(), 1);
  while (unread + front > capacity) capacity *= 2;
  if (capacity > m_storage.size()) m_storage.resize(capacity);
  if (unread > 0) std::memmove(m_storage.data() + front, m_storage.data() + m_readPos, unread);
  std::memcpy(m_storage.data(), bytes, front);
  m_readPos = 0;
  m_writePos = static_cast<int>(front + unread);
}
