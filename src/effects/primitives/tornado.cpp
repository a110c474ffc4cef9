// Shapes of stacked or repeated parts: a spinning tower of square rings narrowing downward (103), a
// beam of fourteen growing flame sprites (133), upright squares that flash up, grow and come back
// in new directions (132), a flat ring of ten segments (129) and a swinging glow that has spark
// effects launched from its place while it lives (109).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"
#include "world/scenemessages.h"
#include "world/world.h"

namespace {

// A colour row of five values: red, green, blue, blend mode, alpha divisor.
struct DividedColour {
  PrimColour colour;
  int32_t divisor = 1;
};

bool FindDividedColour(PrimTable table, int32_t key, DividedColour& out) {
  const PrimTableRow* row = FindPrimTableRow(table, key);
  if (!row || row->count < 5) return false;
  out.colour = {static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]), 0};
  out.divisor = std::max(1, static_cast<int32_t>(row->values[4]));
  return true;
}

// --- 103: the tornado ---

constexpr uint8_t kLateFade = 1, kNoFade = 10;
constexpr int32_t kTowerRiseUntil = 40;

bool StepTornado(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    TurnStart(layer, 3 + Rand() % 3);
    const uint8_t fade = layer.bytes[5];
    if ((fade == kLateFade && n > 120) || (fade != kLateFade && fade != kNoFade && n > 60)) AddAlpha(layer, -1);
    if (n <= kTowerRiseUntil) AddAlpha(layer, 1);
    if (layer.alpha < 0) layer.alpha = 0;
  }
  return true;
}

void RenderTornado(CEffectPrim& prim, const CMatrix& view) {
  const PrimTable passes[2] = {PrimTable::kTowerColour, PrimTable::kTowerSecondColour};
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const int32_t levels = static_cast<int8_t>(layer.bytes[0]);
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    float y = -layer.values[0], w = layer.size;
    for (int32_t k = 0; k < levels; ++k) {
      if (k >= 1) {
        y += layer.values[1];
        w -= (2.2f - 0.2f * static_cast<float>(k)) * layer.scale;
      }
      CVec3 c[4];
      for (int32_t i = 0; i < 4; ++i) {
        const int32_t b = EffectDegree(int64_t{45} * k + layer.code + 90 * i);
        c[i] = {w * EffectCos(b), i < 2 ? y - 1 : y, w * EffectSin(b)};
      }
      for (const PrimTable pass : passes) {
        DividedColour colour;
        if (FindDividedColour(pass, layer.bytes[4], colour)) {
          EmitWholeQuad(prim, count, alpha / colour.divisor, c[0], c[1], c[2], c[3], view, colour.colour);
        }
      }
    }
  }
}

// --- 133: the flame beam ---

constexpr int32_t kFlameFrameTicks = 4, kFlameRiseUntil = 30, kFlameFadeAfter = 80;
constexpr int32_t kFlameFirst = 4, kFlameLast = 17;
constexpr int32_t kFlameShapeAt = 10, kFlameWobbleAt = 8;
constexpr uint8_t kWhiteFlame = 0, kShiftedWhiteFlame = 3, kRedFlame = 4;

bool StepFlameBeam(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t n = AdvanceCounter(layer);
  if (n % kFlameFrameTicks == 0) {
    const int32_t next = layer.bytes[0] + 1;
    layer.bytes[0] = static_cast<uint8_t>(next >= prim.m_texCount || next > 0xFF ? 0 : next);
  }
  if (n < kFlameRiseUntil) AddAlpha(layer, 10);
  if (n > kFlameFadeAfter) AddAlpha(layer, -3);
  layer.alpha = static_cast<int16_t>(std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha));
  return true;
}

// The corners of a flame sprite at radius r, by the layer's shape turned back from its spin.
FacingCorners FlameCorners(const CEffectPrim& prim, const PrimLayer& layer, float r) {
  int32_t angles[4];
  SpriteShapeAngles(layer.spin, ClampToInt32(layer.values[kFlameShapeAt]), angles);
  return FacingCornersAt(prim, angles, r, 0.0f);
}

