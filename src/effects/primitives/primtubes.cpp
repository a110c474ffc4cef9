#include "effects/primitives/primtubes.h"

#include <algorithm>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"

namespace {
constexpr int32_t kTubeTurn = 360;
}  // namespace

CVec3 TubePoint(const TubeShape& tube, const CVec3& end, int32_t theta) {
  const float across = EffectCos(theta) * tube.radius;
  return {end.x + across * EffectCos(tube.heading), end.y + EffectSin(theta) * tube.radius - tube.lift,
          end.z + across * EffectSin(tube.heading)};
}

void EmitTube(CEffectPrim& prim, int32_t& count, const TubeShape& tube, int32_t alpha, const PrimColour& colour,
              const CMatrix& view) {
  EmitTubeSides(
      prim, count, tube, alpha, [&colour] { return colour; }, view);
}

void EmitTubeSides(CEffectPrim& prim, int32_t& count, const TubeShape& tube, int32_t alpha,
                   const std::function<PrimColour()>& colourOf, const CMatrix& view) {
  const int32_t step = std::max(tube.step, 1);
  CVec3 lastFrom = TubePoint(tube, tube.from, 0), lastTo = TubePoint(tube, tube.to, 0);
  for (int32_t theta = step; theta <= kTubeTurn; theta += step) {
    const CVec3 nextFrom = TubePoint(tube, tube.from, theta), nextTo = TubePoint(tube, tube.to, theta);
    EmitWholeQuad(prim, count, alpha, lastFrom, nextFrom, nextTo, lastTo, view, colourOf(), true);
    lastFrom = nextFrom;
    lastTo = nextTo;
  }
}
