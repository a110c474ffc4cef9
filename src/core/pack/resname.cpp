#include "core/pack/resname.h"

namespace {

// Each byte enters the hash as a signed 8-bit value.
uint32_t SignedByte(char c) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c))); }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower-cases length bytes of in into out (which may be in) and hashes the result.
uint32_t LowerAndHashBytes(const char* in, size_t length, char* out) {
  // Four bytes a step: h*33^4 + c0*33^3 + c1*33^2 + c2*33 + c3 is the byte loop's result (modulo
  // 2^32), and the four products do not wait on each other as the byte loop's steps do.
  constexpr uint32_t k33p2 = 33u * 33u, k33p3 = k33p2 * 33u, k33p4 = k33p3 * 33u;
  uint32_t hash = 5381;
  size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    const char c0 = LowerAscii(in[i]), c1 = LowerAscii(in[i + 1]), c2 = LowerAscii(in[i + 2]),
               c3 = LowerAscii(in[i + 3]);
    out[i] = c0;
    out[i + 1] = c1;
    out[i + 2] = c2;
    out[i + 3] = c3;
    hash = hash * k33p4 + SignedByte(c0) * k33p3 + SignedByte(c1) * k33p2 + SignedByte(c2) * 33u + SignedByte(c3);
  }
  for (; i < length; ++i) {
    const char c = LowerAscii(in[i]);
    out[i] = c;
    hash = hash * 33 + SignedByte(c);
  }
  return hash;
}

uint32_t HashBytes(const char* bytes, size_t length) {
  uint32_t hash = 5381;
  for (size_t i = 0; i < length; ++i) hash = hash * 33 + SignedByte(bytes[i]);
  return hash;
}

}  // namespace

void CResName::Set(const char* text) {
  size_t length = text ? strnlen(text, kMaxLength) : 0;
  if (length) std::memcpy(m_name, text, length);
  std::memset(m_name + length, 0, sizeof(m_name) - length);  // the entry key reads past a short name
  m_hash = LowerAndHashBytes(m_name, length, m_name);
}

uint32_t CResName::LowerAndHash(const char* text, size_t length, char* out) {
  return LowerAndHashBytes(text, length, out);
}

uint32_t CResName::HashOf(const char* lowered) { return HashBytes(lowered, lowered ? std::strlen(lowered) : 0); }

bool CResName::operator<(const CResName& other) const {
  if (m_hash != other.m_hash) return m_hash < other.m_hash;
  return std::strcmp(m_name, other.m_name) < 0;
}

bool CResName::operator==(const CResName& other) const {
  return m_hash == other.m_hash && std::strcmp(m_name, other.m_name) == 0;
}
