// Sprite bolts that leave the effect and fly to the target point on the ground (the effect's
// m_offset x and z): a volley of spirit bolts by level, a water ball and four fading spears.
#include <cmath>
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace aimedbolts {

constexpr int32_t kBoltType = 8;
constexpr int32_t kSpearType = 5;
constexpr int32_t kBoltLife = 40;
constexpr float kBoltLift = -10.0f;
constexpr float kBoltRise = 3.5f;
constexpr float kBoltBrake = -2.0f;
constexpr float kBoltSpin = -2.0f;
constexpr int32_t kBoltTrail = 12;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
// "이팩트\Waterball" and "이팩트\창".
constexpr const char* kWaterballSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\Waterball.spr";
constexpr const char* kWaterballAct = "\xc0\xcc\xc6\xd1\xc6\xae\\Waterball.act";
constexpr const char* kSpearSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\\xc3\xa2.spr";
constexpr const char* kSpearAct = "\xc0\xcc\xc6\xd1\xc6\xae\\\xc3\xa2.act";

// A distance of no number (a target of none) counts as 0: the bolt stays where it starts.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// The flight of a bolt over its life, turned toward the target; the sprite is set by the caller.
void AimBolt(CKesEffect& effect, CEffectPrim& prim, float fan, float scale) {
  prim.m_duration = kBoltLife;
  const float life = static_cast<float>(prim.m_duration);
  prim.m_relPos = {0.0f, kBoltLift, 0.0f};
  prim.m_radius = Finite(prim.DistanceTo(effect.m_offset.x, effect.m_offset.z));
  prim.FaceToward(effect.m_offset.x, effect.m_offset.z);
  prim.m_angle = -prim.m_direction;
  prim.m_speed = prim.m_radius / life;
  prim.m_vSpeed = kBoltRise;
  prim.m_vAccel = kBoltBrake * prim.m_vSpeed / life;
  prim.m_angle2Speed = kBoltSpin;
  prim.m_angle2Accel = kBoltBrake * prim.m_angle2Speed / life;
  prim.m_angle3 = fan;
  kessteps::Yaw(prim, prim.m_angle);
  prim.m_drift = kessteps::Point(prim, 0.0f, 0.0f, 1.0f);
  prim.m_rotAxis[0] = prim.m_drift.x;
  prim.m_rotAxis[1] = prim.m_drift.y;
  prim.m_rotAxis[2] = prim.m_drift.z;
  prim.m_scale = scale;
}

// The spirit bolts: the level gives the count and their fan; bolt k leaves at frame 11k - 5.
struct Volley {
  int32_t bolts;
  float base, step;
};
constexpr Volley kVolleys[] = {{0, 0, 0}, {1, 0, 1}, {2, -90, 180}, {3, -90, 90}, {4, -90, 60}, {5, -90, 45}};
constexpr int32_t kVolleyLead = 5;
constexpr int32_t kVolleyGap = 11;
constexpr float kSpiritScale = 2.75f;
constexpr const char* kSpiritWave = "effect\\EF_SoulStrike.wav";

const Volley& VolleyOf(int32_t level) {
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kVolleys) / sizeof(kVolleys[0]));
  return kVolleys[level >= 0 && level < kCount ? level : 0];
}

bool ScriptForId15(CKesEffect& effect, const BuilderArgs& args) {
  const Volley& volley = VolleyOf(effect.m_level);
  const int64_t e = int64_t{effect.m_frame} + kVolleyLead;
  if (e % kVolleyGap != 0) return true;
  const int64_t k = e / kVolleyGap;
  if (k < 1 || k > volley.bolts) return true;
  effect.SoundCue(kSpiritWave, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kBoltType);
  if (!prim) return true;
  AimBolt(effect, *prim, static_cast<float>(k) * volley.step + volley.base, kSpiritScale);
  const bool second = args.Int(0) != 0;
  kessteps::Sprite(*prim, second ? kParticle5Spr : kParticle1Spr, second ? kParticle5Act : kParticle1Act);
  prim->m_segCount = kBoltTrail;
  kessteps::Segments(*prim);
  return true;
}

// The water ball: one bolt on frame 0.
constexpr float kWaterballScale = 0.75f;
constexpr const char* kWaterballWave = "effect\\wizard_waterball_chulung.wav";

bool ScriptForId117(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kWaterballWave, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kBoltType);
  if (!prim) return true;
  kessteps::Sprite(*prim, kWaterballSpr, kWaterballAct);
  AimBolt(effect, *prim, 0.0f, kWaterballScale);
  prim->m_segCount = kBoltTrail;
  kessteps::Segments(*prim);
  return true;
}

// The spears: one every four frames from 0 to 12, each fainter than the last. The effect has no
// sprite of its own, so the facing it would take as its action is left alone.
struct Spear {
  int32_t frame;
  float alpha;  // below 0: the default
};
constexpr Spear kSpears[] = {{0, -1.0f}, {4, 180.0f}, {8, 130.0f}, {12, 80.0f}};
constexpr int32_t kSpearLife = 15;
constexpr uint32_t kSpearFlags = 0x120;
constexpr float kSpearLift = -15.0f;
constexpr const char* kSpearWave = "effect\\EF_FireBall.wav";

void LaunchSpear(CKesEffect& effect, const Spear& spear) {
  effect.SoundCue(kSpearWave, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kSpearType);
  if (!prim) return;
  prim->m_duration = kSpearLife;
  prim->m_flags |= kSpearFlags;
  prim->m_relPos = {0.0f, kSpearLift, 0.0f};
  prim->FaceToward(effect.m_offset.x, effect.m_offset.z);
  prim->m_angle = -prim->m_direction;
  prim->m_direction = kHalfTurn - prim->m_direction;
  if (prim->m_direction < 0.0f) prim->m_direction += kFullTurn;
  prim->m_speed = -(Finite(prim->DistanceTo(effect.m_offset.x, effect.m_offset.z)) / static_cast<float>(kSpearLife));
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_scale = 1.0f;
  prim->m_frameDelay = 1;
  if (spear.alpha >= 0.0f) prim->m_alpha = spear.alpha;
  kessteps::Sprite(*prim, kSpearSpr, kSpearAct);
  kessteps::Segments(*prim);
}

bool ScriptForId80(CKesEffect& effect, const BuilderArgs&) {
  for (const Spear& spear : kSpears) {
    if (effect.m_frame == spear.frame) LaunchSpear(effect, spear);
  }
  return true;
}

}  // namespace aimedbolts
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId15, aimedbolts::ScriptForId15);
REGISTER_SCRIPT_BUILDER(ScriptForId117, aimedbolts::ScriptForId117);
REGISTER_SCRIPT_BUILDER(ScriptForId80, aimedbolts::ScriptForId80);
