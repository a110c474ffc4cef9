// The glittering auras: while the effect lives, every frame of its period lets one more sparkle
// (type 5) rise from a random point close around the master. The ids differ in the period, the
// sparkle's size and sprite and the waves of their first frame. The heals, the blessing and the
// yellow ring lay a disc, column or ring first and emit around it.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace sparkleauras {

constexpr int32_t kSparkleType = 5;
constexpr int32_t kSparkleLife = 40;
constexpr int32_t kSparkleTurns = 360;
constexpr int32_t kSparkleNearRange = 6;
constexpr int32_t kSparkleNearBase = 2;
constexpr float kSparkleUpright = 90.0f;
constexpr int32_t kSparkleSpeedRange = 30;
constexpr int32_t kSparkleSpeedBase = 30;
constexpr float kHundredth = 100.0f;
constexpr float kHalfBrake = -0.5f;
constexpr float kSparkleSpin = 3.0f;
constexpr float kSparkleRiseShare = 10.0f;
constexpr int32_t kSparkleFadeShare = 5;
constexpr int32_t kSparkleScaleRange = 50;
constexpr int32_t kSparkleScaleBase = 40;

struct RisingAuraRow {
  int32_t period;
  int32_t minimalPeriod;  // the period while the minimal-effects option is on
  int32_t speedRange;     // the speed is (R(this) + 30) / 100
  int32_t scaleRange, scaleBase;
  float scaleDivisor;  // the size is (R(scaleRange) + scaleBase) / this
  const char* spr;
  const char* act;
  const char* waves[2];  // played in turn on frame 0; null: none
};

constexpr RisingAuraRow kDetoxication{5,
                                      15,
                                      kSparkleSpeedRange,
                                      kSparkleScaleRange,
                                      kSparkleScaleBase,
                                      100.0f,
                                      kParticle2Spr,
                                      kParticle2Act,
                                      {"effect\\EF_Detoxication.wav", nullptr}};
