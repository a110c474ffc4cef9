// The ring, wall and circle builders: portals and teleports, glass walls, heal and guard circles,
// the cross skills' marks, magic circles and a heart of small rings. Most launch one primitive of
// a ring type on the first frame and fill its four records, one ring each.
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/sparkleburst.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace ringwalls {

using namespace kesbuild;
using kessteps::R;

constexpr int32_t kRingWallType = 60;
constexpr const char* kHealWave = "_heal_effect.wav";
constexpr const char* kGlassWallWave = "effect\\EF_GlassWall.wav";

// One ring's values in the tables' order.
struct RingValues {
  int16_t arc;
  float wall;
  int16_t start;
  float radius;
  int16_t tilt;
  int16_t style;
};

PrimLayer& Ring(PrimLayer& layer, const RingValues& v) {
  On(layer);
  layer.spin = v.arc;
  layer.size = v.wall;
  layer.code = v.start;
  layer.scale = v.radius;
  layer.phase = v.tilt;
  layer.angle = v.style;
  return layer;
}

// The frame's keyframe animation 80 above the master, as the walls' ids show beside their rings.
void PlayAnimation(CKesEffect& effect, float dy) { effect.PlayStrAnimation(0.0f, dy, 0.0f); }

bool Portal(CKesEffect& effect, const BuilderArgs&) {
  constexpr float kSoundHeight = -150;
  constexpr int16_t kFade = 1400;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_Portal.wav", kSoundHeight);
  CEffectPrim* prim = LaunchUsual(effect, kRingWallType, "effect\\ring_blue.tga");
  if (!prim) return true;
  prim->m_scale = 4;
  const RingValues rings[kRecords] = {{kFullArc, 30, 0, 3.7f, 90, kFade},
                                      {kFullArc, 30, 0, 3.4f, 90, kFade},
                                      {kFullArc, 4, 0, 3.6f, 10, kFade},
                                      {kFullArc, 4, 0, 3.7f, 5, kFade}};
  for (int32_t k = 0; k < kRecords; ++k) {
    RingValues v = rings[k];
    v.start = RandomAngle();
    PrimLayer& layer = Ring(prim->m_layers[k], v);
    for (uint8_t& flag : layer.bytes) flag = 2;
  }
  return true;
}

bool Teleport(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_Teleportation.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, kRingWallType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  const RingValues rings[kRecords] = {{kFullArc, 180, 270, 1.8f, 90, 58},
                                      {kFullArc, 70, 180, 2.0f, 88, 60},
                                      {kFullArc, 45, 90, 2.2f, 86, 60},
                                      {kFullArc, 20, 0, 2.4f, 84, 60}};
  for (int32_t k = 0; k < kRecords; ++k) Ring(prim->m_layers[k], rings[k]);
  return true;
}

// The glass wall: three rings on frame 0 and the animation; it ends on its last frame.
bool GlassWall(CKesEffect& effect, const BuilderArgs& args) {
  constexpr float kAnimationLift = -80;
  effect.FollowMaster();
  if (effect.m_frame == 0) {
    effect.SoundCue(kGlassWallWave, 0.0f);
    if (CEffectPrim* prim = LaunchUsual(effect, kRingWallType, args.Texture(0))) {
      prim->m_scale = 10;
      const RingValues rings[3] = {
          {kFullArc, 34, 0, 3.6f, 90, 5500}, {kFullArc, 37, 0, 3.3f, 90, 3080}, {kFullArc, 40, 0, 3.0f, 90, 3080}};
      for (int32_t k = 0; k < 3; ++k) {
        RingValues v = rings[k];
        v.start = RandomAngle();
        Ring(prim->m_layers[k], v);
      }
    }
  }
  PlayAnimation(effect, kAnimationLift);
  return effect.m_frame != effect.GetDuration();
}

// The rising glass walls: low on frame 0, tall on frame 30, and for variant 0 a spire on frame 60.
bool RisingGlassWalls(CKesEffect& effect, const BuilderArgs& args) {
  struct Wall {
    float wall, radius;
    int16_t tilt;
  };
  constexpr Wall kLow[3] = {{13, 3.6f, 25}, {14, 3.3f, 25}, {15, 3.0f, 25}};
  constexpr Wall kShort[3] = {{24, 3.6f, 90}, {27, 3.3f, 90}, {30, 3.0f, 90}};
  constexpr Wall kTall[3] = {{34, 3.6f, 90}, {37, 3.3f, 90}, {40, 3.0f, 90}};
  constexpr Wall kSpire[3] = {{74, 1.3f, 90}, {77, 1.0f, 90}, {80, 0.7f, 90}};
  constexpr int32_t kSecondFrame = 30, kThirdFrame = 60;
  constexpr int16_t kFade = 3080;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  const Wall* walls = nullptr;
  if (effect.m_frame == 0) {
    walls = kLow;
  } else if (effect.m_frame == kSecondFrame) {
    effect.SoundCue(kGlassWallWave, 0.0f);
    walls = v == 1 ? kShort : kTall;
  } else if (effect.m_frame == kThirdFrame && v == 0) {
    walls = kSpire;
  }
  if (walls) {
    if (CEffectPrim* prim = LaunchUsual(effect, kRingWallType, args.Texture(0))) {
      prim->m_scale = 16;
      for (int32_t k = 0; k < 3; ++k) {
        Ring(prim->m_layers[k], {kFullArc, walls[k].wall, RandomAngle(), walls[k].radius, walls[k].tilt, kFade});
      }
    }
  }
  return effect.m_frame != effect.GetDuration();
}

kesbuild::SparkleRecord HealSparkle(float radiusBase, float heightBase) {
  kesbuild::SparkleRecord record;
  record.radius = radiusBase + 0.1f * static_cast<float>(R(10));
  record.heights2 = heightBase + 0.01f * static_cast<float>(R(40));
  return record;
}

// The heal circles: ring walls, and for variants 0 and 1 sparkle bursts while they stand.
bool HealCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kBurstUntil = 51;
  constexpr int32_t kBurstPeriod = 6;
  constexpr int32_t kSecondPeriod = 9;
  constexpr int32_t kSecondPhase = 2;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  const bool heals = v == 0 || v == 1;
  if (effect.m_frame == 0) {
    if (CEffectPrim* prim = LaunchUsual(effect, kRingWallType, args.Texture(0))) {
      prim->m_scale = v == 2 ? 4.0f : 9.0f;
      const int16_t fade = v == 0 ? 60 : 40;
      const float low = v == 0 ? 12.0f : 18.0f;
      Ring(prim->m_layers[0], {kFullArc, 60, 0, 4.6f, 90, fade});
      Ring(prim->m_layers[1], {kFullArc, 60, 180, 5.0f, 90, fade});
      Ring(prim->m_layers[2], {kFullArc, low, RandomAngle(), 5.0f, 50, fade});
      Ring(prim->m_layers[3], {kFullArc, low, RandomAngle(), 5.2f, 48, fade});
    }
    if (heals) effect.SoundCue(kHealWave, 0.0f);
  }
  const int32_t f = effect.m_frame;
  if (heals && f > 0 && f < kBurstUntil && f % kBurstPeriod == 0) {
    const float height = v == 0 ? 0.4f : 0.6f;
    kesbuild::LaunchSparkleBurst(effect, {"effect\\pok1.tga", "effect\\pok3.tga"}, {6, 0, 1, 11},
                                 [height] { return HealSparkle(2.0f, height); });
  }
  if (v != 1) return true;
  if (f == 1) {
    if (CEffectPrim* prim = LaunchUsual(effect, kRingWallType, "effect\\alpha_down.tga")) {
      prim->m_scale = 9;
      Ring(prim->m_layers[0], {kFullArc, 90, 0, 4.2f, 90, 40});
      Ring(prim->m_layers[1], {kFullArc, 90, 90, 4.3f, 90, 40});
      Ring(prim->m_layers[2], {kFullArc, 10, RandomAngle(), 5.3f, 46, 30});
      Ring(prim->m_layers[3], {kFullArc, 10, RandomAngle(), 5.4f, 44, 30});
    }
  }
  if (f < kBurstUntil && f % kSecondPeriod == kSecondPhase) {
    kesbuild::LaunchSparkleBurst(effect, {"effect\\pok1.tga", "effect\\pok3.tga"}, {6, 0, 1, 11},
                                 [] { return HealSparkle(2.4f, 0.4f); });
  }
  return true;
}

