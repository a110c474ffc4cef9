// Buffs that wrap the master in light: glowing motes that rise from a random side of it, a glow
// over it on the screen for the two agility buffs, and for the frenzies a light pillar, a tint of
// the master and one shake, ending themselves after frame 150.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/scenemessages.h"

namespace {
namespace auramotes {

constexpr int32_t kMoteType = 16;
constexpr int32_t kGlowType = 0;
constexpr int32_t kTurns = 360;
constexpr int32_t kMoteNearRange = 7, kMoteNearBase = 2;
constexpr float kUpright = 90.0f;
constexpr int32_t kMoteSpeedRange = 50, kMoteSpeedBase = 20;
constexpr int32_t kMoteWidthRange = 60, kMoteWidthBase = 30;
constexpr float kTenth = 10.0f;
constexpr float kMoteFadeIn = 20.0f;
constexpr int32_t kMoteFadeOut = 20;
constexpr const char* kMoteTexture = "effect\\ac_center2.tga";
// The layer marker that makes a primitive update on every world update, also without a tick.
constexpr int32_t kEveryUpdateMarker = 99;

struct MoteValues {
  int32_t duration;
  float speedDivisor;
  float height;
  float maxAlpha;
  bool tinted;
  int32_t red, green, blue;
  int32_t layerMarker;
};

void LaunchMote(CKesEffect& effect, const MoteValues& v) {
  CEffectPrim* prim = kessteps::Launch(effect, kMoteType);
  if (!prim) return;
  prim->m_duration = v.duration;
  kessteps::Yaw(*prim, static_cast<float>(kessteps::R(kTurns)));
  const float near = static_cast<float>(kessteps::R(kMoteNearRange) + kMoteNearBase);
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, near);
  kessteps::TiltThenYaw(*prim, kUpright, 0.0f);
  prim->m_speed = static_cast<float>(kessteps::R(kMoteSpeedRange) + kMoteSpeedBase) / v.speedDivisor;
  prim->m_width = static_cast<float>(kessteps::R(kMoteWidthRange) + kMoteWidthBase) / kTenth;
  prim->m_height = v.height;
  if (v.tinted) {
    prim->m_red = v.red;
    prim->m_green = v.green;
    prim->m_blue = v.blue;
  }
  kessteps::FadeInOut(*prim, v.maxAlpha, kMoteFadeIn, kMoteFadeOut);
  kessteps::Texture(*prim, kMoteTexture);
  prim->m_layers[0].active = v.layerMarker;
}

// The agility buffs: a glow over the master on frame 0 and a mote every other frame.
struct AgilityRow {
  const char* wave;
  const char* glowTexture;
  int32_t layerMarker;
};
constexpr AgilityRow kAgiDex{"effect\\EF_IncAgiDex.wav", "effect\\dex_agi_up.bmp", 0};
constexpr AgilityRow kAgility{"effect\\EF_IncAgility.wav", "effect\\agi_up.bmp", kEveryUpdateMarker};
constexpr float kGlowSpeed = 1.5f;
constexpr float kGlowBrake = -1.2f;
constexpr float kGlowWidth = 40.0f, kGlowHeight = 20.0f;
constexpr float kGlowMaxAlpha = 200.0f;
constexpr float kGlowFadeIn = 15.0f;
constexpr int32_t kGlowFadeOut = 15;
constexpr int32_t kAgilityMotePeriod = 2;
constexpr float kAgilitySpeedDivisor = 100.0f;
constexpr float kAgilityMoteHeight = 0.18f;
constexpr float kAgilityMoteAlpha = 200.0f;
constexpr int32_t kAgilityMoteLife = 50;

void LaunchGlow(CKesEffect& effect, const AgilityRow& row) {
  CEffectPrim* prim = kessteps::Launch(effect, kGlowType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  const float life = static_cast<float>(prim->m_duration > 0 ? prim->m_duration : 1);
  prim->m_angle = 0;
  prim->m_speed = kGlowSpeed;
  prim->m_speedAccel = prim->m_speed / life * kGlowBrake;
  prim->m_width = kGlowWidth;
  prim->m_height = kGlowHeight;
  kessteps::FadeInOut(*prim, kGlowMaxAlpha, kGlowFadeIn, kGlowFadeOut);
  kessteps::Texture(*prim, row.glowTexture);
  prim->m_layers[0].active = row.layerMarker;
}

template <const AgilityRow& kRow>
bool Agility(CKesEffect& effect, const BuilderArgs&) {
  kessteps::ScreenAnchor(effect);
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SoundCue(kRow.wave, 0.0f);
    LaunchGlow(effect, kRow);
  }
  if (effect.EveryNth(kAgilityMotePeriod)) {
    LaunchMote(effect, {kAgilityMoteLife, kAgilitySpeedDivisor, kAgilityMoteHeight, kAgilityMoteAlpha, false, 0, 0, 0,
                        kRow.layerMarker});
  }
  return true;
}

// The frenzies: the master tinted from frame 0, a pillar, a shake at 18, motes from 16 to 108.
struct FrenzyRow {
  int32_t tintRed, tintGreen, tintBlue;
  int32_t moteRed, moteGreen, moteBlue;
};
constexpr FrenzyRow kBerserk{250, 120, 120, 240, 0, 0};
constexpr FrenzyRow kGoldenFrenzy{250, 250, 200, 240, 240, 120};
constexpr float kPillarRise = 1.0f;
constexpr int32_t kPillarLife = 50;
constexpr int32_t kFrenzyShakeFrame = 18;
constexpr int32_t kFrenzyShake = 1;
constexpr const char* kFrenzyWave = "effect\\ac_concentration.wav";
constexpr int32_t kFrenzyMotesFirst = 13, kFrenzyMotesLast = 109;
constexpr int32_t kFrenzyMotePeriod = 4;
constexpr int32_t kFrenzyMoteLife = 40;
constexpr float kFrenzySpeedDivisor = 60.0f;
constexpr float kFrenzyMoteHeight = 0.2f;
constexpr float kFrenzyMoteAlpha = 180.0f;
constexpr int32_t kFrenzyLast = 150;

bool Frenzy(CKesEffect& effect, const FrenzyRow& row) {
  if (effect.m_frame == 0) {
    kessteps::MasterMessage(effect, kActorMsgTintOn, row.tintRed, row.tintGreen, row.tintBlue, 0);
    BuilderArgs pillar;
    pillar.count = 2;
    pillar.arg[0] = {BuilderArgKind::kFloat, 0, kPillarRise, nullptr};
    pillar.arg[1] = {BuilderArgKind::kInt, kPillarLife, static_cast<float>(kPillarLife), nullptr};
    CallBuilder(effect, "ScriptForId219", pillar);
  }
  if (effect.m_frame == kFrenzyShakeFrame) {
    kessteps::CameraShake(kFrenzyShake);
    effect.SoundCueAtListener(kFrenzyWave);
  }
  effect.FollowMaster();
  if (effect.InFrames(kFrenzyMotesFirst, kFrenzyMotesLast) && effect.EveryNth(kFrenzyMotePeriod)) {
    LaunchMote(effect, {kFrenzyMoteLife, kFrenzySpeedDivisor, kFrenzyMoteHeight, kFrenzyMoteAlpha, true, row.moteRed,
                        row.moteGreen, row.moteBlue, 0});
  }
  kessteps::AnimationStep(effect);
  if (effect.m_frame > kFrenzyLast) {
    kessteps::MasterMessage(effect, kActorMsgTintOff, 0, 0, 0, 0);
    return false;
  }
  return true;
}

bool ScriptForId220(CKesEffect& effect, const BuilderArgs&) { return Frenzy(effect, kBerserk); }
bool GoldenFrenzy(CKesEffect& effect) { return Frenzy(effect, kGoldenFrenzy); }

}  // namespace auramotes
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId43, auramotes::Agility<auramotes::kAgiDex>);
REGISTER_SCRIPT_BUILDER(ScriptForId37, auramotes::Agility<auramotes::kAgility>);
REGISTER_SCRIPT_BUILDER(ScriptForId220, auramotes::ScriptForId220);
REGISTER_FRAME_SCRIPT(756, auramotes::GoldenFrenzy);
