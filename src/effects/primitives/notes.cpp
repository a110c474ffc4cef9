// Steered notes, bobbing notes and falling shards: pairs of music notes that fly off toward a
// target and steer left and right as they go (155, and 170, any way and longer), one note bobbing
// over the caster with a shimmering outline (156), and shards raining round the caster that fade
// where they land (157). All are small squares facing the camera.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {
namespace steerednotes {

constexpr float kTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr int32_t kDiagonals[4] = {45, 135, 225, 315};
constexpr int32_t kFrontKind = 1;

float SinOf(float degrees) { return EffectSin(ReducedDegree(degrees)); }
float CosOf(float degrees) { return EffectCos(ReducedDegree(degrees)); }

FacingCorners MovedBy(FacingCorners c, const CVec3& by) {
  for (CVec3& p : c.p) p = p + by;
  return c;
}

// --- steered notes (155, 170) ---

struct NoteRule {
  int32_t rise, hold;  // the alphas rise while n is below `rise` and fall once it passes `hold`
  bool anyWay;         // 170: a new heading anywhere round the base, 155: within 45 of it
};

// One steering step of the pair (target b, angle a) by sigma; true when a new target is due.
bool SteerStep(float& a, float b, float sigma) {
  const float d = a - b;
  if (d >= 0.0f && d < kHalfTurn) {
    a -= sigma;
    return a <= b;
  }
  if (d >= -kHalfTurn) {
    a += sigma;
    return a >= b;
  }
  a -= sigma;
  return a <= b - kTurn || !std::isfinite(a);
}

void SteerNote(PrimLayer& layer, int32_t first, const NoteRule& rule) {
  const int32_t base = first, headingTarget = first + 1, heading = first + 2, pitchTarget = first + 3,
                pitch = first + 4;
  constexpr float kHeadingStep = 2.0f, kPitchStep = 1.0f;
  constexpr int32_t kPitchBase = 175, kPitchSpread = 11, kNarrowSpread = 91, kNarrowBack = 45;
  if (SteerStep(layer.values[heading], layer.values[headingTarget], kHeadingStep)) {
    layer.values[headingTarget] = rule.anyWay
                                      ? layer.values[base] + static_cast<float>(Rand() % 360)
                                      : layer.values[base] - kNarrowBack + static_cast<float>(Rand() % kNarrowSpread);
  }
  if (SteerStep(layer.values[pitch], layer.values[pitchTarget], kPitchStep)) {
    layer.values[pitchTarget] = static_cast<float>(kPitchBase + Rand() % kPitchSpread);
  }
}

void WrapNoteAngles(PrimLayer& layer) {
  constexpr int32_t kAngles = 10;
  for (int32_t i = 0; i < kAngles; ++i) {
    float& v = layer.values[i];
    if (v < 0.0f) v += kTurn;
    if (v >= kTurn) v -= kTurn;
    if (!std::isfinite(v)) v = 0.0f;
  }
}

constexpr int32_t kAlphaA = 12, kAlphaB = 13;
constexpr float kNoteRise = 25.0f, kNoteFade = 3.0f, kNoteMostAlpha = 255.0f;

void StepNoteAlpha(PrimLayer& layer, float& alpha, int32_t n, const NoteRule& rule) {
  if (n < rule.rise) {
    alpha += kNoteRise;
    if (alpha >= kNoteMostAlpha) alpha = kNoteMostAlpha;
  } else if (n > rule.hold) {
    alpha -= kNoteFade;
    if (alpha < 0.0f) {
      alpha = 0.0f;
      layer.active = 0;
    }
  }
}

bool StepNotes(CEffectPrim& prim, const NoteRule& rule) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    SteerNote(layer, 0, rule);
    SteerNote(layer, 5, rule);
    WrapNoteAngles(layer);
    StepNoteAlpha(layer, layer.values[kAlphaA], n, rule);
    StepNoteAlpha(layer, layer.values[kAlphaB], n, rule);
    const float f = layer.size;
    layer.points[6] += CosOf(layer.values[2]) * f;
    layer.points[8] += SinOf(layer.values[2]) * f;
    layer.points[7] -= SinOf(layer.values[4]) * f;
    layer.points[0] += CosOf(layer.values[7]) * f;
    layer.points[2] += SinOf(layer.values[7]) * f;
    layer.points[1] += SinOf(layer.values[9]) * f;
  }
  return true;
}

bool StepNarrowNotes(CEffectPrim& prim) { return StepNotes(prim, {10, 20, false}); }
bool StepWideNotes(CEffectPrim& prim) { return StepNotes(prim, {50, 60, true}); }

// A note's quads: the rows of its style (1, 2, or 0 for every other), each a colour, a blend mode
// and the divisor of the note's alpha.
constexpr int32_t kStyleKey = 10, kMostNoteQuads = 2;

int32_t NoteStyleOf(uint8_t style) { return style == 1 || style == 2 ? style : 0; }

void DrawNote(CEffectPrim& prim, int32_t& count, const FacingCorners& square, const CVec3& at, float alphaValue,
              int32_t style, const CMatrix& view) {
  const int32_t alpha = std::max(0, ClampToInt32(alphaValue));
  const FacingCorners c = MovedBy(square, at);
  for (int32_t q = 0; q < kMostNoteQuads; ++q) {
    const PrimTableRow* row = FindPrimTableRow(PrimTable::kNoteQuad, style * kStyleKey + q);
    if (!row || row->count < 5) break;
    const PrimColour colour{static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                            static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]), kFrontKind};
    const int32_t divisor = std::max(1, static_cast<int32_t>(row->values[4]));
    EmitWholeQuad(prim, count, alpha / divisor, c.p[0], c.p[1], c.p[2], c.p[3], view, colour);
  }
}

