#include "core/pack/resname.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHigh = 0x8080808080808080ull;

uint32_t SignedByte(char c) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c))); }
uint32_t SignedByteOf(uint64_t word, int i) { return SignedByte(static_cast<char>(word >> (8 * i))); }

// A byte below 0x80 between 'A' and 'Z' gets its 0x20 bit set, eight bytes at once.
uint64_t LowerWord(uint64_t x) {
  const uint64_t low = x & ~kHigh;
  const uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
  const uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kOnes;
  return x | (atLeastA & ~aboveZ & ~x & kHigh) >> 2;
}

// h = h * 33 + b over eight bytes (the first in the lowest byte) in one step: the bytes are joined
// in pairs, then pairs of pairs, so that only the last multiplication waits on the hash before
// (the same value modulo 2^32).
uint32_t HashWord(uint32_t hash, uint64_t x) {
  constexpr uint32_t k33Pow2 = 33u * 33;
  constexpr uint32_t k33Pow4 = k33Pow2 * k33Pow2;
  constexpr uint32_t k33Pow8 = k33Pow4 * k33Pow4;
  const uint32_t p01 = SignedByteOf(x, 0) * 33u + SignedByteOf(x, 1);
  const uint32_t p23 = SignedByteOf(x, 2) * 33u + SignedByteOf(x, 3);
  const uint32_t p45 = SignedByteOf(x, 4) * 33u + SignedByteOf(x, 5);
  const uint32_t p67 = SignedByteOf(x, 6) * 33u + SignedByteOf(x, 7);
  const uint32_t q0 = p01 * k33Pow2 + p23, q1 = p45 * k33Pow2 + p67;
  return hash * k33Pow8 + q0 * k33Pow4 + q1;
}

#if defined(__SSE2__)
// Sixteen bytes a step: lower-cased, then the bytes joined in pairs and pairs of pairs by
// multiply-adds of 16-bit lanes (every partial sum fits), leaving four sums of four bytes that
// enter the hash with their powers of 33.
uint32_t LowerAndHashBlock(uint32_t hash, const char* in, char* out) {
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i upper =
      _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('A' - 1)), _mm_cmplt_epi8(x, _mm_set1_epi8('Z' + 1)));
  x = _mm_or_si128(x, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x);
  const __m128i low = _mm_srai_epi16(_mm_unpacklo_epi8(x, x), 8);  // bytes 0-7 as signed 16-bit
  const __m128i high = _mm_srai_epi16(_mm_unpackhi_epi8(x, x), 8);
  const __m128i by33 = _mm_set1_epi32(33 | 1 << 16);  // (33, 1) in each lane pair
  const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(low, by33), _mm_madd_epi16(high, by33));
  const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(33 * 33 | 1 << 16));
  alignas(16) int32_t q[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(q), quads);
  constexpr uint32_t k33Pow4 = 33u * 33 * 33 * 33;
  constexpr uint32_t k33Pow8 = k33Pow4 * k33Pow4;
  constexpr uint32_t k33Pow12 = k33Pow8 * k33Pow4;
  constexpr uint32_t k33Pow16 = k33Pow8 * k33Pow8;
  return hash * k33Pow16 + static_cast<uint32_t>(q[0]) * k33Pow12 + static_cast<uint32_t>(q[1]) * k33Pow8 +
         static_cast<uint32_t>(q[2]) * k33Pow4 + static_cast<uint32_t>(q[3]);
}
#endif

// Lower-cases length bytes of in into out (which may be in) and hashes the result.
uint32_t LowerAndHashBytes(const char* in, size_t length, char* out) {
  uint32_t hash = 5381;
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= length; i += 16) hash = LowerAndHashBlock(hash, in + i, out + i);
#endif
  for (; i + 8 <= length; i += 8) {
    uint64_t x;
    std::memcpy(&x, in + i, 8);
    x = LowerWord(x);
    std::memcpy(out + i, &x, 8);
    hash = HashWord(hash, x);
  }
  for (; i < length; ++i) {
    char c = in[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out[i] = c;
    hash = hash * 33 + SignedByte(c);
  }
  return hash;
}

uint32_t HashBytes(const char* bytes, size_t length) {
  uint32_t hash = 5381;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t x;
    std::memcpy(&x, bytes + i, 8);
    hash = HashWord(hash, x);
  }
  for (; i < length; ++i) hash = hash * 33 + SignedByte(bytes[i]);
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
