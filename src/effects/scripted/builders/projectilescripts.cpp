// The projectile builders: rocket punches flying to the target point in four sprites whose action
// follows the way the camera sees them (806, and the green 935), three volleys of fire balls turned
// straight, left and right (891 blue, 913 pale), and the cloak that darkens the master (809).
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/view.h"

namespace {
namespace projectilescripts {

using kesbuild::kTurn;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr int32_t kFlyerType = 5;
constexpr int32_t kFlightFrames = 20;
constexpr float kFlightLift = -15.0f;
constexpr uint32_t kOwnColours = 0x200;
constexpr int32_t kMotionSpeed = 16;

// A distance of no number (a target point of none) counts as 0: the sprite stays where it starts.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Brings the degrees into 0..360 by one turn either way, as the volleys turn.
float OneTurnInto(float degrees) {
  if (degrees < 0.0f) return degrees + kFullTurn;
  return degrees >= kFullTurn ? degrees - kFullTurn : degrees;
}

// A type-5 sprite aimed at the effect's target point, covering the distance in its 20 frames;
// m_angle is the turn of its matrix, in whole degrees.
CEffectPrim* LaunchFlyer(CKesEffect& effect, uint32_t flags) {
  CEffectPrim* prim = kessteps::Launch(effect, kFlyerType);
  if (!prim) return nullptr;
  prim->m_duration = kFlightFrames;
  prim->m_flags |= flags;
  prim->m_relPos = {0.0f, kFlightLift, 0.0f};
  prim->FaceToward(effect.m_offset.x, effect.m_offset.z);
  return prim;
}

void Fly(CEffectPrim& prim, const CKesEffect& effect) {
  prim.m_speed = -Finite(prim.DistanceTo(effect.m_offset.x, effect.m_offset.z)) / static_cast<float>(prim.m_duration);
  const float angle = std::isfinite(prim.m_angle) ? std::trunc(prim.m_angle) : 0.0f;
  kessteps::Yaw(prim, angle);
  prim.m_scale = 1.0f;
  prim.m_frameDelay = 1;
}

// --- rocket punches (806, 935) ---

constexpr uint32_t kPunchFlags = 0x100;
constexpr int32_t kPunchFrames[] = {0, 2, 4, 6};
constexpr int32_t kPunchLastFrame = 6;
// 이팩트\남_로켓트펀치.spr and .act.
constexpr const char* kPunchSpr =
    "\xc0\xcc\xc6\xd1\xc6\xae\\"
    "\xb3\xb2_\xb7\xce\xc4\xcf\xc6\xae\xc6\xdd\xc4\xa1.spr";
constexpr const char* kPunchAct =
    "\xc0\xcc\xc6\xd1\xc6\xae\\"
    "\xb3\xb2_\xb7\xce\xc4\xcf\xc6\xae\xc6\xdd\xc4\xa1.act";

// The direction from the target point to the effect as the camera sees it, 0..359.
int32_t ViewDirection(const CKesEffect& effect) {
  const CView* view = SceneCamera();
  const int32_t c = view ? ClampToInt32(view->m_longitude) % kTurn : 0;
  const int32_t d = kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos);
  return ((c + d) % kTurn + kTurn) % kTurn;
}

// The punch's action for a view direction: one of the four drawn quarters.
int32_t PunchAction(int32_t direction) {
  if (direction >= 180 && direction < 270) return 4;
  if (direction >= 90 && direction < 180) return 6;
  if (direction < 90) return 0;
  return 2;
}

struct PunchLook {
  bool green;  // 935: flags 5, green, its own fade
};

bool IsPunchFrame(int32_t frame) {
  for (int32_t f : kPunchFrames) {
    if (frame == f) return true;
  }
  return false;
}

void LaunchPunch(CKesEffect& effect, const PunchLook& look) {
  CEffectPrim* prim = LaunchFlyer(effect, kPunchFlags);
  if (!prim) return;
  if (look.green) prim->m_renderFlags = kesbuild::kUsualRenderFlags;
  prim->m_angle = -prim->m_direction;
  if (prim->m_direction < 0.0f) prim->m_direction += kFullTurn;
  Fly(*prim, effect);
  const int32_t f = effect.m_frame;
  if (f == 0) {
    prim->m_flags |= kOwnColours;
  } else {
    prim->m_alpha = static_cast<float>((8 - f) * 10);
  }
  if (look.green) {
    prim->m_red = 105;
    prim->m_green = 255;
    prim->m_blue = 105;
    // The fade would give the fourth rocket -40, past the alpha's range: it keeps the plain 20.
    if (f != kPunchLastFrame) prim->m_alpha = static_cast<float>((5 - f) * 40);
  }
  kessteps::Sprite(*prim, kPunchSpr, kPunchAct);
  prim->SetAction(PunchAction(ViewDirection(effect)), kMotionSpeed, 1);
  kessteps::Segments(*prim);
}

bool RocketPunchBuilder(CKesEffect& effect, const BuilderArgs&) {
  if (IsPunchFrame(effect.m_frame)) LaunchPunch(effect, {false});
  return true;
}

bool GreenRocketPunchBuilder(CKesEffect& effect, const BuilderArgs&) {
  if (IsPunchFrame(effect.m_frame)) LaunchPunch(effect, {true});
  return true;
}

// --- fire-ball volleys (891, 913) ---

constexpr uint32_t kBallFlags = 0x120;
constexpr int32_t kBallWaveFrame = 5;
constexpr float kBallAlphaStep = 40.0f;
constexpr const char* kBallWave = "effect\\EF_FireBall.wav";
constexpr const char* kBallSpr = "\xc0\xcc\xc6\xd1\xc6\xae\\fireball.spr";  // 이팩트\fireball.spr
constexpr const char* kBallAct = "\xc0\xcc\xc6\xd1\xc6\xae\\fireball.act";

struct Volley {
  int32_t first, last;
  float turn;
  int32_t alphaBase;  // the alpha is (this - the frame) * 40
  int32_t redGreen;   // red and green alike; blue is full
};
struct VolleySet {
  Volley volleys[3];
};
constexpr VolleySet kBlueVolleys = {{{0, 3, 0.0f, 5, 55}, {6, 9, -5.0f, 11, 30}, {12, 15, 5.0f, 17, 5}}};
constexpr VolleySet kPaleVolleys = {{{0, 3, 0.0f, 5, 155}, {6, 9, -5.0f, 11, 130}, {12, 15, 5.0f, 17, 105}}};

void LaunchBall(CKesEffect& effect, const Volley& v) {
  CEffectPrim* prim = LaunchFlyer(effect, kBallFlags);
  if (!prim) return;
  prim->m_renderFlags = kesbuild::kUsualRenderFlags;
  if (v.turn != 0.0f) prim->m_direction = OneTurnInto(prim->m_direction + v.turn);
  prim->m_angle = -prim->m_direction;
  prim->m_direction = kHalfTurn - prim->m_direction;
  if (prim->m_direction < 0.0f) prim->m_direction += kFullTurn;
  Fly(*prim, effect);
  prim->m_red = v.redGreen;
  prim->m_green = v.redGreen;
  prim->m_blue = 255;
  prim->m_alpha = static_cast<float>(v.alphaBase - effect.m_frame) * kBallAlphaStep;
  kessteps::Sprite(*prim, kBallSpr, kBallAct);
  kessteps::Segments(*prim);
}

bool Volleys(CKesEffect& effect, const VolleySet& set) {
  if (effect.m_frame == kBallWaveFrame) effect.SoundCueAtListener(kBallWave);
  for (const Volley& v : set.volleys) {
    if (effect.InFrames(v.first, v.last)) LaunchBall(effect, v);
  }
  return true;
}

bool BlueVolleyBuilder(CKesEffect& effect, const BuilderArgs&) { return Volleys(effect, kBlueVolleys); }
bool PaleVolleyBuilder(CKesEffect& effect, const BuilderArgs&) { return Volleys(effect, kPaleVolleys); }

// --- the cloak (809) ---

constexpr const char* kCloakWave = "effect\\assasin_cloaking.wav";
constexpr int kCloakAlpha = 50;

// The master stays dark and half clear for as long as the effect lives, and the effect casts no
// shadow of its own.
bool CloakBuilder(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == 0) effect.SoundCueInPlace(kCloakWave);
  if (CRenderObject* master = effect.GetMaster()) master->SetArgb(kCloakAlpha, 0, 0, 0);
  effect.m_hasShadow = 0;
  return true;
}

}  // namespace projectilescripts
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId806, projectilescripts::RocketPunchBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId809, projectilescripts::CloakBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId891, projectilescripts::BlueVolleyBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId913, projectilescripts::PaleVolleyBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId935, projectilescripts::GreenRocketPunchBuilder);
