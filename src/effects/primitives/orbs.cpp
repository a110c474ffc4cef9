// Small camera-facing squares on paths of their own round the master: puffs circling on a
// wobbling ring (27), a glowing orb of stacked squares that changes its orbit on command (32),
// sparks popping up with one of five textures (35), and bubbles that rise, burst and scatter (52).
#include "effects/primitives/orbs.h"

#include <algorithm>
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

namespace {

constexpr float kLastDegree = 359;
// Centre i of the puffs and sparks is kept at points[kCentreAt[i]].
constexpr int32_t kCentreAt[4] = {6, 0, 9, 3};
constexpr int32_t kPuffTurn = 45;

float SinOf(float degrees) { return EffectSin(ReducedDegree(degrees)); }
float CosOf(float degrees) { return EffectCos(ReducedDegree(degrees)); }

int32_t RandBelow(int32_t n) { return n > 0 ? Rand() % n : 0; }

// Adds, less 360 once the sum reached 360.
void TurnBy(float& angle, float turn) {
  angle += turn;
  if (angle >= 360.0f) angle -= 360.0f;
}

int32_t DrawnAlpha(float alpha) { return std::clamp(ClampToInt32(alpha), 0, kPrimMostAlpha); }

// The angle at `at` swings toward its target at `at` + 1 by a degree a tick; on passing it a new
// target is drawn on the far side.
float Wander(PrimLayer& layer, int32_t at) {
  float& v = layer.values[at];
  float& g = layer.values[at + 1];
  if (g > v) {
    v = std::min(v + 1.0f, kLastDegree);
    if (v > g) g = static_cast<float>(RandBelow(ClampToInt32(v)));
  } else {
    v = std::max(v - 1.0f, 0.0f);
    if (g >= v) g = kLastDegree - static_cast<float>(RandBelow(ClampToInt32(v)));
  }
  return v;
}

PrimColour TableColour(PrimTable table, int32_t key, int32_t mode) {
  const PrimTableRow* row = FindPrimTableRowOrDefault(table, key);
  if (!row || row->count < 3) return {255, 255, 255, mode, 0};
  return {static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
          static_cast<int32_t>(row->values[2]), mode, 0};
}

void EmitAround(CEffectPrim& prim, int32_t& count, int32_t alpha, const CVec3& centre, const FacingCorners& q,
                const CMatrix& view, const PrimColour& colour, bool absolute = false, int32_t texIndex = 0) {
  EmitWholeQuad(prim, count, alpha, centre + q.p[0], centre + q.p[1], centre + q.p[2], centre + q.p[3], view, colour,
                absolute, texIndex);
}

// --- 27: circling puffs ---

bool StepCirclingPuffs(CEffectPrim& prim) {
  constexpr float kRing = 20, kWobble = 2.5f;
  constexpr float kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const float w0 = Wander(layer, 0), w1 = Wander(layer, 2);
    for (int32_t i = 0; i < 4; ++i) {
      float& ring = layer.values[4 + i];
      ring -= 1;
      if (ring < 0) ring += 360;
      CVec3 centre = LayerPoint(layer, kCentreAt[i]);
      centre.x = kRing * SinOf(ring);
      centre.z = kRing * CosOf(ring);
      if (centre.y < 0) {
        centre.x += kSigns[i][0] * kWobble * SinOf(w0);
        centre.z += kSigns[i][1] * kWobble * SinOf(w1);
      }
      StoreLayerPoint(layer, kCentreAt[i], centre);
    }
  }
  return true;
}

