#pragma once
// The coloured gauges under characters and in status windows: a value against its maximum, stored
// in the control or bound to values the owner keeps. Gauges are never hit by the pointer, so a
// click reaches the window beneath. The percentage rules here are what their drawing reads.
#include <cstdint>

#include "ui/uiwindow.h"

class UIGage : public UIWindow {
 public:
  bool IsPickable() override { return false; }
  void SetEmptyColour(uint32_t colour) { m_emptyColor = colour; }

  // 0x00BBGGRR colours.
  uint32_t m_frameColor = 0x9B1914;
  uint32_t m_emptyColor = 0x444444;
  uint32_t m_bar1Color = 0x25EA16;
  uint32_t m_bar2Color = 0xDB651D;
  uint32_t m_bar1LowColor = 0x1616EA;
  uint32_t m_bar3Color = 0xE1E4FF;
  uint32_t m_bar3LowColor = 0x1616EA;
};

// One bar of a gauge as it is drawn: nothing when not drawn, else its width and colour.
struct GageBar {
  bool drawn = false;
  int32_t width = 0;
  uint32_t color = 0;

  bool operator==(const GageBar&) const = default;
};

// The gauge of a character (actors, the party window): one or two bars of stored values.
class UIPcGage : public UIGage {
 public:
  static constexpr int32_t kLowPercent = 25;
  // Integer percentage, 0 for a maximum of 0.
  static int32_t Percent(int32_t current, int32_t maximum);
  // A bar over a track of that width: width x percentage / 100 - 2 pixels; not drawn for a
  // maximum or a percentage of 0.
  static GageBar Bar(int32_t width, int32_t current, int32_t maximum, uint32_t color, uint32_t lowColor);
  GageBar Bar1() const { return Bar(m_w, m_bar1Current, m_bar1Max, m_bar1Color, m_bar1LowColor); }
  GageBar Bar2() const { return Bar(m_w, m_bar2Current, m_bar2Max, m_bar2Color, m_bar2Color); }
  // Stores the first pair and redraws.
  void SetValues(int32_t current, int32_t maximum);
  void SetSecondValues(int32_t current, int32_t maximum);
  void SetTwoBars(int32_t flag) { m_twoBars = flag; }
  // Cleared to the frame colour; empty tracks inset by one pixel, filled from the left.
  void OnDraw() override;

  int32_t m_twoBars = 0;
  int32_t m_bar1Current = 0;
  int32_t m_bar1Max = 0;
  int32_t m_bar2Current = 0;
  int32_t m_bar2Max = 0;
};

// The gauge over monsters: a real percentage against its own low threshold.
class UIMonsterGage : public UIPcGage {
 public:
  UIMonsterGage();
  // current x 100.0 / maximum; 0 for a maximum of 0 or less.
  static double Percent(int32_t current, int32_t maximum);
  // (width - 2) x percentage / 100 wide; not drawn for a percentage of 0 or less.
  GageBar Bar1() const;
  // One track whatever the two-bar flag says.
  void OnDraw() override;

  int32_t m_lowPercent = 25;
};

// The gauges of the player's own status, bound to values kept elsewhere and redrawn whenever the
// player's data changes.
class UIPlayerGage : public UIGage {
 public:
  static constexpr int32_t kLayoutBar3Only = 7;
  static constexpr int32_t kLayoutThreeBars = 8;
  bool WantsDataRefresh() override { return true; }
  // current x 100 / maximum, a maximum of 0 or less counting as 1 and a current above it as the
  // maximum, so a bar never passes 100 %.
  static int32_t Percent(int32_t current, int32_t maximum);
  // Whether every binding the layout kind needs is set.
  bool HasBindings() const;
  // The bars of the layout (index 0 to 2 for bars 1 to 3); bars the layout does not draw, or all
  // when a needed binding is missing, are not drawn.
  GageBar Bar(int index) const;
  void BindValues(const int32_t* current, const int32_t* maximum);
  void BindSecondValues(const int32_t* current, const int32_t* maximum);
  void BindThirdValues(const int32_t* current, const int32_t* maximum);
  // Nothing at all, not even the frame, while a needed binding is missing.
  void OnDraw() override;

  int32_t m_layoutKind = 0;
  const int32_t* m_current1 = nullptr;
  const int32_t* m_max1 = nullptr;
  const int32_t* m_current2 = nullptr;
  const int32_t* m_max2 = nullptr;
  const int32_t* m_current3 = nullptr;
  const int32_t* m_max3 = nullptr;
};

// A recharge bar of stored values.
class UIRechargeGage : public UIGage {
 public:
  GageBar Bar() const { return UIPcGage::Bar(m_w, m_current, m_max, m_bar1Color, m_bar1Color); }
  void SetValues(int32_t current, int32_t maximum);
  void OnDraw() override;
  int32_t m_current = 0;
  int32_t m_max = 100;
};
