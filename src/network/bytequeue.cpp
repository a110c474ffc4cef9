#include "network/bytequeue.h"

#include <algorithm>

void CByteQueue::Reset(int capacity) {
  m_readPos = m_writePos = 0;
  m_storage.assign(static_cast<size_t>(std::max(capacity, 0)), 0);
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
