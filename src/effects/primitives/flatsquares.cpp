// The flat squares lying in horizontal planes round the position: magic circles, floor marks and
// ground flashes (26, 28, 39, 67, 88, 161). m_scale is the squares' colour preset; each type
// turns, breathes, grows or fades them.
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr int32_t kSquareQuarter = 90;
constexpr int32_t kFanStep = 23;
constexpr int32_t kTurningCode = 4;

// Whether the preset turns the square by its code (else the layers fan out by 23 degrees).
bool TurnsByCode(int32_t preset, const PrimLayer& layer) {
  constexpr int32_t kTurningPresets[] = {0, 10, 100};
  for (const int32_t p : kTurningPresets) {
    if (preset == p) return true;
  }
  constexpr int32_t kTurningFrom = 110;
  return preset >= kTurningFrom || (preset == kTurningCode && layer.values[4] == static_cast<float>(kTurningCode));
}

void RenderFlatSquares(CEffectPrim& prim, const CMatrix& view) {
  const int32_t preset = ClampToInt32(prim.m_scale);
  const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kFlatPreset, preset);
  if (!row) return;
  const PrimColour colour = {static_cast<int32_t>(row->values[1]), static_cast<int32_t>(row->values[2]),
                             static_cast<int32_t>(row->values[3]), static_cast<int32_t>(row->values[4]),
                             static_cast<int32_t>(row->values[5])};
  const auto quads = static_cast<int32_t>(row->values[0]);
  int32_t count = 0;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    const int32_t a = TurnsByCode(preset, layer) ? layer.code : kFanStep * k;
    const double d = layer.scale;
    const auto h = static_cast<float>((1.0 + EffectSin(layer.phase)) * (0.1 * d) + 0.8 * d);
    CVec3 c[4];
    constexpr int32_t kStoredAt[4] = {6, 0, 3, 9};
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t theta = EffectDegree(static_cast<int64_t>(a) + kSquareQuarter * i);
      c[i] = {h * EffectCos(theta), layer.values[0], h * EffectSin(theta)};
      layer.points[kStoredAt[i]] = c[i].x;
      layer.points[kStoredAt[i] + 1] = c[i].y;
      layer.points[kStoredAt[i] + 2] = c[i].z;
    }
    for (int32_t q = 0; q < quads; ++q) EmitWholeQuad(prim, count, layer.alpha, c[0], c[1], c[2], c[3], view, colour);
  }
}

int16_t Wrapped(int32_t angle) { return static_cast<int16_t>(EffectDegree(angle)); }

bool StepTurningSquare26(CEffectPrim& prim) {
  constexpr float kBackwards = 14.0f;
  FollowMasterPos(prim);
  PrimLayer& layer = prim.m_layers[0];
  layer.code = Wrapped(layer.code + (layer.values[4] == kBackwards ? -1 : 1));
  return true;
}

bool StepBreathingSquares28(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (int32_t k = 0; k < 2; ++k) prim.m_layers[k].phase = Wrapped(prim.m_layers[k].phase + 3);
  return true;
}

bool StepCodedSquares39(CEffectPrim& prim) {
  constexpr float kShrinking = 10.0f, kSizeStep = 0.3f;
  constexpr int32_t kHalfTurn = 180;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    const int32_t v = ClampToInt32(layer.values[4]);
    const bool steady = v == 10 || v == 11 || v == 12;
    if (v == kTurningCode) layer.code = Wrapped(layer.code + 6);
    if (steady) layer.code = Wrapped(layer.code + 3);
    if (v == 2) {
      layer.phase = Wrapped(layer.phase + 1);
    } else if (!steady) {
      layer.phase = Wrapped(layer.phase + 3);
    }
    if (layer.values[4] == kShrinking) layer.scale += layer.code <= kHalfTurn ? -kSizeStep : kSizeStep;
  }
  return true;
}

bool StepFadingSquare67(CEffectPrim& prim) {
  FollowMasterPos(prim);
  PrimLayer& layer = prim.m_layers[0];
  const int32_t n = AdvanceCounter(layer);
  if (n > 0 && n % 2 == 1) AddAlpha(layer, -1);
  if (layer.alpha < 0) layer.alpha = 0;
  return true;
}

bool StepGrowingFlash88(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kBrightPreset = 113;
  constexpr float kGrowth = 1.07f;
  FollowMasterPos(prim);
  const bool bright = ClampToInt32(prim.m_scale) == kBrightPreset;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n <= kFadeInTicks) {
      AddAlpha(layer, bright ? 6 : 2);
    } else {
      FadeAlpha(layer, 1);
    }
    layer.scale *= kGrowth;
  }
  return true;
}

bool StepClosingSquares161(CEffectPrim& prim) {
  constexpr int32_t kFadeLead = 25, kFadeOut = 8;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    const int32_t n = AdvanceCounter(layer);
    layer.phase = Wrapped(layer.phase + 3);
    if (n > prim.m_duration - kFadeLead) FadeAlpha(layer, kFadeOut);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(26, StepTurningSquare26, RenderFlatSquares, kPrimDraws);
REGISTER_PRIM_TYPE(28, StepBreathingSquares28, RenderFlatSquares, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(39, StepCodedSquares39, RenderFlatSquares, kPrimDraws);
REGISTER_PRIM_TYPE(67, StepFadingSquare67, RenderFlatSquares, kPrimDraws);
REGISTER_PRIM_TYPE(88, StepGrowingFlash88, RenderFlatSquares, kPrimDraws);
REGISTER_PRIM_TYPE(161, StepClosingSquares161, RenderFlatSquares, kPrimFollowsMaster | kPrimDraws);
