#include "ui/controls/gage.h"

#include <algorithm>

int32_t UIPcGage::Percent(int32_t current, int32_t maximum) {
  if (maximum == 0) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(current) * 100 / maximum);
}

GageBar UIPcGage::Bar(int32_t width, int32_t current, int32_t maximum, uint32_t color, uint32_t lowColor) {
  const int32_t percent = Percent(current, maximum);
  if (percent == 0) return {};
  return {true, width * percent / 100 - 2, percent < kLowPercent ? lowColor : color};
}

UIMonsterGage::UIMonsterGage() {
  m_frameColor = 0x9C1810;
  m_emptyColor = 0x424142;
  m_bar1Color = 0xE700FF;
  m_bar1LowColor = 0x00FFFF;
  m_twoBars = 1;
}

double UIMonsterGage::Percent(int32_t current, int32_t maximum) {
  if (maximum <= 0) return 0.0;
  return current * 100.0 / maximum;
}

GageBar UIMonsterGage::Bar1() const {
  const double percent = Percent(m_bar1Current, m_bar1Max);
  if (percent <= 0.0) return {};
  return {true, static_cast<int32_t>((m_w - 2) * percent / 100), percent < m_lowPercent ? m_bar1LowColor : m_bar1Color};
}

int32_t UIPlayerGage::Percent(int32_t current, int32_t maximum) {
  const int64_t max = std::max<int64_t>(maximum <= 0 ? 1 : maximum, current);
  return static_cast<int32_t>(static_cast<int64_t>(current) * 100 / max);
}

bool UIPlayerGage::HasBindings() const {
  const bool bar3 = m_current3 && m_max3;
  const bool bars12 = m_current1 && m_max1 && m_current2 && m_max2;
  if (m_layoutKind == kLayoutBar3Only) return bar3;
  if (m_layoutKind == kLayoutThreeBars) return bars12 && bar3;
  return bars12;
}

GageBar UIPlayerGage::Bar(int index) const {
  if (!HasBindings()) return {};
  const bool drawn = m_layoutKind == kLayoutBar3Only ? index == 2 : index < 2 || m_layoutKind == kLayoutThreeBars;
  if (!drawn || index < 0 || index > 2) return {};
  const int32_t* current[3] = {m_current1, m_current2, m_current3};
  const int32_t* maximum[3] = {m_max1, m_max2, m_max3};
  const uint32_t colors[3] = {m_bar1Color, m_bar2Color, m_bar3Color};
  const uint32_t lowColors[3] = {m_bar1LowColor, m_bar2Color, m_bar3LowColor};
  const int32_t percent = Percent(*current[index], *maximum[index]);
  if (percent <= 0) return {};
  return {true, m_w * percent / 100 - 2, percent < UIPcGage::kLowPercent ? lowColors[index] : colors[index]};
}
