// Homing streaks, pulsing halos and a coloured view veil: streaks of light that start on a sphere
// round the caster, fly inward, swerve and then circle it (159); glowing orbs hanging at points
// round the caster that swell and dim in turn (171); and a large camera-facing square tinting the
// view round the caster for a moment (172, stepped as the veil of type 72).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {
namespace homingstreaks {

constexpr int32_t kDiagonals[4] = {45, 135, 225, 315};

float SinOf(float degrees) { return EffectSin(ReducedDegree(degrees)); }
float CosOf(float degrees) { return EffectCos(ReducedDegree(degrees)); }

FacingCorners MovedBy(FacingCorners c, const CVec3& by) {
  for (CVec3& p : c.p) p = p + by;
  return c;
}

// --- homing streaks (159) ---

constexpr int32_t kHeightAt = 0, kSpeedAt = 1;
constexpr int32_t kStateAt = 0, kTurnTicksAt = 1, kKindAt = 2;
constexpr uint8_t kFlying = 0, kSwerving = 1, kCircling = 2;
constexpr int32_t kRiseTicks = 20, kRise = 5;
constexpr float kSwerveDistance = 12.0f;
constexpr int32_t kSwerveTurn = 9, kSwerveTicks = 10, kSwerveFade = 2;
constexpr int32_t kCirclePhase = -3, kCircleCode = 1;
constexpr int32_t kLateTicks = 300;
constexpr float kShrink = 0.99f;
constexpr int32_t kStreakHalfAngles[2] = {2, 8};

void Swerve(PrimLayer& layer) {
  layer.phase = static_cast<int16_t>(EffectDegree(layer.phase + kSwerveTurn));
  if (++layer.bytes[kTurnTicksAt] >= kSwerveTicks) layer.bytes[kStateAt] = kCircling;
  FadeAlpha(layer, kSwerveFade);
  layer.scale *= kShrink;
}

bool StepStreaks(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n < kRiseTicks) AddAlphaUpTo(layer, kRise, kPrimMostAlpha);
    uint8_t& state = layer.bytes[kStateAt];
    if (state == kFlying && std::hypot(layer.points[0], layer.points[1], layer.points[2]) < kSwerveDistance) {
      state = kSwerving;
      layer.bytes[kTurnTicksAt] = 0;
    }
    if (state == kSwerving) Swerve(layer);
    if (state == kCircling) {
      layer.phase = static_cast<int16_t>(EffectDegree(layer.phase + kCirclePhase));
      layer.code = static_cast<int16_t>(EffectDegree(layer.code + kCircleCode));
      if (n > kLateTicks) {
        FadeAlpha(layer, 1);
        layer.scale *= kShrink;
      }
    }
    const float v = layer.values[kSpeedAt];
    const CVec3 d{EffectCos(layer.code) * EffectCos(layer.phase), EffectSin(layer.code) * EffectCos(layer.phase),
                  EffectSin(layer.phase)};
    StoreLayerPoint(layer, 0, LayerPoint(layer, 0) - d * v);
  }
  return true;
}

CVec3 StreakPoint(const PrimLayer& layer, int64_t a) {
  const float w = layer.scale;
  return {EffectCos(layer.code) * EffectCos(a) * w + layer.points[0],
          EffectSin(layer.code) * EffectCos(a) * w + layer.values[kHeightAt] + layer.points[1],
          EffectSin(a) * w + layer.points[2]};
}

void DrawStreaks(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const PrimTableRow* row = FindPrimTableRow(PrimTable::kHomingStreak, layer.bytes[kKindAt]);
    if (!row || row->count < 6) continue;
    for (int32_t q = 0; q < 2; ++q) {
      const int32_t delta = kStreakHalfAngles[q];
      const int32_t p = layer.phase;
      const PrimColour colour{static_cast<int32_t>(row->values[3 * q]), static_cast<int32_t>(row->values[3 * q + 1]),
                              static_cast<int32_t>(row->values[3 * q + 2]), 0, 0};
      EmitWholeQuad(prim, count, layer.alpha, StreakPoint(layer, p - delta), StreakPoint(layer, p + delta),
                    StreakPoint(layer, p + 180 - delta), StreakPoint(layer, p + 180 + delta), view, colour);
    }
  }
}

// --- pulsing halos (171) ---

