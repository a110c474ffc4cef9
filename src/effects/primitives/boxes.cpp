// The solid shapes standing on the ground round a point: the translucent box that rises out of the
// floor (37), the breathing box column of four styles (64) and the five-sided prism between two
// centres (66). None follows its master.
#include <algorithm>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr PrimColour kBoxWhiteBlend = {255, 255, 255, 1, 0};
constexpr PrimColour kWhiteAdd = {255, 255, 255, 0, 0};
constexpr int32_t kOpaque = 255;

bool BoxShown(const PrimLayer& layer) { return layer.active == 1 && layer.alpha > 0; }

// The floor rectangle of half extents values[0], values[1] turned by code, one unit above the
// ground, with its corners raised by values[2]; the corners are kept in the layer's points.
struct BoxCorners {
  CVec3 floor[4], top[4];
};

BoxCorners FloorRectangle(PrimLayer& layer) {
  const float ca = EffectCos(layer.code), sa = EffectSin(layer.code);
  const float a = layer.values[0], b = layer.values[1];
  constexpr float kFloorY = -1.0f;
  BoxCorners box;
  box.floor[0] = {a * ca - b * sa, kFloorY, a * sa + b * ca};
  box.floor[1] = {a * ca + b * sa, kFloorY, a * sa - b * ca};
  box.floor[2] = {-a * ca + b * sa, kFloorY, -a * sa - b * ca};
  box.floor[3] = {-a * ca - b * sa, kFloorY, -a * sa + b * ca};
  // Stored as K2, K3, K1, K4 in the points, three floats each.
  constexpr int32_t kStoredAt[4] = {6, 0, 3, 9};
  for (int32_t i = 0; i < 4; ++i) {
    const CVec3& k = box.floor[i];
    layer.points[kStoredAt[i]] = k.x;
    layer.points[kStoredAt[i] + 1] = k.y;
    layer.points[kStoredAt[i] + 2] = k.z;
    box.top[i] = {k.x, kFloorY - layer.values[2], k.z};
  }
  return box;
}

void EmitWalls(CEffectPrim& prim, int32_t& count, const BoxCorners& box, int32_t alpha, const CMatrix& view,
               const PrimColour& colour) {
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t next = (i + 1) % 4;
    EmitWholeQuad(prim, count, alpha, box.floor[i], box.floor[next], box.top[next], box.top[i], view, colour);
  }
}

void RenderRisingBox(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (!BoxShown(layer)) continue;
    const BoxCorners box = FloorRectangle(layer);
    EmitWalls(prim, count, box, layer.alpha, view, kBoxWhiteBlend);
    const CVec3* f = box.floor;
    // Both windings, so that the floor shows from either side.
    EmitWholeQuad(prim, count, layer.alpha / 2, f[0], f[1], f[2], f[3], view, kWhiteAdd);
    EmitWholeQuad(prim, count, layer.alpha / 2, f[3], f[2], f[1], f[0], view, kWhiteAdd);
  }
}

bool StepRisingBox37(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kFadeIn = 9, kLivesPast = 30;
  constexpr float kWiden = 0.005f;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n < kFadeInTicks) {
      AddAlpha(layer, kFadeIn);
    } else {
      AddAlpha(layer, -1);
      if (layer.alpha <= 0) {
        layer.alpha = 0;
        if (n > kLivesPast) layer.active = 0;
      }
    }
    layer.values[0] += kWiden;
    layer.values[1] += kWiden;
    layer.values[2] = layer.size * EffectSin(n);
  }
  return true;
}

constexpr int32_t kDiagonalStyle = 2;
constexpr int32_t kSweepStyle = 4;

