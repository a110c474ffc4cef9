// The four drawings of the ring bands and their height profiles.
#include "effects/primitives/ringbands.h"

#include <algorithm>
#include <limits>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr float kHighLiftSize = 6.001f;
constexpr float kHighLift = 2.0f;
constexpr float kLowLiftSize = 24.001f;
constexpr float kLowLift = 1.0f;
constexpr float kOffsetMarker = 1234.5f;
constexpr int32_t kOffsetAngleLayer = 2;
constexpr int32_t kProfileStep = 9;
constexpr int32_t kBandRiseTicks = 90;
constexpr int32_t kBandPoints = 21;
// Swirl layers 0 and 2 lean at 90 - a, layers 1 and 3 at 270 - a.
constexpr int32_t kSwirlLean[2] = {90, 270};

bool BandShown(const PrimLayer& layer) { return layer.active == 1; }

float LiftOf(float size) {
  if (size == kHighLiftSize) return kHighLift;
  if (size == kLowLiftSize) return kLowLift;
  return 0.0f;
}

void EmitBandQuad(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, const CMatrix& view, int32_t cell,
                  const BandPoint& from, const BandPoint& to) {
  prim.EmitStripQuad(count, cell, layer.alpha, from.inner, to.inner, to.outer, from.outer, view, 0);
}

}  // namespace

void RenderRingBand(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!BandShown(layer) || layer.spin < 0) continue;
    const float lift = LiftOf(layer.size);
    const BandTilt tilt = TiltOf(layer);
    WalkRingBand(
        layer, kBandOf20, [&](int32_t a, int32_t j) { return RadialBandPoint(layer, tilt, a, layer.values[j], lift); },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          EmitBandQuad(prim, count, layer, view, cell, from, to);
        });
  }
}

void RenderRingBandCoarse(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const int32_t theta = prim.m_layers[kOffsetAngleLayer].angle;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!BandShown(layer) || layer.spin < 0) continue;
    CVec3 shift{};
    if (layer.points[1] == kOffsetMarker) {
      shift.x = EffectCos(theta) * layer.points[0] - EffectSin(theta) * layer.points[2];
      shift.z = EffectSin(theta) * layer.points[0] + EffectCos(theta) * layer.points[2];
    }
    const BandTilt tilt = TiltOf(layer);
    WalkRingBand(
        layer, kBandOf10,
        [&](int32_t a, int32_t j) {
          const BandPoint p = RadialBandPoint(layer, tilt, a, layer.values[j], 0.0f);
          return BandPoint{p.inner + shift, p.outer + shift};
        },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          EmitBandQuad(prim, count, layer, view, cell, from, to);
        });
  }
}

void RenderRingSwirl(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimLayer& layer = prim.m_layers[k];
    if (!BandShown(layer) || layer.spin <= 0) continue;
    const CVec3 shift{static_cast<float>(static_cast<int8_t>(layer.bytes[0])), 0.0f,
                      static_cast<float>(static_cast<int8_t>(layer.bytes[1]))};
    const float rise = EffectSin(layer.phase), reach = EffectCos(layer.phase);
    WalkRingBand(
        layer, kSwirlOf9,
        [&](int32_t a, int32_t j) {
          const float t = layer.values[j];
          const int32_t lean = EffectDegree(kSwirlLean[k % 2] - a);
          const CVec3 inner{layer.scale * EffectCos(a), 0.0f, layer.scale * EffectSin(a)};
          const CVec3 outer = inner + CVec3{t * reach * EffectCos(lean), -t * rise, t * reach * EffectSin(lean)};
          return BandPoint{inner + shift, outer + shift};
        },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          EmitBandQuad(prim, count, layer, view, cell, from, to);
        });
  }
}

void RenderCloudBand(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!BandShown(layer) || layer.spin <= 0) continue;
    const BandTilt tilt = TiltOf(layer);
    WalkRingBand(
        layer, kCloudOf21,
        [&](int32_t a, int32_t j) { return RadialBandPoint(layer, tilt, a, layer.values[j], layer.size); },
        [&](int32_t cell, const BandPoint& from, const BandPoint& to) {
          EmitBandQuad(prim, count, layer, view, cell, from, to);
        });
  }
}

float BandProfile(int32_t j) { return EffectSin(static_cast<int64_t>(kProfileStep) * j); }

void RiseProfile(PrimLayer& layer, int32_t n) {
  for (int32_t j = 0; j < kBandPoints; ++j) {
    if (layer.bytes[j] != 0) continue;
    const float goal = layer.size * BandProfile(j);
    float& t = layer.values[j];
    if (n <= kBandRiseTicks) t = goal * EffectSin(n);
    if (t > goal) {
      t = goal;
      layer.bytes[j] = 1;
    }
    if (t < 0) t = 0;
  }
}

void WobbleProfile(PrimLayer& layer, float base, bool even, float share, int64_t phase) {
  const float swing = share * layer.size * EffectSin(phase);
  for (int32_t j = 0; j < kBandPoints; ++j) {
    const float profile = BandProfile(j);
    layer.values[j] = (even ? base : base * profile) + swing * profile;
  }
}

int64_t StandardWobblePhase(int32_t k, int32_t n) {
  constexpr int32_t kQuarter = 90, kEighth = 45;
  return k < 2 ? static_cast<int64_t>(n) + kQuarter * k : 2 * (static_cast<int64_t>(n) + kEighth * k);
}

void EvenHeights(PrimLayer& layer, float height) {
  std::fill(std::begin(layer.values), std::end(layer.values), height);
}

int32_t AdvanceCounter(PrimLayer& layer) {
  if (layer.counter < std::numeric_limits<int32_t>::max()) ++layer.counter;
  return layer.counter;
}

void AddAlpha(PrimLayer& layer, int32_t delta) {
  constexpr int32_t kLow = std::numeric_limits<int16_t>::min(), kHigh = std::numeric_limits<int16_t>::max();
  layer.alpha = static_cast<int16_t>(std::clamp(layer.alpha + delta, kLow, kHigh));
}

void AddAlphaUpTo(PrimLayer& layer, int32_t delta, int32_t ceiling) {
  AddAlpha(layer, delta);
  if (layer.alpha > ceiling) layer.alpha = static_cast<int16_t>(ceiling);
}

void FadeAlpha(PrimLayer& layer, int32_t delta) {
  AddAlpha(layer, -delta);
  if (layer.alpha < 0) layer.alpha = 0;
}

void TurnStart(PrimLayer& layer, int32_t turn) {
  int32_t code = layer.code + turn;
  if (code >= kRingFullTurn) code -= kRingFullTurn;
  layer.code = static_cast<int16_t>(code);
}

void FollowMasterPos(CEffectPrim& prim) {
  if (prim.m_master) prim.m_pos = prim.m_master->m_pos;
}