constexpr RisingAuraRow kPoison{5,
                                5,
                                kSparkleSpeedRange,
                                kSparkleScaleRange,
                                kSparkleScaleBase,
                                100.0f,
                                kParticle3Spr,
                                kParticle3Act,
                                {"effect\\assasin_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}};
constexpr RisingAuraRow kFaintPoison{9,
                                     9,
                                     kSparkleSpeedRange,
                                     kSparkleScaleRange,
                                     kSparkleScaleBase,
                                     170.0f,
                                     kParticle3Spr,
                                     kParticle3Act,
                                     {nullptr, nullptr}};
// The enchanted poison: quicker and smaller sparkles; its waves come on frames of their own.
constexpr RisingAuraRow kEnchantPoison{3, 3, 50, 20, 20, 100.0f, kParticle3Spr, kParticle3Act, {nullptr, nullptr}};
constexpr int32_t kEnchantWaveFrames[] = {0, 5, 11, 18, 26, 40};
constexpr const char* kEnchantWave = "effect\\assasin_enchantpoison.wav";
constexpr int32_t kEnchantBlinkLast = 80;
constexpr int32_t kEnchantRed = 255, kEnchantGreen = 0, kEnchantBlue = 255;

void LaunchRisingSparkle(CKesEffect& effect, const RisingAuraRow& row) {
  CEffectPrim* prim = kessteps::Launch(effect, kSparkleType);
  if (!prim) return;
  prim->m_duration = kSparkleLife;
  const float life = static_cast<float>(prim->m_duration);
  prim->m_alpha = 0;
  kessteps::Yaw(*prim, static_cast<float>(kessteps::R(kSparkleTurns)));
  const float near = static_cast<float>(kessteps::R(kSparkleNearRange) + kSparkleNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  kessteps::TiltThenYaw(*prim, kSparkleUpright, 0.0f);
  prim->m_speed = static_cast<float>(kessteps::R(row.speedRange) + kSparkleSpeedBase) / kHundredth;
  prim->m_speedAccel = kHalfBrake * prim->m_speed / life;
  prim->m_scale = static_cast<float>(kessteps::R(row.scaleRange) + row.scaleBase) / row.scaleDivisor;
  prim->m_angle3Speed = kSparkleSpin;
  prim->m_alphaSpeed = prim->m_maxAlpha / kSparkleRiseShare;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kSparkleFadeShare;
  kessteps::Sprite(*prim, row.spr, row.act);
  kessteps::Segments(*prim);
}

bool RisingAura(CKesEffect& effect, const RisingAuraRow& row) {
  if (!effect.EveryNth(kessteps::MinimalEffects() ? row.minimalPeriod : row.period)) return true;
  if (effect.m_frame == 0) {
    for (const char* wave : row.waves) {
      if (wave) effect.SoundCue(wave, 0.0f);
    }
  }
  LaunchRisingSparkle(effect, row);
  return true;
}

// The enchanted poison sparkles every third frame, plays its wave on its own frames and blinks its
// master violet through frame 80.
bool EnchantPoison(CKesEffect& effect) {
  for (const int32_t frame : kEnchantWaveFrames) {
    if (effect.m_frame == frame) effect.SoundCue(kEnchantWave, 0.0f);
  }
  if (effect.EveryNth(kEnchantPoison.period)) LaunchRisingSparkle(effect, kEnchantPoison);
  effect.BlinkMaster(0, kEnchantBlinkLast, kEnchantRed, kEnchantGreen, kEnchantBlue, false);
  return true;
}

// The heals: glow discs (type 13) under the master and sparkles (type 7) that circle it as they rise.
constexpr int32_t kDiscType = 13;
constexpr int32_t kOrbiterType = 7;
constexpr int32_t kHealLife = 100;
constexpr int32_t kDiscFadeFrames = 20;
constexpr float kDiscRiseFrames = 30.0f;
constexpr int32_t kOrbiterFadeShare = 3;
constexpr float kOrbiterBrake = -1.5f;
constexpr const char* kDiscTexture = "effect\\alpha_down.tga";
constexpr const char* kHealWave = "_heal_effect.wav";
struct DiscValues {
  float size, height, maxAlpha;
};

struct OrbiterValues {
  float radius;
  int32_t duration;
  float vSpeed, vAccel;  // a vAccel of 0 brakes the rise over the life
  float height, scale;
  int32_t fadeOutFrame;  // -1: the last third of the life
  const char* spr;
  const char* act;
};

constexpr OrbiterValues kHealOrbiter{3.0f, 50, -1.2f, 0.0f, 0.0f, 0.55f, -1, kParticle1Spr, kParticle1Act};
constexpr OrbiterValues kGreaterHealOrbiter{3.0f, 30, -1.2f, 0.0f, 0.0f, 0.55f, -1, kParticle2Spr, kParticle2Act};
constexpr OrbiterValues kSprinkleDrop{1.5f, 40, 0.19f, 0.01f, -30.0f, 1.2f, 30, kParticle1Spr, kParticle1Act};
constexpr DiscValues kHealDisc{4.5f, 35.0f, 90.0f};
constexpr DiscValues kGreaterHealDiscs[] = {{2.5f, 15.0f, 16.0f}, {3.5f, 25.0f, 32.0f}, {4.5f, 35.0f, 64.0f}};
constexpr float kGreaterHealSpin = 5.0f;
constexpr int32_t kGreaterHealRed = 32, kGreaterHealGreen = 176, kGreaterHealBlue = 232;
constexpr int32_t kHealPeriod = 9;
constexpr int32_t kGreaterHealPeriod = 2;

constexpr int32_t kSprinkleFirst = 65;
constexpr int32_t kSprinkleLast = 135;
constexpr int32_t kSprinklePeriod = 5;
constexpr int32_t kSprinkleWaveFrame = 70;
constexpr int32_t kSprinkleLife = 400;
constexpr const char* kSprinkleWave = "effect\\priest_aspersio.wav";

CEffectPrim* LaunchDisc(CKesEffect& effect, const DiscValues& values) {
  CEffectPrim* prim = kessteps::Launch(effect, kDiscType);
  if (!prim) return nullptr;
  prim->m_duration = kHealLife;
  prim->m_size2 = prim->m_maxSize = values.size;
  prim->m_height = values.height;
  kessteps::FadeInOut(*prim, values.maxAlpha, kDiscRiseFrames, kDiscFadeFrames);
  kessteps::Texture(*prim, kDiscTexture);
  return prim;
}

void LaunchOrbiter(CKesEffect& effect, const OrbiterValues& values) {
  CEffectPrim* prim = kessteps::Launch(effect, kOrbiterType);
  if (!prim) return;
  prim->m_radius = values.radius;
  prim->m_duration = values.duration;
  prim->m_angle = static_cast<float>(kessteps::R(kSparkleTurns));
  prim->m_vSpeed = values.vSpeed;
  prim->m_vAccel =
      values.vAccel != 0.0f ? values.vAccel : prim->m_vSpeed / static_cast<float>(prim->m_duration) / kOrbiterBrake;
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, values.height, prim->m_radius);
  prim->m_scale = values.scale;
  prim->m_fadeOutFrame =
      values.fadeOutFrame >= 0 ? values.fadeOutFrame : prim->m_duration - prim->m_duration / kOrbiterFadeShare;
  kessteps::Sprite(*prim, values.spr, values.act);
  kessteps::Segments(*prim);
}

bool ScriptForId7(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SetDuration(kHealLife);
    LaunchDisc(effect, kHealDisc);
    effect.SoundCue(kHealWave, 0.0f);
  }
  if (!kessteps::MinimalEffects() && effect.EveryNth(kHealPeriod)) LaunchOrbiter(effect, kHealOrbiter);
  return true;
}

bool ScriptForId14(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SetDuration(kHealLife);
    for (const DiscValues& values : kGreaterHealDiscs) {
      CEffectPrim* disc = LaunchDisc(effect, values);
      if (!disc) continue;
      disc->m_angleSpeed = kGreaterHealSpin;
      disc->m_red = kGreaterHealRed;
      disc->m_green = kGreaterHealGreen;
      disc->m_blue = kGreaterHealBlue;
    }
    effect.SoundCue(kHealWave, 0.0f);
  }
  if (effect.EveryNth(kGreaterHealPeriod)) LaunchOrbiter(effect, kGreaterHealOrbiter);
  return true;
}

