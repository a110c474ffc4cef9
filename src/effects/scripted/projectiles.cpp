// Primitives that travel: fire balls thrown from the caster to the target point, fire arrows that
// rain onto the master and flash where they land, motes that fly to the target, and the falcon's
// feathers and hits. The target is the effect's m_offset (its ground x and z); a primitive starts
// at the effect's place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace projectiles {

constexpr int32_t kBallType = 5;
constexpr int32_t kSparkType = 5;
constexpr int32_t kMoteType = 8;
constexpr int32_t kRingType = 12;
constexpr int32_t kFlashType = 13;
constexpr int32_t kStreakType = 16;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kUpright = 90.0f;
constexpr float kHundredth = 100.0f;
// "이팩트\fireball".
constexpr const char* kBallSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\fireball.spr";
constexpr const char* kBallAct = "\xc0\xcc\xc6\xd1\xc6\xae\\fireball.act";

// A distance of no number (a target point of none) counts as 0: the primitive stays where it starts.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

float WrapTurn(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  degrees = std::fmod(degrees, kFullTurn);
  return degrees < 0.0f ? degrees + kFullTurn : degrees;
}

// Turns the primitive toward the effect's target, its m_angle the turn and m_direction the facing
// of the scripts (180 less the turn); the turn's extra degrees first. Answers the distance.
float AimAtTarget(CEffectPrim& prim, const CKesEffect& effect, float extraTurn) {
  prim.FaceToward(effect.m_offset.x, effect.m_offset.z);
  prim.m_direction = WrapTurn(prim.m_direction + extraTurn);
  prim.m_angle = -prim.m_direction;
  prim.m_direction = kHalfTurn - prim.m_direction;
  if (prim.m_direction < 0.0f) prim.m_direction += kFullTurn;
  return Finite(prim.DistanceTo(effect.m_offset.x, effect.m_offset.z));
}

// The fire balls.
constexpr int32_t kBallLife = 20;
constexpr uint32_t kBallFlags = 0x120;
constexpr float kBallLift = -15.0f;
constexpr const char* kBallWave = "effect\\EF_FireBall.wav";

struct BallLook {
  float scale;
  float turn;
  int32_t red, green, blue;  // -1: the default colour
  float alpha;               // below 0: the default alpha
};

void LaunchBall(CKesEffect& effect, const BallLook& look) {
  CEffectPrim* prim = kessteps::Launch(effect, kBallType);
  if (!prim) return;
  prim->m_duration = kBallLife;
  prim->m_flags |= kBallFlags;
  prim->m_relPos = {0.0f, kBallLift, 0.0f};
  const float dist = AimAtTarget(*prim, effect, look.turn);
  prim->m_speed = -dist / kessteps::Life(prim->m_duration);
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_scale = look.scale;
  prim->m_frameDelay = 1;
  if (look.red >= 0) {
    prim->m_red = look.red;
    prim->m_green = look.green;
    prim->m_blue = look.blue;
  }
  if (look.alpha >= 0.0f) prim->m_alpha = look.alpha;
  kessteps::Sprite(*prim, kBallSpr, kBallAct);
  kessteps::Segments(*prim);
}

// The fire ball: a leading ball on frame 20 and a golden trail fading behind it.
struct TrailBall {
  int32_t frame;
  BallLook look;
};
constexpr float kLeadScale = 1.3f;
constexpr TrailBall kFireBallTrail[] = {
    {20, {kLeadScale, 0.0f, -1, -1, -1, -1.0f}},
    {24, {kLeadScale, 0.0f, 246, 199, 76, 180.0f}},
    {28, {kLeadScale, 0.0f, 246, 199, 76, 130.0f}},
    {32, {kLeadScale, 0.0f, 246, 199, 76, 80.0f}},
};

bool ScriptForId24(CKesEffect& effect, const BuilderArgs&) {
  for (const TrailBall& ball : kFireBallTrail) {
    if (effect.m_frame != ball.frame) continue;
    effect.SoundCue(kBallWave, 0.0f);
    LaunchBall(effect, ball.look);
  }
  return true;
}

// Three volleys of four balls, blue straight, green turned left, red turned right; each volley's
// alpha falls 200, 160, 120, 80.
struct Volley {
  int32_t first, last;
  float turn;
  int32_t red, green, blue;
  int32_t alphaBase;  // the alpha is (this - the frame) * 40
};
constexpr Volley kVolleys[] = {
    {0, 3, 0.0f, 155, 155, 255, 5},
    {6, 9, -5.0f, 155, 255, 155, 11},
    {12, 15, 5.0f, 255, 155, 155, 17},
};
constexpr float kVolleyAlphaStep = 40.0f;
constexpr int32_t kVolleyWaveFrame = 5;