void RenderFlameBeam(CEffectPrim& prim, const CMatrix& view) {
  const uint8_t variant = prim.m_layers[0].bytes[2];
  const bool white = variant == kWhiteFlame || variant == kShiftedWhiteFlame;
  if (!white && variant != kRedFlame) return;
  const PrimColour colour = white ? PrimColour{255, 255, 255, 1, 0} : PrimColour{255, 150, 150, 0, 0};
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float dx = layer.points[0] - prim.m_pos.x, dz = layer.points[2] - prim.m_pos.z;
    const float reach = std::sqrt(dx * dx + dz * dz);
    const float wobble = EffectSin(ReducedDegree(layer.values[kFlameWobbleAt])) * layer.scale * 0.05f;
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    for (int32_t i = kFlameFirst; i <= kFlameLast; ++i) {
      const auto fi = static_cast<float>(i);
      const float r = fi * layer.scale / 14 * (fi + 46) / 50 + wobble;
      const CVec3 centre{prim.m_pos.x + EffectCos(layer.phase) * reach * fi / 12, prim.m_pos.y - 12,
                         prim.m_pos.z + EffectSin(layer.phase) * reach * fi / 12};
      FacingCorners q = FlameCorners(prim, layer, r);
      for (CVec3& p : q.p) p = p + centre;
      const int32_t frames = prim.m_texCount;
      if (white) {
        EmitWholeQuad(prim, count, alpha, q.p[0], q.p[1], q.p[2], q.p[3], view, colour, true, layer.bytes[0]);
      } else {
        // No textures: frame 0, which draws untextured.
        const int32_t frame = frames > 0 ? (layer.bytes[0] + i) % frames : 0;
        EmitWholeQuad(prim, count, alpha, q.p[1], q.p[0], q.p[3], q.p[2], view, colour, true, frame);
      }
    }
  }
}

// --- 132: the flashing squares ---

constexpr float kFlashRestartSize = 10, kFlashFadesAbove = 20;
constexpr int32_t kFlashEndsAfter = 300, kFlashKindAt = 5, kFlashShadeAt = 3;

void RestartFlash(PrimLayer& layer, int16_t alpha) {
  layer.size = kFlashRestartSize;
  layer.code = static_cast<int16_t>(Rand() % 360);
  layer.alpha = alpha;
}

bool StepFlashSquares(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    layer.spin = static_cast<int16_t>(EffectDegree(int64_t{layer.spin} + 1));
    layer.size *= 1.02f;
    if (layer.size > kFlashFadesAbove) {
      AddAlpha(layer, -3);
      if (layer.alpha <= 0) {
        if (layer.values[kFlashKindAt] < 2) {
          RestartFlash(layer, 200);
        } else if (n > kFlashEndsAfter) {
          layer.alpha = 0;
          layer.active = 0;
        } else {
          RestartFlash(layer, 100);
        }
      }
    }
    layer.values[2] = std::max(0.0f, 0.9f * layer.size + 0.1f * EffectSin(layer.spin) * layer.size);
  }
  return true;
}

// The colour of kind K at shade C: a channel of -1 takes the shade; none for a shade outside 0..3.
bool FlashColour(const PrimLayer& layer, PrimColour& out) {
  if (!std::isfinite(layer.values[kFlashShadeAt])) return false;
  const PrimTableRow* shade = FindPrimTableRow(PrimTable::kFlashShade, ClampToInt32(layer.values[kFlashShadeAt]));
  const PrimTableRow* row =
      FindPrimTableRowOrDefault(PrimTable::kFlashColour, ClampToInt32(layer.values[kFlashKindAt]));
  if (!shade || shade->count < 2 || !row || row->count < 5) return false;
  const auto v = static_cast<int32_t>(shade->values[0]);
  const bool white = row->values[4] != 0 && shade->values[1] != 0;
  const auto channel = [&](int32_t i) {
    return white ? 255 : row->values[i] < 0 ? v : static_cast<int32_t>(row->values[i]);
  };
  out = {channel(0), channel(1), channel(2), 0, static_cast<int32_t>(row->values[3])};
  return true;
}

void RenderFlashSquare(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1 || layer.counter < 1 || !(layer.values[2] > 0)) continue;
    PrimColour colour;
    if (!FlashColour(layer, colour)) continue;
    const float side = layer.values[2], w = 0.5f * side, lift = layer.values[4];
    const CVec3 first{w * EffectCos(layer.code), w - lift, w * EffectSin(layer.code)};
    const CVec3 second{w * EffectCos(int64_t{layer.code} + 180), w - lift, w * EffectSin(int64_t{layer.code} + 180)};
    const CVec3 up{0, side, 0};
    EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), first, second, second - up, first - up,
                  view, colour);
  }
}

// --- 129: the flat ring ---

constexpr uint8_t kRampedRing = 11;
constexpr int32_t kRingRiseUntil = 40, kRingFadeAfter = 140;
constexpr float kRingOuterFactor = 4;

