// The screen light bursts over the master: a flat disc that widens or closes (type 4) and a sheaf
// of light wedges sweeping round it (type 3), both standing on the effect's screen anchor, which
// every script refreshes on each update. Id 40 plays its animation and ends with it, 215 ends by
// putting smoke on its master, 128 is a long-lived widening disc, and 82 closes a large disc with
// converging wedges and ends with a growing ring at the master's feet (type 15).
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/scenemessages.h"

namespace {
namespace screenbursts {

constexpr int32_t kWedgeType = 3;
constexpr int32_t kDiscType = 4;
constexpr int32_t kRingQuadType = 15;
constexpr uint32_t kFullDiscFlag = 0x1;
constexpr float kBurstLift = -40.0f;
constexpr float kTenth = 10.0f;
constexpr const char* kDownTexture = "effect\\alpha_down.tga";
constexpr const char* kCentreTexture = "effect\\alpha_center.tga";

int32_t LessThird(int32_t d) { return d - d / 3; }

// One column of the wedge table: how long each wedge lives, how wide, long and fast it is drawn.
struct WedgeKind {
  int32_t count;
  int32_t life;
  int32_t arcBase;
  int32_t lengthRange, lengthBase;
  int32_t speedRange, speedBase;
  float speedUnit;  // a negative unit closes the wedge in
  float mostAlpha;
  bool fades;
  bool aimsAtMaster;  // the wedge holds the master's ground point (period -1)
};

constexpr WedgeKind kCrossWedges{20, 35, 15, 60, 30, 35, 95, kTenth, 200.0f, false, false};
constexpr WedgeKind kSmokeWedges{20, 40, 5, 40, 20, 30, 20, kTenth, 200.0f, true, false};
constexpr WedgeKind kClosingWedges{5, 20, 5, 30, 350, 30, 150, -kTenth, 150.0f, true, true};

void LaunchWedge(CKesEffect& effect, const WedgeKind& kind) {
  constexpr int32_t kTurnRange = 360, kTurnSpeedRange = 60, kTurnSpeedBase = 10, kArcRange = 25;
  constexpr int32_t kHoldsPoint = -1;
  constexpr float kBrake = -1.5f, kFadeInFrames = 10.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kWedgeType);
  if (!prim) return;
  prim->m_duration = kind.life;
  if (kind.aimsAtMaster) {
    prim->m_period = kHoldsPoint;
    if (const CRenderObject* master = effect.GetMaster()) {
      prim->m_velocity.x = master->m_pos.x;
      prim->m_velocity.y = master->m_pos.z;
    }
  }
  prim->m_relPos.y = kBurstLift;
  prim->m_angle = static_cast<float>(kessteps::R(kTurnRange));
  prim->m_angleSpeed = static_cast<float>(kessteps::R(kTurnSpeedRange) + kTurnSpeedBase) / kTenth;
  prim->m_angleAccel = prim->m_angleSpeed / static_cast<float>(prim->m_duration) / kBrake;
  prim->m_arcAngle = static_cast<float>(kessteps::R(kArcRange) + kind.arcBase) / kTenth;
  prim->m_height = static_cast<float>(kessteps::R(kind.lengthRange) + kind.lengthBase);
  prim->m_heightSpeed = static_cast<float>(kessteps::R(kind.speedRange) + kind.speedBase) / kind.speedUnit;
  prim->m_alpha = 0;
  prim->m_maxAlpha = kind.mostAlpha;
  prim->m_alphaSpeed = prim->m_maxAlpha / kFadeInFrames;
  if (kind.fades) prim->m_fadeOutFrame = LessThird(prim->m_duration);
  kessteps::Texture(*prim, "EFFECT\\alpha_center.tga");
}

void LaunchWedges(CKesEffect& effect, const WedgeKind& kind) {
  for (int32_t i = 0; i < kind.count; ++i) LaunchWedge(effect, kind);
}

bool Cross(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kBurstFrame = 30, kLife = 40;
  constexpr float kRadius = 100.0f, kMostAlpha = 170.0f, kFadeInFrames = 6.0f;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == kBurstFrame) {
    effect.SoundCue("effect\\EF_Signum.wav", 0.0f);
    effect.SoundCue("effect\\EF_Bash.wav", 0.0f);
    if (CEffectPrim* prim = kessteps::Launch(effect, kDiscType)) {
      prim->m_duration = kLife;
      prim->m_flags |= kFullDiscFlag;
      prim->m_relPos.y = kBurstLift;
      prim->m_radius = kRadius;
      prim->m_alpha = 0;
      prim->m_maxAlpha = kMostAlpha;
      prim->m_alphaSpeed = prim->m_maxAlpha / kFadeInFrames;
      prim->m_fadeOutFrame = LessThird(prim->m_duration);
      kessteps::Texture(*prim, kDownTexture);
    }
    LaunchWedges(effect, kCrossWedges);
  }
  return kessteps::AnimationStep(effect);
}

