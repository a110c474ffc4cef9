// Flat rings, expanding circles and standing walls of light around the master: the blue ring pair,
// the turning rings, the triple ring, the explosion ring, the glass wall, the square cages and the
// rising light sheet with its variants. Each lays its primitives on one or two fixed frames.
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace ringwalls {

constexpr int32_t kGroundRingType = 12;
constexpr int32_t kRingType = 13;
constexpr int32_t kBlastType = 14;
constexpr int32_t kWallType = 15;
constexpr float kUpright = 90.0f;
constexpr int32_t kGroundRenderFlags = 0x200;
constexpr float kHalfBrake = -0.5f;
constexpr const char* kRingBlue = "effect\\ring_blue.tga";
constexpr const char* kRingYellow = "effect\\ring_yellow.tga";

// The blue ring pair: a slow-turning band and a quick arc that rises out of it.
struct RingValues {
  float speedAccel, angleSpeed, arcAngle;
  float size2, size2Speed, maxSize;
  float height, heightSpeed;
  bool heightBrakes;  // the height accel stops the rise twice over the life
  float alpha, maxAlpha, alphaSpeed;
  int32_t fadeShare;
};
constexpr int32_t kPairLife = 55;
constexpr float kDefaultArc = 36.0f;
constexpr float kPairRiseBrake = -2.0f;
constexpr RingValues kPairRings[] = {
    {-0.00007f, -10.0f, kDefaultArc, 6.0f, 0.08f, 5.0f, 6.5f, -0.1f, false, 5.0f, 245.0f, 10.0f, 5},
    {0.0f, 10.0f, 45.0f, 4.5f, 0.0f, 4.5f, 0.0f, 2.5f, true, 160.0f, 254.0f, 0.0f, 3},
};

bool ScriptForId6(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  for (const RingValues& v : kPairRings) {
    CEffectPrim* prim = kessteps::Launch(effect, kRingType);
    if (!prim) continue;
    prim->m_duration = kPairLife;
    kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
    prim->m_speedAccel = v.speedAccel;
    prim->m_angleSpeed = v.angleSpeed;
    prim->m_arcAngle = v.arcAngle;
    prim->m_size2 = v.size2;
    prim->m_size2Speed = v.size2Speed;
    prim->m_maxSize = v.maxSize;
    prim->m_height = v.height;
    prim->m_heightSpeed = v.heightSpeed;
    if (v.heightBrakes) prim->m_heightAccel = kPairRiseBrake * prim->m_heightSpeed / kessteps::Life(prim->m_duration);
    prim->m_alpha = v.alpha;
    prim->m_maxAlpha = v.maxAlpha;
    prim->m_alphaSpeed = v.alphaSpeed;
    prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / v.fadeShare;
    kessteps::Texture(*prim, kRingBlue);
  }
  return true;
}

// The turning rings: one on frame 0 and a shorter, fainter one turned further on frame 5, over a
// widening yellow ground ring.
constexpr int32_t kTurningFrames[] = {0, 5};
constexpr int32_t kTurningLife = 20;
constexpr int32_t kTurningTurn = 20;
constexpr float kTurningSize2 = 8.0f, kTurningMaxSize = 3.0f;
constexpr float kTurningGrowth = 0.5f, kTurningGrowthBrake = -0.03f;
constexpr float kTurningHeight = 3.5f;
constexpr float kTurningAlpha = 240.0f;
constexpr float kTurningFaint = 7.0f;
constexpr int32_t kTurningFadeShare = 2;
constexpr int32_t kGroundLife = 50;
constexpr float kGroundRadius = 8.0f;
constexpr float kGroundRadiusSpeed = 0.7f;
constexpr float kGroundRadiusFrames = 30.0f;
constexpr float kGroundMaxSize = 5.0f;
constexpr int32_t kGroundChangeFrame = 20;
constexpr float kGroundLateGrowth = 0.08f;
constexpr float kGroundAlpha = 45.0f;
constexpr int32_t kGroundFadeOut = 35;

void LaunchTurningRing(CKesEffect& effect, int32_t facing) {
  CEffectPrim* prim = kessteps::Launch(effect, kRingType);
  if (!prim) return;
  prim->m_duration = kTurningLife - effect.m_frame;
  prim->m_angle = static_cast<float>(facing + kTurningTurn * effect.m_frame);
  kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
  prim->m_size2 = kTurningSize2;
  prim->m_size2Speed = kTurningGrowth;
  prim->m_size2Accel = kTurningGrowthBrake;
  prim->m_maxSize = kTurningMaxSize;
  prim->m_maxSizeSpeed = kTurningGrowth;
  prim->m_maxSizeAccel = kTurningGrowthBrake;
  prim->m_height = kTurningHeight;
  prim->m_alpha = kTurningAlpha - kTurningFaint * static_cast<float>(effect.m_frame);
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / kTurningFadeShare;
  kessteps::Texture(*prim, kRingBlue);
}

void LaunchWideningGround(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kGroundRingType);
  if (!prim) return;
  prim->m_duration = kGroundLife;
  prim->m_renderFlags |= kGroundRenderFlags;
  prim->m_angle2 = kUpright;
  prim->m_radius = kGroundRadius;
  prim->m_radiusSpeed = kGroundRadiusSpeed;
  prim->m_radiusAccel = -prim->m_radiusSpeed / kGroundRadiusFrames;
  prim->m_maxSize = kGroundMaxSize;
  prim->m_changeFrame = kGroundChangeFrame;
  prim->m_pendingSpeed = kGroundLateGrowth;
  prim->m_pendingSpeedAccel = 0.0f;
  prim->m_alpha = kGroundAlpha;
  prim->m_fadeOutFrame = kGroundFadeOut;
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, kRingYellow);
}

