// Fans of light rays that open around the master at once: the bash flash, the blinding flash and
// the adrenaline rush. The rays (type 3) and the bash's disc (type 4) stand on the screen at the
// master's projection, which every frame refreshes.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace rayburst {

constexpr int32_t kRayType = 3;
constexpr int32_t kDiscType = 4;
constexpr int32_t kSparkType = 7;
constexpr int32_t kSheetType = 15;
constexpr int32_t kRays = 20;
constexpr int32_t kTurns = 360;
constexpr float kRayLift = -40.0f;
constexpr int32_t kRaySpinRange = 60, kRaySpinBase = 10;
constexpr float kTenth = 10.0f;
constexpr float kRaySpinBrake = -1.5f;
constexpr int32_t kRayArcRange = 25, kRayArcBase = 5;
constexpr int32_t kRayLengthRange = 40, kRayLengthBase = 20;
constexpr float kRayMaxAlpha = 200.0f;
constexpr float kRayFadeIn = 10.0f;
constexpr int32_t kRayFadeShare = 3;
constexpr const char* kRayTexture = "EFFECT\\alpha_center.tga";

// The look of one script's rays: the length speed (R(range) + base) / divisor, and whether they
// fade in to 200 and out over their last third.
struct RayLook {
  int32_t duration;
  bool drawnLength;  // a length of R(40) + 20, or none
  int32_t speedRange, speedBase;
  float speedDivisor;
  bool fades;
};

CEffectPrim* LaunchRay(CKesEffect& effect, const RayLook& look) {
  CEffectPrim* prim = kessteps::Launch(effect, kRayType);
  if (!prim) return nullptr;
  prim->m_duration = look.duration;
  prim->m_relPos.y = kRayLift;
  prim->m_angle = static_cast<float>(kessteps::R(kTurns));
  prim->m_angleSpeed = static_cast<float>(kessteps::R(kRaySpinRange) + kRaySpinBase) / kTenth;
  prim->m_angleAccel = prim->m_angleSpeed / static_cast<float>(prim->m_duration) / kRaySpinBrake;
  prim->m_arcAngle = static_cast<float>(kessteps::R(kRayArcRange) + kRayArcBase) / kTenth;
  prim->m_height = look.drawnLength ? static_cast<float>(kessteps::R(kRayLengthRange) + kRayLengthBase) : 0.0f;
  prim->m_heightSpeed = static_cast<float>(kessteps::R(look.speedRange) + look.speedBase) / look.speedDivisor;
  if (look.fades) {
    kessteps::FadeInOut(*prim, kRayMaxAlpha, kRayFadeIn, prim->m_duration / kRayFadeShare);
  }
  kessteps::Texture(*prim, kRayTexture);
  return prim;
}

// The bash: a white disc and short rays; nothing at all with the minimal-effects option.
constexpr RayLook kBashRays{40, true, 30, 20, kTenth, true};
constexpr int32_t kBashDiscLife = 40;
constexpr uint32_t kBashDiscFlags = 0x1;
constexpr float kBashDiscRadius = 100.0f;
constexpr float kBashDiscAlpha = 170.0f;
constexpr float kBashDiscFadeIn = 6.0f;
constexpr int32_t kFadeFrames = 10;
constexpr const char* kBashWave = "effect\\EF_Bash.wav";
constexpr const char* kBashDiscTexture = "effect\\alpha_down.tga";

bool ScriptForId16(CKesEffect& effect, const BuilderArgs&) {
  if (kessteps::MinimalEffects()) return true;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBashWave, 0.0f);
  if (CEffectPrim* disc = kessteps::Launch(effect, kDiscType)) {
    disc->m_duration = kBashDiscLife;
    disc->m_flags |= kBashDiscFlags;
    disc->m_relPos.y = kRayLift;
    disc->m_radius = kBashDiscRadius;
    kessteps::FadeInOut(*disc, kBashDiscAlpha, kBashDiscFadeIn, kFadeFrames);
    kessteps::Texture(*disc, kBashDiscTexture);
  }
  for (int32_t i = 0; i < kRays; ++i) LaunchRay(effect, kBashRays);
  return true;
}

// The flash: a bright sheet that dims by its alpha keys, and long quick rays.
constexpr RayLook kFlashRays{70, true, 30, 50, kTenth, true};
constexpr int32_t kFlashLife = 70;
constexpr uint32_t kFlashFlags = 0x41;
constexpr int32_t kFlashRenderFlags = 0x2;
constexpr float kFlashLift = -10.0f;
constexpr float kFlashSize = 20.0f;
constexpr float kFlashMaxAlpha = 200.0f;
constexpr float kFlashFadeIn = 6.0f;
struct AlphaKey {
  float frame, alpha, maxAlpha;
};
constexpr AlphaKey kFlashKeys[] = {{40.0f, 120.0f, 200.0f}, {100.0f, 0.0f, 80.0f}};
constexpr const char* kFlashWave = "effect\\hunter_flasher.wav";
constexpr const char* kFlashTexture = "effect\\thunder_center.bmp";

