// Tiles and camera-facing quads: ground tiles that spin and animate (143) or cross-fade between
// two textures (148), twin wedges pointing at a target (154), unrolling banners above the caster
// (141), snow flakes flying at a target with a trail (134), a column of squares spiralling upward
// (136) and a pulsing glow round a tree (160). Colours are rows of the primitive tables.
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
namespace groundtiles {

constexpr int32_t kTurn = 360;
constexpr int32_t kQuarter = 90;
constexpr int32_t kHeightAt = 0, kFrameAt = 1, kStillAt = 2, kPulseAt = 8;
constexpr int32_t kAnchorHeightAt = 7;
constexpr float kPulseShare = 0.05f;
constexpr int32_t kBlendAdditive = 0, kBlendAlpha = 1;

void WrapAdd(int16_t& angle, int32_t turn) { angle = static_cast<int16_t>(EffectDegree(angle + turn)); }

void ClampAlpha(PrimLayer& layer) { layer.alpha = static_cast<int16_t>(std::clamp<int32_t>(layer.alpha, 0, 255)); }

// The anchor of a layer that rides on the master: its ground point, at its own height.
void AnchorOnMaster(const CEffectPrim& prim, PrimLayer& layer) {
  layer.points[1] = layer.points[kAnchorHeightAt];
  layer.points[0] = prim.m_pos.x;
  layer.points[2] = prim.m_pos.z;
}

// A pulse angle outside the turn starts again at 0 (stored).
float PulseSine(PrimLayer& layer) {
  float& pulse = layer.values[kPulseAt];
  if (!(pulse >= 0.0f && pulse < static_cast<float>(kTurn))) pulse = 0.0f;
  return EffectSin(static_cast<int64_t>(pulse));
}

// The four horizontal corners at angle a and its quarters, going the way `step` turns.
FacingCorners HorizontalCorners(int32_t a, int32_t step, float d, float height = 0.0f) {
  FacingCorners c;
  for (int32_t i = 0; i < 4; ++i) {
    const int64_t at = static_cast<int64_t>(a) + static_cast<int64_t>(step) * i;
    c.p[i] = {EffectCos(at) * d, height, EffectSin(at) * d};
  }
  return c;
}

FacingCorners Moved(FacingCorners c, const CVec3& by) {
  for (CVec3& p : c.p) p = p + by;
  return c;
}

// The texture frame within the list: -1 (none) for an empty list.
int32_t FrameWithin(const CEffectPrim& prim, float frame) {
  if (prim.m_texCount <= 0) return -1;
  const int32_t index = ClampToInt32(frame);
  return index >= 0 ? index % prim.m_texCount : 0;
}

// --- ground tiles (143, 148) ---

bool StepSpinningTile(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (layer.values[kStillAt] == 0.0f) {
      WrapAdd(layer.code, 6);
      WrapAdd(layer.phase, 3);
    }
    float& frame = layer.values[kFrameAt];
    if (n % 4 == 0) frame += 1.0f;
    const auto count = static_cast<float>(prim.m_texCount);
    if (frame >= count) frame -= count;
    if (!(frame >= 0.0f && frame < count)) frame = 0.0f;
  }
  return true;
}

bool StepFadingTile(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1) AdvanceCounter(layer);
  }
  return true;
}

// The tile breathes between 0.8 and 1.0 of its size with the wobble angle.
FacingCorners TileCorners(const PrimLayer& layer) {
  const double size = layer.scale;
  const auto q = static_cast<float>((static_cast<double>(EffectSin(layer.phase)) + 1.0) * 0.1 * size + 0.8 * size);
  return HorizontalCorners(layer.code, kQuarter, q, layer.values[kHeightAt]);
}

void EmitTile(CEffectPrim& prim, int32_t& count, const FacingCorners& c, int32_t alpha, int32_t mode, int32_t tex,
              const CMatrix& view) {
  EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, {255, 255, 255, mode, 0}, false, tex);
}

void DrawSpinningTile(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t mode = layer.values[kStillAt] == 1.0f ? kBlendAlpha : kBlendAdditive;
    EmitTile(prim, count, TileCorners(layer), layer.alpha, mode, FrameWithin(prim, layer.values[kFrameAt]), view);
  }
}

// The first texture's alpha: a triangle wave of 128 ticks up and 128 down.
int32_t CrossFade(int32_t counter) {
  const int32_t m = ((counter % 256) + 256) % 256;
  return 2 * m <= 255 ? 2 * m : 511 - 2 * m;
}

void DrawFadingTile(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const FacingCorners c = TileCorners(layer);
    const int32_t first = CrossFade(layer.counter);
    EmitTile(prim, count, c, first, kBlendAlpha, 0, view);
    EmitTile(prim, count, c, 255 - first, kBlendAlpha, 1, view);
  }
}

// --- target wedges (154) ---

constexpr int32_t kWedgeLengthAt = 0;
constexpr int32_t kWedgeSplay = 25;
constexpr float kWedgeLift = -6.0f;