// Holy water sprinkled from frame 65 to 135; each drop keeps the effect alive to frame 400.
bool ScriptForId86(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kSprinkleWaveFrame) effect.SoundCue(kSprinkleWave, 0.0f);
  if (effect.InFrames(kSprinkleFirst, kSprinkleLast) && effect.EveryNth(kSprinklePeriod)) {
    effect.SetDuration(kSprinkleLife);
    LaunchOrbiter(effect, kSprinkleDrop);
  }
  if (effect.m_frame == effect.GetDuration()) return false;
  kessteps::AnimationStep(effect);
  return true;
}

// The blessing: a blue column of light, four fading blessing sprites and glitter rising in it.
constexpr int32_t kColumnType = 12;
constexpr int32_t kBlessingType = 5;
constexpr uint32_t kColumnFlags = 0x1;
constexpr int32_t kColumnRenderFlags = 0x200;
constexpr float kColumnRadius = 10.0f;
constexpr float kColumnUpright = 90.0f;
constexpr int32_t kBlessingRed = 32, kBlessingGreen = 176, kBlessingBlue = 232;
constexpr float kColumnMaxAlpha = 100.0f;
constexpr float kColumnRiseFrames = 30.0f;
constexpr int32_t kColumnFadeFrames = 30;
constexpr int32_t kBlessingSpritePeriod = 3;
constexpr int32_t kBlessingSpriteLast = 9;
constexpr int32_t kBlessingSpriteDelay = 2;
constexpr float kBlessingSpriteAlpha = 200.0f;
constexpr float kBlessingSpriteFade = 6.0f;  // alpha less per frame of the launch
constexpr float kBlessingLift = -25.0f;
constexpr int32_t kGlitterPeriod = 4;
constexpr int32_t kGlitterLife = 80;
constexpr uint32_t kGlitterPulse = 0x80;
constexpr int32_t kGlitterNearRange = 7;
constexpr int32_t kGlitterNearBase = 2;
constexpr float kGlitterTilt = -90.0f;
constexpr int32_t kGlitterSpeedRange = 20;
constexpr int32_t kGlitterSpeedBase = 20;
constexpr float kGlitterScale = 0.5f;
constexpr int32_t kGlitterFadeShare = 5;
constexpr const char* kBlessingWave = "effect\\EF_Blessing.wav";
// "이팩트\축복".
constexpr const char* kBlessingSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\\xc3\xe0\xba\xb9.spr";
constexpr const char* kBlessingAct = "\xc0\xcc\xc6\xd1\xc6\xae\\\xc3\xe0\xba\xb9.act";

