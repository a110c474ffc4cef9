// The spark, beam and burst builders: electric sparks, beams from the master to a target actor,
// torches, heal sparkles, clouds, footprints, target marks, item pictures, shields, star and light
// bursts, sparkle bursts, slash and light lines.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/sparkleburst.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/world.h"

namespace {
namespace sparkbeams {

using namespace kesbuild;
using kessteps::R;

constexpr const char* kElectric = "effect\\elec1.tga";
constexpr const char* kWhite02 = "effect\\white02.bmp";

bool InFrames(const CKesEffect& effect, int32_t first, int32_t last) { return effect.InFrames(first, last); }

// --- electric sparks ---

bool SparkPair(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 102;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, kElectric);
  if (!prim) return true;
  prim->m_scale = 0;
  const int16_t toward = kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 0.1f;
    layer.phase = toward;
    layer.values[0] = k % 2 == 0 ? 0.0f : 180.0f;
    layer.points[3] = 0.2f + 0.01f * static_cast<float>(R(6));
    kesbuild::SetVec(layer, 0, effect.m_pos);
    layer.points[4] = 20;
    layer.angle = Byte(args, 0);
  }
  return true;
}

// Four sparks 45 degrees apart from the base angle, on four frames from the first.
bool SparkFan(CKesEffect& effect, const BuilderArgs& args, int32_t first, float lift, int16_t arc) {
  constexpr int32_t kType = 101;
  constexpr int32_t kFrames = 4;
  effect.FollowMaster();
  if (!InFrames(effect, first, first + kFrames - 1)) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, kElectric);
  if (!prim) return true;
  prim->m_scale = 0;
  const auto base = static_cast<int16_t>(args.Int(1));
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 0.1f;
    layer.phase = Angle(45 * k + base);
    layer.points[3] = 0.01f * static_cast<float>(R(11));
    kesbuild::SetVec(layer, 0, {effect.m_pos.x, effect.m_pos.y - lift, effect.m_pos.z});
    layer.points[4] = 20;
    layer.angle = Byte(args, 0);
    layer.spin = arc;
  }
  return true;
}

bool MagneticSparks(CKesEffect& effect, const BuilderArgs& args) { return SparkFan(effect, args, 0, 5, 3); }
bool LateSparks(CKesEffect& effect, const BuilderArgs& args) { return SparkFan(effect, args, 11, 0, 0); }
bool ThunderSparks(CKesEffect& effect, const BuilderArgs& args) { return SparkFan(effect, args, 20, 0, 0); }

// --- beams toward a target actor ---

// The target actor: by the whole id the launch gave, else by the float copy in the target
// position's y (which cannot tell ids above 2^24 apart); none for 0, no number or no such actor.
EffectActor BeamTarget(const CKesEffect& effect, int32_t& id) {
  constexpr float kMostId = 2147483520.0f;
  id = effect.m_targetId;
  const float y = effect.m_offset.y;
  if (id == 0 && std::isfinite(y) && y > 0.0f && y <= kMostId) id = static_cast<int32_t>(y);
  if (id <= 0) return EffectActor();
  return EffectActor::WithId(id);
}

struct BeamLook {
  const char* texture;
  int16_t alpha;  // 0: the default
  float width;
  float kind;
};

bool Beam(CKesEffect& effect, const BeamLook& look) {
  constexpr int32_t kType = 38;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, look.texture);
  if (!prim) return true;
  PrimLayer& layer = On(prim->m_layers[0]);
  if (look.alpha != 0) layer.alpha = look.alpha;
  layer.size = look.width;
  layer.values[4] = look.kind;
  kesbuild::SetVec(layer, 1, effect.m_pos);
  layer.values[0] = effect.m_offset.y;
  int32_t id = 0;
  const EffectActor target = BeamTarget(effect, id);
  prim->m_targetId = target ? id : 0;
  if (target) {
    kesbuild::SetVec(layer, 3, target.Pos());
  } else {
    layer.active = 0;
  }
  return true;
}

bool SoulBeam(CKesEffect& effect, const BuilderArgs&) { return Beam(effect, {"effect\\alpha_center.tga", 0, 0.2f, 2}); }
bool WideSoulBeam(CKesEffect& effect, const BuilderArgs&) {
  return Beam(effect, {"effect\\alpha_center.tga", 0, 0.7f, 3});
}
bool CloudBeam(CKesEffect& effect, const BuilderArgs& args) {
  return Beam(effect, {"effect\\cloud11.tga", 45, 0.4f, Byte(args, 0) == 2 ? 4.0f : 0.0f});
}

