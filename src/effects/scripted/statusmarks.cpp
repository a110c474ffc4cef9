// The marks of a state on the master rather than of a blow: the slow and endure signs over it, a
// lone wandering glitter, a shower of coins, the cloak's fade, the cues that otherwise only play the
// id's animation, and the yellow afterimages a dash leaves behind.
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/scenemessages.h"
#include "world/world.h"

namespace {
namespace statusmarks {

constexpr int32_t kSignType = 0;
constexpr int32_t kGlitterType = 5;
constexpr int32_t kCoinType = 6;
constexpr int32_t kStreakType = 16;
constexpr int32_t kTurns = 360;
constexpr float kHundredth = 100.0f;
constexpr float kTenth = 10.0f;
constexpr int32_t kFadeShare = 3;
constexpr float kSignLift = -80.0f;
constexpr float kStreakLift = -20.0f;
constexpr float kStreakTilt = -90.0f;
constexpr const char* kAlphaDownTexture = "effect\\alpha_down.tga";
// "이팩트\동전".
constexpr const char* kCoinSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\\xb5\xbf\xc0\xfc.spr";
constexpr const char* kCoinAct = "\xc0\xcc\xc6\xd1\xc6\xae\\\xb5\xbf\xc0\xfc.act";

// The slow mark: a sign sinking over the master and light streaks rising around it.
constexpr float kSlowSignWidth = 40.0f;
constexpr float kSlowSignHeight = 10.0f;
constexpr float kSlowSignAngle = 180.0f;
constexpr float kSlowSignSpeed = 1.0f;
constexpr float kSlowAlpha = 200.0f;
constexpr float kSlowSignFadeIn = 15.0f;
constexpr int32_t kSlowSignFadeOut = 15;
constexpr int32_t kSlowStreakLife = 50;
constexpr int32_t kSlowStreakNearRange = 7;
constexpr int32_t kSlowStreakNearBase = 2;
constexpr float kSlowStreakAccel = 0.015f;
constexpr int32_t kSlowStreakWidthRange = 60;
constexpr int32_t kSlowStreakWidthBase = 30;
constexpr float kSlowStreakHeight = 0.18f;
constexpr float kSlowStreakFadeIn = 20.0f;
constexpr int32_t kSlowStreakFadeOut = 20;
constexpr int32_t kSlowStreakPeriod = 2;
constexpr const char* kSlowWave = "effect\\EF_DecAgility.wav";
constexpr const char* kSlowTexture = "effect\\slow.bmp";
constexpr const char* kSlowStreakTexture = "effect\\ac_center2.tga";

void LaunchSlowSign(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSignType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y += kSignLift;
  prim->m_angle = kSlowSignAngle;
  prim->m_speed = kSlowSignSpeed;
  prim->m_speedAccel = -prim->m_speed / kessteps::Life(prim->m_duration);
  prim->m_width = kSlowSignWidth;
  prim->m_height = kSlowSignHeight;
  kessteps::FadeInOut(*prim, kSlowAlpha, kSlowSignFadeIn, kSlowSignFadeOut);
  kessteps::Texture(*prim, kSlowTexture);
  prim->m_layers[0].active = 0;
}

void LaunchSlowStreak(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kStreakType);
  if (!prim) return;
  prim->m_duration = kSlowStreakLife;
  kessteps::Yaw(*prim, static_cast<float>(kessteps::R(kTurns)));
  const float near = static_cast<float>(kessteps::R(kSlowStreakNearRange) + kSlowStreakNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  prim->m_relPos.y += kStreakLift;
  kessteps::TiltThenYaw(*prim, kStreakTilt, 0.0f);
  prim->m_speedAccel = kSlowStreakAccel;
  prim->m_width = static_cast<float>(kessteps::R(kSlowStreakWidthRange) + kSlowStreakWidthBase) / kTenth;
  prim->m_height = kSlowStreakHeight;
  kessteps::FadeInOut(*prim, kSlowAlpha, kSlowStreakFadeIn, kSlowStreakFadeOut);
  kessteps::Texture(*prim, kSlowStreakTexture);
  prim->m_layers[0].active = 0;
}

bool ScriptForId38(CKesEffect& effect, const BuilderArgs&) {
  kessteps::ScreenAnchor(effect);
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SoundCue(kSlowWave, 0.0f);
    LaunchSlowSign(effect);
  }
  if (effect.EveryNth(kSlowStreakPeriod)) LaunchSlowStreak(effect);
  return true;
}

// The endure sign: a big sign shrinking onto the master while streaks fly in from around it.
constexpr uint32_t kEndureSignFlags = 0x2;
constexpr float kEndureSignSize = 150.0f;
constexpr float kEndureSignShrink = -5.0f;
constexpr int32_t kEndureSignHold = 35;
constexpr float kEndureFadeIn = 20.0f;
constexpr int32_t kEndureStreakLast = 49;
constexpr int32_t kEndureStreakLife = 40;
constexpr float kEndureStreakSpeed = -4.0f;
constexpr int32_t kEndureStreakWidthRange = 100;
constexpr int32_t kEndureStreakWidthBase = 60;
constexpr int32_t kEndureStreakHeightRange = 20;
constexpr int32_t kEndureStreakHeightBase = 30;
constexpr int32_t kEndureStreakFarRange = 40;
constexpr int32_t kEndureStreakFarBase = 100;
constexpr const char* kEndureWave = "effect\\EF_Endure.wav";
constexpr const char* kEndureTexture = "effect\\endure.tga";

void LaunchEndureSign(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSignType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  prim->m_flags |= kEndureSignFlags;
  prim->m_relPos.y = kStreakLift;
  prim->m_width = prim->m_height = kEndureSignSize;
  prim->m_widthSpeed = prim->m_heightSpeed = kEndureSignShrink;
  prim->m_period = prim->m_duration - kEndureSignHold;
  prim->m_widthAccel = -prim->m_widthSpeed / kessteps::Life(prim->m_period);
  prim->m_heightAccel = -prim->m_heightSpeed / kessteps::Life(prim->m_period);
  kessteps::FadeIn(*prim, kEndureFadeIn);
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kFadeShare;
  kessteps::Texture(*prim, kEndureTexture);
  prim->m_layers[0].active = 0;
}

void LaunchEndureStreak(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSignType);
  if (!prim) return;
  prim->m_duration = kEndureStreakLife;
  const int32_t angle = kessteps::R(kTurns);
  prim->m_angle = prim->m_angle3 = static_cast<float>(angle);
  prim->m_speed = kEndureStreakSpeed;
  prim->m_speedAccel = -prim->m_speed / kessteps::Life(prim->m_duration);
  prim->m_width = static_cast<float>(kessteps::R(kEndureStreakWidthRange) + kEndureStreakWidthBase) / kHundredth;
  prim->m_height = static_cast<float>(kessteps::R(kEndureStreakHeightRange) + kEndureStreakHeightBase);
  kessteps::FadeIn(*prim, kEndureFadeIn);
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kFadeShare;
  const float far = static_cast<float>(kessteps::R(kEndureStreakFarRange) + kEndureStreakFarBase);
  prim->m_relPos.x = DegreeSin(angle) * far;
  prim->m_relPos.y = -DegreeCos(angle) * far + kStreakLift;
  kessteps::Texture(*prim, kAlphaDownTexture);
  prim->m_layers[0].active = 0;
}

