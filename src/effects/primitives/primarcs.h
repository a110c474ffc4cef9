#pragma once
// The one walk along a ring's arc that every ring family draws by: from the layer's start angle
// (`code`) over its span (`spin`) in whole-degree steps of span / divisor, handing each point's
// angle and height index to the family's corner maker and each pair of neighbouring points to its
// emitter. The families differ only in their steps (RingBandSteps).
#include <algorithm>
#include <cstdint>

#include "core/math3d.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"

struct RingBandSteps {
  int32_t divisor;    // the step is spin / divisor, at least 1 (a short span still ends)
  int32_t lastIndex;  // the point index j grows up to this and stays
  bool throughSpan;   // the offsets run while d <= spin (else while d < spin)
  bool closes;        // a span of 360 puts point lastIndex back on the start angle
  bool pastSpan;      // one point more, a step beyond the span: the last offset's cell ends there
};

inline constexpr RingBandSteps kBandOf20 = {20, 20, true, true, false};
inline constexpr RingBandSteps kBandOf10 = {10, 10, true, true, false};
inline constexpr RingBandSteps kSwirlOf9 = {9, 20, false, false, false};
inline constexpr RingBandSteps kCloudOf21 = {21, 20, false, true, false};
// The rainbow: a cell for every offset through the span, each reaching a step on, cells up to 20.
inline constexpr RingBandSteps kArcOf20 = {20, 21, true, false, true};

inline constexpr int32_t kRingFullTurn = 360;

// The inner and outer corner of one point of a band.
struct BandPoint {
  CVec3 inner, outer;
};

// The step of a span: span / divisor, at least 1.
inline int32_t RingBandStep(int32_t spin, int32_t divisor) { return std::max(1, spin / std::max(1, divisor)); }

// Walks the layer's arc: makePoint(angle, j) gives the corners of each point, emit(cell, previous,
// current) follows for every point after the first with cell j - 1 of the point before. Angles are
// reduced into 0..359.
template <typename MakePoint, typename Emit>
void WalkRingBand(const PrimLayer& layer, const RingBandSteps& steps, MakePoint&& makePoint, Emit&& emit) {
  const int32_t spin = layer.spin;
  const int32_t step = RingBandStep(spin, steps.divisor);
  BandPoint previous{};
  int32_t j = 0;
  const int32_t end = steps.pastSpan ? spin + step : spin;
  for (int32_t d = 0; steps.throughSpan ? d <= end : d < end; d += step) {
    const bool closing = steps.closes && spin == kRingFullTurn && j == steps.lastIndex;
    const int32_t angle = EffectDegree(closing ? layer.code : static_cast<int64_t>(layer.code) + d);
    const BandPoint current = makePoint(angle, j);
    if (j >= 1) emit(j - 1, previous, current);
    previous = current;
    j = std::min(j + 1, steps.lastIndex);
  }
}

// The tilt of a band as the corner maker uses it: the sine (rise) and cosine (reach) of `phase`.
struct BandTilt {
  float rise, reach;
};
inline BandTilt TiltOf(const PrimLayer& layer) { return {EffectSin(layer.phase), EffectCos(layer.phase)}; }

// The corners of a band that rises outward from radius `scale` at the tilt, height t, lifted by
// `lift` (up is negative y).
inline BandPoint RadialBandPoint(const PrimLayer& layer, const BandTilt& tilt, int32_t angle, float t, float lift) {
  const float ca = EffectCos(angle), sa = EffectSin(angle);
  const float r = layer.scale;
  const float reach = t * tilt.reach;
  return {{r * ca, -lift, r * sa}, {r * ca + reach * ca, -(t * tilt.rise + lift), r * sa + reach * sa}};
}
