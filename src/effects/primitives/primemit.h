#pragma once
// The whole-texture quad most solid families draw: texture edges v 0..1, u 0..1, by a colour row
// of the primitive tables (its colour, blend mode and depth kind).
#include <cmath>
#include <cstdint>

#include "core/math3d.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtables.h"

inline void EmitWholeQuad(CEffectPrim& prim, int32_t& count, int32_t alpha, const CVec3& c1, const CVec3& c2,
                          const CVec3& c3, const CVec3& c4, const CMatrix& view, const PrimColour& colour,
                          bool absolute = false, int32_t texIndex = 0) {
  prim.EmitQuad(count, alpha, c1, c2, c3, c4, view, colour.mode, texIndex, absolute, colour.red, colour.green,
                colour.blue, 0.0f, 1.0f, 0.0f, 1.0f, colour.kind);
}

// The horizontal unit vector of a heading in whole degrees.
inline CVec3 HeadingOf(int64_t degrees) { return {EffectCos(degrees), 0.0f, EffectSin(degrees)}; }

// The whole degrees of a float angle (a facing plus an offset, a heading) in 0..359: the integer
// part reduced into the turn, 0 for NaN and the infinities, so that no table is read outside it.
inline int32_t ReducedDegree(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  return EffectDegree(static_cast<int64_t>(std::fmod(std::trunc(degrees), 360.0f)));
}

// The whole degrees of a facing turned by `turn`, in 0..359; a facing of no number counts as 0.
inline int32_t TurnedFacing(float facing, float turn) {
  return ReducedDegree(std::isfinite(facing) ? facing + turn : turn);
}

// The most an 8-bit alpha holds.
inline constexpr int32_t kPrimMostAlpha = 255;

// Three points members of a layer from `first` as a point, and a point into them.
inline CVec3 LayerPoint(const PrimLayer& layer, int32_t first) {
  return {layer.points[first], layer.points[first + 1], layer.points[first + 2]};
}
inline void StoreLayerPoint(PrimLayer& layer, int32_t first, const CVec3& p) {
  layer.points[first] = p.x;
  layer.points[first + 1] = p.y;
  layer.points[first + 2] = p.z;
}
