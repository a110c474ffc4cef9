// The two scripts of the main table that move their master a short way: the flying kick (457)
// and the dodge (463). On their frame they set the actor's motion state and hand it a pending
// movement; the kick's motion state falls back to 2 after 30 frames unless something changed it.
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace movekicks {

constexpr int32_t kKickFrame = 5, kKickSettleFrame = 35;
constexpr int32_t kKickMotion = 27, kDodgeMotion = 37, kSettledMotion = 2;
constexpr int32_t kDodgeFrame = 15;
constexpr int32_t kMoveFar = 96, kMoveArmed = 1, kMoveDelayMs = 25;
constexpr int32_t kKickStep = 5, kDodgeStep = 2;
constexpr int32_t kDodgeLightCalls = 30;

EffectActor MasterActor(const CKesEffect& effect) { return EffectActor::Of(effect.GetMaster()); }

void Move(EffectActor actor, int32_t motion, int32_t step) {
  actor.SetMotionState(motion);
  actor.SetPendingMove(kMoveFar, step, step, kMoveFar, step, kMoveArmed, kMoveDelayMs, 0);
}

bool FlyingKick(CKesEffect& effect) {
  if (effect.m_frame == kKickFrame) {
    effect.FollowMaster();
    effect.SoundCue("effect\\T_\xb3\xaf\xb6\xf3\xc2\xf7\xb1\xe2.wav", 0.0f);  // effect\T_날라차기.wav
    if (const EffectActor actor = MasterActor(effect)) Move(actor, kKickMotion, kKickStep);
  }
  if (effect.m_frame == kKickSettleFrame) {
    const EffectActor actor = MasterActor(effect);
    if (actor && actor.MotionState() == kKickMotion) actor.SetMotionState(kSettledMotion);
  }
  return true;
}

bool Dodge(CKesEffect& effect) {
  if (effect.m_frame == kDodgeFrame) {
    effect.FollowMaster();
    effect.SoundCue("effect\\T_\xc8\xb8\xc7\xc7.wav", 0.0f);  // effect\T_회피.wav
    if (const EffectActor actor = MasterActor(effect)) Move(actor, kDodgeMotion, kDodgeStep);
  }
  BuilderArgs light;
  light.count = 2;
  light.arg[0] = {BuilderArgKind::kTexture, 0, 0.0f, "effect\\whitelight.tga"};
  light.arg[1] = {BuilderArgKind::kInt, 1, 1.0f, nullptr};
  effect.CallBuilderTimes(kDodgeLightCalls, "ScriptForId411B", light);
  return true;
}

}  // namespace movekicks
}  // namespace

REGISTER_FRAME_SCRIPT(457, movekicks::FlyingKick);
REGISTER_FRAME_SCRIPT(463, movekicks::Dodge);
