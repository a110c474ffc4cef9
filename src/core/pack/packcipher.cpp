#include "core/pack/packcipher.h"

#include <cstring>

#include "core/pack/hpakformat.h"

namespace {

// The tables of the Data Encryption Standard, bits numbered from 1 (the most significant bit).
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6,
    64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31, 38, 6, 46, 14, 54, 22, 62, 30,
    37, 5, 45, 13, 53, 21, 61, 29, 36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
constexpr uint8_t kPermutationP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                       2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};
constexpr uint8_t kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kPermutedChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// The permutations and the S-boxes folded into lookup tables once: a permutation of a 64-bit block
// is the OR of one entry per input byte, and S followed by P is one entry per 6-bit group.
struct CipherTables {
  uint64_t initial[8][256];
  uint64_t final[8][256];
  uint32_t sp[8][64];

  CipherTables() {
    BuildPermutation(kInitialPermutation, initial);
    BuildPermutation(kFinalPermutation, final);
    for (int box = 0; box < 8; ++box) {
      for (int x = 0; x < 64; ++x) {
        int row = ((x >> 4) & 2) | (x & 1);
        int column = (x >> 1) & 0xF;
        uint32_t s = static_cast<uint32_t>(kSBoxes[box][row][column]) << (28 - 4 * box);
        uint32_t p = 0;
        for (int i = 0; i < 32; ++i) {
          if (s & (0x80000000u >> (kPermutationP[i] - 1))) p |= 0x80000000u >> i;
        }
        sp[box][x] = p;
      }
    }
  }

  static void BuildPermutation(const uint8_t (&table)[64], uint64_t (&out)[8][256]) {
    for (int byte = 0; byte < 8; ++byte) {
      for (int value = 0; value < 256; ++value) {
        uint64_t in = static_cast<uint64_t>(value) << (56 - 8 * byte);
        uint64_t result = 0;
        for (int i = 0; i < 64; ++i) {
          if (in & (0x8000000000000000ull >> (table[i] - 1))) result |= 0x8000000000000000ull >> i;
        }
        out[byte][value] = result;
      }
    }
  }
};

const CipherTables& Tables() {
  static const CipherTables tables;
  return tables;
}

uint64_t Permute(const uint64_t (&table)[8][256], uint64_t block) {
  uint64_t result = 0;
  for (int byte = 0; byte < 8; ++byte) result |= table[byte][(block >> (56 - 8 * byte)) & 0xFF];
  return result;
}

uint32_t RoundFunction(const CipherTables& t, uint32_t r, const std::array<uint8_t, 8>& key) {
  // E(R) as eight 6-bit groups: group j covers bits 4j .. 4j+5 of R with bit 0 meaning bit 32 and
  // bit 33 meaning bit 1.
  uint64_t wrapped = (static_cast<uint64_t>(r & 1) << 33) | (static_cast<uint64_t>(r) << 1) | (r >> 31);
  uint32_t f = 0;
  for (int j = 0; j < 8; ++j) {
    uint32_t group = static_cast<uint32_t>(wrapped >> (28 - 4 * j)) & 0x3F;
    f |= t.sp[j][group ^ (key[j] >> 2)];
  }
  return f;
}

uint64_t LoadBlock(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return v;
}

void StoreBlock(uint64_t v, uint8_t* p) {
  for (int i = 7; i >= 0; --i) {
    p[i] = static_cast<uint8_t>(v);
    v >>= 8;
  }
}

uint8_t Substitute(uint8_t value) {
  for (const auto& pair : hpak::kSubstitutionPairs) {
    if (value == pair[0]) return pair[1];
    if (value == pair[1]) return pair[0];
  }
  return value;
}

void ShuffleBlock(const uint8_t* in, uint8_t* out) {
  for (int i = 0; i < 7; ++i) out[i] = in[hpak::kShuffle[i]];
  out[7] = Substitute(in[7]);
}

void UnshuffleBlock(const uint8_t* in, uint8_t* out) {
  for (int i = 0; i < 7; ++i) out[hpak::kShuffle[i]] = in[i];
  out[7] = Substitute(in[7]);
}

