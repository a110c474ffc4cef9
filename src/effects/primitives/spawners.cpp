// Orbs, rising droplets and effect spawners: beads orbiting the caster with a small jitter (138),
// orbs orbiting with four flickering beams (145), droplets that rise from the ground, drift and
// respawn (150), and a point circling above a target actor that keeps launching effects there
// (151, which draws nothing). The spawner's drawing asks for its launches; its next update makes
// them, so that no effect joins the lists while the frame walks them.
#include "effects/primitives/spawners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"
#include "world/scenemessages.h"
#include "world/world.h"

namespace {
namespace orbspawners {

constexpr int32_t kTurn = 360;
constexpr int32_t kLastDegree = 359;
constexpr int32_t kOrbitAt = 6, kOrbitHeightAt = 7, kPulseAt = 8;
constexpr int32_t kOrbJitterPairs = 3, kDropletPairs = 8;
constexpr float kOrbitRadius = 7.0f;
constexpr float kPulseShare = 0.05f;

float SinOf(float degrees) { return EffectSin(ReducedDegree(degrees)); }
float CosOf(float degrees) { return EffectCos(ReducedDegree(degrees)); }

// A wandering angle pair (current a, target b): a steps one degree toward b; once past it, a new
// target on the other side is drawn.
void StepWanderPair(float& a, float& b) {
  if (b > a) {
    a = std::min(a + 1.0f, static_cast<float>(kLastDegree));
    if (b < a) {
      const int32_t whole = ClampToInt32(a);
      b = whole > 0 ? static_cast<float>(Rand() % whole) : 0.0f;
    }
  } else {
    a = a - 1.0f > 0.0f ? a - 1.0f : 0.0f;  // a of no number becomes 0
    if (b >= a) {
      const int32_t whole = ClampToInt32(a);
      b = static_cast<float>(kLastDegree - (whole > 0 ? Rand() % whole : 0));
    }
  }
}

void StepWanderPairs(PrimLayer& layer, int32_t pairs) {
  for (int32_t i = 0; i < pairs; ++i) StepWanderPair(layer.values[2 * i], layer.values[2 * i + 1]);
}

void AdvanceDegrees(float& angle, float by) {
  angle += by;
  if (angle >= static_cast<float>(kTurn)) angle -= static_cast<float>(kTurn);
  if (!(angle >= 0.0f && angle < static_cast<float>(kTurn))) angle = 0.0f;
}

FacingCorners MovedBy(FacingCorners c, const CVec3& by) {
  for (CVec3& p : c.p) p = p + by;
  return c;
}

void EmitCorners(CEffectPrim& prim, int32_t& count, int32_t alpha, const FacingCorners& c, const CMatrix& view,
                 const PrimColour& colour, int32_t texIndex) {
  EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, false, texIndex);
}

// --- orbs (138, 145) ---

constexpr int32_t kOrbStyleAt = 0;
constexpr int32_t kStyleEveryTick = 0, kFirstSlowStyle = 10;

struct OrbRule {
  int32_t riseTicks;  // the alpha grows while the old counter is below
  int32_t rise;
  bool bounded;  // the alpha stops at 255
  bool beams;    // 145: the orbit advances on even ticks, the jitter by the flag
};

bool OrbitAdvances(const PrimLayer& orb, int32_t n, const OrbRule& rule) {
  if (rule.beams) return n % 2 == 0;
  const int32_t style = orb.bytes[kOrbStyleAt];
  if (style == kStyleEveryTick) return true;
  if (style < kFirstSlowStyle) return n % 2 == 0;
  return n % (style - (kFirstSlowStyle - 1)) == 0;
}

void StepOrb(CEffectPrim& prim, const OrbRule& rule) {
  PrimLayer& orb = prim.m_layers[0];
  if (orb.active != 1) return;
  FollowMasterPos(prim);
  const int32_t old = orb.counter;
  const int32_t n = AdvanceCounter(orb);
  if (old < rule.riseTicks) {
    if (rule.bounded) {
      AddAlphaUpTo(orb, rule.rise, kPrimMostAlpha);
    } else {
      AddAlpha(orb, rule.rise);
    }
  }
  StepWanderPairs(orb, kOrbJitterPairs);
  if (OrbitAdvances(orb, n, rule)) AdvanceDegrees(orb.values[kOrbitAt], 1.0f);
  const bool fine = rule.beams ? orb.bytes[kOrbStyleAt] != 0 : orb.bytes[kOrbStyleAt] != kStyleEveryTick;
  const float j = fine ? 0.5f : 1.0f;
  orb.points[0] = j * SinOf(orb.values[0]) + kOrbitRadius * SinOf(orb.values[kOrbitAt]);
  orb.points[2] = j * SinOf(orb.values[2]) + kOrbitRadius * CosOf(orb.values[kOrbitAt]);
  orb.points[1] = j * SinOf(orb.values[4]) + orb.values[kOrbitHeightAt];
  AdvanceDegrees(orb.values[kPulseAt], static_cast<float>(5 + Rand() % 5));
}

bool StepBeads(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  StepOrb(prim, {100, 2, true, false});
  return true;
}

PrimColour BeadColour(PrimTable table, int32_t style, int32_t& texIndex) {
  PrimColour colour;
  texIndex = 0;
  if (const PrimTableRow* row = FindPrimTableRowOrDefault(table, style); row && row->count >= 5) {
    colour = {static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
              static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]), 0};
    texIndex = static_cast<int32_t>(row->values[4]);
  }
  return colour;
}

