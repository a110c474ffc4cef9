// Strip rings and halos, one strip cell per arc step on the ring band walk: a rising funnel of
// light (73), a band drawn in ten passes (74), tilted spinning orbit rings (77, 91), upright halos
// turned with the owner's facing (105, 106), and a band rising at a point its carrier gave (121).
#include <algorithm>
#include <cstdint>

#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primarcs.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kFunnelRecords = 256;
constexpr float kFunnelLift = 3;

int32_t StripAlpha(const PrimLayer& layer) { return std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha); }

// The band's current and previous points into the layer (current inner [0..2], outer [3..5],
// previous inner [6..8], outer [9..11]).
void KeepBandPoints(PrimLayer& layer, const BandPoint& previous, const BandPoint& current) {
  const CVec3 kept[4] = {current.inner, current.outer, previous.inner, previous.outer};
  for (int32_t i = 0; i < 4; ++i) {
    layer.points[3 * i] = kept[i].x;
    layer.points[3 * i + 1] = kept[i].y;
    layer.points[3 * i + 2] = kept[i].z;
  }
}

void EmitCell(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, int32_t cell, const BandPoint& previous,
              const BandPoint& current, const CMatrix& view) {
  prim.EmitStripQuad(count, cell, StripAlpha(layer), previous.inner, current.inner, current.outer, previous.outer, view,
                     0);
}

// The layer walked from another start angle than its own.
PrimLayer StartingAt(const PrimLayer& layer, int16_t start) {
  PrimLayer walked = layer;
  walked.code = start;
  return walked;
}

// The facing of the object the master effect is attached to, turned round: 0..359 (180 without an
// object).
int32_t ReversedFacing(const CEffectPrim& prim) {
  const CRenderObject* attached = prim.m_master ? prim.m_master->GetMaster() : nullptr;
  return TurnedFacing(attached ? attached->m_direction : 0.0f, 180.0f);
}

void TurnPhase(PrimLayer& layer, int32_t turn) { layer.phase = static_cast<int16_t>(EffectDegree(layer.phase + turn)); }

// --- 73: the lifted funnel ---

bool StepFunnel(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (layer.phase < 0) layer.phase = 0;
    if (layer.code >= kRingFullTurn) layer.code = static_cast<int16_t>(EffectDegree(layer.code));
    if (n < 9) {
      if (layer.angle == 0) {
        AddAlphaUpTo(layer, 10, 80);
      } else {
        AddAlphaUpTo(layer, 5, 40);
      }
      continue;
    }
    AddAlpha(layer, -30);
    if (layer.alpha < 0) {
      layer.alpha = 0;
      layer.active = 0;
    }
  }
  return true;
}

void RenderLiftedRingBand(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (count >= kFunnelRecords) break;
    if (layer.active != 1) continue;
    const BandTilt tilt = TiltOf(layer);
    const float r = layer.scale, h = layer.size;
    WalkRingBand(
        layer, kBandOf20,
        [&](int32_t a, int32_t) {
          const float ca = EffectCos(a), sa = EffectSin(a), outer = r + h * tilt.reach;
          return BandPoint{{r * ca, -kFunnelLift, r * sa}, {outer * ca, -(h * tilt.rise + kFunnelLift), outer * sa}};
        },
        [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
          KeepBandPoints(layer, previous, current);
          EmitCell(prim, count, layer, cell, previous, current, view);
        });
  }
}

// --- 74: ten passes ---

constexpr int32_t kPasses = 10;
constexpr int32_t kPassDivisor = 10;
constexpr int32_t kLastHeight = 20;

bool StepPassBand(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t before = layer.counter;
    AdvanceCounter(layer);
    if (before < 10 && layer.alpha < 100) AddAlpha(layer, 1);
  }
  return true;
}

void RenderRingBandPasses(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t spin = layer.spin;
    const int32_t step = RingBandStep(spin, kPassDivisor);
    const BandTilt tilt = TiltOf(layer);
    BandPoint previous{};
    int32_t j = 0;
    for (int32_t pass = 0; pass < kPasses; ++pass) {
      // The heights' index runs on across the passes: the first point of a pass joins the last one
      // of the pass before.
      for (int32_t d = 0; d <= spin; d += step) {
        const int32_t a = EffectDegree(int64_t{layer.code} + d);
        const BandPoint current = RadialBandPoint(layer, tilt, a, layer.values[j], 0.0f);
        if (j >= 1) {
          KeepBandPoints(layer, previous, current);
          EmitCell(prim, count, layer, j - 1, previous, current, view);
        }
        previous = current;
        j = std::min(j + 1, kLastHeight);
      }
    }
  }
}