void RenderBoxColumn(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (!BoxShown(layer)) continue;
    const int32_t style = ClampToInt32(layer.values[3]);
    PrimColour colour;
    FindPrimColour(PrimTable::kBoxStyle, style, colour);
    if (style == kSweepStyle) colour.blue = ClampToInt32(layer.values[4] + layer.values[5]);
    const BoxCorners box = FloorRectangle(layer);
    EmitWalls(prim, count, box, layer.alpha, view, colour);
    if (style != kDiagonalStyle) continue;
    const int32_t doubled = std::min(2 * static_cast<int32_t>(layer.alpha), kOpaque);
    const CVec3 *f = box.floor, *t = box.top;
    EmitWholeQuad(prim, count, doubled, f[0], f[2], t[2], t[0], view, colour);
    EmitWholeQuad(prim, count, doubled, f[1], f[3], t[3], t[1], view, colour);
  }
}

bool StepBoxColumn64(CEffectPrim& prim) {
  constexpr float kBreathShare = 0.35f, kBreathBase = 0.65f, kSweepTop = 200.0f;
  constexpr int32_t kGrowTicks = 90;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    layer.spin = static_cast<int16_t>(EffectDegree(static_cast<int64_t>(layer.spin) + 1));
    if (n > layer.angle) FadeAlpha(layer, 2);
    float height = layer.size * (kBreathShare * EffectSin(layer.spin) + kBreathBase);
    if (n < kGrowTicks) height *= EffectSin(n);
    layer.values[2] = height;
    if (ClampToInt32(layer.values[3]) != kSweepStyle) continue;
    float& sweep = layer.values[5];
    float& down = layer.values[6];
    if (down == 0.0f) {
      sweep += 1;
      if (sweep > kSweepTop) {
        sweep = kSweepTop;
        down = 1;
      }
    } else {
      sweep -= 1;
      if (sweep < 0) {
        sweep = 0;
        down = 0;
      }
    }
  }
  return true;
}

void RenderPentaPrism(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kCorners = 6, kCornerStep = 72;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!BoxShown(layer)) continue;
    PrimColour colour;
    FindPrimColour(PrimTable::kPrismColour, layer.bytes[0], colour);
    const float* p = layer.points;
    CVec3 bottom[kCorners], top[kCorners];
    for (int32_t i = 0; i < kCorners; ++i) {
      const int32_t theta = EffectDegree(static_cast<int64_t>(layer.code) + kCornerStep * i);
      const float dx = layer.size * EffectCos(theta), dz = layer.size * EffectSin(theta);
      bottom[i] = {p[3] + dx, p[4], p[5] + dz};
      top[i] = {p[9] + dx, p[10], p[11] + dz};
      if (i >= 1)
        EmitWholeQuad(prim, count, layer.alpha, bottom[i - 1], bottom[i], top[i], top[i - 1], view, colour, true);
    }
  }
}

bool StepPentaPrism66(CEffectPrim& prim) {
  constexpr uint8_t kBlueCode = 13, kFadingFrom = 11;
  constexpr int32_t kFadeInTicks = 40, kFadeOutAfter = 140, kBreathPeriod = 720;
  constexpr float kBreath = 0.5f;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active == 0) continue;
    const int32_t n = AdvanceCounter(layer);
    layer.code = static_cast<int16_t>(EffectDegree(layer.code));
    const uint8_t code = layer.bytes[0];
    if (code >= kFadingFrom) {
      if (n <= kFadeInTicks) AddAlpha(layer, 1);
      if (code != kBlueCode && n > kFadeOutAfter) AddAlpha(layer, -1);
      if (layer.alpha < 0) layer.alpha = 0;
    }
    if (k % 2 == 1) layer.size = layer.values[0] + kBreath * EffectSin((n % kBreathPeriod) / 2);
  }
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(37, StepRisingBox37, RenderRisingBox, kPrimDraws);
REGISTER_PRIM_TYPE(64, StepBoxColumn64, RenderBoxColumn, kPrimDraws);
REGISTER_PRIM_TYPE(66, StepPentaPrism66, RenderPentaPrism, kPrimDraws);
