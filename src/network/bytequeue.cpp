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
  int unread = Size();
  size_t capacity = std::max<size_t>(m_storage.size(), 1);
  while (static_cast<size_t>(unread) + static_cast<size_t>(count) > capacity) capacity *= 2;
  std::vector<uint8_t> storage(capacity);
  std::memcpy(storage.data(), bytes, static_cast<size_t>(count));
  if (unread > 0) std::memcpy(storage.data() + count, m_storage.data() + m_readPos, static_cast<size_t>(unread));
  m_storage.swap(storage);
  m_readPos = 0;
  m_writePos = count + unread;
}
