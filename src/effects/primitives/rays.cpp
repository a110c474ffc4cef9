// Things that leave a centre along rays, one per layer: flat squares that fly out turning (43),
// long streaks shooting out in vertical planes (44), and thin light spokes in the plane of the
// screen (54). A frame script launches several primitives to make a burst.
#include <algorithm>
#include <cstdint>

#include "context/interfacestate.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr int32_t kFacingSquareCode = 2;

// A colour row's red, green, blue and, at `modeAt` and `kindAt`, its mode and depth kind.
PrimColour RowColour(const PrimTableRow& row, int32_t modeAt, int32_t kindAt) {
  const auto at = [&row](int32_t i) { return i >= 0 && i < row.count ? static_cast<int32_t>(row.values[i]) : 0; };
  return {at(0), at(1), at(2), at(modeAt), at(kindAt)};
}

// --- 43: flying squares ---

void DrawFlyingSquare(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view) {
  const PrimTableRow* row = FindPrimTableRow(PrimTable::kRaySquareColour, layer.bytes[0]);
  if (!row) return;
  const float d = layer.scale, r = layer.values[1];
  const int32_t e = layer.spin, h = layer.phase;
  const CVec3 centre =
      LayerPoint(layer, 0) + CVec3{d * EffectCos(e) * EffectCos(h), d * EffectSin(e), d * EffectCos(e) * EffectSin(h)};
  FacingCorners q;
  const int32_t plane = ReducedDegree(layer.values[2]);
  for (int32_t k = 0; k < 4; ++k) {
    const int64_t a = int64_t{layer.code} + 90 * k;
    q.p[k] = layer.bytes[0] == kFacingSquareCode
                 ? CVec3{r * EffectCos(a), 0.0f, r * EffectSin(a)}
                 : CVec3{r * EffectCos(a) * EffectCos(plane), r * EffectSin(a), r * EffectCos(a) * EffectSin(plane)};
  }
  if (layer.bytes[0] == kFacingSquareCode) TurnToCamera(prim, q);
  const PrimColour colour = RowColour(*row, -1, 3);
  const int32_t alpha = std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha);
  EmitWholeQuad(prim, count, alpha, centre + q.p[0], centre + q.p[1], centre + q.p[2], centre + q.p[3], view, colour,
                true);
}

void RenderFlyingSquares(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1 && layer.alpha > 0) DrawFlyingSquare(prim, layer, count, view);
  }
}

bool StepFlyingSquares(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n > 0) layer.scale += layer.values[0];
    if (n >= 1 && n <= 10) AddAlphaUpTo(layer, layer.bytes[0] != 0 ? 25 : 15, kPrimMostAlpha);
    if (n > 25) FadeAlpha(layer, 7);
    const bool facing = layer.bytes[0] == kFacingSquareCode;
    layer.code = static_cast<int16_t>(EffectDegree(int64_t{layer.code} + (facing ? 3 : 0)));
    layer.values[2] += facing ? 3.0f : 5.0f;
    if (layer.values[2] >= 360.0f) layer.values[2] -= 360.0f;
  }
  return true;
}

// --- 44: streaks ---

void DrawStreak(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view) {
  const float w = layer.values[1];
  const float t = static_cast<float>(static_cast<int8_t>(layer.bytes[1]));
  const float far = layer.scale + t * w, near = layer.scale - t * w;
  const int32_t e = layer.spin, h = layer.phase;
  const auto place = [&](float u, float v) {
    const float x = u * EffectCos(e) - v * EffectSin(e), y = u * EffectSin(e) + v * EffectCos(e);
    return CVec3{x * EffectCos(h), y, x * EffectSin(h)};
  };
  const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kStreakColour, layer.bytes[0]);
  const PrimColour colour = row ? RowColour(*row, 3, 4) : PrimColour{};
  const int32_t alpha = std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha);
  EmitWholeQuad(prim, count, alpha, place(far, -w), place(far, w), place(near, w), place(near, -w), view, colour);
}

void RenderStreaks(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1 && layer.alpha > 0) DrawStreak(prim, layer, count, view);
  }
}

bool MinimalEffects() {
  const InterfaceState* options = ContextInterface();
  return options && options->m_isMinEffect == 1;
}

bool StepStreaks(CEffectPrim& prim) {
  constexpr uint8_t kLongStreak = 24;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n > 0) layer.scale += layer.values[0];
    if (n >= 11 && n <= 20) {
      AddAlphaUpTo(layer, layer.bytes[1] == kLongStreak && MinimalEffects() ? 8 : 15, kPrimMostAlpha);
    } else {
      FadeAlpha(layer, 5);
    }
  }
  return true;
}

// --- 54: spokes ---

void DrawSpoke(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view) {
  const float length = layer.scale;
  for (const int32_t part : {0, 1}) {
    const PrimTableRow* row = FindPrimTableRow(PrimTable::kSpokeWedge, part);
    if (!row || row->count < 5) continue;
    const auto d = static_cast<int32_t>(row->values[0]);
    const int64_t a = layer.phase;
    FacingCorners c{{CVec3{}, CVec3{length * EffectCos(a - d), 0.0f, length * EffectSin(a - d)},
                     CVec3{length * EffectCos(a + d), 0.0f, length * EffectSin(a + d)}, CVec3{}}};
    TurnToCamera(prim, c);
    const PrimColour colour{static_cast<int32_t>(row->values[1]), static_cast<int32_t>(row->values[2]),
                            static_cast<int32_t>(row->values[3]), 0, 0};
    const int32_t alpha =
        std::clamp(static_cast<int32_t>(layer.alpha / static_cast<int32_t>(row->values[4])), 0, kPrimMostAlpha);
    EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour);
  }
}

void RenderSpokes(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1 && layer.alpha > 0) DrawSpoke(prim, layer, count, view);
  }
}

bool StepSpokes(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    // The rise has no ceiling of its own; the 8-bit alpha of the drawing holds it at 255.
    if (n <= 10) AddAlphaUpTo(layer, 18, kPrimMostAlpha);
    if (n > 20) FadeAlpha(layer, 15);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(43, StepFlyingSquares, RenderFlyingSquares, kPrimDraws);
REGISTER_PRIM_TYPE(44, StepStreaks, RenderStreaks, kPrimDraws);
REGISTER_PRIM_TYPE(54, StepSpokes, RenderSpokes, kPrimDraws);