bool Smoke(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kSmokeFrame = 35;
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == 0) LaunchWedges(effect, kSmokeWedges);
  if (effect.m_frame == kSmokeFrame) kessteps::MasterMessage(effect, kActorMsgSmoke, 0, 0, 0, 0);
  return true;
}

bool WideningDisc(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kEffectLife = 9999, kLife = 40, kSlowFrames = 40;
  constexpr float kLift = -20.0f, kArc = 10.0f, kSize = 10.0f, kWiden = 7.0f, kBrake = -2.0f;
  if (effect.m_frame == 0) effect.SoundCue("effect\\black_overthrust.wav", 0.0f);
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame != 0) return true;
  effect.SetDuration(kEffectLife);
  effect.SoundCue("effect\\EF_StoneCurse.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kDiscType);
  if (!prim) return true;
  prim->m_duration = kLife;
  prim->m_relPos.y = kLift;
  prim->m_arcAngle = kArc;
  prim->m_maxSize = kSize;
  prim->m_radiusSpeed = kWiden;
  prim->m_radiusAccel = prim->m_radiusSpeed / static_cast<float>(prim->m_duration + kSlowFrames) * kBrake;
  prim->m_fadeOutFrame = 0;
  kessteps::Texture(*prim, kCentreTexture);
  return true;
}

void LaunchClosingDisc(CKesEffect& effect) {
  constexpr int32_t kLife = 20, kFadeFrames = 10;
  constexpr float kRadius = 370.0f, kCloseFrames = 20.0f, kMostAlpha = 130.0f, kFadeInFrames = 6.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kDiscType);
  if (!prim) return;
  prim->m_radius = kRadius;
  prim->m_radiusSpeed = -(prim->m_radius / kCloseFrames);
  prim->m_duration = kLife;
  prim->m_flags |= kFullDiscFlag;
  prim->m_relPos.y = kBurstLift;
  kessteps::FadeInOut(*prim, kMostAlpha, kFadeInFrames, kFadeFrames);
  kessteps::Texture(*prim, kDownTexture);
}

void LaunchFootRing(CKesEffect& effect) {
  constexpr int32_t kLife = 30, kFadeFrames = 10, kChangeFrame = 15;
  constexpr float kFlat = 90.0f, kGrow = 1.5f, kLift = -7.0f, kAlpha = 150.0f, kLaterGrow = 0.5f;
  constexpr float kLaterBrake = -0.0333333f;
  CEffectPrim* prim = kessteps::Launch(effect, kRingQuadType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_angle3 = kFlat;
  prim->m_widthSpeed = kGrow;
  prim->m_heightSpeed = kGrow;
  prim->m_relPos.y = kLift;
  prim->m_widthAccel = prim->m_widthSpeed / kTenth;
  prim->m_heightAccel = prim->m_heightSpeed / kTenth;
  prim->m_alpha = kAlpha;
  prim->m_fadeOutFrame = prim->m_duration - kFadeFrames;
  prim->m_changeFrame = kChangeFrame;
  prim->m_pendingWidthSpeed = kLaterGrow;
  prim->m_pendingWidthAccel = kLaterBrake;
  prim->m_pendingHeightSpeed = kLaterGrow;
  prim->m_pendingHeightAccel = kLaterBrake;
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, "effect\\ring_liner.tga");
}

bool ClosingBurst(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kBashFrame = 37, kRingFrame = 50;
  if (effect.m_frame == kBashFrame) effect.SoundCue("effect\\EF_Bash.wav", 0.0f);
  kessteps::ScreenAnchor(effect);
  if (effect.m_frame == 0) {
    LaunchClosingDisc(effect);
    LaunchWedges(effect, kClosingWedges);
  }
  effect.FollowMaster();
  if (effect.m_frame == kRingFrame) LaunchFootRing(effect);
  return true;
}

}  // namespace screenbursts
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId40, screenbursts::Cross);
REGISTER_SCRIPT_BUILDER(ScriptForId215, screenbursts::Smoke);
REGISTER_SCRIPT_BUILDER(ScriptForId128, screenbursts::WideningDisc);
REGISTER_SCRIPT_BUILDER(ScriptForId82, screenbursts::ClosingBurst);
