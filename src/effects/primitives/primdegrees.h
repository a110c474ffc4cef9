#pragma once
// Whole-degree lookups for the primitives and the scripts that place them. The degree tables hold
// 0 to 360; an angle a script wrote may be any float, so it is cut to whole degrees and reduced
// into 0..359 before it reaches them.
#include <cmath>
#include <cstdint>

#include "3dlib/mathtables.h"

// The whole degrees of the angle (toward zero) in 0..359; an angle of no number or out of range is 0.
inline int32_t WholeDegree(double degrees) {
  constexpr double kMost = 2147483520.0;
  if (!(std::fabs(degrees) < kMost)) return 0;
  const int32_t whole = static_cast<int32_t>(degrees) % 360;
  return whole < 0 ? whole + 360 : whole;
}
inline float DegreeSin(double degrees) { return GetSinByDegree(WholeDegree(degrees)); }
inline float DegreeCos(double degrees) { return GetCosByDegree(WholeDegree(degrees)); }
inline float DegreeRadians(double degrees) { return GetRadianByDegree(WholeDegree(degrees)); }
// A period, delay or step that a script wrote as 0 (or less) counts as 1.
inline int32_t AtLeastOne(int32_t value) { return value > 0 ? value : 1; }
inline float AtLeastOne(float value) { return value >= 1.0f ? value : 1.0f; }
