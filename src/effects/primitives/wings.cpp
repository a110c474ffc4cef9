// Wing fans, tumbling squares and the waterfall: two fans of ten flaps hinged on a chord that turn
// with the local player's facing (76), four tinted squares that tumble down, fade and come again
// twice (78), and four stacked curtains whose texture slides down through three frames (79). Their
// updates never end the primitive; their looks come from the layers alone.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "world/world.h"

namespace {

// A phase stepped on by `step`, brought back into the turn.
int16_t SteppedPhase(int16_t phase, int32_t step) { return static_cast<int16_t>(EffectDegree(phase + step)); }

// --- 76: wing fans ---

constexpr int32_t kFlapsPerFan = 10;
constexpr int32_t kFlapsPerRow = 5;
constexpr int32_t kAnchorHalfAngle = 65;
constexpr float kFlapShade = 0.7f;

bool StepWingFans(CEffectPrim& prim) {
  constexpr float kHeightBase = -9.0f, kHeightPitch = 115.0f, kHeightPerDegree = 0.17f;
  constexpr float kTiltSwing = 20.0f;
  constexpr float kEvenFanTurn = 135.0f, kOddFanTurn = 45.0f;
  FollowMasterPos(prim);
  const float facing = LocalPlayerDirection();  // 0 without a player
  // Layer 1's angle, which nothing of this type writes, starts at 0 with the layer.
  const float height = kHeightBase - (static_cast<float>(prim.m_layers[1].angle) - kHeightPitch) * kHeightPerDegree;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    layer.phase = SteppedPhase(layer.phase, 1);
    layer.values[0] = height;
    layer.spin = static_cast<int16_t>(kTiltSwing * EffectSin(layer.phase) + kTiltSwing);
    layer.code = static_cast<int16_t>(TurnedFacing(facing, k % 2 == 0 ? kEvenFanTurn : kOddFanTurn));
  }
  return true;
}

// The layer's alpha taken by 0.7 `times` times, truncated after each.
int32_t ShadedAlpha(int32_t alpha, int32_t times) {
  for (int32_t i = 0; i < times; ++i) alpha = static_cast<int32_t>(static_cast<float>(alpha) * kFlapShade);
  return alpha;
}

void RenderWingFan(CEffectPrim& prim, int32_t& count, PrimLayer& layer, bool mirrored, const CMatrix& view) {
  constexpr int32_t kTiltStep = 3, kOuterTiltFrom = 10;
  constexpr float kOuterReach = 0.5f;
  const int32_t a = EffectDegree(layer.code);
  const float s = layer.scale, h = layer.values[0];
  const CVec3 a1 = HeadingOf(a - kAnchorHalfAngle) * s + CVec3{0, h, 0};
  const CVec3 a2 = HeadingOf(a + kAnchorHalfAngle) * s + CVec3{0, h, 0};
  const CVec3& first = mirrored ? a1 : a2;
  const CVec3& second = mirrored ? a2 : a1;
  for (int32_t u = 0; u < kFlapsPerFan; ++u) {
    const bool inner = u < kFlapsPerRow;
    const float r = inner ? layer.size : layer.size + kOuterReach + kOuterReach * EffectSin(layer.phase);
    const int32_t t = inner ? kTiltStep * u + layer.spin : kTiltStep * (u + kOuterTiltFrom);
    const float reach = EffectCos(t) * r;
    const CVec3 sweep{EffectCos(a) * reach, -EffectSin(t) * r, EffectSin(a) * reach};
    layer.points[0] = sweep.x;
    layer.points[2] = sweep.z;
    const int32_t row = u % kFlapsPerRow;
    PrimColour colour;
    FindPrimColour(PrimTable::kWingFlap, row, colour);
    const int32_t times = static_cast<int32_t>(PrimTableValue(PrimTable::kWingFlap, row, 5, 0));
    EmitWholeQuad(prim, count, ShadedAlpha(layer.alpha, times), first, first + sweep, second + sweep, second, view,
                  colour);
  }
}

void RenderWingFans(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (int32_t k = 0; k < 2; ++k) {
    if (prim.m_layers[k].active == 1) RenderWingFan(prim, count, prim.m_layers[k], k == 1, view);
  }
}

// --- 78: tumbling squares ---

constexpr int32_t kSquareRespawns = 3;  // the launch and two more

void RespawnSquare(PrimLayer& layer) {
  constexpr int32_t kSpread = 101, kHalfSpread = 50, kTopDepth = 50;
  constexpr float kTop = -110.0f;
  layer.points[0] = static_cast<float>(Rand() % kSpread - kHalfSpread);
  layer.points[2] = static_cast<float>(Rand() % kSpread - kHalfSpread);
  layer.points[1] = kTop - static_cast<float>(Rand() % kTopDepth);
  layer.counter = 0;
}

bool StepTumblingSquares(CEffectPrim& prim) {
  constexpr float kNearGround = -10.0f;
  constexpr int32_t kFadeStep = 10, kRiseStep = 5, kRiseFor = 60, kMostAlpha = 250;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    layer.phase = SteppedPhase(layer.phase, 2);
    layer.points[1] += layer.scale;
    if (layer.points[1] > kNearGround) {
      AddAlpha(layer, -kFadeStep);
      if (layer.alpha < 0) {
        layer.alpha = 0;
        if (layer.spin < std::numeric_limits<int16_t>::max()) ++layer.spin;
        if (layer.spin < kSquareRespawns) RespawnSquare(layer);
      }
    }
    if (layer.counter < kRiseFor) AddAlphaUpTo(layer, kRiseStep, kMostAlpha);
  }
  return true;
}