void RenderCirclingPuffs(CEffectPrim& prim, const CMatrix& view) {
  constexpr uint8_t kGreen = 2;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const bool green = layer.bytes[1] == kGreen;
    const PrimColour colour = green ? PrimColour{155, 255, 155, 0, 0} : PrimColour{255, 255, 255, 0, 0};
    for (const int32_t at : kCentreAt) {
      const CVec3 centre = LayerPoint(layer, at);
      const FacingCorners q = FacingSquare(prim, layer.scale, kPuffTurn);
      const float y1 = centre.y + q.p[0].y;
      if (!(y1 <= 0)) continue;
      int32_t alpha = green ? 150 : 130;
      if (y1 < -1) alpha = ClampToInt32(4 * (y1 + 1) + 130);
      EmitAround(prim, count, std::clamp(alpha, 0, kPrimMostAlpha), centre, q, view, colour);
    }
  }
}

// --- 32: the wandering orb ---

constexpr int32_t kRestingParam = 0, kChargedParam = 1;

bool Elemental(int32_t code) { return code >= 10 && code <= 19; }

void TurnOrbit(CEffectPrim& prim, PrimLayer& layer, int32_t counter) {
  const int32_t code = layer.bytes[0];
  float& orbit = layer.values[6];
  if (code == 0 || code >= 20) {
    TurnBy(orbit, 1);
  } else if (!Elemental(code)) {
    if (counter % 2 == 0) TurnBy(orbit, 1);
  } else if (prim.m_launchParam == kRestingParam) {
    if (counter % (code - 9) == 0) TurnBy(orbit, 1);
    layer.scale = 6;
    layer.values[7] = -15;
  } else if (prim.m_launchParam == kChargedParam) {
    if (counter % (code - 9) == 0) TurnBy(orbit, 15);
    layer.values[7] = std::max(layer.values[7] - 0.1f, -30.0f);
    layer.scale = std::min(layer.scale + 0.02f, 10.0f);
  }
}

bool StepWanderingOrb(CEffectPrim& prim) {
  FaceTheCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t before = layer.counter;
  const int32_t counter = AdvanceCounter(layer);
  if (before < 200) AddAlphaUpTo(layer, 1, kPrimMostAlpha);
  const float w0 = Wander(layer, 0), w1 = Wander(layer, 2), w2 = Wander(layer, 4);
  TurnOrbit(prim, layer, counter);
  const int32_t code = layer.bytes[0];
  const bool small = layer.values[10] == 1;
  const float wobble = small ? 0.7f : code >= 1 && code <= 19 ? 0.5f : 1.0f;
  const float orbit = small ? 5.5f : 7.0f;
  const float turn = layer.values[6];
  StoreLayerPoint(layer, 0,
                  {wobble * SinOf(w0) + orbit * SinOf(turn), wobble * SinOf(w2) + layer.values[7],
                   wobble * SinOf(w1) + orbit * CosOf(turn)});
  TurnBy(layer.values[8], static_cast<float>(5 + RandBelow(5)));
  // The orb never ends early, whatever its row says.
  return true;
}

void RenderWanderingOrb(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kElementalMode = -1, kOpaqueMode = 10;
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1 || layer.alpha <= 0) return;
  const int32_t code = layer.bytes[0];
  const float s = layer.scale, b = 0.05f * s * SinOf(layer.values[8]);
  const CVec3 centre = LayerPoint(layer, 0);
  const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
  int32_t count = 0;
  const auto square = [&](float k, int32_t a, const PrimColour& colour) {
    EmitAround(prim, count, a, centre, FacingSquare(prim, k * s + b, 0), view, colour);
  };
  if (const PrimTableRow* halo = FindPrimTableRow(PrimTable::kOrbHalo, code)) {
    for (int32_t i = 0; i + 1 < halo->count; i += 2) {
      square(halo->values[i], alpha / std::max(1, static_cast<int32_t>(halo->values[i + 1])), {0, 0, 255, 0, 0});
    }
  }
  PrimColour core = TableColour(PrimTable::kOrbCore, code, 0);
  if (const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kOrbCore, code); row && row->count >= 4) {
    const auto mode = static_cast<int32_t>(row->values[3]);
    core.mode = mode == kElementalMode ? (prim.m_launchParam == kChargedParam ? 0 : kOpaqueMode) : mode;
  }
  square(1.0f, alpha, core);
  square(0.5f, alpha, TableColour(PrimTable::kOrbHeart, code, 0));
}

