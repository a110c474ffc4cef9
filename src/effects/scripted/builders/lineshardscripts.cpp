// The line, spark and shard builders: lines and notes thrown toward the target, orbs, the meteor,
// tree and ice columns, rising sparkles and snow, shards, sparks on a sphere, electric arcs, cloud
// puffs and the sparks anchored on the master's place on screen.
#include <cmath>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace lineshards {

using namespace kesbuild;
using kessteps::R;

constexpr int32_t kNoSize = 0;

int16_t Angle(int32_t degrees) { return static_cast<int16_t>(degrees); }
int16_t TowardTarget(const CKesEffect& effect) { return DirectionDegrees(effect.m_pos, effect.m_offset); }

// --- lines and notes thrown toward the target ---

// How far and how wide a thrown line flies: wall = wall + wallStep x R(wallDraws), and so on.
struct LineLook {
  float wall, wallStep;
  int32_t wallDraws;
  float reach;
  int32_t flagBase;
  float fall, fallStep;
  int32_t fallDraws;
};

void ThrownLines(CKesEffect& effect, CEffectPrim& prim, int32_t a, const LineLook* look) {
  for (PrimLayer& record : prim.m_layers) {
    PrimLayer& layer = On(record);
    layer.scale = 100;
    if (a % 10 == 0) layer.values[0] = -15 - Draw(11);
    if (a % 10 == 1) layer.values[0] = 15 + Draw(11);
    layer.values[1] = Draw(200);
    if (look) {
      layer.size = look->wall + look->wallStep * Draw(look->wallDraws);
      layer.values[2] = look->reach + Draw(31);
      layer.bytes[0] = static_cast<uint8_t>(look->flagBase + R(3));
      layer.values[3] = look->fall + look->fallStep * Draw(look->fallDraws);
    }
    layer.phase = TowardTarget(effect);
    layer.alpha = 0;
  }
}

constexpr LineLook kShortLine{0.3f, 0.1f, 4, 20, 30, 1.5f, 0.1f, 21};

bool Lines893(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kPlainBelow = 10;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const int32_t a = args.Int(0);
  CEffectPrim* prim = LaunchUsual(effect, 56, a < kPlainBelow ? "effect\\line3.tga" : "effect\\line3y.tga");
  if (prim) ThrownLines(effect, *prim, a, a < kPlainBelow ? &kShortLine : nullptr);
  return true;
}

bool Lines836(CKesEffect& effect, const BuilderArgs& args) {
  constexpr LineLook kLong{0.5f, 0.1f, 6, 40, 10, 1.0f, 0.1f, 11};
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 56, args.Texture(1));
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  ThrownLines(effect, *prim, args.Int(0), &kLong);
  return true;
}

bool Lines1409(CKesEffect& effect, const BuilderArgs& args) {
  constexpr LineLook kLow{0.3f, 0.1f, 4, 20, 0, 1.5f, 0.1f, 21};
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 56, "effect\\line3y.tga");
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  ThrownLines(effect, *prim, args.Int(0), &kLow);
  return true;
}

bool StaffLine(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 154, args.Texture(1));
  if (!prim) return true;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 100;
  layer.values[0] = 50;
  layer.size = 5;
  layer.values[2] = 80;
  layer.phase = TowardTarget(effect);
  layer.alpha = 0;
  layer.bytes[0] = Byte(args, 0);
  return true;
}

bool RisingNote(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 156, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 6;
  layer.alpha = 120;
  SetVec(layer, 0, {effect.m_pos.x, 0, effect.m_pos.z});
  SetVecY(layer, 2, effect.m_pos.y - 6.0f);
  layer.code = Angle(R(kTurn));
  layer.spin = 45;
  layer.bytes[1] = Byte(args, 1);
  return true;
}

// An angle brought once into 0..360: -45 gives 315, 405 gives 45.
float WrappedOnce(float degrees) {
  if (degrees < 0) return degrees + kTurn;
  if (degrees >= kTurn) return degrees - kTurn;
  return degrees;
}

