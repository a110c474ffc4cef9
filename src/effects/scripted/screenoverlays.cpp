// The screen overlays placed in pixels from the master's projection (type 0 rectangles): a
// cluster of animated explosions (32) and a drift of sand grains across the screen (46).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace screenoverlays {

constexpr int32_t kRectType = 0;

int32_t LessThird(int32_t d) { return d - d / 3; }

// The eight frames "effect\폭발1.TGA" .. "effect\폭발8.TGA" (CP949), the number filled into a
// name of our own.
const std::vector<std::string>& ExplosionFrames() {
  static const std::vector<std::string> frames = [] {
    constexpr int32_t kFrames = 8;
    std::vector<std::string> names;
    for (int32_t i = 1; i <= kFrames; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "effect\\\xc6\xf8\xb9\xdf%d.TGA", i);
      names.emplace_back(name);
    }
    return names;
  }();
  return frames;
}

void LaunchExplosion(CKesEffect& effect) {
  constexpr int32_t kLife = 30, kReachRange = 50, kReachBase = 10, kTurnRange = 360, kSizeRange = 40;
  constexpr int32_t kSizeBase = 20, kDelay = 2;
  constexpr float kLift = -20.0f, kFadeInFrames = 10.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kRectType);
  if (!prim) return;
  prim->m_duration = kLife;
  const auto r = static_cast<float>(kessteps::R(kReachRange) + kReachBase);
  const int32_t t = kessteps::R(kTurnRange);
  prim->m_relPos.x = GetSinByDegree(t) * r;
  prim->m_relPos.y = -(GetCosByDegree(t) * r) + kLift;
  prim->m_height = prim->m_width = static_cast<float>(kessteps::R(kSizeRange) + kSizeBase);
  kessteps::FadeIn(*prim, kFadeInFrames);
  prim->m_fadeOutFrame = LessThird(prim->m_duration);
  prim->m_loop = 0;
  prim->m_frameDelay = kDelay;
  const std::vector<std::string>& frames = ExplosionFrames();
  kessteps::Textures(*prim, {frames[0].c_str(), frames[1].c_str(), frames[2].c_str(), frames[3].c_str(),
                             frames[4].c_str(), frames[5].c_str(), frames[6].c_str(), frames[7].c_str()});
  prim->m_layers[0].active = 0;
}

bool Explosions(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kLastFrame = 14;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == 0) effect.SoundCue("effect\\EF_NapalmBeat.wav", 0.0f);
  if (effect.InFrames(0, kLastFrame)) LaunchExplosion(effect);
  return true;
}

bool SandDrift(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kBelowFrame = 60, kEvery = 2, kLifeRange = 100, kSpeedRange = 300, kSpeedBase = 260;
  constexpr int32_t kAngleRange = 15, kAngleBase = 130, kXRange = 640, kXBase = 500, kYRange = 50, kYBase = 240;
  constexpr int32_t kPeriodRange = 10, kPeriodBase = 10;
  constexpr uint32_t kGrainFlags = 0x8;
  constexpr float kHundredth = 100.0f, kSize = 30.0f, kAlpha = 128.0f;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame >= kBelowFrame || !effect.EveryNth(kEvery)) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kRectType);
  if (!prim) return true;
  prim->m_flags = kGrainFlags;
  // A duration a message set at the int's low end stays there.
  const int64_t life = static_cast<int64_t>(effect.GetDuration()) - kessteps::R(kLifeRange);
  prim->m_duration = static_cast<int32_t>(std::max<int64_t>(life, std::numeric_limits<int32_t>::min()));
  prim->m_speed = static_cast<float>(kessteps::R(kSpeedRange) + kSpeedBase) / kHundredth;
  prim->m_angle = static_cast<float>(kessteps::R(kAngleRange) + kAngleBase);
  prim->m_width = kSize;
  prim->m_height = kSize;
  prim->m_relPos.x = static_cast<float>(kessteps::R(kXRange) - kXBase);
  prim->m_relPos.y = static_cast<float>(kessteps::R(kYRange) - kYBase);
  prim->m_period = kessteps::R(kPeriodRange) + kPeriodBase;
  prim->m_alpha = kAlpha;
  prim->m_fadeOutFrame = LessThird(prim->m_duration);
  prim->m_texCount = 1;
  kessteps::Texture(*prim, "effect\\sand1.bmp");
  prim->m_layers[0].active = 0;
  return true;
}

}  // namespace screenoverlays
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId32, screenoverlays::Explosions);
REGISTER_SCRIPT_BUILDER(ScriptForId46, screenoverlays::SandDrift);