// --- 35: sparks ---

constexpr int32_t kSparks = 4;
constexpr int32_t kSparkTextures = 5;
constexpr int32_t kLiftAt = 20;

void RestartSpark(PrimLayer& layer, int32_t i) {
  layer.values[4 * i] = 0;
  layer.values[4 * i + 1] = 0;
  layer.values[4 * i + 3] = static_cast<float>(RandBelow(360));
  layer.values[4 * i + 2] = static_cast<float>(RandBelow(kSparkTextures));
  layer.points[kCentreAt[i] + 1] = static_cast<float>(-3 - RandBelow(8));
}

// The shadow scale of the actor the master effect is attached to: 1 for an object that is no
// actor; none without an object.
bool AttachedShadowScale(const CEffectPrim& prim, float& out) {
  const CRenderObject* attached = prim.m_master ? prim.m_master->GetMaster() : nullptr;
  if (!attached) return false;
  const EffectActor actor = EffectActor::Of(attached);
  out = actor ? static_cast<float>(actor.ShadowScale()) : 1.0f;
  return true;
}

void RenderSparkPuffs(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kSizeFactor = 1.0f;
  constexpr int32_t kPulledKind = 2;
  const auto sparkColour = [](int32_t key) {
    PrimColour c = TableColour(PrimTable::kSparkColour, key, 0);
    c.kind = kPulledKind;
    return c;
  };
  PrimColour colour = sparkColour(0);
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    // A red layer turns the sparks of the layers after it red too.
    if (layer.bytes[4] == 1) colour = sparkColour(1);
    PlaceFlickerMotes(layer);
    for (int32_t i = 0; i < kSparks; ++i) {
      const FacingCorners r = FacingSquare(prim, layer.scale * kSizeFactor, kPuffTurn);
      const FacingCorners c = FlickerMoteCorners(prim, layer, i, r);
      EmitWholeQuad(prim, count, DrawnAlpha(layer.values[4 * i + 1]), c.p[0], c.p[1], c.p[2], c.p[3], view, colour,
                    false, FlickerMoteTexture(layer, i));
    }
  }
}

// --- 52: bubbles ---

void ShiftBubbleTrail(PrimLayer& layer) {
  StoreLayerPoint(layer, 9, LayerPoint(layer, 3));
  StoreLayerPoint(layer, 3, LayerPoint(layer, 6));
  StoreLayerPoint(layer, 6, LayerPoint(layer, 0));
}

uint8_t FlashOf(const PrimLayer& layer, int32_t counter) {
  const int32_t b = static_cast<int8_t>(layer.bytes[2]);
  if (counter < b + 160 || counter > b + 180) return 0;
  const int32_t m = counter % 20;
  return m == 15 || m == 19 ? 1 : m == 17 ? 2 : 0;
}

void MoveBubble(PrimLayer& layer, int32_t counter) {
  if (layer.bytes[1] == 0) {
    layer.points[1] -= 0.25f;
    if (counter > 154) {
      layer.bytes[1] = 1;
      layer.alpha = 250;
    }
    return;
  }
  const float v = layer.scale;
  const int32_t e = layer.spin, h = layer.phase;
  layer.points[1] += v * EffectSin(e) + 0.02f;
  layer.points[0] += v * EffectCos(e) * EffectCos(h);
  layer.points[2] += v * EffectCos(e) * EffectSin(h);
  layer.scale = 0.98f * v;
  FadeAlpha(layer, Rand() % 2 == 0 ? 2 : 1);
}

