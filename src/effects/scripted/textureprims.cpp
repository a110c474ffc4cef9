// The textured-primitive scripts of the main table: portal columns (34, 35), a fire ring and a
// stone ring on the screen (50, 121), a great blast (63), water and fire quads (116, 118), a
// yellow ring that renews itself (140), markers on the ground (159, 160) and a curse mark (196).
// Each launches its primitives and sets their fields; the primitives then run by themselves.
#include <algorithm>
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace textureprims {

constexpr int32_t kScreenRingType = 0;
constexpr int32_t kStoneRingType = 4;
constexpr int32_t kFlatRingType = 12;
constexpr int32_t kColumnType = 13;
constexpr int32_t kBlastType = 14;
constexpr int32_t kQuadType = 15;

constexpr const char* kBlueRing = "effect\\ring_blue.tga";
constexpr const char* kYellowRing = "effect\\ring_yellow.tga";

// d less d / 2 (and a tenth), truncated toward zero as the fields' integers are.
int32_t LessHalf(int32_t d) { return d - d / 2; }
int32_t LessTenth(int32_t d) { return d - d / 10; }

bool Portal(CKesEffect& effect) {
  constexpr uint32_t kColumnFlag = 0x1;
  constexpr int32_t kLife = 60;
  constexpr float kSize = 4.0f, kRise = 5.0f, kRiseAccel = 0.25f, kTurn = 2.0f;
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_Teleportation.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kColumnType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_flags |= kColumnFlag;
  prim->m_size2 = kSize;
  prim->m_maxSize = kSize;
  prim->m_heightSpeed = kRise;
  prim->m_heightAccel = kRiseAccel;
  prim->m_angleSpeed = kTurn;
  prim->m_fadeOutFrame = 0;
  kessteps::Texture(*prim, kBlueRing);
  return true;
}

bool ReadyPortal(CKesEffect& effect) {
  constexpr int32_t kEvery = 14, kLife = 30;
  constexpr float kLift = -1.0f, kSize = 8.0f, kTilt = 90.0f, kWiden = 1.0f, kBrake = -0.5f;
  if (!effect.EveryNth(kEvery)) return true;
  effect.SoundCue("effect\\EF_ReadyPortal.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kFlatRingType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_relPos.y = kLift;
  prim->m_maxSize = kSize;
  prim->m_angle2 = kTilt;
  kessteps::Tilt(*prim, prim->m_angle2);
  prim->m_radiusSpeed = kWiden;
  prim->m_radiusAccel = prim->m_radiusSpeed / static_cast<float>(prim->m_duration) * kBrake;
  prim->m_fadeOutFrame = LessHalf(prim->m_duration);
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, kBlueRing);
  return true;
}

bool FireRing(CKesEffect& effect) {
  constexpr int32_t kLife = 30, kTurnRange = 360;
  constexpr float kLift = -20.0f, kSize = 10.0f, kGrow = 5.7f, kTurn = -18.0f, kBrake = -2.5f;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kScreenRingType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_relPos.y = kLift;
  prim->m_width = kSize;
  prim->m_height = kSize;
  prim->m_widthSpeed = kGrow;
  prim->m_heightSpeed = kGrow;
  prim->m_angle3 = static_cast<float>(kessteps::R(kTurnRange));
  prim->m_angle3Speed = kTurn;
  prim->m_angle3Accel = prim->m_angle3Speed / static_cast<float>(prim->m_duration) / kBrake;
  prim->m_fadeOutFrame = LessHalf(prim->m_duration);
  kessteps::Texture(*prim, "effect\\FireRing.tga");
  prim->m_layers[0].active = 0;
  return true;
}

bool GreatBlast(CKesEffect& effect) {
  constexpr int32_t kLife = 250;
  constexpr float kRadius = 13.5f, kLift = -10.0f, kTurn = 2.0f, kAlpha = 100.0f;
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kBlastType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_radius = kRadius;
  prim->m_relPos.y = kLift;
  prim->m_angle = kTurn;
  prim->m_alpha = kAlpha;
  kessteps::Texture(*prim, "effect\\\xb4\xeb\xc6\xf8\xb9\xdf.tga");  // effect\대폭발.tga
  return true;
}

// The rising quad of ids 116 and 118: it climbs 25 units over the effect's life.
CEffectPrim* RisingQuad(CKesEffect& effect, const char* cue) {
  constexpr uint32_t kQuadFlags = 0x40, kQuadFollows = 0x100;
  constexpr int32_t kQuadAdditive = 0x2;
  constexpr float kSize = 3.5f, kClimb = 25.0f, kLift = -5.0f;
  effect.SoundCue(cue, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return nullptr;
  prim->m_duration = effect.GetDuration();
  prim->m_flags = kQuadFlags;
  prim->m_flags |= kQuadFollows;
  prim->m_renderFlags |= kQuadAdditive;
  prim->m_width = kSize;
  prim->m_height = kSize;
  // A duration of 0 would divide by zero: the quad then stands still.
  prim->m_velocity.y = prim->m_duration > 0 ? -(kClimb / static_cast<float>(prim->m_duration)) : 0.0f;
  prim->m_relPos.y = kLift;
  return prim;
}

bool WaterOut(CKesEffect& effect) {
  constexpr int32_t kDelay = 5;
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = RisingQuad(effect, "effect\\wizard_waterball_chulung.wav");
  if (!prim) return true;
  prim->m_loop = 1;
  prim->m_frameDelay = kDelay;
  kessteps::Textures(*prim, {"effect\\water_out_a.bmp", "effect\\water_out_b.bmp", "effect\\water_out_c.bmp"});
  return true;
}

bool FireIvy(CKesEffect& effect) {
  if (effect.m_frame != 0) return true;
  if (CEffectPrim* prim = RisingQuad(effect, "effect\\wizard_fire_ivy.wav")) {
    kessteps::Texture(*prim, "effect\\fire_ivy.bmp");
  }
  return true;
}

bool StoneCurse(CKesEffect& effect) {
  constexpr int32_t kSlowFrames = 40;
  constexpr float kLift = -20.0f, kArc = 10.0f, kSize = 10.0f, kWiden = 7.0f, kBrake = -2.0f;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_StoneCurse.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kStoneRingType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_fadeOutFrame = 0;
  prim->m_relPos.y = kLift;
  prim->m_arcAngle = kArc;
  prim->m_maxSize = kSize;
  prim->m_radiusSpeed = kWiden;
  // In floats: a duration a message set near the int's end must not overflow.
  prim->m_radiusAccel =
      prim->m_radiusSpeed / (static_cast<float>(prim->m_duration) + static_cast<float>(kSlowFrames)) * kBrake;
  kessteps::Texture(*prim, "effect\\alpha_center.tga");
  return true;
}

// A ring every 25 frames that shrinks and fades; the first one stands as long as the effect.
bool YellowRings(CKesEffect& effect) {
  constexpr int32_t kEvery = 25, kLife = 60;
  constexpr float kTurn = 1.5f, kTurnAccel = 0.03f, kWide = 10.5f, kShrink = -0.12f, kShrinkBrake = 0.003f;
  constexpr float kSize = 7.5f, kAlpha = 240.0f, kFirstWide = 11.0f;
  if (!effect.EveryNth(kEvery)) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kColumnType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_angleSpeed = kTurn;
  prim->m_angleAccel = kTurnAccel;
  prim->m_size2 = kWide;
  prim->m_maxSizeSpeed = kShrink;
  prim->m_maxSizeAccel = kShrinkBrake;
  prim->m_size2Speed = kShrink;
  prim->m_size2Accel = kShrinkBrake;
  prim->m_maxSize = kSize;
  prim->m_height = kSize;
  prim->m_alpha = kAlpha;
  prim->m_fadeOutFrame = LessHalf(prim->m_duration);
  if (effect.m_frame == 0) {
    prim->m_duration = effect.GetDuration();
    prim->m_maxSizeSpeed = 0;
    prim->m_maxSizeAccel = 0;
    prim->m_angleSpeed = kTurn;
    prim->m_size2 = kFirstWide;
    prim->m_maxSize = kSize;
    prim->m_size2Speed = 0;
    prim->m_size2Accel = 0;
    prim->m_fadeOutFrame = LessTenth(prim->m_duration);
  }
  kessteps::Texture(*prim, kYellowRing);
  return true;
}

// The ground markers: a flat quad launched on the first update and again at frame 9,998 (the
// counter then starts over), so a marker that stays renews its quad before the quad's life ends;
// on every update the effect stands on the ground.
constexpr int32_t kMarkerLife = 9999;
constexpr int32_t kMarkerRenewFrame = 9998;
constexpr float kMarkerFlat = 90.0f, kMarkerSize = 4.0f, kMarkerTurn = 4.5f, kMarkerOverGround = 2.0f;

CEffectPrim* LaunchMarker(CKesEffect& effect) {
  effect.FollowMaster();
  if (effect.m_frame == kMarkerRenewFrame) effect.m_frame = 0;
  if (effect.m_frame != 0) return nullptr;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return nullptr;
  prim->m_duration = kMarkerLife;
  prim->m_angle = 0;
  prim->m_angle3 = kMarkerFlat;
  prim->m_width = kMarkerSize;
  prim->m_height = kMarkerSize;
  return prim;
}

void StandOnGround(CKesEffect& effect) {
  effect.m_pos.y = kessteps::GroundHeight(effect.m_pos.x, effect.m_pos.z) - kMarkerOverGround;
}

// Levels 0 to 10 redden the lock-on from white; level 11 is green.
bool LockOn(CKesEffect& effect) {
  constexpr int32_t kGreenLevel = 11, kTopLevel = 10, kShadeStep = 25, kFull = 250;
  if (CEffectPrim* prim = LaunchMarker(effect)) {
    prim->m_angleSpeed = kMarkerTurn;
    if (effect.m_level == kGreenLevel) {
      prim->m_red = 0;
      prim->m_blue = 0;
      prim->m_green = kFull;
    } else {
      prim->m_red = kFull;
      // The level comes from the server: one past the range shades as its end.
      prim->m_blue = prim->m_green = (kTopLevel - std::clamp(effect.m_level, 0, kTopLevel)) * kShadeStep;
    }
    kessteps::Texture(*prim, "effect\\LockOn128.tga");
  }
  StandOnGround(effect);
  return true;
}

bool PartyMark(CKesEffect& effect) {
  constexpr int32_t kRed = 50, kBlue = 253, kGreen = 50;
  if (CEffectPrim* prim = LaunchMarker(effect)) {
    prim->m_red = kRed;
    prim->m_blue = kBlue;
    prim->m_green = kGreen;
    kessteps::Texture(*prim, "effect\\party.tga");
  }
  StandOnGround(effect);
  return true;
}

bool CurseMark(CKesEffect& effect) {
  constexpr float kLower = 30.0f;
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return true;
  prim->m_duration = kMarkerLife;
  prim->m_angle = 0;
  prim->m_angleSpeed = kMarkerTurn;
  prim->m_relPos.y -= kLower;
  prim->m_width = kMarkerSize;
  prim->m_height = kMarkerSize;
  kessteps::Texture(*prim, "effect\\curse.bmp");
  return true;
}

}  // namespace textureprims
}  // namespace

REGISTER_FRAME_SCRIPT(34, textureprims::Portal);
REGISTER_FRAME_SCRIPT(35, textureprims::ReadyPortal);
REGISTER_FRAME_SCRIPT(50, textureprims::FireRing);
REGISTER_FRAME_SCRIPT(63, textureprims::GreatBlast);
REGISTER_FRAME_SCRIPT(116, textureprims::WaterOut);
REGISTER_FRAME_SCRIPT(118, textureprims::FireIvy);
REGISTER_FRAME_SCRIPT(121, textureprims::StoneCurse);
REGISTER_FRAME_SCRIPT(140, textureprims::YellowRings);
REGISTER_FRAME_SCRIPT(159, textureprims::LockOn);
REGISTER_FRAME_SCRIPT(160, textureprims::PartyMark);
REGISTER_FRAME_SCRIPT(196, textureprims::CurseMark);