bool ScriptForId73(CKesEffect& effect, const BuilderArgs&) {
  const CRenderObject* master = effect.GetMaster();
  if (!master) return true;
  for (const int32_t frame : kTurningFrames) {
    if (effect.m_frame == frame) LaunchTurningRing(effect, kessteps::FacingAngle(*master));
  }
  if (effect.m_frame == 0) LaunchWideningGround(effect);
  return true;
}

// The triple ring: three turning bands stacked over the master, red or white.
constexpr int32_t kTripleRings = 3;
constexpr float kTripleSpin = -3.0f;
constexpr float kTripleSize2Base = 3.0f;
constexpr float kTripleMaxSizeBase = 1.5f;
constexpr float kTripleTilt = -0.5f;
constexpr float kTripleAlpha = 240.0f;
constexpr const char* kTripleRed = "effect\\magic_red.tga";
constexpr const char* kTripleWhite = "effect\\ring_white.tga";

// 27.5, 15.5 and 7.5 for the rings 1 to 3.
float TripleHeight(int32_t i) {
  constexpr int32_t kTop = 8, kStep = 2, kSpan = 5;
  constexpr float kLift = 3.5f;
  return static_cast<float>((kTop - kStep * i) * (kSpan - i)) + kLift;
}

bool ScriptForId138(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  for (int32_t i = 1; i <= kTripleRings; ++i) {
    CEffectPrim* prim = kessteps::Launch(effect, kRingType);
    if (!prim) continue;
    prim->m_duration = effect.GetDuration();
    prim->m_angleSpeed = kTripleSpin;
    prim->m_size2 = static_cast<float>(i) + kTripleSize2Base;
    prim->m_maxSize = static_cast<float>(i) + kTripleMaxSizeBase;
    prim->m_height = TripleHeight(i);
    prim->m_angle3Speed = kTripleTilt;
    prim->m_alpha = kTripleAlpha;
    kessteps::Texture(*prim, args.Int(0) != 0 ? kTripleWhite : kTripleRed);
  }
  return true;
}

// The white triple ring and three rings of the shared routine beside it.
constexpr int32_t kWhiteRingCalls = 3;
constexpr int32_t kWhiteRingKind = 11;

bool WhiteTripleRing(CKesEffect& effect) {
  BuilderArgs white;
  white.count = 1;
  white.arg[0] = {BuilderArgKind::kInt, 1, 1.0f, nullptr};
  ScriptForId138(effect, white);
  BuilderArgs ring;
  ring.count = 2;
  ring.arg[0] = {BuilderArgKind::kTexture, 0, 0.0f, kTripleWhite};
  ring.arg[1] = {BuilderArgKind::kInt, kWhiteRingKind, static_cast<float>(kWhiteRingKind), nullptr};
  effect.CallBuilderTimes(kWhiteRingCalls, "ScriptForId718", ring);
  return true;
}

