// Single shapes of several layers' parts: a seven-coloured arc standing upright that turns while it
// fades in and out (93), an orb of ten nested camera-facing squares with a bright core (131), a
// turning, pulsing magic circle on the ground cells round the primitive (112) and a translucent
// cube that spins, bobs and breathes (114).
#include "effects/primitives/rainbow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "world/ground.h"
#include "world/world.h"

namespace {

// --- 93: the rainbow ---

constexpr int32_t kArcRiseTicks = 180, kArcTicks = 360, kArcMostAlpha = 250, kArcBands = 7;
constexpr float kArcBandWidth = 0.05f, kArcStretch = 2;

bool StepRainbow(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t before = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    if (before < kArcRiseTicks) {
      AddAlpha(layer, 1);
      TurnStart(layer, 1);
    } else if (n <= kArcTicks) {
      AddAlpha(layer, -1);
      TurnStart(layer, 1);
    }
    layer.alpha = static_cast<int16_t>(std::clamp<int32_t>(layer.alpha, 0, kArcMostAlpha));
    if (layer.phase >= kRingFullTurn) layer.phase = static_cast<int16_t>(layer.phase - kRingFullTurn);
  }
  return true;
}

void RenderRainbow(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float r = layer.scale;
    const float ct = EffectCos(layer.phase), st = EffectSin(layer.phase);
    for (int32_t k = 0; k < kArcBands; ++k) {
      PrimColour colour;
      if (!FindPrimColour(PrimTable::kRainbowBand, k, colour)) continue;
      const float f0 = 1 - kArcBandWidth * static_cast<float>(k), f1 = 1 - kArcBandWidth * static_cast<float>(k + 1);
      const auto at = [&](float f, int32_t b) {
        return CVec3{f * r * EffectCos(b) * ct, kArcStretch * f * r * EffectSin(b), f * r * EffectCos(b) * st};
      };
      WalkRingBand(
          layer, kArcOf20,
          [&](int32_t b, int32_t) {
            return BandPoint{at(f1, b), at(f0, b)};
          },
          [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
            prim.EmitVStripQuad(count, cell, layer.alpha, current.outer, current.inner, previous.inner, previous.outer,
                                view, colour.mode, colour.red, colour.green, colour.blue);
          });
    }
  }
}

// --- 131: the glow orb ---

constexpr int32_t kOrbSquares = 10, kOrbRiseUntil = 20, kOrbCoreFadesAfter = 100;
constexpr float kOrbRise = 13, kOrbFall = 5, kOrbGrowth = 1.01f;
constexpr uint8_t kOrbFollows = 1, kOrbWide = 2;
constexpr int32_t kOrbModeAt = 4;

bool UpdateGlowOrb(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  if (prim.m_layers[0].bytes[kOrbModeAt] == kOrbFollows) FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    float* alphas = layer.values;  // 1..10, the core last
    if (n < kOrbRiseUntil) {
      for (int32_t i = 1; i <= kOrbSquares; ++i) alphas[i] = std::min(alphas[i] + kOrbRise, 50.0f + 20.0f * i);
    } else {
      for (int32_t i = 1; i < kOrbSquares; ++i) alphas[i] = std::max(alphas[i] - kOrbFall, 0.0f);
      if (n > kOrbCoreFadesAfter) {
        alphas[kOrbSquares] -= kOrbFall;
        if (alphas[kOrbSquares] > 0) layer.scale *= kOrbGrowth;
        if (alphas[kOrbSquares] < 0) alphas[kOrbSquares] = 0;
      }
    }
    layer.scale *= kOrbGrowth;
  }
  return true;
}

void RenderGlowOrb(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const bool wide = layer.bytes[kOrbModeAt] == kOrbWide;
    const float spacing = wide ? 1.0f : 3.0f;
    const CVec3 lift{0, wide ? 40.0f : 30.0f, 0};
    for (int32_t i = kOrbSquares; i >= 1; --i) {
      if (!(layer.values[i] >= 1)) continue;
      const float s = layer.scale + static_cast<float>(kOrbSquares - i) * spacing;
      const FacingCorners q = FacingSquare(prim, s, 45, layer.values[0]);
      const PrimColour colour = i == kOrbSquares ? PrimColour{55, 55, 255, 0, 0} : PrimColour{5, 5, 255, 0, 0};
      const int32_t alpha = std::min(ClampToInt32(layer.values[i]), kPrimMostAlpha);
      EmitWholeQuad(prim, count, alpha, q.p[0] - lift, q.p[1] - lift, q.p[2] - lift, q.p[3] - lift, view, colour, false,
                    layer.bytes[0]);
    }
  }
}

