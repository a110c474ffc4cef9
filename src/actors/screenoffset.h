#pragma once
// An object's screen offset from its projected point, whole pixels toward zero. A projection that
// degenerated (a point on the eye's plane) gives no number or one beyond any screen: such a place
// is the screen's corner rather than an undefined conversion.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline int32_t ScreenOffsetOf(float value) {
  if (!(value > -2147483520.0f && value < 2147483520.0f)) return 0;
  return static_cast<int32_t>(value);
}

// A point's two offsets, each as ScreenOffsetOf gives it, worked out side by side: within the range
// (its magnitude below the bound, which no NaN's is) the conversion toward zero, else 0.
struct ScreenOffsetPair {
  int32_t x, y;
};
inline ScreenOffsetPair ScreenOffsetsOf(float x, float y) {
#if defined(__SSE2__)
  using Lanes = float __attribute__((vector_size(16)));
  using LaneInts = int32_t __attribute__((vector_size(16)));
  // Two lanes are used; the constants' others differ so that each is one load.
  const Lanes point = {x, y, x, y};
  const Lanes sign = {-0.0f, -0.0f, 0.0f, 0.0f};
  const Lanes bound = {2147483520.0f, 2147483520.0f, 0.0f, 0.0f};
  const Lanes magnitude =
      reinterpret_cast<Lanes>(_mm_andnot_ps(reinterpret_cast<__m128>(sign), reinterpret_cast<__m128>(point)));
  const LaneInts inRange = magnitude < bound;
  const LaneInts whole = reinterpret_cast<LaneInts>(_mm_cvttps_epi32(reinterpret_cast<__m128>(point))) & inRange;
  ScreenOffsetPair pair{};
  std::memcpy(&pair, &whole, sizeof pair);
  return pair;
#else
  return {ScreenOffsetOf(x), ScreenOffsetOf(y)};
#endif
}