bool StepFlatRing(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, 0);
    if (layer.bytes[0] == kRampedRing) {
      if (n <= kRingRiseUntil) AddAlpha(layer, 1);
      if (n > kRingFadeAfter) AddAlpha(layer, -1);
      if (layer.alpha <= 0) layer.alpha = 0;
    }
    layer.size = layer.values[0] + 0.1f * EffectSin(n % kRingFullTurn);
  }
  return true;
}

void RenderFlatRing(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float r1 = layer.size, r2 = kRingOuterFactor * layer.size;
    const CVec3 outerAt = LayerPoint(layer, 3), innerAt = LayerPoint(layer, 9);
    PrimLayer whole = layer;
    whole.spin = kRingFullTurn;
    WalkRingBand(
        whole, kBandOf10,
        [&](int32_t a, int32_t) {
          const CVec3 ray{EffectCos(a), 0.0f, EffectSin(a)};
          return BandPoint{innerAt + ray * r1, outerAt + ray * r2};
        },
        [&](int32_t, const BandPoint& previous, const BandPoint& current) {
          EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), previous.outer, current.outer,
                        current.inner, previous.inner, view, {230, 255, 230, 0, 0}, true);
        });
  }
}

// --- 109: the swinging carrier ---

constexpr int32_t kSwingSparkEffect = 506, kCarrierLaunchesUntil = 180;
constexpr int32_t kCarrierBrightUntil = 11, kCarrierFadeAfter = 170, kCarrierTargetAt = 10, kCarrierAlphaAt = 13;
constexpr float kSwingMost = 359;

// The glow's place round the primitive: across the view by the stored camera angle.
CVec3 SwingOffset(const CEffectPrim& prim, const PrimLayer& layer) {
  const int32_t yaw = prim.m_layers[0].angle;
  return {EffectCos(yaw) * layer.points[6], layer.points[7], EffectSin(yaw) * layer.points[6]};
}

// The launches the drawings asked for, from the target actor by its whole id; a target that is not
// there or a launch that makes no effect does nothing.
void LaunchAskedSparks(CEffectPrim& prim) {
  const std::span<const CEffectPrim::PendingLaunch> pending = prim.TakePendingLaunches();
  const PrimLayer& head = prim.m_layers[0];
  const int32_t id = prim.m_targetId != 0 ? prim.m_targetId : ClampToInt32(head.values[kCarrierTargetAt]);
  const EffectActor actor = id != 0 ? EffectActor::WithId(id) : EffectActor();
  if (!actor) return;
  for (const CEffectPrim::PendingLaunch& launch : pending) {
    CKesEffect* effect = actor.LaunchEffect(launch.effectId, {}, 0);
    if (!effect) continue;
    float at[3] = {launch.at.x, launch.at.y, launch.at.z};
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(at), 0, 0, 0);
  }
}

bool StepSwingingCarrier(CEffectPrim& prim) {
  LaunchAskedSparks(prim);
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    float& alpha = layer.values[kCarrierAlphaAt];
    if (n < kCarrierBrightUntil) alpha += 20;
    if (n > kCarrierFadeAfter) alpha = std::max(alpha - 5, 0.0f);
    layer.points[3] = std::min(layer.points[3] + static_cast<float>(n) / 30, kSwingMost);
    const auto swing = static_cast<float>(ClampToInt32(layer.points[3]));
    layer.points[6] = swing / 6 - 30;
    layer.points[7] = -20 * EffectSin(ClampToInt32(swing)) - 40;
    layer.points[8] = 0;
  }
  return true;
}

void RenderSwingingCarrier(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const FacingCorners q = FacingSquare(prim, layer.scale, 45);
    const CVec3 centre = SwingOffset(prim, layer);
    if (!(centre.y + q.p[0].y <= 0)) continue;
    if (layer.counter < kCarrierLaunchesUntil) prim.AskLaunch({kSwingSparkEffect, layer.counter, prim.m_pos + centre});
    const int32_t alpha = std::clamp(ClampToInt32(layer.values[kCarrierAlphaAt]), 0, kPrimMostAlpha);
    EmitWholeQuad(prim, count, alpha, centre + q.p[0], centre + q.p[1], centre + q.p[2], centre + q.p[3], view,
                  {125, 125, 255, 0, 0});
  }
}

}  // namespace

REGISTER_PRIM_TYPE(103, StepTornado, RenderTornado, kPrimDraws);
REGISTER_PRIM_TYPE(109, StepSwingingCarrier, RenderSwingingCarrier, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(129, StepFlatRing, RenderFlatRing, kPrimDraws);
REGISTER_PRIM_TYPE(132, StepFlashSquares, RenderFlashSquare, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(133, StepFlameBeam, RenderFlameBeam, kPrimDraws);