// --- torches, clouds and pillars ---

bool TargetTorch(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 133;
  constexpr float kLift = 12;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType);
  if (!prim) return true;
  kesbuild::NumberedTextures(*prim, "effect\\torch_red", 13, ".bmp");
  prim->m_scale = 0;
  prim->m_offset = effect.m_offset;
  PrimLayer& layer = On(prim->m_layers[0]);
  const float y = effect.m_pos.y - kLift;
  layer.scale = 12;
  kesbuild::SetVecY(layer, 2, y);
  layer.bytes[2] = 4;
  layer.spin = 135;
  layer.phase = Angle(kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos) + 180);
  kesbuild::SetVec(layer, 0, {effect.m_offset.x, y, effect.m_offset.z});
  layer.code = RandomAngle();
  layer.bytes[4] = Byte(args, 0);
  return true;
}

bool HealGlitter(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 58;
  constexpr float kSoundHeight = 150;
  constexpr float kLift = 12;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("_heal_effect.wav", kSoundHeight);
  CEffectPrim* prim = LaunchUsual(effect, kType, "effect\\pikapika2.bmp");
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 10;
  kesbuild::SetVec(layer, 0, {effect.m_pos.x, effect.m_pos.y - kLift, effect.m_pos.z});
  layer.values[6] = 0.02f;
  layer.spin = RandomAngle();
  layer.bytes[2] = 1;
  layer.values[8] = static_cast<float>(R(kTurn));
  return true;
}

// The cloud column from the effect down to its target point, which the builder sets.
bool CloudColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 66;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  const bool large = v == 1 || v == 11;
  const bool faint = v == 2 || v == 12 || v == 13;
  const int16_t alpha = faint ? 30 : v == 10 ? 25 : v == 11 ? 0 : 40;
  const CVec3 drop = v == 10 ? CVec3{15, 60, 15} : CVec3{70, 300, 70};
  effect.m_offset = {effect.m_pos.x - drop.x, effect.m_pos.y - drop.y, effect.m_pos.z - drop.z};
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.alpha = alpha;
    const auto fk = static_cast<float>(k);
    if (k < 3) {
      layer.size = large ? 4 + 2 * fk : faint ? 1 + 0.5f * fk : 2 + fk;
    } else {
      layer.counter = 180;
      layer.size = large ? 4.0f : faint ? 1.0f : 2.0f;
    }
    layer.values[0] = layer.size;
    layer.code = static_cast<int16_t>(25 * k);
    kesbuild::SetVec(layer, 1, effect.m_pos);
    kesbuild::SetVec(layer, 3, effect.m_offset);
    layer.bytes[0] = v;
  }
  return true;
}

// --- footprints, target marks, shields and pictures ---

bool Footprint(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 67;
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_renderFlags = 1;
  prim->m_scale = v == 1 ? 100.0f : 0.0f;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = v == 1 ? 6.0f : 5.0f;
  // The footprint's direction in degrees, carried in the target position's x.
  layer.code = Angle(ClampToInt32(effect.m_offset.x) % kTurn);
  layer.alpha = 150;
  layer.values[0] = -0.2f;
  return true;
}

bool TargetMark(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 112;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  if (CEffectPrim* prim = LaunchUsual(effect, kType, "effect\\magic_target.tga")) On(prim->m_layers[0]);
  return true;
}

bool PressurePicture(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 88;
  const uint8_t v = Byte(args, 2);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  switch (v) {
    case 1: prim->m_scale = 101; break;
    case 2: prim->m_scale = 102; break;
    case 3: prim->m_scale = 111; break;
    case 4: prim->m_scale = 113; break;
    case 10: prim->m_scale = 114; break;
    default: break;
  }
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.counter = args.Int(1);
  layer.scale = v == 3 ? 13.0f : 15.0f;
  layer.values[0] = v == 3 ? static_cast<float>(-5 - R(6)) : -5.0f;
  return true;
}

bool RisingPicture(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 87;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = v == 0 ? 12.0f : v == 4 ? 14.0f : 8.0f;
  layer.points[7] = v == 0 ? -115.0f : v == 4 ? static_cast<float>(-115 - R(56)) : -80.0f;
  layer.values[1] = 3;
  layer.spin = RandomAngle();
  layer.bytes[2] = v == 0 || v == 4 ? 7 : 9;
  if (v >= 1 && v <= 3) layer.bytes[3] = v == 1 ? 1 : v == 2 ? 3 : 4;
  layer.bytes[4] = v;
  for (int32_t k = 1; k < kRecords; ++k) On(prim->m_layers[k]);
  return true;
}