bool FlyingNotes(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kSecond = 10, kThird = 20;
  constexpr float kSpread = 45, kBack = 180;
  effect.FollowMaster();
  if (effect.m_frame != 0 && effect.m_frame != kSecond && effect.m_frame != kThird) return true;
  CEffectPrim* prim = LaunchUsual(effect, 155, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 0.8f + 0.01f * Draw(21);
  layer.scale = 3.0f + 0.1f * Draw(21);
  const int16_t d = TowardTarget(effect);
  const float toward = d;
  layer.phase = d;
  SetVec(layer, 2, {0, -5, 0});
  SetVec(layer, 0, {0, -5, 0});
  for (int32_t half = 0; half < 2; ++half) {
    float* angles = layer.values + 5 * half;
    angles[0] = toward;
    angles[1] = toward - kSpread + Draw(91);
    angles[2] = toward - kSpread + Draw(91);
    angles[3] = kBack;
    angles[4] = kBack;
  }
  for (int32_t j = 0; j < 10; ++j) layer.values[j] = WrappedOnce(layer.values[j]);
  layer.bytes[0] = Byte(args, 1);
  return true;
}

// --- orbs, meteors and columns ---

bool CirclingOrbs(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kMostOrbs = 5;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const float count = effect.m_offset.x;
  // A count from the server: no number or below one launches nothing, above five is five.
  if (!std::isfinite(count) || count < 1.0f) return true;
  const int32_t n = count >= kMostOrbs ? kMostOrbs : static_cast<int32_t>(count);
  for (int32_t i = 0; i < n; ++i) {
    CEffectPrim* prim = LaunchUsual(effect, 145, {"effect\\thunder_center.bmp", "effect\\freeze_a.bmp"});
    if (!prim) continue;
    PrimLayer& lead = On(prim->m_layers[0]);
    for (int32_t j = 0; j <= 5; ++j) lead.values[j] = Draw(kTurn);
    lead.values[6] = static_cast<float>(kTurn * i) / count;
    lead.values[7] = -15;
    lead.scale = 1;
    lead.bytes[0] = 1;
    lead.values[8] = Draw(kTurn);
    lead.alpha = 0;
    // Only the first record is switched on; the others still take their values.
    for (int32_t k = 0; k < kRecords; ++k) {
      PrimLayer& layer = prim->m_layers[k];
      layer.counter = -20 * k;
      layer.spin = Angle(R(kTurn));
      layer.size = 3;
      layer.code = Angle(R(kTurn));
      layer.phase = 200;
    }
  }
  return true;
}

uint8_t MeteorShade(int32_t effectId) {
  switch (effectId) {
    case 970: return 20;
    case 971: return 18;
    case 972: return 17;
    case 973: return 19;
    default: return 0;
  }
}

bool MeteorColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kSwirl = 4;
  constexpr float kUsualRadius = 30;
  effect.FollowMaster();
  const int32_t f = effect.m_frame;
  if (f == 0) {
    effect.SoundCue("effect\\wizard_meteo.wav", 0);
    effect.SoundCue("effect\\hunter_blastmine.wav", 0);
  }
  if (f == 10 || f == 20 || f == 50 || f == 80) effect.SoundCue("effect\\wl_tetravortex.wav", 0);
  if (f != 0 && f != 25 && f != 50 && f != 75) return true;
  const uint8_t kind = Byte(args, 0);
  CEffectPrim* prim =
      kind == kSwirl ? LaunchUsual(effect, 140,
                                   {"effect\\tv-1.bmp", "effect\\tv-2.bmp", "effect\\tv-3.bmp", "effect\\tv-4.bmp",
                                    "effect\\tv-5.bmp", "effect\\tv-6.bmp", "effect\\tv-7.bmp", "effect\\tv-8.bmp"})
                     : LaunchUsual(effect, 140);
  if (!prim) return true;
  prim->m_scale = kNoSize;
  PrimLayer& layer = On(prim->m_layers[0]);
  const float radius = effect.m_param0.AsFloat();
  layer.scale = std::isfinite(radius) && radius > 0 ? radius : kUsualRadius;
  SetVecY(layer, 2, effect.m_pos.y - 10.0f);
  if (kind == kSwirl) {
    if (const uint8_t shade = MeteorShade(effect.GetEffectId())) layer.bytes[2] = shade;
    layer.spin = 120;
    layer.values[10] = 1;
  } else {
    layer.bytes[2] = 17;
    layer.spin = 135;
    layer.values[10] = 0;
  }
  layer.alpha = 200;
  SetVec(layer, 0, {effect.m_offset.x, effect.m_offset.y - 35.0f, effect.m_offset.z});
  layer.code = Angle(R(kTurn));
  layer.bytes[4] = kind;
  return true;
}

bool TreeColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kTall = 30, kTaller = 31;
  const uint8_t kind = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 160, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  PrimLayer& layer = On(prim->m_layers[0]);
  const bool tall = kind == kTall || kind == kTaller;
  layer.scale = tall ? 36.0f : 5.0f;
  SetVecY(layer, 2, tall ? effect.m_pos.y : effect.m_pos.y - 10.0f);
  layer.bytes[2] = kind == kTall ? 19 : kind == kTaller ? 21 : 2;
  layer.spin = 135;
  layer.alpha = 0;
  SetVec(layer, 0, {effect.m_pos.x, 0, effect.m_pos.z});
  layer.code = Angle(R(kTurn));
  layer.bytes[4] = kind;
  return true;
}