// The plain heal: two tall rings and sparkles every sixth frame.
bool PlainHeal(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kBurstPeriod = 6;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  const int32_t f = effect.m_frame;
  if (f == 0) {
    if (CEffectPrim* prim = LaunchUsual(effect, kRingWallType, args.Texture(0))) {
      prim->m_scale = v == 0 ? 9.0f : 5.0f;
      if (v == 0) {
        Ring(prim->m_layers[0], {kFullArc, 40, RandomAngle(), 4.6f, 90, 60});
        Ring(prim->m_layers[1], {kFullArc, 40, RandomAngle(), 4.8f, 90, 60});
      } else {
        const int16_t start = RandomAngle();
        const auto wall = static_cast<float>(40 + R(20));
        const float radius = 4.5f + 0.005f * static_cast<float>(R(100));
        Ring(prim->m_layers[0], {kFullArc, wall, start, radius, 90, 30});
        Ring(prim->m_layers[1], {kFullArc, wall, RandomAngle(), radius + 0.2f, 90, 30});
      }
    }
    effect.SoundCue(kHealWave, 0.0f);
  }
  const int32_t limit = v == 0 ? 50 : 25;
  if (f > 0 && f < limit && f % kBurstPeriod == 0) {
    const float height = v == 0 ? 0.3f : 0.4f;
    const kesbuild::SparkleBurst burst{6, 0, static_cast<uint8_t>(v == 0 ? 0 : 1), 11};
    const auto record = [height] { return HealSparkle(2.0f, height); };
    if (v == 0) {
      kesbuild::LaunchSparkleBurst(effect, {"effect\\pok1.tga"}, burst, record);
    } else {
      kesbuild::LaunchSparkleBurst(effect, {"effect\\pok1.tga", "effect\\pok3.tga"}, burst, record);
    }
  }
  return true;
}

