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

bool ScriptForId21(CKesEffect& effect, const BuilderArgs&) { return RisingAura(effect, kDetoxication); }

bool ScriptForId20(CKesEffect& effect, const BuilderArgs& args) {
  return RisingAura(effect, args.Int(0) == 0 ? kPoison : kFaintPoison);
}

}  // namespace sparkleauras
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId21, sparkleauras::ScriptForId21);
REGISTER_SCRIPT_BUILDER(ScriptForId20, sparkleauras::ScriptForId20);
