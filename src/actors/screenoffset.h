#pragma once
// An object's screen offset from its projected point, whole pixels toward zero. A projection that
// degenerated (a point on the eye's plane) gives no number or one beyond any screen: such a place
// is the screen's corner rather than an undefined conversion.
#include <cstdint>

inline int32_t ScreenOffsetOf(float value) {
  if (!(value > -2147483520.0f && value < 2147483520.0f)) return 0;
  return static_cast<int32_t>(value);
}