// --- 77 and 91: tilted rings ---

void AdvanceStart(PrimLayer& layer) {
  layer.code = static_cast<int16_t>(EffectDegree(ClampToInt32(static_cast<float>(layer.code) + layer.values[1])));
}

bool StepTiltedRing77(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    AdvanceCounter(layer);
    AdvanceStart(layer);
  }
  return true;
}

bool StepTiltedRing91(CEffectPrim& prim) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (n <= 25) AddAlphaUpTo(layer, 2, kPrimMostAlpha);
    if (n > 70) FadeAlpha(layer, 2);
    layer.scale *= 1.01f;
    TurnPhase(layer, Rand() % 2 == 0 ? 2 : 1);
    AdvanceStart(layer);
  }
  return true;
}

void RenderTiltedRing(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const float r = layer.scale, w = layer.size, h = layer.values[0];
    const float st = EffectSin(layer.phase), ct = EffectCos(layer.phase);
    WalkRingBand(
        layer, kBandOf20,
        [&](int32_t a, int32_t) {
          const float ca = EffectCos(a), sa = EffectSin(a);
          return BandPoint{{r * ct * ca - w * st, r * st * ca + w * ct + h, r * sa},
                           {r * ct * ca + w * st, r * st * ca - w * ct + h, r * sa}};
        },
        [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
          EmitCell(prim, count, layer, cell, previous, current, view);
        });
  }
}

// --- 105 and 106: halos turned with the owner ---

constexpr float kHaloOffset = 5;

void FaceHalo(PrimLayer& layer, int32_t facing, float offset) {
  layer.code = static_cast<int16_t>(facing);
  const int32_t m = EffectDegree(facing + 90);
  layer.points[3] = offset * EffectCos(m);
  layer.points[5] = offset * EffectSin(m);
}

bool StepBackHalo(CEffectPrim& prim) {
  FollowMasterPos(prim);
  const int32_t facing = ReversedFacing(prim);
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1 || AdvanceCounter(layer) <= 0) continue;
    if (k < 2) TurnPhase(layer, 1);
    FaceHalo(layer, facing, kHaloOffset);
    if (layer.alpha < 40) AddAlpha(layer, 5);
  }
  return true;
}

void RenderBackHalo(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const float r = layer.scale, g = layer.values[0], r2 = r + 0.1f * r * g, h = layer.size;
    const float cp = EffectCos(layer.code), sp = EffectSin(layer.code);
    const float ox = layer.points[3], oz = layer.points[5];
    WalkRingBand(
        StartingAt(layer, layer.phase), kBandOf20,
        [&](int32_t a, int32_t) {
          const float ca = EffectCos(a), sa = EffectSin(a);
          return BandPoint{{ox + r * sa * cp, r * ca - h, oz + r * sa * sp},
                           {r2 * sa * cp - ox * g, r2 * ca - h, r2 * sa * sp - oz * g}};
        },
        [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
          EmitCell(prim, count, layer, cell, previous, current, view);
        });
  }
}

bool StepBackHaloPulse(CEffectPrim& prim) {
  constexpr float kPulseTicks = 90;
  FollowMasterPos(prim);
  const int32_t facing = ReversedFacing(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const int32_t n = AdvanceCounter(layer);
    if (n <= 0) continue;
    if (layer.values[1] < kPulseTicks) {
      layer.values[1] += 1;
      AddAlphaUpTo(layer, 10, 60);
    } else {
      layer.alpha = 10;
      layer.values[1] = 0;
    }
    if (n > 30) {
      // The ceiling falls by 4 a tick and reaches 0 at tick 45.
      const int64_t cap = 4 * (45 - int64_t{n});
      if (layer.alpha >= cap) layer.alpha = static_cast<int16_t>(std::max<int64_t>(cap, 0));
    }
    TurnPhase(layer, 1);
    FaceHalo(layer, facing, 1.0f);
  }
  return true;
}