void LaunchBlessingColumn(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kColumnType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  prim->m_flags |= kColumnFlags;
  prim->m_renderFlags |= kColumnRenderFlags;
  prim->m_radius = kColumnRadius;
  prim->m_angle2 = kColumnUpright;
  prim->m_red = kBlessingRed;
  prim->m_green = kBlessingGreen;
  prim->m_blue = kBlessingBlue;
  kessteps::FadeInOut(*prim, kColumnMaxAlpha, kColumnRiseFrames, kColumnFadeFrames);
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, kDiscTexture);
}

void LaunchBlessingSprite(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kBlessingType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  prim->m_frameDelay = kBlessingSpriteDelay;
  prim->m_alpha = kBlessingSpriteAlpha - kBlessingSpriteFade * static_cast<float>(effect.m_frame);
  prim->m_relPos = {0.0f, kBlessingLift, 0.0f};
  kessteps::Sprite(*prim, kBlessingSpr, kBlessingAct);
  kessteps::Segments(*prim);
}

void LaunchBlessingGlitter(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kBlessingType);
  if (!prim) return;
  prim->m_duration = kGlitterLife;
  const float life = static_cast<float>(prim->m_duration);
  prim->m_flags |= kGlitterPulse;
  kessteps::Yaw(*prim, static_cast<float>(kessteps::R(kSparkleTurns)));
  const float near = static_cast<float>(kessteps::R(kGlitterNearRange) + kGlitterNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, kBlessingLift, near);
  kessteps::TiltThenYaw(*prim, kGlitterTilt, 0.0f);
  prim->m_speed = static_cast<float>(kessteps::R(kGlitterSpeedRange) + kGlitterSpeedBase) / kHundredth;
  prim->m_speedAccel = kHalfBrake * prim->m_speed / life;
  prim->m_alpha = 0;
  prim->m_scale = kGlitterScale;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kGlitterFadeShare;
  prim->m_alphaSpeed = prim->m_maxAlpha / kSparkleRiseShare;
  prim->SetActRes(kParticle6Act);
  prim->SetSprRes(kParticle6Spr);
  kessteps::Segments(*prim);
}

bool ScriptForId42(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SoundCue(kBlessingWave, 0.0f);
    LaunchBlessingColumn(effect);
  }
  if (effect.m_frame <= kBlessingSpriteLast && effect.EveryNth(kBlessingSpritePeriod)) LaunchBlessingSprite(effect);
  if (effect.EveryNth(kGlitterPeriod)) LaunchBlessingGlitter(effect);
  return true;
}

// The yellow ring: a flat ring and a rising glow on frame 0, light streaks rising around it after.
constexpr int32_t kStreakType = 16;
constexpr float kYellowRingArc = 22.5f;
constexpr float kYellowRingScale = 7.0f;
constexpr float kYellowRingAlpha = 128.0f;
constexpr int32_t kYellowFadeShare = 3;
constexpr float kYellowDiscSize = 6.0f;
constexpr float kYellowDiscRise = 2.0f;
constexpr float kYellowDiscBrake = -1.5f;
constexpr float kYellowDiscTop = 50.0f;
constexpr int32_t kYellowStreakPeriod = 5;
constexpr int32_t kYellowStreakMinimalPeriod = 15;
constexpr int32_t kYellowStreakLife = 50;
constexpr int32_t kYellowStreakNearRange = 5;
constexpr int32_t kYellowStreakNearBase = 2;
constexpr float kYellowStreakSpeed = 2.0f;
constexpr float kYellowStreakWidth = 7.0f;
constexpr float kYellowStreakHeight = 0.25f;
constexpr const char* kYellowRingTexture = "effect\\ring_yellow.tga";

