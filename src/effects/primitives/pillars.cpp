// Light pillars, drifting rings, the waterfall and lightning fans: thin pillars that shoot up from
// spots round the caster after a delay (137), tilted ring bands that drift away and shrink in steps
// (146), a waterfall of stacked animated panels with bubbles at its foot (142), and fans of
// jittering lightning arcs sweeping round the caster (135).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {
namespace lightpillars {

constexpr int32_t kBandPoints = 21;
constexpr int32_t kBlendAdditive = 0, kBlendAlpha = 1;

// The frame of a counter in a cycle of `frames` (above 0), from 0 for negative counters too.
int32_t FrameOf(int32_t counter, int32_t frames) {
  const int32_t frame = counter % frames;
  return frame < 0 ? frame + frames : frame;
}

// --- light pillars (137) ---

constexpr int32_t kPillarRiseAt = 100, kPillarStandsAt = 115, kPillarFadesAt = 125;
constexpr int32_t kPillarRiseStep = 6;
constexpr int32_t kPillarFade = 15;
constexpr float kPillarSink = 5.0f;
constexpr int32_t kPillarCoreShare = 5;
constexpr float kPillarGlowReach = 1.5f;
constexpr int32_t kPillarGlowTurn = 45;
// Five points over the span, the fifth back on the start for a full turn.
constexpr RingBandSteps kPillarOf4 = {4, 4, true, true, false};

bool StepPillars(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    TurnStart(layer, 1);
    if (n >= kPillarFadesAt) {
      FadeAlpha(layer, kPillarFade);
      layer.size = std::max(0.0f, layer.size - kPillarSink);
    }
    float height = 0.0f;
    if (n >= kPillarRiseAt) {
      height = n <= kPillarStandsAt
                   ? layer.size * EffectSin(static_cast<int64_t>(kPillarRiseStep) * (n - kPillarRiseAt))
                   : layer.size;
    }
    std::fill(std::begin(layer.values), std::end(layer.values), height > 0.0f ? height : 0.0f);
  }
  return true;
}

BandPoint PillarPoint(const PrimLayer& layer, int32_t a, int32_t j, float r) {
  const CVec3 base = LayerPoint(layer, 0) + LayerPoint(layer, 9);
  const CVec3 inner = CVec3{r * EffectCos(a), 0.0f, r * EffectSin(a)} + base;
  const float t = layer.values[j];
  const float reach = t * EffectCos(layer.phase);
  return {inner, inner + CVec3{reach * EffectCos(a), -t * EffectSin(layer.phase), reach * EffectSin(a)}};
}

void DrawPillars(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    WalkRingBand(
        layer, kPillarOf4, [&](int32_t a, int32_t j) { return PillarPoint(layer, a, j, layer.scale); },
        [&](int32_t, const BandPoint& from, const BandPoint& to) {
          prim.EmitQuad(count, layer.alpha / kPillarCoreShare, from.inner, to.inner, from.outer, to.outer, view,
                        kBlendAlpha, 0, false, 255, 10, 10, 0.0f, 1.0f, 0.0f, 1.0f, 0);
        });
    PrimLayer glow = layer;
    glow.code = static_cast<int16_t>(EffectDegree(layer.code + kPillarGlowTurn));
    WalkRingBand(
        glow, kPillarOf4, [&](int32_t a, int32_t j) { return PillarPoint(glow, a, j, kPillarGlowReach * glow.scale); },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          prim.EmitStripQuad(count, cell, layer.alpha, from.inner, to.inner, to.outer, from.outer, view, 0);
        });
  }
}

// --- drifting rings (146) ---

constexpr int32_t kDriftTurnBack = 15;
constexpr int32_t kRingRiseTicks = 10, kRingRise = 25, kRingMostAlpha = 250, kRingFade = 10;
constexpr int32_t kRingTiltStep = 20, kRingLeastTilt = 41;
constexpr float kRingShrink = 0.4f;
constexpr int32_t kRingGrowTicks = 16, kRingGrowStep = 6;
constexpr float kRingEdge[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr int32_t kPaletteAt = 9;
constexpr float kInnerDriftShare = 0.75f;

float RingProfile(int32_t j) {
  constexpr int32_t kEdgePoints = static_cast<int32_t>(std::size(kRingEdge));
  const int32_t fromEnd = std::min(j, kBandPoints - 1 - j);
  return fromEnd < kEdgePoints ? kRingEdge[fromEnd] : 1.0f;
}

void RestartSmaller(PrimLayer& layer) {
  layer.phase = static_cast<int16_t>(layer.phase - kRingTiltStep);
  layer.alpha = 0;
  layer.counter = 0;
  layer.scale -= kRingShrink;
  if (layer.phase < kRingLeastTilt) {
    layer.active = 0;
    layer.phase = kRingLeastTilt - 1;
  }
}

bool StepDriftingRings(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    const int32_t g = EffectDegree(layer.code - kDriftTurnBack);
    layer.points[3] += EffectCos(g);
    layer.points[5] += EffectSin(g);
    layer.code = static_cast<int16_t>(EffectDegree(layer.code));
    if (n < kRingRiseTicks) {
      AddAlphaUpTo(layer, kRingRise, kRingMostAlpha);
    } else {
      AddAlpha(layer, -kRingFade);
      if (layer.alpha < 0) RestartSmaller(layer);
    }
    const float grow = n < kRingGrowTicks ? EffectSin(static_cast<int64_t>(kRingGrowStep) * n) : 1.0f;
    for (int32_t j = 0; j < kBandPoints; ++j) {
      const float t = layer.size * RingProfile(j) * grow;
      layer.values[j] = t > 0.0f ? t : 0.0f;
    }
  }
  return true;
}

