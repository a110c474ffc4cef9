// The rainbow flash: on the effect's first frame one rainbow arc (93) over the master, its plane
// facing the camera, the upper half of its circle.
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/view.h"

namespace {

constexpr int32_t kRainbowType = 93;
constexpr int32_t kRainbowRenderFlags = 5;
constexpr float kRainbowRadius = 50;
constexpr int16_t kRainbowSpan = 180, kRainbowStart = 180;
constexpr int32_t kFullTurn = 360;

// 360 less the camera's yaw in whole degrees: the plane that faces it.
int16_t FacingTheCamera() {
  const CView* view = SceneCamera();
  int32_t facing = kFullTurn - (view ? ClampToInt32(view->m_longitude) : 0);
  if (facing < 0 || facing > kFullTurn) facing = EffectDegree(facing);
  return static_cast<int16_t>(facing);
}

bool RainbowFlashBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kRainbowType);
  if (!prim) return true;
  prim->m_renderFlags = kRainbowRenderFlags;
  prim->m_duration = effect.GetDuration();
  prim->m_texCount = 1;
  kessteps::Texture(*prim, args.Texture(0));
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  PrimLayer& arc = prim->m_layers[0];
  arc.angle = FacingTheCamera();
  arc.phase = arc.angle;
  arc.active = 1;
  arc.scale = kRainbowRadius;
  arc.spin = kRainbowSpan;
  arc.code = kRainbowStart;
  return true;
}

}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId410, RainbowFlashBuilder);
