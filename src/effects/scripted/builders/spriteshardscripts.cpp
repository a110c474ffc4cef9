// The sprite, shard and afterimage builders: the sprite table's type-5 pictures, the sprite
// particles thrown about the effect, ghosts and bats, stone and ice shards, sakura and maple
// leaves, the stop marks, the afterimages of the master and one sound.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "actors/effectsceneview.h"
#include "actors/renderobject.h"
#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/driftsprites.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/spritescripts.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/view.h"
#include "world/world.h"

const SpriteScriptRow* FindSpriteScript(int32_t index) {
  const auto at = std::lower_bound(kSpriteScripts.begin(), kSpriteScripts.end(), index,
                                   [](const SpriteScriptRow& row, int32_t i) { return row.index < i; });
  return at != kSpriteScripts.end() && at->index == index ? &*at : nullptr;
}

namespace {
namespace spriteshards {

using namespace kesbuild;
using kessteps::R;

constexpr int32_t kMotionSpeed = 16;
constexpr int32_t kSlowMotionSpeed = 36;

std::string Spr(const char* base) { return std::string(base) + ".spr"; }
std::string Act(const char* base) { return std::string(base) + ".act"; }
void SpriteOf(CEffectPrim& prim, const char* base) { kessteps::Sprite(prim, Spr(base).c_str(), Act(base).c_str()); }

// The direction from the target to the effect as the camera sees it, 0..359.
int32_t CameraRelativeAngle(const CKesEffect& effect) {
  const CView* view = SceneCamera();
  const int32_t yaw = view ? ClampToInt32(view->m_longitude) % kTurn : 0;
  return Angle(kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos) + yaw);
}

int32_t RowAction(const CKesEffect& effect, const SpriteScriptRow& row) {
  switch (row.action) {
    case SpriteScriptAction::kFixed: return row.actions[0];
    case SpriteScriptAction::kCoin: return R(2) == 0 ? row.actions[0] : row.actions[1];
    case SpriteScriptAction::kRandom: return row.actions[0] + R(row.actions[1]);
    case SpriteScriptAction::kFacing: {
      const int32_t g = CameraRelativeAngle(effect);
      if (g >= 180 && g < 270) return row.actions[0];
      if (g >= 90 && g < 180) return row.actions[1];
      if (g >= 270) return row.actions[2];
      return row.actions[3];
    }
    case SpriteScriptAction::kNone: break;
  }
  return 0;
}

void ApplySpriteRow(CKesEffect& effect, CEffectPrim& prim, const SpriteScriptRow& row) {
  SpriteOf(prim, row.sprite);
  if (row.sets & kSpriteSetsInterval)
    prim.m_frameDelay = row.interval + (row.intervalRange > 0 ? R(row.intervalRange) : 0);
  if (row.sets & kSpriteSetsLoop) prim.m_loop = row.loop;
  if (row.sets & kSpriteSetsAnchor) prim.m_relPos.y = row.anchorY;
  if (row.sets & kSpriteSetsRender) prim.m_renderFlags = row.renderFlags;
  if (row.sets & kSpriteSetsFlags) prim.m_flags = row.flags;
  if (row.sets & kSpriteSetsAlpha)
    prim.m_alpha = static_cast<float>(row.alpha + (row.alphaRange > 0 ? R(row.alphaRange) : 0));
  if (row.sets & kSpriteSetsSize) {
    prim.m_scale = row.size + (row.sizeRange > 0 ? row.sizeStep * static_cast<float>(R(row.sizeRange)) : 0.0f);
  }
  if (row.sets & kSpriteSetsColour) prim.m_red = row.red, prim.m_green = row.green, prim.m_blue = row.blue;
  if (row.action != SpriteScriptAction::kNone) prim.SetAction(RowAction(effect, row), row.actionSpeed, 1);
  if (row.sound) {
    if (row.soundAtPlayer) {
      effect.SoundCueAtListener(row.sound);
    } else {
      effect.SoundCue(row.sound, 0.0f);
    }
  }
}

// One type-5 picture of the sprite table; index 30 waits for frame 30.
bool SpriteTable(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 5;
  constexpr int32_t kLateIndex = 30;
  constexpr int32_t kLateFrame = 30;
  effect.FollowMaster();
  WrapAt(effect, kEndlessRestartFrame);
  const uint8_t index = Byte(args, 0);
  if (effect.m_frame != (index == kLateIndex ? kLateFrame : 0)) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y = 0;
  prim->m_renderFlags |= kOwnRenderBit;
  prim->m_flags |= kOwnRenderBit;
  prim->m_frameDelay = 2;
  prim->m_loop = 0;
  prim->m_alphaSpeed = 0;
  if (const SpriteScriptRow* row = FindSpriteScript(index)) ApplySpriteRow(effect, *prim, *row);
  kessteps::Segments(*prim);
  return true;
}

// The sprite particles drifting round an axis: three, at the side angles -90, 0 and 90. They are
// records of the drift sprite store: no primitive a message could reach.
constexpr int32_t kDrifterLife = 60;
constexpr float kDrifterLift = -10;
constexpr float kDrifterSpin = 2;
constexpr float kSideAngles[] = {-90, 0, 90};
constexpr const char* kParticle1 = "\xc0\xcc\xc6\xd1\xc6\xae\\particle1";  // "이팩트\particle1"

struct DrifterAim {
  CVec3 anchor;            // the anchor offset
  float radiusX, radiusZ;  // the point whose distance is the radius
  float faceX, faceZ;      // the point the particle faces
};

DriftSprite* LaunchDrifter(CKesEffect& effect, const DrifterAim& aim, float side) {
  effect.m_prim = nullptr;
  DriftSprite* drift = DriftSprites.Launch(effect);
  if (!drift) return nullptr;
  const CVec3 at = drift->pos;
  drift->duration = kDrifterLife;
  drift->relPos = aim.anchor;
  const float radius = std::hypot(aim.radiusX - at.x, aim.radiusZ - at.z);
  // It faces the point, or keeps the facing of none when it stands on it.
  const float facing = aim.faceX == at.x && aim.faceZ == at.z
                           ? 0.0f
                           : CRenderObject::GetDirectionAngle(at.x, at.z, aim.faceX, aim.faceZ);
  drift->angle = -facing;
  const auto life = static_cast<float>(kDrifterLife);
  drift->speed = 2.0f * radius / life;
  drift->vSpeed = kDrifterSpin;
  drift->vAccel = -2.0f * kDrifterSpin / life;
  drift->swingSpeed = -kDrifterSpin;
  drift->swingAccel = 2.0f * kDrifterSpin / life;
  drift->side = side;
  return drift;
}

void FinishDrifter(DriftSprite& drift, float sizeBase) {
  drift.scale = sizeBase + 0.1f * static_cast<float>(R(6));
  drift.sprites.Set(Spr(kParticle1).c_str(), Act(kParticle1).c_str());
  CDriftSpriteStore::Start(drift);
}

// Toward the target: the particles swing out from the effect and meet at the target.
bool TargetDrifters(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  const CVec3 at = effect.m_pos, to = effect.m_offset;
  const DrifterAim aim{
      {to.x - at.x, kDrifterLift, to.z - at.z}, (at.x + to.x) / 2, (at.z + to.z) / 2, 2 * at.x - to.x, 2 * at.z - to.z};
  for (const float side : kSideAngles) {
    DriftSprite* drift = LaunchDrifter(effect, aim, side);
    if (!drift) continue;
    drift->red = 160 + R(81);
    drift->green = 160 + R(81);
    drift->blue = 255;
    FinishDrifter(*drift, 1.5f);
  }
  return true;
}

// In place: fifteen particles over frames 0 to 4, coloured by the variant.
bool PlaceDrifters(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLastFrame = 4;
  if (effect.m_frame < 0 || effect.m_frame > kLastFrame) return true;
  const uint8_t v = Byte(args, 0);
  for (const float side : kSideAngles) {
    const float faceX = effect.m_pos.x + static_cast<float>(R(7) - 3);
    const float faceZ = effect.m_pos.z + static_cast<float>(R(7) - 3);
    DriftSprite* drift =
        LaunchDrifter(effect, {{0, kDrifterLift, 0}, effect.m_pos.x, effect.m_pos.z, faceX, faceZ}, side);
    if (!drift) continue;
    if (v == 1) {
      drift->red = drift->green = drift->blue = 200 + R(55);
    } else if (v == 2) {
      drift->red = drift->green = drift->blue = 20 + R(100);
    } else {
      drift->red = 160 + R(81);
      drift->green = 255;
      drift->blue = 160 + R(81);
    }
    FinishDrifter(*drift, 1.0f);
  }
  return true;
}

// Ghosts (variant 0) or bats rising round the master over frames 0 to 9.
bool GhostsAndBats(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 84;
  constexpr int32_t kLastFrame = 9;
  constexpr float kBatsFirstRise = 250;
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame > kLastFrame) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  PrimLayer& layer = On(prim->m_layers[0]);
  prim->m_scale = 1.5f;
  kesbuild::SetVec(layer, 0, effect.m_pos);
  const auto rise = static_cast<float>((10 - effect.m_frame) * 3);
  layer.bytes[0] = v == 2 ? 2 : 1;
  layer.values[1] = v == 2 && effect.m_frame == 0 ? kBatsFirstRise : rise;
  layer.bytes[2] = v;
  layer.scale = 16;
  layer.size = 4;
  prim->m_alpha = 0;
  // "이팩트\유령" and "이팩트\박쥐".
  SpriteOf(*prim, v == 0 ? "\xc0\xcc\xc6\xd1\xc6\xae\\\xc0\xaf\xb7\xc9" : "\xc0\xcc\xc6\xd1\xc6\xae\\\xb9\xda\xc1\xe3");
  prim->m_frameDelay = 2;
  prim->m_renderFlags |= kOwnRenderBit;
  prim->SetAction(0, kMotionSpeed, 1);
  kessteps::Segments(*prim);
  return true;
}