bool ScriptForId99(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) effect.SoundCue(kFlashWave, 0.0f);
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  if (CEffectPrim* sheet = kessteps::Launch(effect, kSheetType)) {
    sheet->m_duration = kFlashLife;
    sheet->m_flags = kFlashFlags;
    sheet->m_renderFlags |= kFlashRenderFlags;
    sheet->m_relPos.y = kFlashLift;
    sheet->m_width = sheet->m_height = kFlashSize;
    sheet->m_alpha = 0;
    sheet->m_maxAlpha = kFlashMaxAlpha;
    sheet->m_alphaSpeed = sheet->m_maxAlpha / kFlashFadeIn;
    sheet->m_useAlphaKeys = 1;
    for (const AlphaKey& key : kFlashKeys) {
      sheet->m_keyFrames.push_back(key.frame);
      sheet->m_keyValues.push_back(key.alpha);
      sheet->m_keyMaxAlpha.push_back(key.maxAlpha);
    }
    sheet->m_fadeOutFrame = sheet->m_duration - kFadeFrames;
    kessteps::Texture(*sheet, kFlashTexture);
  }
  for (int32_t i = 0; i < kRays; ++i) LaunchRay(effect, kFlashRays);
  return true;
}

// The adrenaline rush: rays that grow until frame 40 and four sparks circling upward; it lasts 300
// frames whatever its row says.
constexpr float kRushSpeedDivisor = 13.0f;
constexpr RayLook kRushRays{80, false, 20, 50, kRushSpeedDivisor, false};
constexpr int32_t kRushLife = 300;
constexpr int32_t kRushSecondWaveFrame = 30;
constexpr int32_t kRushChangeFrame = 40;
constexpr int32_t kRushLateRange = 10, kRushLateBase = 15;
constexpr const char* kRushFirstWave = "effect\\black_adrenalinerush_a.wav";
constexpr const char* kRushSecondWave = "effect\\black_adrenalinerush_b.wav";
constexpr float kRushSparkTurns[] = {0.0f, 90.0f, 180.0f, 270.0f};
constexpr int32_t kRushSparkLife = 100;
constexpr float kRushSparkRadius = 7.0f;
constexpr float kRushSparkRise = -0.1f, kRushSparkRiseAccel = -0.002f;
constexpr float kRushSparkSpinAccel = 0.2f, kRushSparkSpinBase = 0.3f;
constexpr float kRushSparkScale = 1.2f;
constexpr int32_t kRushSparkFadeShare = 10;
void LaunchRushSpark(CKesEffect& effect, float turn) {
  CEffectPrim* prim = kessteps::Launch(effect, kSparkType);
  if (!prim) return;
  prim->m_angle = turn;
  prim->m_duration = kRushSparkLife;
  prim->m_radius = kRushSparkRadius;
  prim->m_vSpeed = kRushSparkRise;
  prim->m_vAccel = kRushSparkRiseAccel;
  prim->m_angleAccel = kRushSparkSpinAccel;
  prim->m_angleSpeed = static_cast<float>(effect.m_frame) * prim->m_angleAccel + kRushSparkSpinBase;
  prim->m_scale = kRushSparkScale;
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kRushSparkFadeShare;
  kessteps::Sprite(*prim, kParticle1Spr, kParticle1Act);
  kessteps::Segments(*prim);
}

bool ScriptForId98(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) {
    effect.SetDuration(kRushLife);
    effect.SoundCue(kRushFirstWave, 0.0f);
  }
  if (effect.m_frame == kRushSecondWaveFrame) effect.SoundCue(kRushSecondWave, 0.0f);
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  for (int32_t i = 0; i < kRays; ++i) {
    CEffectPrim* ray = LaunchRay(effect, kRushRays);
    if (!ray) continue;
    ray->m_changeFrame = kRushChangeFrame;
    ray->m_pendingSpeed = static_cast<float>(kessteps::R(kRushLateRange) + kRushLateBase) / kTenth;
    ray->m_pendingSpeedAccel = 0.0f;
    ray->m_pendingHeightSpeed = 0.0f;
  }
  for (const float turn : kRushSparkTurns) LaunchRushSpark(effect, turn);
  return true;
}

}  // namespace rayburst
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId16, rayburst::ScriptForId16);
REGISTER_SCRIPT_BUILDER(ScriptForId99, rayburst::ScriptForId99);
REGISTER_SCRIPT_BUILDER(ScriptForId98, rayburst::ScriptForId98);