void DrawDriftingRings(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const CVec3 drift{prim.m_layers[0].points[3], 0.0f, prim.m_layers[0].points[5]};
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.spin < 0) continue;
    const int32_t tex = prim.m_texCount > 0 ? FrameOf(layer.counter, prim.m_texCount) : -1;
    const BandTilt tilt = TiltOf(layer);
    WalkRingBand(
        layer, kBandOf20,
        [&](int32_t a, int32_t j) {
          const BandPoint p = RadialBandPoint(layer, tilt, a, layer.values[j], 0.0f);
          return BandPoint{p.inner - drift * kInnerDriftShare, p.outer - drift};
        },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          prim.m_scale = layer.points[kPaletteAt];
          prim.EmitStripQuad(count, cell, layer.alpha, from.inner, to.inner, to.outer, from.outer, view, tex);
        });
  }
}

// --- waterfall (142) ---

constexpr int32_t kWaterFrames = 30, kBubbleFrames = 27;
constexpr int32_t kLowerPanelFirst = 0, kUpperPanelFirst = 30, kBubbleFirst = 60, kTopFirst = 87;
constexpr float kBubbleShare = 0.47f, kBubbleHeight = 0.6f;

bool StepWaterfall(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active > 0) AdvanceCounter(layer);
  }
  return true;
}

void DrawWaterfall(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimColour white{255, 255, 255, kBlendAlpha, 0};
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const float w = layer.scale;
    const CVec3 e = HeadingOf(layer.code) * (0.5f * w);
    const CVec3 f = CVec3{-EffectSin(layer.code), 0.0f, EffectCos(layer.code)};
    const CVec3 up{0.0f, -w, 0.0f};
    const int32_t n = layer.counter;
    const int32_t water = FrameOf(n, kWaterFrames);
    const CVec3 top = up * 2.0f;
    EmitWholeQuad(prim, count, layer.alpha, e + top, top - e, top - e + f * w, e + top + f * w, view, white, false,
                  kTopFirst + water);
    EmitWholeQuad(prim, count, layer.alpha, e, CVec3{} - e, up - e, e + up, view, white, false,
                  kLowerPanelFirst + water);
    EmitWholeQuad(prim, count, layer.alpha, e + up, up - e, top - e, e + top, view, white, false,
                  kUpperPanelFirst + water);
    const CVec3 b = HeadingOf(layer.code) * (kBubbleShare * w);
    const CVec3 foot{0.0f, -kBubbleHeight * w, 0.0f};
    EmitWholeQuad(prim, count, layer.alpha, b - f, CVec3{} - b - f, foot - b - f, foot + b - f, view, white, false,
                  kBubbleFirst + FrameOf(n, kBubbleFrames));
  }
}

// --- lightning fans (135) ---

constexpr int32_t kArcAnchorLift = -10;
constexpr int32_t kArcSweep = 2, kArcLayerDelay = 10;
constexpr int32_t kArcFadeFrom = 60, kArcFade = 6;
constexpr int32_t kArcPointsAt = 4, kArcDroopAt = 3;
constexpr int32_t kArcMostPoints = kBandPoints - 1;
constexpr int32_t kClockwise = 1;
constexpr int32_t kBendStep = 9, kBendMost = 180, kBendBuilds = 21;
constexpr float kArcDipFactor = 90.0f;
constexpr float kArcDrop = -2.0f;
constexpr int32_t kTubeFirst = 1, kTubeLast = 18;
constexpr int32_t kTubeSides = 3, kTubeTurn = 120;
constexpr int32_t kArcLayerFade = 5;
constexpr int32_t kSideTurn = 90;

// The bend profile: 180 at the root and the first point, then 9 less a point, down to 9.
void BuildBend(PrimLayer& layer) {
  for (int32_t build = 0; build < kBendBuilds; ++build) {
    layer.values[0] += static_cast<float>(kBendStep);
    if (layer.values[0] > static_cast<float>(kBendMost)) continue;
    for (int32_t j = kBandPoints - 1; j >= 1; --j) {
      layer.values[j] = layer.values[j - 1];
      layer.bytes[j] = layer.bytes[j - 1];
    }
  }
  layer.values[0] = static_cast<float>(kBendMost);
}