// The quake: one shake, then a hundred stone and ice shards from a 5 x 5 grid about the effect.
bool QuakeShards(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 117;
  constexpr int32_t kLife = 250;
  constexpr int32_t kFadeLead = 10;
  constexpr int32_t kGridStep = 5, kGridReach = 10;
  constexpr int32_t kPerPoint = 4;
  constexpr float kLift = 10;
  if (effect.m_frame != 0) return true;
  CKesEffect::ShakeCamera();
  for (int32_t x = -kGridReach; x <= kGridReach; x += kGridStep) {
    for (int32_t z = -kGridReach; z <= kGridReach; z += kGridStep) {
      for (int32_t n = 0; n < kPerPoint; ++n) {
        CEffectPrim* prim = kessteps::Launch(effect, kType);
        if (!prim) continue;
        prim->m_flags = 1;
        prim->m_relPos = {static_cast<float>(x), kLift, static_cast<float>(z)};
        prim->m_duration = kLife;
        prim->m_fadeOutFrame = kLife - kFadeLead;
        prim->m_scale = static_cast<float>(300 + R(50)) / 100.0f;
        prim->m_height = 18;
        prim->m_angle = static_cast<float>(R(kTurn));
        prim->m_angle2 = static_cast<float>(60 + R(40));
        kessteps::TiltThenYaw(*prim, prim->m_angle2, prim->m_angle);
        prim->m_matrix2 = prim->m_matrix;
        prim->m_speed = 1.0f;
        prim->m_speedAccel = 0.01f;
        prim->m_pendingSpeed = -1.2f;
        prim->m_pendingSpeedAccel = 0;
        prim->m_changeFrame = 12;
        prim->m_alpha = 20;
        prim->m_period = 15;
        kessteps::Texture(*prim, n < 2 ? "effect\\stone.bmp" : "effect\\ice.tga");
      }
    }
  }
  return true;
}

