// Small animated sprites circling the master, each with a shadow under it: the sight that turns 5
// degrees a frame, a slower and sparser spark, and the burst that ends the sight and throws eight
// of them outward in four waves over a widening ground ring.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace sightsprites {

constexpr int32_t kSpriteType = 5;
constexpr int32_t kRingType = 12;
constexpr float kCircleRadius = 15.0f;
// "이팩트\Sight".
constexpr const char* kSightSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\Sight.spr";
constexpr const char* kSightAct = "\xc0\xcc\xc6\xd1\xc6\xae\\Sight.act";
constexpr const char* kShadowSpr = "Shadow.spr";
constexpr const char* kShadowAct = "Shadow.act";

// What a circling sprite or its shadow takes.
struct Circler {
  int32_t duration;
  float height;
  float accelY;
  int32_t frameDelay;  // below 0: the default
  float scale, scaleSpeed;
  float alpha, alphaSpeed;
  int32_t fadeOutFrame;  // below 0: the default
  const char* spr;
  const char* act;
};

void LaunchCircler(CKesEffect& effect, const Circler& c, float s, float co) {
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return;
  prim->m_duration = c.duration;
  prim->m_relPos = {kCircleRadius * s, c.height, -kCircleRadius * co};
  prim->m_accel.y = c.accelY;
  if (c.frameDelay >= 0) prim->m_frameDelay = c.frameDelay;
  prim->m_scale = c.scale;
  prim->m_scaleSpeed = c.scaleSpeed;
  prim->m_alpha = c.alpha;
  prim->m_alphaSpeed = c.alphaSpeed;
  if (c.fadeOutFrame >= 0) prim->m_fadeOutFrame = c.fadeOutFrame;
  kessteps::Sprite(*prim, c.spr, c.act);
  kessteps::Segments(*prim);
}

// The sight: every other frame a sprite and its shadow 15 from the master, turning 5 degrees a
// frame (the angles run negative; the degree tables take them reduced).
constexpr float kSightTurn = -5.0f;
constexpr int32_t kSightPeriod = 2;
constexpr Circler kSight{20, -20.0f, 0.1f, 3, 2.5f, -0.1f, 150.0f, -3.0f, -1, kSightSpr, kSightAct};
constexpr Circler kSightShadow{20, 0.0f, 0.0f, 2, 1.5f, -0.06f, 120.0f, -1.0f, -1, kShadowSpr, kShadowAct};

bool ScriptForId22(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  kessteps::ScreenAnchor(effect);
  if (!effect.EveryNth(kSightPeriod)) return true;
  const double a = static_cast<double>(effect.m_frame) * kSightTurn;
  const float s = DegreeSin(a), c = DegreeCos(a);
  LaunchCircler(effect, kSight, s, c);
  LaunchCircler(effect, kSightShadow, s, c);
  return true;
}

// The slower spark: every third frame, turning 5 degrees per 1.3 frames.
constexpr double kSparkPace = 1.3;
constexpr int32_t kSparkPeriod = 3;
constexpr Circler kSpark{25, -10.0f, 0.0f, -1, 3.0f, -0.1f, 250.0f, -3.0f, 19, kParticle2Spr, kParticle2Act};
constexpr Circler kSparkShadow{25, 0.0f, 0.0f, 2, 1.5f, -0.06f, 150.0f, -2.5f, 19, kShadowSpr, kShadowAct};

bool ScriptForId33(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (!effect.EveryNth(kSparkPeriod)) return true;
  const float a = static_cast<float>(static_cast<double>(effect.m_frame) / kSparkPace * kSightTurn);
  const float s = DegreeSin(a), c = DegreeCos(a);
  LaunchCircler(effect, kSpark, s, c);
  LaunchCircler(effect, kSparkShadow, s, c);
  return true;
}