constexpr int32_t kOrbitAt = 6, kOrbitHeightAt = 7, kPulseAt = 8, kFallingAt = 9;
constexpr float kHaloReach = 15.0f;
constexpr int32_t kHaloRise = 4, kHaloFall = 2;
constexpr float kHaloSwell = 0.2f, kPulseShare = 0.05f;
constexpr float kHaloDepthNudge = 0.01f;
constexpr uint32_t kHaloFlags = 5, kCoreFlags = 0x101;

bool StepHalos(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  FaceTheCamera(prim);
  AdvanceCounter(layer);
  if (layer.values[kFallingAt] == 0.0f) {
    AddAlpha(layer, kHaloRise);
    if (layer.alpha > kPrimMostAlpha) {
      layer.alpha = kPrimMostAlpha;
      layer.values[kFallingAt] = 1.0f;
    }
  } else {
    AddAlpha(layer, -kHaloFall);
    if (layer.alpha < 0) {
      layer.alpha = 0;
      layer.values[kFallingAt] = 0.0f;
    }
  }
  layer.points[0] = SinOf(layer.values[0]) + kHaloReach * SinOf(layer.values[kOrbitAt]);
  layer.points[2] = SinOf(layer.values[2]) + kHaloReach * CosOf(layer.values[kOrbitAt]);
  layer.points[1] = SinOf(layer.values[4]) + layer.values[kOrbitHeightAt];
  return true;
}

void DrawHalos(CEffectPrim& prim, const CMatrix& view) {
  const PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return;
  int32_t count = 0;
  const float pulse = kPulseShare * layer.scale * SinOf(layer.values[kPulseAt]);
  const CVec3 at = LayerPoint(layer, 0);
  const float swell = static_cast<float>(layer.alpha) / static_cast<float>(kPrimMostAlpha) * kHaloSwell + 1.0f;
  const FacingCorners halo = MovedBy(FacingCornersAt(prim, kDiagonals, swell * layer.scale + pulse, 0.0f), at);
  CMatrix nudged = view;
  nudged.Translate({0.0f, 0.0f, kHaloDepthNudge});
  prim.m_renderFlags = kHaloFlags;
  EmitWholeQuad(prim, count, layer.alpha, halo.p[0], halo.p[1], halo.p[2], halo.p[3], nudged, {180, 180, 180, 0, 0});
  const FacingCorners core = MovedBy(FacingCornersAt(prim, kDiagonals, pulse + layer.scale, 0.0f), at);
  prim.m_renderFlags = kCoreFlags;
  EmitWholeQuad(prim, count, kPrimMostAlpha, core.p[0], core.p[1], core.p[2], core.p[3], view, {255, 255, 255, 0, 0});
}

// --- view veil (172) ---

constexpr int32_t kVeilType = 72;
constexpr float kVeilReach = 200.0f, kVeilLift = -10.0f;

bool StepVeil(CEffectPrim& prim) {
  const PrimTypeEntry* veil = ActivePrimTypes().Find(kVeilType);
  return veil && veil->step ? veil->step(prim) : true;
}

void DrawVeil(CEffectPrim& prim, const CMatrix& view) {
  const PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1 || layer.alpha <= 0) return;
  int32_t count = 0;
  FacingCorners c{{CVec3{-kVeilReach, kVeilLift, -kVeilReach}, CVec3{kVeilReach, kVeilLift, -kVeilReach},
                   CVec3{kVeilReach, kVeilLift, kVeilReach}, CVec3{-kVeilReach, kVeilLift, kVeilReach}}};
  TurnToCamera(prim, c);
  // The colour is kept red in the lowest byte, the reverse of the primitive's ARGB word.
  const auto red = static_cast<int32_t>(prim.m_argb & 0xFFu), green = static_cast<int32_t>(prim.m_argb >> 8 & 0xFFu),
             blue = static_cast<int32_t>(prim.m_argb >> 16 & 0xFFu);
  EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), c.p[0], c.p[1], c.p[2], c.p[3], view,
                {red, green, blue, 1, 0});
}

}  // namespace homingstreaks
}  // namespace

REGISTER_PRIM_TYPE(159, homingstreaks::StepStreaks, homingstreaks::DrawStreaks, kPrimDraws);
REGISTER_PRIM_TYPE(171, homingstreaks::StepHalos, homingstreaks::DrawHalos, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(172, homingstreaks::StepVeil, homingstreaks::DrawVeil, kPrimDraws);