bool StepTargetWedges(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t old = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    if (old < 15) {
      AddAlphaUpTo(layer, 13, kPrimMostAlpha);
    } else if (n > 20) {
      AddAlpha(layer, -3);
      if (layer.alpha < 0) {
        layer.alpha = 0;
        layer.active = 0;
      }
    }
  }
  return true;
}

void DrawTargetWedges(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kTargetWedge, layer.bytes[0]);
    if (!row || row->count < 6) continue;
    const PrimColour glow{static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                          static_cast<int32_t>(row->values[2]), kBlendAlpha, 1};
    const PrimColour core{static_cast<int32_t>(row->values[3]), static_cast<int32_t>(row->values[4]),
                          static_cast<int32_t>(row->values[5]), kBlendAdditive, 1};
    for (const int32_t side : {-kWedgeSplay, kWedgeSplay}) {
      const int32_t d = layer.phase + side;
      const CVec3 p = HeadingOf(d) * layer.values[kWedgeLengthAt];
      const CVec3 q = p + HeadingOf(d - kQuarter) * layer.size;
      const CVec3 tip{0.0f, kWedgeLift, 0.0f};
      const CVec3 c2{q.x, kWedgeLift, q.z}, c3{p.x, kWedgeLift, p.z};
      EmitWholeQuad(prim, count, layer.alpha / 4, tip, c2, c3, tip, view, glow);
      EmitWholeQuad(prim, count, layer.alpha, tip, c2, c3, tip, view, core);
    }
  }
}

// --- unrolling banners (141) ---

constexpr int32_t kBannerMostUnroll = 100;

bool StepBanners(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    if (AdvanceCounter(layer) > 0) {
      layer.code = static_cast<int16_t>(layer.code + 5);
      if (layer.code > kBannerMostUnroll) {
        layer.code = kBannerMostUnroll;
        AddAlpha(layer, -2);
      }
    }
    ClampAlpha(layer);
    AnchorOnMaster(prim, layer);
  }
  return true;
}

void DrawBanners(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimColour colour{100, 100, 255, kBlendAdditive, 1};
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const float length = layer.scale;
    const int32_t a = layer.spin;
    const CVec3 e = HeadingOf(a), left = HeadingOf(a - kQuarter) * (0.5f * length),
                right = HeadingOf(a + kQuarter) * (0.5f * length);
    const float nearEdge = length * (1.0f - static_cast<float>(layer.code) / 50.0f);
    FacingCorners c{{e * nearEdge + left, e * nearEdge + right, e * length + right, e * length + left}};
    TurnToCamera(prim, c);
    c = Moved(c, LayerPoint(layer, 0));
    EmitWholeQuad(prim, count, layer.alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, true, layer.bytes[0]);
  }
}

// --- snow flakes (134) ---

constexpr int32_t kFlakeColourAt = 2, kFlakeDivisorAt = 5;
constexpr int32_t kFlakeCopies = 5;
constexpr float kFlakeLift = -12.0f;

bool StepFlakes(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    WrapAdd(layer.spin, 1);
    if (n < 10) AddAlpha(layer, 25);
    if (n > 40) AddAlpha(layer, -5);
    ClampAlpha(layer);
  }
  return true;
}

void DrawFlakes(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimLayer& lead = prim.m_layers[0];
  PrimColour colour{0, 0, 0, kBlendAdditive, 0};
  if (!FindPrimColour(PrimTable::kFlakeColour, lead.bytes[kFlakeColourAt], colour)) return;
  const int32_t divisor = lead.bytes[kFlakeDivisorAt];
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const float d = layer.scale * (1.0f + kPulseShare * PulseSine(layer));
    FacingCorners c = HorizontalCorners(layer.spin, -kQuarter, d);
    TurnToCamera(prim, c);
    const float dist = std::hypot(layer.points[0] - prim.m_pos.x, layer.points[2] - prim.m_pos.z);
    // A divisor of 0 holds the flake at the caster.
    const float perTick = divisor > 0 ? dist / static_cast<float>(divisor) : 0.0f;
    for (int32_t i = 0; i < kFlakeCopies; ++i) {
      const float t = std::max(0.0f, perTick * static_cast<float>(layer.counter) - 2.0f * static_cast<float>(i));
      const CVec3 at{prim.m_pos.x + EffectCos(layer.phase) * t, prim.m_pos.y + kFlakeLift,
                     prim.m_pos.z + EffectSin(layer.phase) * t};
      const int32_t alpha = i == 0 ? layer.alpha : std::max(0, layer.alpha - 20 * (5 + i));
      const FacingCorners m = Moved(c, at);
      EmitWholeQuad(prim, count, alpha, m.p[1], m.p[0], m.p[3], m.p[2], view, colour, true, layer.bytes[0]);
    }
  }
}

// --- spiral column (136) ---

constexpr int32_t kHelixSquares = 36;
constexpr int32_t kHelixStep = 45;
constexpr float kHelixRadius = 10.0f, kHelixRise = -2.0f;