bool ScriptForId11(CKesEffect& effect, const BuilderArgs&) {
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == 0) {
    effect.SoundCue(kEndureWave, 0.0f);
    LaunchEndureSign(effect);
  }
  if (effect.InFrames(0, kEndureStreakLast)) LaunchEndureStreak(effect);
  return true;
}

// A lone glitter that wanders about and pulses, brightening at its 40th frame and out by its 100th.
constexpr uint32_t kWanderFlag = 0x4;
constexpr uint32_t kPulseFlag = 0x80;
constexpr int32_t kWanderLife = 140;
constexpr int32_t kWanderSpeedRange = 35;
constexpr int32_t kWanderSpeedBase = 15;
constexpr int32_t kWanderNearRange = 13;
constexpr int32_t kWanderNearBase = 2;
constexpr float kWanderLift = -10.0f;
constexpr int32_t kWanderPeriodRange = 25;
constexpr int32_t kWanderPeriodBase = 5;
constexpr int32_t kWanderScaleRange = 70;
constexpr int32_t kWanderScaleBase = 30;
constexpr float kWanderMaxAlpha = 80.0f;
constexpr float kWanderRise = 1.5f;
struct AlphaKey {
  float frame, alpha, maxAlpha;
};
constexpr AlphaKey kWanderKeys[] = {{40.0f, 120.0f, 200.0f}, {100.0f, 0.0f, 80.0f}};

