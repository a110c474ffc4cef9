// The drawing of the camera-facing quads, and the types whose layer 0 leads and layers 1 to 3
// follow as a trail: homing and straight bolts (42, 97, 116), the lobbed shot (53), the rising and
// the falling column (127, 87) and the bobbing orb (47).
#include "effects/primitives/facingquads.h"

#include <algorithm>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primemit.h"
#include "effects/primitives/primfacing.h"
#include "effects/primitives/primtables.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/ringbands.h"
#include "effects/scripted/keseffect.h"
#include "world/scenemessages.h"
#include "world/world.h"

namespace {

constexpr int32_t kColourByte = 2, kSubColourByte = 3, kModeByte = 4;
constexpr uint8_t kSubColourCode = 9, kHalvedCode = 18;
constexpr int32_t kDimAlpha = 100;
constexpr float kPulseTurn = 360.0f;
constexpr float kBreath = 0.05f;
constexpr float kShiftedMarker = 10.0f, kShift = 4.0f;

// The colour, mode, corner order and lift of the primitive's colour code; false for one that
// draws nothing.
bool FacingColourOf(const CEffectPrim& prim, PrimColour& colour, bool& straight, float& lift) {
  const PrimLayer& lead = prim.m_layers[0];
  const PrimTableRow* row = FindPrimTableRow(PrimTable::kFacingColour, lead.bytes[kColourByte]);
  if (!row) return false;
  FindPrimColour(PrimTable::kFacingColour, lead.bytes[kColourByte], colour);
  colour.kind = 0;
  straight = row->values[4] != 0;
  lift = row->values[5];
  if (lead.bytes[kColourByte] != kSubColourCode) return true;
  if (!FindPrimTableRow(PrimTable::kFacingSubColour, lead.bytes[kSubColourByte])) return false;
  return FindPrimColour(PrimTable::kFacingSubColour, lead.bytes[kSubColourByte], colour);
}

}  // namespace

CVec3 FacingCentre(const PrimLayer& layer) { return {layer.points[0], layer.points[1], layer.points[2]}; }

void SetFacingCentre(PrimLayer& layer, const CVec3& centre) {
  layer.points[0] = centre.x;
  layer.points[1] = centre.y;
  layer.points[2] = centre.z;
}

void MoveAlongHeading(PrimLayer& layer, int32_t heading, float speed) {
  layer.points[0] += EffectCos(heading) * speed;
  layer.points[2] += EffectSin(heading) * speed;
}

int16_t HeadingToward(const PrimLayer& layer, const CVec3& point) {
  int16_t heading = 0;
  CEffectPrim::GetAngleIndex(point.x - layer.points[0], point.z - layer.points[2], heading);
  return heading;
}

int16_t TurnedAngle(int32_t angle, int32_t turn) {
  return static_cast<int16_t>(EffectDegree(static_cast<int64_t>(angle) + turn));
}

void WanderDirection(float& current, float& target, float up, float down) {
  constexpr float kLast = 359.0f;
  if (target > current) {
    current = std::min(current + up, kLast);
    if (current > target) {
      const int32_t whole = ClampToInt32(current);
      target = whole == 0 ? 0.0f : static_cast<float>(Rand() % whole);
    }
  } else {
    current = std::max(current - down, 0.0f);
    if (target >= current) {
      const int32_t whole = ClampToInt32(current);
      target = whole == 0 ? kLast : kLast - static_cast<float>(Rand() % whole);
    }
  }
}

