// The spiral particle columns: small particles (type 7, "이팩트\particle1") that turn round the
// effect's place at a radius while they climb or sink. Id 8 is a short yellow column on widening
// ground rings, 61 a blue column that starts over every 145 frames, 100 two bursts of twelve
// sparks and 72 a slow spiral that follows its master and shortens its own life as it goes.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/spiralsprites.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace spiralcolumns {

constexpr int32_t kGroundRingType = 12;
constexpr int32_t kSpiralType = 7;
constexpr int32_t kFadingRenderFlag = 0x200;
constexpr uint32_t kGroundRingFlag = 0x1;
constexpr float kFlat = 90.0f;
// The single-precision pi of the ring's tilt (0x40490FD8).
constexpr float kTiltPi = 3.14159f;
constexpr float kHalfCircle = 180.0f;
constexpr float kHundredth = 100.0f;

int32_t LessHalf(int32_t d) { return d - d / 2; }
int32_t LessThird(int32_t d) { return d - d / 3; }
int32_t LessFifth(int32_t d) { return d - d / 5; }

void DressParticle(CEffectPrim& prim) {
  kessteps::Sprite(prim, kParticle1Spr, kParticle1Act);
  kessteps::Segments(prim);
}

// On the circle of the particle's radius at its angle, at the height.
void PlaceOnCircle(CEffectPrim& prim, float height) {
  kessteps::Yaw(prim, prim.m_angle);
  prim.m_relPos = kessteps::Point(prim, 0.0f, height, prim.m_radius);
}

// A record of the ground ring store (groundrings.h), stepped and drawn as the trailing ring (type
// 12) was.
void LaunchYellowRing(CKesEffect& effect) {
  constexpr float kRadius = 2.0f, kArc = 22.5f, kSize = 10.0f, kWiden = 1.25f, kBrake = -0.5f, kAlpha = 200.0f;
  GroundRing* ring = GroundRings.Launch(effect);
  if (!ring) return;
  ring->duration = effect.GetDuration();
  ring->renderFlags |= kFadingRenderFlag;
  ring->radius = kRadius;
  ring->arcAngle = kArc;
  ring->maxSize = kSize;
  ring->angle2 = kFlat;
  ring->matrix.MakeXRotation(ring->angle2 / kHalfCircle * kTiltPi);
  ring->radiusSpeed = kWiden;
  // A duration of 0 would divide by zero: the ring then keeps its speed.
  ring->radiusAccel = ring->duration > 0 ? ring->radiusSpeed / static_cast<float>(ring->duration) * kBrake : 0;
  ring->alpha = kAlpha;
  ring->fadeOutFrame = LessHalf(ring->duration);
  // Until its first step it draws as launched, in the colour of its launch alpha.
  ring->argb = GroundRingArgb(ring->alpha);
  ring->texture = kessteps::TextureNamed("EFFECT\\RING_YELLOW.TGA");
}

// A record of the spiral sprite store (spiralsprites.h), stepped and drawn as the spiral particle
// (type 7) was.
void LaunchYellowParticle(CKesEffect& effect) {
  constexpr int32_t kWideRange = 200, kLife = 40, kTurnRange = 360, kRiseRange = 240, kRiseTop = 60;
  constexpr float kWider = 0.7f, kRadius = 1.0f, kFaster = 3.0f, kTurn = 3.0f, kBrake = -0.5f, kScale = 0.2f;
  const int32_t k = kessteps::R(kWideRange) / static_cast<int32_t>(kHundredth);
  SpiralSprite* spiral = SpiralSprites.Launch(effect);
  if (!spiral) return;
  spiral->radius = static_cast<float>(k) * kWider + kRadius;
  spiral->duration = kLife;
  spiral->angle = static_cast<float>(kessteps::R(kTurnRange));
  spiral->angleSpeed = static_cast<float>(k) * kFaster + kTurn;
  spiral->vSpeed = static_cast<float>(kRiseTop - kessteps::R(kRiseRange)) / kHundredth;
  spiral->vAccel = spiral->vSpeed / static_cast<float>(spiral->duration) * kBrake;
  // On the circle at the foot's height, turned as the primitive's launch turned it.
  CMatrix turn;
  turn.MakeYRotation(kessteps::Radians(spiral->angle));
  spiral->relPos = turn.Transform({0.0f, 0.0f, spiral->radius});
  spiral->scale = kScale;
  spiral->fadeOutFrame = LessThird(spiral->duration);
  spiral->sprites.Set(kParticle1Spr, kParticle1Act);
}

bool YellowColumn(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kRingEvery = 20, kParticleEvery = 2;
  if (effect.EveryNth(kRingEvery)) LaunchYellowRing(effect);
  if (effect.EveryNth(kParticleEvery)) LaunchYellowParticle(effect);
  return true;
}

void LaunchBaseRing(CKesEffect& effect) {
  constexpr int32_t kLife = 158, kFadeFrames = 10;
  constexpr float kRadius = 15.0f, kMostAlpha = 128.0f, kFadeInFrames = 10.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kGroundRingType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_flags |= kGroundRingFlag;
  prim->m_radius = kRadius;
  prim->m_relPos.y -= 1.0f;
  prim->m_angle2 = kFlat;
  kessteps::FadeInOut(*prim, kMostAlpha, kFadeInFrames, kFadeFrames);
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
}