bool PowerDome(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 61;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\black_maximize_power_sword_bic.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, kType, {args.Texture(0), "effect\\a01.bmp"});
  if (!prim) return true;
  prim->m_scale = 11;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 10;
  layer.scale = 1;
  layer.bytes[0] = 1;
  return true;
}

bool WhiteDome(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 104;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 8;
  layer.scale = 8;
  layer.spin = 180;
  return true;
}

bool PoisonCloud(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 72;
  constexpr float kLift = 9;
  effect.FollowMaster();
  if (!RestartAt(effect) && effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, kType, v == 0 ? "effect\\poison_f.bmp" : kWhite02);
  if (!prim) return true;
  prim->m_renderFlags = 1 | kOwnRenderBit;
  effect.m_pos.y -= kLift;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 30;
  layer.bytes[10] = v;
  return true;
}

// --- star, light and sparkle bursts ---

// Four rays per record: their lengths, angles and start heights.
void StarRays(PrimLayer& layer) {
  constexpr int32_t kRays = 4;
  constexpr int32_t kStartVec[kRays] = {2, 0, 3, 1};
  for (int32_t j = 0; j < kRays; ++j) {
    layer.values[4 * j] = 10;
    layer.values[4 * j + 1] = static_cast<float>(70 + 60 * j);
    layer.values[4 * j + 2] = static_cast<float>(R(5));
    layer.values[4 * j + 3] = static_cast<float>(R(kTurn));
  }
  for (int32_t vec : kStartVec) kesbuild::SetVecY(layer, vec, static_cast<float>(-R(10)));
}

bool StarBurst(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 35;
  const auto count = static_cast<int8_t>(args.Int(0));
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType);
  if (!prim) return true;
  kesbuild::NumberedTextures(*prim, "effect\\super", 5, ".bmp");
  for (int32_t k = 0; k < std::min<int32_t>(count, kRecords); ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 3.5f;
    StarRays(layer);
    layer.bytes[4] = Byte(args, 1);
  }
  return true;
}

// The light sparks of the ghost, freeze and light ids, endless for their ids.
struct LightSparkLook {
  int32_t records;
  float wall, radius;
  uint8_t flag0;
};

LightSparkLook LightSparkOf(uint8_t v) {
  LightSparkLook look{kRecords, 0.15f, 0.8f, 0};
  if (v == 3) look = {1, 0.6f, 3.2f, 11};
  if (v == 7) look.records = 2;
  if (v == 1 || v == 4 || v == 5 || v == 6) look.radius = 2.4f;
  if (v == 1) look.flag0 = 1;
  if (v == 4) look.flag0 = 14;
  if (v == 5 || v == 7) look.flag0 = 15;
  if (v == 6) look.flag0 = 16;
  return look;
}

CVec3 LightSparkOffset(uint8_t v, int32_t j) {
  CVec3 p;
  if (v == 3) {
    p.x = static_cast<float>(R(15) - 8);
    p.z = static_cast<float>(R(15) - 8);
  } else if (v == 6) {
    p.x = static_cast<float>(R(35) - 17);
  }
  if (v == 4) {
    p.y = static_cast<float>(-40 - 10 * j);
  } else if (v == 6) {
    p.y = static_cast<float>(-40 - R(40));
  } else if (v != 5 && v != 7) {
    p.y = static_cast<float>(R(100));
  }
  return p;
}