// The explosion ring: a yellow ground ring and a blast, twice; the effect ends by frame 300.
constexpr int32_t kBlastFrames[] = {7, 20};
constexpr int32_t kBlastLife = 20;
constexpr float kBlastGroundAlpha = 180.0f;
constexpr float kBlastGroundSpeed = 1.75f;
constexpr float kBlastGroundMaxSize = 5.0f;
constexpr float kBlastGroundFadeIn = 15.0f;
constexpr int32_t kBlastFadeOut = 15;
constexpr float kBlastSpeed = 1.35f;
constexpr float kBlastSpin = 3.0f;
constexpr float kBlastAlpha = 240.0f;
constexpr float kBlastFadeIn = 7.0f;
constexpr int32_t kBlastLast = 300;
constexpr const char* kBlastWave = "effect\\EF_MagnumBreak.wav";
// "effect\대폭발.tga".
constexpr const char* kBlastTexture = "effect\\\xb4\xeb\xc6\xf8\xb9\xdf.tga";

void LaunchExplosionRing(CKesEffect& effect) {
  effect.SoundCue(kBlastWave, 0.0f);
  if (CEffectPrim* ring = kessteps::Launch(effect, kGroundRingType)) {
    ring->m_duration = kBlastLife;
    ring->m_renderFlags |= kGroundRenderFlags;
    ring->m_maxAlpha = kBlastGroundAlpha;
    ring->m_angle2 = kUpright;
    ring->m_radiusSpeed = kBlastGroundSpeed;
    ring->m_radiusAccel = kHalfBrake * ring->m_radiusSpeed / kessteps::Life(ring->m_duration);
    ring->m_maxSize = kBlastGroundMaxSize;
    kessteps::FadeIn(*ring, kBlastGroundFadeIn);
    ring->m_fadeOutFrame = ring->m_duration - kBlastFadeOut;
    kessteps::Segments(*ring);
    kessteps::Texture(*ring, kRingYellow);
  }
  if (CEffectPrim* blast = kessteps::Launch(effect, kBlastType)) {
    blast->m_duration = kBlastLife;
    blast->m_radiusSpeed = kBlastSpeed;
    blast->m_radiusAccel = kHalfBrake * blast->m_radiusSpeed / kessteps::Life(blast->m_duration);
    blast->m_angleSpeed = kBlastSpin;
    kessteps::FadeInOut(*blast, kBlastAlpha, kBlastFadeIn, kBlastFadeOut);
    kessteps::Texture(*blast, kBlastTexture);
  }
}

bool ScriptForId170(CKesEffect& effect, const BuilderArgs&) {
  for (const int32_t frame : kBlastFrames) {
    if (effect.m_frame == frame) LaunchExplosionRing(effect);
  }
  if (effect.m_frame >= kBlastLast) return false;
  kessteps::AnimationStep(effect);
  return true;
}

// The cages: two pairs of wall pieces square around the master, turned by its facing.
struct CageValues {
  float dA, dB;
  float widthA, widthB;
  float height;
  int32_t duration;  // 0: the effect's
  bool fadesIn;      // from 0 over six frames, or standing at the alpha at once
  int32_t fadeOut;   // frames before the end
  const char* texture;
};
constexpr uint32_t kWallFlags = 0x28;
constexpr int32_t kWallFlipPeriod = 50;
constexpr float kWallRise = 0.25f;
constexpr float kWallAlpha = 180.0f;
constexpr float kWallFadeIn = 6.0f;
constexpr int32_t kCageLife = 9999;
constexpr CageValues kGreenCage{2.5f, 2.5f, 2.5f, 2.5f, 15.0f, kCageLife, false, 35, "effect\\magic_green.tga"};
constexpr CageValues kVioletCage{5.0f, 5.0f, 5.0f, 5.0f, 15.0f, kCageLife, true, 35, "effect\\magic_violet.tga"};
constexpr CageValues kGlassWall{2.6f, 3.0f, 3.0f, 2.6f, 40.0f, 0, true, 6, kRingBlue};
constexpr const char* kGlassWave = "effect\\EF_GlassWall.wav";

void DressWall(CKesEffect& effect, CEffectPrim& prim, const CageValues& v, float width) {
  prim.m_flags = kWallFlags;
  prim.m_flipPeriod = kWallFlipPeriod;
  prim.m_duration = v.duration > 0 ? v.duration : effect.GetDuration();
  prim.m_width = width;
  prim.m_height = v.height;
  prim.m_heightSpeed = kWallRise;
  if (v.fadesIn) {
    prim.m_maxAlpha = kWallAlpha;
    kessteps::FadeIn(prim, kWallFadeIn);
  } else {
    prim.m_alpha = kWallAlpha;
  }
  prim.m_fadeOutFrame = prim.m_duration - v.fadeOut;
  kessteps::Texture(prim, v.texture);
}

