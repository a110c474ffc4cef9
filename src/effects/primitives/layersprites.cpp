// The sprite primitives that keep their motion in their first layer record: the falling flake
// (40), the rising mote (124), the circling sprite (84), the rising sprite by kind (85) and the two
// that their frame scripts place (46, 51). All draw through the shared sprite drawing and never end
// early.
#include <algorithm>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/spriteprims.h"
#include "effects/scripted/keseffect.h"
#include "world/view.h"

namespace {
namespace layerprims {

constexpr int32_t kFullTurn = 360;
constexpr int32_t kLastDegree = 359;
constexpr int kPlacedPoint = 6;  // the third point's x, y, z in PrimLayer::points
constexpr int kStartPoint = 0;

void AtMaster(CEffectPrim& prim) {
  if (prim.m_master) prim.m_pos = prim.m_master->m_pos;
}

// A random number below the whole part of the angle (0 for an angle below one).
int32_t BelowAngle(float angle) {
  const int32_t whole = ClampToInt32(angle);
  return whole > 0 ? Rand() % whole : 0;
}

void SwayPair(float& angle, float& target) {
  if (target > angle) {
    angle = std::min(angle + 3.0f, static_cast<float>(kLastDegree));
    if (angle > target) target = static_cast<float>(BelowAngle(angle));
  } else {
    angle = std::max(angle - 2.0f, 0.0f);
    if (target >= angle) target = static_cast<float>(kLastDegree - BelowAngle(angle));
  }
}

void Sway(PrimLayer& layer) {
  SwayPair(layer.values[0], layer.values[1]);
  SwayPair(layer.values[2], layer.values[3]);
}

void FinishLayerSprite(CEffectPrim& prim) {
  prim.m_pos = prim.m_offset;
  if (prim.m_flags & kSpriteFacesCamera) FaceCamera(prim);
  FinishSpriteStep(prim);
}

bool StepFlake(CEffectPrim& prim) {
  AtMaster(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) {
    Sway(layer);
    CVec3 p = LayerPoint(layer, kPlacedPoint);
    p.y += layer.size;
    const bool strong = layer.bytes[0] == 0;
    p.x += DegreeSin(layer.values[0]) * (strong ? 0.24f : 0.12f);
    p.z += DegreeSin(layer.values[2]) * (strong ? 0.3f : 0.15f);
    if (p.y > prim.m_pos.y) {
      // Fallen past the effect: it comes again 200 above, within 150 either way.
      p.x = prim.m_pos.x + static_cast<float>(Rand() % 300 - 150);
      p.y = prim.m_pos.y - 200.0f;
      p.z = prim.m_pos.z + static_cast<float>(Rand() % 300 - 150);
    }
    StoreLayerPoint(layer, kPlacedPoint, p);
    prim.m_offset = p;
  }
  FinishLayerSprite(prim);
  return true;
}

bool StepMote(CEffectPrim& prim) {
  AtMaster(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) {
    Sway(layer);
    CVec3 p = LayerPoint(layer, kPlacedPoint);
    p.y -= layer.size;
    prim.m_alpha = prim.m_alpha < 3.0f ? 0.0f : prim.m_alpha - 3.0f;
    p.x += DegreeSin(layer.values[0]) * 0.15f;
    p.z += DegreeSin(layer.values[2]) * 0.15f;
    StoreLayerPoint(layer, kPlacedPoint, p);
    prim.m_offset = p;
  }
  FinishLayerSprite(prim);
  return true;
}

void OrbitFacing(CEffectPrim& prim, const PrimLayer& layer) {
  if (layer.bytes[2] == 0) {
    const CView* view = SceneCamera();
    const int32_t a = WholeDegree(static_cast<double>(layer.code) + ClampToInt32(view ? view->m_longitude : 0.0f));
    prim.m_curAction = a >= 180 ? 6 : 0;
    return;
  }
  if (Rand() % 999 == 1) prim.m_curAction = 1;
  if (Rand() % 1001 == 0) prim.m_curAction = 0;
}

bool StepCircler(CEffectPrim& prim) {
  AtMaster(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) {
    const int32_t counter = layer.counter;
    if (layer.counter < INT32_MAX) ++layer.counter;
    if (counter < 250 && prim.m_alpha < layer.values[1]) prim.m_alpha += 1.0f;
    const uint8_t mode = layer.bytes[2];
    if (layer.counter >= 2600) {
      // An orbit step of 0, or one past a full turn, counts as a full turn's worth of ticks.
      const int32_t perTurn = AtLeastOne(kFullTurn / AtLeastOne(static_cast<int32_t>(layer.bytes[0])));
      if (mode <= 1 && layer.counter % perTurn == 0 && layer.bytes[0] < UINT8_MAX) ++layer.bytes[0];
      layer.scale *= 1.002f;
      if (layer.counter % 15 == 0) prim.m_alpha = std::max(0.0f, prim.m_alpha - (mode == 2 ? 5.0f : 1.0f));
    }
    layer.phase = static_cast<int16_t>((layer.phase + 3) % kFullTurn);
    layer.code = static_cast<int16_t>((layer.code + layer.bytes[0]) % kFullTurn);
    CVec3 p = LayerPoint(layer, kStartPoint);
    const int32_t along = mode == 2 ? (2 * layer.code) % kFullTurn : layer.code;
    p.x += DegreeCos(layer.code) * layer.scale;
    p.z += DegreeSin(along) * layer.scale;
    p.y += DegreeSin(layer.phase) * layer.size;
    StoreLayerPoint(layer, kPlacedPoint, p);
    prim.m_offset = p;
    OrbitFacing(prim, layer);
  }
  prim.m_pos = prim.m_offset;
  FinishSpriteStep(prim);
  return true;
}

void RiseAlphaByKind(CEffectPrim& prim, int32_t kind, int32_t limit, int32_t counter) {
  if (counter >= 50) return;
  float& a = prim.m_alpha;
  if (limit != 0) {
    if (a < static_cast<float>(40 - limit)) a += 1.0f;
  } else if (kind == 1) {
    if (a < 200.0f) a += 5.0f;
  } else if (kind == 10) {
    if (a < 255.0f) a = std::min(a + 10.0f, 255.0f);
  } else if (kind == 11) {
    a = 0.0f;
  } else if (kind >= 2) {
    if (counter < 30 && a < 150.0f) a += 5.0f;
  } else if (a < 245.0f) {
    a += 5.0f;
  }
}

void FadeByKind(CEffectPrim& prim, int32_t kind, int32_t limit, int32_t counter) {
  struct Fade {
    int32_t after;
    float by;
  };
  Fade fade{75, limit != 0 ? 3.0f : 6.0f};
  switch (kind) {
    case 0: fade = {100, 4}; break;
    case 2: fade = {30, 3}; break;
    case 3: fade = {60, 3}; break;
    case 4: fade = {70, 3}; break;
    case 10: fade = {100, 6}; break;
    default: break;
  }
  if (counter > fade.after) prim.m_alpha = std::max(0.0f, prim.m_alpha - fade.by);
}

bool StepRiser(CEffectPrim& prim) {
  AtMaster(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) {
    if (layer.counter < INT32_MAX) ++layer.counter;
    layer.points[kStartPoint + 1] -= 0.1f;
    const CVec3 start = LayerPoint(layer, kStartPoint);
    StoreLayerPoint(layer, kPlacedPoint, start);
    prim.m_offset = start;
    const int32_t kind = static_cast<int8_t>(layer.bytes[0]), limit = layer.bytes[1];
    RiseAlphaByKind(prim, kind, limit, layer.counter);
    if (layer.counter >= 31 && kind >= 0) {
      const bool slow = kind == 10 || kind == 11;
      const int32_t every = slow ? 4 : 3, last = slow ? 15 : 29;
      if (layer.counter % every == 0 && prim.m_curMotion < last) ++prim.m_curMotion;
    }
    FadeByKind(prim, kind, limit, layer.counter);
  }
  prim.m_pos = prim.m_offset;
  prim.ShiftSegments();
  return true;
}

bool StepPlaced(CEffectPrim& prim) {
  AtMaster(prim);
  const PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) prim.m_offset = LayerPoint(layer, kPlacedPoint);
  FinishLayerSprite(prim);
  return true;
}

bool StepPlacedOrOnEffect(CEffectPrim& prim) {
  AtMaster(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active == 1) {
    if (layer.counter < INT32_MAX) ++layer.counter;
    if (layer.bytes[4] != 1) prim.m_pos = LayerPoint(layer, kPlacedPoint);
  }
  if (prim.m_flags & kSpriteFacesCamera) FaceCamera(prim);
  FinishSpriteStep(prim);
  return true;
}

}  // namespace layerprims
}  // namespace

REGISTER_PRIM_TYPE(40, layerprims::StepFlake, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(46, layerprims::StepPlaced, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(51, layerprims::StepPlacedOrOnEffect, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(84, layerprims::StepCircler, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(85, layerprims::StepRiser, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(124, layerprims::StepMote, DrawPrimSprites, kPrimDraws);