bool LightSparks(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 29;
  constexpr int32_t kSparks = 4;
  constexpr int32_t kSparkVec[kSparks] = {2, 0, 3, 1};
  effect.FollowMaster();
  if (!RestartAt(effect) && effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  const char* texture = v == 3   ? "effect\\ghost.bmp"
                        : v == 0 ? "effect\\freezing_circle.bmp"
                                 : "effect\\whitelight.tga";
  CEffectPrim* prim = LaunchUsual(effect, kType, texture);
  if (!prim) return true;
  prim->m_scale = v == 2 ? 7.0f : 0.0f;
  const LightSparkLook look = LightSparkOf(v);
  for (int32_t k = 0; k < look.records; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = look.wall;
    layer.scale = look.radius;
    for (int32_t j = 0; j < kSparks; ++j) {
      kesbuild::SetVec(layer, kSparkVec[j], LightSparkOffset(v, j));
      for (int32_t i = 0; i < 4; ++i) layer.values[4 * j + i] = static_cast<float>(R(kTurn));
    }
    layer.bytes[0] = look.flag0;
    if (v == 5 || v == 7) layer.bytes[5] = v;
  }
  return true;
}

bool WobblingRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 27;
  const float depth = args.Float(1);
  const uint8_t v = Byte(args, 2);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.size = 0.15f;
    layer.scale = 1;
    for (int32_t j = 0; j < 8; ++j) layer.values[j] = static_cast<float>(R(kTurn));
    for (int32_t i = 0; i < 4; ++i) kesbuild::SetVecY(layer, i, std::isfinite(depth) ? -2.0f * depth : 0.0f);
    layer.bytes[0] = 1;
    layer.bytes[1] = v == 2 ? 2 : 0;
  }
  return true;
}

bool ThunderSparkle(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  kesbuild::LaunchSparkleBurst(effect, {"effect\\thunder_center.bmp"}, {4, 0, 0, 10}, [] {
    kesbuild::SparkleRecord record;
    record.counter = R(10) - 10;
    record.radius = 0.1f + 0.03f * static_cast<float>(R(16));
    record.heights1 = 0.01f * static_cast<float>(R(10));
    record.heights2 = 0.2f + 0.01f * static_cast<float>(R(40));
    return record;
  });
  return true;
}

// --- the light lines (type 100) and slashes ---

// For variant 1 the trail of each record is run ten steps ahead: the head grows by 6 up to 180 and
// every point takes the one before it.
void AdvanceTrail(PrimLayer& layer) {
  constexpr int32_t kSteps = 10;
  constexpr float kGrowth = 6, kMost = 180;
  constexpr int32_t kLongest = 20;
  const int32_t m = std::clamp(ClampToInt32(layer.points[4]), 0, kLongest);
  for (int32_t step = 0; step < kSteps; ++step) {
    layer.values[0] = std::min(layer.values[0] + kGrowth, kMost);
    for (int32_t i = m; i >= 1; --i) layer.values[i] = layer.values[i - 1];
  }
}

bool LightLines(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 100;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 0);
  const int32_t last = v == 1 ? 1 : v == 3 ? 4 : -1;
  if (!InFrames(effect, 0, last)) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, kWhite02);
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = v == 1 ? -R(11) : -30 - R(41);
    layer.size = v == 3 ? 0.07f : 0.1f;
    layer.alpha = static_cast<int16_t>(v == 1 ? 125 + R(51) : 125 + R(121));
    layer.phase = RandomAngle();
    layer.scale = static_cast<float>(v == 1 ? 5 + R(5) : 6 + R(6));
    layer.points[4] = v == 1 ? 3.0f : 4.0f;
    layer.points[3] = 0.6f + 0.1f * static_cast<float>(R(7));
    kesbuild::SetVec(layer, 0, effect.m_pos);
    layer.angle = v;
    if (v == 1) AdvanceTrail(layer);
  }
  return true;
}

bool LateLightLines(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 100;
  effect.FollowMaster();
  if (!InFrames(effect, 6, 9)) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, kType, kWhite02);
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = -R(31);
    layer.size = v == 3 ? 0.05f : 0.1f;
    layer.alpha = static_cast<int16_t>(125 + R(121));
    layer.phase = RandomAngle();
    layer.scale = static_cast<float>(6 + R(6));
    layer.points[3] = 0.8f + 0.1f * static_cast<float>(R(7));
    kesbuild::SetVec(layer, 0, effect.m_pos);
    layer.points[4] = 4;
    layer.angle = v;
  }
  return true;
}

bool AimedLightLines(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 100;
  effect.FollowMaster();
  if (!InFrames(effect, 0, 2)) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, kType, kWhite02);
  if (!prim) return true;
  prim->m_scale = 0;
  prim->m_offset = effect.m_offset;
  prim->m_pos = effect.m_pos;
  const int16_t back = kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos);
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = v == 3 ? -25 - R(21) : -15 - R(26);
    layer.size = v == 3 ? 0.06f : 0.07f;
    layer.alpha = static_cast<int16_t>(125 + R(121));
    layer.phase = Angle(back + R(121) - 60);
    layer.scale = static_cast<float>(6 + R(7));
    layer.points[3] = 0.8f + 0.1f * static_cast<float>(R(7));
    kesbuild::SetVec(layer, 0, effect.m_pos);
    layer.points[4] = 3;
    layer.angle = v;
  }
  return true;
}

