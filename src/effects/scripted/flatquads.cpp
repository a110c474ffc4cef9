// The flat-quad scripts (type 15 quads that lie in the plane of their matrices): a spinning lock-on
// mark on the ground under the master (60), a ring of water quads with rising light sheets (48),
// a thunder ball shot at the target point (93) and a hovering ball of light that flashes every 20
// frames (94 and 452, which differ only in their textures).
#include <cstdint>
#include <initializer_list>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace flatquads {

constexpr int32_t kRingType = 12;
constexpr int32_t kQuadType = 15;
constexpr uint32_t kQuadFollowsFlag = 0x40;
constexpr int32_t kAdditiveRenderFlag = 0x2;
constexpr int32_t kFadingRenderFlag = 0x200;
constexpr float kFlat = 90.0f;
constexpr float kQuadLift = -5.0f;
constexpr float kOverGround = 2.0f;

// The mark's quads are records of the oriented quad store: no primitive a message could reach.
bool LockOnMark(CKesEffect& effect, const BuilderArgs&) {
  constexpr float kTurn = 4.5f, kSize = 30.0f, kShrink = -1.0f;
  constexpr int32_t kRed = 250, kShade = 150, kShadeStep = -15;
  constexpr int32_t kChangeFrame = 20, kColourHold = 20;
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.m_prim = nullptr;
    for (const float start : {0.0f, 45.0f}) {
      OrientedQuad* quad = OrientedQuads.Launch(effect);
      if (!quad) break;
      quad->duration = effect.GetDuration();
      quad->angle = start;
      quad->angleSpeed = kTurn;
      quad->angle3 = kFlat;
      quad->width = kSize;
      quad->height = kSize;
      quad->widthSpeed = kShrink;
      quad->heightSpeed = kShrink;
      quad->changeFrame = kChangeFrame;
      quad->pendingWidthSpeed = 0;
      quad->pendingHeightSpeed = 0;
      quad->pendingWidthAccel = 0;
      quad->pendingHeightAccel = 0;
      quad->colourHold = kColourHold;
      quad->red = kRed;
      quad->green = kShade;
      quad->blue = kShade;
      quad->colourSpeed[1] = kShadeStep;
      quad->colourSpeed[2] = kShadeStep;
      quad->texture = kessteps::TextureNamed("effect\\LockOn128.tga");
    }
  }
  effect.m_pos.y = kessteps::GroundHeight(effect.m_pos.x, effect.m_pos.z) - kOverGround;
  return true;
}

constexpr int32_t kPondDirections = 8;
constexpr int32_t kPondStep = 45;
constexpr float kPondHalfStep = 22.5f;
constexpr float kPondCross = 112.5f;

// a + 22.5 and a + 112.5 in whole degrees, as the matrices take them.
float Whole(float degrees) { return static_cast<float>(static_cast<int32_t>(degrees)); }

void LaunchWater(CKesEffect& effect, float a) {
  constexpr uint32_t kWaterFlags = 0x2;
  constexpr int32_t kLife = 130;
  constexpr float kReach = 12.2f, kLower = -2.0f, kAlpha = 120.0f, kWidth = 5.0f, kHeight = 2.7f;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return;
  prim->m_flags = kWaterFlags;
  prim->m_duration = kLife;
  kessteps::Yaw(*prim, Whole(a + kPondHalfStep));
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, kReach) + CVec3{0.0f, kLower, 0.0f};
  prim->m_matrix2.MakeYRotation(kessteps::Radians(Whole(a + kPondCross)));
  prim->m_alpha = kAlpha;
  prim->m_width = kWidth;
  prim->m_height = kHeight;
  kessteps::Texture(*prim, "effect\\pond_water.bmp");
}

void LaunchSheet(CKesEffect& effect, float a) {
  constexpr int32_t kLife = 30;
  constexpr float kReach = 13.8f, kUpright = 90.0f, kAlpha = 100.0f, kWidth = 5.5f, kHeight = 1.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return;
  prim->m_duration = kLife;
  kessteps::Yaw(*prim, Whole(a + kPondHalfStep));
  prim->m_relPos = kessteps::Point(*prim, 0.0f, 0.0f, kReach);
  prim->m_matrix2.MakeZRotation(kessteps::Radians(kUpright));
  prim->m_matrix2.RotateY(kessteps::Radians(Whole(a + kPondCross)));
  prim->m_alpha = kAlpha;
  prim->m_fadeOutFrame = 0;
  prim->m_width = kWidth;
  prim->m_height = kHeight;
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
}

void LaunchPondRing(CKesEffect& effect) {
  constexpr int32_t kLife = 25;
  constexpr float kRadius = 13.0f, kArc = 10.0f, kScale = 1.25f, kWiden = 0.25f, kAlpha = 100.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kRingType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_radius = kRadius;
  prim->m_arcAngle = kArc;
  prim->m_scale = kScale;
  prim->m_angle2 = kFlat;
  kessteps::Tilt(*prim, kFlat);
  prim->m_radiusSpeed = kWiden;
  prim->m_radiusAccel = -(prim->m_radiusSpeed / static_cast<float>(prim->m_duration));
  prim->m_alpha = kAlpha;
  prim->m_fadeOutFrame = 0;
  kessteps::Segments(*prim);
  kessteps::Texture(*prim, "effect\\alpha_center.tga");
}

bool Pond(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kSheetEvery = 10, kRingEvery = 20;
  for (int32_t i = 0; i < kPondDirections && effect.m_frame == 0; ++i) {
    LaunchWater(effect, static_cast<float>(i * kPondStep));
  }
  for (int32_t i = 0; i < kPondDirections && effect.EveryNth(kSheetEvery); ++i) {
    LaunchSheet(effect, static_cast<float>(i * kPondStep));
  }
  if (effect.EveryNth(kRingEvery)) LaunchPondRing(effect);
  return true;
}

