#pragma once
// What the player carries (CGameMode::m_weight): the weight and its limit, as the status packets
// give them. Attacks and targeted skills are refused from 90 % of the limit on.
#include <cstdint>

struct WeightState {
  int32_t m_weight = 0;
  int32_t m_maxWeight = 0;

  // The carried weight in whole percent of the limit (a limit below 1 counts as 1); in 64 bits, as
  // a weight above 21,474,836 times 100 would not fit in 32.
  int64_t Percent() const {
    const int64_t limit = m_maxWeight < 1 ? 1 : m_maxWeight;
    return static_cast<int64_t>(m_weight) * 100 / limit;
  }
  void Reset() { *this = WeightState(); }
};