// The cosy magic's rings, two layers of four by the variant.
bool CosyRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 108;
  struct Values {
    float radius;
    int16_t tilt;
    float wall;
    int16_t start;
  };
  constexpr Values kInner[kRecords] = {{4.5f, 85, 27, 0}, {5.0f, 80, 28, 90}, {5.5f, 70, 29, 180}, {5.0f, 75, 30, 270}};
  constexpr Values kOuter[kRecords] = {{5.5f, 50, 30, 90}, {6.0f, 55, 29, 180}, {6.5f, 65, 28, 270}, {6.0f, 60, 27, 0}};
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = Byte(args, 1);
  const Values* values = Byte(args, 2) == 0 ? kInner : kOuter;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer =
        Ring(prim->m_layers[k], {315, values[k].wall, values[k].start, values[k].radius, values[k].tilt, 0});
    layer.points[3] = static_cast<float>(layer.phase);
    layer.points[4] = layer.size;
  }
  return true;
}

bool WideRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 113;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  for (int32_t k = 0; k < kRecords; ++k) {
    Ring(prim->m_layers[k], {315, 15, RandomAngle(), 20.0f - 0.5f * static_cast<float>(k), 50, 0});
  }
  return true;
}

// The three-arc casting circle at a radius: endless for its ids.
void CastingArcs(CEffectPrim& prim, int16_t alpha, int16_t style, float radiusBase) {
  const RingValues arcs[3] = {{315, 15, 0, radiusBase, 55, style},
                              {315, 13, 90, radiusBase + 0.2f, 50, style},
                              {315, 11, 180, radiusBase + 0.4f, 45, style}};
  for (int32_t k = 0; k < 3; ++k) Ring(prim.m_layers[k], arcs[k]).alpha = alpha;
}

bool EndlessCastingCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 23;
  effect.FollowMaster();
  if (!RestartAt(effect) && effect.m_frame != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = Byte(args, 1) == 1 ? 7.0f : 4.0f;
  CastingArcs(*prim, 120, 0, 3.9f);
  return true;
}

bool WideCastingCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 23;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  CastingArcs(*prim, 50, 1, 12.9f);
  return true;
}

// The pillars of light rising one after another round the master.
bool LightPillars(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 41;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = v <= 1 ? 4.0f : v == 2 ? 7.0f : 6.0f;
  for (int32_t k = 0; k < kRecords; ++k) {
    const float step = 0.5f * static_cast<float>(k);
    PrimLayer& layer =
        Ring(prim->m_layers[k], {kFullArc, 120, static_cast<int16_t>(90 * k), v == 1 ? 11 + step : 2 + step, 89, 0});
    layer.counter = 30 * k;
    layer.alpha = v == 1 ? 70 : 50;
  }
  return true;
}

