// Single shapes, one a layer: glows that hop along in a half sine arc (94), a glow that rises and
// drifts while above the ground (96), pairs of thin light wedges fanning out and growing (89), a
// square standing upright at the target across the caster's line (98) and part of a sphere's shell
// turned with the owner's facing (104).
#include <algorithm>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/primwander.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kGlowAt = 6;  // points 6..8: the glow's place round the primitive
constexpr int32_t kGlowTurn = 45;

int32_t GlowAlpha(const PrimLayer& layer) { return std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha); }

// The camera-facing glow of the layer at its place; false when the glow is under the ground and
// only glows above it are drawn.
bool EmitGlow(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, const CMatrix& view, const PrimColour& colour,
              bool aboveOnly) {
  const FacingCorners q = FacingSquare(prim, layer.scale, kGlowTurn);
  const CVec3 centre = LayerPoint(layer, kGlowAt);
  if (aboveOnly && !(centre.y + q.p[0].y <= 0)) return false;
  EmitWholeQuad(prim, count, GlowAlpha(layer), centre + q.p[0], centre + q.p[1], centre + q.p[2], centre + q.p[3], view,
                colour);
  return true;
}

// --- 94: hopping glows ---

constexpr int32_t kHopTicks = 90, kHopRiseUntil = 25, kHopFadeAfter = 70;
constexpr float kHopHeight = 50;

bool StepHoppingGlows(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.counter < 0) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= kHopTicks) {
      layer.points[6] += EffectCos(layer.phase) * layer.size;
      layer.points[8] += EffectSin(layer.phase) * layer.size;
      layer.points[7] = layer.points[1] - kHopHeight * layer.size * EffectSin(2 * n % 360);
    }
    if (n <= kHopRiseUntil) AddAlpha(layer, 2);
    if (n > kHopFadeAfter) FadeAlpha(layer, 1);
    if (layer.alpha < 0) layer.alpha = 0;
  }
  return true;
}

void RenderGlow(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1) EmitGlow(prim, count, layer, view, {255, 255, 255, 1, 0}, false);
  }
}

// --- 96: the rising glow ---

constexpr int32_t kRiseBrightUntil = 30;
constexpr float kRiseDrift = 0.03f;

bool UpdateRisingGlow(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.counter < 0) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n < kRiseBrightUntil) {
      AddAlpha(layer, 5);
    } else {
      FadeAlpha(layer, 2);
    }
    if (layer.alpha < 0) layer.alpha = 0;
    WanderAngle(layer.values[0], layer.values[1], 3, 2);
    WanderAngle(layer.values[2], layer.values[3], 3, 2);
    if (layer.points[7] < 0) {
      layer.points[6] += kRiseDrift * DegreeSin(layer.values[0]);
      layer.points[8] += kRiseDrift * DegreeSin(layer.values[2]);
    }
    layer.points[7] -= layer.size;
  }
  return true;
}

void RenderTintedGlow(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    PrimColour colour;
    if (FindPrimColour(PrimTable::kGlowTint, layer.bytes[0], colour)) EmitGlow(prim, count, layer, view, colour, true);
  }
}

// --- 89: light wedges ---

constexpr int32_t kWedgeKindAt = 4;

int32_t WedgeKind(const PrimLayer& layer) { return ClampToInt32(layer.values[kWedgeKindAt]); }

bool StepLightWedges(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    // rise until tick 10, fall from, fall, growth added, growth factor
    const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kWedgeGrowth, WedgeKind(layer));
    if (!row || row->count < 5) continue;
    if (n <= 10) AddAlpha(layer, static_cast<int32_t>(row->values[0]));
    if (n >= static_cast<int32_t>(row->values[1])) FadeAlpha(layer, static_cast<int32_t>(row->values[2]));
    layer.scale = layer.scale * row->values[4] + row->values[3];
  }
  return true;
}

