// Shards of stone or ice that burst out of the ground: the earth spike and its ice twin, the ice
// wall, the spike field, the three standing stones, the ice burst, the frozen splash with its smoke
// and the two paths of shards that run from the caster to the target. A shard (type 9) pushes out
// along its tilted axis and stops after its period.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace spikes {

constexpr int32_t kShardType = 9;
constexpr int32_t kScreenShardType = 2;
constexpr int32_t kSmokeType = 0;
constexpr uint32_t kStops = 0x1;
constexpr uint32_t kSinksBack = 0x2;
constexpr int32_t kTurns = 360;
constexpr int32_t kShardFadeFrames = 10;
constexpr float kHundredth = 100.0f;
constexpr float kTenth = 10.0f;
constexpr float kPushBrake = -2.0f;
constexpr const char* kStone = "effect\\stone.bmp";
constexpr const char* kIce = "effect\\ice.tga";
constexpr const char* kEarthSpikeWave = "effect\\wizard_earthspike.wav";

float Draw(int32_t range, int32_t base, float divisor) {
  return static_cast<float>(kessteps::R(range) + base) / divisor;
}

// What a shard takes beside its tilt and turn.
struct Shard {
  int32_t duration;
  CVec3 relPos;
  float scale, height;
  float angle, tilt;
  float speed, speedAccel;
  int32_t period;
  float alpha;  // below 0: the default
  const char* texture;
};

CEffectPrim* LaunchShard(CKesEffect& effect, const Shard& s) {
  CEffectPrim* prim = kessteps::Launch(effect, kShardType);
  if (!prim) return nullptr;
  prim->m_duration = s.duration;
  prim->m_flags |= kStops;
  prim->m_relPos = s.relPos;
  prim->m_scale = s.scale;
  prim->m_height = s.height;
  prim->m_angle = s.angle;
  prim->m_angle2 = s.tilt;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_matrix2 = prim->m_matrix;
  prim->m_speed = s.speed;
  prim->m_speedAccel = s.speedAccel;
  prim->m_period = s.period;
  if (s.alpha >= 0.0f) prim->m_alpha = s.alpha;
  prim->m_fadeOutFrame = prim->m_duration - kShardFadeFrames;
  kessteps::Texture(*prim, s.texture);
  return prim;
}

float RandomTurn() { return static_cast<float>(kessteps::R(kTurns)); }

// The earth spike: a central spike that thrusts and pulls back, and a ring of six leaning out.
constexpr int32_t kSpikeLife = 240;
constexpr float kSpikeAlpha = 250.0f;
constexpr int32_t kSpikeScaleRange = 50, kSpikeScaleBase = 300;
constexpr float kSpikeLength = 18.0f;
constexpr int32_t kSpikeTiltRange = 20, kSpikeTiltBase = 80;
constexpr float kSpikeSpeed = 1.0f, kSpikeAccel = 0.01f;
constexpr int32_t kSpikePeriod = 15;
constexpr int32_t kSpikeChangeFrame = 12;
constexpr float kSpikePullBack = -1.2f;
constexpr float kSpikeLift = 10.0f;
constexpr int32_t kRingStep = 60;
constexpr int32_t kRingLast = 360;
constexpr float kRingReach = 3.5f;
constexpr float kRingLift = 20.0f;
constexpr int32_t kRingScaleRange = 100, kRingScaleBase = 400;
constexpr float kRingLength = 20.0f;
constexpr float kRingTilt = 100.0f;
constexpr float kRingSpeed = 1.5f;
constexpr int32_t kRingPeriod = 2;
constexpr int32_t kIceMaterial = 2;
constexpr int32_t kIceWaves = 3;
constexpr int32_t kSpikeShake = 1;
constexpr float kShakeAmplitudes[] = {1.0f, 0.24f, 0.2f};

void ShakeWithAmplitudes() {
  kessteps::CameraShake(kSpikeShake);
  AskGameMode(kReqCameraShakeAmplitude, reinterpret_cast<intptr_t>(&kShakeAmplitudes[0]),
              reinterpret_cast<intptr_t>(&kShakeAmplitudes[1]), reinterpret_cast<intptr_t>(&kShakeAmplitudes[2]), 0);
}