void LaunchCage(CKesEffect& effect, const CageValues& v) {
  const CRenderObject* master = effect.GetMaster();
  if (!master) return;
  const int32_t facing = kessteps::FacingAngle(*master);
  CMatrix local;
  local.MakeYRotation(DegreeRadians(facing));
  constexpr float kSides[] = {1.0f, -1.0f};
  for (const float k : kSides) {
    if (CEffectPrim* a = kessteps::Launch(effect, kWallType)) {
      a->m_relPos = local.Transform({0.0f, 0.0f, k * v.dA});
      a->m_angle = static_cast<float>(facing) + kUpright;
      DressWall(effect, *a, v, v.widthA);
    }
    if (CEffectPrim* b = kessteps::Launch(effect, kWallType)) {
      b->m_relPos = local.Transform({k * v.dB, 0.0f, 0.0f});
      b->m_angle = static_cast<float>(facing);
      DressWall(effect, *b, v, v.widthB);
    }
  }
}

template <const CageValues& kCage>
bool Cage(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.SetDuration(kCageLife);
  LaunchCage(effect, kCage);
  return true;
}

bool ScriptForId13(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) {
    effect.SoundCue(kGlassWave, 0.0f);
    LaunchCage(effect, kGlassWall);
  }
  kessteps::AnimationStep(effect);
  return effect.m_frame != effect.GetDuration();
}

// The rising light sheet; its variants differ in sound, colour and how soon it slows and fades.
struct SheetVariant {
  const char* wave;
  int32_t red, green, blue;
  bool early;  // change frame 10 and fade-out 30, or 17 and 40
};
constexpr SheetVariant kSheetVariants[] = {
    {"effect\\hunter_detecting.wav", 255, 255, 255, false},
    {nullptr, 255, 255, 255, false},
    {"effect\\priest_benedictio.wav", 255, 255, 255, false},
    {nullptr, 255, 255, 255, true},
    {"effect\\cru_grand cross.wav", 255, 140, 140, false},
    {"effect\\ANALYZE.wav", 210, 250, 210, false},
    {nullptr, 10, 10, 10, true},
    {nullptr, 250, 210, 140, false},
    {nullptr, 140, 255, 140, false},
};
// A variant past the list is white and silent, as variant 1 is.
constexpr int32_t kSilentWhiteVariant = 1;
constexpr int32_t kSheetLife = 57;
constexpr float kSheetGrowth = 1.5f;
constexpr float kSheetGrowthFrames = 14.0f;
constexpr float kSheetRise = -0.5f;
constexpr float kSheetTurn = 90.0f;
constexpr int32_t kSheetEarlyChange = 10, kSheetEarlyFade = 30;
constexpr int32_t kSheetChange = 17, kSheetFade = 40;
constexpr float kSheetLateGrowth = 0.1f;
constexpr float kSheetLateFrames = 30.0f;
constexpr float kSheetLift = -5.0f;
constexpr const char* kSheetTexture = "effect\\fashasha.tga";

const SheetVariant& SheetVariantOf(int32_t variant) {
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kSheetVariants) / sizeof(kSheetVariants[0]));
  return kSheetVariants[variant >= 0 && variant < kCount ? variant : kSilentWhiteVariant];
}

bool ScriptForId119(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  const SheetVariant& v = SheetVariantOf(args.Int(0));
  if (v.wave) effect.SoundCue(v.wave, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kWallType);
  if (!prim) return true;
  prim->m_duration = kSheetLife;
  prim->m_widthSpeed = prim->m_heightSpeed = kSheetGrowth;
  prim->m_widthAccel = prim->m_widthSpeed / kSheetGrowthFrames;
  prim->m_heightAccel = prim->m_heightSpeed / kSheetGrowthFrames;
  prim->m_velocity = {0.0f, kSheetRise, 0.0f};
  prim->m_angle3 = kSheetTurn;
  prim->m_changeFrame = v.early ? kSheetEarlyChange : kSheetChange;
  prim->m_fadeOutFrame = v.early ? kSheetEarlyFade : kSheetFade;
  prim->m_red = v.red;
  prim->m_green = v.green;
  prim->m_blue = v.blue;
  prim->m_pendingWidthSpeed = prim->m_pendingHeightSpeed = kSheetLateGrowth;
  prim->m_pendingWidthAccel = prim->m_pendingWidthSpeed / kSheetLateFrames;
  prim->m_pendingHeightAccel = prim->m_pendingHeightSpeed / kSheetLateFrames;
  prim->m_relPos.y = kSheetLift;
  kessteps::Texture(*prim, kSheetTexture);
  return true;
}

BuilderArgs SheetArgs(int32_t variant) {
  BuilderArgs args;
  args.count = 1;
  args.arg[0] = {BuilderArgKind::kInt, variant, static_cast<float>(variant), nullptr};
  return args;
}

