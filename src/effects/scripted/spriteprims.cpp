// The sprite-primitive scripts of the main table: a holy-water splash (39), chimney smoke (44), a
// torch and a Christmas decoration sized by message 46 (47, 165), a poison hit (53), rising
// particles (71, 171) and a dark breath (212). Each launches sprite primitives (types 5 and 7) on
// its frames and sets their fields.
#include <cmath>
#include <cstdint>

#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"

namespace {
namespace spriteprims {

constexpr int32_t kSpriteType = 5;
constexpr int32_t kCirclingSpriteType = 7;
// A bit of m_flags the sprite types read as their own.
constexpr uint32_t kSpriteOwnFlag = 0x200;

// "이팩트\name.spr" and ".act", CP949.
#define KES_EFFECT_SPRITE(name) "\xc0\xcc\xc6\xd1\xc6\xae\\" name

// The sprite pair on the primitive, then its segments.
void DressSprite(CEffectPrim& prim, const char* spr, const char* act) {
  kessteps::Sprite(prim, spr, act);
  kessteps::Segments(prim);
}

int32_t LessThird(int32_t d) { return d - d / 3; }
int32_t LessFifth(int32_t d) { return d - d / 5; }

bool HolyWater(CKesEffect& effect) {
  constexpr float kLift = -20.0f;
  constexpr int32_t kDelay = 2;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_Aqua.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y = kLift;
  prim->m_frameDelay = kDelay;
  prim->m_loop = 0;
  DressSprite(*prim, KES_EFFECT_SPRITE("\xbc\xba\xbc\xf6\xb6\xdf\xb1\xe2.spr"),  // 성수뜨기
              KES_EFFECT_SPRITE("\xbc\xba\xbc\xf6\xb6\xdf\xb1\xe2.act"));
  return true;
}

// One to four puffs, each with its own tilt, heading and speed, drawn in that order.
bool ChimneySmoke(CKesEffect& effect) {
  constexpr int32_t kPuffRange = 4, kTiltRange = 30, kTiltBase = 75, kHeadingRange = 360;
  constexpr int32_t kSpeedRange = 3, kSpeedBase = 3;
  constexpr float kLift = -9.0f, kTurn = 0.75f, kTenth = 10.0f, kScale = 1.5f;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const int32_t puffs = kessteps::R(kPuffRange) + 1;
  for (int32_t i = 0; i < puffs; ++i) {
    CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
    if (!prim) return true;
    prim->m_duration = effect.GetDuration();
    const auto tilt = static_cast<float>(kessteps::R(kTiltRange) + kTiltBase);
    kessteps::TiltThenYaw(*prim, tilt, static_cast<float>(kessteps::R(kHeadingRange)));
    prim->m_relPos.y = kLift;
    prim->m_angle3Speed = kTurn;
    prim->m_speed = static_cast<float>(kessteps::R(kSpeedRange) + kSpeedBase) / kTenth;
    prim->m_scale = kScale;
    prim->m_fadeOutFrame = LessThird(prim->m_duration);
    DressSprite(*prim, KES_EFFECT_SPRITE("\xb1\xbc\xb6\xd2\xbf\xac\xb1\xe2.spr"),  // 굴뚝연기
                KES_EFFECT_SPRITE("\xb1\xbc\xb6\xd2\xbf\xac\xb1\xe2.act"));
  }
  return true;
}

// Message 46's first two words as the sprite's scale and frame delay. Without the message, or
// with a scale that is no number or not above 0, the scale is 1.0; a delay below 1 (or no
// number) is 1.
void TakeScaleAndDelay(CKesEffect& effect, CEffectPrim& prim) {
  float scale = effect.m_param0.AsFloat();
  float delay = effect.m_param1.AsFloat();
  if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
  if (!(delay >= 1.0f)) delay = 1.0f;
  effect.m_param0.SetFloat(scale);
  effect.m_param1.SetFloat(delay);
  prim.m_scale = scale;
  prim.m_frameDelay = ClampToInt32(std::trunc(delay));
}

bool Torch(CKesEffect& effect) {
  constexpr float kLift = -10.0f;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_flags |= kSpriteOwnFlag;
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y = kLift;
  TakeScaleAndDelay(effect, *prim);
  DressSprite(*prim, KES_EFFECT_SPRITE("torch_01.spr"), KES_EFFECT_SPRITE("torch_01.act"));
  return true;
}

// Ten decorations, the sprite's actions k / 2; three of them (k = 1, 4, 7) drawn at a hundredth.
bool Christmas(CKesEffect& effect) {
  constexpr int32_t kLife = 125, kKinds = 10, kTinyEvery = 3, kTinyRemainder = 1, kActionsPerKind = 2;
  constexpr float kLift = -10.0f, kTiny = 0.01f;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_flags |= kSpriteOwnFlag;
  prim->m_duration = kLife;
  prim->m_relPos.y = kLift;
  TakeScaleAndDelay(effect, *prim);
  kessteps::Sprite(*prim, KES_EFFECT_SPRITE("\xc5\xa9\xb8\xae\xbd\xba\xb8\xb6\xbd\xba.spr"),  // 크리스마스
                   KES_EFFECT_SPRITE("\xc5\xa9\xb8\xae\xbd\xba\xb8\xb6\xbd\xba.act"));
  const int32_t k = kessteps::R(kKinds);
  prim->m_scale = k % kTinyEvery == kTinyRemainder ? kTiny : 1.0f;
  prim->SetAction(k / kActionsPerKind, 1, 1);
  kessteps::Segments(*prim);
  return true;
}

bool PoisonHit(CKesEffect& effect) {
  constexpr float kScale = 1.5f;
  constexpr int32_t kDelay = 2;
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_scale = kScale;
  prim->m_frameDelay = kDelay;
  prim->m_flags |= kSpriteOwnFlag;
  prim->m_loop = 0;
  DressSprite(*prim, KES_EFFECT_SPRITE("PoisonHit.spr"), KES_EFFECT_SPRITE("PoisonHit.act"));
  return true;
}

// A mote circling up every 130 frames; the first launch cuts the effect's life to 200 frames.
bool RisingMotes(CKesEffect& effect) {
  constexpr int32_t kEvery = 130, kEffectLife = 200, kLife = 300;
  constexpr float kRadius = 0.1f, kWiden = 0.2f, kRise = 0.1f, kRiseAccel = 0.005f, kAngle = 2.0f;
  constexpr float kTurn = 15.0f, kTurnBrake = -0.01f, kScale = 1.2f, kLift = -30.0f;
  if (!effect.EveryNth(kEvery)) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kCirclingSpriteType);
  if (!prim) return true;
  effect.SetDuration(kEffectLife);
  prim->m_duration = kLife;
  prim->m_radius = kRadius;
  prim->m_radiusSpeed = kWiden;
  prim->m_vSpeed = kRise;
  prim->m_vAccel = kRiseAccel;
  prim->m_angle = kAngle;
  prim->m_angleSpeed = kTurn;
  prim->m_angleAccel = kTurnBrake;
  prim->m_scale = kScale;
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, kLift, prim->m_radius);
  DressSprite(*prim, kParticle1Spr, kParticle1Act);
  return true;
}

