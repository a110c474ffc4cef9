// The camera-facing squares whose layers move on their own: motes that wander and respawn round
// their master (33, 123), sparks thrown out and fading (45, 59), bubbles that rise and start again
// (49) and a single pulsing orb (58). Drawn as the facing quads.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/facingquads.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "resources/attrres.h"
#include "world/world.h"

namespace {

bool MoteOn(const PrimLayer& layer) { return layer.active == 1; }

// The pulse phase values[8] forward, kept in 0..359.
void AdvancePulse(PrimLayer& layer, int32_t by) {
  layer.values[8] = static_cast<float>(EffectDegree(static_cast<int64_t>(ClampToInt32(layer.values[8])) + by));
}

void WanderBoth(PrimLayer& layer) {
  WanderDirection(layer.values[0], layer.values[1], 1.0f, 1.0f);
  WanderDirection(layer.values[2], layer.values[3], 1.0f, 1.0f);
}

// Kinds of type 33 (values[7]).
constexpr int32_t kMoteFrozen = 99;
constexpr int32_t kMoteUnderHeight = 0, kMoteGround = 3, kMoteDrifting = 4;

int32_t MoteBrighten(const CEffectPrim& prim, const PrimLayer& layer, int32_t kind, int32_t n) {
  switch (kind) {
    case kMoteUnderHeight: return n < 80 && layer.values[6] > prim.m_pos.y ? 2 : 0;
    case 2:
    case 5: return n < 80 ? 2 : 0;
    case kMoteGround: return n < 170 ? 1 : 0;
    case 11:
    case 12:
    case 13:
    case 14: return n < 70 ? 1 : 0;
    default: return n < 80 ? 3 : 0;
  }
}

float GroundHeight(float x, float z) {
  const CWorld* world = SceneWorld();
  return world && world->m_attr ? world->m_attr->GetHeight(x, z) : 0.0f;
}

void RespawnMote(CEffectPrim& prim, PrimLayer& layer, int32_t kind) {
  constexpr int32_t kNearSpan = 300, kNearHalf = 150, kFarSpan = 200, kDimFarSpan = 400, kFarFrom = 25;
  constexpr int32_t kDarkCounter = 300;
  layer.counter = 0;
  layer.alpha = 0;
  float x = 0, z = 0;
  if (kind == kMoteUnderHeight || kind == 2 || kind == 5 || kind == kMoteGround) {
    x = static_cast<float>(Rand() % kNearSpan - kNearHalf);
    z = static_cast<float>(Rand() % kNearSpan - kNearHalf);
    if (kind == kMoteUnderHeight && prim.m_pos.y > layer.values[6]) layer.counter = kDarkCounter;
    if (kind == kMoteGround) {
      layer.points[1] = GroundHeight(prim.m_pos.x + x, prim.m_pos.z + z) - 20.0f - static_cast<float>(Rand() % 5);
    }
  } else {
    const int32_t span = OnDimFacingMap() ? kDimFarSpan : kFarSpan;
    x = static_cast<float>(Rand() % span + kFarFrom);
    z = static_cast<float>(Rand() % span + kFarFrom);
    if (Rand() % 2 == 0) x = -x;
    if (Rand() % 2 == 0) z = -z;
  }
  layer.points[0] = prim.m_pos.x + x;
  layer.points[2] = prim.m_pos.z + z;
}

void DriftMote(PrimLayer& layer, int32_t kind) {
  const float a1 = EffectSin(ClampToInt32(layer.values[0])), a2 = EffectSin(ClampToInt32(layer.values[2]));
  if (kind == kMoteDrifting) {
    layer.points[0] += std::abs(0.2f * a1);
    layer.points[2] += 0.05f * a2;
    return;
  }
  const float speed = kind == kMoteGround ? 0.015f : kind == 5 ? 0.035f : 0.05f;
  layer.points[0] += a1 * speed;
  layer.points[2] += a2 * speed;
}

bool StepMotes33(CEffectPrim& prim) {
  constexpr uint8_t kAnimatedCode = 23;
  constexpr int32_t kAnimEvery = 14, kAnimFrames = 6;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!MoteOn(layer)) continue;
    const int32_t kind = ClampToInt32(layer.values[7]);
    if (kind < kMoteFrozen) {
      const int32_t n = AdvanceCounter(layer);
      if (layer.bytes[2] == kAnimatedCode && n % kAnimEvery == 0) {
        layer.bytes[0] = static_cast<uint8_t>((layer.bytes[0] + 1) % kAnimFrames);
      }
      AddAlpha(layer, MoteBrighten(prim, layer, kind, n));
      if (n > layer.code) {
        AddAlpha(layer, -1);
        if (layer.alpha <= 0) RespawnMote(prim, layer, kind);
      }
      WanderBoth(layer);
      DriftMote(layer, kind);
    }
    AdvancePulse(layer, 1);
  }
  return true;
}

