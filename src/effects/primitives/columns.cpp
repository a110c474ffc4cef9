// Light columns (13, and 18 which moves the same way without drawing) and spheres (14). The column
// is a band of quads around a vertical axis that rises along its matrix, turns, and widens or
// narrows at its foot and top; the sphere grows and spins around the effect.
#include <algorithm>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace columnprims {

constexpr uint32_t kColumnClosesTop = 0x1;
constexpr float kTexStep = 0.25f;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kQuarterTurn = 90.0f;
// The sphere's cells overlap by a quarter degree so that its seams close.
constexpr float kSeamOverlap = 0.25f;

CVec3 MasterPos(const CEffectPrim& prim) { return prim.m_master ? prim.m_master->m_pos : CVec3{}; }

// The motion shared by types 13 and 18; `turns` is type 13's own turning (pitch and the first yaw).
void StepColumn(CEffectPrim& prim, bool turns) {
  prim.m_origin = MasterPos(prim) + prim.m_relPos;
  prim.m_speed += prim.m_speedAccel;
  prim.m_heightSpeed += prim.m_heightAccel;
  prim.m_size2Speed += prim.m_size2Accel;
  prim.m_maxSizeSpeed += prim.m_maxSizeAccel;
  if (turns) {
    prim.m_angle2Speed += prim.m_angle2Accel;
    prim.m_angleSpeed += prim.m_angleAccel;
    prim.m_angle2 += prim.m_angle2Speed;
    prim.m_angle += prim.m_angleSpeed;
  }
  prim.m_matrix.MakeXRotation(DegreeRadians(prim.m_angle2));
  prim.m_matrix.RotateY(DegreeRadians(prim.m_angle));
  prim.m_velocity = prim.m_matrix.Rotate({0, -prim.m_speed, 0});
  prim.m_offset = prim.m_offset + prim.m_velocity;
  prim.m_pos = prim.m_origin + prim.m_offset;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_size2 += prim.m_size2Speed;
  prim.m_maxSize += prim.m_maxSizeSpeed;
  prim.m_height = std::min(prim.m_height + prim.m_heightSpeed, prim.m_heightMax);
  if ((prim.m_flags & kColumnClosesTop) && prim.m_frame == prim.m_fadeOutFrame) {
    prim.m_size2Speed = -prim.m_size2 / (static_cast<float>(prim.m_duration) - static_cast<float>(prim.m_frame) + 1.0f);
  }
  prim.UpdateAlpha();
  prim.AdvanceTexFrame();
}

bool StepLightColumn(CEffectPrim& prim) {
  StepColumn(prim, true);
  return true;
}

bool StepHiddenColumn(CEffectPrim& prim) {
  StepColumn(prim, false);
  return true;
}

void DrawLightColumn(CEffectPrim& prim, const CMatrix& view) {
  // A step below a degree counts as one, so the walk round the column always ends.
  const float step = AtLeastOne(prim.m_arcAngle);
  const float bottom = prim.m_maxSize, top = prim.m_size2, height = prim.m_height;
  // The column's bottom and top points at an angle; each quad's leading edge is the next one's
  // trailing edge, so every angle is placed once.
  const auto place = [&prim, bottom, top, height](float t, CVec3& b, CVec3& tp) {
    const float c = DegreeCos(t), s = DegreeSin(t);
    b = prim.m_matrix.Transform({bottom * c, 0, bottom * s}) + prim.m_pos;
    tp = prim.m_matrix.Transform({top * c, -height, top * s}) + prim.m_pos;
  };
  CTexture* texture = prim.TextureAt(prim.m_curMotion);
  const uint32_t argb = prim.m_argb;
  int32_t count = 0;
  float u = 0;
  CVec3 b0, t0, b1, t1;
  place(0, b0, t0);
  for (float t = 0; t <= kFullTurn - step; t += step) {
    place(t + step, b1, t1);
    const float u1 = u + kTexStep;
    if (!FileWorldQuad(prim, count, view, {{b0, u, 1, argb}, {b1, u1, 1, argb}, {t0, u, 0, argb}, {t1, u1, 0, argb}},
                       texture)) {
      return;
    }
    b0 = b1;
    t0 = t1;
    u = u1 >= 1.0f ? 0.0f : u1;
  }
}

bool StepSphere(CEffectPrim& prim) {
  prim.m_origin = MasterPos(prim) + prim.m_relPos;
  prim.m_pos = prim.m_origin;
  prim.m_radiusSpeed += prim.m_radiusAccel;
  prim.m_radius += prim.m_radiusSpeed;
  prim.m_angle += prim.m_angleSpeed;
  prim.UpdateAlpha();
  return true;
}

void DrawSphere(CEffectPrim& prim, const CMatrix& view) {
  const float cell = AtLeastOne(prim.m_arcAngle);
  const float du = cell / kFullTurn, dv = cell / kHalfTurn;
  const auto place = [&prim](float latitude, float longitude) {
    CMatrix turn;
    turn.MakeXRotation(DegreeRadians(latitude));
    turn.RotateY(DegreeRadians(longitude + prim.m_angle));
    return turn.Transform({0, 0, prim.m_radius}) + prim.m_pos;
  };
  CTexture* texture = prim.TextureAt(0);
  const uint32_t argb = prim.m_argb;
  int32_t count = 0;
  float v = 0;
  for (float m = -kQuarterTurn; m <= kQuarterTurn - cell; m += cell, v += dv) {
    float u = 0;
    for (float t = 0; t <= kFullTurn - cell; t += cell, u += du) {
      const CVec3 a = place(m, t), b = place(m + cell, t);
      const CVec3 c = place(m, t + cell + kSeamOverlap), d = place(m + cell, t + cell + kSeamOverlap);
      if (!FileWorldQuad(prim, count, view,
                         {{a, u, v, argb}, {b, u, v + dv, argb}, {c, u + du, v, argb}, {d, u + du, v + dv, argb}},
                         texture)) {
        return;
      }
    }
  }
}

}  // namespace columnprims
}  // namespace

REGISTER_PRIM_TYPE(13, columnprims::StepLightColumn, columnprims::DrawLightColumn, kPrimDraws);
REGISTER_PRIM_TYPE(14, columnprims::StepSphere, columnprims::DrawSphere, kPrimDraws);
REGISTER_PRIM_TYPE(18, columnprims::StepHiddenColumn, nullptr, 0);