bool StepSpiralColumn(CEffectPrim& prim) {
  FaceTheCamera(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t old = layer.counter;
    const int32_t n = AdvanceCounter(layer);
    if (old >= 0) WrapAdd(layer.spin, -10);
    if (old == 0) {
      layer.code = static_cast<int16_t>(Rand() % kTurn);
    } else if (n <= 10) {
      AddAlpha(layer, 10);
    } else if (n > 100) {
      AddAlpha(layer, -1);
      if (layer.alpha < 0) {
        layer.alpha = 0;
        layer.active = 0;
      }
    }
  }
  return true;
}

void EmitHelix(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, float w, const PrimColour& colour,
               const CMatrix& view) {
  FacingCorners c = HorizontalCorners(layer.spin, kQuarter, w);
  TurnToCamera(prim, c);
  c = Moved(c, LayerPoint(layer, 0));
  for (int32_t i = 0; i < kHelixSquares; ++i) {
    const auto theta = static_cast<int16_t>(kHelixStep * i + static_cast<int16_t>(layer.counter));
    const CVec3 by{kHelixRadius * EffectCos(theta), kHelixRise * static_cast<float>(i),
                   kHelixRadius * EffectSin(theta)};
    const FacingCorners m = Moved(c, by);
    EmitWholeQuad(prim, count, layer.alpha, m.p[0], m.p[1], m.p[2], m.p[3], view, colour, true, layer.bytes[0]);
  }
}

void DrawSpiralColumn(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const float pulse = PulseSine(layer);
    EmitHelix(prim, count, layer, layer.scale * (1.0f + kPulseShare * pulse), {55, 55, 255, kBlendAlpha, 0}, view);
    EmitHelix(prim, count, layer, 2.0f * layer.scale + kPulseShare * layer.scale * pulse,
              {25, 25, 255, kBlendAdditive, 0}, view);
  }
}

// --- tree glow (160) ---

constexpr int32_t kGlowScriptKindAt = 4, kGlowModeAt = 2;
constexpr int32_t kBrightGlowKind = 31;
constexpr int32_t kGlowRiseTicks = 30;
constexpr int32_t kGlowMostSoftAlpha = 60;
// Rows of the glow table: mode times 100 plus pass times 10 plus the quad of the pass.
constexpr int32_t kGlowModeKey = 100, kGlowPassKey = 10, kGlowMostQuads = 2;

bool StepTreeGlow(CEffectPrim& prim) {
  FaceTheCamera(prim);
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  if (AdvanceCounter(layer) < kGlowRiseTicks) {
    if (layer.bytes[kGlowScriptKindAt] == kBrightGlowKind) {
      AddAlpha(layer, 8);
    } else {
      AddAlphaUpTo(layer, 3, kGlowMostSoftAlpha);
    }
  }
  ClampAlpha(layer);
  float& pulse = layer.values[kPulseAt];
  pulse += 1.0f;
  if (!(pulse >= 0.0f && pulse < static_cast<float>(kTurn))) pulse = 0.0f;
  AnchorOnMaster(prim, layer);
  return true;
}

void DrawTreeGlow(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const float widths[2] = {layer.scale, layer.scale * (1.0f + kPulseShare * PulseSine(layer))};
    for (int32_t pass = 0; pass < 2; ++pass) {
      FacingCorners c = HorizontalCorners(layer.spin, -kQuarter, widths[pass]);
      const float back = std::max({c.p[0].z, c.p[1].z, c.p[2].z, c.p[3].z});
      for (CVec3& p : c.p) p.z -= back;
      TurnToCamera(prim, c);
      c = Moved(c, LayerPoint(layer, 0));
      for (int32_t q = 0; q < kGlowMostQuads; ++q) {
        const int32_t key = layer.bytes[kGlowModeAt] * kGlowModeKey + pass * kGlowPassKey + q;
        const PrimTableRow* row = FindPrimTableRow(PrimTable::kTreeGlow, key);
        if (!row || row->count < 5) break;
        const PrimColour colour{static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                                static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]), 0};
        if (row->values[4] == 1.0f) {
          EmitWholeQuad(prim, count, layer.alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, true, layer.bytes[0]);
        } else {
          EmitWholeQuad(prim, count, layer.alpha, c.p[1], c.p[0], c.p[3], c.p[2], view, colour, true, layer.bytes[0]);
        }
      }
    }
  }
}

}  // namespace groundtiles
}  // namespace

REGISTER_PRIM_TYPE(134, groundtiles::StepFlakes, groundtiles::DrawFlakes, kPrimDraws);
REGISTER_PRIM_TYPE(136, groundtiles::StepSpiralColumn, groundtiles::DrawSpiralColumn, kPrimDraws);
REGISTER_PRIM_TYPE(141, groundtiles::StepBanners, groundtiles::DrawBanners, kPrimDraws);
REGISTER_PRIM_TYPE(143, groundtiles::StepSpinningTile, groundtiles::DrawSpinningTile, kPrimDraws);
REGISTER_PRIM_TYPE(148, groundtiles::StepFadingTile, groundtiles::DrawFadingTile, kPrimDraws);
REGISTER_PRIM_TYPE(154, groundtiles::StepTargetWedges, groundtiles::DrawTargetWedges, kPrimDraws);
REGISTER_PRIM_TYPE(160, groundtiles::StepTreeGlow, groundtiles::DrawTreeGlow, kPrimDraws);
