// The drops: four small camera-facing squares per layer that fall as rain or streaks, spread as
// ripples or rise as bubbles by the layer's kind (bytes[0]); type 29 follows its master and knows
// every kind, type 80 stays where it was launched and lets every drop rise.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/facingquads.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"

namespace {

constexpr int32_t kDrops = 4;
// Drop d's position in the points: drop 1 at 6, 2 at 0, 3 at 9, 4 at 3.
constexpr int32_t kDropAt[kDrops] = {6, 0, 9, 3};
constexpr int32_t kRain = 14, kRipple = 15, kStreak = 16, kGreyBubble = 11;

CVec3 DropOf(const PrimLayer& layer, int32_t d) {
  const float* p = &layer.points[kDropAt[d]];
  return {p[0], p[1], p[2]};
}

void SetDrop(PrimLayer& layer, int32_t d, const CVec3& at) {
  float* p = &layer.points[kDropAt[d]];
  p[0] = at.x;
  p[1] = at.y;
  p[2] = at.z;
}

// The alpha of a drop whose square's first corner stands at height h.
int32_t DropAlpha(int32_t kind, int32_t d, float h, uint8_t age) {
  float a = 0;
  if (kind <= 1 || (kind == kGreyBubble && d > 0)) {
    a = h < -20 ? (h + 20) * 25 + 250 : 250;
  } else if (kind == kGreyBubble) {
    a = h < -40 ? (h + 40) * 25 + 250 : 250;
  } else if (kind == kRain || kind == kStreak) {
    a = h > -10 ? 150 - (h + 10) * 15 : h < -40 ? 0 : 100;
  } else if (kind == kRipple) {
    a = 255.0f - 2.0f * static_cast<float>(static_cast<int8_t>(age));
  } else {
    a = h < -4 ? (h + 4) * 15 + 50 : 50;
    if (h > -0.5f) a = -100 * h;
  }
  const int32_t whole = ClampToInt32(a);
  return whole < 0 ? 0 : whole;
}

void RenderDrops(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kCornerAngles[4] = {45, 135, 225, 315};
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const FacingCorners square = FacingCornersAt(prim, kCornerAngles, layer.scale, 0.0f);
    const int32_t kind = layer.bytes[0];
    PrimColour colour;
    int32_t quads = 1;
    if (kind == kRipple) {
      FindPrimColour(PrimTable::kRippleColour, layer.bytes[5], colour);
    } else if (const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kDropColour, kind)) {
      FindPrimColour(PrimTable::kDropColour, kind, colour);
      quads = static_cast<int32_t>(row->values[3]);
    }
    colour.mode = 0;
    colour.kind = 0;
    for (int32_t d = 0; d < kDrops; ++d) {
      if (kind == kGreyBubble && d > 0) break;
      CVec3 c[4];
      for (int32_t i = 0; i < 4; ++i) c[i] = square.p[i] + DropOf(layer, d);
      const float h = c[0].y;
      if (kind != kRipple && h > 0) continue;
      const int32_t alpha = DropAlpha(kind, d, h, layer.bytes[1 + d]);
      for (int32_t q = 0; q < quads; ++q) EmitWholeQuad(prim, count, alpha, c[0], c[1], c[2], c[3], view, colour);
    }
  }
}

// The drift signs (x, z) of each drop: rain, and every other kind.
struct DriftSigns {
  float x[kDrops], z[kDrops];
};
constexpr DriftSigns kRainDrift = {{1, 1, 1, -1}, {-1, -1, -1, 1}};
constexpr DriftSigns kDrift = {{1, -1, 1, -1}, {1, -1, -1, 1}};

void Drift(PrimLayer& layer, int32_t d, const DriftSigns& signs, float v) {
  float* p = &layer.points[kDropAt[d]];
  p[0] += signs.x[d] * EffectSin(ClampToInt32(layer.values[4 * d])) * v;
  p[2] += signs.z[d] * EffectSin(ClampToInt32(layer.values[4 * d + 2])) * v;
}

void WanderDrops(PrimLayer& layer, float up, float down) {
  constexpr int32_t kPairs = 8;
  for (int32_t pair = 0; pair < kPairs; ++pair) {
    WanderDirection(layer.values[2 * pair], layer.values[2 * pair + 1], up, down);
  }
}