void DrawNotes(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const FacingCorners square = FacingCornersAt(prim, kDiagonals, layer.scale, 0.0f);
    const int32_t style = NoteStyleOf(layer.bytes[0]);
    DrawNote(prim, count, square, LayerPoint(layer, 6), layer.values[kAlphaA], style, view);
    DrawNote(prim, count, square, LayerPoint(layer, 0), layer.values[kAlphaB], style, view);
  }
}

// --- bobbing note (156) ---

constexpr int32_t kPulseAt = 8;
constexpr float kBobLift = -6.0f, kBobReach = 3.0f;
constexpr int32_t kPulseStep = 5;
constexpr float kPulseShare = 0.05f;
constexpr int32_t kCornerTurn = 85, kCornerSpread = 16;
constexpr float kOutlineShift = 0.2f;
constexpr int32_t kAdditiveNoteKind = 2, kBlueOutlineKind = 1;

bool StepBobbingNote(CEffectPrim& prim) {
  FaceTheCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  AdvanceCounter(layer);
  float& pulse = layer.values[kPulseAt];
  pulse += static_cast<float>(kPulseStep);
  if (pulse >= kTurn) pulse -= kTurn;
  layer.code = static_cast<int16_t>(EffectDegree(layer.code + 1));
  layer.points[0] = prim.m_pos.x;
  layer.points[2] = prim.m_pos.z;
  layer.points[7] = prim.m_pos.y + kBobLift;
  layer.points[1] = layer.points[7] + kBobReach * EffectSin(layer.code);
  return true;
}

void DrawBobbingNote(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const uint8_t kind = prim.m_layers[0].bytes[1];
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    float& pulse = layer.values[kPulseAt];
    if (!(pulse >= 0.0f && pulse < kTurn)) pulse = 0.0f;
    const float w = layer.scale + kPulseShare * layer.scale * SinOf(pulse);
    int32_t angles[4] = {EffectDegree(layer.spin), 0, 0, 0};
    for (int32_t k = 1; k < 4; ++k) angles[k] = EffectDegree(angles[k - 1] + kCornerTurn + Rand() % kCornerSpread);
    const FacingCorners c = MovedBy(FacingCornersAt(prim, angles, w, 0.0f), LayerPoint(layer, 0));
    const int32_t tex = layer.bytes[0];
    const PrimColour note{255, 255, 255, kind == kAdditiveNoteKind ? 0 : 1, 0};
    EmitWholeQuad(prim, count, layer.alpha, c.p[1], c.p[0], c.p[3], c.p[2], view, note, true, tex);
    const PrimColour outline = kind == kBlueOutlineKind ? PrimColour{5, 5, 255, 0, 0} : PrimColour{255, 255, 255, 0, 0};
    const CVec3 shifts[4] = {
        {kOutlineShift, 0, 0}, {-kOutlineShift, 0, 0}, {0, 0, kOutlineShift}, {0, 0, -kOutlineShift}};
    for (const CVec3& shift : shifts) {
      const FacingCorners o = MovedBy(c, shift);
      EmitWholeQuad(prim, count, layer.alpha / 2, o.p[1], o.p[0], o.p[3], o.p[2], view, outline, true, tex);
    }
  }
}

// --- falling shards (157) ---

constexpr int32_t kShardRiseTicks = 10, kShardRise = 25, kShardFade = 15;
constexpr int32_t kShardDistanceAt = 0;
constexpr float kShardHaloGrowth = 1.1f;

bool StepShards(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    if (AdvanceCounter(layer) < kShardRiseTicks) AddAlphaUpTo(layer, kShardRise, kPrimMostAlpha);
    if (layer.points[1] < 0.0f) {
      layer.points[1] += layer.size;
    } else {
      AddAlpha(layer, -kShardFade);
    }
    layer.points[0] = EffectCos(layer.spin) * layer.values[kShardDistanceAt];
    layer.points[2] = EffectSin(layer.spin) * layer.values[kShardDistanceAt];
    if (layer.alpha < 0) {
      layer.alpha = 0;
      layer.active = 0;
    }
  }
  return true;
}

void DrawShards(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t alpha = std::max<int32_t>(0, layer.alpha);
    FacingCorners square = FacingCornersAt(prim, kDiagonals, layer.scale, 0.0f);
    const CVec3 at = LayerPoint(layer, 0);
    PrimColour colour;
    if (FindPrimColour(PrimTable::kShardColour, layer.bytes[0], colour)) {
      const FacingCorners c = MovedBy(square, at);
      EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour);
    }
    for (CVec3& p : square.p) p = p * kShardHaloGrowth;
    const FacingCorners halo = MovedBy(square, at);
    EmitWholeQuad(prim, count, alpha, halo.p[0], halo.p[1], halo.p[2], halo.p[3], view, {255, 1, 1, 0, kFrontKind});
  }
}

}  // namespace steerednotes
}  // namespace

REGISTER_PRIM_TYPE(155, steerednotes::StepNarrowNotes, steerednotes::DrawNotes, kPrimDraws);
REGISTER_PRIM_TYPE(156, steerednotes::StepBobbingNote, steerednotes::DrawBobbingNote, kPrimDraws);
REGISTER_PRIM_TYPE(157, steerednotes::StepShards, steerednotes::DrawShards, kPrimDraws);
REGISTER_PRIM_TYPE(170, steerednotes::StepWideNotes, steerednotes::DrawNotes, kPrimDraws);