bool StepBurstBubbles(CEffectPrim& prim) {
  constexpr int32_t kRestartAfter = 2000;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n % 3 == 0) ShiftBubbleTrail(layer);
    layer.bytes[3] = FlashOf(layer, n);
    layer.code = static_cast<int16_t>(EffectDegree(int64_t{layer.code} + 5));
    MoveBubble(layer, n);
    if (layer.counter > kRestartAfter) {
      layer.counter = 0;
      layer.bytes[1] = 0;
      layer.phase = static_cast<int16_t>(RandBelow(360));
      StoreLayerPoint(layer, 0, {prim.m_pos.x - 15, prim.m_pos.y, prim.m_pos.z});
      layer.scale = 0.4f + 0.004f * static_cast<float>(RandBelow(100));
    }
  }
  return true;
}

void RenderBurstBubbles(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const int32_t flash = layer.bytes[3];
    const PrimColour colour =
        flash ? PrimColour{255, 255, 255, 0, 0} : TableColour(PrimTable::kBubbleColour, layer.bytes[0], 0);
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    const auto shown = [flash](int32_t a) { return flash ? a / 4 : a; };
    EmitAround(prim, count, shown(alpha), LayerPoint(layer, 0), FacingSquare(prim, layer.size, layer.code), view,
               colour, true, flash);
    EmitAround(prim, count, shown(alpha / 2), LayerPoint(layer, 6), FacingSquare(prim, layer.size - 0.5f, layer.code),
               view, colour, true, flash);
  }
}

}  // namespace

bool UpdateFlickerMotes(CEffectPrim& prim) {
  FaceTheCamera(prim);
  float shadow = 0;
  const bool attached = AttachedShadowScale(prim, shadow);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    for (int32_t i = 0; i < kSparks; ++i) {
      float& timer = layer.values[4 * i];
      float& alpha = layer.values[4 * i + 1];
      timer += 1;
      if (timer < 10) {
        alpha = std::min(alpha + 25, static_cast<float>(kPrimMostAlpha));
        continue;
      }
      alpha -= 12;
      if (alpha < 12) RestartSpark(layer, i);
    }
    if (attached) layer.values[kLiftAt] = shadow;
  }
  return true;
}

void PlaceFlickerMotes(PrimLayer& layer) {
  constexpr float kRadius = 4;
  for (int32_t i = 0; i < kSparks; ++i) {
    const float direction = layer.values[4 * i + 3];
    CVec3 centre = LayerPoint(layer, kCentreAt[i]);
    centre.x = kRadius * CosOf(direction);
    centre.z = kRadius * SinOf(direction);
    StoreLayerPoint(layer, kCentreAt[i], centre);
  }
}

int32_t FlickerMoteTexture(const PrimLayer& layer, int32_t i) {
  return std::clamp(ClampToInt32(layer.values[4 * i + 2]), 0, kSparkTextures - 1);
}

FacingCorners FlickerMoteCorners(const CEffectPrim& prim, const PrimLayer& layer, int32_t i,
                                 const FacingCorners& square) {
  const int32_t yaw = prim.m_layers[0].angle;
  const int32_t d = ClampToInt32(layer.values[4 * i + 3] - static_cast<float>(yaw));
  const bool along = (d > -80 && d < 70) || d > 270 || d < -270;
  const int32_t tex = FlickerMoteTexture(layer, i);
  const bool natural = along ? (tex == 0 || tex == 2) : (tex == 1 || tex == 3 || tex == 4);
  const CVec3 c = LayerPoint(layer, kCentreAt[i]) - CVec3{0, layer.values[kLiftAt], 0};
  const int32_t order[4] = {natural ? 0 : 1, natural ? 1 : 0, natural ? 2 : 3, natural ? 3 : 2};
  FacingCorners out;
  for (int32_t k = 0; k < 4; ++k) out.p[k] = c + square.p[order[k]];
  return out;
}

REGISTER_PRIM_TYPE(27, StepCirclingPuffs, RenderCirclingPuffs, kPrimDraws);
REGISTER_PRIM_TYPE(32, StepWanderingOrb, RenderWanderingOrb, kPrimFollowsMaster | kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(35, UpdateFlickerMotes, RenderSparkPuffs, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(52, StepBurstBubbles, RenderBurstBubbles, kPrimDraws);
