#include "effects/primitives/primfacing.h"

#include <cstring>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtables.h"
#include "effects/scripted/keseffect.h"
#include "world/view.h"

namespace {

constexpr int32_t kCameraTurn = 360;
constexpr int32_t kPitchTurn = 450;
constexpr int32_t kFacingQuarter = 90;
constexpr const char* kDimFacingMap = "ecl_fild01.rsw";

}  // namespace

void TurnLayersToCamera(CEffectPrim& prim) {
  const CView* view = SceneCamera();
  const int32_t yaw = view ? ClampToInt32(view->m_longitude) : 0;
  const int32_t pitch = view ? ClampToInt32(view->m_pitch) : 0;
  prim.m_layers[0].angle = static_cast<int16_t>(kCameraTurn - yaw);
  int32_t up = kPitchTurn - pitch;
  if (up >= kCameraTurn) up -= kCameraTurn;
  prim.m_layers[1].angle = static_cast<int16_t>(up);
}

void FaceTheCamera(CEffectPrim& prim) {
  TurnLayersToCamera(prim);
  if (prim.m_master) prim.m_pos = prim.m_master->m_pos;
}

void TurnToCamera(const CEffectPrim& prim, FacingCorners& c) {
  CEffectPrim::RotateQuadPoints(c.p[0], c.p[1], c.p[2], c.p[3], EffectDegree(prim.m_layers[0].angle),
                                EffectDegree(prim.m_layers[1].angle));
}

FacingCorners FacingCornersAt(const CEffectPrim& prim, const int32_t (&angles)[4], float d, float dx) {
  FacingCorners corners;
  for (int32_t i = 0; i < 4; ++i) corners.p[i] = {d * EffectCos(angles[i]) + dx, 0.0f, d * EffectSin(angles[i])};
  TurnToCamera(prim, corners);
  return corners;
}

FacingCorners FacingSquare(const CEffectPrim& prim, float d, int32_t spin, float dx) {
  const int32_t angles[4] = {EffectDegree(spin), EffectDegree(static_cast<int64_t>(spin) + kFacingQuarter),
                             EffectDegree(static_cast<int64_t>(spin) + 2 * kFacingQuarter),
                             EffectDegree(static_cast<int64_t>(spin) + 3 * kFacingQuarter)};
  return FacingCornersAt(prim, angles, d, dx);
}

void SpriteShapeAngles(int32_t spin, int32_t shape, int32_t (&angles)[4]) {
  const PrimTableRow* row = FindPrimTableRowOrDefault(PrimTable::kSpriteShape, shape);
  for (int32_t& angle : angles) angle = EffectDegree(spin);
  for (int32_t i = 1; i < 4 && row && i <= row->count; ++i) {
    angles[i] = EffectDegree(int64_t{spin} - static_cast<int64_t>(row->values[i - 1]));
  }
}

bool OnDimFacingMap() {
  const auto* name = reinterpret_cast<const char*>(AskGameMode(kReqGetMapName));
  return name && std::strcmp(name, kDimFacingMap) == 0;
}
