// The ring, cloud and storm builders: portal and teleport ring walls, rising ring walls, the
// endless disc with its orbiting particles, the target rings of the seeder, cloud puffs, discs,
// wings and storm funnels. Most launch one ring-family primitive and fill its four records.
#include <cstdint>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/particlesprites.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace ringstorms {

using namespace kesbuild;
using kessteps::R;

// The ring renderer draws exactly this wall height as a flat band.
constexpr float kFlatWall = 6.001f;
constexpr const char* kCloud = "effect\\cloud11.tga";
constexpr const char* kRingRed = "effect\\ring_red.tga";
constexpr const char* kRingBlue = "effect\\ring_blue.tga";

// One record's values in the tables' order; heights and flags fill all 21 entries.
struct Ring {
  int32_t counter;
  int16_t arc;
  float wall;
  int16_t start;
  int16_t alpha;
  float radius;
  int16_t tilt;
  int16_t style;
  float heights;
  uint8_t flags;
};

PrimLayer& Fill(PrimLayer& layer, const Ring& v) {
  On(layer);
  layer.counter = v.counter;
  layer.spin = v.arc;
  layer.size = v.wall;
  layer.code = v.start;
  layer.alpha = v.alpha;
  layer.scale = v.radius;
  layer.phase = v.tilt;
  layer.angle = v.style;
  for (float& h : layer.values) h = v.heights;
  for (uint8_t& f : layer.bytes) f = v.flags;
  return layer;
}

// The frame-0 wall of three rings at random starts (ids 317 and 561).
void RandomWalls(CEffectPrim& prim, float wall, const float (&radii)[3], int16_t style, uint8_t flags) {
  for (int32_t k = 0; k < 3; ++k)
    Fill(prim.m_layers[k], {0, kFullArc, wall, RandomAngle(), 0, radii[k], 90, style, 0, flags});
}

// The three flat bands rising one after another; record 3 off, carrying the variant.
void FlatBands(CEffectPrim& prim, int32_t delayStep, int16_t style, int16_t lastStyle) {
  for (int32_t k = 0; k < 3; ++k) {
    Fill(prim.m_layers[k], {-delayStep * k, kFullArc, kFlatWall, static_cast<int16_t>(25 * k), 0, 0,
                            static_cast<int16_t>(2 + k), style, 0, 1});
  }
  PrimLayer& last = prim.m_layers[3];
  last = PrimLayer{};
  last.angle = lastStyle;
}

// The four cloud puffs of a portal's frame 2.
void CloudPuffs(CKesEffect& effect, bool big, const float (&walls)[4], const float (&radii)[4], int16_t style) {
  CEffectPrim* prim = LaunchUsual(effect, 62, kCloud);
  if (!prim) return;
  prim->m_scale = big ? 10.0f : 4.0f;
  for (int32_t k = 0; k < kRecords; ++k) {
    Fill(prim->m_layers[k], {0, 30, walls[k], static_cast<int16_t>(90 * k), 0, radii[k], 90, style, 1.5f, 0});
  }
}

CEffectPrim* VioletOrRedWall(CKesEffect& effect, uint8_t v) {
  CEffectPrim* prim = LaunchUsual(effect, 60, v == 3 ? kRingRed : "effect\\magic_violet.tga");
  if (prim) prim->m_scale = v == 3 ? 10.0f : 4.0f;
  return prim;
}

bool Portal317(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 0);
  const bool red = v == 3;
  if (effect.m_frame == 1) effect.FollowMaster();
  if (effect.m_frame == 0) {
    if (CEffectPrim* prim = VioletOrRedWall(effect, v)) RandomWalls(*prim, 50, {4.0f, 3.0f, 2.0f}, 1400, 1);
  } else if (effect.m_frame == 1) {
    if (CEffectPrim* prim = LaunchUsual(effect, 63, red ? kRingRed : kRingBlue)) {
      prim->m_scale = red ? 10.0f : 4.0f;
      FlatBands(*prim, red ? 20 : 10, 3111, v);
    }
  } else if (effect.m_frame == 2) {
    CloudPuffs(effect, red, {1.5f, 3.5f, 5.5f, 7.5f}, {9.0f, 7.5f, 6.0f, 4.5f}, 0);
  }
  return true;
}