// --- 112: the ground circle ---

constexpr const char* kGroundCircleTexture = "effect\\magic_target.tga";

bool StepGroundCircle(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    TurnStart(layer, 1);
    layer.size = 0.5f * EffectSin(layer.code) + 1.5f;
  }
  return true;
}

// The attribute cell (half a ground cell) under (x, z): the ground cell, then the half of it.
bool HalfCellUnder(const C3dGround15& ground, float x, float z, int32_t& column, int32_t& row) {
  const float size = ground.GetCellSize();
  constexpr float kMost = 1e6f;
  if (!(size > 0) || !(std::fabs(x) < kMost * size) || !(std::fabs(z) < kMost * size)) return false;
  ground.WorldToCell(x, z, column, row);
  const auto half = [size](float v) {
    return static_cast<int32_t>(std::floor(v / (size / 2)) - 2 * std::floor(v / size));
  };
  column = 2 * column + half(x);
  row = 2 * row + half(z);
  return true;
}

void RenderGroundCircle(CEffectPrim& prim, const CMatrix& view) {
  CWorld* world = SceneWorld();
  C3dGround15* ground = world ? world->GetGround() : nullptr;
  if (!ground) return;
  int32_t column = 0, row = 0;
  if (!HalfCellUnder(*ground, prim.m_pos.x, prim.m_pos.z, column, row)) return;
  CTextureCache* cache = InstanceCTextureCache();
  CTexture* texture = cache ? cache->GetTexture(kGroundCircleTexture, 0, 0) : nullptr;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    PaintGroundCircle(layer, column, row, [&](int32_t x, int32_t y, uint32_t colour, const float(&uv)[4][2]) {
      ground->RenderCellQuad(view, x, y, colour, texture, uv);
    });
  }
}

// --- 114: the spinning cube ---

constexpr int32_t kCubeMostAlpha = 140;
constexpr float kCubeBob = 2;

bool StepSpinningCube(CEffectPrim& prim) {
  FollowMasterPos(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.alpha < kCubeMostAlpha) AddAlpha(layer, 2);
  layer.phase = static_cast<int16_t>(EffectDegree(int64_t{layer.phase} + 1));
  TurnStart(layer, 1);
  return true;
}

void RenderSpinningCube(CEffectPrim& prim, const CMatrix& view) {
  // The faces by corner: 0..3 the upper ring, 4..7 the lower, with each face's blue.
  struct Face {
    int32_t corners[4];
    int32_t blue;
  };
  constexpr Face kFaces[6] = {{{0, 1, 2, 3}, 250}, {{0, 1, 5, 4}, 220}, {{1, 2, 6, 5}, 190},
                              {{2, 3, 7, 6}, 130}, {{3, 0, 4, 7}, 160}, {{4, 5, 6, 7}, 250}};
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t theta = layer.code;
    const float r = (EffectSin(layer.phase) + 1) * layer.scale * 0.1f + layer.scale * 0.8f;
    const float y1 = layer.values[0] + kCubeBob * EffectSin(theta), y2 = y1 - layer.scale;
    CVec3 c[8];
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t b = EffectDegree(int64_t{theta} + 90 * k);
      c[k] = {r * EffectCos(b), y1, r * EffectSin(b)};
      c[k + 4] = {c[k].x, y2, c[k].z};
      StoreLayerPoint(layer, 3 * k, c[k]);
    }
    const int32_t tint = layer.bytes[0];
    const int32_t alpha = std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha);
    for (const Face& face : kFaces) {
      EmitWholeQuad(prim, count, alpha, c[face.corners[0]], c[face.corners[1]], c[face.corners[2]], c[face.corners[3]],
                    view, {tint, tint, face.blue, 0, 0});
    }
  }
}

}  // namespace

REGISTER_PRIM_TYPE(93, StepRainbow, RenderRainbow, kPrimDraws);
REGISTER_PRIM_TYPE(112, StepGroundCircle, RenderGroundCircle, kPrimDraws);
REGISTER_PRIM_TYPE(114, StepSpinningCube, RenderSpinningCube, kPrimDraws);
REGISTER_PRIM_TYPE(131, UpdateGlowOrb, RenderGlowOrb, kPrimFollowsMaster | kPrimDraws);
