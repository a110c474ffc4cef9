#pragma once
// The bits of an actor's 32-bit state word (the server sends it with the appearance; the player's
// own copy is the context's option word): one test per bit, and for the bits whose change the
// actors answer, a test of whether it changed between the old and the new word.
#include <cstdint>
#include <initializer_list>

constexpr bool IsStateBitSet(uint32_t word, int bit) { return (word >> bit & 1u) != 0; }
constexpr bool StateBitChanged(uint32_t newWord, uint32_t oldWord, int bit) {
  return IsStateBitSet(newWord ^ oldWord, bit);
}

constexpr bool IsOptionBit0(uint32_t word) { return IsStateBitSet(word, 0); }    // sight sound when it turns on
constexpr bool IsOptionBit1(uint32_t word) { return IsStateBitSet(word, 1); }    // hidden
constexpr bool IsOptionBit2(uint32_t word) { return IsStateBitSet(word, 2); }    // hidden; no effects drawn
constexpr bool IsOptionBit4(uint32_t word) { return IsStateBitSet(word, 4); }    // actor messages 101 and 102
constexpr bool IsOptionBit5(uint32_t word) { return IsStateBitSet(word, 5); }    // mounted knights and crusaders
constexpr bool IsOptionBit6(uint32_t word) { return IsStateBitSet(word, 6); }    // hidden, effects handled apart
constexpr bool IsOptionBit11(uint32_t word) { return IsStateBitSet(word, 11); }  // the sprite's second layer
constexpr bool IsOptionBit12(uint32_t word) { return IsStateBitSet(word, 12); }  // sprite job 22
constexpr bool IsOptionBit13(uint32_t word) { return IsStateBitSet(word, 13); }  // sight, like bit 0
constexpr bool IsOptionBit14(uint32_t word) { return IsStateBitSet(word, 14); }  // the player actor's drawing
constexpr bool IsOptionBit15(uint32_t word) { return IsStateBitSet(word, 15); }  // mounted star gladiators
constexpr bool IsOptionBit16(uint32_t word) { return IsStateBitSet(word, 16); }  // sprite job 26
constexpr bool IsOptionBit17(uint32_t word) { return IsStateBitSet(word, 17); }  // not read
constexpr bool IsOptionBit18(uint32_t word) { return IsStateBitSet(word, 18); }  // sprite job 27
constexpr bool IsOptionBit19(uint32_t word) { return IsStateBitSet(word, 19); }  // riding: rune knights
constexpr bool IsOptionBit20(uint32_t word) { return IsStateBitSet(word, 20); }  // actor messages 137 and 138
constexpr bool IsOptionBit21(uint32_t word) { return IsStateBitSet(word, 21); }  // riding: rangers
constexpr bool IsOptionBit22(uint32_t word) { return IsStateBitSet(word, 22); }  // riding: mechanics
constexpr bool IsOptionBit23(uint32_t word) { return IsStateBitSet(word, 23); }  // riding: rune knights, second colour
constexpr bool IsOptionBit24(uint32_t word) { return IsStateBitSet(word, 24); }  // third colour
constexpr bool IsOptionBit25(uint32_t word) { return IsStateBitSet(word, 25); }  // fourth colour
constexpr bool IsOptionBit26(uint32_t word) { return IsStateBitSet(word, 26); }  // fifth colour
constexpr bool IsOptionBit27(uint32_t word) { return IsStateBitSet(word, 27); }  // sprite job 28
constexpr bool IsOptionBit28(uint32_t word) { return IsStateBitSet(word, 28); }  // sprite job 29

// Mounted: a bit of the riding jobs (knights and crusaders, rune knights in their colours, rangers,
// mechanics) is set.
constexpr bool IsRidingOption(uint32_t word) {
  for (int bit : {5, 19, 21, 22, 23, 24, 25, 26}) {
    if (IsStateBitSet(word, bit)) return true;
  }
  return false;
}

constexpr bool OptionBitChanged0(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 0); }
constexpr bool OptionBitChanged1(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 1); }
constexpr bool OptionBitChanged2(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 2); }
constexpr bool OptionBitChanged4(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 4); }
constexpr bool OptionBitChanged5(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 5); }
constexpr bool OptionBitChanged6(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 6); }
constexpr bool OptionBitChanged11(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 11); }
constexpr bool OptionBitChanged13(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 13); }
constexpr bool OptionBitChanged15(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 15); }
constexpr bool OptionBitChanged17(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 17); }
constexpr bool OptionBitChanged19(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 19); }
constexpr bool OptionBitChanged20(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 20); }
constexpr bool OptionBitChanged21(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 21); }
constexpr bool OptionBitChanged22(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 22); }
constexpr bool OptionBitChanged23(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 23); }
constexpr bool OptionBitChanged24(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 24); }
constexpr bool OptionBitChanged25(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 25); }
constexpr bool OptionBitChanged26(uint32_t newWord, uint32_t oldWord) { return StateBitChanged(newWord, oldWord, 26); }

// Sets bit 6 (0x40) in place.
inline void SetOptionBit6(uint32_t* word) {
  if (word) *word |= 0x40u;
}
