// Spoke stars: each layer is one flat spoke radiating from the primitive's position in its own
// compass direction (phase), tilted by code: a thin wedge (162), a kite (163), a stream of chevrons
// running inward (164), two chevron streams along a bent path (165) and a curved blade whose
// texture scrolls along it (166). Colours and chevron shapes are rows of the primitive tables.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"

namespace {
namespace spokestars {

constexpr int32_t kHeightAt = 0, kFrameAt = 1, kScrollSpeedAt = 2, kDarkAt = 3, kScrollAt = 9, kSecondStreamAt = 10;
// Colour rows are keyed by type times ten plus the variant (stream or blade shade).
constexpr int32_t kColourKeyStep = 10;
constexpr float kStreamReach = 100.0f;
constexpr int32_t kChevronsInward = 6;
constexpr int32_t kChevronsBent = 7;
constexpr float kBentDrift = 0.66f;
constexpr int32_t kBentFadeIn = 2;
constexpr int32_t kWedgeHalf = 5;
constexpr int32_t kKiteSide = 90, kKiteTip = 7;
constexpr float kKiteWaist = 7.0f;
// The bent path turns by 5 degrees at each mark.
constexpr float kBendMarks[] = {20, 33, 46, 59, 71, 84};
constexpr int32_t kBendTurn = 5;
// The blade: section 1 runs 24 along the side, sections 2 and 3 32 (+w edge) and 40 (-w edge),
// turned 70 and 50 degrees off the spoke.
constexpr float kBladeRoot = 24.0f, kBladeNear = 32.0f, kBladeFar = 40.0f;
constexpr int32_t kBladeSide = 90, kBladeSecondTurn = 70, kBladeThirdTurn = 50;

// A spoke point at angle a and distance d: in the spoke's plane, tilted by the layer's code.
CVec3 SpokePoint(const PrimLayer& layer, int64_t a, float d) {
  const float along = EffectCos(a) * d;
  return {along * EffectCos(layer.code), along * EffectSin(layer.code) + layer.values[kHeightAt], EffectSin(a) * d};
}

// The frame of the texture the layer shows: its float frame truncated to a byte, within the list;
// -1 (none) for an empty list.
int32_t FrameIndex(const CEffectPrim& prim, const PrimLayer& layer) {
  if (prim.m_texCount <= 0) return -1;
  const auto frame = static_cast<uint8_t>(ClampToInt32(layer.values[kFrameAt]) & 0xFF);
  return frame % prim.m_texCount;
}

void StepFrame(const CEffectPrim& prim, PrimLayer& layer) {
  float& frame = layer.values[kFrameAt];
  frame += 1.0f;
  if (!(frame < static_cast<float>(prim.m_texCount))) frame = 0.0f;
}

// Takes the length back on while a distance is below 0 (once: a length of no number or below 0
// leaves it be).
void Rewind(float& distance, float length) {
  if (distance < 0.0f) distance += length;
}

PrimColour SpokeColour(int32_t type, int32_t variant) {
  PrimColour colour;
  FindPrimColour(PrimTable::kStarColour, type * kColourKeyStep + variant, colour);
  return colour;
}

bool Draws(const PrimLayer& layer) { return layer.active == 1 && layer.alpha > 0; }

// --- updates ---

using SpokeTick = void (*)(const CEffectPrim& prim, PrimLayer& layer);

bool StepSpokes(CEffectPrim& prim, SpokeTick tick) {
  FollowMasterPos(prim);
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1) continue;
    if (AdvanceCounter(layer) > 0) tick(prim, layer);
  }
  return true;
}

bool StepWedges(CEffectPrim& prim) {
  return StepSpokes(prim, [](const CEffectPrim&, PrimLayer&) {});
}

bool StepKites(CEffectPrim& prim) { return StepSpokes(prim, StepFrame); }

bool StepInwardChevrons(CEffectPrim& prim) {
  return StepSpokes(prim, [](const CEffectPrim& p, PrimLayer& layer) {
    StepFrame(p, layer);
    layer.scale -= 1.0f;
    Rewind(layer.scale, layer.size);
  });
}

