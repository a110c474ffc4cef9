// Flying squares and their carriers: a spinning square with a trail of fading copies (layers 1
// to 3) flies straight at a point (119 flat, 126 upright) or curves onto a target actor (122
// homing, 125 seeking); invisible carriers (120) fly the same straight way and launch effects at
// their place.
#include <algorithm>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"
#include "world/scenemessages.h"
#include "world/world.h"

namespace {

constexpr int32_t kSpeedAt = 1;
constexpr int32_t kStateAt = 1, kSideAt = 2, kColourAt = 3, kShortFlightAt = 4;
constexpr uint8_t kFlightSeeking = 0, kFlightFading = 10, kFlightReturning = 20;

int32_t AngleTowards(float dx, float dz) {
  int16_t angle = 0;
  CEffectPrim::GetAngleIndex(dx, dz, angle);
  return EffectDegree(angle);
}

void Spin(PrimLayer& layer) { layer.phase = static_cast<int16_t>(EffectDegree(layer.phase + 30)); }

void Move(PrimLayer& layer) {
  const float speed = layer.values[kSpeedAt];
  layer.points[0] += EffectCos(layer.code) * speed;
  layer.points[2] += EffectSin(layer.code) * speed;
}

// Every third tick the trail takes the head's place, each copy at 80 % of the one before.
void ShiftFlyerTrail(CEffectPrim& prim, int32_t n) {
  if (n % 3 != 0) return;
  for (int32_t k = 3; k >= 1; --k) {
    PrimLayer& to = prim.m_layers[k];
    const PrimLayer& from = prim.m_layers[k - 1];
    std::copy(from.points, from.points + 3, to.points);
    to.phase = from.phase;
    to.alpha = static_cast<int16_t>(0.8f * static_cast<float>(from.alpha));
  }
}

// --- straight flight ---

struct StraightRule {
  int32_t rise, ceiling, fall;
};

bool FlyStraight(CEffectPrim& prim, const StraightRule& rule) {
  PrimLayer& head = prim.m_layers[0];
  if (head.active != 1 || head.counter < 0) return true;
  const int32_t n = AdvanceCounter(head);
  Spin(head);
  if (n == 1) {
    head.code = static_cast<int16_t>(AngleTowards(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z));
  } else if (n <= 10) {
    AddAlphaUpTo(head, rule.rise, rule.ceiling);
    head.values[kSpeedAt] *= 1.02f;
  } else {
    AddAlpha(head, -rule.fall);
    head.values[kSpeedAt] *= 1.04f;
    if (head.alpha < 0) {
      head.alpha = 0;
      head.active = 0;
    }
  }
  Move(head);
  ShiftFlyerTrail(prim, n);
  return true;
}

bool StepFlatFlyer(CEffectPrim& prim) { return FlyStraight(prim, {25, 250, 5}); }
bool StepUprightFlyer(CEffectPrim& prim) { return FlyStraight(prim, {6, 60, 3}); }

// --- homing and seeking ---

// The target actor by the primitive's whole id (the float copy in m_offset.y only where none is
// given): the local player's actor for the player's own id.
EffectActor FlightTarget(const CEffectPrim& prim) {
  int32_t id = prim.m_targetId;
  if (id == 0) id = ClampToInt32(prim.m_offset.y);
  return id != 0 ? EffectActor::WithId(id) : EffectActor();
}

// Turns the flight by 5 toward its side unless it is within 3 of the angle; true when within.
bool TurnOnto(PrimLayer& head, int32_t angle) {
  const bool within = head.code >= angle - 3 && head.code <= angle + 3;
  if (!within) head.code = static_cast<int16_t>(EffectDegree(head.code + (head.bytes[kSideAt] == 0 ? -5 : 5)));
  return within;
}

void FadeAllLayers(CEffectPrim& prim) {
  PrimLayer& head = prim.m_layers[0];
  for (PrimLayer& layer : prim.m_layers) {
    AddAlpha(layer, -5);
    if (layer.alpha < 0) {
      layer.alpha = 0;
      layer.active = 0;
    }
  }
  head.code = static_cast<int16_t>(EffectDegree(head.code + (head.bytes[kSideAt] == 0 ? -1 : 1)));
}

struct HomingRule {
  bool seeks;  // 125: no return, arrives when it points at the target
};

bool FlyHoming(CEffectPrim& prim, const HomingRule& rule) {
  PrimLayer& head = prim.m_layers[0];
  if (head.active != 1) return true;
  const int32_t n = AdvanceCounter(head);
  if (n <= 0) return true;
  uint8_t& state = head.bytes[kStateAt];
  const EffectActor target = FlightTarget(prim);
  if (!target && state < kFlightFading) {
    state = rule.seeks ? kFlightFading : kFlightReturning;
    if (n == 1) return true;
  }
  Spin(head);
  const bool left = head.bytes[kSideAt] == 0;
  if (n == 1 && target) {
    const int32_t towards = AngleTowards(target.Pos().x - prim.m_pos.x, target.Pos().z - prim.m_pos.z);
    const int32_t off = rule.seeks ? 25 + Rand() % 21 : 90;
    head.code = static_cast<int16_t>(EffectDegree(towards + (left ? off : -off)));
  } else if (n >= 2 && n <= 20) {
    AddAlphaUpTo(head, rule.seeks ? 8 : 15, rule.seeks ? 120 : 250);
  } else if (n > 20 && (rule.seeks || n > 140 || (n > 90 && head.bytes[kShortFlightAt] == 1))) {
    state = kFlightFading;
  }
  if (n >= 6) {
    if (state == kFlightSeeking && target) {
      const bool within =
          TurnOnto(head, AngleTowards(target.Pos().x - head.points[0], target.Pos().z - head.points[2]));
      if (within && rule.seeks) state = kFlightFading;
    } else if (state == kFlightFading) {
      FadeAllLayers(prim);
    } else if (state == kFlightReturning && !rule.seeks) {
      TurnOnto(head, AngleTowards(prim.m_pos.x - head.points[0], prim.m_pos.z - head.points[2]));
      if (n > 50) state = kFlightFading;
    }
  }
  Move(head);
  ShiftFlyerTrail(prim, n);
  return true;
}

bool UpdateHomingProjectile(CEffectPrim& prim) { return FlyHoming(prim, {false}); }
bool UpdateSeekingProjectile(CEffectPrim& prim) { return FlyHoming(prim, {true}); }

// --- spinners ---

void RenderSpinner(CEffectPrim& prim, const CMatrix& view, bool upright) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    PrimColour colour{80, 255, 80, 0, 0};
    if (!upright && !FindPrimColour(PrimTable::kSpinnerColour, layer.bytes[kColourAt], colour)) continue;
    const float s = layer.scale;
    const CVec3 p = LayerPoint(layer, 0);
    CVec3 c[4];
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t b = EffectDegree(layer.phase + 90 * (i + 1));
      c[i] = upright ? CVec3{s * EffectCos(b) * EffectCos(layer.code), s * EffectSin(b),
                             s * EffectCos(b) * EffectSin(layer.code)}
                     : CVec3{s * EffectCos(b), 0.0f, s * EffectSin(b)};
      c[i] = c[i] + p;
    }
    EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), c[0], c[1], c[2], c[3], view, colour,
                  true);
  }
}

