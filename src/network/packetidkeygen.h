#pragma once
// The keys that every sent packet's id is XOR-ed with: a 32-bit linear congruential sequence of
// which each step yields 15 bits. Nothing sets the words to anything but zero, so keys are 0 and
// ids go out as written; the sequence is kept for servers that expect it.
#include <cstdint>

#include "core/syslib/singleton.h"

class CPacketIdKeyGen : public CSingleton<CPacketIdKeyGen> {
 public:
  // reset != 0: all three words become 0 and the result is 0. Otherwise one step of
  // state = state * multiplier + increment (mod 2^32); the result is bits 16 to 30 of the state.
  uint16_t Next(int reset);

  // For servers (and tests) that use a non-zero sequence.
  void SetWords(uint32_t state, uint32_t multiplier, uint32_t increment) {
    m_state = state;
    m_multiplier = multiplier;
    m_increment = increment;
  }
  bool IsValid() const { return m_valid; }

 private:
  friend class CSingleton<CPacketIdKeyGen>;
  CPacketIdKeyGen() = default;

  bool m_valid = true;
  uint32_t m_state = 0;
  uint32_t m_multiplier = 0;
  uint32_t m_increment = 0;
};

inline CPacketIdKeyGen* InstanceCPacketIdKeyGen() { return CPacketIdKeyGen::GetInstance(); }