bool StepBentChevrons(CEffectPrim& prim) {
  return StepSpokes(prim, [](const CEffectPrim& p, PrimLayer& layer) {
    AddAlphaUpTo(layer, kBentFadeIn, kPrimMostAlpha);
    StepFrame(p, layer);
    layer.scale -= kBentDrift;
    Rewind(layer.scale, layer.size);
    layer.values[kSecondStreamAt] -= 1.0f;
    Rewind(layer.values[kSecondStreamAt], layer.size);
  });
}

bool StepBlades(CEffectPrim& prim) {
  return StepSpokes(prim, [](const CEffectPrim& p, PrimLayer& layer) {
    StepFrame(p, layer);
    float& scroll = layer.values[kScrollAt];
    scroll += layer.values[kScrollSpeedAt];
    if (scroll >= 1.0f) scroll -= 1.0f;
  });
}

// --- drawings ---

void DrawWedges(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimColour colour = SpokeColour(162, 0);
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Draws(layer)) continue;
    const int32_t d = layer.phase;
    const CVec3 centre = SpokePoint(layer, 0, 0.0f);
    EmitWholeQuad(prim, count, layer.alpha, SpokePoint(layer, d - kWedgeHalf, layer.scale),
                  SpokePoint(layer, d + kWedgeHalf, layer.scale), centre, centre, view, colour);
  }
}

void DrawKites(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimColour colour = SpokeColour(163, 0);
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Draws(layer)) continue;
    const int32_t d = layer.phase;
    EmitWholeQuad(prim, count, layer.alpha, SpokePoint(layer, d - kKiteSide, kKiteWaist),
                  SpokePoint(layer, d - kKiteTip, layer.scale), SpokePoint(layer, d + kKiteTip, layer.scale),
                  SpokePoint(layer, d + kKiteSide, kKiteWaist), view, colour, false, FrameIndex(prim, layer));
  }
}

// A chevron's four corner angles about its heading, a row of the chevron table.
struct ChevronShape {
  int32_t turns[4] = {};
};

ChevronShape ChevronOf(int32_t key) {
  ChevronShape shape;
  if (const PrimTableRow* row = FindPrimTableRow(PrimTable::kStarChevron, key)) {
    for (int32_t i = 0; i < 4 && i < row->count; ++i) shape.turns[i] = static_cast<int32_t>(row->values[i]);
  }
  return shape;
}

void EmitChevron(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, const ChevronShape& shape, int64_t heading,
                 const CVec3& at, const CMatrix& view, const PrimColour& colour) {
  CVec3 c[4];
  for (int32_t i = 0; i < 4; ++i) {
    c[i] = SpokePoint(layer, heading + shape.turns[i], layer.size);
    c[i].x += at.x;
    c[i].z += at.z;
  }
  EmitWholeQuad(prim, count, layer.alpha, c[0], c[1], c[2], c[3], view, colour, false, FrameIndex(prim, layer));
}

void DrawInwardChevrons(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  const PrimColour colour = SpokeColour(164, 0);
  const ChevronShape shape = ChevronOf(164 * kColourKeyStep);
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Draws(layer)) continue;
    for (int32_t i = 0; i < kChevronsInward; ++i) {
      const float d = static_cast<float>(i) * layer.size + layer.scale;
      if (d > kStreamReach) break;
      if (!(d > 0.0f)) continue;
      EmitChevron(prim, count, layer, shape, layer.phase, HeadingOf(layer.phase) * d, view, colour);
    }
  }
}

// The point at distance d along the bent path out of direction `start`, and its heading there.
CVec3 BentPathPoint(int32_t start, float d, int32_t& heading) {
  CVec3 p{};
  float from = 0.0f;
  int32_t bends = 0;
  for (const float mark : kBendMarks) {
    if (!(d > mark)) break;
    p = p + HeadingOf(start + kBendTurn * bends) * (mark - from);
    from = mark;
    ++bends;
  }
  heading = start + kBendTurn * bends;
  return p + HeadingOf(heading) * (d - from);
}

