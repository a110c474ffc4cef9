#pragma once
// The generator of the PIN keypad's digit arrangements. The arrangement the keypad is set up with
// comes from the server's seed, and a pressed digit is sent as the index of its slot in that
// arrangement: the server, with the same seed and constants, reads the digits back. The reset
// button's rearrangements come from the clock and only move the buttons.
#include <cstdint>
#include <span>

class CSecondPwdRandom {
 public:
  // The constants the game server decodes with.
  static constexpr uint32_t kMultiplier = 1103515245u;
  static constexpr uint32_t kIncrement = 12345u;

  explicit CSecondPwdRandom(uint32_t seed) : m_state(seed) {}
  virtual ~CSecondPwdRandom() = default;
  // state = state x multiplier + increment, wrapping.
  uint32_t Next() {
    m_state = m_state * m_multiplier + m_increment;
    return m_state;
  }
  uint32_t State() const { return m_state; }

 private:
  uint32_t m_state;
  uint32_t m_multiplier = kMultiplier;
  uint32_t m_increment = kIncrement;
};

// For k = 1 .. n - 1: j = next value mod (k + 1), and e[k] and e[j] change places when they differ.
// Exactly n - 1 values are drawn; nothing for fewer than two entries.
void ShuffleKeypadDigits(std::span<uint8_t> entries, CSecondPwdRandom& random);
