// The glows: per layer a stack of ten camera-facing squares, growing in size and falling in alpha
// outward, that swell in, shine and fade (68, 147). values[1..10] are the squares' alphas ([10]
// the smallest), bytes[4] the layer's kind.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr int32_t kSquares = 10;
constexpr int32_t kKindByte = 4;
constexpr float kHaloGrowth = 1.1f;

bool Kind(int32_t k, std::initializer_list<int32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}

// The stack's square at distance h, kept in the points (first [6..8], second [0..2], third
// [3..5], fourth [9..11]) as the layer's record of it.
void StoreCorners(PrimLayer& layer, const FacingCorners& flat) {
  constexpr int32_t kStoredAt[4] = {6, 0, 3, 9};
  for (int32_t i = 0; i < 4; ++i) {
    layer.points[kStoredAt[i]] = flat.p[i].x;
    layer.points[kStoredAt[i] + 1] = flat.p[i].y;
    layer.points[kStoredAt[i] + 2] = flat.p[i].z;
  }
}

// The flat corners shifted by the offset, turned toward the camera and lifted.
FacingCorners Placed(const CEffectPrim& prim, FacingCorners corners, float offset, float lift) {
  for (CVec3& p : corners.p) p.x += offset;
  TurnToCamera(prim, corners);
  for (CVec3& p : corners.p) p.y -= lift;
  return corners;
}

void EmitSquare(CEffectPrim& prim, int32_t& count, int32_t alpha, const FacingCorners& c, const CMatrix& view,
                const PrimColour& colour, int32_t texIndex) {
  EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, false, texIndex);
}

PrimColour GlowColour(int32_t kind) {
  if (kind == 0) return {0, 0, 0, 1, 0};
  if (kind == 3) return {10, 10, 10, 1, 0};
  if (Kind(kind, {6, 7})) return {255, 255, 255, 0, 0};
  return {255, 255, 255, 1, 0};
}

void DrawStack(CEffectPrim& prim, PrimLayer& layer, int32_t& count, const CMatrix& view) {
  constexpr int32_t kSquareAngles[4] = {45, 135, 225, 315};
  constexpr int32_t kWideAngles[4] = {35, 145, 215, 325};
  const int32_t kind = layer.bytes[kKindByte];
  const float step = Kind(kind, {2, 4, 5}) ? 1.0f : 3.0f;
  const bool wide = Kind(kind, {6, 7});
  const float lift = Kind(kind, {2, 4, 6, 7}) ? 40.0f : 30.0f;
  const PrimColour colour = GlowColour(kind);
  const int32_t texIndex = layer.bytes[0];
  for (int32_t j = kSquares; j >= 1; --j) {
    const float h = layer.scale + static_cast<float>(kSquares - j) * step;
    FacingCorners flat;
    const int32_t(&angles)[4] = wide ? kWideAngles : kSquareAngles;
    for (int32_t i = 0; i < 4; ++i) flat.p[i] = {h * EffectCos(angles[i]), 0.0f, h * EffectSin(angles[i])};
    StoreCorners(layer, flat);
    const int32_t alpha = ClampToInt32(layer.values[j]);
    if (alpha > 0) {
      const FacingCorners square = Placed(prim, flat, layer.values[0], lift);
      if (kind == 3 && j == kSquares) EmitSquare(prim, count, alpha / 2, square, view, colour, texIndex);
      EmitSquare(prim, count, alpha, square, view, colour, texIndex);
    }
    if (!Kind(kind, {5, 6, 7})) continue;
    for (CVec3& p : flat.p) p = p * kHaloGrowth;
    StoreCorners(layer, flat);
    if (alpha <= 0) continue;
    const PrimColour halo = kind == 7 ? PrimColour{255, 5, 5, 0, 0} : PrimColour{5, 5, 255, 0, 0};
    EmitSquare(prim, count, alpha, Placed(prim, flat, layer.values[0], kind == 5 ? 30.0f : 40.0f), view, halo,
               texIndex);
  }
}

void RenderGlowStacks(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1) DrawStack(prim, layer, count, view);
  }
}

// The ten alphas rise by `rise` up to first + i * spacing.
void RaiseAlphas(PrimLayer& layer, float rise, float first, float spacing) {
  for (int32_t i = 1; i <= kSquares; ++i) {
    layer.values[i] = std::min(layer.values[i] + rise, first + spacing * static_cast<float>(i - 1));
  }
}

void LowerAlphas(PrimLayer& layer, int32_t last, float fall) {
  for (int32_t i = 1; i <= last; ++i) layer.values[i] = std::max(layer.values[i] - fall, 0.0f);
}

// Lowers the alpha of square i by 5; true while it is still lit.
bool DimCore(PrimLayer& layer, int32_t i) {
  layer.values[i] = std::max(layer.values[i] - 5.0f, 0.0f);
  return layer.values[i] > 0;
}

constexpr int32_t kGlowRiseTicks = 20;
constexpr float kCapsFrom = 70, kCapsSpacing = 20;

// What both glows do each step: the records face the camera (kind 1 follows the master too), and
// each lit record counts on; the step of the type runs for each past its delay, with its count.
template <class LayerStep>
bool StepGlowLayers(CEffectPrim& prim, LayerStep step) {
  TurnLayersToCamera(prim);
  if (prim.m_layers[0].bytes[kKindByte] == 1) FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    step(layer, n, layer.bytes[kKindByte]);
  }
  return true;
}

void StepGlow68Layer(PrimLayer& layer, int32_t n, int32_t kind) {
  if (kind == 2) {
    if (n < kGlowRiseTicks) {
      RaiseAlphas(layer, 13, 33, 23);
      return;
    }
    LowerAlphas(layer, 8, 2);
    if (n <= 100) return;
    for (const int32_t i : {9, 10}) {
      if (DimCore(layer, i)) layer.scale *= 1.005f;
    }
    return;
  }
  if (n < kGlowRiseTicks) {
    RaiseAlphas(layer, 13, kCapsFrom, kCapsSpacing);
  } else {
    LowerAlphas(layer, 9, 5);
    if (n > (kind == 4 ? 25 : 140) && DimCore(layer, kSquares)) layer.scale *= 1.01f;
  }
  if (n < 50 && kind != 4) layer.scale -= 0.1f;
}

void StepGlow147Layer(PrimLayer& layer, int32_t n, int32_t kind) {
  if (n < kGlowRiseTicks) {
    RaiseAlphas(layer, 10, kCapsFrom, kCapsSpacing);
  } else {
    LowerAlphas(layer, 9, 4);
    if (Kind(kind, {6, 7}) && n > 90 && DimCore(layer, kSquares)) layer.scale *= 1.01f;
  }
  if (n < 50) layer.scale -= 0.2f;
}

bool StepGlow68(CEffectPrim& prim) { return StepGlowLayers(prim, StepGlow68Layer); }
bool StepGlow147(CEffectPrim& prim) { return StepGlowLayers(prim, StepGlow147Layer); }

}  // namespace

REGISTER_PRIM_TYPE(68, StepGlow68, RenderGlowStacks, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(147, StepGlow147, RenderGlowStacks, kPrimFollowsMaster | kPrimDraws);