void DrawBeads(CEffectPrim& prim, const CMatrix& view) {
  const PrimLayer& orb = prim.m_layers[0];
  if (orb.active != 1 || orb.alpha <= 0) return;
  int32_t count = 0;
  const int32_t n = orb.counter;
  const int32_t a = EffectDegree(2 * static_cast<int64_t>(n));
  const int32_t angles[4] = {a, EffectDegree(a + 90), EffectDegree(a + 180), EffectDegree(a + 270)};
  const float pulse = kPulseShare * orb.scale * SinOf(orb.values[kPulseAt]);
  const float swell = 2.0f * EffectSin(EffectDegree(5 * static_cast<int64_t>(n)) % 90) + 1.0f;
  const float widths[2] = {orb.scale + pulse, orb.scale * swell + pulse};
  const PrimTable tables[2] = {PrimTable::kBeadFirst, PrimTable::kBeadSecond};
  for (int32_t q = 0; q < 2; ++q) {
    int32_t tex = 0;
    const PrimColour colour = BeadColour(tables[q], orb.bytes[kOrbStyleAt], tex);
    EmitCorners(prim, count, orb.alpha, MovedBy(FacingCornersAt(prim, angles, widths[q], 0.0f), LayerPoint(orb, 0)),
                view, colour, tex);
  }
}

// The beams of 145: each grows, flickers and restarts when its alpha runs out.
constexpr int32_t kBeamHeightAt = 12;
constexpr float kBeamGrowth = 1.02f, kBeamFullSize = 6.0f, kBeamStartSize = 3.0f;
constexpr int32_t kBeamFade = 3, kBeamStartAlpha = 200;
constexpr int32_t kBeamShades[kPrimLayerCount] = {105, 35, 75, 5};

void StepBeam(PrimLayer& beam, bool advance) {
  if (advance) AdvanceCounter(beam);
  if (beam.counter <= 0) return;
  beam.spin = static_cast<int16_t>(EffectDegree(beam.spin + 1));
  beam.size *= kBeamGrowth;
  if (beam.size > kBeamFullSize) {
    beam.phase = static_cast<int16_t>(beam.phase - kBeamFade);
    if (beam.phase < 1) {
      beam.size = kBeamStartSize;
      beam.code = static_cast<int16_t>(Rand() % kTurn);
      beam.phase = kBeamStartAlpha;
    }
  }
  const float h = 0.9f * beam.size + 0.1f * beam.size * EffectSin(beam.spin);
  beam.values[kBeamHeightAt] = h > 0.0f ? h : 0.0f;
}

bool StepBeamOrbs(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  StepOrb(prim, {200, 1, false, true});
  for (int32_t k = 0; k < kPrimLayerCount; ++k) StepBeam(prim.m_layers[k], k > 0);
  return true;
}

