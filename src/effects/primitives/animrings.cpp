// Ring bands that step through a list of textures while they play: bands that widen, tip over,
// fade and start again (144 bubbles, 158 water), and spinning, wavering bands that fade in and out
// (149 fire and bubbles in styles, 173 music notes). They walk their arcs as the plain bands do.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "context/interfacestate.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {

// The animation frame of a counter: none to step through without textures.
int32_t BandFrame(const CEffectPrim& prim, int32_t counter) {
  return prim.m_texCount > 0 ? std::max(counter, 0) % prim.m_texCount : 0;
}

// The common frame of the updates: the master's place, then for each layer past its start the
// type's rule and the even wobble of its heights.
template <typename Rule>
void StepAnimatedBands(CEffectPrim& prim, float wobble, Rule&& rule) {
  FollowMasterPos(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    rule(layer, n);
    WobbleProfile(layer, layer.size, true, wobble, StandardWobblePhase(k, n));
  }
}

// --- 144 and 158: widen and restart ---

struct WidenRule {
  float threshold;
  float restartScale;
  bool restartsToTheEnd;  // 144 stops restarting in the last 30 ticks
};
constexpr WidenRule kBubbleWiden = {4.0f, 3.37f, false};
constexpr WidenRule kWaterWiden = {3.5f, 2.87f, true};
constexpr int16_t kWidenLowestTilt = 10, kWidenRestartTilt = 74;
constexpr int32_t kWidenLastTicks = 30;

void Widen(const CEffectPrim& prim, PrimLayer& layer, int32_t n, const WidenRule& rule) {
  layer.scale += 0.07f;
  layer.phase = static_cast<int16_t>(layer.phase - 1);
  if (layer.phase < kWidenLowestTilt) {
    layer.phase = kWidenLowestTilt;
    layer.alpha = 0;
  }
  if (!(layer.scale >= rule.threshold)) {
    AddAlpha(layer, 10);
    return;
  }
  AddAlpha(layer, -3);
  if (layer.alpha > 0) return;
  layer.alpha = 0;
  if (rule.restartsToTheEnd || n < prim.m_duration - kWidenLastTicks) {
    layer.scale = rule.restartScale;
    layer.phase = kWidenRestartTilt;
  }
}

bool StepBubbleBands(CEffectPrim& prim) {
  StepAnimatedBands(prim, 0.3f, [&prim](PrimLayer& layer, int32_t n) { Widen(prim, layer, n, kBubbleWiden); });
  return true;
}

bool StepWaterBands(CEffectPrim& prim) {
  StepAnimatedBands(prim, 0.15f, [&prim](PrimLayer& layer, int32_t n) { Widen(prim, layer, n, kWaterWiden); });
  return true;
}

// --- 149 and 173: spin and fade ---

struct SpinRule {
  int32_t turn;
  int32_t rise, ceiling;
  int32_t fall;
};
constexpr int32_t kSpinRiseUntil = 30, kSpinFadeTicks = 46, kMinimalEffectsCeiling = 80;

void SpinAndFade(const CEffectPrim& prim, PrimLayer& layer, int32_t n, const SpinRule& rule) {
  TurnStart(layer, rule.turn);
  if (n < kSpinRiseUntil) AddAlphaUpTo(layer, rule.rise, rule.ceiling);
  if (n > prim.m_duration - kSpinFadeTicks) FadeAlpha(layer, rule.fall);
}

bool StepStyledBands(CEffectPrim& prim) {
  StepAnimatedBands(prim, 0.3f, [&prim](PrimLayer& layer, int32_t n) { SpinAndFade(prim, layer, n, {3, 3, 100, 2}); });
  return true;
}

bool StepNoteBands(CEffectPrim& prim) {
  const InterfaceState* ui = ContextInterface();
  const int32_t ceiling = ui && ui->m_isMinEffect == 1 ? kMinimalEffectsCeiling : 150;
  StepAnimatedBands(prim, 0.3f, [&](PrimLayer& layer, int32_t n) { SpinAndFade(prim, layer, n, {1, 5, ceiling, 4}); });
  return true;
}

// --- the drawings ---

// Walks the layer's 20-step arc and hands each quad's corners to emit(cell, from, to).
template <typename Emit>
void WalkAnimatedBand(const PrimLayer& layer, float lift, Emit&& emit) {
  const BandTilt tilt = TiltOf(layer);
  WalkRingBand(
      layer, kBandOf20, [&](int32_t a, int32_t j) { return RadialBandPoint(layer, tilt, a, layer.values[j], lift); },
      std::forward<Emit>(emit));
}

void EmitAnimatedQuad(CEffectPrim& prim, int32_t& count, int32_t cell, int32_t alpha, const BandPoint& from,
                      const BandPoint& to, const CMatrix& view, int32_t frame) {
  prim.EmitStripQuad(count, cell, alpha, from.inner, to.inner, to.outer, from.outer, view, frame);
}

float AnimatedLift(float size) {
  constexpr float kHighLiftSize = 6.001f, kLowLiftSize = 24.001f;
  return size == kHighLiftSize ? 2.0f : size == kLowLiftSize ? 1.0f : 0.0f;
}

void RenderRingBandAnimated(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t frame = BandFrame(prim, layer.counter);
    WalkAnimatedBand(layer, AnimatedLift(layer.size), [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
      EmitAnimatedQuad(prim, count, cell, layer.alpha, from, to, view, frame);
    });
  }
}

// The band hangs 5 below the position.
void RenderRingBandLowered(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kLowered = -5;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.counter <= 0) continue;
    const int32_t frame = BandFrame(prim, layer.counter);
    WalkAnimatedBand(layer, kLowered, [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
      EmitAnimatedQuad(prim, count, cell, layer.alpha, from, to, view, frame);
    });
  }
}

// The style's passes: a plain one under preset 0, then the style's preset at its alpha factor; the
// fire style draws its one pass only, every third tick a frame.
void RenderRingBandStyled(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kFireStyle = 10, kFireFrameTicks = 3;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const PrimTableRow* style = FindPrimTableRow(PrimTable::kRingStyle, layer.angle);
    const bool single = style && style->count >= 3 && style->values[2] != 0;
    const float preset = style && style->count >= 2 ? style->values[0] : 0.0f;
    const int32_t factor = style && style->count >= 2 ? static_cast<int32_t>(style->values[1]) : 0;
    const int32_t boosted = std::clamp(factor * layer.alpha, 0, kPrimMostAlpha);
    const int32_t frame = BandFrame(prim, layer.angle == kFireStyle ? layer.counter / kFireFrameTicks : layer.counter);
    PrimLayer swaying = layer;
    swaying.scale = layer.scale + EffectSin(layer.code);
    WalkAnimatedBand(swaying, 0.0f, [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
      if (!single) {
        prim.m_scale = 0;
        EmitAnimatedQuad(prim, count, cell, layer.alpha, from, to, view, frame);
      }
      if (!style) return;
      prim.m_scale = preset;
      EmitAnimatedQuad(prim, count, cell, boosted, from, to, view, frame);
    });
  }
}

}  // namespace

REGISTER_PRIM_TYPE(144, StepBubbleBands, RenderRingBandAnimated, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(149, StepStyledBands, RenderRingBandStyled, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(158, StepWaterBands, RenderRingBandLowered, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(173, StepNoteBands, RenderRingBandLowered, kPrimFollowsMaster | kPrimDraws);
