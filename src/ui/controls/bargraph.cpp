#include "ui/controls/bargraph.h"

#include <cstdio>

double BarRatio(int64_t current, int64_t maximum) {
  if (maximum == 0) return 0.0;
  return static_cast<double>(current) / static_cast<double>(maximum);
}

std::string BarRatioText(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", static_cast<double>(static_cast<int64_t>(ratio * 1000)) * 0.1);
  return text;
}

void UIINT64BarGraph::SetValues(uint32_t currentLow, uint32_t currentHigh, uint32_t maxLow, uint32_t maxHigh) {
  m_currentLow = currentLow;
  m_currentHigh = currentHigh;
  m_maxLow = maxLow;
  m_maxHigh = maxHigh;
}