// One small ring pair of the heart, at its point turned with the camera by the ring type.
bool HeartRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 110;
  constexpr float kTurnedOffsetMark = 1234.5f;
  constexpr int32_t kFadeLead = 25;
  constexpr uint8_t kHeartFlags = 33;
  const float x = args.Float(1), z = args.Float(2);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 10;
  const int16_t fade = kesbuild::ToInt16(static_cast<float>(effect.GetDuration() - kFadeLead));
  const RingValues rings[2] = {{kFullArc, 12, 0, 2.3f, 86, fade}, {kFullArc, 25, 0, 2.0f, 90, fade}};
  for (int32_t k = 0; k < 2; ++k) {
    RingValues v = rings[k];
    v.start = RandomAngle();
    PrimLayer& layer = Ring(prim->m_layers[k], v);
    kesbuild::SetVec(layer, 0, {x, kTurnedOffsetMark, z});
    for (uint8_t& flag : layer.bytes) flag = kHeartFlags;
  }
  return true;
}

// The grand cross: four quarter walls on the cross's arms.
bool GrandCrossWalls(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 34;
  constexpr int16_t kStarts[kRecords] = {180, 90, 0, 270};
  constexpr int8_t kArms[kRecords][2] = {{23, 23}, {23, -23}, {-23, -23}, {-23, 23}};
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const auto alpha = static_cast<int16_t>(args.Int(0));
  const uint8_t v = Byte(args, 1);
  effect.SoundCue("effect\\cru_grand cross.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, kType, v == 0 ? "effect\\ring_white.tga" : "effect\\ring_black.tga");
  if (!prim) return true;
  prim->m_scale = v == 0 ? 1.0f : 12.0f;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = Ring(prim->m_layers[k], {90, 120, kStarts[k], 19.9f, 90, 0});
    layer.alpha = alpha;
    layer.bytes[4] = v;
    layer.bytes[0] = static_cast<uint8_t>(kArms[k][0]);
    layer.bytes[1] = static_cast<uint8_t>(kArms[k][1]);
  }
  return true;
}

bool GrandCross(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 37;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, v == 0 ? "effect\\ring_yellow.tga" : "effect\\ring_black.tga");
  if (!prim) return true;
  prim->m_scale = 1;
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 60;
    layer.code = static_cast<int16_t>(90 * k);
    layer.values[0] = 24;
    layer.values[1] = 3.2f;
  }
  return true;
}

void FlatCross(CEffectPrim& prim, int32_t base, float wall) {
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim.m_layers[k]);
    layer.size = wall;
    layer.code = static_cast<int16_t>((90 * k + base) % kTurn);
    layer.scale = 2;
    layer.values[0] = 1;
  }
}

bool GreenCross(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 75;
  constexpr int32_t kFrame = 5;
  effect.FollowMaster();
  const int32_t base = args.Int(0);
  if (effect.m_frame == kFrame) {
    if (CEffectPrim* prim = LaunchUsual(effect, kType, "effect\\magic_green.tga")) {
      prim->m_scale = 9;
      FlatCross(*prim, base, 2);
    }
  }
  if (base == 0) PlayAnimation(effect, 0.0f);
  return true;
}

bool BlueCross(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 75;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, kType, "effect\\magic_blue.tga");
  if (!prim) return true;
  prim->m_scale = 4;
  FlatCross(*prim, args.Int(0), 1.5f);
  return true;
}

// The flat glowing circles under the master: endless for their ids.
void FlatCircle(CEffectPrim& prim, float radius, int16_t alpha) {
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = On(prim.m_layers[k]);
    layer.scale = radius;
    layer.alpha = alpha;
    layer.values[0] = -1;
    layer.phase = static_cast<int16_t>(180 * k);
  }
}

bool GlowCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 28;
  constexpr int32_t kBlendFlags = 13;
  effect.FollowMaster();
  if (!RestartAt(effect) && effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_renderFlags = kBlendFlags;
  prim->m_scale = v == 1 ? 15.0f : v == 2 ? 17.0f : v == 3 ? 18.0f : 4.0f;
  FlatCircle(*prim, v == 3 ? 24.0f : 15.0f, 200);
  return true;
}

bool WideGlowCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 28;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  FlatCircle(*prim, 46, 25);
  return true;
}