bool StepLightningFans(CEffectPrim& prim) {
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    StoreLayerPoint(layer, 0, prim.m_pos + CVec3{0.0f, static_cast<float>(kArcAnchorLift), 0.0f});
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n > kArcLayerDelay * k) {
      const int32_t turn = layer.angle == kClockwise ? kArcSweep : -kArcSweep;
      layer.phase = static_cast<int16_t>(EffectDegree(layer.phase + turn));
    }
    if (n > kArcFadeFrom) FadeAlpha(layer, kArcFade);
    if (n == 1) BuildBend(layer);
  }
  return true;
}

struct ArcJitter {
  CVec3 at[kBandPoints + 1] = {};
};

// Three numbers a point, every frame, for every layer: what the jitter costs the random source
// does not hang on whether the arc is drawn.
ArcJitter DrawJitter(int32_t points) {
  ArcJitter jitter;
  for (int32_t j = 0; j < points; ++j) {
    const auto one = [] { return static_cast<float>(Rand() % 7) * 0.1f - 0.3f; };
    const float x = one(), y = one(), z = one();
    jitter.at[j] = {x, y, z};
  }
  return jitter;
}

CVec3 ArcPoint(const PrimLayer& layer, int32_t j, const CVec3& jitter) {
  const float bend = layer.values[j];
  const float d = bend > 0.0f ? bend / kArcDipFactor * layer.scale : 0.0f;
  return {EffectCos(layer.phase) * d + jitter.x,
          jitter.y + kArcDrop - EffectSin(ReducedDegree(bend)) * layer.scale * layer.points[kArcDroopAt],
          EffectSin(layer.phase) * d + jitter.z};
}

CVec3 TubeOffset(int32_t g, int32_t m, float r) {
  const float around = EffectCos(kTubeTurn * m);
  return {EffectCos(g) * around * r, EffectSin(kTubeTurn * m) * r, EffectSin(g) * around * r};
}

void DrawLightningFans(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  // Layer 0's last ring points of each arc piece, which the later arcs' webs reach back to.
  CVec3 kept[kBandPoints][2] = {};
  bool keptAt[kBandPoints] = {};
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    const int32_t points = std::clamp(ClampToInt32(layer.points[kArcPointsAt]), 0, kArcMostPoints);
    const ArcJitter jitter = DrawJitter(points);
    if (layer.active != 1 || layer.alpha <= 0 || layer.counter <= 0) continue;
    const CVec3 anchor = LayerPoint(layer, 0);
    for (int32_t j = 0; j < points; ++j) {
      CVec3 p0 = ArcPoint(layer, j, jitter.at[j]), p1 = ArcPoint(layer, j + 1, jitter.at[j + 1]);
      int16_t side = 0;
      CEffectPrim::GetAngleIndex(p0.x - p1.x, p0.z - p1.z, side);
      const int32_t g = EffectDegree(side + kSideTurn);
      p0 = p0 + anchor;
      p1 = p1 + anchor;
      if (j < kTubeFirst || j > kTubeLast) continue;
      const CVec3 last = TubeOffset(g, kTubeSides, layer.size);
      if (k == 0) {
        const int32_t alpha = layer.alpha - kArcLayerFade * j;
        for (int32_t m = 1; m <= kTubeSides && alpha > 0; ++m) {
          const CVec3 at = TubeOffset(g, m, layer.size), before = TubeOffset(g, m - 1, layer.size);
          prim.EmitQuad(count, alpha, p0 + at, p1 + at, p1 + before, p0 + before, view, kBlendAdditive, 0, true, 255,
                        3 * j, 3 * j, 0.0f, 1.0f, 0.0f, 1.0f, 0);
        }
        kept[j][0] = p0 + last;
        kept[j][1] = p1 + last;
        keptAt[j] = true;
      } else if (keptAt[j]) {
        const int32_t alpha = k == 1 ? layer.alpha / 3 : k == 2 ? layer.alpha / 2 : layer.alpha;
        prim.EmitQuad(count, alpha, p0 + last, p1 + last, kept[j][1], kept[j][0], view, kBlendAdditive, 0, true, 255, 0,
                      0, 0.0f, 1.0f, 0.0f, 1.0f, 0);
      }
    }
  }
}

}  // namespace lightpillars
}  // namespace

REGISTER_PRIM_TYPE(135, lightpillars::StepLightningFans, lightpillars::DrawLightningFans, kPrimDraws);
REGISTER_PRIM_TYPE(137, lightpillars::StepPillars, lightpillars::DrawPillars, kPrimDraws);
REGISTER_PRIM_TYPE(142, lightpillars::StepWaterfall, lightpillars::DrawWaterfall, kPrimDraws);
REGISTER_PRIM_TYPE(146, lightpillars::StepDriftingRings, lightpillars::DrawDriftingRings,
                   kPrimFollowsMaster | kPrimDraws);
