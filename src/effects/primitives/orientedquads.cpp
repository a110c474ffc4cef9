// The oriented shapes: one rich update (flight, turning, growth, homing on the effect's target,
// landing, texture scroll, colour cycling) shared by the single quad of the second matrix (15), the
// two crossed quads of the first matrix (16) and the billboard sized by its distance (22).
#include <algorithm>

#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "world/view.h"

namespace {
namespace orientedprims {

enum OrientedFlag : uint32_t {
  kScrolls = 0x2,
  kLands = 0x4,
  kStandsOnPos = 0x8,
  kOffsetFollows = 0x10,
  kHeightFlips = 0x20,
  kFacesCamera = 0x40,
  kStandsDoubled = 0x80,
  kStraight = 0x100,
  kCameraLatitude = 0x200,
  kHoming = 0x400,
  kColourCycles = 0x800,
};

constexpr int32_t kBillboardType = 22;
constexpr float kArrivalDistance = 3.0f;
constexpr int32_t kLandedFrames = 25;
constexpr int32_t kScrollSteps = 10;
constexpr float kScrollStep = 0.1f;
constexpr float kCameraYawTurn = 90.0f;
constexpr int32_t kCycleTop = 254;
constexpr int32_t kChannelMost = 255;
constexpr float kBillboardZ = 0.8f;
constexpr float kBillboardRhw = 1.0f;

using ::TakePending;

void TakePending(CVec3& field, const float (&pending)[3]) {
  float* out[3] = {&field.x, &field.y, &field.z};
  for (int i = 0; i < 3; ++i) TakePending(*out[i], pending[i]);
}

void ClearPending(CEffectPrim& prim) {
  for (float* f : {&prim.m_pendingWidthSpeed, &prim.m_pendingHeightSpeed, &prim.m_pendingSpeed,
                   &prim.m_pendingWidthAccel, &prim.m_pendingHeightAccel, &prim.m_pendingSpeedAccel}) {
    *f = kPrimNoPending;
  }
  std::fill(std::begin(prim.m_pendingVelocity), std::end(prim.m_pendingVelocity), kPrimNoPending);
  std::fill(std::begin(prim.m_pendingAccel), std::end(prim.m_pendingAccel), kPrimNoPending);
}

void ApplyChange(CEffectPrim& prim, bool billboard) {
  prim.TakePendingRates();
  TakePending(prim.m_velocity, prim.m_pendingVelocity);
  if (billboard) {
    TakePending(prim.m_accel, prim.m_pendingAccel);
    return;
  }
  // The change happens once.
  prim.m_changeApplied = 1;
  ClearPending(prim);
}

void Orient(CEffectPrim& prim) {
  const CView* view = SceneCamera();
  float yaw = prim.m_angle;
  if ((prim.m_flags & kCameraLatitude) && view) {
    prim.m_matrix2.MakeZRotation(view->m_pitch);
    yaw = prim.m_direction;
  } else if ((prim.m_flags & kFacesCamera) && view) {
    prim.m_angle = view->m_longitude + kCameraYawTurn;
    prim.m_angle3 = view->m_pitch;
    prim.m_matrix2.MakeXRotation(DegreeRadians(prim.m_angle2));
    prim.m_matrix2.RotateZ(DegreeRadians(prim.m_angle3));
    yaw = prim.m_angle;
  } else {
    prim.m_matrix2.MakeZRotation(DegreeRadians(prim.m_angle3));
    prim.m_matrix2.RotateX(DegreeRadians(prim.m_angle2));
  }
  prim.m_matrix2.RotateY(DegreeRadians(yaw));
}

int32_t WrapChannel(int32_t value, int32_t top) {
  if (value > top) return 0;
  if (value < 0) return top;
  return value;
}

void CycleColours(CEffectPrim& prim) {
  int32_t* channels[3] = {&prim.m_red, &prim.m_green, &prim.m_blue};
  const bool cycles = (prim.m_flags & kColourCycles) != 0;
  const bool atTop = std::any_of(std::begin(channels), std::end(channels), [](int32_t* c) { return *c == kCycleTop; });
  bool moves = true;
  if (cycles && atTop) {
    if (prim.m_colorHold != 0) ++prim.m_colorHoldCount;
    moves = prim.m_colorHold == prim.m_colorHoldCount;
    if (moves) prim.m_colorHoldCount = 0;
  }
  if (moves) {
    for (int i = 0; i < 3; ++i) *channels[i] += prim.m_colorSpeed[i];
  }
  if (cycles) {
    for (int32_t* c : channels) *c = WrapChannel(*c, kCycleTop);
  } else {
    prim.m_red = WrapChannel(prim.m_red, kChannelMost);
    prim.m_green = std::clamp(prim.m_green, 0, kChannelMost);
    prim.m_blue = std::clamp(prim.m_blue, 0, kChannelMost);
  }
}

bool StepOriented(CEffectPrim& prim) {
  const bool billboard = prim.m_type == kBillboardType;
  CKesEffect* master = prim.m_master;
  if (!billboard && master) prim.m_origin = master->m_pos + prim.m_relPos;
  if (prim.m_frame == prim.m_changeFrame) ApplyChange(prim, billboard);
  prim.m_velocity = prim.m_velocity + prim.m_accel;
  prim.m_widthSpeed += prim.m_widthAccel;
  prim.m_speed += prim.m_speedAccel;
  prim.m_heightSpeed += prim.m_heightAccel;
  prim.m_angleSpeed += prim.m_angleAccel;
  prim.m_angle2Speed += prim.m_angle2Accel;
  if (!(prim.m_flags & kStraight) || (prim.m_flags & kHoming))
    prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed});
  prim.m_offset = prim.m_offset + prim.m_velocity;
  if (prim.m_flags & kHoming) {
    const CVec3 target = master ? master->m_offset : CVec3{};
    if (prim.DistanceTo(target.x, target.z) <= kArrivalDistance) {
      prim.m_arrived = 1;
      return false;
    }
    prim.m_angle = prim.m_direction;
  }
  prim.m_pos = prim.m_origin + (billboard ? prim.m_relPos : CVec3{}) + prim.m_offset;
  prim.m_height += prim.m_heightSpeed;
  prim.m_width += prim.m_widthSpeed;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_angle2 += prim.m_angle2Speed;
  if (prim.m_height > prim.m_heightMax) prim.m_heightSpeed = prim.m_heightAccel = 0;
  Orient(prim);
  if (prim.m_flags & kScrolls) {
    const int32_t step = prim.m_period >= 0 && prim.m_period < kScrollSteps ? prim.m_period : 0;
    prim.m_texV0 = static_cast<float>(step) * kScrollStep;
    prim.m_texV1 = prim.m_texV0 + 1.0f;
    prim.m_period = (step + 1) % kScrollSteps;
  }
  if ((prim.m_flags & kOffsetFollows) && master) master->m_offset = prim.m_relPos + prim.m_offset;
  if ((prim.m_flags & kLands) && prim.m_pos.y > kessteps::GroundHeight(prim.m_pos.x, prim.m_pos.z)) {
    prim.m_flags &= ~static_cast<uint32_t>(kLands);
    prim.m_frame = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, int64_t{prim.m_duration} - kLandedFrames));
    prim.m_speed = 0;
    if (master) master->m_state = 1;
  }
  // A flip period a script left at 0 counts as 1.
  if ((prim.m_flags & kHeightFlips) && prim.m_frame % AtLeastOne(prim.m_flipPeriod) == 0) {
    prim.m_heightSpeed = -prim.m_heightSpeed;
  }
  CycleColours(prim);
  prim.UpdateAlpha();
  return prim.AdvanceTexFrame();
}