void RenderTumblingSquares(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kQuarter = 90;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const CVec3 centre = LayerPoint(layer, 0);
    const float d = layer.size, tiltCos = EffectCos(layer.phase), tiltSin = EffectSin(layer.phase);
    CVec3 corners[4];
    for (int32_t i = 0; i < 4; ++i) {
      const int64_t b = int64_t{layer.code} + kQuarter * i;
      const float across = d * EffectSin(b);
      corners[i] = centre + CVec3{d * EffectCos(b), across * tiltCos, across * tiltSin};
    }
    const auto channel = [&layer](int32_t i) { return ClampToInt32(layer.values[i]) & 0xFF; };
    const PrimColour colour{channel(0), channel(1), channel(2), 0, 0};
    EmitWholeQuad(prim, count, layer.alpha, corners[0], corners[1], corners[2], corners[3], view, colour);
  }
}

// --- 79: waterfall curtains ---

constexpr int32_t kCurtainLevels = 5;
constexpr int32_t kCurtainFrames = 3;
constexpr float kLevelHeight = 40.0f;
constexpr float kSlidePerUnit = 1.0f / kLevelHeight;
constexpr int32_t kHeightDivisorFrom = 10;

bool StepWaterfall(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active > 0) AdvanceCounter(layer);
  }
  return true;
}

bool RunsUpward(const PrimLayer& layer) { return layer.bytes[1] == 1 || layer.bytes[1] == 10; }

// A remainder that stays in 0..divisor - 1 for a counter of any sign.
int32_t CounterRemainder(int32_t counter, int32_t divisor) {
  const int32_t r = counter % divisor;
  return r < 0 ? r + divisor : r;
}

// The slide of the texture (0..40) and the frame shift of the curtain at its counter.
struct CurtainSlide {
  float sigma;
  int32_t period, shift;
};

CurtainSlide SlideOf(const PrimLayer& layer) {
  const int32_t n = ClampToInt32(layer.size);
  CurtainSlide slide{kLevelHeight, 1, 0};
  // A period below one frame does not slide.
  if (n >= 1 && n <= std::numeric_limits<int32_t>::max() / kCurtainFrames) {
    slide.period = n;
    slide.shift = CounterRemainder(layer.counter, kCurtainFrames * n) / n;
    slide.sigma = static_cast<float>(CounterRemainder(layer.counter, n)) * kLevelHeight / static_cast<float>(n);
  }
  if (RunsUpward(layer)) slide.sigma = kLevelHeight - slide.sigma;
  return slide;
}

int32_t CurtainTexture(const PrimLayer& layer, int32_t u, int32_t shift) {
  const int32_t index = RunsUpward(layer) ? u % kCurtainFrames - shift : u % kCurtainFrames + shift;
  return (index % kCurtainFrames + kCurtainFrames) % kCurtainFrames;
}

void RenderCurtain(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, const CMatrix& view) {
  const CurtainSlide slide = SlideOf(layer);
  const float sigma = slide.sigma, share = sigma * kSlidePerUnit;
  const auto divisor = static_cast<int8_t>(layer.bytes[2]);
  const float squeeze = divisor > kHeightDivisorFrom ? static_cast<float>(kHeightDivisorFrom) / divisor : 1.0f;
  const float w = layer.scale / 2, p = layer.points[2];
  const bool sideways = layer.bytes[0] == 1;
  PrimColour colour;
  FindPrimColour(PrimTable::kWaterfallColour, layer.bytes[1], colour);
  const int32_t levels = slide.period == 1 ? 1 : kCurtainLevels;
  for (int32_t u = 0; u < levels; ++u) {
    float y1 = (sigma - layer.values[u + 1]) * squeeze, y0 = (sigma - layer.values[u]) * squeeze;
    float vBottom = 0, vTop = 1;
    if (u == 0) {
      y0 -= (y0 - y1) * share;
      vBottom = share;
    } else if (u == kCurtainLevels - 1) {
      y1 += (y0 - y1) * (1 - share);
      vTop = share;
    }
    const CVec3 c1 = sideways ? CVec3{p, y1, -w} : CVec3{-w, y1, p};
    const CVec3 c2 = sideways ? CVec3{p, y1, w} : CVec3{w, y1, p};
    const CVec3 c3 = sideways ? CVec3{p, y0, w} : CVec3{w, y0, p};
    const CVec3 c4 = sideways ? CVec3{p, y0, -w} : CVec3{-w, y0, p};
    prim.EmitQuad(count, layer.alpha, c1, c2, c3, c4, view, colour.mode, CurtainTexture(layer, u, slide.shift), false,
                  colour.red, colour.green, colour.blue, vBottom, vTop, 0.0f, 1.0f, colour.kind);
  }
}

void RenderWaterfall(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active == 1 && layer.alpha >= 1) RenderCurtain(prim, count, layer, view);
  }
}

}  // namespace

REGISTER_PRIM_TYPE(76, StepWingFans, RenderWingFans, kPrimDraws);
REGISTER_PRIM_TYPE(78, StepTumblingSquares, RenderTumblingSquares, kPrimDraws);
REGISTER_PRIM_TYPE(79, StepWaterfall, RenderWaterfall, kPrimDraws);