bool ScriptForId45(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SetDuration(kWanderLife);
  CEffectPrim* prim = kessteps::Launch(effect, kGlitterType);
  if (!prim) return true;
  prim->m_flags |= kWanderFlag;
  prim->m_flags |= kPulseFlag;
  prim->m_duration = kWanderLife;
  prim->m_speed = static_cast<float>(kessteps::R(kWanderSpeedRange) + kWanderSpeedBase) / kHundredth;
  prim->m_angle = static_cast<float>(kessteps::R(kTurns));
  prim->m_angle2 = static_cast<float>(kessteps::R(kTurns));
  kessteps::YawThenTilt(*prim, prim->m_angle, prim->m_angle2);
  const float near = static_cast<float>(kessteps::R(kWanderNearRange) + kWanderNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  prim->m_relPos.y += kWanderLift;
  prim->m_period = kessteps::R(kWanderPeriodRange) + kWanderPeriodBase;
  prim->m_scale = static_cast<float>(kessteps::R(kWanderScaleRange) + kWanderScaleBase) / kHundredth;
  prim->m_maxAlpha = kWanderMaxAlpha;
  kessteps::FadeIn(*prim, kWanderRise);
  prim->m_useAlphaKeys = 1;
  prim->m_keyIndex = 0;
  for (const AlphaKey& key : kWanderKeys) {
    prim->m_keyFrames.push_back(key.frame);
    prim->m_keyValues.push_back(key.alpha);
    prim->m_keyMaxAlpha.push_back(key.maxAlpha);
  }
  kessteps::Sprite(*prim, kParticle1Spr, kParticle1Act);
  kessteps::Segments(*prim);
  return true;
}

// The coins: five bounce away from the master on frame 20; the effect ends by frame 100.
constexpr int32_t kCoinFrame = 20;
constexpr int32_t kCoinCount = 5;
constexpr int32_t kCoinLifeRange = 30;
constexpr int32_t kCoinLifeBase = 40;
constexpr int32_t kCoinTurnSteps = 12;
constexpr int32_t kCoinTurnStep = 30;
constexpr int32_t kCoinNearRange = 2;
constexpr int32_t kCoinNearBase = 2;
constexpr float kCoinLift = -10.0f;
constexpr int32_t kCoinSpeedRange = 50;
constexpr int32_t kCoinSpeedBase = 50;
constexpr float kCoinBrake = -3.5f;
constexpr int32_t kCoinThrowRange = 100;
constexpr int32_t kCoinThrowBase = 50;
constexpr float kCoinThrowShare = -25.0f;
constexpr float kCoinFall = -4.0f;
constexpr float kCoinScale = 2.0f;
constexpr int32_t kCoinSegments = 2;
constexpr int32_t kCoinsLast = 100;

void LaunchCoin(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kCoinType);
  if (!prim) return;
  prim->m_duration = kessteps::R(kCoinLifeRange) + kCoinLifeBase;
  const float life = kessteps::Life(prim->m_duration);
  prim->m_angle = static_cast<float>(kCoinTurnStep * kessteps::R(kCoinTurnSteps));
  kessteps::Yaw(*prim, prim->m_angle);
  const float near = static_cast<float>(kessteps::R(kCoinNearRange) + kCoinNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  prim->m_relPos.y += kCoinLift;
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_speed = static_cast<float>(kessteps::R(kCoinSpeedRange) + kCoinSpeedBase) / kHundredth;
  prim->m_speedAccel = prim->m_speed / life / kCoinBrake;
  prim->m_vSpeed = static_cast<float>(kessteps::R(kCoinThrowRange) + kCoinThrowBase) / kCoinThrowShare;
  prim->m_vAccel = kCoinFall * prim->m_vSpeed / life;
  prim->m_scale = kCoinScale;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kFadeShare;
  prim->m_bounceSound = 1;
  prim->m_frameDelay = 1;
  kessteps::Sprite(*prim, kCoinSpr, kCoinAct);
  prim->m_segCount = kCoinSegments;
  kessteps::Segments(*prim);
}

bool ScriptForId10(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kCoinFrame && !kessteps::MinimalEffects()) {
    for (int32_t i = 0; i < kCoinCount; ++i) LaunchCoin(effect);
  }
  kessteps::AnimationStep(effect);
  return effect.m_frame < kCoinsLast;
}

// The cloak: the master at alpha 50 for as long as the effect lives.
constexpr int32_t kCloakAlpha = 50;
constexpr const char* kCloakWave = "effect\\assasin_cloaking.wav";