void RenderFacingQuads(CEffectPrim& prim, const CMatrix& view) {
  PrimColour colour;
  bool straight = false;
  float lift = 0;
  if (!FacingColourOf(prim, colour, straight, lift)) return;
  const bool dim = OnDimFacingMap();
  const bool halved = prim.m_layers[0].bytes[kColourByte] == kHalvedCode;
  int32_t count = 0;
  for (PrimLayer& layer : prim.m_layers) {
    if (layer.active != 1 || layer.alpha <= 0) continue;
    if (dim && layer.alpha > kDimAlpha) layer.alpha = kDimAlpha;
    float& pulse = layer.values[8];
    if (!(pulse >= 0.0f && pulse < kPulseTurn)) pulse = 0;
    const float d = layer.scale + kBreath * layer.scale * EffectSin(ClampToInt32(pulse));
    FacingCorners c = FacingSquare(prim, d, layer.spin, layer.values[9] == kShiftedMarker ? kShift : 0.0f);
    const CVec3 centre = FacingCentre(layer) - CVec3{0, lift, 0};
    for (CVec3& p : c.p) p = p + centre;
    const int32_t alpha = halved ? layer.alpha / 2 : layer.alpha;
    const int32_t texIndex = layer.bytes[0];
    if (straight) {
      EmitWholeQuad(prim, count, alpha, c.p[0], c.p[1], c.p[2], c.p[3], view, colour, true, texIndex);
    } else {
      EmitWholeQuad(prim, count, alpha, c.p[1], c.p[0], c.p[3], c.p[2], view, colour, true, texIndex);
    }
  }
}

namespace {

// The alpha each copy of the trail loses: into layer 3, 2 and 1.
struct TrailSteps {
  int32_t intoThird, intoSecond, intoFirst;
};
constexpr TrailSteps kBoltTrail = {25, 25, 150};
constexpr TrailSteps kColumnTrail = {25, 25, 100};

void CopyTrail(const PrimLayer& from, PrimLayer& to, int32_t step) {
  to.spin = from.spin;
  to.scale = from.scale;
  to.values[8] = from.values[8];
  SetFacingCentre(to, FacingCentre(from));
  to.bytes[0] = from.bytes[0];
  to.alpha = static_cast<int16_t>(std::max(from.alpha - step, 0));
}

// Layer 2 into 3, 1 into 2, 0 into 1, each once layer 0's counter passed the layer's number.
void ShiftTrail(CEffectPrim& prim, int32_t n, const TrailSteps& steps) {
  PrimLayer* l = prim.m_layers;
  if (n > 3) CopyTrail(l[2], l[3], steps.intoThird);
  if (n > 2) CopyTrail(l[1], l[2], steps.intoSecond);
  if (n > 1) CopyTrail(l[0], l[1], steps.intoFirst);
}

constexpr uint8_t kFastBoltCode = 1;

// The start every bolt shares: camera, counter, fade-in, trail and spin, the heading toward the
// launch offset on its first tick. The counter, or 0 when the lead holds.
int32_t StartBolt(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kFadeIn = 25, kOpaque = 255, kSlowTrail = 3, kSpin = -15;
  FaceTheCamera(prim);
  PrimLayer& lead = prim.m_layers[0];
  if (lead.active != 1) return 0;
  const int32_t n = AdvanceCounter(lead);
  if (n <= 0) return 0;
  const bool fast = lead.bytes[kColourByte] == kFastBoltCode;
  if (fast) {
    if (n <= kFadeInTicks) AddAlpha(lead, kFadeIn);
    if (lead.alpha >= kOpaque) lead.alpha = kOpaque;
  }
  if (n % (fast ? 1 : kSlowTrail) == 0) ShiftTrail(prim, n, kBoltTrail);
  lead.spin = TurnedAngle(lead.spin, kSpin);
  if (n == 1) lead.code = HeadingToward(lead, prim.m_offset);
  return n;
}

enum BoltState : uint8_t { kFlying = 0, kHoming = 1, kFading = 2 };

bool StepHomingBolt42(CEffectPrim& prim) {
  constexpr int32_t kLeastTurn = 45, kAimSlack = 4, kHomingTurn = 5, kFadeOut = 12;
  if (StartBolt(prim) == 0) return true;
  PrimLayer& lead = prim.m_layers[0];
  const int32_t n = lead.counter;
  uint8_t& state = lead.bytes[1];
  if (state == kFlying && lead.size < static_cast<float>(n) * lead.values[1]) {
    if (lead.bytes[kColourByte] == kFastBoltCode) {
      state = kFading;
      lead.values[1] *= 3;
      const int32_t turn = Rand() % kLeastTurn;
      lead.code = TurnedAngle(lead.code, Rand() % 2 == 1 ? turn : -turn);
    } else {
      state = kHoming;
    }
  }
  if (state == kFlying) {
    lead.points[1] += lead.values[2];
  } else if (state == kHoming) {
    const int32_t home = HeadingToward(lead, prim.m_pos);
    if (lead.code < home - kAimSlack || lead.code > home + kAimSlack) {
      lead.code = TurnedAngle(lead.code, kHomingTurn);
    } else {
      state = kFading;
    }
  } else {
    FadeAlpha(lead, kFadeOut);
    lead.points[1] -= lead.values[2];
  }
  MoveAlongHeading(lead, lead.code, lead.values[1]);
  return true;
}

bool StepSowingBolt97(CEffectPrim& prim) {
  constexpr int32_t kSownEffect = 416, kSowEvery = 4;
  const int32_t n = StartBolt(prim);
  if (n == 0) return true;
  PrimLayer& lead = prim.m_layers[0];
  MoveAlongHeading(lead, lead.code, lead.values[1]);
  if (n % kSowEvery != 0) return true;
  const EffectActor player = EffectActor::LocalPlayer();
  if (!player) return true;
  if (CKesEffect* sown = player.LaunchEffect(kSownEffect, {}, 0)) {
    const CVec3 centre = FacingCentre(lead);
    sown->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&centre), 0, 0, 0);
  }
  return true;
}