bool Portal561(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 0);
  if (effect.m_frame == 0) {
    if (CEffectPrim* prim = VioletOrRedWall(effect, v)) {
      RandomWalls(*prim, 80, {7.0f, 5.5f, 4.0f}, static_cast<int16_t>(v == 1 ? -1 : 1400), 3);
    }
  } else if (effect.m_frame == 2) {
    CloudPuffs(effect, v == 3, {2.5f, 5.0f, 7.5f, 10.0f}, {13.0f, 11.0f, 9.0f, 8.0f}, 3);
  }
  return true;
}

void ReadyBands(CKesEffect& effect, const char* texture, float tint) {
  CEffectPrim* prim = LaunchUsual(effect, 63, texture);
  if (!prim) return;
  prim->m_scale = tint;
  FlatBands(*prim, 10, 100, 1);
}

bool ReadyPortal(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kChimePeriod = 14;
  if (effect.m_frame % kChimePeriod == 0) {
    effect.FollowMaster();
    effect.SoundCue("effect\\EF_ReadyPortal.wav", 0.0f);
  }
  if (effect.m_frame == 0) ReadyBands(effect, kRingBlue, 5);
  return true;
}

bool WhiteBands(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kPeriod = 100;
  if (effect.m_frame % kPeriod == 0) ReadyBands(effect, "effect\\ring_white.tga", 16);
  return true;
}

bool LateRings(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 41, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 5;
  if (Byte(args, 1) != 0) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    const auto step = static_cast<float>(k);
    Fill(prim->m_layers[k], {200, kFullArc, 120, static_cast<int16_t>(90 * k), 40, 6.0f + 0.5f * step,
                             static_cast<int16_t>(83 - k), 1, 0, 0});
  }
  return true;
}

