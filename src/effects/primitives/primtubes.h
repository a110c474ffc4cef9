#pragma once
// The tube of the beams, bars and whips: a polygon cross-section in the vertical plane through a
// heading, swept along a straight line, one whole-texture quad per side in world coordinates.
#include <cstdint>
#include <functional>

#include "core/math3d.h"

class CEffectPrim;
class CMatrix;
struct PrimColour;

struct TubeShape {
  CVec3 from, to;
  int32_t heading = 0;  // whole degrees, across the line
  float radius = 0;
  int32_t step = 36;  // of the cross-section angle, whole degrees (held to at least 1)
  float lift = 0;     // of the whole tube, subtracted from y
};

// The ring point of the cross-section at theta round the end point.
CVec3 TubePoint(const TubeShape& tube, const CVec3& end, int32_t theta);
// For theta 0, step, ... up to 360 (the ring closing on its first point), one quad per side:
// previous and current point at `from`, current and previous at `to`.
void EmitTube(CEffectPrim& prim, int32_t& count, const TubeShape& tube, int32_t alpha, const PrimColour& colour,
              const CMatrix& view);
// The same with a colour of its own for each side: colourOf() is asked once a side, in order.
void EmitTubeSides(CEffectPrim& prim, int32_t& count, const TubeShape& tube, int32_t alpha,
                   const std::function<PrimColour()>& colourOf, const CMatrix& view);
