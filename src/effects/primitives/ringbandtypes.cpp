// The plain ring bands: rings that rise into a dome and turn (23, 25, 113), wobble (24, 50),
// breathe (108) or swell at random speeds (118). Each rule works layer by layer on the active
// layers, the counter advanced first.
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr int32_t kStillLayer = 3;
constexpr int32_t kRingPoints = 21;
constexpr int32_t kRingRiseTicks = 90;
constexpr float kRingWobble = 0.3f;
// m_scale 3 holds layers 0 to 2 of types 23 and 25 where they are.
constexpr float kFrozenRingsPreset = 3.0f;

bool RingOn(const PrimLayer& layer) { return layer.active == 1; }

// The rising, turning circles of 23 and 25: layers 0 to 2 turn by k + 3 and fade in to 180, the
// last layer keeps still with its own fades.
struct RisingRings {
  int32_t fadeOutLead;       // ticks before the duration when the fade-out starts
  bool angleOneHoldsFadeIn;  // angle 1 keeps layers from fading in
  int32_t lastFadeOut, lastFadeIn, lastCeiling;
  bool lastPulses;  // the last layer pulses once risen (25) instead of rising (23)
};
constexpr RisingRings kRings23 = {40, true, 2, 8, 60, false};
constexpr RisingRings kRings25 = {40, false, 3, 8, 100, true};
constexpr int32_t kRingFadeOut = 5, kRingFadeIn = 10, kRingCeiling = 180, kRingFadeInTicks = 20;
constexpr float kPulseBase = 0.55f, kPulseSwing = 0.45f;

// The last layer of 25: rises without a cut, then pulses round 55 % of its goal.
void PulseAfterRise(PrimLayer& layer, int32_t n) {
  for (int32_t j = 0; j < kRingPoints; ++j) {
    const float goal = layer.size * BandProfile(j);
    float& t = layer.values[j];
    if (layer.bytes[j] != 0) {
      t = kPulseBase * goal + kPulseSwing * goal * EffectSin(n);
      continue;
    }
    if (n <= kRingRiseTicks) t = goal * EffectSin(n);
    if (t < 0) t = 0;
    if (n > kRingRiseTicks || t > goal) layer.bytes[j] = 1;
  }
}

void StepRisingRings(CEffectPrim& prim, const RisingRings& rule) {
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    const bool last = k == kStillLayer;
    if (!RingOn(layer) || (!last && prim.m_scale == kFrozenRingsPreset)) continue;
    const int32_t n = AdvanceCounter(layer);
    if (!last) TurnStart(layer, k + 3);
    if (n >= prim.m_duration - rule.fadeOutLead) {
      FadeAlpha(layer, last ? rule.lastFadeOut : kRingFadeOut);
    } else if (n < kRingFadeInTicks && !(rule.angleOneHoldsFadeIn && layer.angle == 1)) {
      AddAlphaUpTo(layer, last ? rule.lastFadeIn : kRingFadeIn, last ? rule.lastCeiling : kRingCeiling);
    }
    if (last && rule.lastPulses) {
      PulseAfterRise(layer, n);
    } else {
      RiseProfile(layer, n);
    }
  }
}

bool StepRings23(CEffectPrim& prim) {
  StepRisingRings(prim, kRings23);
  return true;
}

bool StepRings25(CEffectPrim& prim) {
  StepRisingRings(prim, kRings25);
  return true;
}

bool StepWobbleRings24(CEffectPrim& prim) {
  constexpr int32_t kFadeOutLead = 20, kFadeInTicks = 100, kCeiling = 80;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!RingOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, k % 2 + 1);
    if (n >= prim.m_duration - kFadeOutLead) {
      FadeAlpha(layer, kRingFadeOut);
    } else if (n < kFadeInTicks) {
      AddAlphaUpTo(layer, 1, kCeiling);
    }
    WobbleProfile(layer, layer.size, false, kRingWobble, StandardWobblePhase(k, n));
  }
  return true;
}

bool StepSwayingRings50(CEffectPrim& prim) {
  constexpr int32_t kTurn = 3;
  constexpr float kBaseRadius = 3.0f;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!RingOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, kTurn);
    layer.angle = static_cast<int16_t>(EffectDegree(static_cast<int64_t>(layer.angle) + 1));
    layer.scale = kBaseRadius + EffectSin(layer.angle);
    WobbleProfile(layer, layer.size, false, kRingWobble, StandardWobblePhase(k, n));
  }
  return true;
}

bool StepBreathingRings108(CEffectPrim& prim) {
  constexpr int32_t kFadeOutAfter = 110, kFadeInTicks = 20, kFadeIn = 5;
  constexpr int32_t kBreathPeriod = 90, kBreathRate = 4;
  constexpr float kBreathDepth = 2.5f;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!RingOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, 0);
    if (n > kFadeOutAfter) {
      FadeAlpha(layer, 1);
    } else if (n < kFadeInTicks) {
      AddAlphaUpTo(layer, kFadeIn, kRingCeiling);
    }
    if (layer.phase >= 360) {
      layer.phase = static_cast<int16_t>(layer.phase - 360);
    } else if (layer.phase < 0) {
      layer.phase = static_cast<int16_t>(layer.phase + 360);
    }
    layer.size = kBreathDepth * EffectSin(static_cast<int64_t>(kBreathRate) * (n % kBreathPeriod)) + layer.points[4];
    RiseProfile(layer, n);
  }
  return true;
}

bool StepClosingRings113(CEffectPrim& prim) {
  constexpr int32_t kTurn = 4, kFadeInTicks = 30, kFadeIn = 8, kCeiling = 160;
  constexpr float kShrink = 0.2f;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (!RingOn(layer)) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, kTurn);
    if (n <= kFadeInTicks) AddAlphaUpTo(layer, kFadeIn, kCeiling);
    layer.scale -= kShrink;
    RiseProfile(layer, n);
  }
  return true;
}

// Heights of 118: follow the growing size for 90 ticks, then freeze; no cut back.
void SwellHeights(PrimLayer& layer, int32_t n) {
  for (int32_t j = 0; j < kRingPoints; ++j) {
    const float goal = layer.size * BandProfile(j);
    float& t = layer.values[j];
    if (n > kRingRiseTicks) {
      layer.bytes[j] = 1;
    } else {
      t = goal * EffectSin(n);
    }
    if (t > goal) layer.bytes[j] = 1;
    if (t < 0) t = 0;
  }
}

bool StepSwellingRings118(CEffectPrim& prim) {
  constexpr int32_t kFadeOutFrom = 40, kFadeOut = 15, kFadeInTicks = 20, kFadeIn = 5, kCeiling = 80;
  constexpr float kLastGrowth = 1.025f, kGrowth = 1.005f;
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (!RingOn(layer)) continue;
    const bool last = k == kStillLayer;
    const int32_t n = AdvanceCounter(layer);
    const int32_t draw = Rand();
    TurnStart(layer, last ? 2 + draw % 2 : 4 + draw % 3);
    if (n >= kFadeOutFrom) {
      FadeAlpha(layer, kFadeOut);
    } else if (n < kFadeInTicks) {
      AddAlphaUpTo(layer, kFadeIn, kCeiling);
    }
    layer.size *= last ? kLastGrowth : kGrowth;
    SwellHeights(layer, n);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(23, StepRings23, RenderRingBand, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(24, StepWobbleRings24, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(25, StepRings25, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(50, StepSwayingRings50, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(108, StepBreathingRings108, RenderRingBand, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(113, StepClosingRings113, RenderRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(118, StepSwellingRings118, RenderRingBand, kPrimDraws);