bool ScriptForId79(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  const bool ice = args.Int(0) == kIceMaterial;
  if (ice) {
    char wave[40];
    std::snprintf(wave, sizeof(wave), "effect\\EF_IceArrow%d.wav", kessteps::R(kIceWaves) + 1);
    effect.SoundCue(wave, 0.0f);
  } else {
    effect.SoundCue(kEarthSpikeWave, 0.0f);
  }
  const char* texture = ice ? kIce : kStone;
  ShakeWithAmplitudes();
  const float scale = Draw(kSpikeScaleRange, kSpikeScaleBase, kHundredth);
  const float tilt = static_cast<float>(kessteps::R(kSpikeTiltRange) + kSpikeTiltBase);
  const Shard centre{kSpikeLife,   {0.0f, kSpikeLift, 0.0f},
                     scale,        kSpikeLength,
                     RandomTurn(), tilt,
                     kSpikeSpeed,  kSpikeAccel,
                     kSpikePeriod, kSpikeAlpha,
                     texture};
  if (CEffectPrim* prim = LaunchShard(effect, centre)) {
    prim->m_flags = kStops | kSinksBack;
    prim->m_changeFrame = kSpikeChangeFrame;
    prim->m_pendingSpeed = kSpikePullBack;
    prim->m_pendingSpeedAccel = 0.0f;
  }
  for (int32_t s = kRingStep; s <= kRingLast; s += kRingStep) {
    const int32_t j = kessteps::R(s);
    const int32_t theta = kessteps::R(kTurns);
    const CVec3 at{kRingReach * DegreeSin(theta), kRingLift, -kRingReach * DegreeCos(theta)};
    const float angle = static_cast<float>(std::min(s - kRingStep + j, kRingLast));
    const Shard ring{kSpikeLife,  at,     Draw(kRingScaleRange, kRingScaleBase, kHundredth),
                     kRingLength, angle,  kRingTilt,
                     kRingSpeed,  0.0f,   kRingPeriod,
                     kSpikeAlpha, texture};
    LaunchShard(effect, ring);
  }
  return true;
}

// The ice wall: three near-upright slabs in a line.
constexpr int32_t kWallLife = 9999;
constexpr int32_t kWallSlabs[] = {-2, 0, 2};
constexpr float kWallLift = 30.0f;
constexpr float kWallScale = 2.5f;
constexpr int32_t kWallLengthRange = 100, kWallLengthBase = 300;
constexpr int32_t kWallTiltRange = 6, kWallTiltBase = 87;
constexpr int32_t kWallPeriod = 20;
constexpr float kWallAlpha = 200.0f;
constexpr float kWallSpeed = 3.0f;
constexpr float kWallPushFrames = 40.0f;
constexpr const char* kWallWave = "effect\\wizard_icewall.wav";

bool ScriptForId732(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kWallWave, 0.0f);
  effect.SetDuration(kWallLife);
  for (const int32_t k : kWallSlabs) {
    const int32_t theta = kessteps::R(kTurns);
    const CVec3 at{0.0f, kWallLift, -static_cast<float>(k) * DegreeCos(theta)};
    const float length = Draw(kWallLengthRange, kWallLengthBase, kTenth);
    const float tilt = static_cast<float>(kessteps::R(kWallTiltRange) + kWallTiltBase);
    LaunchShard(effect, {kWallLife, at, kWallScale, length, RandomTurn(), tilt, kWallSpeed,
                         kPushBrake * kWallSpeed / kWallPushFrames, kWallPeriod, kWallAlpha, kStone});
  }
  return true;
}

// The spike field: a 5 x 5 grid of spikes that thrust, pull back and sink at the end.
constexpr int32_t kFieldExtraLife = 50;
constexpr int32_t kFieldSpan = 10;
constexpr int32_t kFieldStep = 5;
constexpr float kFieldLift = 10.0f;
constexpr int32_t kFieldLifeRange = 30, kFieldLifeLess = 10;
constexpr int32_t kFieldLengthRange = 60, kFieldLengthBase = 1;
constexpr float kFieldLengthMore = 9.0f;
constexpr float kFieldSinkSpeed = -1.0f, kFieldSinkAccel = -0.01f;
constexpr int32_t kFieldChangeFrame = 11;
constexpr int32_t kFieldPeriod = 14;
constexpr int32_t kFieldShake = 0;