constexpr float kRespawnHeight = -40.0f;

void StepRainDrop(PrimLayer& layer, int32_t d) {
  CVec3 at = DropOf(layer, d);
  if (at.y > kRespawnHeight) Drift(layer, d, kRainDrift, 0.1f);
  at = DropOf(layer, d);
  if (at.y > 0) at = {0, kRespawnHeight, 0};
  at.y += layer.size;
  SetDrop(layer, d, at);
}

void StepStreakDrop(PrimLayer& layer, int32_t d) {
  constexpr int32_t kSpread = 35, kHalfSpread = 17;
  CVec3 at = DropOf(layer, d);
  if (at.y > 0) at = {static_cast<float>(Rand() % kSpread - kHalfSpread), kRespawnHeight, 0};
  at.y += layer.size;
  SetDrop(layer, d, at);
}

void StepRippleDrop(PrimLayer& layer, int32_t d) {
  constexpr int32_t kReach = 10, kAgeStep = 5, kOldAge = 120;
  Drift(layer, d, kDrift, 0.1f);
  const CVec3 at = DropOf(layer, d);
  const int32_t x = std::abs(ClampToInt32(at.x));
  const int32_t reach = x >= kReach ? x : std::abs(ClampToInt32(at.z));
  if (reach <= kReach) return;
  uint8_t& age = layer.bytes[1 + d];
  age = static_cast<uint8_t>(age + kAgeStep);
  if (age >= kOldAge) {
    age = 0;
    SetDrop(layer, d, {0, at.y, 0});
  }
}

void StepBubbleDrop(PrimLayer& layer, int32_t d, int32_t kind) {
  constexpr int32_t kSpread = 15, kHalfSpread = 8, kDepth = 100;
  const float y = DropOf(layer, d).y;
  if (y < 0) Drift(layer, d, kDrift, 0.15f);
  CVec3 at = DropOf(layer, d);
  if (kind == kGreyBubble && y < -50) {
    at.x = static_cast<float>(Rand() % kSpread - kHalfSpread);
    at.z = static_cast<float>(Rand() % kSpread - kHalfSpread);
    at.y = static_cast<float>(Rand() % kDepth);
  } else if (kind != kGreyBubble && y < -30) {
    at = {0, static_cast<float>(Rand() % kDepth), 0};
  }
  at.y -= layer.size;
  SetDrop(layer, d, at);
}

bool StepDrops29(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    WanderDrops(layer, 3.0f, 2.0f);
    const int32_t kind = layer.bytes[0];
    for (int32_t d = 0; d < kDrops; ++d) {
      switch (kind) {
        case kRain: StepRainDrop(layer, d); break;
        case kStreak: StepStreakDrop(layer, d); break;
        case kRipple: StepRippleDrop(layer, d); break;
        default: StepBubbleDrop(layer, d, kind); break;
      }
    }
  }
  return true;
}

bool StepBubbles80(CEffectPrim& prim) {
  constexpr int32_t kWide = 45, kHalfWide = 22, kNarrow = 25, kHalfNarrow = 12, kDepth = 30, kAcross = 11;
  constexpr int32_t kHalfAcross = 5;
  constexpr float kTop = -8.0f;
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    WanderDrops(layer, 1.0f, 1.0f);
    for (int32_t d = 0; d < kDrops; ++d) {
      const float y = DropOf(layer, d).y;
      if (y < 0) Drift(layer, d, kDrift, 0.01f);
      CVec3 at = DropOf(layer, d);
      if (y < 0 && y < kTop) {
        const bool narrow = layer.bytes[12] != 0;
        at.x = static_cast<float>(narrow ? Rand() % kNarrow - kHalfNarrow : Rand() % kWide - kHalfWide);
        at.y = static_cast<float>(Rand() % kDepth);
        at.z = static_cast<float>(Rand() % kAcross - kHalfAcross);
        if (layer.bytes[11] == 1) std::swap(at.x, at.z);
      }
      at.y -= layer.size;
      SetDrop(layer, d, at);
    }
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(29, StepDrops29, RenderDrops, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(80, StepBubbles80, RenderDrops, kPrimDraws);
