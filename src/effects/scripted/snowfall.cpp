// Falling sprite particles: the spray of sparks of a steal, thrown once, and the weather's snowfall,
// which stays on the local player and lets two flakes drift down around it on every update.
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/snowflakes.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/world.h"

namespace {
namespace snowfall {

constexpr int32_t kTurns = 360;
constexpr float kHundredth = 100.0f;

// The spray: ten sparks out of a point 10 above the effect, flying off and falling.
constexpr int32_t kSprayType = 6;
constexpr int32_t kSpraySparks = 10;
constexpr int32_t kSprayTiltRange = 100, kSprayTiltHalf = 50;
constexpr int32_t kSprayNearRange = 4, kSprayNearBase = 4;
constexpr float kSprayLift = -10.0f;
constexpr int32_t kSpraySpeedRange = 50, kSpraySpeedBase = 50;
constexpr float kSprayBrake = -0.5f;
constexpr int32_t kSprayThrowRange = 90, kSprayThrowBase = 60;
constexpr float kSprayFall = -2.0f;
constexpr int32_t kSprayScaleRange = 100, kSprayScaleBase = 100;
constexpr int32_t kSprayFadeShare = 3;
constexpr const char* kSprayWave = "effect\\EF_Steal.wav";
// "이팩트\ef_snow".
constexpr const char* kFlakeSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\ef_snow.spr";
constexpr const char* kFlakeAct = "\xc0\xcc\xc6\xd1\xc6\xae\\ef_snow.act";

void LaunchSpraySpark(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSprayType);
  if (!prim) return;
  prim->m_angle = static_cast<float>(kessteps::R(kTurns));
  prim->m_angle2 = static_cast<float>(kessteps::R(kSprayTiltRange) - kSprayTiltHalf);
  kessteps::YawThenTilt(*prim, prim->m_angle, prim->m_angle2);
  const float near = static_cast<float>(kessteps::R(kSprayNearRange) + kSprayNearBase);
  prim->m_drift = kessteps::Point(*prim, 0.0f, 0.0f, near);
  prim->m_relPos = prim->m_drift + CVec3{0.0f, kSprayLift, 0.0f};
  kessteps::Yaw(*prim, prim->m_angle);
  // A life of 0 would make every speed endless: it divides as one frame.
  prim->m_duration = effect.GetDuration();
  const float life = static_cast<float>(prim->m_duration > 0 ? prim->m_duration : 1);
  prim->m_speed = static_cast<float>(kessteps::R(kSpraySpeedRange) + kSpraySpeedBase) / kHundredth;
  prim->m_speedAccel = prim->m_speed / life * kSprayBrake;
  prim->m_vSpeed = static_cast<float>(kessteps::R(kSprayThrowRange) + kSprayThrowBase) / -kHundredth;
  prim->m_vAccel = prim->m_vSpeed / life * kSprayFall;
  prim->m_scale = static_cast<float>(kessteps::R(kSprayScaleRange) + kSprayScaleBase) / kHundredth;
  prim->m_scaleSpeed = -(prim->m_scale / life);
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kSprayFadeShare;
  kessteps::Sprite(*prim, kParticle7Spr, kParticle7Act);
  kessteps::Segments(*prim);
}

bool ScriptForId18(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kSprayWave, 0.0f);
  for (int32_t i = 0; i < kSpraySparks; ++i) LaunchSpraySpark(effect);
  return true;
}

// The snowfall: flakes fall within 300 of the player from 100 over the ground, each living 320
// frames; the last 160 frames of the effect let the snow thin out. The flakes are records of the
// snow store (snowflakes.h), stepped and drawn as the staying sprite flyer (type 21) was.
constexpr int32_t kFlakesPerUpdate = 2;
constexpr int32_t kFlakeLife = 320;
constexpr int32_t kSnowTail = 160;
constexpr float kFlakeHeight = -100.0f;
constexpr int32_t kFlakeReach = 300;
constexpr float kFlakeUpright = 90.0f;
constexpr float kFlakeSpeed = -0.5f;
constexpr int32_t kFlakeScaleRange = 15, kFlakeScaleBase = 25;
constexpr float kFlakeScaleDivisor = 50.0f;
constexpr float kFlakeFadeIn = 10.0f;
constexpr int32_t kFlakeFadeShare = 5;

void LaunchFlake(CKesEffect& effect, PrimSpriteLookup& sprite) {
  SnowFlake* flake = SnowFlakes.Launch(effect);
  if (!flake) return;
  flake->duration = kFlakeLife;
  CMatrix turn;
  turn.MakeYRotation(kessteps::Radians(static_cast<float>(kessteps::R(kTurns))));
  const float h = kessteps::GroundHeight(effect.m_pos.x, effect.m_pos.z) + kFlakeHeight;
  const float z = static_cast<float>(kessteps::R(kFlakeReach) - kFlakeReach);
  flake->relPos = turn.Transform({0.0f, h, z});
  // Upright: it moves along the turned z axis, which the tilt points down.
  turn.MakeXRotation(kessteps::Radians(kFlakeUpright));
  turn.RotateY(kessteps::Radians(0.0f));
  flake->axis = {turn.m20, turn.m21, turn.m22};
  flake->speed = kFlakeSpeed;
  flake->speedAccel = 0.0f;
  flake->scale = static_cast<float>(kessteps::R(kFlakeScaleRange) + kFlakeScaleBase) / kFlakeScaleDivisor;
  flake->alpha = 0;
  flake->alphaSpeed = kPrimRecordMaxAlpha / kFlakeFadeIn;
  flake->fadeOutFrame = flake->duration - flake->duration / kFlakeFadeShare;
  sprite.Give(flake->sprites);
  // Until its first step it draws as launched, in the colour of its launch alpha.
  flake->argb = SnowFlakeArgb(flake->alpha);
}

bool ScriptForId162(CKesEffect& effect, const BuilderArgs&) {
  // Without a local player there is nobody to snow on.
  if (!EffectActor::LocalPlayer()) return true;
  kessteps::FollowPlayer(effect);
  if (int64_t{effect.GetDuration()} - effect.m_frame <= kSnowTail) return true;
  // An update's flakes all draw the one sprite.
  PrimSpriteLookup sprite(kFlakeSpr, kFlakeAct);
  for (int32_t i = 0; i < kFlakesPerUpdate; ++i) LaunchFlake(effect, sprite);
  return true;
}

}  // namespace snowfall
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId18, snowfall::ScriptForId18);
REGISTER_SCRIPT_BUILDER(ScriptForId162, snowfall::ScriptForId162);
