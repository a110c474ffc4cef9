// The timer (17), which only counts its frames so that its effect's list is not empty, and the
// falling streak (20), a thin white drop that falls five units a tick, drawn without a texture.
#include "3dlib/renderer.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"

namespace {
namespace streakprims {

constexpr float kStreakFall = 5.0f;
constexpr float kStreakLength = 10.0f;
constexpr uint32_t kStreakFoot = 0x9CFFFFFFu;
constexpr uint32_t kStreakRest = 0x9BFFFFFFu;
constexpr float kStreakRhw = 0.999999f;
constexpr uint32_t kStreakRenderFlags = 5;
constexpr uint32_t kStreakSrcBlend = 5;
constexpr uint32_t kStreakDestBlend = 2;

bool StepStreak(CEffectPrim& prim) {
  prim.m_pos.y += kStreakFall;
  return true;
}

void DrawStreak(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  PrimTriangle* record = prim.NextTriangle(count);
  if (!record) return;
  PrimVertex foot{}, top{};
  CEffectPrim::InitVertex(foot, view, prim.m_pos.x, prim.m_pos.y, prim.m_pos.z);
  CEffectPrim::InitVertex(top, view, prim.m_pos.x, prim.m_pos.y - kStreakLength, prim.m_pos.z);
  PrimVertex side = foot;
  side.x += 1.0f;
  foot.diffuse = kStreakFoot;
  side.diffuse = kStreakRest;
  top.diffuse = kStreakRest;
  record->vertices[0] = foot;
  record->vertices[1] = side;
  record->vertices[2] = top;
  for (PrimVertex& v : record->vertices) {
    v.rhw = kStreakRhw;
    v.u = v.v = 0;
  }
  record->texture = nullptr;
  record->srcBlend = kStreakSrcBlend;
  record->destBlend = kStreakDestBlend;
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) renderer->AddVertexBatch(record, kStreakRenderFlags);
}

}  // namespace streakprims
}  // namespace

REGISTER_PRIM_TYPE(17, nullptr, nullptr, 0);
REGISTER_PRIM_TYPE(20, streakprims::StepStreak, streakprims::DrawStreak, kPrimDraws);
