// Camera-facing layer quads: the facing sprite (a glowing disc or flame in tinted copies, 82, 95,
// 128, 140, one drawing and four updates), the glow cross with its four light rays (71) and the
// tinted veil filling the screen (72). Every update first turns layers 0 and 1 to the camera.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

constexpr int32_t kSpriteTurn = 360;
constexpr int32_t kShapeAt = 10;
constexpr int32_t kWobbleAt = 8;

void ClampAlpha(PrimLayer& layer) {
  layer.alpha = static_cast<int16_t>(std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha));
}

void TurnSpin(PrimLayer& layer, int32_t turn) { layer.spin = static_cast<int16_t>(EffectDegree(layer.spin + turn)); }

// The sprite stands at the master's ground position at the layer's fixed height.
void FollowOnGround(const CEffectPrim& prim, PrimLayer& layer) {
  layer.points[1] = layer.points[7];
  layer.points[0] = prim.m_pos.x;
  layer.points[2] = prim.m_pos.z;
}

// --- the facing sprite ---

FacingCorners SpriteCorners(const CEffectPrim& prim, const PrimLayer& layer) {
  const int32_t a = layer.spin;
  const float r = layer.scale * (1.0f + 0.05f * EffectSin(ReducedDegree(layer.values[kWobbleAt])));
  int32_t angles[4];
  SpriteShapeAngles(a, ClampToInt32(layer.values[kShapeAt]), angles);
  FacingCorners c;
  for (int32_t i = 0; i < 4; ++i) c.p[i] = {r * EffectCos(angles[i]), 0.0f, r * EffectSin(angles[i])};
  const int32_t variant = static_cast<int8_t>(layer.bytes[2]);
  constexpr int32_t kShiftedVariant = 3, kDeepVariantsFrom = 17;
  for (CVec3& p : c.p) {
    if (variant == kShiftedVariant) p = p + CVec3{3.1f, 0.0f, 6.0f};
    if (variant >= kDeepVariantsFrom) p.z += 6.0f;
  }
  TurnToCamera(prim, c);
  const CVec3 centre{layer.points[0], layer.points[1], layer.points[2]};
  for (CVec3& p : c.p) p = p + centre;
  return c;
}

void DrawSprite(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view) {
  const PrimTableRow* chain = FindPrimTableRow(PrimTable::kSpriteChain, static_cast<int8_t>(layer.bytes[2]));
  if (!chain) return;
  const FacingCorners c = SpriteCorners(prim, layer);
  const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
  for (int32_t i = 0; i < chain->count; ++i) {
    const PrimTableRow* row = FindPrimTableRow(PrimTable::kSpriteRow, static_cast<int32_t>(chain->values[i]));
    if (!row || row->count < 6) continue;
    const PrimColour colour{static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                            static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]),
                            static_cast<int32_t>(row->values[5])};
    const bool natural = row->values[4] == 1;
    EmitWholeQuad(prim, count, alpha, c.p[natural ? 0 : 1], c.p[natural ? 1 : 0], c.p[natural ? 2 : 3],
                  c.p[natural ? 3 : 2], view, colour, true, layer.bytes[0]);
  }
}

void RenderFacingSprite(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1 && layer.alpha >= 1) DrawSprite(prim, layer, count, view);
  }
}

// Type 82's alpha program over its first 300 ticks, by its kind m.
void RunAlphaProgram(PrimLayer& layer, int32_t n, int32_t m) {
  if (m == 1 || m == 3) {
    if (n < 200) {
      AddAlphaUpTo(layer, 10, 220);
    } else {
      FadeAlpha(layer, 5);
    }
  } else if (m == 22) {
    AddAlphaUpTo(layer, 10, 220);
  } else if (m == 0) {
    AddAlpha(layer, 1);
  } else if (m == 20) {
    AddAlphaUpTo(layer, 5, 200);
  } else if (m >= 16 && m <= 18) {
    layer.alpha = 100;
  } else if (m >= 10 && m <= 12) {
    layer.alpha = 150;
  } else if (m == 14) {
    layer.alpha = 50;
  } else if (m >= 10) {
    layer.alpha = 250;
  }
}

void SpinByKind(PrimLayer& layer, int32_t n, int32_t m) {
  const auto among = [m](std::initializer_list<int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), m) != kinds.end();
  };
  if (among({16, 17, 11, 12})) {
    if (n % 2 == 0) TurnSpin(layer, -1);
  } else if (among({10, 13, 14, 15, 19})) {
    if (n % 2 == 0) TurnSpin(layer, 1);
  } else if (m != 18 && m < 20 && n > 300 && layer.alpha > 0) {
    // The kinds that do not spin fade once their program is over.
    AddAlpha(layer, -1);
  }
}

bool UpdateFacingSpriteProgram(CEffectPrim& prim) {
  constexpr int32_t kProgramTicks = 300, kGrowingKind = 2, kWobblingBelow = 30;
  FaceTheCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t n = AdvanceCounter(layer);
  const int32_t m = static_cast<int8_t>(layer.bytes[4]);
  if (n < kProgramTicks) RunAlphaProgram(layer, n, m);
  if (m == kGrowingKind && n > 40) {
    AddAlpha(layer, n < 62 ? 8 : -8);
    if (layer.alpha > 0) layer.scale += 0.7f;
  }
  SpinByKind(layer, n, m);
  ClampAlpha(layer);
  if (m < kWobblingBelow) {
    layer.values[kWobbleAt] += 2;
    if (layer.values[kWobbleAt] >= kSpriteTurn) layer.values[kWobbleAt] -= kSpriteTurn;
  }
  FollowOnGround(prim, layer);
  return true;
}