void RenderLightWedges(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const int32_t kind = WedgeKind(layer);
    const int32_t a = layer.phase, t = layer.code;
    const float r = layer.scale, h = layer.values[0];
    const auto rim = [&](int64_t b) {
      return CVec3{EffectCos(t) * EffectCos(b) * r, EffectSin(t) * EffectCos(b) * r + h, EffectSin(b) * r};
    };
    const CVec3 centre{0, h, 0};
    const PrimTable colours[2] = {PrimTable::kWedgeInner, PrimTable::kWedgeOuter};
    const PrimTableRow* widths = FindPrimTableRowOrDefault(PrimTable::kWedgeWidth, kind);
    for (int32_t w = 0; w < 2; ++w) {
      PrimColour colour;
      if (!widths || widths->count < 2 || !FindPrimColour(colours[w], kind, colour)) continue;
      const auto halfDegrees = static_cast<int64_t>(widths->values[w]);
      EmitWholeQuad(prim, count, GlowAlpha(layer), rim(int64_t{a} - halfDegrees), rim(int64_t{a} + halfDegrees), centre,
                    centre, view, colour);
    }
  }
}

// --- 98: the standing square ---

constexpr int32_t kSquareGrowsUntil = 50, kSquareBrightUntil = 5;

bool StepStandingSquare(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  const int32_t n = AdvanceCounter(layer);
  if (n < kSquareGrowsUntil) layer.scale += 0.1f;
  if (n <= kSquareBrightUntil) {
    AddAlpha(layer, 50);
  } else {
    FadeAlpha(layer, 3);
  }
  return true;
}

void RenderStandingSquare(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kCornerAngles[4] = {90, 180, 270, 0};
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const int32_t t = layer.phase;
    const float r = layer.scale;
    const CVec3 p = LayerPoint(layer, 0);
    CVec3 c[4];
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t b = kCornerAngles[i];
      c[i] = CVec3{EffectCos(t) * EffectCos(b) * r, EffectSin(b) * r, EffectSin(t) * EffectCos(b) * r} + p;
    }
    EmitWholeQuad(prim, count, GlowAlpha(layer), c[0], c[1], c[2], c[3], view, {60, 60, 255, 0, 0}, true);
  }
}

// --- 104: the shell ---

constexpr int32_t kShellBands = 10, kShellBand = 18, kShellBrightUntil = 50, kShellMostAlpha = 120;
constexpr float kShellSway = 5;

// The owner's facing turned round, 0..359; an owner that is no actor faces 0.
int32_t ShellFacing(const CEffectPrim& prim) {
  const CRenderObject* attached = prim.m_master ? prim.m_master->GetMaster() : nullptr;
  const EffectActor actor = EffectActor::Of(attached);
  return TurnedFacing(actor ? actor.Direction() : 0.0f, 180.0f);
}

bool StepShell(CEffectPrim& prim) {
  FollowMasterPos(prim);
  const int32_t facing = ShellFacing(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t before = layer.counter;
    AdvanceCounter(layer);
    layer.code = static_cast<int16_t>(facing);
    const int32_t m = EffectDegree(int64_t{facing} + 90);
    layer.points[3] = kShellSway * EffectCos(m);
    layer.points[5] = kShellSway * EffectSin(m);
    if (before < kShellBrightUntil) AddAlphaUpTo(layer, 5, kShellMostAlpha);
  }
  return true;
}

void RenderShell(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const float r = layer.scale, d = layer.size, ox = layer.points[3], oz = layer.points[5];
    const auto at = [&](int32_t phi, int32_t a) {
      return CVec3{EffectSin(phi) * r * EffectCos(a) + ox, EffectCos(phi) * r - d,
                   EffectSin(phi) * r * EffectSin(a) + oz};
    };
    for (int32_t band = 0; band < kShellBands; ++band) {
      const int32_t phi = band * kShellBand;
      WalkRingBand(
          layer, kBandOf10,
          [&](int32_t a, int32_t) {
            return BandPoint{at(phi, a), at(phi + kShellBand, a)};
          },
          [&](int32_t, const BandPoint& previous, const BandPoint& current) {
            EmitWholeQuad(prim, count, GlowAlpha(layer), previous.inner, current.inner, current.outer, previous.outer,
                          view, {250, 250, 255, 1, 0});
          });
    }
  }
}

}  // namespace

REGISTER_PRIM_TYPE(89, StepLightWedges, RenderLightWedges, kPrimDraws);
REGISTER_PRIM_TYPE(94, StepHoppingGlows, RenderGlow, kPrimDraws);
REGISTER_PRIM_TYPE(96, UpdateRisingGlow, RenderTintedGlow, kPrimDraws);
REGISTER_PRIM_TYPE(98, StepStandingSquare, RenderStandingSquare, kPrimDraws);
REGISTER_PRIM_TYPE(104, StepShell, RenderShell, kPrimFollowsMaster | kPrimDraws);