// The block pattern of whole-entry scrambling, in either direction: leading blocks and every c-th
// block go through the transform (its own inverse), the others are copied, and every M-th of those
// is shuffled. A final partial block is copied.
void TransformEntry(const CPackCipher& cipher, const uint8_t* source, uint32_t length, uint8_t* destination,
                    uint32_t digits, bool scramble) {
  const uint32_t cycle = hpak::DecipherCycle(digits);
  uint32_t copied = 0;
  uint32_t blocks = length / hpak::kBlockSize;
  for (uint32_t i = 0; i < blocks; ++i) {
    const uint8_t* in = source + i * hpak::kBlockSize;
    uint8_t* out = destination + i * hpak::kBlockSize;
    if (i < hpak::kLeadingBlocks || i % cycle == 0) {
      cipher.DecipherBlock(1, in, out);
    } else if (copied != hpak::kShufflePeriod - 1) {
      std::memcpy(out, in, hpak::kBlockSize);
      ++copied;
    } else {
      if (scramble) UnshuffleBlock(in, out);
      else ShuffleBlock(in, out);
      copied = 1;
    }
  }
  uint32_t tail = blocks * hpak::kBlockSize;
  if (tail < length) std::memcpy(destination + tail, source + tail, length - tail);
}

}  // namespace

void CPackCipher::SetKey(const uint8_t key[8]) {
  uint32_t c = 0;
  uint32_t d = 0;
  for (int i = 0; i < 28; ++i) {
    uint32_t bitC = (key[(kPermutedChoice1[i] - 1) / 8] >> (7 - (kPermutedChoice1[i] - 1) % 8)) & 1;
    uint32_t bitD = (key[(kPermutedChoice1[i + 28] - 1) / 8] >> (7 - (kPermutedChoice1[i + 28] - 1) % 8)) & 1;
    c &= bitC << (27 - i);
    d &= bitD << (27 - i);
  }
  for (int round = 0; round < 16; ++round) {
    for (int r = 0; r < kRotations[round]; ++r) {
      c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
      d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
    }
    uint64_t cd = (static_cast<uint64_t>(c) << 28) | d;
    std::array<uint8_t, 8>& roundKey = m_roundKeys[round];
    roundKey.fill(0);
    for (int i = 0; i < 48; ++i) {
      if (cd & (1ull << (56 - kPermutedChoice2[i]))) roundKey[i / 6] |= static_cast<uint8_t>(0x80 >> (i % 6));
    }
  }
}

void CPackCipher::DecipherBlock(int rounds, const uint8_t in[8], uint8_t out[8]) const {
  const CipherTables& t = Tables();
  uint64_t block = Permute(t.initial, LoadBlock(in));
  uint32_t l = static_cast<uint32_t>(block >> 32);
  uint32_t r = static_cast<uint32_t>(block);
  if (rounds > 16) rounds = 16;
  for (int round = 1; round <= rounds; ++round) {
    uint32_t next = l ^ RoundFunction(t, r, m_roundKeys[16 - round]);
    l = r;
    r = next;
  }
  StoreBlock(Permute(t.final, (static_cast<uint64_t>(r) << 32) | l), out);
}

std::array<uint8_t, 8> MakePackEntryKey(const char* storedName) {
  std::array<uint8_t, 8> key = {};
  key[0] = static_cast<uint8_t>(hpak::kKeyFirst);
  key[7] = static_cast<uint8_t>(hpak::kKeyLast);
  const char* base = storedName ? storedName : "";
  for (const char* p = base; *p; ++p) {
    if (*p == '\\' || *p == '/') base = p + 1;
  }
  // A base name shorter than six bytes is repeated from its start, its terminating zero included.
  uint8_t storage[8] = {};
  size_t n = std::strlen(base);
  std::memcpy(storage, base, n < 6 ? n : 6);
  size_t limit = n < 6 ? n : 6;
  for (size_t i = 0; i < 6; ++i) key[1 + i] = i < limit ? storage[i] : storage[i - limit];
  return key;
}

uint32_t PackDigitCount(uint32_t compressedSize) {
  uint32_t digits = 1;
  while (compressedSize >= 10) {
    compressedSize /= 10;
    ++digits;
  }
  return digits;
}

int DescramblePackEntry(const CPackCipher& cipher, const uint8_t* source, uint32_t length, uint8_t* destination,
                        uint32_t* outLength, uint32_t digits) {
  if (!source || !destination || !outLength) return 0;
  TransformEntry(cipher, source, length, destination, digits, false);
  *outLength = length;
  return 1;
}

int DescramblePackEntryHeader(const CPackCipher& cipher, const uint8_t* source, uint32_t length,
                              uint8_t* destination, uint32_t* outLength) {
  if (!source || !destination || !outLength) return 0;
  std::memcpy(destination, source, length);
  for (uint32_t i = 0; i < hpak::kLeadingBlocks && (i + 1) * hpak::kBlockSize <= length; ++i) {
    cipher.DecipherBlock(1, source + i * hpak::kBlockSize, destination + i * hpak::kBlockSize);
  }
  *outLength = length;
  return 1;
}

int ScramblePackEntry(const CPackCipher& cipher, const uint8_t* source, uint32_t length, uint8_t* destination,
                      uint32_t digits) {
  if (!source || !destination) return 0;
  TransformEntry(cipher, source, length, destination, digits, true);
  return 1;
}
