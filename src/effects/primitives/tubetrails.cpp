// Thin three-sided tubes along a centre line that each layer's angle history describes: a lobbed
// arc whose head flies a half circle and leaves a fading trail (100), a crackling half circle laid
// out at once and jittered every frame (101), and a straight line along which a jittered sine wave
// travels (102).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtubes.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kTrailHistory = 20;  // values 0..20: the newest angle and 20 before it
constexpr int32_t kTrailSamplesAt = 4, kTrailHeightAt = 3, kTrailSides = 120;
constexpr float kQuarterTurn = 90;

// The samples a layer's tube uses: the integer part of points[4], held to the history (a count of
// no number is 0).
int32_t TrailSamples(const PrimLayer& layer) {
  const float n = layer.points[kTrailSamplesAt];
  if (!(n > 0)) return 0;
  return n >= kTrailHistory ? kTrailHistory : static_cast<int32_t>(n);
}

// Shifts the angle history (and the byte history too) one step back over the samples in use.
void ShiftTrail(PrimLayer& layer, bool bytesToo) {
  for (int32_t i = TrailSamples(layer); i >= 1; --i) {
    layer.values[i] = layer.values[i - 1];
    if (bytesToo) layer.bytes[i] = layer.bytes[i - 1];
  }
}

// Lays the whole line out at once: 21 times the head advances by `step` and the history takes the
// advance. An arc's head stops at `most` (the history keeps no second copy of it); a wave's wraps
// round the turn and still shifts, so that no sample is lost and they all stay a step apart.
void LayOutTrail(PrimLayer& layer, float step, float most, bool wraps) {
  for (int32_t k = 0; k <= kTrailHistory; ++k) {
    float next = layer.values[0] + step;
    if (!wraps && next > most) {
      layer.values[0] = most;
      continue;
    }
    if (wraps && next >= most) next -= most;
    ShiftTrail(layer, false);
    layer.values[0] = next;
  }
}

// How far along its heading the centre of an arc angle lies: a quarter turn reaches the length.
float ArcReach(float a, float length) { return a > 0 ? a / kQuarterTurn * length : 0.0f; }

// Centre i of a layer's arc, lifted by `lift` and moved by the jitter.
CVec3 ArcCentre(const PrimLayer& layer, int32_t i, float lift, const CVec3& jitter) {
  const float a = layer.values[i], d = ArcReach(a, layer.scale);
  const int32_t az = layer.phase;
  return {layer.points[0] + EffectCos(az) * d + jitter.x,
          layer.points[1] + jitter.y - lift - DegreeSin(a) * layer.scale * layer.points[kTrailHeightAt],
          layer.points[2] + EffectSin(az) * d + jitter.z};
}

// The tube of one segment, turned across the direction from `next` to `here`.
TubeShape SegmentTube(const CVec3& here, const CVec3& next, float radius, float lift) {
  int16_t theta = 0;
  CEffectPrim::GetAngleIndex(here.x - next.x, here.z - next.z, theta);
  return {here, next, EffectDegree(int64_t{theta} + 90), radius, kTrailSides, lift};
}

bool Drawable(const PrimLayer& layer) {
  return layer.active == 1 && layer.alpha >= 1 && layer.counter >= 1 && TrailSamples(layer) > 0;
}

int32_t LayerAlpha(const PrimLayer& layer) { return std::min<int32_t>(layer.alpha, kPrimMostAlpha); }

// --- the jitter of the crackling and travelling lines, drawn afresh every frame ---

struct TrailJitter {
  CVec3 at[kPrimLayerCount][kTrailHistory + 1];
};

// Three values a history point for every layer, drawn or not: (R mod spread) / 10 - shift.
void DrawJitter(TrailJitter& jitter, int32_t spread, float shift) {
  for (auto& layer : jitter.at) {
    for (CVec3& p : layer) {
      p.x = static_cast<float>(Rand() % spread) * 0.1f - shift;
      p.y = static_cast<float>(Rand() % spread) * 0.1f - shift;
      p.z = static_cast<float>(Rand() % spread) * 0.1f - shift;
    }
  }
}

