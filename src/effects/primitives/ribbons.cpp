// The trail drawers: the spiral ribbon (10 and 11, alike), a band that winds round the effect and
// leaves a ribbon fading along its length, and the trailing ring (12), a flat ring flying along its
// direction whose every trail record draws one ring.
#include <algorithm>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace ribbonprims {

constexpr uint32_t kRingIsDisc = 0x1;
constexpr float kFullTurn = 360.0f;
constexpr float kTexStep = 0.25f;

void TakeOrigin(CEffectPrim& prim) { prim.m_origin = (prim.m_master ? prim.m_master->m_pos : CVec3{}) + prim.m_relPos; }

int32_t SegmentsOf(const CEffectPrim& prim) { return std::clamp(prim.m_segCount, 1, kPrimSegmentCount); }

void SetCorner(float (&points)[12], int corner, const CVec3& p) {
  points[3 * corner] = p.x;
  points[3 * corner + 1] = p.y;
  points[3 * corner + 2] = p.z;
}

CVec3 Corner(const float (&points)[12], int corner) {
  return {points[3 * corner], points[3 * corner + 1], points[3 * corner + 2]};
}

bool StepRibbon(CEffectPrim& prim) {
  TakeOrigin(prim);
  const CVec3& o = prim.m_origin;
  const float r = prim.m_radius, end = prim.m_angle + prim.m_angleSpeed;
  const CVec3 p0{o.x + DegreeSin(prim.m_angle) * r, o.y, o.z - DegreeCos(prim.m_angle) * r};
  const CVec3 p1{o.x + DegreeSin(end) * r, o.y + prim.m_heightSpeed, o.z - DegreeCos(end) * r};
  SetCorner(prim.m_points, 0, p0);
  SetCorner(prim.m_points, 1, p1);
  SetCorner(prim.m_points, 2, {p0.x, p0.y - prim.m_scale, p0.z});
  SetCorner(prim.m_points, 3, {p1.x, p1.y - prim.m_scale, p1.z});
  prim.UpdateAlpha();
  prim.ShiftSegments();
  prim.m_angle += prim.m_angleSpeed;
  prim.m_relPos.y += prim.m_heightSpeed;
  return true;
}

void DrawRibbon(CEffectPrim& prim, const CMatrix& view) {
  CTexture* texture = prim.TextureAt(0);
  int32_t count = 0;
  for (int32_t s = 0, n = SegmentsOf(prim); s < n; ++s) {
    const PrimSegment& segment = prim.m_segments[s];
    const uint32_t argb = segment.argb;
    const CVec3 p0 = Corner(segment.points, 0), p1 = Corner(segment.points, 1);
    const CVec3 p2 = Corner(segment.points, 2), p3 = Corner(segment.points, 3);
    if (!FileWorldQuad(prim, count, view, {{p0, 0, 1, argb}, {p1, 1, 1, argb}, {p2, 0, 0, argb}, {p3, 1, 0, argb}},
                       texture)) {
      return;
    }
  }
}

bool StepTrailingRing(CEffectPrim& prim) {
  TakeOrigin(prim);
  if (prim.m_frame == prim.m_changeFrame) {
    prim.m_radiusAccel = prim.m_pendingSpeedAccel;
    prim.m_radiusSpeed = prim.m_pendingSpeed;
  }
  prim.m_speed += prim.m_speedAccel;
  prim.m_angleSpeed += prim.m_angleAccel;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_radiusSpeed += prim.m_radiusAccel;
  prim.m_maxSizeSpeed += prim.m_maxSizeAccel;
  prim.m_radius += prim.m_radiusSpeed;
  prim.m_maxSize += prim.m_maxSizeSpeed;
  prim.m_matrix.MakeXRotation(DegreeRadians(prim.m_angle2));
  prim.m_matrix.RotateY(DegreeRadians(prim.m_angle));
  prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed});
  prim.m_offset = prim.m_offset + prim.m_velocity;
  prim.m_pos = prim.m_origin + prim.m_offset;
  prim.m_scale = (prim.m_flags & kRingIsDisc) ? prim.m_radius : std::min(prim.m_radius, prim.m_maxSize);
  prim.UpdateAlpha();
  prim.ShiftSegments();
  return true;
}

void DrawTrailingRing(CEffectPrim& prim, const CMatrix& view) {
  // A step below a degree counts as one, so each ring's walk ends; the records end at 512.
  const float step = AtLeastOne(prim.m_arcAngle);
  CTexture* texture = prim.TextureAt(0);
  const uint32_t flags = static_cast<uint32_t>(prim.m_renderFlags);
  int32_t count = 0;
  for (int32_t s = 0, n = SegmentsOf(prim); s < n; ++s) {
    const PrimSegment& segment = prim.m_segments[s];
    const float outer = segment.radius, inner = segment.radius - prim.m_scale;
    const uint32_t argb = segment.argb;
    // A ring's points at an angle: the inner and the outer. Each quad's leading edge is the next
    // one's trailing edge, so every angle is placed once.
    const auto place = [&prim, &segment, inner, outer](float t, CVec3& in, CVec3& out) {
      const float c = DegreeCos(t), s = DegreeSin(t);
      in = prim.m_matrix.Transform({inner * c, inner * s, 0}) + segment.pos;
      out = prim.m_matrix.Transform({outer * c, outer * s, 0}) + segment.pos;
    };
    float u = 0;
    CVec3 in0, out0, in1, out1;
    place(0, in0, out0);
    for (float t = 0; t <= kFullTurn - step; t += step) {
      const float u1 = u + kTexStep;
      place(t + step, in1, out1);
      if (!FileWorldQuad(prim, count, view,
                         {{in0, u, 1, argb}, {in1, u1, 1, argb}, {out0, u, 0, argb}, {out1, u1, 0, argb}}, texture,
                         kPrimBlendOne, flags)) {
        return;
      }
      in0 = in1;
      out0 = out1;
      u = u1 >= 1.0f ? 0.0f : u1;
    }
  }
}

}  // namespace ribbonprims
}  // namespace

REGISTER_PRIM_TYPE(10, ribbonprims::StepRibbon, ribbonprims::DrawRibbon, kPrimDraws);
REGISTER_PRIM_TYPE(11, ribbonprims::StepRibbon, ribbonprims::DrawRibbon, kPrimDraws);
REGISTER_PRIM_TYPE(12, ribbonprims::StepTrailingRing, ribbonprims::DrawTrailingRing, kPrimDraws);