// The burst: frame 0 ends the master's sight; on frames 0, 5, 10 and 15 eight sprites and eight
// shadows fly outward, later waves shorter, smaller and fainter; a ring widens from frame 10.
constexpr int32_t kSightEffectId = 22;
constexpr const char* kBurstWave = "effect\\wizard_sightrasher.wav";
constexpr int32_t kBurstPeriod = 5;
constexpr int32_t kBurstLast = 15;
constexpr int32_t kBurstSprites = 8;
constexpr double kBurstStep = -45.0;
constexpr int32_t kBurstRadiusBase = 5;
constexpr int32_t kBurstHeightShare = 3;
constexpr int32_t kBurstHeightBase = 20;
constexpr int32_t kBurstLife = 85;
constexpr uint32_t kBurstFlags = 0x400;
constexpr int32_t kBurstDelayRange = 2, kBurstDelayBase = 3;
constexpr float kBurstScale = 2.5f;
constexpr float kBurstScaleShare = 10.0f;
constexpr float kShadowScale = 1.0f;
constexpr float kShadowScaleShare = 30.0f;
constexpr int32_t kBurstAlphaBase = 75;
constexpr float kBurstAlphaFactor = 2.0f;
constexpr float kBurstLateSpeed = 0.5f;
constexpr int32_t kBurstChangeBase = 35;
constexpr float kBurstLateAccel = 0.004f;
constexpr int32_t kBurstFadeBase = 65;
constexpr int32_t kShadowDelay = 3;
constexpr int32_t kRingFrame = 10;
constexpr int32_t kRingLife = 30;
constexpr float kRingUpright = 90.0f;
constexpr float kRingSpeed = 2.5f;
constexpr float kRingBrake = -1.5f;
constexpr float kRingMaxSize = -10.0f;
constexpr float kRingAlpha = 150.0f;
constexpr const char* kRingTexture = "effect\\ring_yellow.tga";

void LaunchBurstSprite(CKesEffect& effect, int32_t i, bool shadow) {
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return;
  const int32_t f = effect.m_frame;
  const double a = static_cast<double>(i) * kBurstStep;
  const float s = DegreeSin(a), c = DegreeCos(a);
  const float r = static_cast<float>(f / kBurstPeriod + kBurstRadiusBase);
  prim->m_duration = kBurstLife - f;
  prim->m_flags |= kBurstFlags;
  const float height = shadow ? 0.0f : static_cast<float>(f / kBurstHeightShare - kBurstHeightBase);
  prim->m_relPos = {r * s, height, -r * c};
  prim->m_velocity = {s, 0.0f, -c};
  prim->m_frameDelay = shadow ? kShadowDelay : kessteps::R(kBurstDelayRange) + kBurstDelayBase;
  prim->m_scale = shadow ? kShadowScale - static_cast<float>(f) / kShadowScaleShare
                         : kBurstScale - static_cast<float>(f) / kBurstScaleShare;
  prim->m_alpha = static_cast<float>(kBurstAlphaBase - f) * kBurstAlphaFactor;
  if (!shadow) prim->m_accel = {};
  prim->m_pendingVelocity[0] = kBurstLateSpeed * s;
  if (!shadow) prim->m_pendingVelocity[1] = 0.0f;
  prim->m_pendingVelocity[2] = -kBurstLateSpeed * c;
  prim->m_changeFrame = kBurstChangeBase - f;
  prim->m_pendingAccel[0] = -kBurstLateAccel;
  if (!shadow) prim->m_pendingAccel[1] = 0.0f;
  prim->m_pendingAccel[2] = kBurstLateAccel;
  prim->m_fadeOutFrame = kBurstFadeBase - f;
  kessteps::Sprite(*prim, shadow ? kShadowSpr : kSightSpr, shadow ? kShadowAct : kSightAct);
  kessteps::Segments(*prim);
}

void LaunchBurstRing(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kRingType);
  if (!prim) return;
  prim->m_duration = kRingLife;
  prim->m_angle2 = kRingUpright;
  prim->m_radiusSpeed = kRingSpeed;
  prim->m_radiusAccel = prim->m_radiusSpeed / static_cast<float>(prim->m_duration) / kRingBrake;
  prim->m_maxSize = kRingMaxSize;
  prim->m_alpha = kRingAlpha;
  prim->m_fadeOutFrame = prim->m_duration - effect.m_frame;
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, kRingTexture);
}

bool ScriptForId62(CKesEffect& effect, const BuilderArgs&) {
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == 0) {
    effect.StopMasterEffect(kSightEffectId);
    effect.SoundCue(kBurstWave, 0.0f);
  }
  if (effect.InFrames(0, kBurstLast) && effect.EveryNth(kBurstPeriod)) {
    for (int32_t i = 0; i < kBurstSprites; ++i) LaunchBurstSprite(effect, i, false);
    for (int32_t i = 0; i < kBurstSprites; ++i) LaunchBurstSprite(effect, i, true);
  }
  if (effect.m_frame == kRingFrame) LaunchBurstRing(effect);
  return true;
}

}  // namespace sightsprites
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId22, sightsprites::ScriptForId22);
REGISTER_SCRIPT_BUILDER(ScriptForId33, sightsprites::ScriptForId33);
REGISTER_SCRIPT_BUILDER(ScriptForId62, sightsprites::ScriptForId62);