void DrawBeamOrbs(CEffectPrim& prim, const CMatrix& view) {
  PrimLayer& orb = prim.m_layers[0];
  if (orb.active != 1 || orb.alpha <= 0) return;
  int32_t count = 0;
  const CVec3 at = LayerPoint(orb, 0);
  const float pulse = kPulseShare * orb.scale * SinOf(orb.values[kPulseAt]);
  const int32_t square[4] = {0, 90, 180, 270};
  EmitCorners(prim, count, orb.alpha, MovedBy(FacingCornersAt(prim, square, orb.scale + pulse, 0.0f), at), view,
              {68, 42, 255, 0, 0}, 0);
  EmitCorners(prim, count, orb.alpha, MovedBy(FacingCornersAt(prim, square, 0.5f * orb.scale + pulse, 0.0f), at), view,
              {155, 155, 255, 0, 0}, 0);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& beam = prim.m_layers[k];
    const float h = beam.values[kBeamHeightAt];
    if (!(h > 0.0f)) continue;
    const float half = 0.5f * h;
    const CVec3 c1 = at + CVec3{EffectCos(beam.code) * half, half, EffectSin(beam.code) * half};
    const CVec3 c2 = at + CVec3{EffectCos(beam.code + 180) * half, half, EffectSin(beam.code + 180) * half};
    const CVec3 down{0.0f, h, 0.0f};
    const int32_t v = kBeamShades[k];
    EmitWholeQuad(prim, count, beam.phase, c1, c2, c2 - down, c1 - down, view, {v, v, 255, 0, 0}, false, 1);
    StoreLayerPoint(beam, 9, c1);
    StoreLayerPoint(beam, 3, c2);
  }
}

// --- droplets (150) ---

constexpr float kDropletDrift = 0.01f;
constexpr float kDropletReach = -8.0f;
constexpr int32_t kDropletRedAt = 10, kDropletBlueAt = 12;
constexpr float kDropletShade = 2.57f;

// The droplets in drawing order, their first points member, and the wander angles and signs of
// their x and z drift.
struct DropletPlace {
  int32_t first;
  int32_t xAngle, zAngle;
  float xSign, zSign;
};
constexpr DropletPlace kDroplets[] = {{6, 0, 2, 1, 1}, {0, 4, 6, -1, -1}, {9, 8, 10, 1, -1}, {3, 12, 14, -1, 1}};

void RespawnDroplet(PrimLayer& layer, const DropletPlace& place, float p) {
  const bool narrow = place.first == kDroplets[0].first && layer.bytes[kDropletBlueAt] != 0;
  const float x = static_cast<float>(narrow ? Rand() % 25 - 12 : Rand() % 45 - 22) * p;
  const float y = static_cast<float>(Rand() % 30) * p;
  const float z = static_cast<float>(Rand() % 11 - 5) * p;
  const float c = EffectCos(layer.spin), s = EffectSin(layer.spin);
  StoreLayerPoint(layer, place.first, {x * c - z * s, y, z * c + x * s});
}

bool StepDroplets(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    StepWanderPairs(layer, kDropletPairs);
    const float p = static_cast<float>(layer.phase) / 10.0f;
    for (const DropletPlace& place : kDroplets) {
      float* at = &layer.points[place.first];
      if (at[1] < 0.0f) {
        at[0] += place.xSign * kDropletDrift * SinOf(layer.values[place.xAngle]);
        at[2] += place.zSign * kDropletDrift * SinOf(layer.values[place.zAngle]);
        if (at[1] < kDropletReach * p) RespawnDroplet(layer, place, p);
      }
      at[1] -= layer.size;
    }
  }
  return true;
}

void DrawDroplets(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const int32_t diagonals[4] = {45, 135, 225, 315};
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const PrimColour colour{static_cast<int32_t>(kDropletShade * layer.bytes[kDropletRedAt]),
                            static_cast<int32_t>(kDropletShade * layer.bytes[kDropletRedAt + 1]),
                            static_cast<int32_t>(kDropletShade * layer.bytes[kDropletBlueAt]), 0, 0};
    const FacingCorners square = FacingCornersAt(prim, diagonals, layer.scale, 0.0f);
    for (const DropletPlace& place : kDroplets) {
      const FacingCorners c = MovedBy(square, LayerPoint(layer, place.first));
      const float y1 = c.p[0].y;
      if (!(y1 <= 0.0f)) continue;
      float alpha = 50.0f;
      if (y1 < -4.0f) {
        alpha = (y1 + 4.0f) * 15.0f + 50.0f;
      } else if (y1 > -0.5f) {
        alpha = -100.0f * y1;
      }
      EmitCorners(prim, count, std::max(0, ClampToInt32(alpha)), c, view, colour, 0);
    }
  }
}

// --- spawners (151) ---

constexpr int32_t kTargetAt = 10, kStrengthAt = 13;
constexpr int32_t kSpawnKindAt = 0;
constexpr int32_t kSpawnEffect = 850, kOtherSpawnEffect = 932;
constexpr int32_t kSpawnTicks = 300;
constexpr int32_t kRiseTicks = 11, kLongKindFade = 270, kShortKindFade = 90;
constexpr float kStrengthRise = 20.0f, kStrengthFade = 5.0f;
constexpr float kCircleGrowth = 0.05f, kCircleHeight = -25.0f;
constexpr int32_t kCircleTicks = 60, kCircleStep = 6;
constexpr int32_t kReversedKind = 1;