bool StepRisingSprite95(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t n = AdvanceCounter(layer);
  if (layer.values[kWobbleAt] >= kSpriteTurn) layer.values[kWobbleAt] -= kSpriteTurn;
  if (n > 30) {
    FadeAlpha(layer, 3);
  } else {
    AddAlphaUpTo(layer, 10, kPrimMostAlpha);
  }
  layer.points[1] = layer.points[7];
  return true;
}

// The next flipbook frame; false when it ran past the last.
bool NextFrame(const CEffectPrim& prim, PrimLayer& layer) {
  const int32_t next = layer.bytes[0] + 1;
  if (next < prim.m_texCount && next <= 0xFF) {
    layer.bytes[0] = static_cast<uint8_t>(next);
    return true;
  }
  return false;
}

bool StepTorch128(CEffectPrim& prim) {
  FaceTheCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t n = AdvanceCounter(layer);
  if (n % (layer.bytes[4] != 0 ? 6 : 8) == 0 && !NextFrame(prim, layer)) layer.bytes[0] = 0;
  ClampAlpha(layer);
  FollowOnGround(prim, layer);
  return true;
}

bool UpdateFacingSpriteFlipbook(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n % 3 == 0 && !NextFrame(prim, layer)) {
      layer.bytes[0] = static_cast<uint8_t>(std::clamp(prim.m_texCount - 1, 0, 0xFF));
      AddAlpha(layer, -15);
    }
    ClampAlpha(layer);
  }
  return true;
}

// --- the glow cross ---

bool StepGlowCross(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    if (layer.alpha < kPrimMostAlpha) AddAlpha(layer, 1);
  }
  return true;
}

void EmitTurned(CEffectPrim& prim, int32_t& count, int32_t alpha, FacingCorners c, const CMatrix& view,
                const PrimColour& colour, int32_t texIndex) {
  TurnToCamera(prim, c);
  EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, false, texIndex);
}

void DrawCross(CEffectPrim& prim, const PrimLayer& layer, int32_t& count, const CMatrix& view, int32_t c) {
  const float s = layer.scale, t = s + 100;
  const auto at = [](float x, float z) { return CVec3{x, 0.0f, z}; };
  const FacingCorners square[4] = {{{at(0, 0), at(0, s), at(s, s), at(s, 0)}},
                                   {{at(0, 0), at(0, -s), at(s, -s), at(s, 0)}},
                                   {{at(0, 0), at(0, s), at(-s, s), at(-s, 0)}},
                                   {{at(0, 0), at(0, -s), at(-s, -s), at(-s, 0)}}};
  const FacingCorners rays[4] = {{{at(s, -s), at(t, -s), at(t, t), at(s, t)}},
                                 {{at(s, s), at(s, t), at(-t, t), at(-t, s)}},
                                 {{at(-s, s), at(-t, s), at(-t, -t), at(-s, -t)}},
                                 {{at(-s, -s), at(-s, -t), at(t, -t), at(t, -s)}}};
  const PrimColour colour{c, c, c, 1, 0};
  const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
  for (const FacingCorners& q : square) EmitTurned(prim, count, alpha, q, view, colour, 0);
  for (const FacingCorners& q : rays) EmitTurned(prim, count, alpha, q, view, colour, 1);
}

void RenderGlowCross(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kDim = 10, kBright = 30;
  int32_t c = kDim;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    // A bright layer brightens the layers drawn after it too.
    if (layer.bytes[0] == 1) c = kBright;
    DrawCross(prim, layer, count, view, c);
  }
}

// --- the veil ---

constexpr int32_t kVeilColourAt = 10;

bool UpdateVeil(CEffectPrim& prim) {
  constexpr float kCell = 30;
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (layer.size >= kCell) layer.size -= kCell;
    if (layer.bytes[kVeilColourAt] == 1) {
      if (n < 10 && layer.alpha <= 45) AddAlpha(layer, 10);
      if (n > 65 && layer.alpha >= 10) AddAlpha(layer, -10);
    } else if (layer.alpha <= 45) {
      AddAlpha(layer, 5);
    }
  }
  return true;
}

void RenderVeil(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kVeilColour, layer.bytes[kVeilColourAt]);
    const PrimColour colour =
        row && row->count >= 3 ? PrimColour{static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                                            static_cast<int32_t>(row->values[2]), 1, 0}
                               : PrimColour{255, 255, 255, 1, 0};
    const float d = layer.size, s = layer.scale;
    const int32_t alpha = std::min<int32_t>(layer.alpha, kPrimMostAlpha);
    for (int32_t x0 = -150; x0 <= 120; x0 += 30) {
      for (int32_t z0 = -90; z0 <= 60; z0 += 30) {
        const float x = static_cast<float>(x0) + d, z = static_cast<float>(z0) + d;
        const FacingCorners q{{CVec3{x, -10, z}, CVec3{x + s, -10, z}, CVec3{x + s, -10, z + s}, CVec3{x, -10, z + s}}};
        EmitTurned(prim, count, alpha, q, view, colour, 0);
      }
    }
  }
}

}  // namespace

REGISTER_PRIM_TYPE(71, StepGlowCross, RenderGlowCross, kPrimDraws);
REGISTER_PRIM_TYPE(72, UpdateVeil, RenderVeil, kPrimDraws);
REGISTER_PRIM_TYPE(82, UpdateFacingSpriteProgram, RenderFacingSprite, kPrimDraws);
REGISTER_PRIM_TYPE(95, StepRisingSprite95, RenderFacingSprite, kPrimDraws);
REGISTER_PRIM_TYPE(128, StepTorch128, RenderFacingSprite, kPrimDraws);
REGISTER_PRIM_TYPE(140, UpdateFacingSpriteFlipbook, RenderFacingSprite, kPrimDraws);
