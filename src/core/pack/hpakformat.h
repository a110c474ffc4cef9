#pragma once
// The constants and small rules that define this client's pack archive format (".hvf"). The reader,
// the writer (hvftool) and the tests all take them from here; changing any of them makes a different,
// incompatible format.
#include <array>
#include <cstdint>
#include <cstring>

#include "core/text/textutil.h"

namespace hpak {

// Header: 16 magic bytes ("Vazura re Vuduz" and a zero), 14 unused bytes, then u32 table offset,
// u32 seed, u32 count field and u32 version at 30, 34, 38 and 42.
inline constexpr std::array<uint8_t, 16> kMagic = {'V', 'a', 'z', 'u', 'r', 'a', ' ', 'r',
                                                   'e', ' ', 'V', 'u', 'd', 'u', 'z', 0};
inline constexpr uint32_t kHeaderSize = 46;
inline constexpr uint32_t kTableOffsetAt = 30;
inline constexpr uint32_t kSeedAt = 34;
inline constexpr uint32_t kCountFieldAt = 38;
inline constexpr uint32_t kVersionAt = 42;

// Version families: 0x01xx archives keep a plain table with enciphered names, 0x02xx a compressed
// table with plain names.
constexpr bool IsVersionOne(uint32_t version) { return (version & 0xFF00) == 0x0100; }
constexpr bool IsVersionTwo(uint32_t version) { return (version & 0xFF00) == 0x0200; }

// entry count = count field - seed - kCountBias (K)
inline constexpr uint32_t kCountBias = 7;
// Version-1 records: compressed size = A - C - kSizeBiasA (K1), aligned size = B - kSizeBiasB (K2).
inline constexpr uint32_t kSizeBiasA = 0x2C5B1E97;
inline constexpr uint32_t kSizeBiasB = 0x0E13A5D1;

// Bytes of a version-1 record around its name field, and of a version-2 entry after its name.
inline constexpr uint32_t kRecordFieldsSize = 17;
// Versions 0x0101-0x0103: the enciphered name sits behind 2 bytes and before 4 bytes of the field.
inline constexpr uint32_t kNameFieldLead = 2;
inline constexpr uint32_t kNameFieldTail = 4;

// Entry flags.
inline constexpr uint8_t kFlagCompressed = 1;
inline constexpr uint8_t kFlagScrambled = 2;        // every block handled by the cycle below
inline constexpr uint8_t kFlagHeaderScrambled = 4;  // only the first kLeadingBlocks blocks

// Version-1 records store no scramble flag: it follows from the name's extension (case ignored),
// leading blocks only for ground, cell, action and effect-animation files, whole entries for
// everything else.
inline uint8_t ScrambleFlagByExtension(const char* name) {
  const char* dot = std::strrchr(name, '.');
  if (dot) {
    for (const char* ext : {".gnd", ".gat", ".act", ".str"}) {
      if (EqualsIgnoringAsciiCase(dot, ext)) return kFlagHeaderScrambled;
    }
  }
  return kFlagScrambled;
}

// Version-1 name fields are stored with the two halves of every byte swapped.
constexpr uint8_t SwapNibbles(uint8_t b) { return static_cast<uint8_t>((b << 4) | (b >> 4)); }

// Descrambling. Blocks are 8 bytes.
inline constexpr uint32_t kBlockSize = 8;
// H: blocks at the start of an entry that are always deciphered.
inline constexpr uint32_t kLeadingBlocks = 20;
// M: among the blocks that are not deciphered, every M-th is shuffled.
inline constexpr uint32_t kShufflePeriod = 7;

// C(d): beyond the leading blocks, every C(d)-th block is deciphered, d being the number of
// decimal digits of the entry's compressed size.
constexpr uint32_t DecipherCycle(uint32_t digits) {
  if (digits <= 2) return 3;
  if (digits <= 4) return digits + 1;
  if (digits <= 6) return digits + 9;
  return digits + 15;
}

// The shuffle: destination byte i (0-6) = source byte kShuffle[i]; byte 7 goes through the
// substitution, which swaps the values of each pair and keeps every other value.
inline constexpr std::array<uint8_t, 7> kShuffle = {3, 6, 0, 4, 1, 5, 2};
inline constexpr std::array<std::array<uint8_t, 2>, 7> kSubstitutionPairs = {{
    {0x00, 0x2B}, {0x6C, 0x80}, {0x01, 0x68}, {0x48, 0x77}, {0x60, 0xFF}, {0xB9, 0xC0}, {0xFE, 0xEB}}};

// The fixed first and last characters of an entry's key text.
inline constexpr char kKeyFirst = 'K';
inline constexpr char kKeyLast = 'x';

// A zlib stream of n bytes never inflates to more than n * 1032 bytes (one 258-byte match per two
// bits); larger sizes in a table are not believed.
inline constexpr uint64_t kMaxInflateRatio = 1032;

// The longest entry name (a Windows path of at most 259 characters). A version-2 table holds per
// entry its name, the name's zero and kRecordFieldsSize bytes: a table claiming more than its
// entries can need is not believed either.
inline constexpr uint32_t kMaxEntryNameLength = 259;
inline constexpr uint64_t kMaxTableRecordSize = kMaxEntryNameLength + 1 + kRecordFieldsSize;

}  // namespace hpak
