// The sprite primitives that move by their own fields: the free flyers (5 following its effect, 21
// staying where launched), the bouncing coin (6), the spiral round the master (7) and the drift on
// a turning axis (8). All draw through the shared sprite drawing.
#include <algorithm>
#include <string>

#include "actors/effectsceneview.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primtypes.h"
#include "effects/primitives/spriteprims.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "world/world.h"

namespace {
namespace spriteflyers {

enum SpriteFlag : uint32_t {
  kTravelsFromStart = 0x1,
  kDrifts = 0x2,
  kReaims = 0x4,
  kWobbles = 0x8,
  kEndsAtTarget = 0x100,
  kStraight = 0x400,
};

constexpr int32_t kStayingFlyer = 21;
constexpr float kArrivalDistance = 3.0f;
constexpr float kBounceFactor = -1.5f;
constexpr int kCueFar = 250, kCueNear = 40;
constexpr float kCueVolume = 1.0f;
constexpr int32_t kCoinSounds = 3;

CVec3 MasterPos(const CEffectPrim& prim) { return prim.m_master ? prim.m_master->m_pos : CVec3{}; }

// The random changes of the flyers, each when the frame falls on the period (one at least).
void RandomChanges(CEffectPrim& prim) {
  const bool due = prim.m_frame % AtLeastOne(prim.m_period) == 0;
  if (prim.m_flags & kDrifts) {
    if (due) {
      prim.m_period = 12 + Rand() % 8;
      for (float* d : {&prim.m_drift.x, &prim.m_drift.z}) {
        *d = static_cast<float>(5 + Rand() % 5) / 100.0f;
        if (Rand() % 2 == 0) *d = -*d;
      }
    }
    prim.m_offset.x += prim.m_drift.x;
    prim.m_offset.z += prim.m_drift.z;
  }
  if ((prim.m_flags & kReaims) && prim.m_frame % AtLeastOne(prim.m_period) == 0) {
    prim.m_speed = static_cast<float>(15 + Rand() % 35) / 100.0f;
    prim.m_angle += static_cast<float>(Rand() % 80 - 40);
    prim.m_angle2 += static_cast<float>(Rand() % 80 - 40);
    prim.m_matrix.MakeYRotation(DegreeRadians(prim.m_angle));
    prim.m_matrix.RotateX(DegreeRadians(prim.m_angle2));
    prim.m_period = 5 + Rand() % 10;
  }
  if ((prim.m_flags & kWobbles) && prim.m_frame % AtLeastOne(prim.m_period) == 0) {
    prim.m_angle += static_cast<float>(Rand() % 10 - 5);
    prim.m_angle2 += static_cast<float>(Rand() % 10 - 5);
    prim.m_matrix.MakeXRotation(DegreeRadians(prim.m_angle2));
    prim.m_matrix.RotateY(DegreeRadians(prim.m_angle));
    prim.m_period = 5 + Rand() % 15;
  }
}

bool StepFlyer(CEffectPrim& prim) {
  const bool stays = prim.m_type == kStayingFlyer;
  if (!stays) prim.m_origin = MasterPos(prim) + prim.m_relPos;
  if (prim.m_frame == prim.m_changeFrame) {
    prim.m_velocity = {prim.m_pendingVelocity[0], prim.m_pendingVelocity[1], prim.m_pendingVelocity[2]};
    prim.m_accel = {prim.m_pendingAccel[0], prim.m_pendingAccel[1], prim.m_pendingAccel[2]};
  }
  prim.m_speed += prim.m_speedAccel;
  prim.m_scaleSpeed += prim.m_scaleAccel;
  bool travels = false;
  if (prim.m_flags & kStraight) {
    prim.m_velocity = prim.m_velocity + prim.m_accel;
    travels = true;
  } else if ((prim.m_flags & kTravelsFromStart) || prim.m_frame > prim.m_moveStartFrame) {
    prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed});
    travels = true;
  }
  if (travels) {
    prim.m_offset = prim.m_offset + prim.m_velocity;
    prim.m_angle3 += prim.m_angle3Speed;
    prim.m_scale += prim.m_scaleSpeed;
  }
  RandomChanges(prim);
  prim.m_pos = prim.m_origin + (stays ? prim.m_relPos : CVec3{}) + prim.m_offset;
  if (!stays && (prim.m_flags & kEndsAtTarget) && prim.m_master) {
    const CVec3& target = prim.m_master->m_offset;
    if (prim.DistanceTo(target.x, target.z) <= kArrivalDistance) return false;
  }
  if (prim.m_flags & kSpriteFacesCamera) FaceCamera(prim);
  return FinishSpriteStep(prim);
}

// The coin's ring, one of three: the number is filled into the name, never a format from data.
void PlayCoinSound(const CEffectPrim& prim) {
  const std::string wave = "effect\\EF_Coin" + std::to_string(1 + Rand() % kCoinSounds) + ".wav";
  CVec3 player;
  LocalPlayerPos(player);
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->PlaySound(wave.c_str(), prim.m_pos.x - player.x, 0, prim.m_pos.z - player.z, kCueFar, kCueNear, kCueVolume);
  }
}