bool IceSticks(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 141, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = -10 * k;
    layer.scale = 20;
    layer.bytes[2] = 2;
    SetVecY(layer, 2, effect.m_pos.y - 30.0f + 10.0f * static_cast<float>(k));
    layer.spin = 215;
    layer.alpha = 255;
    SetVec(layer, 0, {effect.m_pos.x, 0, effect.m_pos.z});
    layer.bytes[4] = Byte(args, 1);
  }
  return true;
}

bool WhiteLight(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 151, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  // The light launches on the target actor by its whole id, never by a float copy of it.
  prim->m_targetId = effect.m_targetId;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 2.5f;
  layer.values[10] = effect.m_offset.y;
  for (int32_t j = 0; j <= 3; ++j) layer.values[j] = Draw(kTurn);
  SetVec(layer, 1, {5, 0, 0});
  SetVec(layer, 2, {-30, -40, 0});
  layer.bytes[0] = Byte(args, 1);
  return true;
}

// --- sparkles, snow and shards ---

// What the rising sparkles share: where they start, their rise and their flags.
void RisingSparkle(const CKesEffect& effect, PrimLayer& layer, float rise, int16_t arc, uint8_t shade) {
  layer.values[8] = 0;
  layer.alpha = 0;
  SetVecY(layer, 0, effect.m_pos.y - 6.0f);
  layer.code = 0;
  layer.values[1] = 0;
  layer.values[2] = rise;
  layer.spin = arc;
  layer.bytes[0] = 0;
  layer.bytes[1] = 1;
  layer.bytes[2] = shade;
  layer.values[7] = 0;
}

bool Sparkles(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kHeal = 0, kDrain = 1, kOwnPicture = 2, kBlue = 3;
  constexpr int32_t kEvery = 4, kLast = 20;
  effect.FollowMaster();
  const uint8_t kind = Byte(args, 1);
  if (effect.m_frame == 0 && kind == kHeal) effect.SoundCue("_heal_effect.wav", -40);
  // "effect\흡기.wav"
  if (effect.m_frame == 0 && kind == kDrain) effect.SoundCue("effect\\\xc8\xed\xb1\xe2.wav", -80);
  if (effect.m_frame < 0 || effect.m_frame > kLast || effect.m_frame % kEvery != 0) return true;
  const char* t = args.Texture(0);
  CEffectPrim* prim = kind == kOwnPicture ? LaunchUsual(effect, 59, {t, t})
                                          : LaunchUsual(effect, 59, {"effect\\pok1.tga", "effect\\pok3.tga"});
  if (!prim) return true;
  prim->m_scale = kNoSize;
  prim->m_pos = effect.m_pos;
  const uint8_t shade = kind == kHeal || kind == kOwnPicture ? 11 : kind == kBlue ? 18 : 1;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    if (kind == kOwnPicture) {
      if (k < 2) {
        layer.scale = 2.0f + 0.1f * Draw(11);
      } else {
        layer.active = 0;
      }
      const float x = effect.m_pos.x + Draw(19) - 9;
      SetVec(layer, 0, {x, 0, effect.m_pos.z + Draw(19) - 9});
    } else {
      layer.scale = 1.5f + 0.1f * Draw(10);
      const float x = effect.m_pos.x + Draw(7) - 3;
      SetVec(layer, 0, {x, 0, effect.m_pos.z + Draw(7) - 3});
    }
    RisingSparkle(effect, layer, 0.2f + 0.01f * Draw(20), 0, shade);
  }
  return true;
}

bool Snow(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kEvery = 8, kLast = 100;
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame > kLast || effect.m_frame % kEvery != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, 59, {"effect\\E9_snow03.tga", "effect\\E9_snow02.tga"});
  if (!prim) return true;
  prim->m_scale = kNoSize;
  prim->m_pos = effect.m_pos;
  const uint8_t kind = Byte(args, 1);
  constexpr uint8_t kShades[4] = {11, 1, 1, 13};
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 1.5f + 0.1f * Draw(6);
    const float d = Draw(41);
    const int32_t g = R(kTurn);
    const float x = effect.m_pos.x + EffectCos(g) * d;
    const float z = effect.m_pos.z + EffectSin(g) * d;
    const float lowered = 6.0f + Draw(31);
    SetVec(layer, 0, {x, 0, z});
    const uint8_t shade = kind < 4 ? kShades[kind] : layer.bytes[2];
    RisingSparkle(effect, layer, 0.1f + 0.01f * Draw(20), 0, shade);
    SetVecY(layer, 0, effect.m_pos.y - lowered);
  }
  return true;
}