bool ScriptForId751(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kVolleyWaveFrame) effect.SoundCueAtListener(kBallWave);
  for (const Volley& v : kVolleys) {
    if (!effect.InFrames(v.first, v.last)) continue;
    const float alpha = static_cast<float>(v.alphaBase - effect.m_frame) * kVolleyAlphaStep;
    LaunchBall(effect, {1.0f, v.turn, v.red, v.green, v.blue, alpha});
  }
  return true;
}

// The fire arrows: m_level arrows, one every ten frames from frame 12, each reporting where it flies
// (the effect's m_offset, where sparks fly from) and its landing (m_state, a yellow ring).
constexpr int32_t kArrowFirst = 12;
constexpr int32_t kArrowStep = 10;
constexpr int32_t kArrowWaves = 3;
constexpr int32_t kArrowLife = 70;
constexpr uint32_t kArrowFlags = 0x14;
constexpr int32_t kArrowXRange = 10, kArrowXBase = 25;
constexpr int32_t kArrowZRange = 10, kArrowZBase = 15;
constexpr float kArrowLift = -60.0f;
constexpr int32_t kArrowAimRange = 4;
constexpr float kArrowAimBase = 2.0f;
constexpr float kArrowSpeed = -2.75f;
constexpr float kArrowWidth = 14.0f;
constexpr float kArrowHeight = 3.5f;
constexpr int32_t kArrowFadeOut = 20;
constexpr int32_t kSparkPeriod = 4;
constexpr int32_t kSparkLifeRange = 24, kSparkLifeBase = 6;
constexpr int32_t kSparkYawRange = 40, kSparkYawHalf = 20;
constexpr int32_t kSparkPitchRange = 20, kSparkPitchHalf = 10;
constexpr int32_t kSparkSpeedRange = 90, kSparkSpeedBase = 60;
constexpr float kSparkBrake = -1.5f;
constexpr int32_t kSparkScaleRange = 30, kSparkScaleBase = 20;
constexpr int32_t kImpactLife = 30;
constexpr float kImpactSpeed = 1.2f;
constexpr float kImpactBrake = -2.0f;
constexpr int32_t kImpactBrakeFrames = 40;
constexpr float kImpactMaxSize = 10.0f;
constexpr float kImpactFadeIn = 10.0f;
constexpr int32_t kImpactFadeOut = 10;
constexpr const char* kImpactTexture = "effect\\ring_yellow.tga";
// "effect\불화살1.tga" to "effect\불화살6.tga".
constexpr const char* kArrowFlames[] = {
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "1.tga",
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "2.tga",
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "3.tga",
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "4.tga",
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "5.tga",
    "effect\\\xba\xd2\xc8\xad\xbb\xec"
    "6.tga",
};
// A level from the server beyond this is as many arrows as the frames of any life allow anyway.
constexpr int32_t kMostArrowLevel = INT32_MAX / kArrowStep;

void PlayArrowWave(CKesEffect& effect) {
  char wave[48];
  std::snprintf(wave, sizeof(wave), "effect\\EF_FireArrow%d.wav", kessteps::R(kArrowWaves) + 1);
  effect.SoundCue(wave, 0.0f);
}

void LaunchArrow(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kStreakType);
  if (!prim) return;
  prim->m_duration = kArrowLife;
  prim->m_flags = kArrowFlags;
  const float z = static_cast<float>(kessteps::R(kArrowZRange) + kArrowZBase);
  const float x = static_cast<float>(kessteps::R(kArrowXRange) + kArrowXBase);
  prim->m_relPos = {x, kArrowLift, z};
  const float r1 = static_cast<float>(kessteps::R(kArrowAimRange));
  const float r2 = static_cast<float>(kessteps::R(kArrowAimRange));
  const float yaw = CRenderObject::GetDirectionAngle(x, z, r2 - kArrowAimBase, r1 - kArrowAimBase);
  prim->m_angle = -yaw;
  effect.m_yaw = -yaw;
  const float pitch = CRenderObject::GetDirectionAngle(-std::fabs(kArrowLift), std::sqrt(x * x + z * z), 0.0f, 0.0f);
  prim->m_angle2 = pitch;
  effect.m_pitch = pitch;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_speed = kArrowSpeed;
  prim->m_width = kArrowWidth;
  prim->m_height = kArrowHeight;
  prim->m_fadeOutFrame = prim->m_duration - kArrowFadeOut;
  prim->m_frameDelay = 1;
  kessteps::Textures(
      *prim, {kArrowFlames[0], kArrowFlames[1], kArrowFlames[2], kArrowFlames[3], kArrowFlames[4], kArrowFlames[5]});
  prim->m_layers[0].active = 0;
}

