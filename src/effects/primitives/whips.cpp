// Whips, spikes and rays: thin tubes that bounce along the ground in shrinking arcs (70), upright
// spikes sliding outward from the centre (75), and crossed light blades that pulse (81).
#include <algorithm>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtubes.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

// --- 70: bouncing whips ---

constexpr int32_t kWhipHistory = 20;
constexpr float kBounceShrink = 0.7f;

bool StepBouncingWhips(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || AdvanceCounter(layer) <= 0) continue;
    if (layer.counter >= 36) FadeAlpha(layer, 5);
    layer.values[0] += 8;
    if (layer.values[0] > 180) {
      layer.values[0] -= 180;
      if (layer.bytes[0] < 0xFF) ++layer.bytes[0];
    }
    for (int32_t i = kWhipHistory; i >= 1; --i) {
      layer.values[i] = layer.values[i - 1];
      layer.bytes[i] = layer.bytes[i - 1];
    }
  }
  return true;
}

// The centre of history point i: along the heading by the bounces made, up by the arc's sine.
CVec3 WhipPoint(const PrimLayer& layer, int32_t i) {
  const float length = layer.scale;
  const int32_t bounces = layer.bytes[i];
  float d = 0, q = 1;
  for (int32_t k = 0; k < bounces; ++k) {
    d += 2 * length * q;
    q *= kBounceShrink;
  }
  const float a = layer.values[i];
  if (a > 0) d += length * q * a / 90;
  const int32_t az = layer.phase;
  return {layer.points[0] + EffectCos(az) * d, layer.points[1] - 1.5f * length * q * EffectSin(ReducedDegree(a)),
          layer.points[2] + EffectSin(az) * d};
}

PrimColour WhipColour(int32_t kind, int32_t i) {
  const int32_t shade = std::min(10 + 7 * i, kPrimMostAlpha), fade = std::min(60 + 7 * i, kPrimMostAlpha);
  if (kind == 2) return {255, fade, fade, 0, 0};
  if (kind == 8) return {shade, shade, 255, 0, 0};
  return {255, 200, shade, 0, 0};
}

void RenderBouncingWhips(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kFaceStep = 120, kFadePerPoint = 5;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1 || layer.counter < 1) continue;
    CVec3 next = WhipPoint(layer, 0);
    for (int32_t i = 0; i < kWhipHistory; ++i) {
      const CVec3 here = next;
      next = WhipPoint(layer, i + 1);
      const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha) - kFadePerPoint * i;
      if (alpha <= 0) continue;
      int16_t theta = 0;
      CEffectPrim::GetAngleIndex(here.x - next.x, here.z - next.z, theta);
      const TubeShape tube{here, next, EffectDegree(theta + 90), layer.size, kFaceStep, 0};
      EmitTube(prim, count, tube, alpha, WhipColour(layer.angle, i), view);
    }
  }
}

// --- 75: radial spikes ---

bool StepRadialSpikes(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    layer.values[0] += 1;
    if (layer.values[0] > 10) {
      AddAlpha(layer, -2);
      if (layer.alpha < 0) {
        layer.alpha = 0;
        layer.active = 0;
      }
    }
    const bool slow = layer.bytes[0] == 1;
    layer.scale += slow ? 1.0f : 2.0f;
    const float tallest = slow ? 2.0f : 4.0f;
    // Steps of a tenth of the height that stop on it rather than a hair past it.
    if (layer.size < tallest) layer.size = std::min(layer.size + tallest / 10, tallest);
    if (n <= (slow ? 5 : 7)) AddAlpha(layer, 5);
  }
  return true;
}

void RenderRadialSpikes(CEffectPrim& prim, const CMatrix& view) {
  const PrimColour white{255, 255, 255, 0, 0};
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float ri = layer.values[0], ro = ri + layer.scale, h = layer.size;
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    for (const int32_t side : {-1, 0, 1}) {
      const int32_t a = EffectDegree(int64_t{layer.code} + side);
      const float ca = EffectCos(a), sa = EffectSin(a);
      const bool core = side == 0;
      const float out = core ? h : 0.4f * h, in = core ? 0.2f * h : 0.1f * h;
      EmitWholeQuad(prim, count, core ? alpha : alpha / 3, {ri * ca, 0, ri * sa}, {ro * ca, 0, ro * sa},
                    {ro * ca, -out, ro * sa}, {ri * ca, -in, ri * sa}, view, white);
    }
  }
}

// --- 81: crossed rays ---

bool StepCrossedRays(CEffectPrim& prim) {
  constexpr int32_t kFadeAfter = 500;
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t n = AdvanceCounter(layer);
    if (layer.scale < 10) layer.scale *= 1.02f;
    if (n > kFadeAfter && layer.alpha > 0) AddAlpha(layer, -1);
    layer.spin = static_cast<int16_t>(ReducedDegree(static_cast<float>(layer.spin) + layer.size));
  }
  return true;
}

void RenderCrossedRays(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float length = layer.scale * (1 + EffectSin(layer.spin));
    const float lift = layer.values[3];
    const int32_t el = layer.phase, az = layer.code;
    const CVec3 tip{length * EffectCos(el) * EffectCos(az), length * EffectSin(el) - lift,
                    length * EffectCos(el) * EffectSin(az)};
    const auto channel = [&layer](int32_t i) { return ClampToInt32(layer.values[i]) & 0xFF; };
    const PrimColour colour{channel(0), channel(1), channel(2), 0, 0};
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    EmitWholeQuad(prim, count, alpha, {0.5f, -lift, 0}, tip, tip, {-0.5f, -lift, 0}, view, colour);
    EmitWholeQuad(prim, count, alpha, {0, -lift, 0.5f}, tip, tip, {0, -lift, -0.5f}, view, colour);
  }
}

}  // namespace

REGISTER_PRIM_TYPE(70, StepBouncingWhips, RenderBouncingWhips, kPrimDraws);
REGISTER_PRIM_TYPE(75, StepRadialSpikes, RenderRadialSpikes, kPrimDraws);
REGISTER_PRIM_TYPE(81, StepCrossedRays, RenderCrossedRays, kPrimDraws);
