// The single rectangles that stand on or lie along the ground: walls breathing between two foot
// points (48), a flat beam laid out along a heading (55) and flat strips whose place slides
// outward while they fade (56).
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr PrimColour kStripWhiteBlend = {255, 255, 255, 1, 0};
constexpr int32_t kQuarterTurn = 90;

bool StripShown(const PrimLayer& layer) { return layer.active == 1 && layer.alpha > 0; }

void RenderWallStrip(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!StripShown(layer)) continue;
    PrimColour colour;
    FindPrimColour(PrimTable::kWallColour, ClampToInt32(layer.values[0]), colour);
    const float* p = layer.points;
    EmitWholeQuad(prim, count, layer.alpha, {p[0], 0, p[2]}, {p[6], 0, p[8]}, {p[6], -layer.size, p[8]},
                  {p[0], -layer.size, p[2]}, view, colour);
  }
}

bool StepWallStrip48(CEffectPrim& prim) {
  constexpr float kBreath = 10.0f, kBase = 20.0f;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    const int32_t turn = ClampToInt32(layer.values[0]) == 1 ? 4 : 2;
    int32_t spin = layer.spin + turn;
    if (spin >= 360) spin -= 360;
    layer.spin = static_cast<int16_t>(spin);
    layer.size = kBreath * EffectSin(layer.spin) + kBase;
  }
  return true;
}

// The near and far end of a ground rectangle: its centre D along the heading's left, L either side.
struct GroundSpan {
  CVec3 nearEnd, farEnd, across;
};

GroundSpan SpanOf(const PrimLayer& layer) {
  const CVec3 along = HeadingOf(static_cast<int64_t>(layer.phase) - kQuarterTurn);
  const CVec3 centre = along * layer.values[0];
  return {centre - along * layer.size, centre + along * layer.size, HeadingOf(layer.phase)};
}

void RenderGroundBeam(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!StripShown(layer)) continue;
    const GroundSpan s = SpanOf(layer);
    const CVec3 half = s.across * layer.scale;
    EmitWholeQuad(prim, count, layer.alpha, s.nearEnd + half, s.nearEnd - half, s.farEnd - half, s.farEnd + half, view,
                  kStripWhiteBlend);
  }
}

bool StepGroundBeam55(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 20, kFadeOutAfter = 50;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= kFadeInTicks) AddAlpha(layer, 4);
    if (n > kFadeOutAfter) FadeAlpha(layer, 2);
  }
  return true;
}

void RenderSweepStrip(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kLift = -6.0f;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!StripShown(layer)) continue;
    const PrimTableRow* row = FindPrimTableRow(PrimTable::kSweepColour, layer.bytes[0]);
    if (!row) continue;
    PrimColour colour;
    FindPrimColour(PrimTable::kSweepColour, layer.bytes[0], colour);
    const GroundSpan s = SpanOf(layer);
    const CVec3 inner = s.across * (layer.values[1] - layer.scale);
    const CVec3 outer = s.across * (layer.values[1] + layer.values[2] - layer.scale);
    const CVec3 up{0, kLift, 0};
    EmitWholeQuad(prim, count, layer.alpha, s.nearEnd + outer + up, s.nearEnd + inner + up, s.farEnd + inner + up,
                  s.farEnd + outer + up, view, colour);
  }
}

bool StepSweepStrip56(CEffectPrim& prim) {
  constexpr uint8_t kFastFrom = 10;
  constexpr int32_t kFadeInTicks = 10, kFadeOutAfter = 20;
  constexpr float kAccel = 0.05f, kWrap = 200.0f;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t before = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    const bool fast = layer.bytes[0] >= kFastFrom;
    if (before < kFadeInTicks) AddAlpha(layer, fast ? 20 : 12);
    if (fast) layer.values[3] += kAccel;
    layer.values[1] += layer.values[3];
    if (layer.values[1] >= kWrap) layer.values[1] -= kWrap;
    if (n > kFadeOutAfter) FadeAlpha(layer, fast ? 2 : 4);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(48, StepWallStrip48, RenderWallStrip, kPrimDraws);
REGISTER_PRIM_TYPE(55, StepGroundBeam55, RenderGroundBeam, kPrimDraws);
REGISTER_PRIM_TYPE(56, StepSweepStrip56, RenderSweepStrip, kPrimDraws);