// The magic circle pictures, their size from the launch for variants 4 and 14.
bool MagicCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 26;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  const bool sized = v == 4 || v == 14;
  prim->m_scale = sized ? 111.0f : v == 5 ? 112.0f : 110.0f;
  PrimLayer& layer = On(prim->m_layers[0]);
  const float p = effect.m_param0.AsFloat();
  layer.scale = v == 2 || v == 3 ? 40.0f : sized ? (p > 0.0f ? p : 40.0f) : 30.0f;
  if (sized || v == 5) {
    layer.alpha = 250, layer.values[0] = -0.5f;
  } else if (v == 0 || v == 2) {
    layer.alpha = 200, layer.values[0] = -0.5f;
  } else if (v == 1 || v == 3) {
    layer.code = 358, layer.alpha = 50, layer.values[0] = -0.4f;
  }
  layer.values[4] = v;
  return true;
}

// The magnum break's rings: ten closing pairs, counted in the effect.
bool ClosingRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 73;
  constexpr int32_t kFirst = 25, kSpan = 31, kPeriod = 3, kMostLaunches = 11;
  effect.FollowMaster();
  if (effect.m_frame == 0) effect.m_counterB = 0;
  if (effect.m_frame == 20) effect.SoundCue("permeter_attack.wav", 0.0f);
  if (effect.m_frame == 30) effect.SoundCue("effect\\EF_MagnumBreak.wav", 0.0f);
  const int32_t d = effect.m_frame - kFirst;
  if (d < 0 || d >= kSpan || effect.m_frame % kPeriod != 0) return true;
  if (++effect.m_counterB >= kMostLaunches) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 5;
  const auto fd = static_cast<float>(d);
  for (int32_t k = 0; k < 2; ++k) {
    Ring(prim->m_layers[k], {kFullArc, 20.0f - 0.7f * fd, static_cast<int16_t>(6 * d + 9 * k), 5.0f + 0.2f * fd,
                             static_cast<int16_t>(2 * (35 - 4 * k - d)), static_cast<int16_t>(k)});
  }
  return true;
}

// One of the eighty thunder sparks of the thunder ids' first frame.
bool ThunderSpark(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 81;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, kType);
  if (!prim) return true;
  // Two entries, the second the first again.
  kessteps::Textures(*prim, {args.Texture(0), args.Texture(0)});
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.alpha = 40;
    layer.scale = 1;
    layer.values[3] = 10;
    layer.phase = RandomAngle();
    layer.code = RandomAngle();
    layer.spin = RandomAngle();
    layer.size = static_cast<float>(1 + R(2));
    const bool bright = R(2) == 0;
    layer.values[0] = layer.values[1] = bright ? 105.0f : 55.0f;
    layer.values[2] = bright ? 255.0f : 225.0f;
  }
  return true;
}

}  // namespace ringwalls
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId344, ringwalls::Portal);
REGISTER_SCRIPT_BUILDER(ScriptForId314, ringwalls::Teleport);
REGISTER_SCRIPT_BUILDER(ScriptForId315, ringwalls::GlassWall);
REGISTER_SCRIPT_BUILDER(ScriptForId754, ringwalls::RisingGlassWalls);
REGISTER_SCRIPT_BUILDER(ScriptForId253, ringwalls::HealCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId312, ringwalls::PlainHeal);
REGISTER_SCRIPT_BUILDER(ScriptForId488, ringwalls::CosyRings);
REGISTER_SCRIPT_BUILDER(ScriptForId514, ringwalls::WideRings);
REGISTER_SCRIPT_BUILDER(ScriptForId200, ringwalls::EndlessCastingCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId650, ringwalls::WideCastingCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId231, ringwalls::LightPillars);
REGISTER_SCRIPT_BUILDER(ScriptForId343, ringwalls::HeartRing);
REGISTER_SCRIPT_BUILDER(ScriptForId226B, ringwalls::GrandCrossWalls);
REGISTER_SCRIPT_BUILDER(ScriptForId226, ringwalls::GrandCross);
REGISTER_SCRIPT_BUILDER(ScriptForId337, ringwalls::GreenCross);
REGISTER_SCRIPT_BUILDER(ScriptForId590, ringwalls::BlueCross);
REGISTER_SCRIPT_BUILDER(ScriptForId201, ringwalls::GlowCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId650C, ringwalls::WideGlowCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId650B, ringwalls::MagicCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId339, ringwalls::ClosingRings);
REGISTER_SCRIPT_BUILDER(ScriptForId348B, ringwalls::ThunderSpark);
