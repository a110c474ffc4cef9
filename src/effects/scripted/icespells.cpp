// The frost spells' ice primitives: a volley of ice arrows dropping on the effect's place from
// above and to one side (26, type 16), a wall of three stones that rise and stay (74, type 9) and
// the shards a storm throws round its centre while its animation plays (89, type 9). The
// primitives fly, stop and fade by their types; the scripts choose start, bearing and size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace icespells {

constexpr int32_t kArrowType = 16;
constexpr int32_t kIceType = 9;
constexpr uint32_t kIceFlag = 0x1;
constexpr const char* kIceTexture = "effect\\ice.tga";

void CopyMatrix(CEffectPrim& prim) { prim.m_matrix2 = prim.m_matrix; }

void LaunchArrow(CKesEffect& effect) {
  constexpr int32_t kLife = 70, kFadeFrames = 20, kSideRange = 10, kSide = 25, kOtherSide = 15, kJitterRange = 4;
  constexpr int32_t kJitterHalf = 2;
  constexpr uint32_t kArrowFlags = 0x14;
  constexpr float kDrop = -60.0f, kSpeed = -2.75f, kWidth = 11.5f, kHeight = 3.8f;
  CEffectPrim* prim = kessteps::Launch(effect, kArrowType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_flags = kArrowFlags;
  const int32_t r1 = kessteps::R(kSideRange);
  const int32_t r2 = kessteps::R(kSideRange);
  prim->m_relPos = {static_cast<float>(r2 + kSide), kDrop, static_cast<float>(r1 + kOtherSide)};
  const int32_t c = kessteps::R(kJitterRange);
  const int32_t d = kessteps::R(kJitterRange);
  const float bearing = CRenderObject::GetDirectionAngle(
      prim->m_relPos.x, prim->m_relPos.z, static_cast<float>(d - kJitterHalf), static_cast<float>(c - kJitterHalf));
  prim->m_angle = -bearing;
  effect.m_yaw = -bearing;
  const float ground = std::sqrt(prim->m_relPos.x * prim->m_relPos.x + prim->m_relPos.z * prim->m_relPos.z);
  const float descent = CRenderObject::GetDirectionAngle(-std::fabs(prim->m_relPos.y), ground, 0.0f, 0.0f);
  prim->m_angle2 = descent;
  effect.m_pitch = descent;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_speed = kSpeed;
  prim->m_width = kWidth;
  prim->m_height = kHeight;
  prim->m_fadeOutFrame = prim->m_duration - kFadeFrames;
  kessteps::Texture(*prim, "effect\\icearrow.tga");
  prim->m_layers[0].active = 0;
}

// The level the caller gave, ten frames an arrow from frame 12: level L brings L arrows.
bool IceArrows(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kFirstFrame = 12, kEvery = 10, kWaves = 3;
  effect.FollowMaster();
  if (effect.m_frame == kFirstFrame) {
    char wave[48];
    std::snprintf(wave, sizeof(wave), "effect\\EF_IceArrow%d.wav", kessteps::R(kWaves) + 1);
    effect.SoundCue(wave, 0.0f);
    // A level past what ten times it holds stays at the int's end.
    const int64_t tenfold = static_cast<int64_t>(effect.m_level) * kEvery;
    effect.m_level = static_cast<int32_t>(
        std::clamp<int64_t>(tenfold, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
  const int32_t since = effect.m_frame - kFirstFrame;
  if (since >= 0 && since % kEvery == 0 && since < effect.m_level) LaunchArrow(effect);
  return true;
}

bool IceWall(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kEffectLife = 9999, kTurnRange = 360, kUnusedRange = 40, kHeightRange = 100;
  constexpr int32_t kHeightBase = 300, kTiltRange = 6, kTiltBase = 87, kStopFrame = 20, kFadeFrames = 10;
  constexpr int32_t kStones[] = {-2, 0, 2};
  constexpr float kLift = 30.0f, kScale = 2.5f, kTenth = 10.0f, kAlpha = 200.0f, kSpeed = 3.0f;
  constexpr float kSlowFrames = 40.0f, kBrake = -2.0f;
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\wizard_icewall.wav", 0.0f);
  effect.SetDuration(kEffectLife);
  for (const int32_t k : kStones) {
    CEffectPrim* prim = kessteps::Launch(effect, kIceType);
    if (!prim) return true;
    prim->m_duration = effect.GetDuration();
    prim->m_flags |= kIceFlag;
    const int32_t t = kessteps::R(kTurnRange);
    prim->m_relPos = {0.0f * GetSinByDegree(t), kLift, -static_cast<float>(k) * GetCosByDegree(t)};
    kessteps::R(kUnusedRange);  // drawn, not used: the later draws keep their place
    prim->m_scale = kScale;
    prim->m_height = static_cast<float>(kessteps::R(kHeightRange) + kHeightBase) / kTenth;
    prim->m_angle = static_cast<float>(kessteps::R(kTurnRange));
    prim->m_angle2 = static_cast<float>(kessteps::R(kTiltRange) + kTiltBase);
    prim->m_period = kStopFrame;
    prim->m_alpha = kAlpha;
    kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
    CopyMatrix(*prim);
    prim->m_speed = kSpeed;
    prim->m_speedAccel = prim->m_speed / kSlowFrames * kBrake;
    prim->m_fadeOutFrame = prim->m_duration - kFadeFrames;
    kessteps::Texture(*prim, kIceTexture);
  }
  return true;
}

void LaunchShard(CKesEffect& effect) {
  constexpr int32_t kTurnRange = 360, kReachRange = 25, kReachBase = 3, kLifeTop = 215, kScaleRange = 100;
  constexpr int32_t kScaleBase = 400, kStopFrame = 3, kFadeFrames = 10;
  constexpr float kLift = 20.0f, kHundredth = 100.0f, kHeight = 20.0f, kTilt = 100.0f, kSpeed = 1.5f;
  constexpr float kAlpha = 250.0f;
  const int32_t bearing = kessteps::R(kTurnRange);
  const int32_t reach = kessteps::R(kReachRange) + kReachBase;
  CEffectPrim* prim = kessteps::Launch(effect, kIceType);
  if (!prim) return;
  prim->m_duration = kLifeTop - effect.m_frame;
  prim->m_flags |= kIceFlag;
  const int32_t t = kessteps::R(kTurnRange);
  const auto r = static_cast<float>(reach);
  prim->m_relPos = {r * GetSinByDegree(t), kLift, -(r * GetCosByDegree(t))};
  prim->m_scale = static_cast<float>(kessteps::R(kScaleRange) + kScaleBase) / kHundredth;
  prim->m_height = kHeight;
  prim->m_angle = static_cast<float>(bearing);
  prim->m_angle2 = kTilt;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  CopyMatrix(*prim);
  prim->m_speed = kSpeed;
  prim->m_speedAccel = 0;
  prim->m_alpha = kAlpha;
  prim->m_period = kStopFrame;
  prim->m_fadeOutFrame = prim->m_duration - kFadeFrames;
  kessteps::Texture(*prim, kIceTexture);
}

bool StormShards(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kEvery = 29, kFirst = 31, kLast = 150, kShards = 2;
  if (effect.m_frame == 0) effect.SoundCue("effect\\wizard_stormgust.wav", 0.0f);
  if (!kessteps::MinimalEffects() && effect.EveryNth(kEvery) && effect.InFrames(kFirst, kLast)) {
    for (int32_t i = 0; i < kShards; ++i) LaunchShard(effect);
  }
  return kessteps::AnimationStep(effect);
}

}  // namespace icespells
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId26, icespells::IceArrows);
REGISTER_SCRIPT_BUILDER(ScriptForId74, icespells::IceWall);
REGISTER_SCRIPT_BUILDER(ScriptForId89, icespells::StormShards);