bool TeleportFlare(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int16_t kStarts[kRecords] = {180, 270, 0, 90};
  constexpr int32_t kWallTops[kRecords] = {100, 70, 40, 15};
  constexpr float kRadii[kRecords] = {1.5f, 3.0f, 4.0f, 5.0f};
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  effect.SoundCue("effect\\EF_Teleportation.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, 57, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  const int32_t n = static_cast<int16_t>(args.Int(1));
  for (int32_t k = 0; k < kRecords; ++k) {
    const int32_t wall = 60 * n + kWallTops[k];
    PrimLayer& layer =
        Fill(prim->m_layers[k], {0, kFullArc, static_cast<float>(wall), kStarts[k], static_cast<int16_t>(100 - 20 * k),
                                 kRadii[k] - 2.0f * static_cast<float>(n), static_cast<int16_t>(90 - k), 0, 0, 0});
    layer.bytes[1] = kesbuild::LowByte(wall);
  }
  return true;
}

// The turning rings of type 31; slow grows them by a tenth of the usual.
void TurningRings(CEffectPrim& prim, float wall, int16_t tilt, int16_t style) {
  for (int32_t k = 0; k < kRecords; ++k) {
    Fill(prim.m_layers[k],
         {0, kFullArc, wall, static_cast<int16_t>(90 * k), 0, 1.0f + static_cast<float>(k), tilt, style, 0, 0});
  }
}

// The value by which type 31 turns and widens its rings slowly.
constexpr float kSlowTurning = 99.0f;

bool TurningRings261(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 31, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  prim->m_widthSpeed = kSlowTurning;
  TurningRings(*prim, 25, 80, static_cast<int16_t>(Byte(args, 1)));
  return true;
}

bool TurningRings223(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 31, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = v == 3 ? 17.0f : 0.0f;
  TurningRings(*prim, v == 2 ? 15.0f : 25.0f, static_cast<int16_t>(v == 2 ? 70 : 80), static_cast<int16_t>(v));
  return true;
}

// The endless disc: its disc on frame 0, two closing ring sets, a particle every tenth frame.
constexpr int32_t kDiscType = 12;
constexpr int32_t kParticleType = 7;
constexpr int32_t kParticleLife = 70;
constexpr int32_t kParticlePeriod = 10;

void LaunchDisc(CKesEffect& effect) {
  constexpr uint32_t kWholeDisc = 0x1;
  constexpr float kDiscAlpha = 128;
  constexpr int32_t kFadeLead = 10;
  CEffectPrim* prim = kessteps::Launch(effect, kDiscType);
  if (!prim) return;
  prim->m_duration = kEndlessDuration;
  prim->m_flags |= kWholeDisc;
  prim->m_radius = 15;
  prim->m_relPos.y -= 1.5f;
  prim->m_angle2 = 90;
  kessteps::FadeInOut(*prim, kDiscAlpha, 10.0f, kFadeLead);
  prim->InitSegments();
  kessteps::Texture(*prim, "effect\\alpha_down.tga");
}

void LaunchClosingRings(CKesEffect& effect, const char* texture, float tint, const int16_t (&starts)[4],
                        const float (&radii)[4], const int16_t (&tilts)[4]) {
  CEffectPrim* prim = LaunchUsual(effect, 65, texture);
  if (!prim) return;
  prim->m_scale = tint;
  for (int32_t k = 0; k < kRecords; ++k) {
    Fill(prim->m_layers[k], {0, kFullArc, radii[k], starts[k], 0, radii[k], tilts[k], 0, 0, 0});
  }
}

void LaunchParticle(CKesEffect& effect) {
  constexpr float kFirstLift = -0.3f;
  CEffectPrim* prim = kessteps::Launch(effect, kParticleType);
  if (!prim) return;
  prim->m_radius = R(200) < 100 ? 4.5f : 5.25f;
  prim->m_radiusSpeed = 0.0005f;
  prim->m_duration = kParticleLife;
  const int32_t angle = R(kTurn);
  prim->m_angle = static_cast<float>(angle);
  const bool forward = R(2) == 0;
  const float slower = 0.1f * static_cast<float>(R(11));
  prim->m_angleSpeed = forward ? 2.5f - slower : -2.5f + slower;
  prim->m_vSpeed = kFirstLift;
  prim->m_vAccel = prim->m_vSpeed / static_cast<float>(prim->m_duration) / -1.5f;
  prim->m_matrix.MakeYRotation(GetRadianByDegree(angle));
  prim->m_relPos = prim->m_matrix.Transform({0, 0, prim->m_radius});
  prim->m_scale = 0.7f;
  prim->m_fadeOutFrame = prim->m_duration - prim->m_duration / 3;
  kessteps::Sprite(*prim, kParticle1Spr, kParticle1Act);
  prim->InitSegments();
}

bool EndlessDisc(CKesEffect& effect, const BuilderArgs& args) {
  if (WrapAt(effect, kEndlessRestartFrame)) return true;
  const int32_t f = effect.m_frame;
  const uint8_t v = Byte(args, 1);
  const float bigTint = v == 1 ? 18.0f : 1.0f;
  if (f == 1 || f == 2) effect.FollowMaster();
  if (f == 0) {
    LaunchDisc(effect);
  } else if (f == 1) {
    LaunchClosingRings(effect, args.Texture(0), v == 0 ? 11.0f : bigTint, {270, 0, 90, 180}, {2.5f, 5.0f, 7.5f, 10.0f},
                       {53, 60, 55, 50});
  } else if (f == 2) {
    LaunchClosingRings(effect, args.Texture(0), v == 0 ? 4.0f : bigTint, {271, 1, 91, 181}, {2.7f, 5.2f, 7.7f, 10.2f},
                       {52, 59, 54, 49});
  }
  if (f % kParticlePeriod == 0) LaunchParticle(effect);
  return true;
}

// The seeder's target rings, at its record's point; every second set wider.
void TargetRings(CKesEffect& effect, const char* texture, int16_t style) {
  constexpr int16_t kArc = 315;
  if (effect.m_frame != 0) return;
  CEffectPrim* prim = LaunchUsual(effect, 121, texture);
  if (!prim) return;
  prim->m_scale = 4;
  prim->m_offset = effect.m_offset;
  prim->m_relPos = effect.m_offset2;
  const float inner = effect.m_offset2.y == 0.0f ? 3.4f : 2.4f;
  for (int32_t k = 0; k < 3; ++k) {
    const auto step = static_cast<float>(k);
    Fill(prim->m_layers[k], {0, kArc, 13.0f - 2.0f * step, static_cast<int16_t>(90 * k), 0, inner + 0.2f * step,
                             static_cast<int16_t>(55 - 5 * k), style, 0, 0});
  }
}

bool TargetRings552(CKesEffect& effect, const BuilderArgs& args) {
  TargetRings(effect, args.Texture(0), 0);
  return true;
}

bool TargetRings1205(CKesEffect& effect, const BuilderArgs&) {
  constexpr int16_t kStyle = 99;
  TargetRings(effect, kRingBlue, kStyle);
  return true;
}

bool CloudPuffs389(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 62, kCloud);
  if (!prim) return true;
  prim->m_scale = v == 1 ? 8.0f : 5.0f;
  for (int32_t k = 0; k < kRecords; ++k) {
    const auto fk = static_cast<float>(k);
    const auto tilt = static_cast<int16_t>(80 + R(21));
    float wall = 5 + 2 * fk, radius = 0;
    if (v == 1) {
      wall = 3 + 2 * fk;
      radius = 2.5f + 0.01f * static_cast<float>(R(101));
    } else if (v == 2) {
      wall = 48 - 5 * fk;
      radius = 14 - 2 * fk;
    } else if (v == 3) {
      wall = 28 - 5 * fk;
      radius = 6 - fk;
    } else {
      radius = 4.5f + 0.03f * static_cast<float>(R(101));
    }
    Fill(prim->m_layers[k],
         {0, 30, wall, static_cast<int16_t>(90 * k), 0, radius, tilt, static_cast<int16_t>(v < 2 ? 1 : 2), 1.0f, 0});
  }
  return true;
}

