// The impact bursts of a landed blow. On its first frame a hit effect plays its sound and launches a
// lens ring (type 13) with splinters (types 5 and 6), or screen flares (type 0) that stand on the
// struck object's projection; the primitives then run by themselves. The ids differ only in the
// values of their row. A fight keeps thousands of them alive, so they are records of the stores of
// lens rings (lensrings.h), splinters (hitsplinters.h) and flares (screenflares.h), which step and
// draw them as the primitives of types 13, 5, 6 and 0.
#include <cstdint>

#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/screenflares.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace hitsparks {

constexpr float kRingTilt = -90.0f;
constexpr float kRingLift = -10.0f;
constexpr float kRingSpeed = 0.7f;
constexpr float kHalfBrake = -0.5f;
constexpr float kSplinterLift = -10.0f;
// The two kinds of splinter fly to opposite sides of the facing.
constexpr int32_t kSplinterSpread = 80;
constexpr int32_t kSplinterTurn = -40;
constexpr int32_t kSideSplinterTurn = 140;
constexpr int32_t kSplinterTiltRange = 100;
constexpr int32_t kSplinterTiltHalf = 50;
constexpr int32_t kSplinterReachRange = 4;
constexpr int32_t kSplinterReachBase = 4;
constexpr int32_t kSplinterLifeRange = 24;
constexpr int32_t kSplinterLifeBase = 6;
constexpr int32_t kSplinterScaleRange = 100;
constexpr int32_t kSplinterScaleBase = 60;
constexpr int32_t kSideSpeedRange = 90;
constexpr int32_t kSideSpeedBase = 60;
constexpr int32_t kSideFallRange = 90;
constexpr int32_t kSideFallBase = 30;
constexpr float kSideFallBrake = -2.0f;
constexpr float kHundredth = 100.0f;
constexpr int32_t kChipShade = 20;

constexpr int32_t kStarFlares = 8;
constexpr int32_t kStarStep = 45;
constexpr int32_t kStarSpread = 30;
constexpr int32_t kStarHalfSpread = 15;
constexpr int32_t kStarLifeRange = 20;
constexpr int32_t kStarLifeBase = 10;
constexpr int32_t kStarSpeedRange = 45;
constexpr int32_t kStarSpeedBase = 5;
constexpr float kTenth = 10.0f;
constexpr int32_t kStarWidthRange = 15;
constexpr int32_t kStarWidthBase = 5;
constexpr int32_t kStarHeightRange = 20;
constexpr int32_t kStarHeightBase = 20;
constexpr float kStarHeightSpeed = 1.5f;
constexpr float kStarHeightAccel = 0.25f;
constexpr int32_t kStarNearRange = 5;
constexpr float kStarLift = -20.0f;
constexpr float kStarAlphaShare = 0.125f;
constexpr int32_t kStarTint = 120;
constexpr const char* kStarWave = "effect\\EF_hit2.wav";
constexpr const char* kStarEvenTexture = "effect\\lens1.tga";
constexpr const char* kStarOddTexture = "effect\\lens2.tga";

constexpr int32_t kPairLife = 17;
constexpr int32_t kPairTurn = 90;
constexpr int32_t kPairSpinRange = 360;
constexpr float kPairLift = -20.0f;
constexpr float kPairSpin = -5.0f;
constexpr float kPairSpinBrake = -1.5f;

constexpr int32_t kWarningShakes[] = {3, 7, 9};
constexpr int32_t kBeatFirst = 20;
constexpr int32_t kBeatLast = 60;
constexpr int32_t kBeatStep = 10;
constexpr const char* kBeatWave = "effect\\EF_NapalmBeat.wav";

struct RingValues {
  int32_t duration;
  int32_t fadeShare;  // the ring fades from duration - duration / fadeShare
  float size2, maxSize, height, heightSpeed, heightAccel;
  const char* texture;
};

struct SplinterValues {
  int32_t count;       // type-5 splinters
  int32_t sideCount;   // type-6 splinters
  int32_t speedRange;  // speed (R(range) + base) / 100
  int32_t speedBase;
  bool shrinks;  // the scale falls to 0 over the life
  bool chips;    // dark chips
};

struct FlarePairValues {
  int32_t widthRange, widthBase, heightRange, heightBase;
  float heightSpeed, heightAccel;
};