bool RisingShard(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 136, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  prim->m_pos = effect.m_pos;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 1;
  SetVec(layer, 0, effect.m_pos);
  RisingSparkle(effect, layer, 0.1f + 0.01f * Draw(20), 45, 1);
  SetVec(layer, 0, effect.m_pos);
  return true;
}

bool FallingShards(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kEvery = 10, kUntil = 1000;
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame >= kUntil || effect.m_frame % kEvery != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, 157, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kNoSize;
  for (PrimLayer& record : prim->m_layers) {
    PrimLayer& layer = On(record);
    layer.size = 2.5f + 0.01f * Draw(51);
    layer.scale = 7.0f + 0.1f * Draw(31);
    layer.spin = Angle(R(kTurn));
    layer.values[0] = Draw(33);
    SetVecY(layer, 0, Draw(21) - 80);
    layer.alpha = 0;
    layer.bytes[0] = static_cast<uint8_t>(R(3));
  }
  return true;
}

bool SphereSparks(CKesEffect& effect, const BuilderArgs& args) {
  constexpr float kSphere = 70, kLift = -5;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 159, args.Texture(0));
  if (!prim) return true;
  for (PrimLayer& record : prim->m_layers) {
    PrimLayer& layer = On(record);
    layer.counter = -R(101);
    layer.scale = 4;
    layer.alpha = 0;
    const int32_t b = R(kTurn);
    const int32_t a = R(kTurn);
    layer.phase = Angle(b);
    layer.code = Angle(a);
    layer.values[0] = kLift;
    layer.values[1] = 0.5f;
    layer.bytes[2] = Byte(args, 1);
    const float across = EffectCos(b) * kSphere;
    SetVec(layer, 0, {EffectCos(a) * across, EffectSin(a) * across + kLift, EffectSin(b) * kSphere});
  }
  return true;
}

bool ElectricArcs(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 135, "effect\\elec1.tga");
  if (!prim) return true;
  prim->m_scale = kNoSize;
  const CRenderObject* master = effect.GetMaster();
  int16_t facing = kesbuild::ToInt16((master ? master->m_direction : 0.0f) - 90.0f);
  if (facing < 0) facing = static_cast<int16_t>(facing + kTurn);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 0.1f;
    layer.alpha = static_cast<int16_t>(k == 0 ? 250 : 140 - 30 * k);
    layer.phase = facing;
    layer.scale = 20;
    const float lean = 0.01f * Draw(11);
    SetVec(layer, 1, {lean, 20, 0});
    SetVec(layer, 0, {effect.m_pos.x, effect.m_pos.y - 10.0f, effect.m_pos.z});
    layer.angle = static_cast<int16_t>(args.Int(1));
    layer.spin = 0;
  }
  return true;
}

// --- cloud puffs and screen-anchored sparks ---

struct PuffLook {
  float spread, spreadStep;
  bool drawnPush;
  float push, radius, radiusStep, rise;
};

void CloudPuffs(CKesEffect& effect, const PuffLook& look) {
  effect.FollowMaster();
  if (effect.m_frame == 0 || effect.m_frame == 1) {
    CEffectPrim* prim = LaunchUsual(effect, 69, "effect\\cloud11.tga");
    if (prim) {
      prim->m_scale = kNoSize;
      prim->m_offset = effect.m_offset;
      const int16_t toward = TowardTarget(effect);
      for (PrimLayer& record : prim->m_layers) {
        PrimLayer& layer = On(record);
        layer.counter = -R(20);
        layer.code = toward;
        layer.alpha = 0;
        const float x = effect.m_pos.x - look.spread + look.spreadStep * Draw(100);
        const float z = effect.m_pos.z - look.spread + look.spreadStep * Draw(100);
        const float push = look.drawnPush ? look.push * Draw(100) : look.push;
        layer.values[1] = push;
        const CVec3 start{x - EffectCos(toward) * push, effect.m_pos.y, z - EffectSin(toward) * push};
        SetVec(layer, 0, start);
        SetVec(layer, 1, start);
        layer.size = 0.25f;
        layer.values[0] = 8.0f + 0.04f * Draw(100);
        layer.scale = look.radius + look.radiusStep * Draw(100);
        layer.values[4] = look.rise;
      }
    }
  }
  if (effect.m_frame == 10) effect.SoundCue("effect\\EF_hit2.wav", 0);
  if (effect.m_frame == 20) effect.SoundCue("effect\\EF_hit4.wav", 0);
}