bool HealClouds(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  if (CEffectPrim* prim = LaunchUsual(effect, 62, kCloud)) {
    prim->m_scale = 4;
    for (int32_t k = 0; k < kRecords; ++k) {
      const auto fk = static_cast<float>(k);
      Fill(prim->m_layers[k], {0, static_cast<int16_t>(90 - 20 * k), 8, static_cast<int16_t>(10 * k), 0,
                               3.0f + 0.2f * fk, 90, 0, 3.0f - 0.5f * fk, 0});
    }
  }
  effect.SoundCue("_heal_effect.wav", 0.0f);
  return true;
}

bool BlueDisc(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 75, "effect\\magic_blue.tga");
  if (!prim) return true;
  prim->m_scale = 4;
  const int32_t a = args.Int(0);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 2;
    layer.values[0] = 1;
    layer.size = 0;
    layer.code = static_cast<int16_t>(static_cast<int64_t>(a) + 90 * k);
    layer.bytes[0] = 1;
  }
  return true;
}

bool Wings(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 76, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 10;
    layer.scale = 2;
    layer.values[0] = -8;
    layer.alpha = 200;
  }
  return true;
}

bool StormFunnel(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kWideStorm = 10, kRaisedStorm = 2;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 103, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  const bool wide = v == kWideStorm;
  layer.size = wide ? 14.0f : 40.0f;
  layer.code = RandomAngle();
  layer.scale = wide ? 0.0f : 2.0f;
  layer.values[0] = wide ? 70.0f : 50.0f;
  layer.values[1] = 5;
  layer.bytes[0] = wide ? 14 : 10;
  layer.bytes[4] = v;
  layer.bytes[5] = wide ? 1 : v == kRaisedStorm ? 10 : 0;
  return true;
}

}  // namespace ringstorms
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId317, ringstorms::Portal317);
REGISTER_SCRIPT_BUILDER(ScriptForId561, ringstorms::Portal561);
REGISTER_SCRIPT_BUILDER(ScriptForId316, ringstorms::ReadyPortal);
REGISTER_SCRIPT_BUILDER(ScriptForId754B, ringstorms::WhiteBands);
REGISTER_SCRIPT_BUILDER(ScriptForId248, ringstorms::LateRings);
REGISTER_SCRIPT_BUILDER(ScriptForId304, ringstorms::TeleportFlare);
REGISTER_SCRIPT_BUILDER(ScriptForId261, ringstorms::TurningRings261);
REGISTER_SCRIPT_BUILDER(ScriptForId223, ringstorms::TurningRings223);
REGISTER_SCRIPT_BUILDER(ScriptForId321, ringstorms::EndlessDisc);
REGISTER_SCRIPT_BUILDER(ScriptForId552, ringstorms::TargetRings552);
REGISTER_SCRIPT_BUILDER(ScriptForId1205, ringstorms::TargetRings1205);
REGISTER_SCRIPT_BUILDER(ScriptForId389, ringstorms::CloudPuffs389);
REGISTER_SCRIPT_BUILDER(ScriptForId224, ringstorms::HealClouds);
REGISTER_SCRIPT_BUILDER(ScriptForId444, ringstorms::BlueDisc);
REGISTER_SCRIPT_BUILDER(ScriptForId345, ringstorms::Wings);
REGISTER_SCRIPT_BUILDER(ScriptForId435, ringstorms::StormFunnel);