bool StepStraightBolt116(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 5, kFadeIn = 45, kOpaque = 255, kFadeFrom = 14, kFadeOut = 10;
  FaceTheCamera(prim);
  PrimLayer& lead = prim.m_layers[0];
  if (lead.active != 1) return true;
  const int32_t n = AdvanceCounter(lead);
  if (n % 3 == 0) ShiftTrail(prim, n, kBoltTrail);
  lead.spin = TurnedAngle(lead.spin, -15);
  if (n <= kFadeInTicks) AddAlphaUpTo(lead, kFadeIn, kOpaque);
  if (n > kFadeFrom) FadeAlpha(lead, kFadeOut);
  MoveAlongHeading(lead, lead.code, lead.values[1]);
  return true;
}

bool StepLobbedShot53(CEffectPrim& prim) {
  constexpr uint8_t kSlowCode = 0, kFlatCode = 15;
  constexpr float kLastProgress = 1.05f;
  constexpr int32_t kHalfTurn = 180, kFadeOut = 20;
  FaceTheCamera(prim);
  PrimLayer& lead = prim.m_layers[0];
  if (lead.active != 1) return true;
  const int32_t n = AdvanceCounter(lead);
  const uint8_t code = lead.bytes[kColourByte];
  if (n % 2 != 0) ShiftTrail(prim, n, kBoltTrail);
  lead.spin = TurnedAngle(lead.spin, code == kFlatCode ? 45 : 10);
  if (n == 1) lead.code = HeadingToward(lead, prim.m_offset);
  // A flight time of 0 counts as one tick.
  const float flight = static_cast<float>(std::max<uint8_t>(lead.bytes[1], 1));
  const float progress = static_cast<float>(n) / flight;
  if (progress > kLastProgress) {
    FadeAlpha(lead, kFadeOut);
    return true;
  }
  lead.points[7] += lead.values[2];
  const float height = code == kSlowCode ? 10.0f : code == kFlatCode ? 1.0f : 30.0f;
  const float arc = EffectSin(ClampToInt32(std::min(progress, 1.0f) * kHalfTurn)) * height;
  lead.points[1] = lead.points[7] - arc;
  MoveAlongHeading(lead, lead.code, lead.values[1]);
  return true;
}

// The lead's centre at the master plus its offsets (points 6..8).
void PlaceOverMaster(CEffectPrim& prim, PrimLayer& lead) {
  SetFacingCentre(lead, prim.m_pos + CVec3{lead.points[6], lead.points[7], lead.points[8]});
}