bool ScriptForId142(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kEarthSpikeWave, 0.0f);
  kessteps::CameraShake(kFieldShake);
  effect.SetDuration(effect.GetDuration() + kFieldExtraLife);
  for (int32_t z = -kFieldSpan; z <= kFieldSpan; z += kFieldStep) {
    for (int32_t x = -kFieldSpan; x <= kFieldSpan; x += kFieldStep) {
      const int32_t life = kessteps::R(kFieldLifeRange) + effect.GetDuration() - kFieldLifeLess;
      const float scale = Draw(kSpikeScaleRange, kSpikeScaleBase, kHundredth);
      const float length = Draw(kFieldLengthRange, kFieldLengthBase, kTenth) + kFieldLengthMore;
      const float tilt = static_cast<float>(kessteps::R(kSpikeTiltRange) + kSpikeTiltBase);
      const CVec3 at{static_cast<float>(x), kFieldLift, static_cast<float>(z)};
      CEffectPrim* prim = LaunchShard(
          effect, {life, at, scale, length, RandomTurn(), tilt, kSpikeSpeed, kSpikeAccel, kFieldPeriod, -1.0f, kStone});
      if (!prim) continue;
      prim->m_flags = kStops | kSinksBack;
      prim->m_pendingVelocity[1] = kFieldSinkSpeed;
      prim->m_pendingAccel[1] = kFieldSinkAccel;
      prim->m_changeFrame = kFieldChangeFrame;
      prim->m_pendingSpeed = kSpikePullBack;
      prim->m_pendingSpeedAccel = 0.0f;
      prim->m_fadeOutFrame = -1;
    }
  }
  return true;
}

// The three standing stones, leaning in a triangle.
constexpr int32_t kStonesLife = 1000;
constexpr int32_t kGroundRenderFlags = 0x200;
constexpr CVec3 kStonePlaces[] = {{0.0f, 40.0f, -12.0f}, {12.0f, 40.0f, 6.0f}, {-12.0f, 40.0f, 6.0f}};
constexpr float kStoneScale = 0.9f;
constexpr float kStoneLength = 25.0f;
constexpr int32_t kStoneTurnBase = 6;
constexpr int32_t kStoneTurnStep = 120;
constexpr float kStoneTilt = 75.0f;
constexpr float kStoneSpeed = 3.5f, kStoneAccel = 0.001f;
constexpr int32_t kStonePeriod = 10;
constexpr int32_t kStoneFadeOut = 990;

bool ScriptForId132(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SetDuration(kStonesLife);
  int32_t i = 0;
  for (const CVec3& at : kStonePlaces) {
    const float angle = static_cast<float>((kStoneTurnBase - i++) * kStoneTurnStep);
    CEffectPrim* prim = LaunchShard(effect, {kStonesLife, at, kStoneScale, kStoneLength, angle, kStoneTilt, kStoneSpeed,
                                             kStoneAccel, kStonePeriod, -1.0f, kStone});
    if (!prim) continue;
    prim->m_renderFlags |= kGroundRenderFlags;
    prim->m_fadeOutFrame = kStoneFadeOut;
  }
  return true;
}

// The ice burst: eight shards in a tight cluster.
constexpr int32_t kBurstShards = 8;
constexpr int32_t kBurstLife = 40;
constexpr int32_t kBurstNearRange = 4, kBurstNearBase = 1;
constexpr float kBurstLift = 30.0f;
constexpr int32_t kBurstScaleRange = 250, kBurstScaleBase = 100;
constexpr int32_t kBurstLengthRange = 100, kBurstLengthBase = 200;
constexpr float kBurstSpeed = 3.0f;
constexpr int32_t kBurstPeriod = 20;
constexpr float kBurstAlpha = 200.0f;
constexpr const char* kBurstWave = "effect\\EF_FrostDiver2.wav";

bool ScriptForId28(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBurstWave, 0.0f);
  for (int32_t n = 0; n < kBurstShards; ++n) {
    const int32_t theta = kessteps::R(kTurns);
    const float r = Draw(kBurstNearRange, kBurstNearBase, kTenth);
    const CVec3 at{r * DegreeSin(theta), kBurstLift, -r * DegreeCos(theta)};
    const float scale = Draw(kBurstScaleRange, kBurstScaleBase, kHundredth);
    const float length = Draw(kBurstLengthRange, kBurstLengthBase, kTenth);
    const float tilt = static_cast<float>(kessteps::R(kSpikeTiltRange) + kSpikeTiltBase);
    LaunchShard(effect, {kBurstLife, at, scale, length, RandomTurn(), tilt, kBurstSpeed,
                         kPushBrake * kBurstSpeed / static_cast<float>(kBurstLife), kBurstPeriod, kBurstAlpha, kIce});
  }
  return true;
}