constexpr int32_t kBallLife = 20;
constexpr uint32_t kThunderFlag = 0x400;

// Turned toward the target point and as fast as to reach it at the end of its life.
void AimAtTarget(CKesEffect& effect, CEffectPrim& prim) {
  constexpr float kHalfTurn = 180.0f, kFullTurn = 360.0f;
  prim.FaceToward(effect.m_offset.x, effect.m_offset.z);
  prim.m_angle = -prim.m_direction;
  prim.m_direction = kHalfTurn - prim.m_direction;
  if (prim.m_direction < 0) prim.m_direction += kFullTurn;
  prim.m_speed = -(prim.DistanceTo(effect.m_offset.x, effect.m_offset.z) / static_cast<float>(prim.m_duration));
  kessteps::Yaw(prim, prim.m_angle);
}

bool ThunderBall(CKesEffect& effect, const BuilderArgs&) {
  constexpr float kCoreSize = 3.5f, kBallSize = 4.5f, kAlpha = 170.0f;
  constexpr int32_t kDelay = 1;
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\hunter_shockwavetrap.wav", 0.0f);
  if (CEffectPrim* core = kessteps::Launch(effect, kQuadType)) {
    core->m_duration = kBallLife;
    core->m_flags |= kQuadFollowsFlag;
    core->m_flags |= kThunderFlag;
    core->m_renderFlags |= kAdditiveRenderFlag;
    core->m_width = kCoreSize;
    core->m_height = kCoreSize;
    AimAtTarget(effect, *core);
    core->m_relPos.y = kQuadLift;
    core->m_alpha = kAlpha;
    kessteps::Texture(*core, "effect\\thunder_center.bmp");
  }
  if (CEffectPrim* ball = kessteps::Launch(effect, kQuadType)) {
    ball->m_duration = kBallLife;
    ball->m_flags = kQuadFollowsFlag;
    ball->m_flags |= kThunderFlag;
    ball->m_renderFlags |= kAdditiveRenderFlag;
    ball->m_loop = 1;
    ball->m_width = kBallSize;
    ball->m_height = kBallSize;
    AimAtTarget(effect, *ball);
    ball->m_relPos.y = kQuadLift;
    ball->m_frameDelay = kDelay;
    kessteps::Textures(*ball,
                       {"effect\\thunder_ball_a.bmp", "effect\\thunder_ball_b.bmp", "effect\\thunder_ball_c.bmp",
                        "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
  }
  return true;
}

void LaunchFlash(CKesEffect& effect, bool second) {
  constexpr int32_t kLife = 10, kChangeFrame = 10, kFadeOut = 1;
  constexpr float kGrow = 2.5f, kBrakeFrames = -50.0f;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_flags |= kQuadFollowsFlag;
  prim->m_renderFlags |= kAdditiveRenderFlag;
  prim->m_renderFlags |= kFadingRenderFlag;
  prim->m_relPos.y = kQuadLift;
  prim->m_widthSpeed = kGrow;
  prim->m_heightSpeed = kGrow;
  prim->m_changeFrame = kChangeFrame;
  prim->m_pendingWidthSpeed = 0;
  prim->m_pendingHeightSpeed = 0;
  prim->m_pendingWidthAccel = prim->m_pendingWidthSpeed / kBrakeFrames;
  prim->m_pendingHeightAccel = prim->m_pendingHeightSpeed / kBrakeFrames;
  prim->m_fadeOutFrame = kFadeOut;
  kessteps::Texture(*prim, second ? "effect\\pokjuk_d.bmp" : "effect\\thunder_pang.bmp");
}

void LaunchHoveringBall(CKesEffect& effect, bool second) {
  constexpr int32_t kLife = 300, kDelay = 1;
  constexpr float kSize = 7.5f;
  CEffectPrim* prim = kessteps::Launch(effect, kQuadType);
  if (!prim) return;
  prim->m_duration = kLife;
  prim->m_flags |= kQuadFollowsFlag;
  prim->m_renderFlags |= kFadingRenderFlag;
  prim->m_renderFlags |= kAdditiveRenderFlag;
  prim->m_relPos.y = kQuadLift;
  prim->m_loop = 1;
  prim->m_width = kSize;
  prim->m_height = kSize;
  prim->m_frameDelay = kDelay;
  if (second) {
    kessteps::Textures(*prim, {"effect\\twirl_soft.bmp", "effect\\thunder_ball_b.bmp", "effect\\twirl_soft.bmp",
                               "effect\\thunder_ball_c.bmp", "effect\\twirl_soft.bmp"});
  } else {
    kessteps::Textures(*prim,
                       {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                        "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"});
  }
}

bool HoveringBall(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kFlashEvery = 20, kBallFrame = 10;
  const bool second = args.Int(0) != 0;
  effect.FollowMaster();
  if (effect.EveryNth(kFlashEvery)) LaunchFlash(effect, second);
  if (effect.m_frame == kBallFrame) LaunchHoveringBall(effect, second);
  return true;
}

}  // namespace flatquads
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId60, flatquads::LockOnMark);
REGISTER_SCRIPT_BUILDER(ScriptForId48, flatquads::Pond);
REGISTER_SCRIPT_BUILDER(ScriptForId93, flatquads::ThunderBall);
REGISTER_SCRIPT_BUILDER(ScriptForId94, flatquads::HoveringBall);
