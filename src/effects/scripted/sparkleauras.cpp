// The glittering auras: while the effect lives, every frame of its period lets one more sparkle
// (type 5) rise from a random point close around the master. The ids differ in the period, the
// sparkle's size and sprite and the waves of their first frame.
#include <cstdint>

#include "context/interfacestate.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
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
  float scaleDivisor;     // the size is (R(50) + 40) / this
  const char* spr;
  const char* act;
  const char* waves[2];  // played in turn on frame 0; null: none
};

// "이팩트\particle2" and "이팩트\particle3".
constexpr RisingAuraRow kDetoxication{5,
                                      15,
                                      100.0f,
                                      "\xc0\xcc\xc6\xd1\xc6\xae\\particle2.spr",
                                      "\xc0\xcc\xc6\xd1\xc6\xae\\particle2.act",
                                      {"effect\\EF_Detoxication.wav", nullptr}};
constexpr RisingAuraRow kPoison{5,
                                5,
                                100.0f,
                                "\xc0\xcc\xc6\xd1\xc6\xae\\particle3.spr",
                                "\xc0\xcc\xc6\xd1\xc6\xae\\particle3.act",
                                {"effect\\assasin_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}};
constexpr RisingAuraRow kFaintPoison{9,
                                     9,
                                     170.0f,
                                     "\xc0\xcc\xc6\xd1\xc6\xae\\particle3.spr",
                                     "\xc0\xcc\xc6\xd1\xc6\xae\\particle3.act",
                                     {nullptr, nullptr}};

bool MinimalEffects() {
  const InterfaceState* options = ContextInterface();
  return options && options->m_isMinEffect != 0;
}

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
  prim->m_speed = static_cast<float>(kessteps::R(kSparkleSpeedRange) + kSparkleSpeedBase) / kHundredth;
  prim->m_speedAccel = kHalfBrake * prim->m_speed / life;
  prim->m_scale = static_cast<float>(kessteps::R(kSparkleScaleRange) + kSparkleScaleBase) / row.scaleDivisor;
  prim->m_angle3Speed = kSparkleSpin;
  prim->m_alphaSpeed = prim->m_maxAlpha / kSparkleRiseShare;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kSparkleFadeShare;
  kessteps::Sprite(*prim, row.spr, row.act);
  kessteps::Segments(*prim);
}

bool RisingAura(CKesEffect& effect, const RisingAuraRow& row) {
  if (!effect.EveryNth(MinimalEffects() ? row.minimalPeriod : row.period)) return true;
  if (effect.m_frame == 0) {
    for (const char* wave : row.waves) {
      if (wave) effect.SoundCue(wave, 0.0f);
    }
  }
  LaunchRisingSparkle(effect, row);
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
// "이팩트\particle1" and "이팩트\particle2".
constexpr const char* kParticle1Spr = "\xc0\xcc\xc6\xd1\xc6\xae\\particle1.spr";
constexpr const char* kParticle1Act = "\xc0\xcc\xc6\xd1\xc6\xae\\particle1.act";
constexpr const char* kParticle2Spr = "\xc0\xcc\xc6\xd1\xc6\xae\\particle2.spr";
constexpr const char* kParticle2Act = "\xc0\xcc\xc6\xd1\xc6\xae\\particle2.act";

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
  prim->m_alpha = 0;
  prim->m_maxAlpha = values.maxAlpha;
  prim->m_alphaSpeed = prim->m_maxAlpha / kDiscRiseFrames;
  prim->m_fadeOutFrame = prim->m_duration - kDiscFadeFrames;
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
  if (!MinimalEffects() && effect.EveryNth(kHealPeriod)) LaunchOrbiter(effect, kHealOrbiter);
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
