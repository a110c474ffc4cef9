// The beams and bars: two concentric tubes round a straight line. The target beam (38) runs from
// the master to an actor it follows, shooting out over its first fifteen ticks; the bars (69) are
// short pentagonal rods of a length and heading from a fixed start.
#include <algorithm>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtubes.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "world/world.h"

namespace {

constexpr int32_t kStyleAt = 4;
constexpr float kBeamLift = 8;
constexpr int32_t kBeamGrowTicks = 15;
constexpr int32_t kBeamGrowDegrees = 6;
constexpr int32_t kBeamSides = 36;
constexpr int32_t kBarSides = 72;
constexpr int32_t kWaveringStyle = 3;

int32_t StyleOf(const PrimLayer& layer) { return ClampToInt32(layer.values[kStyleAt]); }

// The id the beam looks its target up by: the whole one when given, else the float copy (exact
// only up to 2^24); 0 for none.
int32_t BeamTargetId(const CEffectPrim& prim, const PrimLayer& layer) {
  if (prim.m_targetId > 0) return prim.m_targetId;
  const float id = layer.values[0];
  constexpr float kPastUnsigned = 4294967296.0f;
  if (!(id > 0.0f) || id >= kPastUnsigned) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(id));
}

// The layer's alpha times the row's factor, held to 0..255.
int32_t TubeAlpha(const PrimLayer& layer, const PrimTableRow* row) {
  const float factor = row && row->count >= 5 ? row->values[4] : 1.0f;
  return std::clamp(static_cast<int32_t>(static_cast<float>(layer.alpha) * factor), 0, kPrimMostAlpha);
}

PrimColour TubeColour(const PrimTableRow* row, int32_t first, int32_t mode, int32_t kind) {
  if (!row || row->count < first + 3) return {255, 255, 255, mode, kind};
  return {static_cast<int32_t>(row->values[first]), static_cast<int32_t>(row->values[first + 1]),
          static_cast<int32_t>(row->values[first + 2]), mode, kind};
}

void StepBeamAlpha(PrimLayer& layer, int32_t counter) {
  switch (StyleOf(layer)) {
    case 2:
      if (counter > 40) {
        FadeAlpha(layer, 3);
      } else if (counter < 20) {
        AddAlphaUpTo(layer, 6, kPrimMostAlpha);
      }
      break;
    case kWaveringStyle:
      if (counter <= 80) AddAlphaUpTo(layer, 1, kPrimMostAlpha);
      layer.size += 0.005f * EffectSin(counter);
      break;
    default:
      if (EffectDegree(counter) % 10 < 5) {
        AddAlphaUpTo(layer, 2, kPrimMostAlpha);
      } else {
        AddAlpha(layer, -2);
      }
      break;
  }
}

bool StepTargetBeam(CEffectPrim& prim) {
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1) return true;
  FollowMasterPos(prim);
  const int32_t counter = AdvanceCounter(layer);
  StoreLayerPoint(layer, 3, {prim.m_pos.x, prim.m_pos.y - kBeamLift, prim.m_pos.z});
  StepBeamAlpha(layer, counter);
  const int32_t id = BeamTargetId(prim, layer);
  const EffectActor target = id > 0 ? EffectActor::WithId(id) : EffectActor();
  if (!target) {
    layer.active = 0;
    layer.alpha = 0;
    return true;
  }
  const CVec3& at = target.Pos();
  StoreLayerPoint(layer, 9, {at.x, at.y - kBeamLift, at.z});
  return true;
}

void RenderTargetBeam(CEffectPrim& prim, const CMatrix& view) {
  PrimLayer& layer = prim.m_layers[0];
  if (layer.active != 1 || layer.alpha <= 0) return;
  const CVec3 a = LayerPoint(layer, 3), b = LayerPoint(layer, 9);
  int16_t heading = 0;
  CEffectPrim::GetAngleIndex(a.x - b.x, a.z - b.z, heading);
  const CVec3 end = layer.counter < kBeamGrowTicks ? a + (b - a) * EffectSin(kBeamGrowDegrees * layer.counter) : b;
  TubeShape tube{a, end, EffectDegree(heading + 90), layer.size, kBeamSides, 0};
  int32_t count = 0;
  const int32_t style = StyleOf(layer);
  const PrimTableRow* inner = FindPrimTableRowOrDefault(PrimTable::kBeamInner, style);
  const PrimTableRow* outer = FindPrimTableRowOrDefault(PrimTable::kBeamOuter, style);
  const auto modeOf = [](const PrimTableRow* row) { return row && row->count >= 4 ? ClampToInt32(row->values[3]) : 0; };
  EmitTube(prim, count, tube, TubeAlpha(layer, inner), TubeColour(inner, 0, modeOf(inner), 0), view);
  tube.radius = 2 * layer.size;
  EmitTube(prim, count, tube, TubeAlpha(layer, outer), TubeColour(outer, 0, modeOf(outer), 0), view);
}

void StepBarAlpha(PrimLayer& layer, int32_t counter) {
  constexpr int32_t kLongRiseStyle = 5, kSoftStyle = 2;
  const int32_t style = StyleOf(layer);
  if (style == kLongRiseStyle) {
    if (counter <= 20) {
      AddAlphaUpTo(layer, 8, kPrimMostAlpha);
    } else {
      FadeAlpha(layer, 2);
    }
  } else if (counter <= 5) {
    AddAlphaUpTo(layer, style == kSoftStyle ? 2 : 8, kPrimMostAlpha);
  } else {
    FadeAlpha(layer, style == kSoftStyle ? 1 : 4);
  }
  if (layer.alpha < 0) layer.alpha = 0;
}

bool StepBars(CEffectPrim& prim) {
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active == 0) continue;
    const int32_t counter = AdvanceCounter(layer);
    if (counter <= 0) continue;
    StepBarAlpha(layer, counter);
    layer.points[3] = layer.points[0] + layer.scale * EffectCos(layer.code);
    layer.points[5] = layer.points[2] + layer.scale * EffectSin(layer.code);
  }
  return true;
}

void RenderBar(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    const int32_t style = StyleOf(layer);
    const PrimTableRow* colours = FindPrimTableRowOrDefault(PrimTable::kBarColour, style);
    const PrimTableRow* depth = FindPrimTableRowOrDefault(PrimTable::kBarDepth, style);
    const int32_t kind = depth ? ClampToInt32(depth->values[0]) : 0;
    const int32_t alpha = std::clamp<int32_t>(layer.alpha, 0, kPrimMostAlpha);
    TubeShape tube{LayerPoint(layer, 0), LayerPoint(layer, 3), EffectDegree(layer.code + 90), layer.size, kBarSides,
                   layer.values[0]};
    EmitTube(prim, count, tube, alpha, TubeColour(colours, 0, 1, kind), view);
    tube.radius = style == kWaveringStyle ? 2 * layer.size : layer.size + 0.25f;
    EmitTube(prim, count, tube, alpha, TubeColour(colours, 3, 0, kind), view);
  }
}

}  // namespace

REGISTER_PRIM_TYPE(38, StepTargetBeam, RenderTargetBeam, kPrimDraws);
REGISTER_PRIM_TYPE(69, StepBars, RenderBar, kPrimDraws);