void RenderBackHaloPulse(CEffectPrim& prim, const CMatrix& view) {
  constexpr int32_t kWidest = 90;
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha < 1) continue;
    const int32_t v = ClampToInt32(layer.values[1]);
    const int32_t vn = std::min(ClampToInt32(layer.values[1] + 10), kWidest);
    const float r = layer.scale, h = layer.size;
    const float cp = EffectCos(layer.code), sp = EffectSin(layer.code);
    const float ox = layer.points[3], oz = layer.points[5];
    const auto at = [&](int32_t a, int32_t w) {
      const float grow = EffectSin(w) * r, drop = EffectCos(w) * h;
      return CVec3{grow * EffectSin(a) * cp + 3 * ox + ox * drop, grow * EffectCos(a) - h,
                   grow * EffectSin(a) * sp + 3 * oz + oz * drop};
    };
    WalkRingBand(
        StartingAt(layer, layer.phase), kBandOf20,
        [&](int32_t a, int32_t) {
          return BandPoint{at(a, v), at(a, vn)};
        },
        [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
          EmitCell(prim, count, layer, cell, previous, current, view);
          EmitCell(prim, count, layer, cell, previous, current, view);
        });
  }
}

// --- 121: the band rising at a point ---

bool StepRisingRingAt(CEffectPrim& prim) {
  constexpr float kFadingFrom = 50;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = prim.m_layers[k];
    if (layer.active != 1) continue;
    layer.code = static_cast<int16_t>(EffectDegree(int64_t{layer.code} + k + 3));
    const int32_t n = AdvanceCounter(layer);
    if (n >= prim.m_duration - 40) {
      FadeAlpha(layer, 5);
    } else if (n <= 39) {
      AddAlphaUpTo(layer, 5, 180);
    }
    // A carrier that sent it late gives it a lower ceiling.
    if (prim.m_relPos.x > kFadingFrom) {
      const int32_t cap = std::max(0, ClampToInt32(200.0f - (prim.m_relPos.x - kFadingFrom) * 5.0f));
      if (layer.alpha > cap) layer.alpha = static_cast<int16_t>(std::min(cap, kPrimMostAlpha));
    }
    RiseProfile(layer, n);
  }
  return true;
}

void RenderRisingRingAt(CEffectPrim& prim, const CMatrix& view) {
  constexpr float kCells = 21;
  int32_t count = 0;
  const CVec3 o = prim.m_offset;
  for (const PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    const BandTilt tilt = TiltOf(layer);
    PrimColour colour{90, 90, 255, 0, 0};
    if (const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kRingAtColour, layer.angle);
        row && row->count >= 4) {
      colour = {static_cast<int32_t>(row->values[0]), static_cast<int32_t>(row->values[1]),
                static_cast<int32_t>(row->values[2]), static_cast<int32_t>(row->values[3]), 0};
    }
    WalkRingBand(
        layer, kBandOf20,
        [&](int32_t a, int32_t j) {
          const BandPoint p = RadialBandPoint(layer, tilt, a, layer.values[j], 0.0f);
          return BandPoint{p.inner + o, p.outer + o};
        },
        [&](int32_t cell, const BandPoint& previous, const BandPoint& current) {
          const float u = static_cast<float>(cell);
          prim.EmitQuad(count, StripAlpha(layer), previous.inner, current.inner, current.outer, previous.outer, view,
                        colour.mode, 0, true, colour.red, colour.green, colour.blue, 0.0f, 1.0f, u / kCells,
                        (u + 1) / kCells, 0);
        });
  }
}

}  // namespace

REGISTER_PRIM_TYPE(73, StepFunnel, RenderLiftedRingBand, kPrimDraws);
REGISTER_PRIM_TYPE(74, StepPassBand, RenderRingBandPasses, kPrimDraws);
REGISTER_PRIM_TYPE(77, StepTiltedRing77, RenderTiltedRing, kPrimDraws);
REGISTER_PRIM_TYPE(91, StepTiltedRing91, RenderTiltedRing, kPrimDraws);
REGISTER_PRIM_TYPE(105, StepBackHalo, RenderBackHalo, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(106, StepBackHaloPulse, RenderBackHaloPulse, kPrimFollowsMaster | kPrimDraws);
REGISTER_PRIM_TYPE(121, StepRisingRingAt, RenderRisingRingAt, kPrimDraws);