void DrawQuad(CEffectPrim& prim, const CMatrix& view) {
  const float a = prim.m_width;
  float top = -prim.m_height, bottom = prim.m_height;
  if (prim.m_flags & kStandsDoubled) {
    top = -2.0f * prim.m_height;
    bottom = 0;
  }
  if (prim.m_flags & kStandsOnPos) bottom = 0;
  const auto place = [&prim](float y, float z) { return prim.m_matrix2.Transform({0, y, z}) + prim.m_pos; };
  const CVec3 topA = place(top, a), topB = place(top, -a), bottomA = place(bottom, a), bottomB = place(bottom, -a);
  const float v0 = prim.m_texV0, v1 = prim.m_texV1;
  const uint32_t argb = prim.m_argb, flags = static_cast<uint32_t>(prim.m_renderFlags);
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  int32_t count = 0;
  FileWorldQuad(prim, count, view,
                {{topA, 0, v0, argb}, {topB, 1, v0, argb}, {bottomA, 0, v1, argb}, {bottomB, 1, v1, argb}}, texture,
                kPrimBlendOne, flags);
}

void DrawCrossedQuads(CEffectPrim& prim, const CMatrix& view) {
  const float w = prim.m_width, h = prim.m_height;
  const CVec3 quads[2][4] = {{{-h, 0, w}, {-h, 0, -w}, {h, 0, w}, {h, 0, -w}},
                             {{0, -h, w}, {0, -h, -w}, {0, h, w}, {0, h, -w}}};
  const uint32_t argb = prim.m_argb;
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  int32_t count = 0;
  for (const auto& quad : quads) {
    CVec3 p[4];
    for (int i = 0; i < 4; ++i) p[i] = prim.m_matrix.Transform(quad[i]) + prim.m_pos;
    if (!FileWorldQuad(prim, count, view,
                       {{p[0], 0, 1, argb}, {p[1], 1, 1, argb}, {p[2], 0, 0, argb}, {p[3], 1, 0, argb}}, texture)) {
      return;
    }
  }
}

