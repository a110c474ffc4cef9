#include "context/textstore.h"

#include <cstring>

const char* CTextStore::Add(const char* text) {
  if (!text) text = "";
  const size_t size = std::strlen(text) + 1;
  ++m_count;
  if (size > kBlockSize) {
    m_large.push_back(std::make_unique<char[]>(size));
    std::memcpy(m_large.back().get(), text, size);
    return m_large.back().get();
  }
  if (m_blocks.empty() || m_used + size > kBlockSize) {
    if (!m_blocks.empty()) ++m_block;
    if (m_block >= m_blocks.size()) m_blocks.push_back(std::make_unique<char[]>(kBlockSize));
    m_used = 0;
  }
  char* copy = m_blocks[m_block].get() + m_used;
  std::memcpy(copy, text, size);
  m_used += size;
  return copy;
}

void CTextStore::Clear() {
  m_large.clear();
  m_block = 0;
  m_used = 0;
  m_count = 0;
}