void LaunchArrowSpark(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSparkType);
  if (!prim) return;
  prim->m_duration = kessteps::R(kSparkLifeRange) + kSparkLifeBase;
  const float life = kessteps::Life(prim->m_duration);
  prim->m_angle = static_cast<float>(kessteps::R(kSparkYawRange) - kSparkYawHalf) + effect.m_yaw;
  prim->m_angle2 = static_cast<float>(kessteps::R(kSparkPitchRange) - kSparkPitchHalf) + effect.m_pitch;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_relPos = effect.m_offset;
  prim->m_speed = static_cast<float>(kessteps::R(kSparkSpeedRange) + kSparkSpeedBase) / kHundredth;
  prim->m_speedAccel = prim->m_speed / life / kSparkBrake;
  prim->m_scale = static_cast<float>(kessteps::R(kSparkScaleRange) + kSparkScaleBase) / kHundredth;
  prim->m_scaleSpeed = -prim->m_scale / life;
  prim->m_fadeOutFrame = 0;
  kessteps::Sprite(*prim, kParticle4Spr, kParticle4Act);
  kessteps::Segments(*prim);
}

void LaunchImpactRing(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kRingType);
  if (!prim) return;
  prim->m_duration = kImpactLife;
  prim->m_angle2 = kUpright;
  prim->m_radiusSpeed = kImpactSpeed;
  prim->m_radiusAccel = kImpactBrake * prim->m_radiusSpeed / static_cast<float>(prim->m_duration + kImpactBrakeFrames);
  prim->m_maxSize = kImpactMaxSize;
  kessteps::FadeIn(*prim, kImpactFadeIn);
  prim->m_fadeOutFrame = prim->m_duration - kImpactFadeOut;
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, kImpactTexture);
}

bool ScriptForId31(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame == kArrowFirst) {
    PlayArrowWave(effect);
    // The level counts arrows; kept in range, the product cannot overflow.
    effect.m_level = std::clamp(effect.m_level, 0, kMostArrowLevel) * kArrowStep;
  }
  const int32_t since = effect.m_frame - kArrowFirst;
  if (since >= 0 && since % kArrowStep == 0 && since < effect.m_level) LaunchArrow(effect);
  if (effect.m_frame > 0 && effect.EveryNth(kSparkPeriod)) LaunchArrowSpark(effect);
  if (effect.m_state != 0) {
    effect.m_state = 0;
    LaunchImpactRing(effect);
  }
  return true;
}

// The motes: count of them leave on frame 0, fanned over a half turn, and arc to the target.
constexpr int32_t kMoteLife = 60;
constexpr float kMoteLift = -10.0f;
constexpr float kMoteFirstFan = -90.0f;
constexpr float kMoteFanStep = 90.0f;
constexpr float kMoteRise = 2.0f;
constexpr float kMoteSpin = -2.0f;
constexpr float kMoteBrake = -2.0f;
constexpr float kMoteScale = 1.7f;
constexpr int32_t kMoteTrail = 7;
constexpr int32_t kRedMoteRed = 250, kRedMoteGreen = 100, kRedMoteBlue = 100;
constexpr int32_t kBlueMoteRed = 100, kBlueMoteGreen = 100, kBlueMoteBlue = 250;
constexpr int32_t kBlueMotes = 3;
// Motes past this many would only stack on each other's fans.
constexpr int32_t kMostMotes = 64;