struct HitSparkRow {
  const char* sound;  // null: silent
  bool anchor;        // the screen anchor on every frame
  bool minimalStops;  // the minimal-effects option leaves the ring alone
  int32_t ringCount;
  RingValues rings[2];
  SplinterValues splinters;
  int32_t flarePairs;  // type-0 flare pairs
  FlarePairValues flares;
};

constexpr RingValues kBlueRing{10, 2, 10.0f, 5.0f, 3.5f, 0.0f, 0.0f, "effect\\ring_blue.tga"};
constexpr SplinterValues kPlainSplinters{2, 2, 90, 60, false, false};

constexpr HitSparkRow kId0{nullptr, false, true, 1, {kBlueRing, {}}, kPlainSplinters, 0, {}};
constexpr HitSparkRow kId180{nullptr, false, false, 1, {kBlueRing, {}}, {2, 2, 90, 60, false, true}, 0, {}};
constexpr HitSparkRow kId2{"effect\\EF_hit3.wav",
                           false,
                           false,
                           2,
                           {{15, 3, 1.5f, 1.5f, 0.0f, 0.5f, 0.2f, "effect\\lens2.tga"},
                            {15, 3, 4.0f, 1.5f, 0.0f, 0.25f, 0.2f, "effect\\lens2.tga"}},
                           {8, 0, 120, 80, true, false},
                           0,
                           {}};
constexpr HitSparkRow kId3{
    "effect\\EF_hit4.wav",       true, false, 1, {{15, 3, 4.0f, 0.5f, 0.0f, 0.25f, 0.15f, "effect\\lens2.tga"}, {}},
    {5, 0, 90, 60, true, false}, 0,    {}};
constexpr HitSparkRow kId4{"effect\\EF_hit5.wav", true, false, 0, {}, {}, 1, {5, 20, 10, 30, 2.5f, 0.5f}};
constexpr HitSparkRow kId5{"effect\\EF_hit6.wav", true, false, 0, {}, {}, 1, {5, 10, 5, 15, 1.7f, 0.5f}};

float Hundredths(int32_t range, int32_t base) { return static_cast<float>(kessteps::R(range) + base) / kHundredth; }

// A new ring of the effect, which becomes the script's current launch (no primitive a message
// could reach): null without a world. So with the splinters and flares.
void LaunchRing(CKesEffect& effect, const RingValues& values, int32_t facing) {
  effect.m_prim = nullptr;
  LensRing* ring = LensRings.Launch(effect);
  if (!ring) return;
  ring->duration = values.duration;
  ring->matrix.MakeXRotation(kessteps::Radians(kRingTilt));
  ring->matrix.RotateY(kessteps::Radians(static_cast<float>(facing)));
  ring->relPos = {0.0f, kRingLift, 0.0f};
  ring->speed = kRingSpeed;
  ring->speedAccel = kHalfBrake * ring->speed / static_cast<float>(ring->duration);
  ring->top = values.size2;
  ring->bottom = values.maxSize;
  ring->height = values.height;
  ring->heightSpeed = values.heightSpeed;
  ring->heightAccel = values.heightAccel;
  ring->fadeOutFrame = ring->duration - ring->duration / values.fadeShare;
  ring->texture = kessteps::TextureNamed(values.texture);
}

// The launch and the place of a splinter (the coin when it falls): null when the launch failed.
HitSplinter* LaunchSplinter(CKesEffect& effect, bool falls, int32_t facing) {
  effect.m_prim = nullptr;
  HitSplinter* splinter = HitSplinters.Launch(effect);
  if (!splinter) return nullptr;
  const int32_t turn = falls ? kSideSplinterTurn : kSplinterTurn;
  const float yaw = static_cast<float>(kessteps::R(kSplinterSpread) + facing + turn);
  const float tilt = static_cast<float>(kessteps::R(kSplinterTiltRange) - kSplinterTiltHalf);
  CMatrix aim;
  aim.MakeYRotation(kessteps::Radians(yaw));
  aim.RotateX(kessteps::Radians(tilt));
  const float reach = static_cast<float>(kessteps::R(kSplinterReachRange) + kSplinterReachBase);
  splinter->relPos = aim.Transform({0.0f, 0.0f, reach});
  splinter->relPos.y += kSplinterLift;
  // The coin flies level: its tilt only aims its start.
  if (falls) aim.MakeYRotation(kessteps::Radians(yaw));
  splinter->axis = {aim.m20, aim.m21, aim.m22};
  splinter->falls = falls;
  return splinter;
}