bool ScriptForId120(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) effect.SoundCue(kCloakWave, 0.0f);
  if (CRenderObject* master = effect.GetMaster()) master->SetArgb(kCloakAlpha, -1, -1, -1);
  return true;
}

// The cues of an animation: a wave on their frame, the animation's end ending them.
constexpr const char* kConcentrationWave = "effect\\ac_concentration.wav";
constexpr int32_t kPillarWaveFrame = 30;
constexpr int32_t kPillarShakeFrame = 35;
constexpr const char* kPillarWave = "effect\\wizard_fire_pillar_b.wav";
constexpr int32_t kFocusFirst = 10;
constexpr int32_t kFocusLast = 40;
constexpr uint32_t kGlowMode = 0x1;
constexpr int32_t kFocusRed = 155, kFocusGreen = 155, kFocusBlue = 255;

bool ScriptForId153(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) effect.SoundCue(kConcentrationWave, 0.0f);
  return kessteps::AnimationStep(effect);
}

bool ScriptForId102(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kPillarWaveFrame) effect.SoundCue(kPillarWave, 0.0f);
  if (effect.m_frame == kPillarShakeFrame) CKesEffect::ShakeCamera();
  return kessteps::AnimationStep(effect);
}

// The focus: the concentration's cue with the master glowing blue from frame 10 to 40.
bool Focus(CKesEffect& effect) {
  if (effect.InFrames(kFocusFirst, kFocusLast)) {
    if (!effect.OddFrame()) effect.RequestMasterMode(kGlowMode);
    effect.TintMaster(kFocusRed, kFocusGreen, kFocusBlue);
  }
  return ScriptForId153(effect, {});
}

bool PowerSwing(CKesEffect& effect) { return ScriptForId102(effect, {}); }

// The afterimages: every fifth frame a yellow copy of the master stands at the moving point, which
// then goes halfway to the master, so the copies crowd toward it.
constexpr int32_t kAfterimagePeriod = 5;
constexpr int32_t kAfterimageRed = 200, kAfterimageGreen = 200, kAfterimageBlue = 0;
constexpr float kAfterimageStep = 0.5f;

bool Finite(const CVec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void LeaveAfterimage(CKesEffect& effect, const CRenderObject& source) {
  CWorld* world = SceneWorld();
  if (!world) return;
  CRenderObject* copy = MakeActorCopy(ActorCopyKind::kHallu, source);
  if (!copy) return;
  copy->m_pos = effect.m_offset;
  copy->HandleMessage(&effect, kObjectMsgCopyTint, kAfterimageRed, kAfterimageGreen, kAfterimageBlue, 0);
  world->m_objectList.push_back(copy);
}

bool ScriptForId1081(CKesEffect& effect, const BuilderArgs&) {
  CRenderObject* master = effect.GetMaster();
  if (!master) return true;
  CVec3 v = master->m_pos - effect.m_offset;
  float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A point of no number, or one too far for a length, starts over at the master.
  if (!Finite(effect.m_offset) || !std::isfinite(length)) {
    effect.m_offset = master->m_pos;
    v = {};
    length = 0.0f;
  }
  master->SetArgb(-1, kAfterimageRed, kAfterimageGreen, kAfterimageBlue);
  if (!effect.EveryNth(kAfterimagePeriod)) return true;
  LeaveAfterimage(effect, *master);  // a master that is no player character leaves none
  // On the master the point has no way to go: it stays.
  if (length > 0.0f) effect.m_offset = effect.m_offset + v * kAfterimageStep;
  return true;
}

}  // namespace statusmarks
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId38, statusmarks::ScriptForId38);
REGISTER_SCRIPT_BUILDER(ScriptForId11, statusmarks::ScriptForId11);
REGISTER_SCRIPT_BUILDER(ScriptForId45, statusmarks::ScriptForId45);
REGISTER_SCRIPT_BUILDER(ScriptForId10, statusmarks::ScriptForId10);
REGISTER_SCRIPT_BUILDER(ScriptForId120, statusmarks::ScriptForId120);
REGISTER_SCRIPT_BUILDER(ScriptForId153, statusmarks::ScriptForId153);
REGISTER_SCRIPT_BUILDER(ScriptForId102, statusmarks::ScriptForId102);
REGISTER_SCRIPT_BUILDER(ScriptForId1081, statusmarks::ScriptForId1081);
REGISTER_FRAME_SCRIPT(750, statusmarks::Focus);
REGISTER_FRAME_SCRIPT(795, statusmarks::PowerSwing);