// --- 100: the lobbed arc ---

constexpr int32_t kLobFadeAfter = 35, kLobFadePerSample = 10, kWideLobKind = 3;
constexpr float kLobStep = 6, kLobMost = 180, kLobLift = 5, kWideLobFactor = 4;

bool StepLobTrail(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n > kLobFadeAfter) FadeAlpha(layer, 5);
    ShiftTrail(layer, true);
    layer.values[0] = std::min(layer.values[0] + kLobStep, kLobMost);
    if (prim.m_master) StoreLayerPoint(layer, 0, prim.m_master->m_pos);
  }
  return true;
}

// The colour of sample i by the kind: a base and a step a sample, each channel cut to a byte.
bool LobColour(int32_t kind, int32_t i, PrimColour& out) {
  if (kind < 0) return false;
  const PrimTableRow* row = FindPrimTableRow(PrimTable::kLobColour, std::min(kind, kWideLobKind));
  if (!row || row->count < 6) return false;
  const auto channel = [&](int32_t c) {
    return static_cast<int32_t>(row->values[c] + row->values[c + 3] * static_cast<float>(i)) & 0xFF;
  };
  out = {channel(0), channel(1), channel(2), 0, 0};
  return true;
}

void RenderLobTrail(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Drawable(layer)) continue;
    const int32_t kind = layer.angle;
    CVec3 next = ArcCentre(layer, 0, 0, {});
    for (int32_t i = 0; i < TrailSamples(layer); ++i) {
      const CVec3 here = next;
      next = ArcCentre(layer, i + 1, 0, {});
      const int32_t alpha = LayerAlpha(layer) - kLobFadePerSample * i;
      PrimColour colour;
      if (alpha <= 0 || !LobColour(kind, i, colour)) continue;
      EmitTube(prim, count, SegmentTube(here, next, layer.size, kLobLift), alpha, colour, view);
      if (kind == kWideLobKind && alpha / 2 > 0) {
        EmitTube(prim, count, SegmentTube(here, next, kWideLobFactor * layer.size, kLobLift), alpha / 2,
                 {0, 0, 255, 0, 0}, view);
      }
    }
  }
}

// --- 101: the crackling arc, 102: the travelling wave ---

constexpr int32_t kFirstDrawnSample = 1, kLastDrawnSample = 18, kFlickerSpin = 3;

// A line laid out at the first tick, lengthened every tick, brightened, then faded.
struct LineRule {
  float growth;         // of the length a tick
  int32_t brightUntil;  // the alpha rises by rise + R mod riseSpread while the counter is at most this
  int32_t rise, riseSpread;
  int32_t fade;  // a tick, once `fadeWhen` holds
  float step;    // of the head while it is laid out
  float most;    // the head's last angle (the wave wraps at it)
  bool wraps;
};

constexpr LineRule kCrackleRule = {0.4f, 25, 5, 4, 2, 9, 180, false};
constexpr LineRule kWaveRule = {0.6f, 10, 15, 6, 5, 18, 360, true};
constexpr float kCrackleFadesPast = 15;
constexpr int32_t kWaveFadesAfter = 20;
constexpr float kWaveTravel = 8;

template <typename FadeWhen>
void StepLine(CEffectPrim& prim, const LineRule& rule, FadeWhen&& fadeWhen) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t before = layer.counter;
    const int32_t c = AdvanceCounter(layer);
    if (before < 0) continue;
    layer.scale += rule.growth;
    if (fadeWhen(layer, c)) AddAlpha(layer, -rule.fade);
    if (c <= rule.brightUntil) AddAlpha(layer, rule.rise + Rand() % rule.riseSpread);
    if (layer.alpha < 0) layer.alpha = 0;
    if (c == 1) {
      LayOutTrail(layer, rule.step, rule.most, rule.wraps);
    } else if (rule.wraps) {
      for (int32_t i = 0; i <= TrailSamples(layer); ++i) {
        layer.values[i] = std::fmod(layer.values[i] + kWaveTravel, rule.most);
        if (layer.values[i] < 0) layer.values[i] += rule.most;
      }
    }
  }
}

