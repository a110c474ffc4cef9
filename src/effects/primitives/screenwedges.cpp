// The screen wedge (3 and 19, alike): one textured triangle of light that sweeps round the master's
// screen anchor and grows and shrinks; and the screen ring (4), a flat ring or disc that widens
// round it. Angles run counter-clockwise from the right: a point at angle a and distance d lies at
// (x + d cos a, y - d sin a).
#include <algorithm>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace wedgeprims {

constexpr uint32_t kWedgeStopsAtZero = 0x1;
constexpr uint32_t kRingIsDisc = 0x1;
constexpr float kFullTurn = 360.0f;
constexpr float kTexStep = 0.25f;

void AnchorOnScreen(CEffectPrim& prim) {
  const CVec3 anchor = prim.m_master ? prim.m_master->m_screenPos : CVec3{};
  prim.m_pos.x = anchor.x + prim.m_relPos.x;
  prim.m_pos.y = anchor.y + prim.m_relPos.y;
}

CVec3 OnScreenAt(const CEffectPrim& prim, float degrees, float distance) {
  return {prim.m_pos.x + distance * DegreeCos(degrees), prim.m_pos.y - distance * DegreeSin(degrees), 0};
}

bool StepWedge(CEffectPrim& prim) {
  AnchorOnScreen(prim);
  if ((prim.m_flags & kWedgeStopsAtZero) && prim.m_height <= 0.0f) {
    prim.m_heightSpeed = 0;
    prim.m_heightAccel = 0;
  }
  if (prim.m_frame == prim.m_changeFrame) {
    prim.m_heightSpeed = prim.m_pendingHeightSpeed;
    prim.m_angleSpeed = prim.m_pendingSpeed;
    prim.m_angleAccel = prim.m_pendingSpeedAccel;
  }
  if (prim.m_height < 0.0f) {
    prim.m_height = 0;
    prim.m_heightSpeed = -prim.m_heightSpeed;
  }
  prim.m_angleSpeed += prim.m_angleAccel;
  prim.m_heightSpeed += prim.m_heightAccel;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_height += prim.m_heightSpeed;
  prim.m_arcAngle += prim.m_widthSpeed;
  prim.UpdateAlpha();
  return true;
}

void DrawWedge(CEffectPrim& prim, const CMatrix&) {
  const float length = prim.m_height;
  const uint32_t argb = prim.m_argb;
  const CVec3 apex{prim.m_pos.x, prim.m_pos.y, 0};
  int32_t count = 0;
  FileScreenTriangle(prim, count,
                     {{apex, 0.5f, 0, argb},
                      {OnScreenAt(prim, prim.m_angle - prim.m_arcAngle, length), 1, 1, argb},
                      {OnScreenAt(prim, prim.m_angle + prim.m_arcAngle, length), 0, 1, argb}},
                     prim.TextureAt(0));
}

bool StepRing(CEffectPrim& prim) {
  AnchorOnScreen(prim);
  prim.m_radiusSpeed += prim.m_radiusAccel;
  prim.m_radius += prim.m_radiusSpeed;
  prim.m_scale = (prim.m_flags & kRingIsDisc) ? prim.m_radius : std::min(prim.m_radius, prim.m_maxSize);
  prim.UpdateAlpha();
  return true;
}

void DrawRing(CEffectPrim& prim, const CMatrix&) {
  // A step below a degree counts as one, so the walk round the ring always ends.
  const float step = AtLeastOne(prim.m_arcAngle);
  const float outer = prim.m_radius, inner = prim.m_radius - prim.m_scale;
  CTexture* texture = prim.TextureAt(0);
  const uint32_t argb = prim.m_argb;
  int32_t count = 0;
  float u = 0;
  for (float a = 0; a <= kFullTurn - step; a += step) {
    const float u1 = u + kTexStep;
    const CVec3 in0 = OnScreenAt(prim, a, inner), in1 = OnScreenAt(prim, a + step, inner);
    const CVec3 out0 = OnScreenAt(prim, a, outer), out1 = OnScreenAt(prim, a + step, outer);
    if (!FileScreenTriangle(prim, count, {{in0, u, 1, argb}, {out1, u1, 0, argb}, {out0, u, 0, argb}}, texture) ||
        !FileScreenTriangle(prim, count, {{in0, u, 1, argb}, {in1, u1, 1, argb}, {out1, u1, 0, argb}}, texture)) {
      return;
    }
    u = u1 >= 1.0f ? 0.0f : u1;
  }
}

}  // namespace wedgeprims
}  // namespace

REGISTER_PRIM_TYPE(3, wedgeprims::StepWedge, wedgeprims::DrawWedge, kPrimDraws);
REGISTER_PRIM_TYPE(4, wedgeprims::StepRing, wedgeprims::DrawRing, kPrimDraws);
REGISTER_PRIM_TYPE(19, wedgeprims::StepWedge, wedgeprims::DrawWedge, kPrimDraws);