// The columns' start: camera, counter, the trail every tick, the fade-in. The counter.
int32_t StartColumn(CEffectPrim& prim) {
  constexpr int32_t kFadeInTicks = 10, kFadeIn = 20;
  FaceTheCamera(prim);
  PrimLayer& lead = prim.m_layers[0];
  const int32_t n = AdvanceCounter(lead);
  ShiftTrail(prim, n, kColumnTrail);
  if (n <= kFadeInTicks) AddAlpha(lead, kFadeIn);
  return n;
}

void RiseColumn(CEffectPrim& prim, PrimLayer& lead) {
  lead.spin = TurnedAngle(lead.spin, -15);
  lead.points[7] += lead.values[1];
  PlaceOverMaster(prim, lead);
}

bool StepRisingColumn127(CEffectPrim& prim) {
  const int32_t n = StartColumn(prim);
  PrimLayer& lead = prim.m_layers[0];
  if (n >= lead.bytes[kModeByte]) {
    FadeAlpha(lead, 10);
    return true;
  }
  RiseColumn(prim, lead);
  return true;
}

bool StepFallingColumn87(CEffectPrim& prim) {
  constexpr uint8_t kFallingMode = 4, kLandedMode = 0;
  constexpr float kGroundReach = -60.0f;
  constexpr int32_t kLandFrom = 250, kLandTo = 280, kHoldAfter = 32, kShakeAt = 33, kMovesUpTo = 24;
  const int32_t n = StartColumn(prim);
  PrimLayer& lead = prim.m_layers[0];
  uint8_t& mode = lead.bytes[kModeByte];
  if (mode == kFallingMode) {
    RiseColumn(prim, lead);
    if (lead.points[7] >= kGroundReach && lead.spin >= kLandFrom && lead.spin <= kLandTo) {
      mode = kLandedMode;
      AskGameMode(kReqCameraShake);
    }
  } else if (n > kHoldAfter) {
    if (mode == kLandedMode && n == kShakeAt) AskGameMode(kReqCameraShake);
    FadeAlpha(lead, 5);
  } else if (mode == kLandedMode || n <= kMovesUpTo) {
    RiseColumn(prim, lead);
  }
  return true;
}

bool StepBobbingOrb47(CEffectPrim& prim) {
  constexpr int32_t kShiftEvery = 6, kCopyFade = 50;
  constexpr float kCopyGrowth = 0.5f, kBobLift = 6.0f, kBob = 3.0f;
  constexpr uint8_t kSpinningCode = 7;
  FaceTheCamera(prim);
  PrimLayer* l = prim.m_layers;
  PrimLayer& lead = l[0];
  const int32_t n = AdvanceCounter(lead);
  if (n % kShiftEvery == 0) {
    for (int32_t into = 3; into >= 1; --into) {
      if (l[into].active == 0) continue;
      CopyTrail(l[into - 1], l[into], kCopyFade);
      l[into].scale = l[into - 1].scale + kCopyGrowth;
    }
  }
  // The stored angle may be any float a script wrote: held to an int, it is turned in 64 bits.
  lead.values[8] = static_cast<float>(EffectDegree(static_cast<int64_t>(ClampToInt32(lead.values[8])) + 5));
  lead.code = TurnedAngle(lead.code, 1);
  lead.points[7] = prim.m_pos.y - kBobLift;
  SetFacingCentre(lead, {prim.m_pos.x, lead.points[7] + kBob * EffectSin(lead.code), prim.m_pos.z});
  if (lead.bytes[kColourByte] == kSpinningCode) lead.spin = TurnedAngle(lead.spin, 10);
  return true;
}

}  // namespace

REGISTER_PRIM_TYPE(42, StepHomingBolt42, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(47, StepBobbingOrb47, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(53, StepLobbedShot53, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(87, StepFallingColumn87, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(97, StepSowingBolt97, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(116, StepStraightBolt116, RenderFacingQuads, kPrimDraws);
REGISTER_PRIM_TYPE(127, StepRisingColumn127, RenderFacingQuads, kPrimDraws);