void DrawBentStream(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, float nearest, int32_t stream,
                    const CMatrix& view) {
  const PrimColour colour = SpokeColour(165, stream);
  const ChevronShape shape = ChevronOf(165 * kColourKeyStep + stream);
  for (int32_t i = 0; i < kChevronsBent; ++i) {
    const float d = static_cast<float>(i) * layer.size + nearest;
    if (d > kStreamReach) break;
    if (!(d > 0.0f)) continue;
    int32_t heading = 0;
    const CVec3 at = BentPathPoint(layer.phase, d, heading);
    EmitChevron(prim, count, layer, shape, heading, at, view, colour);
  }
}

void DrawBentChevrons(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Draws(layer)) continue;
    DrawBentStream(prim, count, layer, layer.scale, 0, view);
    DrawBentStream(prim, count, layer, layer.values[kSecondStreamAt], 1, view);
  }
}

// One blade section from its two start corners (+w, -w) along a heading, split at 1 - S so that
// the texture runs along the blade as S grows.
void EmitBladeSection(CEffectPrim& prim, int32_t& count, const PrimLayer& layer, CVec3& plus, CVec3& minus,
                      const CVec3& along, float plusLength, float minusLength, const CMatrix& view,
                      const PrimColour& colour) {
  const float scroll = layer.values[kScrollAt];
  const float split = 1.0f - scroll;
  const CVec3 plusEnd = plus + along * plusLength, minusEnd = minus + along * minusLength;
  const CVec3 plusMid = plus + (plusEnd - plus) * split, minusMid = minus + (minusEnd - minus) * split;
  const int32_t frame = FrameIndex(prim, layer);
  prim.EmitQuad(count, layer.alpha, plus, plusMid, minusMid, minus, view, colour.mode, frame, false, colour.red,
                colour.green, colour.blue, 0.0f, 1.0f, scroll, 1.0f, colour.kind);
  prim.EmitQuad(count, layer.alpha, plusMid, plusEnd, minusEnd, minusMid, view, colour.mode, frame, false, colour.red,
                colour.green, colour.blue, 0.0f, 1.0f, 0.0f, scroll, colour.kind);
  plus = plusEnd;
  minus = minusEnd;
}

void DrawBlades(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  for (const PrimLayer& layer : prim.m_layers) {
    if (!Draws(layer)) continue;
    const PrimColour colour = SpokeColour(166, layer.values[kDarkAt] == 1.0f ? 1 : 0);
    const int32_t d = layer.phase;
    const CVec3 lift{0.0f, layer.values[kHeightAt], 0.0f};
    const CVec3 across = HeadingOf(d) * layer.scale;
    CVec3 plus = lift + across, minus = lift - across;
    EmitBladeSection(prim, count, layer, plus, minus, HeadingOf(d + kBladeSide), kBladeRoot, kBladeRoot, view, colour);
    EmitBladeSection(prim, count, layer, plus, minus, HeadingOf(d + kBladeSecondTurn), kBladeNear, kBladeFar, view,
                     colour);
    EmitBladeSection(prim, count, layer, plus, minus, HeadingOf(d + kBladeThirdTurn), kBladeNear, kBladeFar, view,
                     colour);
  }
}

}  // namespace spokestars
}  // namespace

REGISTER_PRIM_TYPE(162, spokestars::StepWedges, spokestars::DrawWedges, kPrimDraws);
REGISTER_PRIM_TYPE(163, spokestars::StepKites, spokestars::DrawKites, kPrimDraws);
REGISTER_PRIM_TYPE(164, spokestars::StepInwardChevrons, spokestars::DrawInwardChevrons, kPrimDraws);
REGISTER_PRIM_TYPE(165, spokestars::StepBentChevrons, spokestars::DrawBentChevrons, kPrimDraws);
REGISTER_PRIM_TYPE(166, spokestars::StepBlades, spokestars::DrawBlades, kPrimDraws);