bool CloudPuffs892(CKesEffect& effect, const BuilderArgs&) {
  CloudPuffs(effect, {3, 0.06f, true, 0.15f, 20, 0.2f, 4});
  return true;
}

bool CloudPuffs1030(CKesEffect& effect, const BuilderArgs&) {
  CloudPuffs(effect, {15, 0.3f, false, 100, 100, 0.5f, 5});
  return true;
}

struct SparkColour {
  int32_t red, green, blue;
};

// One spark every even frame round the master's place; the screen place is taken at every call.
template <typename Colour>
void ScreenSparks(CKesEffect& effect, float lift, float growth, Colour colour) {
  constexpr int32_t kLife = 50, kFadeLead = 20;
  constexpr float kMaxAlpha = 200, kRiseFrames = 20;
  kessteps::ScreenAnchor(effect);
  effect.FollowMaster();
  if ((effect.m_frame & 1) != 0) return;
  CEffectPrim* prim = kessteps::Launch(effect, 16);
  if (!prim) return;
  prim->m_duration = kLife;
  kessteps::Yaw(*prim, Draw(kTurn));
  const float r = static_cast<float>(3 + R(7));
  prim->m_relPos = kessteps::Point(*prim, 0, 0, r);
  prim->m_relPos.y -= lift;
  kessteps::Tilt(*prim, -90);
  prim->m_speedAccel = growth;
  prim->m_width = static_cast<float>(30 + R(60)) / 10.0f;
  prim->m_height = 0.18f;
  prim->m_alpha = 0;
  prim->m_maxAlpha = kMaxAlpha;
  const SparkColour c = colour();
  prim->m_red = c.red;
  prim->m_green = c.green;
  prim->m_blue = c.blue;
  prim->m_alphaSpeed = prim->m_maxAlpha / kRiseFrames;
  prim->m_fadeOutFrame = prim->m_duration - kFadeLead;
  kessteps::Texture(*prim, "effect\\ac_center2.tga");
}

bool WhiteSparks(CKesEffect& effect, const BuilderArgs&) {
  ScreenSparks(effect, 20, 0.015f, [] {
    const int32_t red = R(3) == 0 ? 255 : 140;
    const int32_t green = R(3) == 0 ? 255 : 140;
    return SparkColour{red, green, R(3) == 0 ? 255 : 140};
  });
  return true;
}

bool TintedSparks(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kBlueKind = 2;
  const bool blue = Byte(args, 0) == kBlueKind;
  ScreenSparks(effect, 5, -0.015f, [blue] {
    const int32_t drawn = R(256);
    return blue ? SparkColour{drawn, drawn, 255} : SparkColour{255, drawn, drawn};
  });
  return true;
}

}  // namespace lineshards
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId893, lineshards::Lines893);
REGISTER_SCRIPT_BUILDER(ScriptForId836, lineshards::Lines836);
REGISTER_SCRIPT_BUILDER(ScriptForId1409, lineshards::Lines1409);
REGISTER_SCRIPT_BUILDER(ScriptForId858, lineshards::StaffLine);
REGISTER_SCRIPT_BUILDER(ScriptForId856, lineshards::RisingNote);
REGISTER_SCRIPT_BUILDER(ScriptForId858B, lineshards::FlyingNotes);
REGISTER_SCRIPT_BUILDER(ScriptForId833, lineshards::CirclingOrbs);
REGISTER_SCRIPT_BUILDER(ScriptForId804, lineshards::MeteorColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId883, lineshards::TreeColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId811, lineshards::IceSticks);
REGISTER_SCRIPT_BUILDER(ScriptForId849, lineshards::WhiteLight);
REGISTER_SCRIPT_BUILDER(ScriptForId331, lineshards::Sparkles);
REGISTER_SCRIPT_BUILDER(ScriptForId726B, lineshards::Snow);
REGISTER_SCRIPT_BUILDER(ScriptForId796, lineshards::RisingShard);
REGISTER_SCRIPT_BUILDER(ScriptForId857, lineshards::FallingShards);
REGISTER_SCRIPT_BUILDER(ScriptForId882, lineshards::SphereSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId794, lineshards::ElectricArcs);
REGISTER_SCRIPT_BUILDER(ScriptForId892, lineshards::CloudPuffs892);
REGISTER_SCRIPT_BUILDER(ScriptForId1030, lineshards::CloudPuffs1030);
REGISTER_SCRIPT_BUILDER(ScriptForId813, lineshards::WhiteSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId847, lineshards::TintedSparks);