bool WhiteFlashes(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 70;
  effect.FollowMaster();
  if (!InFrames(effect, 0, 3)) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, kWhite02);
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = -R(26);
    layer.size = 0.1f;
    layer.alpha = static_cast<int16_t>(125 + R(51));
    layer.phase = RandomAngle();
    layer.scale = static_cast<float>(6 + R(8));
    kesbuild::SetVec(layer, 0, effect.m_pos);
    layer.angle = Byte(args, 0);
  }
  return true;
}

// One of the slash fans of the bash: on frame 0 each call lifts the effect 9 above the master.
bool SlashFan(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 43;
  constexpr float kLift = 9;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  effect.m_pos.y -= kLift;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, kType, v == 4 ? "effect\\white03.bmp" : "effect\\white01.bmp");
  if (!prim) return true;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    kesbuild::SetVec(layer, 0, effect.m_offset);
    if (v == 2) {
      layer.counter = -2 * R(26), layer.bytes[0] = 2, layer.values[1] = 2.5f;
    } else if (v == 3) {
      layer.counter = -70 - R(30), layer.bytes[0] = static_cast<uint8_t>(3 + R(3)), layer.values[1] = 4;
    } else if (v == 4) {
      layer.counter = -30 - R(20), layer.bytes[0] = static_cast<uint8_t>(3 + R(3)), layer.values[1] = 3;
    } else {
      layer.counter = -70 - R(30), layer.values[1] = 3.5f;
    }
    layer.scale = 12;
    layer.values[0] = 1.5f;
    layer.phase = RandomAngle();
    layer.spin = RandomAngle();
    layer.code = RandomAngle();
    layer.values[2] = static_cast<float>(R(kTurn));
  }
  return true;
}

}  // namespace sparkbeams
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId433, sparkbeams::SparkPair);
REGISTER_SCRIPT_BUILDER(ScriptForId781, sparkbeams::MagneticSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId888, sparkbeams::LateSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId432, sparkbeams::ThunderSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId384, sparkbeams::SoulBeam);
REGISTER_SCRIPT_BUILDER(ScriptForId395, sparkbeams::WideSoulBeam);
REGISTER_SCRIPT_BUILDER(ScriptForId232, sparkbeams::CloudBeam);
REGISTER_SCRIPT_BUILDER(ScriptForId787, sparkbeams::TargetTorch);
REGISTER_SCRIPT_BUILDER(ScriptForId309, sparkbeams::HealGlitter);
REGISTER_SCRIPT_BUILDER(ScriptForId307, sparkbeams::CloudColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId326, sparkbeams::Footprint);
REGISTER_SCRIPT_BUILDER(ScriptForId513, sparkbeams::TargetMark);
REGISTER_SCRIPT_BUILDER(ScriptForId365, sparkbeams::PressurePicture);
REGISTER_SCRIPT_BUILDER(ScriptForId365B, sparkbeams::RisingPicture);
REGISTER_SCRIPT_BUILDER(ScriptForId496, sparkbeams::PowerDome);
REGISTER_SCRIPT_BUILDER(ScriptForId436, sparkbeams::WhiteDome);
REGISTER_SCRIPT_BUILDER(ScriptForId335, sparkbeams::PoisonCloud);
REGISTER_SCRIPT_BUILDER(ScriptForId203, sparkbeams::StarBurst);
REGISTER_SCRIPT_BUILDER(ScriptForId202, sparkbeams::LightSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId651, sparkbeams::WobblingRing);
REGISTER_SCRIPT_BUILDER(ScriptForId310, sparkbeams::ThunderSparkle);
REGISTER_SCRIPT_BUILDER(ScriptForId428, sparkbeams::LightLines);
REGISTER_SCRIPT_BUILDER(ScriptForId429, sparkbeams::LateLightLines);
REGISTER_SCRIPT_BUILDER(ScriptForId430, sparkbeams::AimedLightLines);
REGISTER_SCRIPT_BUILDER(ScriptForId330, sparkbeams::WhiteFlashes);
REGISTER_SCRIPT_BUILDER(ScriptForId227, sparkbeams::SlashFan);