void LaunchMote(CKesEffect& effect, int32_t i, int32_t red, int32_t green, int32_t blue) {
  CEffectPrim* prim = kessteps::Launch(effect, kMoteType);
  if (!prim) return;
  prim->m_angle3 = kMoteFirstFan + kMoteFanStep * static_cast<float>(i);
  prim->m_duration = kMoteLife;
  const float life = kessteps::Life(prim->m_duration);
  prim->m_relPos = {0.0f, kMoteLift, 0.0f};
  prim->m_radius = Finite(prim->DistanceTo(effect.m_offset.x, effect.m_offset.z));
  prim->FaceToward(effect.m_offset.x, effect.m_offset.z);
  prim->m_angle = -prim->m_direction;
  prim->m_speed = 2.0f * prim->m_radius / life;
  prim->m_vSpeed = kMoteRise;
  prim->m_vAccel = kMoteBrake * prim->m_vSpeed / life;
  prim->m_angle2Speed = kMoteSpin;
  prim->m_angle2Accel = kMoteBrake * prim->m_angle2Speed / life;
  kessteps::Yaw(*prim, prim->m_angle);
  prim->m_drift = kessteps::Point(*prim, 0.0f, 0.0f, 1.0f);
  prim->m_rotAxis[0] = prim->m_drift.x;
  prim->m_rotAxis[1] = prim->m_drift.y;
  prim->m_rotAxis[2] = prim->m_drift.z;
  prim->m_red = red;
  prim->m_green = green;
  prim->m_blue = blue;
  prim->m_scale = kMoteScale;
  kessteps::Sprite(*prim, kParticle1Spr, kParticle1Act);
  prim->m_segCount = kMoteTrail;
  kessteps::Segments(*prim);
}

void LaunchMotes(CKesEffect& effect, int32_t count, int32_t red, int32_t green, int32_t blue) {
  if (effect.m_frame != 0) return;
  for (int32_t i = 0; i < std::min(count, kMostMotes); ++i) LaunchMote(effect, i, red, green, blue);
}

bool ScriptForId216(CKesEffect& effect, const BuilderArgs& args) {
  LaunchMotes(effect, args.Int(0), kRedMoteRed, kRedMoteGreen, kRedMoteBlue);
  return true;
}

bool ScriptForId217(CKesEffect& effect, const BuilderArgs&) {
  LaunchMotes(effect, kBlueMotes, kBlueMoteRed, kBlueMoteGreen, kBlueMoteBlue);
  return true;
}

// The falcon strike: feathers swirl on frame 0, then from frame 36 a green flash every third frame
// for each hit of its level. Each strike counts its own hits.
constexpr int32_t kFalconFirstWave = 5, kFalconSecondWave = 30;
constexpr const char* kFalconFirstSound = "effect\\hunter_blitzbeat_1st.wav";
constexpr const char* kFalconSecondSound = "effect\\hunter_blitzbeat.wav";
constexpr int32_t kFeathers = 10;
constexpr int32_t kFeatherLife = 20;
constexpr int32_t kGroundRenderFlags = 0x200;
constexpr int32_t kTurns = 360;
constexpr float kFeatherReach = 15.0f;
constexpr float kFeatherRing = 3.5f;
constexpr float kFeatherLift = -7.0f;
constexpr float kFeatherSpeed = -1.2f, kFeatherAccel = -0.1f;
constexpr int32_t kFeatherWidthRange = 40, kFeatherWidthBase = 20;
constexpr float kTenth = 10.0f;
constexpr float kFeatherHeight = 0.2f;
constexpr float kFeatherWidthSpeed = 0.1f, kFeatherWidthAccel = -0.01f;
constexpr float kFeatherMaxAlpha = 250.0f;
constexpr int32_t kFeatherChangeFrame = 10;
constexpr float kFeatherLateSpeed = -0.3f, kFeatherLateAccel = 0.001f;
constexpr float kFeatherRiseShare = 0.5f;
constexpr int32_t kFeatherFadeOut = 2;
constexpr const char* kFeatherTexture = "effect\\ac_center2.tga";
constexpr int32_t kHitFirst = 36;
constexpr int32_t kHitPeriod = 3;
constexpr int32_t kHitLife = 12;
constexpr float kHitTilt = -90.0f;
constexpr float kHitDrop = -2.0f;
constexpr int32_t kHitXRange = 10, kHitXDivisor = 5;
constexpr int32_t kHitYRange = 20, kHitYDivisor = 2, kHitYBase = 12;
constexpr float kHitSpeed = 0.4f;
constexpr float kHalfBrake = -0.5f;
constexpr float kHitSize2 = 1.5f, kHitMaxSize = 0.5f, kHitHeight = 3.5f;
constexpr int32_t kHitFadeShare = 2;
constexpr const char* kHitTexture = "effect\\magic_green.tga";
// The strike's own hit counter, in the effect's first script slot.
constexpr int32_t kHitCounterSlot = 0;

int32_t& HitCounter(CKesEffect& effect) { return effect.m_scriptSlots[kHitCounterSlot][0]; }