void EndSplinter(HitSplinter& splinter, bool chip, PrimSpriteLookup& sprite) {
  if (chip) splinter.red = splinter.green = splinter.blue = kChipShade;
  splinter.fadeOutFrame = 0;
  sprite.Give(splinter.sprites);
  StartSpriteTrail(splinter);
}

void LaunchSplinters(CKesEffect& effect, const SplinterValues& values, int32_t facing) {
  // A burst's splinters all draw the one sprite.
  PrimSpriteLookup sprite(kParticle1Spr, kParticle1Act);
  for (int32_t i = 0; i < values.count; ++i) {
    HitSplinter* splinter = LaunchSplinter(effect, false, facing);
    if (!splinter) continue;
    splinter->speed = Hundredths(values.speedRange, values.speedBase);
    splinter->duration = kessteps::R(kSplinterLifeRange) + kSplinterLifeBase;
    splinter->speedAccel = kHalfBrake * splinter->speed / static_cast<float>(splinter->duration);
    splinter->scale = Hundredths(kSplinterScaleRange, kSplinterScaleBase);
    if (values.shrinks) splinter->scaleSpeed = -splinter->scale / static_cast<float>(splinter->duration);
    EndSplinter(*splinter, values.chips, sprite);
  }
  for (int32_t i = 0; i < values.sideCount; ++i) {
    HitSplinter* splinter = LaunchSplinter(effect, true, facing);
    if (!splinter) continue;
    splinter->duration = kessteps::R(kSplinterLifeRange) + kSplinterLifeBase;
    const float life = static_cast<float>(splinter->duration);
    splinter->speed = Hundredths(kSideSpeedRange, kSideSpeedBase);
    splinter->speedAccel = kHalfBrake * splinter->speed / life;
    splinter->vSpeed = -Hundredths(kSideFallRange, kSideFallBase);
    splinter->vAccel = kSideFallBrake * splinter->vSpeed / life;
    splinter->scale = Hundredths(kSplinterScaleRange, kSplinterScaleBase);
    EndSplinter(*splinter, values.chips, sprite);
  }
}

// A new flare of the effect, which becomes the script's current launch (no primitive a message
// could reach): null without a world.
ScreenFlare* LaunchFlare(CKesEffect& effect) {
  effect.m_prim = nullptr;
  return ScreenFlares.Launch(effect);
}

void LaunchFlarePair(CKesEffect& effect, const FlarePairValues& values) {
  const int32_t turn = kessteps::R(kPairSpinRange);
  for (const int32_t angle : {turn, turn + kPairTurn}) {
    ScreenFlare* flare = LaunchFlare(effect);
    if (!flare) continue;
    flare->angle3 = static_cast<float>(angle);
    flare->duration = kPairLife;
    const float life = static_cast<float>(flare->duration);
    flare->relPos.y = kPairLift;
    flare->angle3Speed = kPairSpin;
    flare->angle3Accel = flare->angle3Speed / life / kPairSpinBrake;
    flare->width = static_cast<float>(kessteps::R(values.widthRange) + values.widthBase);
    flare->height = static_cast<float>(kessteps::R(values.heightRange) + values.heightBase);
    flare->widthSpeed = -flare->width / life;
    flare->heightSpeed = values.heightSpeed;
    flare->heightAccel = values.heightAccel;
    flare->fadeOutFrame = flare->duration - flare->duration / 2;
    flare->texture = kessteps::TextureNamed(kStarOddTexture);
  }
}

bool HitSparks(CKesEffect& effect, const HitSparkRow& row) {
  if (row.anchor) kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  const CRenderObject* master = effect.GetMaster();
  if (!master) return true;
  if (row.sound) effect.SoundCue(row.sound, 0.0f);
  const int32_t facing = kessteps::FacingAngle(*master);
  for (int32_t i = 0; i < row.ringCount; ++i) LaunchRing(effect, row.rings[i], facing);
  if (row.minimalStops && kessteps::MinimalEffects()) return true;
  LaunchSplinters(effect, row.splinters, facing);
  for (int32_t i = 0; i < row.flarePairs; ++i) LaunchFlarePair(effect, row.flares);
  return true;
}