// Sakura petals falling round the master on frames 0 to 19, with the fire arrows' sound.
bool SakuraPetals(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 124;
  constexpr int32_t kLastFrame = 19;
  constexpr int32_t kFirstSoundFrame = 12, kLastSoundFrame = 15;
  constexpr float kReach = 8;
  effect.FollowMaster();
  if (effect.m_frame >= kFirstSoundFrame && effect.m_frame <= kLastSoundFrame) {
    const std::string wave = "effect\\EF_FireArrow" + std::to_string(1 + R(3)) + ".wav";
    effect.SoundCue(wave.c_str(), 0.0f);
  }
  if (effect.m_frame < 0 || effect.m_frame > kLastFrame) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 0.15f * static_cast<float>(2 + R(3));
  prim->m_scale = static_cast<float>(22 + R(6)) / 70.0f;
  const int32_t a = R(kTurn);
  kesbuild::SetVec(layer, 2,
                   {effect.m_pos.x + kReach * EffectCos(a), effect.m_pos.y, effect.m_pos.z + kReach * EffectSin(a)});
  for (int32_t j = 0; j < 4; ++j) layer.values[j] = static_cast<float>(R(kTurn));
  prim->m_alpha = 250;
  SpriteOf(*prim, "\xc0\xcc\xc6\xd1\xc6\xae\\sakura01");  // "이팩트\sakura01"
  prim->SetAction(R(3), kSlowMotionSpeed, 0);
  kessteps::Segments(*prim);
  return true;
}

