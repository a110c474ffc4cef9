// The particle families whose four layers fly on their own: darts that shoot flat across the
// ground, brighten and fade while they speed up (86 aimed at a point with a spread, 92 in the
// direction the script gave), and trios of glowing sparks per layer, wandering (111) or flying out
// along three directions and slowing (115).
#include <algorithm>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/primwander.h"
#include "effects/primitives/ringbands.h"

namespace {

// --- darts ---

constexpr int32_t kDartSpeedAt = 1, kDartLookAt = 1;
constexpr uint8_t kNarrowDart = 1;
constexpr int32_t kDartRiseUntil = 10, kDartTicksPerFrame = 6, kDartFrames = 4;

int32_t DartSpread(uint8_t look) { return look == kNarrowDart ? Rand() % 11 - 5 : Rand() % 31 - 15; }

bool FlyDarts(CEffectPrim& prim, bool aimed) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.counter < 0) continue;
    const int32_t n = AdvanceCounter(layer);
    float& speed = layer.values[kDartSpeedAt];
    if (n == 1) {
      if (aimed) {
        int16_t towards = 0;
        CEffectPrim::GetAngleIndex(prim.m_offset.x - prim.m_pos.x, prim.m_offset.z - prim.m_pos.z, towards);
        layer.code = static_cast<int16_t>(EffectDegree(towards + DartSpread(layer.bytes[kDartLookAt])));
      }
    } else if (n <= kDartRiseUntil) {
      // A start alpha high enough to pass 255 would wrap in the colour word.
      AddAlphaUpTo(layer, 10, kPrimMostAlpha);
      speed *= 1.02f;
    } else {
      AddAlpha(layer, -5);
      speed *= 1.04f;
      if (layer.alpha < 0) {
        layer.alpha = 0;
        layer.active = 0;
      }
    }
    layer.points[0] += EffectCos(layer.code) * speed;
    layer.points[2] += EffectSin(layer.code) * speed;
  }
  return true;
}

bool StepAimedDarts(CEffectPrim& prim) { return FlyDarts(prim, true); }
bool StepDarts(CEffectPrim& prim) { return FlyDarts(prim, false); }

// The narrow look shows a four-frame flipbook at six ticks a frame; no textures hold frame 0.
int32_t DartTexture(const CEffectPrim& prim, const PrimLayer& layer) {
  if (layer.bytes[kDartLookAt] != kNarrowDart || layer.counter < 1 || prim.m_texCount <= 0) return 0;
  return layer.counter / kDartTicksPerFrame % kDartFrames;
}

void RenderDart(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    PrimColour colour;
    if (!FindPrimColour(PrimTable::kDartColour, layer.bytes[kDartLookAt], colour)) continue;
    const CVec3 p = LayerPoint(layer, 0);
    CVec3 c[4];
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t b = EffectDegree(int64_t{layer.code} + 45 + 90 * i);
      c[i] = CVec3{layer.scale * EffectCos(b), 0.0f, layer.scale * EffectSin(b)} + p;
    }
    EmitWholeQuad(prim, count, std::min<int32_t>(layer.alpha, kPrimMostAlpha), c[0], c[1], c[2], c[3], view, colour,
                  true, DartTexture(prim, layer));
  }
}

// --- spark trios ---

// Sparks A, B and C keep their places at these points members and their alphas at values 12..14.
constexpr int32_t kSparkAt[3] = {6, 0, 9};
constexpr int32_t kSparkAlphaAt = 12, kTrioColourAt = 15, kTrioSparks = 3, kAnglePairs = 6;
constexpr float kSlide = 1.2f;
constexpr int32_t kMostTrioKind = 1000;

void AddSparkAlphas(PrimLayer& layer, float delta) {
  for (int32_t i = 0; i < kTrioSparks; ++i) {
    float& alpha = layer.values[kSparkAlphaAt + i];
    alpha += delta;
    if (delta < 0 && alpha < 0) alpha = 0;
  }
}

bool UpdateWanderingSparks(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    for (int32_t i = 0; i < kAnglePairs; ++i) WanderAngle(layer.values[2 * i], layer.values[2 * i + 1], 3, 2);
    if (n < 10) AddSparkAlphas(layer, 20);
    if (n >= 31) AddSparkAlphas(layer, -3);
    const float v = layer.size;
    const float* w = layer.values;
    float* a = layer.points + kSparkAt[0];
    float* b = layer.points + kSparkAt[1];
    float* c = layer.points + kSparkAt[2];
    if (a[1] < 0) {
      a[0] += DegreeSin(w[0]) * v;
      a[2] += DegreeSin(w[2]) * v;
    }
    a[1] -= v;
    if (b[1] < 0) {
      b[0] -= DegreeSin(w[4]) * v;
      b[2] -= DegreeSin(w[6]) * v;
    }
    b[1] += v;
    if (c[1] < 0) {
      c[0] += kSlide * DegreeSin(w[8]) * v;
      c[2] -= kSlide * DegreeSin(w[10]) * v;
    }
  }
  return true;
}

bool UpdateFlyingSparks(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    const float v = layer.size;
    for (int32_t i = 0; i < kTrioSparks; ++i) {
      const float azimuth = layer.values[4 * i], elevation = layer.values[4 * i + 2];
      float* p = layer.points + kSparkAt[i];
      p[1] -= DegreeSin(elevation) * v;
      p[0] += DegreeSin(azimuth) * DegreeCos(elevation) * v;
      p[2] += DegreeCos(azimuth) * DegreeCos(elevation) * v;
    }
    if (n >= 26) {
      layer.size *= 0.9f;
      AddSparkAlphas(layer, -6);
    }
  }
  return true;
}

void RenderSparkTrio(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const FacingCorners q = FacingSquare(prim, layer.scale, 45);
    const int32_t kind = std::clamp(ClampToInt32(layer.values[kTrioColourAt]), -1, kMostTrioKind);
    for (int32_t i = 0; i < kTrioSparks; ++i) {
      PrimColour colour;
      if (kind < 0 || !FindPrimColour(PrimTable::kTrioColour, 10 * kind + i, colour)) continue;
      const CVec3 centre = LayerPoint(layer, kSparkAt[i]);
      if (!(centre.y + q.p[0].y <= 0)) continue;
      const int32_t alpha = std::clamp(ClampToInt32(layer.values[kSparkAlphaAt + i]), 0, kPrimMostAlpha);
      EmitWholeQuad(prim, count, alpha, centre + q.p[0], centre + q.p[1], centre + q.p[2], centre + q.p[3], view,
                    colour);
    }
  }
}

}  // namespace

REGISTER_PRIM_TYPE(86, StepAimedDarts, RenderDart, kPrimDraws);
REGISTER_PRIM_TYPE(92, StepDarts, RenderDart, kPrimDraws);
REGISTER_PRIM_TYPE(111, UpdateWanderingSparks, RenderSparkTrio, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(115, UpdateFlyingSparks, RenderSparkTrio, kPrimDraws);
