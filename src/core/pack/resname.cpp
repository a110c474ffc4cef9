#include "core/pack/resname.h"

namespace {

uint32_t SignedByte(char c) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c))); }

// h = h * 33 + b over the bytes, four bytes a step so the multiplications do not wait on each
// other (the same value modulo 2^32).
uint32_t HashBytes(const char* bytes, size_t length) {
  uint32_t hash = 5381;
  size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    hash = hash * (33u * 33 * 33 * 33) + SignedByte(bytes[i]) * (33u * 33 * 33) + SignedByte(bytes[i + 1]) * (33u * 33) +
           SignedByte(bytes[i + 2]) * 33u + SignedByte(bytes[i + 3]);
  }
  for (; i < length; ++i) hash = hash * 33 + SignedByte(bytes[i]);
  return hash;
}

}  // namespace

void CResName::Set(const char* text) {
  size_t length = text ? strnlen(text, kMaxLength) : 0;
  if (length) std::memcpy(m_name, text, length);
  std::memset(m_name + length, 0, sizeof(m_name) - length);  // the entry key reads past a short name
  // Lower-case eight bytes a step: a byte below 0x80 between 'A' and 'Z' gets its 0x20 bit set.
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t x;
    std::memcpy(&x, m_name + i, 8);
    uint64_t low = x & ~kHigh;
    uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
    uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kOnes;
    uint64_t upper = atLeastA & ~aboveZ & ~x & kHigh;
    x |= upper >> 2;
    std::memcpy(m_name + i, &x, 8);
  }
  for (; i < length; ++i) {
    if (m_name[i] >= 'A' && m_name[i] <= 'Z') m_name[i] = static_cast<char>(m_name[i] - 'A' + 'a');
  }
  m_hash = HashBytes(m_name, length);
}

uint32_t CResName::HashOf(const char* lowered) { return HashBytes(lowered, lowered ? std::strlen(lowered) : 0); }

bool CResName::operator<(const CResName& other) const {
  if (m_hash != other.m_hash) return m_hash < other.m_hash;
  return std::strcmp(m_name, other.m_name) < 0;
}

bool CResName::operator==(const CResName& other) const {
  return m_hash == other.m_hash && std::strcmp(m_name, other.m_name) == 0;
}
