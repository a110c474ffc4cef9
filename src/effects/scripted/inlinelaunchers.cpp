// The frame scripts that make their objects themselves: five launch primitives and write their
// fields (a chimney-smoke puff 373, the sight ring 601, the thunderstorm sprite 622, four pulsing
// halos 1051, the frost rune 1448 with its ice bursts), two create class effects (1286 and 1448
// besides its rune), and one leaves a grey afterimage of its master every update (1004).
#include <algorithm>
#include <cstdint>
#include <new>

#include "3dlib/mathtables.h"
#include "actors/effectsceneview.h"
#include "effects/classes/effectmath.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "platform/log.h"
#include "world/view.h"
#include "world/world.h"

namespace {
namespace inlinelaunchers {

constexpr int32_t kSpriteType = 5;
constexpr int32_t kRuneType = 15;
constexpr int32_t kHaloType = 171;
constexpr uint32_t kOwnColours = 0x200;
constexpr uint32_t kHoldLastFrame = 0x800;

// --- the chimney-smoke puff (373) ---

constexpr const char* kSmokeSpr =
    "\300\314\306\321\306\256\134\261\274\266\322\277\254\261\342.spr";  // 이팩트\굴뚝연기.spr
constexpr const char* kSmokeAct =
    "\300\314\306\321\306\256\134\261\274\266\322\277\254\261\342.act";  // 이팩트\굴뚝연기.act

bool SmokePuff(CKesEffect& effect) {
  effect.FollowMaster();
  if (!effect.AtFrame(0)) return true;
  const CVec3 at = effect.m_offset;
  CEffectPrim* prim = effect.LaunchEffectPrim(kSpriteType, at.x, at.y, at.z);
  effect.m_prim = prim;
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_angle3Speed = 0.75f;
  // The draws in this order: the tilt, the turn, the speed.
  const int32_t tilt = 75 + kessteps::R(30);
  const int32_t turn = kessteps::R(360);
  kessteps::TiltThenYaw(*prim, static_cast<float>(tilt), static_cast<float>(turn));
  prim->m_relPos.y = -9;
  prim->m_speed = static_cast<float>(3 + kessteps::R(3)) / 10.0f;
  prim->m_scale = 1.5f;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / 3;
  kessteps::Sprite(*prim, kSmokeSpr, kSmokeAct);
  kessteps::Segments(*prim);
  return true;
}

// --- the sight ring (601) ---

constexpr const char* kSightSpr = "\300\314\306\321\306\256\134Sight.spr";  // 이팩트\Sight.spr
constexpr const char* kSightAct = "\300\314\306\321\306\256\134Sight.act";  // 이팩트\Sight.act
constexpr float kSightStep = -5.0f;
constexpr float kSightRadius = 15.0f;

bool SightRing(CKesEffect& effect) {
  effect.FollowMaster();
  kessteps::ScreenAnchor(effect);
  if (effect.OddFrame()) return true;
  const int32_t a = EffectDegree(ClampToInt32(static_cast<float>(effect.m_frame) * kSightStep));
  const float s = GetSinByDegree(a), c = GetCosByDegree(a);
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = 20;
  prim->m_relPos = {s * kSightRadius, -20.0f, c * -kSightRadius};
  prim->m_accel.y = 0.1f;
  prim->m_frameDelay = 3;
  prim->m_scale = 2.5f;
  prim->m_scaleSpeed = -0.1f;
  prim->m_alpha = 50;
  prim->m_alphaSpeed = -3;
  kessteps::Sprite(*prim, kSightSpr, kSightAct);
  kessteps::Segments(*prim);
  return true;
}

// --- the thunderstorm sprite (622) ---

constexpr const char* kStormWave = "effect\\EF_ThunderStorm.wav";
constexpr const char* kStormSpr =
    "\300\314\306\321\306\256\134\275\343\264\365\275\272\305\350.spr";  // 이팩트\썬더스톰.spr
constexpr const char* kStormAct =
    "\300\314\306\321\306\256\134\275\343\264\365\275\272\305\350.act";  // 이팩트\썬더스톰.act

bool ThunderstormSprite(CKesEffect& effect) {
  effect.FollowMaster();
  if (!effect.AtFrame(0)) return true;
  effect.SoundCue(kStormWave, 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kSpriteType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_renderFlags |= static_cast<int32_t>(kOwnColours);
  prim->m_flags |= kOwnColours;
  prim->m_relPos.y = -4.5f;
  prim->m_frameDelay = 2;
  prim->m_scale = 2.5f;
  kessteps::Sprite(*prim, kStormSpr, kStormAct);
  kessteps::Segments(*prim);
  return true;
}

// --- the four halos (1051) ---

constexpr const char* kGraceTexture = "effect\\lg_kings_grace.tga";
constexpr int32_t kHalos = 4;
constexpr float kHaloTurn = 90.0f;

bool FourHalos(CKesEffect& effect) {
  effect.FollowMaster();
  if (!effect.AtFrame(0)) return true;
  for (int32_t k = 0; k < kHalos; ++k) {
    CEffectPrim* prim = kessteps::Launch(effect, kHaloType);
    if (!prim) return true;
    prim->m_renderFlags = 5;
    prim->m_duration = effect.GetDuration();
    PrimLayer& layer = prim->m_layers[0];
    layer.active = 1;
    std::fill(layer.values, layer.values + 11, 0.0f);
    layer.values[6] = kHaloTurn * static_cast<float>(k);
    layer.values[7] = -8;
    layer.scale = 8;
    layer.bytes[0] = 1;
    layer.alpha = 0;
    layer.counter = 0;
    prim->m_texCount = 1;
    kessteps::Texture(*prim, kGraceTexture);
  }
  return true;
}

// --- the frost rune and its ice bursts (1448) ---

constexpr const char* kRuneTexture = "effect\\new_jackfrost\\new_jackfrost_magicrune\\jack_magic_rune.tga";
constexpr int32_t kIceBurst = 1447, kIceBurstMinimal = 1544;
constexpr int32_t kBurstPeriod = 40, kBursts = 3;
constexpr float kBurstTurn = 100.0f;

void IceBursts(CKesEffect& effect) {
  CEffectMgr* effects = InstanceCEffectMgr();
  for (int32_t i = 1; i <= kBursts; ++i) {
    int32_t d = kessteps::R(17);
    if (d < 5) d = 5;
    CMatrix turn;
    turn.MakeYRotation(kBurstTurn * static_cast<float>(i) / 180.0f * 3.1415925f);
    const CVec3 at = effect.m_pos + turn.Transform({static_cast<float>(d), 0.0f, 0.0f});
    if (effects)
      effects->CreateEffect(0, kessteps::MinimalEffectsOne() ? kIceBurstMinimal : kIceBurst, at, 0, -1, false);
  }
}

void FrostRune(CKesEffect& effect) {
  CEffectPrim* prim = kessteps::Launch(effect, kRuneType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  prim->m_flags |= kHoldLastFrame;
  prim->m_angle = 0;
  prim->m_angleSpeed = 2.5f;
  prim->m_angle3 = 90;
  prim->m_pendingWidthAccel = 0;
  prim->m_pendingHeightAccel = 0;
  prim->m_width = 40;
  prim->m_height = 40;
  prim->m_widthSpeed = -1;
  prim->m_heightSpeed = -1;
  prim->m_changeFrame = 20;
  prim->m_pendingWidthSpeed = 0;
  prim->m_pendingHeightSpeed = 0;
  prim->m_red = prim->m_blue = prim->m_green = 254;
  kessteps::Texture(*prim, kRuneTexture);
}

bool FrostRuneWithBursts(CKesEffect& effect) {
  effect.FollowMaster();
  if (effect.EveryNth(kBurstPeriod)) IceBursts(effect);
  if (effect.AtFrame(0)) FrostRune(effect);
  return true;
}

// --- the periodic burst with streaks (1286) ---

constexpr int32_t kStreakBurst = 1285, kStreakBurstMinimal = 1533;
constexpr int32_t kStreakPeriod = 30;
constexpr const char* kStreakBuilder = "ScriptForId1286";

BuilderArgs StreakArgs(float length) {
  BuilderArgs args;
  args.count = 4;
  args.arg[0] = {BuilderArgKind::kInt, 45, 45.0f, nullptr};
  args.arg[1] = {BuilderArgKind::kTexture, 0, 0.0f, ""};
  args.arg[2] = {BuilderArgKind::kInt, 3, 3.0f, nullptr};
  args.arg[3] = {BuilderArgKind::kFloat, 0, length, nullptr};
  return args;
}

bool BurstWithStreaks(CKesEffect& effect) {
  if (effect.EveryNth(kStreakPeriod)) {
    if (CEffectMgr* effects = InstanceCEffectMgr()) {
      const CVec3 at = effect.GetMaster() ? effect.GetMaster()->m_pos : effect.m_pos;
      effects->CreateEffect(0, kessteps::MinimalEffectsOne() ? kStreakBurstMinimal : kStreakBurst, at, 0, -1, false);
    }
  }
  static const BuilderArgs kShort = StreakArgs(3.0f), kLong = StreakArgs(8.0f);
  bool alive = true;
  for (const BuilderArgs* args : {&kShort, &kShort, &kLong, &kLong}) {
    alive = CallBuilder(effect, kStreakBuilder, *args) && alive;
  }
  return alive;
}

// --- the afterimage trail (1004) ---

constexpr float kTrailBehind = 5.0f;

bool AfterimageTrail(CKesEffect& effect) {
  const CRenderObject* master = effect.GetMaster();
  const bool character = master && IsPlayerCharacter(*master);
  CWorld* world = SceneWorld();
  if (!character || !world) {
    static bool told = false;
    if (!told && !character)
      plat::LogTrace("kes: id %d leaves no afterimage of a master that is no character", effect.GetEffectId());
    told = told || !character;
    return true;
  }
  // The copy is an object of the world, not an actor: FindActor keeps finding the master.
  CRenderObject* copy = MakeActorCopy(ActorCopyKind::kHallu2, *master);
  if (!copy) return true;
  const int32_t f = EffectDegree(ClampToInt32(master->m_direction));
  copy->m_pos = master->m_pos;
  copy->m_pos.x -= GetSinByDegree(f) * kTrailBehind;
  copy->m_pos.z += GetCosByDegree(f) * kTrailBehind;
  copy->SetArgb(100, 192, 192, 192);
  world->m_objectList.push_back(copy);
  return true;
}

}  // namespace inlinelaunchers
}  // namespace

REGISTER_FRAME_SCRIPT(373, inlinelaunchers::SmokePuff);
REGISTER_FRAME_SCRIPT(601, inlinelaunchers::SightRing);
REGISTER_FRAME_SCRIPT(622, inlinelaunchers::ThunderstormSprite);
REGISTER_FRAME_SCRIPT(1004, inlinelaunchers::AfterimageTrail);
REGISTER_FRAME_SCRIPT(1051, inlinelaunchers::FourHalos);
REGISTER_FRAME_SCRIPT(1286, inlinelaunchers::BurstWithStreaks);
REGISTER_FRAME_SCRIPT(1448, inlinelaunchers::FrostRuneWithBursts);