void RenderFlatSpinner(CEffectPrim& prim, const CMatrix& view) { RenderSpinner(prim, view, false); }
void RenderUprightSpinner(CEffectPrim& prim, const CMatrix& view) { RenderSpinner(prim, view, true); }

// --- carriers ---

constexpr int32_t kRingEffect = 552, kSparkEffect = 556, kOtherRingEffect = 1205;

// Makes the launches the drawings asked for: by the local player, told their place (message 14).
void MakePendingLaunches(CEffectPrim& prim) {
  const std::span<const CEffectPrim::PendingLaunch> pending = prim.TakePendingLaunches();
  const EffectActor player = EffectActor::LocalPlayer();
  if (!player) return;
  const PrimLayer& head = prim.m_layers[0];
  for (const CEffectPrim::PendingLaunch& launch : pending) {
    CKesEffect* effect = player.LaunchEffect(launch.effectId, {}, 0);
    if (!effect) continue;
    float at[3] = {head.points[0], head.points[1], head.points[2]};
    float second[3] = {static_cast<float>(launch.counter), launch.counter % 16 != 0 ? 1.0f : 0.0f, 0.0f};
    const bool ring = launch.effectId != kSparkEffect;
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(at),
                          ring ? reinterpret_cast<intptr_t>(second) : 0, 0, 0);
  }
}

bool StepCarriers(CEffectPrim& prim) {
  MakePendingLaunches(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.counter < 0) continue;
    if (AdvanceCounter(layer) == 1) {
      layer.code = static_cast<int16_t>(AngleTowards(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z));
    }
    Move(layer);
  }
  return true;
}

// Draws nothing: asks for the layer-0 carrier's launch, which its next update makes.
void SpawnFromCarrier(CEffectPrim& prim, const CMatrix&) {
  const PrimLayer& head = prim.m_layers[0];
  if (head.active != 1) return;
  int32_t effectId = 0;
  switch (head.bytes[0]) {
    case 0: effectId = head.counter % 8 == 0 ? kRingEffect : 0; break;
    case 1: effectId = kSparkEffect; break;
    case 99: effectId = head.counter % 8 == 0 ? kOtherRingEffect : 0; break;
    default: break;
  }
  if (effectId != 0) prim.AskLaunch({effectId, head.counter, {}});
}

}  // namespace

REGISTER_PRIM_TYPE(119, StepFlatFlyer, RenderFlatSpinner, kPrimDraws);
REGISTER_PRIM_TYPE(120, StepCarriers, SpawnFromCarrier, kPrimDraws);
REGISTER_PRIM_TYPE(122, UpdateHomingProjectile, RenderFlatSpinner, kPrimDraws);
REGISTER_PRIM_TYPE(125, UpdateSeekingProjectile, RenderFlatSpinner, kPrimDraws);
REGISTER_PRIM_TYPE(126, StepUprightFlyer, RenderUprightSpinner, kPrimDraws);