bool StepWanderingMotes123(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 50;
  constexpr float kSpeed = 0.1f;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!MoteOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n < kFadeInTicks) AddAlpha(layer, 5);
    if (n > layer.code) AddAlpha(layer, -5);
    WanderBoth(layer);
    layer.points[0] += kSpeed * EffectSin(ClampToInt32(layer.values[0]));
    layer.points[2] += kSpeed * EffectSin(ClampToInt32(layer.values[2]));
    AdvancePulse(layer, 1);
    layer.spin = TurnedAngle(layer.spin, 1);
  }
  return true;
}

// The sparks' common tick after their first: fade in for 10 ticks, then fade out and end.
void FadeSpark(PrimLayer& layer, int32_t n) {
  constexpr int32_t kFadeInTicks = 10, kFadeIn = 15, kFadeOut = 3;
  if (n <= kFadeInTicks) {
    AddAlpha(layer, kFadeIn);
    return;
  }
  AddAlpha(layer, -kFadeOut);
  if (layer.alpha < 0) {
    layer.alpha = 0;
    layer.active = 0;
  }
}

bool StepAimedSparks45(CEffectPrim& prim) {
  constexpr int32_t kScatter = 60, kHalfScatter = 30;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!MoteOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    layer.spin = TurnedAngle(layer.spin, -5);
    if (n == 1) {
      int16_t heading = 0;
      CEffectPrim::GetAngleIndex(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z, heading);
      layer.code = TurnedAngle(heading, Rand() % kScatter - kHalfScatter);
    } else {
      FadeSpark(layer, n);
    }
    MoveAlongHeading(layer, layer.code, layer.values[1]);
    layer.points[1] += layer.values[2];
  }
  return true;
}

bool StepScatteredSparks59(CEffectPrim& prim) {
  constexpr int32_t kFlashBase = 36, kFlashStep = 7;
  FaceTheCamera(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!MoteOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    layer.spin = TurnedAngle(layer.spin, -5);
    if (n == 1) {
      layer.code = static_cast<int16_t>(Rand() % 360);
    } else {
      const int32_t flash = kFlashBase - kFlashStep * k;
      if (n > 10 && layer.bytes[1] == 1) layer.bytes[0] = n == flash - 1 || n == flash ? 1 : 0;
      FadeSpark(layer, n);
    }
    MoveAlongHeading(layer, layer.code, layer.values[1]);
    layer.points[1] -= layer.values[2];
  }
  return true;
}

bool StepBubbles49(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kFadeIn = 25, kFadeOut = 5;
  constexpr float kRise = 0.2f, kHigher = 5.0f;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!MoteOn(layer)) continue;
    const int32_t before = layer.counter;
    AdvanceCounter(layer);
    if (before < kFadeInTicks) {
      AddAlpha(layer, kFadeIn);
    } else {
      AddAlpha(layer, -kFadeOut);
      if (layer.alpha <= 0) {
        layer.alpha = 0;
        layer.counter = 0;
        layer.points[1] = prim.m_pos.y - (layer.bytes[1] != 0 ? kHigher : 0.0f);
      }
      layer.points[1] -= kRise;
    }
    AdvancePulse(layer, 5);
    if (layer.bytes[1] == 1) layer.spin = TurnedAngle(layer.spin, 5);
  }
  return true;
}

bool StepPulsingOrb58(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 20, kFadeIn = 4, kFadeOutAfter = 100;
  FaceTheCamera(prim);
  PrimLayer& orb = prim.m_layers[0];
  if (!MoteOn(orb)) return true;
  const int32_t n = AdvanceCounter(orb);
  AdvancePulse(orb, 3);
  if (n <= kFadeInTicks) AddAlpha(orb, kFadeIn);
  if (n > kFadeOutAfter) FadeAlpha(orb, 1);
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(33, StepMotes33, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(45, StepAimedSparks45, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(49, StepBubbles49, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(58, StepPulsingOrb58, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(59, StepScatteredSparks59, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(123, StepWanderingMotes123, RenderFacingQuads, kPrimDraws);
