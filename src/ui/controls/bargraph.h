#pragma once
// Bar graphs of status and information windows: a percentage stored in the control, or a current
// value and a maximum bound to values the owner keeps (read each time the bar is drawn). Like the
// gauges they never take the pointer's clicks.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"

class UIBarGraph : public UIWindow {
 public:
  static constexpr int32_t kLowPercent = 25;
  bool IsPickable() override { return false; }
  // The bitmap colour word of the bar: "red" below 25 %, "blue" otherwise.
  static const char* ColorWord(int32_t percent) { return percent < kLowPercent ? "red" : "blue"; }
  // The number of middle pieces of a bar over the width: percentage x (width - 8) / 100.
  int32_t MiddlePieces() const { return m_percent * (m_w - 8) / 100; }

  int32_t m_percent = 0;
};

class UIBarGraph2 : public UIBarGraph {
 public:
  int32_t m_vertical = 0;
  int32_t m_backRed = 142;
  int32_t m_backGreen = 142;
  int32_t m_backBlue = 142;
  int32_t m_barRed = 42;
  int32_t m_barGreen = 75;
  int32_t m_barBlue = 143;
};

// The rule every bound bar shares: nothing is shown without both values or with the current value
// above the maximum.
template <class T>
bool BoundValuesValid(const T* current, const T* maximum) {
  return current && maximum && *current <= *maximum;
}

// The ratio current / maximum, 0 for a maximum of 0.
double BarRatio(int64_t current, int64_t maximum);
// The hover text of a ratio: "%.1f %%" of the ratio in tenths of a percent, truncated.
std::string BarRatioText(double ratio);

// An abstract bar bound to a current value and a maximum.
class UIBarGraph3 : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  bool IsValid() const { return BoundValuesValid(m_current, m_max); }
  double Ratio() const { return IsValid() ? BarRatio(*m_current, *m_max) : 0.0; }

  const int32_t* m_current = nullptr;
  const int32_t* m_max = nullptr;
};

class UIBarGraph4 : public UIBarGraph3 {
 public:
  // The bar keeps its normal colour below 25 %.
  int32_t m_keepColor = 0;
};

class UIBarGraphHomun : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  bool IsValid() const { return BoundValuesValid(m_current, m_max); }
  const int32_t* m_current = nullptr;
  const int32_t* m_max = nullptr;
};

class UIBarGraphPlayer : public UIBarGraphHomun {};

class UIINT64BarGraph : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  // Stores both values from their halves; the bar is not redrawn.
  void SetValues(uint32_t currentLow, uint32_t currentHigh, uint32_t maxLow, uint32_t maxHigh);
  int64_t Current() const { return static_cast<int64_t>((static_cast<uint64_t>(m_currentHigh) << 32) | m_currentLow); }
  int64_t Max() const { return static_cast<int64_t>((static_cast<uint64_t>(m_maxHigh) << 32) | m_maxLow); }
  bool IsValid() const { return Current() <= Max(); }

  uint8_t m_keepColor = 0;
  uint32_t m_currentLow = 0;
  uint32_t m_currentHigh = 0;
  uint32_t m_maxLow = 0;
  uint32_t m_maxHigh = 0;
};

class UIPetInfoBarGraph : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  uint32_t m_percent = 0;
};