// The sheets whose ids add steps of their own around the sheet.
constexpr int32_t kIgnitionVariant = 7;
constexpr int32_t kExecrateVariant = 8;
constexpr int32_t kExecrateWaveFrame = 1;
constexpr const char* kExecrateWave = "effect\\wl_siennaexecrate.wav";
constexpr int32_t kAnalyzeVariant = 5;
constexpr int32_t kAnalyzeBlinkFirst = 10, kAnalyzeBlinkLast = 90;
constexpr int32_t kAnalyzeWhite = 250;
constexpr int32_t kAnalyzeMarkKind = 21;
constexpr const char* kAnalyzeMarkTexture = "effect\\target3.bmp";
constexpr int32_t kShadowVariant = 6;
constexpr int32_t kShadowBlinkFirst = 6, kShadowBlinkLast = 60;
constexpr int32_t kShadowWhite = 255;
constexpr int32_t kShadowLockRed = 255, kShadowLockGreen = 128, kShadowLockBlue = 255;
constexpr uint32_t kShadowStatusBit = 0x1;

bool IgnitionSheet(CKesEffect& effect) {
  ScriptForId119(effect, SheetArgs(kIgnitionVariant));
  kessteps::AnimationStep(effect);
  return true;
}

bool ExecrateSheet(CKesEffect& effect) {
  if (effect.m_frame == kExecrateWaveFrame) effect.SoundCue(kExecrateWave, 0.0f);
  return ScriptForId119(effect, SheetArgs(kExecrateVariant));
}

bool AnalyzeSheet(CKesEffect& effect) {
  effect.BlinkMaster(kAnalyzeBlinkFirst, kAnalyzeBlinkLast, kAnalyzeWhite, kAnalyzeWhite, kAnalyzeWhite, false);
  ScriptForId119(effect, SheetArgs(kAnalyzeVariant));
  BuilderArgs mark;
  mark.count = 2;
  mark.arg[0] = {BuilderArgKind::kTexture, 0, 0.0f, kAnalyzeMarkTexture};
  mark.arg[1] = {BuilderArgKind::kInt, kAnalyzeMarkKind, static_cast<float>(kAnalyzeMarkKind), nullptr};
  return CallBuilder(effect, "ScriptForId348", mark);
}

// The dark sheet: the master flickers black and white, then a marked player character stays pink.
bool ShadowSheet(CKesEffect& effect) {
  if (effect.InFrames(kShadowBlinkFirst, kShadowBlinkLast)) {
    const int32_t shade = effect.OddFrame() ? kShadowWhite : 0;
    effect.TintMaster(shade, shade, shade);
  } else if (effect.m_frame > kShadowBlinkLast) {
    CRenderObject* master = effect.GetMaster();
    const EffectActor actor = EffectActor::Of(master);
    if (actor && master->m_isCharacter != 0 && (actor.Option() & kShadowStatusBit) != 0) {
      master->m_isColorLocked = 1;
      effect.TintMaster(kShadowLockRed, kShadowLockGreen, kShadowLockBlue);
    }
  }
  return ScriptForId119(effect, SheetArgs(kShadowVariant));
}

}  // namespace ringwalls
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId6, ringwalls::ScriptForId6);
REGISTER_SCRIPT_BUILDER(ScriptForId73, ringwalls::ScriptForId73);
REGISTER_SCRIPT_BUILDER(ScriptForId138, ringwalls::ScriptForId138);
REGISTER_SCRIPT_BUILDER(ScriptForId170, ringwalls::ScriptForId170);
REGISTER_SCRIPT_BUILDER(ScriptForId13, ringwalls::ScriptForId13);
REGISTER_SCRIPT_BUILDER(ScriptForId137, ringwalls::Cage<ringwalls::kGreenCage>);
REGISTER_SCRIPT_BUILDER(ScriptForId114, ringwalls::Cage<ringwalls::kVioletCage>);
REGISTER_SCRIPT_BUILDER(ScriptForId119, ringwalls::ScriptForId119);
REGISTER_FRAME_SCRIPT(718, ringwalls::WhiteTripleRing);
REGISTER_FRAME_SCRIPT(722, ringwalls::IgnitionSheet);
REGISTER_FRAME_SCRIPT(724, ringwalls::ExecrateSheet);
REGISTER_FRAME_SCRIPT(786, ringwalls::AnalyzeSheet);
REGISTER_FRAME_SCRIPT(812, ringwalls::ShadowSheet);
