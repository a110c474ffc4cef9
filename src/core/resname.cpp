#include "core/resname.h"

#include <cstring>

void CResName::Set(const char* text) {
  size_t n = 0;
  if (text) {
    for (; n < kMaxLength && text[n]; ++n) {
      char c = text[n];
      m_name[n] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  m_name[n] = '\0';
  m_hash = HashOf(m_name);
}

uint32_t CResName::HashOf(const char* lowered) {
  uint32_t h = 5381;
  for (const char* p = lowered; *p; ++p) {
    h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*p)));
  }
  return h;
}

bool CResName::operator<(const CResName& other) const {
  if (m_hash != other.m_hash) return m_hash < other.m_hash;
  return std::strcmp(m_name, other.m_name) < 0;
}

bool CResName::operator==(const CResName& other) const {
  return m_hash == other.m_hash && std::strcmp(m_name, other.m_name) == 0;
}