// Eight flares burst in a star around the struck object's projection; a tint makes them blue.
void LaunchStarFlare(CKesEffect& effect, int32_t i, bool tinted) {
  ScreenFlare* flare = LaunchFlare(effect);
  if (!flare) return;
  const int32_t theta = kStarStep * i;
  flare->standsOnPos = true;
  flare->duration = kessteps::R(kStarLifeRange) + kStarLifeBase;
  const float life = static_cast<float>(flare->duration);
  flare->angle = flare->angle3 = static_cast<float>(kessteps::R(kStarSpread) + theta - kStarHalfSpread);
  flare->speed = static_cast<float>(kessteps::R(kStarSpeedRange) + kStarSpeedBase) / kTenth;
  flare->speedAccel = kHalfBrake * flare->speed / life;
  flare->width = static_cast<float>(kessteps::R(kStarWidthRange) + kStarWidthBase);
  flare->height = static_cast<float>(kessteps::R(kStarHeightRange) + kStarHeightBase);
  flare->widthSpeed = -flare->width / life;
  flare->heightSpeed = kStarHeightSpeed;
  flare->heightAccel = kStarHeightAccel;
  const float near = static_cast<float>(kessteps::R(kStarNearRange));
  flare->relPos.x = DegreeSin(theta) * near;
  flare->relPos.y = -DegreeCos(theta) * near + kStarLift;
  if (tinted) flare->red = flare->green = kStarTint;
  flare->alpha = 0;
  flare->alphaSpeed = kPrimRecordMaxAlpha * kStarAlphaShare;
  flare->texture = kessteps::TextureNamed(i % 2 == 0 ? kStarEvenTexture : kStarOddTexture);
}

bool StarFlares(CKesEffect& effect, bool tinted) {
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kStarWave, 0.0f);
  for (int32_t i = 0; i < kStarFlares; ++i) LaunchStarFlare(effect, i, tinted);
  return true;
}

// A warning burst: the tinted star, then three short shakes while its animation runs.
bool WarningBurst(CKesEffect& effect) {
  if (effect.m_frame == 0) StarFlares(effect, true);
  for (const int32_t frame : kWarningShakes) {
    if (effect.m_frame == frame) kessteps::CameraShake(1);
  }
  return kessteps::AnimationStep(effect);
}

// Beats on the master every ten frames from 20 to 60; the star itself belongs to frame 0 only.
bool NapalmBeats(CKesEffect& effect) {
  if (effect.InFrames(kBeatFirst, kBeatLast) && effect.m_frame % kBeatStep == 0) {
    effect.FollowMaster();
    effect.SoundCue(kBeatWave, 0.0f);
    kessteps::ScreenAnchor(effect);
  }
  return true;
}

template <const HitSparkRow& kRow>
bool HitSparksOf(CKesEffect& effect, const BuilderArgs&) {
  return HitSparks(effect, kRow);
}

bool ScriptForId1(CKesEffect& effect, const BuilderArgs& args) { return StarFlares(effect, args.Int(0) != 0); }

}  // namespace hitsparks
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId0, hitsparks::HitSparksOf<hitsparks::kId0>);
REGISTER_SCRIPT_BUILDER(ScriptForId1, hitsparks::ScriptForId1);
REGISTER_SCRIPT_BUILDER(ScriptForId2, hitsparks::HitSparksOf<hitsparks::kId2>);
REGISTER_SCRIPT_BUILDER(ScriptForId3, hitsparks::HitSparksOf<hitsparks::kId3>);
REGISTER_SCRIPT_BUILDER(ScriptForId4, hitsparks::HitSparksOf<hitsparks::kId4>);
REGISTER_SCRIPT_BUILDER(ScriptForId5, hitsparks::HitSparksOf<hitsparks::kId5>);
REGISTER_SCRIPT_BUILDER(ScriptForId180, hitsparks::HitSparksOf<hitsparks::kId180>);
REGISTER_FRAME_SCRIPT(183, hitsparks::WarningBurst);
REGISTER_FRAME_SCRIPT(401, hitsparks::NapalmBeats);
