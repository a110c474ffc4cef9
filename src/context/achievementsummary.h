#pragma once
// The summary over the achievement list, as the server last sent it: the score and level the
// achievement window's upper panel shows and its level gauge. One for the process.
#include <cstdint>

struct AchievementSummary {
  uint32_t m_score = 0;
  uint16_t m_level = 0;
  uint32_t m_gaugeValue = 0;
  uint32_t m_gaugeMax = 0;

  void Reset() { *this = AchievementSummary(); }
};
extern AchievementSummary AchievementTotals;