// The spawner's target actor: the whole id where the launch gave one, else the float copy; the
// local player's actor for the player's own id.
EffectActor SpawnTarget(const CEffectPrim& prim, const PrimLayer& layer) {
  const int32_t id = prim.m_targetId != 0 ? prim.m_targetId : ClampToInt32(layer.values[kTargetAt]);
  return id != 0 ? EffectActor::WithId(id) : EffectActor();
}

void MakeSpawnerLaunches(CEffectPrim& prim) {
  for (const CEffectPrim::PendingLaunch& launch : prim.TakePendingLaunches()) {
    const PrimLayer& layer = prim.m_layers[std::clamp(launch.layer, 0, kPrimLayerCount - 1)];
    const EffectActor owner = SpawnTarget(prim, layer);
    if (!owner) continue;
    CKesEffect* effect = owner.LaunchEffect(launch.effectId, {}, 0);
    if (!effect) continue;
    float at[3] = {layer.points[6], layer.points[7], layer.points[8]};
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(at), 0, 0, 0);
  }
}

bool StepSpawner(CEffectPrim& prim) {
  MakeSpawnerLaunches(prim);
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    float& strength = layer.values[kStrengthAt];
    const int32_t fadeFrom = layer.bytes[kSpawnKindAt] == 0 ? kLongKindFade : kShortKindFade;
    if (n < kRiseTicks) {
      strength += kStrengthRise;
    } else if (n > fadeFrom) {
      strength = std::max(0.0f, strength - kStrengthFade);
    }
    layer.points[3] += kCircleGrowth;
    const auto r = static_cast<float>(ClampToInt32(layer.points[3]));
    const int32_t m = layer.bytes[kSpawnKindAt] == kReversedKind ? kCircleTicks - n % kCircleTicks : n % kCircleTicks;
    layer.points[6] = EffectSin(kCircleStep * m) * r;
    layer.points[7] = kCircleHeight;
    layer.points[8] = EffectCos(kCircleStep * m) * r;
  }
  return true;
}

// Draws nothing: asks for a launch while the point is at or above the ground, the spawner young
// and strong; its next update makes it.
void AskSpawnerLaunches(CEffectPrim& prim, const CMatrix&) {
  const int32_t diagonals[4] = {45, 135, 225, 315};
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    const FacingCorners c = MovedBy(FacingCornersAt(prim, diagonals, layer.scale, 0.0f), LayerPoint(layer, 6));
    if (!(c.p[0].y <= 0.0f) || layer.counter >= kSpawnTicks || ClampToInt32(layer.values[kStrengthAt]) <= 0) continue;
    if (prim.m_pendingLaunchCount >= CEffectPrim::kPrimMostPendingLaunches) return;
    const int32_t effectId = layer.bytes[kSpawnKindAt] == 0 ? kSpawnEffect : kOtherSpawnEffect;
    prim.AskLaunch({effectId, layer.counter, {}, k});
  }
}

}  // namespace orbspawners
}  // namespace

void SetDropletColourCode(PrimLayer& layer, float code) {
  constexpr int64_t kCodeRange = 1000000, kRedStep = 10000, kGreenStep = 100;
  const double whole = std::isfinite(code) ? std::trunc(static_cast<double>(code)) : 0.0;
  const auto k = static_cast<int64_t>(std::fmod(std::fabs(whole), static_cast<double>(kCodeRange)));
  layer.bytes[10] = static_cast<uint8_t>(k / kRedStep);
  layer.bytes[11] = static_cast<uint8_t>(k % kRedStep / kGreenStep);
  layer.bytes[12] = static_cast<uint8_t>(k % kGreenStep);
}

REGISTER_PRIM_TYPE(138, orbspawners::StepBeads, orbspawners::DrawBeads,
                   kPrimFollowsMaster | kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(145, orbspawners::StepBeamOrbs, orbspawners::DrawBeamOrbs,
                   kPrimFollowsMaster | kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(150, orbspawners::StepDroplets, orbspawners::DrawDroplets, kPrimDraws);
REGISTER_PRIM_TYPE(151, orbspawners::StepSpawner, orbspawners::AskSpawnerLaunches, kPrimFollowsMaster | kPrimDraws);