bool Sparkles(CKesEffect& effect) {
  constexpr int32_t kEvery = 5, kLife = 10, kSpeedRange = 20, kSpeedBase = 20;
  constexpr float kUpright = 90.0f, kSpeedUnit = 80.0f, kBrake = -0.5f, kScale = 0.8f, kTurn = 3.0f;
  constexpr float kAlpha = 70.0f, kFadeInFrames = 10.0f;
  if (!effect.EveryNth(kEvery)) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = kLife;
  kessteps::Tilt(*prim, kUpright);
  prim->m_speed = static_cast<float>(kessteps::R(kSpeedRange) + kSpeedBase) / kSpeedUnit;
  prim->m_speedAccel = prim->m_speed / static_cast<float>(prim->m_duration) * kBrake;
  prim->m_scale = kScale;
  prim->m_angle3Speed = kTurn;
  prim->m_alpha = kAlpha;
  prim->m_alphaSpeed = prim->m_maxAlpha / kFadeInFrames;
  prim->m_fadeOutFrame = LessFifth(prim->m_duration);
  DressSprite(*prim, kParticle3Spr, kParticle3Act);
  return true;
}

bool DarkBreath(CKesEffect& effect) {
  constexpr int32_t kLife = 65, kFadeOut = 60, kDelay = 1;
  constexpr int32_t kFadingFlag = 0x200;
  constexpr float kLower = 20.0f, kScale = 0.8f;
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_renderFlags |= kFadingFlag;
  prim->m_relPos.y -= kLower;
  prim->m_scale = kScale;
  prim->m_frameDelay = kDelay;
  prim->m_green = 0;
  prim->m_blue = 0;
  prim->m_fadeOutFrame = kFadeOut;
  DressSprite(*prim, KES_EFFECT_SPRITE("DarkBreath.spr"), KES_EFFECT_SPRITE("DarkBreath.act"));
  return true;
}

#undef KES_EFFECT_SPRITE

}  // namespace spriteprims
}  // namespace

REGISTER_FRAME_SCRIPT(39, spriteprims::HolyWater);
REGISTER_FRAME_SCRIPT(44, spriteprims::ChimneySmoke);
REGISTER_FRAME_SCRIPT(47, spriteprims::Torch);
REGISTER_FRAME_SCRIPT(53, spriteprims::PoisonHit);
REGISTER_FRAME_SCRIPT(71, spriteprims::RisingMotes);
REGISTER_FRAME_SCRIPT(165, spriteprims::Christmas);
REGISTER_FRAME_SCRIPT(171, spriteprims::Sparkles);
REGISTER_FRAME_SCRIPT(212, spriteprims::DarkBreath);