bool StepCoin(CEffectPrim& prim) {
  prim.m_origin = MasterPos(prim) + prim.m_relPos;
  prim.m_vSpeed += prim.m_vAccel;
  prim.m_speed = std::max(0.0f, prim.m_speed + prim.m_speedAccel);
  prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed});
  prim.m_offset.x += prim.m_velocity.x;
  prim.m_offset.z += prim.m_velocity.z;
  prim.m_offset.y += prim.m_vSpeed;
  prim.m_pos = prim.m_origin + prim.m_offset;
  prim.m_scale += prim.m_scaleSpeed;
  // Falling, and under the ground: it bounces back up with two thirds of its speed.
  if (prim.m_vSpeed > 0.0f && prim.m_pos.y > kessteps::GroundHeight(prim.m_pos.x, prim.m_pos.z)) {
    prim.m_vSpeed /= kBounceFactor;
    if (prim.m_bounceSound == 1) PlayCoinSound(prim);
  }
  return FinishSpriteStep(prim);
}

void TakeRadiusKey(CEffectPrim& prim) {
  // The keyframes and their values are checked each against its own length.
  if (prim.m_keyIndex < 0 || static_cast<size_t>(prim.m_keyIndex) >= prim.m_keyFrames.size()) prim.m_keyIndex = 0;
  const size_t k = static_cast<size_t>(prim.m_keyIndex);
  if (k >= prim.m_keyFrames.size() || prim.m_keyFrames[k] != static_cast<float>(prim.m_frame)) return;
  if (k < prim.m_keyValues.size()) prim.m_radiusSpeed = prim.m_keyValues[k];
  if (k < prim.m_keyMaxAlpha.size()) prim.m_radiusAccel = prim.m_keyMaxAlpha[k];
  ++prim.m_keyIndex;
}

bool StepSpiral(CEffectPrim& prim) {
  prim.m_radiusSpeed += prim.m_radiusAccel;
  prim.m_angleSpeed += prim.m_angleAccel;
  prim.m_vSpeed += prim.m_vAccel;
  prim.m_radius += prim.m_radiusSpeed;
  prim.m_angle += prim.m_angleSpeed;
  prim.m_relPos.y += prim.m_vSpeed;
  prim.m_angle3 += prim.m_angle3Speed;
  prim.m_origin = MasterPos(prim) + prim.m_relPos;
  if (prim.m_frame == prim.m_changeFrame) {
    prim.m_vSpeed = prim.m_pendingSpeed;
    prim.m_vAccel = prim.m_pendingSpeedAccel;
  }
  if (prim.m_useRadiusKeys) TakeRadiusKey(prim);
  prim.m_matrix.MakeYRotation(DegreeRadians(prim.m_angle));
  prim.m_offset = prim.m_matrix.Transform({0, 0, prim.m_radius});
  prim.m_pos = prim.m_origin + prim.m_offset;
  prim.m_scale += prim.m_scaleSpeed;
  prim.m_angle2 += prim.m_angle2Speed;
  prim.m_matrix.RotateZ(prim.m_angle2);
  return FinishSpriteStep(prim);
}

bool StepAxisDrift(CEffectPrim& prim) {
  prim.m_origin = MasterPos(prim) + prim.m_relPos;
  prim.m_angle2 += prim.m_angle2Speed;
  prim.m_angle2Speed += prim.m_angle2Accel;
  prim.m_speed += prim.m_speedAccel;
  prim.m_vSpeed += prim.m_vAccel;
  prim.m_velocity = prim.m_matrix.Rotate({0, 0, prim.m_speed - prim.m_vSpeed});
  prim.m_matrix2.MakeAxisRotation({prim.m_rotAxis[0], prim.m_rotAxis[1], prim.m_rotAxis[2]},
                                  DegreeRadians(prim.m_angle3));
  prim.m_drift = prim.m_matrix2.Rotate({prim.m_angle2, 0, 0});
  prim.m_scale += prim.m_scaleSpeed;
  prim.m_offset = prim.m_offset - prim.m_velocity;
  prim.m_pos = prim.m_origin + prim.m_offset + prim.m_drift;
  FinishSpriteStep(prim);
  return true;
}

}  // namespace spriteflyers
}  // namespace

REGISTER_PRIM_TYPE(5, spriteflyers::StepFlyer, DrawPrimSprites, kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(6, spriteflyers::StepCoin, DrawPrimSprites, kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(7, spriteflyers::StepSpiral, DrawPrimSprites, kPrimMayEndEarly | kPrimDraws);
REGISTER_PRIM_TYPE(8, spriteflyers::StepAxisDrift, DrawPrimSprites, kPrimDraws);
REGISTER_PRIM_TYPE(21, spriteflyers::StepFlyer, DrawPrimSprites, kPrimMayEndEarly | kPrimDraws);