bool StepCracklingArc(CEffectPrim& prim) {
  StepLine(prim, kCrackleRule, [](const PrimLayer& layer, int32_t) { return layer.scale > kCrackleFadesPast; });
  return true;
}

bool UpdateWaveTrail(CEffectPrim& prim) {
  StepLine(prim, kWaveRule, [](const PrimLayer&, int32_t c) { return c > kWaveFadesAfter; });
  return true;
}

// The segments 1..18 of each drawable layer: centre(layer, k, i, jitter) gives the points,
// alphaOf(layer, i) the segment's alpha and colourOf(layer, i) a quad's colour.
template <typename Centre, typename AlphaOf, typename ColourOf>
void DrawJitteredLine(CEffectPrim& prim, const CMatrix& view, const TrailJitter& jitter, Centre&& centre,
                      AlphaOf&& alphaOf, ColourOf&& colourOf) {
  int32_t count = 0;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    if (!Drawable(layer)) continue;
    const int32_t samples = std::min(TrailSamples(layer), kLastDrawnSample + 1);
    for (int32_t i = kFirstDrawnSample; i < samples; ++i) {
      const int32_t alpha = alphaOf(layer, i);
      if (alpha <= 0) continue;
      const CVec3 here = centre(layer, i, jitter.at[k][i]), next = centre(layer, i + 1, jitter.at[k][i + 1]);
      EmitTubeSides(
          prim, count, SegmentTube(here, next, layer.size, 0), alpha, [&] { return colourOf(layer, i); }, view);
    }
  }
}

void RenderCracklingArc(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kCrackleLift = 2;
  TrailJitter jitter;
  DrawJitter(jitter, 7, 0.3f);
  DrawJitteredLine(
      prim, view, jitter,
      [](const PrimLayer& layer, int32_t i, const CVec3& j) { return ArcCentre(layer, i, kCrackleLift, j); },
      [](const PrimLayer& layer, int32_t i) { return LayerAlpha(layer) - 5 * i; },
      [](const PrimLayer& layer, int32_t i) {
        if (layer.spin != kFlickerSpin) return PrimColour{6 * i, 6 * i, 255, 0, 0};
        const int32_t red = 200 + Rand() % 50;
        return PrimColour{red, Rand() % 100, 255, 0, 0};
      });
}

void RenderWaveTrail(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kWaveLift = 8, kWaveHeight = 15, kWaveSpacing = 5;
  TrailJitter jitter;
  DrawJitter(jitter, 11, 0.5f);
  DrawJitteredLine(
      prim, view, jitter,
      [](const PrimLayer& layer, int32_t i, const CVec3& j) {
        const float e = static_cast<float>(i) / kWaveSpacing * layer.scale;
        const int32_t az = layer.phase;
        return CVec3{
            layer.points[0] + EffectCos(az) * e + j.x,
            layer.points[1] + j.y - kWaveLift - kWaveHeight * layer.points[kTrailHeightAt] * DegreeSin(layer.values[i]),
            layer.points[2] + EffectSin(az) * e + j.z};
      },
      [](const PrimLayer& layer, int32_t i) { return LayerAlpha(layer) + (i < 10 ? 15 * i - 135 : 150 - 15 * i); },
      [](const PrimLayer&, int32_t) {
        const int32_t red = Rand() % 121;
        return PrimColour{red, Rand() % 121, 255, 0, 0};
      });
}

}  // namespace

REGISTER_PRIM_TYPE(100, StepLobTrail, RenderLobTrail, kPrimDraws);
REGISTER_PRIM_TYPE(101, StepCracklingArc, RenderCracklingArc, kPrimDraws);
REGISTER_PRIM_TYPE(102, UpdateWaveTrail, RenderWaveTrail, kPrimDraws);