void LaunchClosingRing(CKesEffect& effect) {
  constexpr int32_t kLife = 80;
  constexpr float kSize = 4.0f, kRadius = 14.0f, kClose = -0.15f, kAlpha = 5.0f, kMostAlpha = 200.0f;
  constexpr float kAlphaStep = 10.0f, kKeyFrame = 20.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kGroundRingType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_maxSize = kSize;
  prim->m_angle2 = kFlat;
  prim->m_relPos.y -= 1.0f;
  kessteps::Tilt(*prim, kFlat);
  prim->m_radius = kRadius;
  prim->m_radiusSpeed = kClose;
  prim->m_alpha = kAlpha;
  prim->m_maxAlpha = kMostAlpha;
  prim->m_alphaSpeed = kAlphaStep;
  prim->m_keyFrames.push_back(kKeyFrame);
  prim->m_keyValues.push_back(0.0f);
  prim->m_fadeOutFrame = LessFifth(prim->m_duration);
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, "effect\\ring_blue.tga");
}

void LaunchBlueParticle(CKesEffect& effect) {
  constexpr int32_t kWideRange = 200, kLife = 130, kTurnRange = 360, kUnusedRange = 10, kScaleRange = 10;
  constexpr float kWider = 0.75f, kRadius = 5.0f, kWiden = 0.0005f, kTurn = 2.0f, kSink = -0.2f, kBrake = -1.5f;
  constexpr float kScale = 0.7f;
  const int32_t k = kessteps::R(kWideRange) / static_cast<int32_t>(kHundredth);
  CEffectPrim* prim = kessteps::Launch(effect, kSpiralType);
  if (!prim) return;
  prim->m_radius = static_cast<float>(k) * kWider + kRadius;
  prim->m_radiusSpeed = kWiden;
  prim->m_duration = kLife;
  prim->m_angle = static_cast<float>(kessteps::R(kTurnRange));
  kessteps::R(kUnusedRange);  // drawn, not used: the later draws keep their place
  prim->m_angleSpeed = kTurn;
  prim->m_vSpeed = kSink;
  prim->m_vAccel = prim->m_vSpeed / static_cast<float>(prim->m_duration) / kBrake;
  PlaceOnCircle(*prim, 0.0f);
  // A tenth of a draw below 10 in integers is always 0.
  prim->m_scale = static_cast<float>(kessteps::R(kScaleRange) / kScaleRange) + kScale;
  prim->m_fadeOutFrame = LessThird(prim->m_duration);
  DressParticle(*prim);
}

bool BlueColumn(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kCycle = 145, kClosingEvery = 28, kClosingBelow = 117, kParticleEvery = 10;
  if (effect.m_frame == kCycle) effect.m_frame = 0;
  if (effect.m_frame == 0) LaunchBaseRing(effect);
  if (effect.EveryNth(kClosingEvery) && effect.m_frame < kClosingBelow) LaunchClosingRing(effect);
  if (effect.EveryNth(kParticleEvery)) LaunchBlueParticle(effect);
  return true;
}

bool SparkBursts(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kSecondBurst = 7, kSparks = 12, kLife = 50, kUnusedRange = 10, kFallRange = 10;
  constexpr int32_t kTurnRange = 360, kFadeOut = 35;
  constexpr float kWiden = 0.2f, kFall = -2.0f, kThousandth = 1000.0f, kFallBase = 0.08f, kScale = 0.8f;
  if (effect.m_frame == 0) effect.SoundCue("effect\\hunter_removetrap.wav", 0.0f);
  if (effect.m_frame != 0 && effect.m_frame != kSecondBurst) return true;
  for (int32_t i = 0; i < kSparks; ++i) {
    CEffectPrim* prim = kessteps::Launch(effect, kSpiralType);
    if (!prim) return true;
    prim->m_duration = kLife;
    prim->m_radiusSpeed = kWiden;
    kessteps::R(kUnusedRange);  // drawn, not used
    prim->m_vSpeed = kFall;
    prim->m_vAccel = static_cast<float>(kessteps::R(kFallRange)) / kThousandth + kFallBase;
    prim->m_angle = static_cast<float>(kessteps::R(kTurnRange));
    prim->m_scale = kScale;
    PlaceOnCircle(*prim, 0.0f);
    prim->m_fadeOutFrame = kFadeOut;
    DressParticle(*prim);
  }
  return true;
}

// Each launch sets the effect's life to 500 less the frame, so the last launch is at frame 250.
bool SlowSpiral(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kEvery = 10, kLifeTop = 500, kLife = 300;
  constexpr float kRadius = 0.1f, kWiden = 0.15f, kRise = 0.15f, kAngle = 2.0f, kTurn = 8.0f, kTurnBrake = -0.01f;
  constexpr float kScale = 1.2f, kLift = -30.0f, kKeyFrame = 95.0f, kKeyWiden = -0.15f;
  effect.FollowMaster();
  if (!effect.EveryNth(kEvery)) return true;
  effect.SetDuration(kLifeTop - effect.m_frame);
  CEffectPrim* prim = kessteps::Launch(effect, kSpiralType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_radius = kRadius;
  prim->m_radiusSpeed = kWiden;
  prim->m_vSpeed = kRise;
  prim->m_angle = kAngle;
  prim->m_angleSpeed = kTurn;
  prim->m_angleAccel = kTurnBrake;
  prim->m_scale = kScale;
  PlaceOnCircle(*prim, kLift);
  prim->m_useRadiusKeys = 1;
  prim->m_keyIndex = 0;
  prim->m_keyFrames.push_back(kKeyFrame);
  prim->m_keyValues.push_back(kKeyWiden);
  prim->m_keyMaxAlpha.push_back(prim->m_radiusAccel);
  DressParticle(*prim);
  return true;
}

}  // namespace spiralcolumns
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId8, spiralcolumns::YellowColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId61, spiralcolumns::BlueColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId100, spiralcolumns::SparkBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId72, spiralcolumns::SlowSpiral);