void DrawSizedBillboard(CEffectPrim& prim, const CMatrix& view) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float x = 0, y = 0, rhw = 0;
  renderer->ProjectPoint(prim.m_pos, view, x, y, rhw);
  const float s = renderer->ScaleByScreen(rhw);
  const float w = prim.m_width * s, h = prim.m_height * s;
  const uint32_t argb = prim.m_argb, flags = static_cast<uint32_t>(prim.m_renderFlags);
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  int32_t count = 0;
  const auto at = [](float px, float py, float u, float v, uint32_t colour) {
    return PrimPoint{{px, py, 0}, u, v, colour};
  };
  PrimTriangle* first = prim.NextTriangle(count);
  PrimTriangle* second = prim.NextTriangle(count);
  if (!first || !second) return;
  const PrimPoint corners[2][3] = {{at(x, y, 0, 0, argb), at(x + w, y, 1, 0, argb), at(x, y - h, 0, 1, argb)},
                                   {at(x + w, y, 1, 0, argb), at(x, y - h, 0, 1, argb), at(x + w, y - h, 1, 1, argb)}};
  PrimTriangle* records[2] = {first, second};
  for (int r = 0; r < 2; ++r) {
    records[r]->texture = texture;
    records[r]->srcBlend = kPrimBlendSrcAlpha;
    records[r]->destBlend = kPrimBlendOne;
    for (int i = 0; i < 3; ++i) {
      const PrimPoint& c = corners[r][i];
      records[r]->vertices[i] =
          PrimVertex{c.at.x, c.at.y, kBillboardZ, kBillboardRhw, c.diffuse, 0xFF000000u, c.u, c.v};
    }
    if (CFrameRenderer* filing = InstanceCFrameRenderer()) filing->AddVertexBatch(records[r], flags);
  }
}

}  // namespace orientedprims
}  // namespace

REGISTER_PRIM_TYPE(15, orientedprims::StepOriented, orientedprims::DrawQuad, kPrimDraws);
REGISTER_PRIM_TYPE(16, orientedprims::StepOriented, orientedprims::DrawCrossedQuads, kPrimDraws);
REGISTER_PRIM_TYPE(22, orientedprims::StepOriented, orientedprims::DrawSizedBillboard, kPrimMayEndEarly | kPrimDraws);