void LaunchYellowRing(CKesEffect& effect) {
  if (CEffectPrim* ring = kessteps::Launch(effect, kColumnType)) {
    ring->m_duration = effect.GetDuration();
    ring->m_arcAngle = kYellowRingArc;
    ring->m_scale = kYellowRingScale;
    ring->m_angle2 = kColumnUpright;
    kessteps::TiltThenYaw(*ring, kColumnUpright, 0.0f);
    ring->m_alpha = kYellowRingAlpha;
    ring->m_fadeOutFrame = ring->m_duration - ring->m_duration / kYellowFadeShare;
    kessteps::Segments(*ring);
    kessteps::Texture(*ring, kYellowRingTexture);
  }
  if (CEffectPrim* disc = kessteps::Launch(effect, kDiscType)) {
    disc->m_duration = effect.GetDuration();
    disc->m_size2 = disc->m_maxSize = kYellowDiscSize;
    disc->m_heightSpeed = kYellowDiscRise;
    // A duration of 0 would make the brake endless: it counts as one frame.
    const float life = static_cast<float>(disc->m_duration > 0 ? disc->m_duration : 1);
    disc->m_heightAccel = disc->m_heightSpeed / life / kYellowDiscBrake;
    disc->m_heightMax = kYellowDiscTop;
    disc->m_alpha = kYellowRingAlpha;
    disc->m_fadeOutFrame = disc->m_duration - disc->m_duration / kYellowFadeShare;
    kessteps::Texture(*disc, kDiscTexture);
  }
}

void LaunchYellowStreak(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kStreakType);
  if (!prim) return;
  prim->m_duration = kYellowStreakLife;
  kessteps::Yaw(*prim, static_cast<float>(kessteps::R(kSparkleTurns)));
  const float near = static_cast<float>(kessteps::R(kYellowStreakNearRange) + kYellowStreakNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  kessteps::TiltThenYaw(*prim, kColumnUpright, 0.0f);
  prim->m_speed = kYellowStreakSpeed;
  prim->m_width = kYellowStreakWidth;
  prim->m_height = kYellowStreakHeight;
  kessteps::Texture(*prim, kDiscTexture);
  prim->m_layers[0].active = 0;
}

bool ScriptForId9(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) LaunchYellowRing(effect);
  if (effect.EveryNth(kessteps::MinimalEffects() ? kYellowStreakMinimalPeriod : kYellowStreakPeriod))
    LaunchYellowStreak(effect);
  return true;
}

bool ScriptForId21(CKesEffect& effect, const BuilderArgs&) { return RisingAura(effect, kDetoxication); }

bool ScriptForId20(CKesEffect& effect, const BuilderArgs& args) {
  return RisingAura(effect, args.Int(0) == 0 ? kPoison : kFaintPoison);
}

}  // namespace sparkleauras
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId21, sparkleauras::ScriptForId21);
REGISTER_SCRIPT_BUILDER(ScriptForId20, sparkleauras::ScriptForId20);
REGISTER_SCRIPT_BUILDER(ScriptForId7, sparkleauras::ScriptForId7);
REGISTER_SCRIPT_BUILDER(ScriptForId14, sparkleauras::ScriptForId14);
REGISTER_SCRIPT_BUILDER(ScriptForId86, sparkleauras::ScriptForId86);
REGISTER_SCRIPT_BUILDER(ScriptForId42, sparkleauras::ScriptForId42);
REGISTER_SCRIPT_BUILDER(ScriptForId9, sparkleauras::ScriptForId9);
REGISTER_FRAME_SCRIPT(493, sparkleauras::EnchantPoison);
