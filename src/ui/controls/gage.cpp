#include "ui/controls/gage.h"

#include <algorithm>

#include "core/saturating.h"

int32_t UIPcGage::Percent(int32_t current, int32_t maximum) { return PercentOf(current, maximum); }

GageBar UIPcGage::Bar(int32_t width, int32_t current, int32_t maximum, uint32_t color, uint32_t lowColor) {
  const int32_t percent = Percent(current, maximum);
  if (percent == 0) return {};
  return {true, MultiplySaturated(width, percent) / 100 - 2, percent < kLowPercent ? lowColor : color};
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
  return std::clamp(current * 100.0 / maximum, 0.0, 100.0);
}

GageBar UIMonsterGage::Bar1() const {
  const double percent = Percent(m_bar1Current, m_bar1Max);
  if (percent <= 0.0) return {};
  return {true, static_cast<int32_t>((m_w - 2) * percent / 100), percent < m_lowPercent ? m_bar1LowColor : m_bar1Color};
}

int32_t UIPlayerGage::Percent(int32_t current, int32_t maximum) {
  // A value without a maximum shows full.
  return PercentOf(current, std::max(maximum <= 0 ? 1 : maximum, current));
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
  return {true, MultiplySaturated(m_w, percent) / 100 - 2,
          percent < UIPcGage::kLowPercent ? lowColors[index] : colors[index]};
}

// ---- drawing ----

// A server's value is held to 0..maximum where it is kept: what is drawn and what is written out agree.
void UIPcGage::SetValues(int32_t current, int32_t maximum) {
  m_bar1Current = std::clamp(current, 0, std::max(maximum, 0));
  m_bar1Max = maximum;
  Invalidate();
}

void UIPcGage::SetSecondValues(int32_t current, int32_t maximum) {
  m_bar2Current = std::clamp(current, 0, std::max(maximum, 0));
  m_bar2Max = maximum;
  Invalidate();
}

void UIPcGage::OnDraw() {
  ClearDC(m_frameColor);
  if (!m_twoBars) {
    FillRect(1, 1, m_w - 2, m_h - 2, m_emptyColor);
    const GageBar bar = Bar1();
    if (bar.drawn) FillRect(1, 1, bar.width, m_h - 2, bar.color);
    return;
  }
  const int barHeight = (m_h - 3) / 2;
  const int secondY = m_h / 2 + 1;
  FillRect(1, 1, m_w - 2, barHeight, m_emptyColor);
  FillRect(1, secondY, m_w - 2, barHeight, m_emptyColor);
  if (m_bar1Max == 0 || m_bar2Max == 0) return;
  if (const GageBar bar = Bar1(); bar.drawn) FillRect(1, 1, bar.width, barHeight, bar.color);
  if (const GageBar bar = Bar2(); bar.drawn) FillRect(1, secondY, bar.width, barHeight, bar.color);
}

void UIMonsterGage::OnDraw() {
  ClearDC(m_frameColor);
  FillRect(1, 1, m_w - 2, m_h - 2, m_emptyColor);
  const GageBar bar = Bar1();
  if (bar.drawn) FillRect(1, 1, bar.width, m_h - 2, bar.color);
}

void UIPlayerGage::BindValues(const int32_t* current, const int32_t* maximum) {
  m_current1 = current;
  m_max1 = maximum;
}

void UIPlayerGage::BindSecondValues(const int32_t* current, const int32_t* maximum) {
  m_current2 = current;
  m_max2 = maximum;
}

void UIPlayerGage::BindThirdValues(const int32_t* current, const int32_t* maximum) {
  m_current3 = current;
  m_max3 = maximum;
}

void UIPlayerGage::OnDraw() {
  if (!HasBindings()) return;
  ClearDC(m_frameColor);
  const bool three = m_layoutKind == kLayoutThreeBars;
  const int barHeight = three ? (m_h - 3) / 3 : (m_h - 3) / 2;
  const int secondY = three ? m_h / 3 + 1 : m_h / 2 + 1;
  // The third bar of the companion gauge sits 4 pixels under the second (y 1, 5, 9 on 13 pixels).
  const int thirdY = m_h / 3 + 5;
  FillRect(1, 1, m_w - 2, barHeight, m_emptyColor);
  FillRect(1, secondY, m_w - 2, barHeight, m_emptyColor);
  if (three) FillRect(1, thirdY, m_w - 2, barHeight, m_emptyColor);
  if (const GageBar bar = Bar(0); bar.drawn) FillRect(1, 1, bar.width, barHeight, bar.color);
  if (const GageBar bar = Bar(1); bar.drawn) FillRect(1, secondY, bar.width, barHeight, bar.color);
  if (const GageBar bar = Bar(2); bar.drawn) {
    if (three) FillRect(1, thirdY, bar.width, barHeight, bar.color);
    else FillRect(1, 1, bar.width, m_h - 2, bar.color);
  }
}

void UIRechargeGage::SetValues(int32_t current, int32_t maximum) {
  const GageBar before = Bar();
  m_current = current;
  m_max = maximum;
  // A cast's bar is given its time at every tick but moves by whole percents: a value between two
  // of them draws the picture the gauge holds.
  if (Bar() != before) Invalidate();
}

void UIRechargeGage::OnDraw() {
  ClearDC(m_frameColor);
  FillRect(1, 1, m_w - 2, m_h - 2, m_emptyColor);
  const GageBar bar = Bar();
  if (bar.drawn) FillRect(1, 1, bar.width, m_h - 2, bar.color);
}
