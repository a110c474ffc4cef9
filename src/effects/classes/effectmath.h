#pragma once
// The sine and cosine of a whole degree of any range, for the effect classes. Their angles leave
// 0..360 freely (wobbles, blades turning backwards, orbits that never wrap), and the shared tables
// hold one turn: the degree is reduced into 0..359 first, so -1 reads the sine of 359.
#include <cstdint>

#include "3dlib/mathtables.h"

inline int32_t EffectDegree(int64_t degree) {
  // Most angles are already within the turn: the division is left to those that are not.
  if (degree >= 0 && degree < 360) return static_cast<int32_t>(degree);
  const int64_t reduced = degree % 360;
  return static_cast<int32_t>(reduced < 0 ? reduced + 360 : reduced);
}

inline float EffectSin(int64_t degree) { return GetSinByDegree(EffectDegree(degree)); }
inline float EffectCos(int64_t degree) { return GetCosByDegree(EffectDegree(degree)); }
