#pragma once
// Bar graphs of status and information windows: a percentage stored in the control, or a current
// value and a maximum bound to values the owner keeps (read each time the bar is drawn), or 64-bit
// values for experience. They take no clicks; the two colour-chip bars show the exact percentage in
// the mode's balloon while the pointer rests on them, and so are hit by the pointer.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"

// The bitmap bar: "gze_bg.bmp" behind "gze" + colour word + "_left", "_mid" x n, "_right".
class UIBarGraph : public UIWindow {
 public:
  static constexpr int32_t kLowPercent = 25;
  bool IsPickable() override { return false; }
  void OnDraw() override;
  // The bitmap colour word of the bar: "red" below 25 %, "blue" otherwise.
  static const char* ColorWord(float percent) { return percent < kLowPercent ? "red" : "blue"; }
  // The number of middle pieces of a bar over the width: percentage x (width - 8) / 100.
  int32_t MiddlePieces() const { return static_cast<int32_t>(m_percent * static_cast<float>(m_w - 8) / 100); }

  float m_percent = 0;
};

// Solid colours with the percentage printed "%3ld%%", or a bar growing upward.
class UIBarGraph2 : public UIBarGraph {
 public:
  void OnDraw() override;
  void SetPercent(float percent);
  // "%3ld%%" of the percentage truncated to an integer.
  static std::string PercentText(float percent);
  uint32_t BackColor() const;
  uint32_t BarColor() const;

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
  void BindValues(const int32_t* current, const int32_t* maximum);
  bool IsValid() const { return BoundValuesValid(m_current, m_max); }
  double Ratio() const { return IsValid() ? BarRatio(*m_current, *m_max) : 0.0; }

  const int32_t* m_current = nullptr;
  const int32_t* m_max = nullptr;
};

// The colour-chip bar: red below 25 % unless told to keep its colour.
class UIBarGraph4 : public UIBarGraph3 {
 public:
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;

  // The bar keeps its normal colour below 25 %.
  int32_t m_keepColor = 0;
};

// The companion bars: skin bitmaps and "%3d  /  %3d".
class UIBarGraphHomun : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  void OnDraw() override;
  void BindValues(const int32_t* current, const int32_t* maximum);
  bool IsValid() const { return BoundValuesValid(m_current, m_max); }
  const int32_t* m_current = nullptr;
  const int32_t* m_max = nullptr;

 protected:
  virtual const char* BackgroundName() const { return "gze_bg.bmp"; }
};

class UIBarGraphPlayer : public UIBarGraphHomun {
 protected:
  const char* BackgroundName() const override { return "gze_bg1.bmp"; }
};

class UIINT64BarGraph : public UIWindow {
 public:
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;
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

// A three-piece background with a blue fill.
class UIPetInfoBarGraph : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  void OnDraw() override;
  void SetPercent(uint32_t percent);
  uint32_t m_percent = 0;
};