// The frozen splash: nine screen shards fanned every 40 degrees and two puffs of smoke.
constexpr int32_t kSplashShards = 9;
constexpr int32_t kSplashStep = 40;
constexpr int32_t kSplashLife = 15;
constexpr int32_t kSplashSpreadRange = 60, kSplashSpreadHalf = 15;
constexpr int32_t kSplashLongEvery = 3;
constexpr int32_t kSplashLongRange = 10, kSplashLongBase = 100;
constexpr float kSplashLongWidth = 10.0f;
constexpr float kSplashLongSpeed = 12.8f;
constexpr int32_t kSplashShortRange = 5, kSplashShortBase = 45;
constexpr float kSplashShortWidth = 4.0f;
constexpr float kSplashShortSpeed = 4.8f;
constexpr int32_t kSplashSpeedRange = 45;
constexpr int32_t kSplashSpeedDivisor = 10;
constexpr float kSplashBrake = 1.5f;
constexpr int32_t kSplashNearRange = 5;
constexpr float kSplashLift = -20.0f;
constexpr int32_t kSplashPeriod = 20;
constexpr float kSplashAlpha = 200.0f;
constexpr int32_t kSmokeFrames[] = {0, 7};
constexpr int32_t kSmokeLife = 25;
constexpr float kSmokeSpeed = 0.85f;
constexpr int32_t kSmokeTurnRange = 40, kSmokeTurnHalf = 20;
constexpr float kSmokeGrowth = 6.0f;
constexpr int32_t kSmokeChangeFrame = 10;
constexpr float kSmokeLateGrowth = 0.5f;
constexpr int32_t kSmokeFadeShare = 3;
constexpr const char* kSmokeTexture = "effect\\smoke.tga";

void LaunchSplashShard(CKesEffect& effect, int32_t i) {
  CEffectPrim* prim = kessteps::Launch(effect, kScreenShardType);
  if (!prim) return;
  const int32_t theta = kSplashStep * i;
  prim->m_duration = kSplashLife;
  prim->m_angle = prim->m_angle3 = static_cast<float>(kessteps::R(kSplashSpreadRange) + theta - kSplashSpreadHalf);
  const bool longShard = i % kSplashLongEvery == 0;
  prim->m_height = static_cast<float>(longShard ? kessteps::R(kSplashLongRange) + kSplashLongBase
                                                : kessteps::R(kSplashShortRange) + kSplashShortBase);
  prim->m_width = longShard ? kSplashLongWidth : kSplashShortWidth;
  prim->m_speed = static_cast<float>(kessteps::R(kSplashSpeedRange) / kSplashSpeedDivisor) +
                  (longShard ? kSplashLongSpeed : kSplashShortSpeed);
  prim->m_speedAccel = -(prim->m_speed / static_cast<float>(prim->m_duration)) / kSplashBrake;
  const float r = static_cast<float>(kessteps::R(kSplashNearRange));
  prim->m_relPos.x = DegreeSin(theta) * r;
  prim->m_relPos.y = -DegreeCos(theta) * r + kSplashLift;
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_matrix2 = prim->m_matrix;
  prim->m_period = kSplashPeriod;
  prim->m_alpha = kSplashAlpha;
  prim->m_fadeOutFrame = prim->m_duration - kShardFadeFrames;
  kessteps::Texture(*prim, kIce);
}

void LaunchSmoke(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kSmokeType);
  if (!prim) return;
  prim->m_duration = kSmokeLife;
  prim->m_speed = kSmokeSpeed;
  prim->m_angle = static_cast<float>(kessteps::R(kSmokeTurnRange) - kSmokeTurnHalf);
  prim->m_width = prim->m_height = 1.0f;
  prim->m_widthSpeed = prim->m_heightSpeed = kSmokeGrowth;
  prim->m_changeFrame = kSmokeChangeFrame;
  prim->m_pendingWidthSpeed = prim->m_pendingHeightSpeed = kSmokeLateGrowth;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kSmokeFadeShare;
  kessteps::Texture(*prim, kSmokeTexture);
  prim->m_layers[0].active = 0;
}

bool ScriptForId51(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) {
    for (int32_t i = 0; i < kSplashShards; ++i) LaunchSplashShard(effect, i);
  }
  kessteps::ScreenAnchor(effect);
  for (const int32_t frame : kSmokeFrames) {
    if (effect.m_frame == frame) LaunchSmoke(effect);
  }
  return true;
}

// The paths: a point walks from the caster toward the target in steps of 2, a shard standing on it,
// until it comes within 2.5 of the target (m_state 1). The step is m_offset2, the point m_offset3.
constexpr float kPathStep = 2.0f;
constexpr float kPathReach = 2.5f;
constexpr float kIcePathFirstStep = 5.0f;

CMatrix PathTurn(CKesEffect& effect) {
  effect.FaceToward(effect.m_offset.x, effect.m_offset.z);
  CMatrix turn;
  turn.MakeYRotation(DegreeRadians(-effect.m_direction));
  return turn;
}