// Maple leaves falling far round the master on every even frame below 200, without end.
bool MapleLeaves(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 40;
  constexpr int32_t kLastFrame = 200;
  constexpr float kHeight = 200;
  effect.FollowMaster();
  RestartAt(effect);
  if (effect.m_frame >= kLastFrame || (effect.m_frame & 1) != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 0.03f * static_cast<float>(2 + R(4));
  prim->m_scale = static_cast<float>(35 + R(6)) / 100.0f;
  const auto x = static_cast<float>(R(300) - 150);
  const auto z = static_cast<float>(R(300) - 150);
  kesbuild::SetVec(layer, 2, {effect.m_pos.x + x, effect.m_pos.y - kHeight, effect.m_pos.z + z});
  for (int32_t j = 0; j < 4; ++j) layer.values[j] = static_cast<float>(R(kTurn));
  layer.bytes[0] = 1;
  prim->m_alpha = 200;
  // "이팩트\단풍": the action file first.
  prim->SetActRes("\xc0\xcc\xc6\xd1\xc6\xae\\\xb4\xdc\xc7\xb3.act");
  prim->SetSprRes("\xc0\xcc\xc6\xd1\xc6\xae\\\xb4\xdc\xc7\xb3.spr");
  prim->SetAction(0, kSlowMotionSpeed, 0);
  kessteps::Segments(*prim);
  return true;
}

// The stop mark (variant 0) or the confinement (variant 2) under the master.
bool StopMark(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 51;
  constexpr float kLowered = 7;
  constexpr uint32_t kHoldLast = 0x800;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_renderFlags |= kOwnRenderBit;
  prim->m_duration = effect.GetDuration();
  PrimLayer& layer = On(prim->m_layers[0]);
  prim->m_scale = 1.0f;
  kesbuild::SetVec(layer, 2, {effect.m_pos.x, v == 2 ? effect.m_pos.y : effect.m_pos.y - kLowered, effect.m_pos.z});
  layer.bytes[4] = 1;
  if (v == 2) {
    prim->m_alpha = 100;
    SpriteOf(*prim, "\xc0\xcc\xc6\xd1\xc6\xae\\cconfine");  // "이팩트\cconfine"
    prim->m_frameDelay = 12;
    prim->m_loop = 0;
    prim->m_flags = kHoldLast;
  } else {
    prim->m_alpha = 200;
    SpriteOf(*prim, "\xc0\xcc\xc6\xd1\xc6\xae\\\xbd\xba\xc5\xe9");  // "이팩트\스톱"
    prim->m_frameDelay = 4;
    prim->SetAction(0, kMotionSpeed, 0);
  }
  kessteps::Segments(*prim);
  return true;
}

// The afterimages: the master tinted, and a tinted copy of it left behind every period. The tint
// is the effect's own field; its position keeps following the master for sound and culling.
struct Afterimage {
  int32_t period;
  CVec3 tint;
};
constexpr Afterimage kBlueAfterimage{20, {155, 155, 255}};
constexpr Afterimage kPaleAfterimage{10, {225, 225, 255}};

bool LeaveAfterimage(CKesEffect& effect, const Afterimage& look) {
  constexpr int kTintMessage = 0;
  effect.FollowMaster();
  effect.m_tint = look.tint;
  const int r = static_cast<int>(look.tint.x), g = static_cast<int>(look.tint.y), b = static_cast<int>(look.tint.z);
  CRenderObject* master = effect.GetMaster();
  if (master) master->SetArgb(-1, r, g, b);
  WrapAt(effect);
  if (effect.m_frame % look.period != 0) return true;
  CWorld* world = SceneWorld();
  CRenderObject* copy = master && world ? MakeActorCopy(ActorCopyKind::kBlur, *master) : nullptr;
  if (!copy) return true;
  copy->HandleMessage(&effect, kTintMessage, r, g, b, 0);
  world->m_objectList.push_back(copy);
  return true;
}

bool BlueAfterimage(CKesEffect& effect, const BuilderArgs&) { return LeaveAfterimage(effect, kBlueAfterimage); }
bool PaleAfterimage(CKesEffect& effect, const BuilderArgs&) { return LeaveAfterimage(effect, kPaleAfterimage); }

bool MagicRodSound(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  effect.SoundCue("effect\\sage_magic rod.wav", 0.0f);
  return true;
}

}  // namespace spriteshards
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId570, spriteshards::SpriteTable);
REGISTER_SCRIPT_BUILDER(ScriptForId378, spriteshards::TargetDrifters);
REGISTER_SCRIPT_BUILDER(ScriptForId383, spriteshards::PlaceDrifters);
REGISTER_SCRIPT_BUILDER(ScriptForId358, spriteshards::GhostsAndBats);
REGISTER_SCRIPT_BUILDER(ScriptForId522, spriteshards::QuakeShards);
REGISTER_SCRIPT_BUILDER(ScriptForId618, spriteshards::SakuraPetals);
REGISTER_SCRIPT_BUILDER(ScriptForId333, spriteshards::MapleLeaves);
REGISTER_SCRIPT_BUILDER(ScriptForId453, spriteshards::StopMark);
REGISTER_SCRIPT_BUILDER(ScriptForId617, spriteshards::BlueAfterimage);
REGISTER_SCRIPT_BUILDER(ScriptForId752, spriteshards::PaleAfterimage);
REGISTER_SCRIPT_BUILDER(ScriptForId244, spriteshards::MagicRodSound);