void LaunchFeather(CKesEffect& effect, float facing) {
  CEffectPrim* prim = kessteps::Launch(effect, kStreakType);
  if (!prim) return;
  prim->m_duration = kFeatherLife;
  prim->m_renderFlags |= kGroundRenderFlags;
  prim->m_angle = facing;
  kessteps::Yaw(*prim, prim->m_angle);
  const int32_t r = kessteps::R(kTurns);
  prim->m_velocity = kessteps::Point(*prim, 0.0f, 0.0f, kFeatherReach);
  prim->m_offset = prim->m_offset + prim->m_velocity;
  prim->m_relPos = {kFeatherRing * DegreeSin(r), kFeatherLift, -kFeatherRing * DegreeCos(r)};
  prim->m_speed = kFeatherSpeed;
  prim->m_speedAccel = kFeatherAccel;
  prim->m_width = static_cast<float>(kessteps::R(kFeatherWidthRange) + kFeatherWidthBase) / kTenth;
  prim->m_height = kFeatherHeight;
  prim->m_widthSpeed = kFeatherWidthSpeed;
  prim->m_widthAccel = kFeatherWidthAccel;
  prim->m_alpha = 0;
  prim->m_maxAlpha = kFeatherMaxAlpha;
  prim->m_changeFrame = kFeatherChangeFrame;
  prim->m_pendingSpeed = kFeatherLateSpeed;
  prim->m_pendingSpeedAccel = kFeatherLateAccel;
  prim->m_alphaSpeed = kFeatherRiseShare * prim->m_maxAlpha;
  prim->m_fadeOutFrame = prim->m_duration - kFeatherFadeOut;
  kessteps::Texture(*prim, kFeatherTexture);
  prim->m_layers[0].active = 0;
}

void LaunchFalconHit(CKesEffect& effect, float facing) {
  CEffectPrim* prim = kessteps::Launch(effect, kFlashType);
  if (!prim) return;
  prim->m_duration = kHitLife;
  prim->m_angle = static_cast<float>(WholeDegree(facing));
  prim->m_angle2 = kHitTilt;
  kessteps::TiltThenYaw(*prim, kHitTilt, prim->m_angle);
  prim->m_velocity = kessteps::Point(*prim, 0.0f, kHitDrop, 1.0f);
  prim->m_offset = prim->m_offset + prim->m_velocity;
  const int32_t x = (kessteps::R(kHitXRange) + 1) / kHitXDivisor;
  const int32_t y = (kessteps::R(kHitYRange) + 1) / kHitYDivisor - kHitYBase;
  prim->m_relPos = {static_cast<float>(x), static_cast<float>(y), 0.0f};
  prim->m_speed = kHitSpeed;
  prim->m_speedAccel = kHalfBrake * prim->m_speed / kessteps::Life(prim->m_duration);
  prim->m_size2 = kHitSize2;
  prim->m_maxSize = kHitMaxSize;
  prim->m_height = kHitHeight;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kHitFadeShare;
  kessteps::Texture(*prim, kHitTexture);
}

bool ScriptForId115(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kFalconFirstWave) effect.SoundCue(kFalconFirstSound, 0.0f);
  if (effect.m_frame == kFalconSecondWave) effect.SoundCue(kFalconSecondSound, 0.0f);
  effect.FollowMaster();
  const CRenderObject* master = effect.GetMaster();
  if (!master) return true;
  if (effect.m_frame == 0) {
    HitCounter(effect) = 0;
    for (int32_t i = 0; i < kFeathers; ++i) LaunchFeather(effect, master->m_direction);
  }
  if (effect.FromFrame(kHitFirst) && effect.EveryNth(kHitPeriod) && HitCounter(effect) < effect.m_level) {
    LaunchFalconHit(effect, master->m_direction);
    ++HitCounter(effect);
  }
  return true;
}

}  // namespace projectiles
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId24, projectiles::ScriptForId24);
REGISTER_SCRIPT_BUILDER(ScriptForId751, projectiles::ScriptForId751);
REGISTER_SCRIPT_BUILDER(ScriptForId31, projectiles::ScriptForId31);
REGISTER_SCRIPT_BUILDER(ScriptForId216, projectiles::ScriptForId216);
REGISTER_SCRIPT_BUILDER(ScriptForId217, projectiles::ScriptForId217);
REGISTER_SCRIPT_BUILDER(ScriptForId115, projectiles::ScriptForId115);
