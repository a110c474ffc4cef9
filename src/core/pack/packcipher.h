#pragma once
// Descrambling of pack entries: a DES block transform cut down to one round, applied to the leading
// blocks of an entry and to every few blocks after them, with a cheap byte shuffle in between.
#include <array>
#include <cstdint>

class CPackCipher {
 public:
  // Computes the sixteen round keys from an 8-byte key text. The halves of the key schedule are
  // combined with AND, so every round key is zero whatever the text: the format depends on it.
  void SetKey(const uint8_t key[8]);
  // The block transform with the given number of rounds (the archive code passes 1), round keys
  // taken in decryption order. With zero round keys it is its own inverse.
  void DecipherBlock(int rounds, const uint8_t in[8], uint8_t out[8]) const;

 private:
  std::array<std::array<uint8_t, 8>, 16> m_roundKeys = {};  // 6 key bits in the top of each byte
};

// The key text of an entry: a fixed first character, six bytes of the base name of the
// (lower-cased) stored name, a fixed last character.
std::array<uint8_t, 8> MakePackEntryKey(const char* storedName);

// Whole-entry descrambling (flag 2). digits is the number of decimal digits of the entry's
// compressed size (1 for 0). Writes length bytes and sets *outLength; 0 when an argument is missing.
int DescramblePackEntry(const CPackCipher& cipher, const uint8_t* source, uint32_t length, uint8_t* destination,
                        uint32_t* outLength, uint32_t digits);
// Leading-block descrambling (flag 4).
int DescramblePackEntryHeader(const CPackCipher& cipher, const uint8_t* source, uint32_t length,
                              uint8_t* destination, uint32_t* outLength);

// The writer's side: the inverse of DescramblePackEntry. (Leading-block scrambling is the same
// operation as its descrambling.)
int ScramblePackEntry(const CPackCipher& cipher, const uint8_t* source, uint32_t length, uint8_t* destination,
                      uint32_t digits);

// The decimal digit count that the descrambling of an entry with this compressed size uses.
uint32_t PackDigitCount(uint32_t compressedSize);