// True once the point is within reach of the target (and m_state is set).
bool PathArrived(CKesEffect& effect) {
  const CVec3 point = effect.m_pos + effect.m_offset3;
  const float dx = effect.m_offset.x - point.x, dz = effect.m_offset.z - point.z;
  // A target of no number is never reached: the path runs until the effect ends.
  if (!(std::hypot(dx, dz) <= kPathReach)) return false;
  effect.m_state = 1;
  return true;
}

void StepPath(CKesEffect& effect) { effect.m_offset3 = effect.m_offset3 - effect.m_offset2; }

constexpr int32_t kStonePathPeriod = 3;
constexpr int32_t kPathShardLife = 40;
constexpr float kStonePathLift = 20.0f;
constexpr int32_t kPathScaleRange = 40, kPathScaleBase = 60;
constexpr float kStonePathLength = 10.0f;
constexpr int32_t kPathTiltRange = 30, kPathTiltBase = 75;
constexpr float kPathSpeed = 3.0f;
constexpr int32_t kStonePathPeriodFrames = 6;
constexpr const char* kStonePathWave = "effect\\EF_FrostDiver.wav";

bool ScriptForId123(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) {
    effect.SoundCue(kStonePathWave, 0.0f);
    const CMatrix turn = PathTurn(effect);
    effect.m_offset2 = turn.Transform({0.0f, 0.0f, kPathStep});
    effect.m_offset3 = {};
    StepPath(effect);
  }
  if (effect.m_state != 0) return true;
  if (effect.EveryNth(kStonePathPeriod)) {
    // The stone of the frame that arrives is still set: it is the last.
    PathArrived(effect);
    const float scale = Draw(kPathScaleRange, kPathScaleBase, kHundredth);
    const float tilt = static_cast<float>(kessteps::R(kPathTiltRange) + kPathTiltBase);
    const CVec3 at = CVec3{0.0f, kStonePathLift, 0.0f} + effect.m_offset3;
    LaunchShard(effect,
                {kPathShardLife, at, scale, kStonePathLength, RandomTurn(), tilt, kPathSpeed,
                 kPushBrake * kPathSpeed / static_cast<float>(kPathShardLife), kStonePathPeriodFrames, -1.0f, kStone});
  }
  if (effect.m_state == 0) StepPath(effect);
  return true;
}

constexpr float kIcePathLift = 30.0f;
constexpr int32_t kIcePathNearRange = 10, kIcePathNearBase = 5;
constexpr int32_t kIcePathLengthRange = 30, kIcePathLengthBase = 150;
constexpr int32_t kIcePathPeriod = 20;

bool ScriptForId27(CKesEffect& effect, const BuilderArgs&) {
  if (kessteps::MinimalEffects()) return true;
  if (effect.m_frame == 0) {
    const CMatrix turn = PathTurn(effect);
    effect.m_offset2 = turn.Transform({0.0f, 0.0f, kIcePathFirstStep});
    StepPath(effect);
    effect.m_offset2 = turn.Transform({0.0f, 0.0f, kPathStep});
  }
  if (effect.m_state != 0) return true;
  PathArrived(effect);
  const int32_t theta = kessteps::R(kTurns);
  const float r = Draw(kIcePathNearRange, kIcePathNearBase, kTenth);
  const CVec3 at = CVec3{r * DegreeSin(theta), kIcePathLift, -r * DegreeCos(theta)} + effect.m_offset3;
  const float scale = Draw(kPathScaleRange, kPathScaleBase, kHundredth);
  const float length = Draw(kIcePathLengthRange, kIcePathLengthBase, kTenth);
  const float tilt = static_cast<float>(kessteps::R(kPathTiltRange) + kPathTiltBase);
  LaunchShard(effect, {kPathShardLife, at, scale, length, RandomTurn(), tilt, kPathSpeed,
                       kPushBrake * kPathSpeed / static_cast<float>(kPathShardLife), kIcePathPeriod, -1.0f, kIce});
  StepPath(effect);
  return true;
}

}  // namespace spikes
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId79, spikes::ScriptForId79);
REGISTER_SCRIPT_BUILDER(ScriptForId732, spikes::ScriptForId732);
REGISTER_SCRIPT_BUILDER(ScriptForId142, spikes::ScriptForId142);
REGISTER_SCRIPT_BUILDER(ScriptForId132, spikes::ScriptForId132);
REGISTER_SCRIPT_BUILDER(ScriptForId28, spikes::ScriptForId28);
REGISTER_SCRIPT_BUILDER(ScriptForId51, spikes::ScriptForId51);
REGISTER_SCRIPT_BUILDER(ScriptForId123, spikes::ScriptForId123);
REGISTER_SCRIPT_BUILDER(ScriptForId27, spikes::ScriptForId27);
