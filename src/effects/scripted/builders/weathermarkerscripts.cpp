// The weather, aura and marker builders: expanding rings and shock waves, slashes and lines toward
// the target, spirit spheres, screen sparkles, clouds, fog, stars and snow round the player,
// wedding petals, state markers over characters and torches.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/builders/ringroutines.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "resources/actres.h"
#include "world/view.h"

namespace {
namespace weathermarkers {

using namespace kesbuild;
using kessteps::R;

bool EvenDraw() { return (Rand() & 1) == 0; }
float Param0(const CKesEffect& effect) { return effect.m_param0.AsFloat(); }

// The rows give two leading numbers the builders do not read, then the texture and the tint.
// Four rings widening over frames 0 to 3.
bool WideningRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 169;
  constexpr int32_t kLastFrame = 3;
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame > kLastFrame) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(2));
  if (!prim) return true;
  prim->m_scale = Byte(args, 3);
  const float f = static_cast<float>(effect.m_frame);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kFullArc;
    layer.size = static_cast<float>(15 + k);
    layer.code = RandomAngle();
    layer.alpha = static_cast<int16_t>(R(100));
    layer.points[3] = 2.0f * f + 0.5f + 0.5f * static_cast<float>(k);
    layer.scale = layer.points[3] - 0.1f * static_cast<float>(R(21));
    layer.phase = 80;
  }
  return true;
}

bool SingleRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 36;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(2));
  if (!prim) return true;
  prim->m_scale = Byte(args, 3);
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.spin = kFullArc;
  layer.size = 15;
  layer.code = RandomAngle();
  layer.alpha = static_cast<int16_t>(R(100));
  layer.scale = 2.6f;
  layer.phase = 80;
  return true;
}

// The thunder particle falling from H above; the fall length counts updates in a signed byte.
bool FallingThunder(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 127;
  constexpr float kUsualFall = 50;
  constexpr float kMostFall = 127;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const float given = Param0(effect);
  const float fall = given > 1.0f ? given : kUsualFall;
  // "effect\썬더스톰파티클.tga"
  CEffectPrim* prim =
      LaunchUsual(effect, kType, "effect\\\xbd\xe3\xb4\xf5\xbd\xba\xc5\xe8\xc6\xc4\xc6\xbc\xc5\xac.tga");
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 1;
  kesbuild::SetVec(layer, 2, {0.0f, -fall, 0.0f});
  layer.values[1] = 1;
  layer.spin = RandomAngle();
  layer.bytes[2] = 2;
  layer.bytes[4] = static_cast<uint8_t>(static_cast<int32_t>(std::min(fall, kMostFall)));
  for (int32_t k = 1; k < kRecords; ++k) On(prim->m_layers[k]);
  return true;
}

bool LateRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 74;
  constexpr int32_t kFrame = 100;
  constexpr float kLift = 10;
  if (effect.m_frame != kFrame) return true;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  effect.m_pos.y -= kLift;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 8;
  layer.spin = kFullArc;
  return true;
}

// The slashes toward the target on frame 40.
bool TargetSlash(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 55;
  constexpr int32_t kFrame = 40;
  constexpr float kLift = 9;
  effect.FollowMaster();
  if (effect.m_frame != kFrame) return true;
  const auto v = static_cast<int16_t>(args.Int(0));
  CEffectPrim* prim = LaunchUsual(effect, kType, "effect\\slash01.tga");
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  effect.m_pos.y -= kLift;
  const int16_t toward = kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 100;
    layer.size = 1;
    const float height = 15.0f + 2.5f * static_cast<float>(k);
    layer.values[0] = v != 0 ? height : -height;
    layer.phase = toward;
  }
  return true;
}

// Streaks toward the target, by the variant's tens (their colours) and units (their side).
bool TargetLines(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 56;
  const auto v = static_cast<int16_t>(args.Int(0));
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, v > 9 ? "effect\\line3y.tga" : "effect\\line3.tga");
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  const int32_t side = v % 10;
  const int16_t toward = kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 100;
    if (side == 0) layer.values[0] = static_cast<float>(-15 - R(11));
    if (side == 1) layer.values[0] = static_cast<float>(15 + R(11));
    layer.values[1] = static_cast<float>(R(200));
    if (v < 10) {
      layer.size = 0.3f + 0.1f * static_cast<float>(R(4));
      layer.values[2] = static_cast<float>(20 + R(31));
      layer.bytes[0] = static_cast<uint8_t>(R(3));
      layer.values[3] = 1.5f + 0.1f * static_cast<float>(R(21));
    } else if (v < 20) {
      layer.size = 0.5f + 0.1f * static_cast<float>(R(6));
      layer.values[2] = static_cast<float>(40 + R(31));
      layer.bytes[0] = static_cast<uint8_t>(10 + R(3));
      layer.values[3] = 1.0f + 0.1f * static_cast<float>(R(11));
    } else {
      layer.size = 0.4f + 0.1f * static_cast<float>(R(4));
      layer.values[2] = static_cast<float>(30 + R(31));
      layer.bytes[0] = static_cast<uint8_t>(20 + R(3));
      layer.values[3] = 1.5f + 0.1f * static_cast<float>(R(21));
    }
    layer.phase = toward;
  }
  return true;
}

bool ShockWave(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 54;
  constexpr float kLift = 9;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, "effect\\shockwave_c.bmp");
  if (!prim) return true;
  effect.m_pos.y -= kLift;
  const int32_t offset = args.Int(0) % kTurn;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 100;
    layer.phase = static_cast<int16_t>(90 * k + offset);
  }
  return true;
}

// A sprite thrown at the target point, its action the quarter it faces on the screen.
struct ThrownSprite {
  uint8_t variant;
  const char* spr;
  const char* act;
};
// "이팩트\침투경_", "이팩트\wink", "이팩트\fvoice", "이팩트\헌드레드스피어", "이팩트\윈드커터".
constexpr ThrownSprite kThrownSprites[] = {
    {0, "\xc0\xcc\xc6\xd1\xc6\xae\\\xc4\xa7\xc5\xf5\xb0\xe6_.spr",
     "\xc0\xcc\xc6\xd1\xc6\xae\\\xc4\xa7\xc5\xf5\xb0\xe6_.act"},
    {1, "\xc0\xcc\xc6\xd1\xc6\xae\\wink.spr", "\xc0\xcc\xc6\xd1\xc6\xae\\wink.act"},
    {2, "\xc0\xcc\xc6\xd1\xc6\xae\\fvoice.spr", "\xc0\xcc\xc6\xd1\xc6\xae\\fvoice.act"},
    {12, "\xc0\xcc\xc6\xd1\xc6\xae\\\xc7\xe5\xb5\xe5\xb7\xb9\xb5\xe5\xbd\xba\xc7\xc7\xbe\xee.spr",
     "\xc0\xcc\xc6\xd1\xc6\xae\\\xc7\xe5\xb5\xe5\xb7\xb9\xb5\xe5\xbd\xba\xc7\xc7\xbe\xee.act"},
    {13, "\xc0\xcc\xc6\xd1\xc6\xae\\\xc0\xa9\xb5\xe5\xc4\xbf\xc5\xcd.spr",
     "\xc0\xcc\xc6\xd1\xc6\xae\\\xc0\xa9\xb5\xe5\xc4\xbf\xc5\xcd.act"},
};

int32_t QuarterAction(int32_t angle) {
  if (angle >= 180 && angle < 270) return 0;
  if (angle >= 90 && angle < 180) return 1;
  if (angle < 90) return 2;
  return 3;
}

bool ThrownSpriteBuilder(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 46;
  constexpr int32_t kOwnFlags = 512;
  constexpr int32_t kMotionSpeed = 16;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  // "effect\mon_침투경.wav"
  if (v == 0) effect.SoundCue("effect\\mon_\xc4\xa7\xc5\xf5\xb0\xe6.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, kType);
  if (!prim) return true;
  PrimLayer& layer = On(prim->m_layers[0]);
  kesbuild::SetVec(layer, 2, effect.m_offset);
  for (const ThrownSprite& sprite : kThrownSprites) {
    if (sprite.variant != v) continue;
    kessteps::Sprite(*prim, sprite.spr, sprite.act);
    if (v == 0) {
      prim->m_alpha = 200;
      prim->m_frameDelay = 2;
      prim->m_scale = 2.5f;
    } else {
      prim->m_frameDelay = 6;
      prim->m_scale = 1;
      prim->m_loop = 0;
      prim->m_flags += kOwnFlags;
    }
  }
  const CView* view = SceneCamera();
  const int32_t yaw = view ? ClampToInt32(view->m_longitude) % kTurn : 0;
  const int32_t angle = Angle(kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos) + yaw);
  prim->m_renderFlags += kOwnFlags;
  prim->SetAction(QuarterAction(angle), kMotionSpeed, 1);
  kessteps::Segments(*prim);
  return true;
}

// The spirit spheres: as many as the count carried in the launch position's x, at most five.
struct SphereKind {
  int32_t kind;
  const char* texture;
};
constexpr SphereKind kSphereTextures[] = {
    {4, "effect\\RL_richs_coin_B\\rcoin1.bmp"},
    {10, "effect\\fire-1.bmp"},
    {11, "effect\\lightning-1.bmp"},
    {12, "effect\\water-1.bmp"},
    {13, "effect\\stone-1.bmp"},
};
constexpr const char* kPlainSphereTexture = "effect\\thunder_center.bmp";
constexpr int32_t kMostSpheres = 5;
constexpr int32_t kSphereType = 32;
constexpr float kSphereSpacing = 72;

const char* SphereTexture(int32_t kind) {
  for (const SphereKind& row : kSphereTextures) {
    if (row.kind == kind) return row.texture;
  }
  return kPlainSphereTexture;
}

// The sphere count of the float: none for no number or below 1, at most five.
int32_t SphereCount(float x) {
  if (!(x >= 1.0f)) return 0;
  return x >= static_cast<float>(kMostSpheres) ? kMostSpheres : static_cast<int32_t>(x);
}

void DressSphere(PrimLayer& layer, int32_t kind, int32_t i, float x) {
  const float fi = static_cast<float>(i);
  const float left = x - fi;  // the spheres still to come, this one among them
  layer.values[6] = kSphereSpacing * fi;
  if (kind == 1) {
    layer.values[7] = -14, layer.scale = 1.3f, layer.values[10] = 1;
  } else if (kind == 3 || kind == 4) {
    if (x <= static_cast<float>(kMostSpheres)) layer.values[6] = static_cast<float>(kTurn) * fi / x;
    layer.values[7] = -15;
    layer.scale = x > 5.0f && left >= 6.0f ? 2.0f : 1.0f;
    layer.bytes[0] = 1;
  } else {
    layer.values[7] = -15, layer.scale = 2;
    if (x > 10.0f) {
      layer.bytes[0] = left >= 11.0f ? 21 : 20;
    } else if (x > 5.0f && left >= 6.0f) {
      layer.bytes[0] = 20;
    }
    if (kind >= 10) {
      const int32_t turned = static_cast<int32_t>(layer.values[6]) + R(kTurn);
      layer.values[6] = static_cast<float>(turned >= kTurn ? turned - kTurn : turned);
      layer.bytes[0] = kesbuild::LowByte(kind);
      layer.scale = 6;
    }
  }
}

bool SpiritSpheres(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const int32_t kind = Byte(args, 0);
  const float x = effect.m_offset.x;
  const int32_t count = SphereCount(x);
  for (int32_t i = 0; i < count; ++i) {
    CEffectPrim* prim = LaunchUsual(effect, kSphereType);
    if (!prim) continue;
    PrimLayer& layer = On(prim->m_layers[0]);
    for (int32_t j = 0; j <= 5; ++j) layer.values[j] = static_cast<float>(R(kTurn));
    DressSphere(layer, kind, i, x);
    layer.values[8] = static_cast<float>(R(kTurn));
    prim->m_texCount = 1;
    kessteps::Texture(*prim, SphereTexture(kind));
  }
  return true;
}

// Screen sparkles at the master's projection, one every second frame.
bool ScreenSparkles(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 16;
  constexpr int32_t kLife = 50;
  constexpr float kUpright = 90;
  constexpr float kMaxAlpha = 60;
  constexpr float kRiseFrames = 20;
  constexpr int32_t kFadeLead = 20;
  kessteps::ScreenAnchor(effect);
  effect.FollowMaster();
  const uint8_t v = Byte(args, 0);
  // "effect\소울 체인지.wav"
  if (effect.m_frame == 0) {
    effect.SoundCue(v == 3 ? "effect\\\xbc\xd2\xbf\xef\x20\xc3\xbc\xc0\xce\xc1\xf6.wav" : "effect\\EF_IncAgility.wav",
                    0.0f);
  }
  if ((effect.m_frame & 1) != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = kLife;
  kessteps::Yaw(*prim, static_cast<float>(R(kTurn)));
  prim->m_relPos = kessteps::Point(*prim, 0, 0, static_cast<float>(2 + R(7)));
  kessteps::TiltThenYaw(*prim, kUpright, 0);
  if (v >= 2) {
    prim->m_speed = static_cast<float>(40 + R(50)) / 100.0f;
    prim->m_width = static_cast<float>(40 + R(100)) / 10.0f;
    prim->m_height = 0.1f + 0.05f * static_cast<float>(R(6));
  } else {
    prim->m_speed = static_cast<float>(20 + R(50)) / 100.0f;
    prim->m_width = static_cast<float>(20 + R(100)) / 10.0f;
    prim->m_height = 0.1f + 0.1f * static_cast<float>(R(4));
  }
  kessteps::FadeInOut(*prim, kMaxAlpha, kRiseFrames, kFadeLead);
  kessteps::Texture(*prim, "effect\\ac_center2.tga");
  return true;
}

// The rising light column to 40 above the master.
bool RisingColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 129;
  constexpr float kRise = 40;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  CVec3 top = effect.m_pos;
  top.y -= kRise;
  effect.m_offset = top;
  for (int32_t k = 0; k < 3; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.alpha = 30;
    layer.size = layer.values[0] = 3.0f + 0.5f * static_cast<float>(k);
    layer.code = static_cast<int16_t>(25 * k);
    kesbuild::SetVec(layer, 1, effect.m_pos);
    kesbuild::SetVec(layer, 3, top);
    layer.bytes[0] = Byte(args, 1);
  }
  return true;
}

// The endless shock rings, on frames 0 and 10 of every round.
bool EndlessShock(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int16_t kAlpha = 200;
  effect.FollowMaster();
  RestartAt(effect);
  LaunchShockRings(effect, args.Texture(0), Byte(args, 1), kAlpha);
  return true;
}

// The weather round the local player: clouds, fog, stars; by kind their height and colour.
constexpr uint8_t kWeatherFlags[][2] = {{3, 12}, {5, 14},  {11, 14}, {7, 16},  {12, 16},
                                        {8, 17}, {13, 17}, {9, 23},  {14, 24}, {15, 25}};
constexpr const char* kStarMap = "ecl_fild01.rsw";

uint8_t WeatherFlag(uint8_t kind) {
  for (const auto& row : kWeatherFlags) {
    if (row[0] == kind) return row[1];
  }
  return 0;
}

bool OnStarMap() {
  const auto* name = reinterpret_cast<const char*>(AskGameMode(kReqGetMapName));
  return name && std::strcmp(name, kStarMap) == 0;
}

void WeatherTextures(CEffectPrim& prim, uint8_t kind) {
  static constexpr std::array<const char*, 3> kFog = {"effect\\fog1.tga", "effect\\fog2.tga", "effect\\fog3.tga"};
  static constexpr std::array<const char*, 3> kCloud = {"effect\\cloud4.tga", "effect\\cloud1.tga",
                                                        "effect\\cloud2.tga"};
  if (kind == 9 || kind == 15) {
    kesbuild::NumberedTextures(prim, "effect\\star", 6, ".bmp");
    return;
  }
  // Three entries, the second and third the first again.
  const char* first = (kind == 3 ? kFog : kCloud)[static_cast<size_t>(R(3))];
  kessteps::Textures(prim, {first, first, first});
}

CVec3 WeatherPoint(uint8_t kind, const CVec3& at) {
  CVec3 p;
  if (kind == 0 || kind == 2 || kind == 5) {
    p.y = static_cast<float>(kind == 0 ? R(10) - 125 : kind == 2 ? R(10) : 20 + R(10));
    p.x = static_cast<float>(R(300) - 150);
    p.z = static_cast<float>(R(300) - 150);
  } else if (kind == 3) {
    p.x = static_cast<float>(R(300) - 150);
    p.z = static_cast<float>(R(300) - 150);
    p.y = kessteps::GroundHeight(p.x + at.x, p.z + at.z) - 20.0f - static_cast<float>(R(5));
  } else if (kind == 9 || kind == 15) {
    p.y = static_cast<float>(80 + R(10));
    const int32_t range = OnStarMap() ? 400 : 200;
    p.x = static_cast<float>(25 + R(range));
    p.z = static_cast<float>(25 + R(range));
    if (EvenDraw()) {
      p.x = -p.x;
      if (EvenDraw()) p.z = -p.z;
    }
  } else {
    p.y = static_cast<float>(40 + R(10));
    p.x = static_cast<float>(25 + R(200));
    if (EvenDraw()) p.x = -p.x;
    p.z = static_cast<float>(25 + R(200));
    if (EvenDraw()) p.z = -p.z;
  }
  p.x += at.x;
  p.z += at.z;
  return p;
}

bool Weather(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 33;
  constexpr float kLowCloud = -152;
  constexpr int32_t kLowCloudDelay = 300;
  kessteps::FollowPlayer(effect);
  RestartAt(effect);
  if (effect.m_frame != 0) return true;
  const uint8_t kind = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, kType);
  if (!prim) return true;
  WeatherTextures(*prim, kind);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.values[7] = kind;
    layer.spin = 45;
    layer.code = static_cast<int16_t>(300 + R(200));
    if (kind == 0) {
      layer.values[6] = kLowCloud;
      if (effect.m_pos.y > kLowCloud) layer.counter = kLowCloudDelay;
    }
    kesbuild::SetVec(layer, 0, WeatherPoint(kind, effect.m_pos));
    for (int32_t j = 0; j < 4; ++j) layer.values[j] = static_cast<float>(R(kTurn));
    layer.scale = static_cast<float>(kind == 3 ? 35 + R(10) : 30 + R(20));
    layer.values[8] = static_cast<float>(R(kTurn));
    layer.bytes[2] = WeatherFlag(kind);
  }
  return true;
}

// The ice titan's snow, thrown from the target back toward the effect.
bool IceSnow(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 134;
  constexpr float kLift = 12;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim =
      LaunchUsual(effect, kType,
                  {"effect\\E9_snow.tga", "effect\\E9_snow01.tga", "effect\\E9_snow02.tga", "effect\\E9_snow03.tga"});
  if (!prim) return true;
  prim->m_scale = 0;
  prim->m_offset = effect.m_offset;
  const int16_t back = kesbuild::DirectionDegrees(effect.m_offset, effect.m_pos);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 2.5f + 0.08f * static_cast<float>(R(21));
    const float y = effect.m_pos.y - kLift;
    kesbuild::SetVecY(layer, 2, y);
    layer.bytes[2] = static_cast<uint8_t>(R(4));
    layer.spin = RandomAngle();
    layer.phase = Angle(back + 160 + R(41));
    kesbuild::SetVec(layer, 0, {effect.m_offset.x, y, effect.m_offset.z});
    layer.code = RandomAngle();
    layer.bytes[0] = 3;
    layer.bytes[4] = Byte(args, 0);
    layer.bytes[5] = static_cast<uint8_t>(60 - R(21));
  }
  return true;
}

bool WeddingPetals(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 78;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const int32_t v = args.Int(1);
  if (v == 0) effect.SoundCue("effect\\wedding.wav", 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 0.3f + 0.01f * static_cast<float>(R(31));
    layer.code = RandomAngle();
    layer.phase = Angle(45 * ((v % kTurn) + k));
    for (int32_t j = 0; j < 3; ++j) layer.values[j] = static_cast<float>(R(kTurn));
    const float x = static_cast<float>(R(101) - 50);
    const float y = static_cast<float>(-110 - R(50));
    const float z = static_cast<float>(R(101) - 50);
    kesbuild::SetVec(layer, 0, {x, y, z});
    layer.scale = 0.25f + 0.01f * static_cast<float>(R(26));
  }
  return true;
}

bool RedSpellBursts(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kKind = 3;
  if (effect.m_frame == 0) {
    effect.FollowMaster();
    effect.SoundCue(kBeginSpell, 0.0f);
  }
  LaunchRingBurst(effect, kBurstAlphaFirst, args.Texture(0), kKind);
  LaunchRingBurst(effect, kBurstAlphaSecond, args.Texture(0), kKind);
  return true;
}

bool UprightRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 24;
  constexpr int16_t kStarts[kRecords] = {180, 270, 0, 90};
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kFullArc;
    layer.phase = 90;
    layer.size = static_cast<float>(40 - k);
    layer.code = kStarts[k];
    layer.scale = 8.0f - 0.1f * static_cast<float>(k);
  }
  return true;
}

bool BlackSpellBursts(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kKind = 6;
  if (effect.m_frame == 0) {
    effect.FollowMaster();
    if (Byte(args, 0) == 0) effect.SoundCue(kBeginSpell, 0.0f);
  }
  LaunchRingBurst(effect, kBurstAlphaFirst, "effect\\ring_black.tga", kKind);
  LaunchRingBurst(effect, kBurstAlphaSecond, "effect\\ring_black.tga", kKind);
  return true;
}

// The demonstration sprite at the master's feet.
bool DemonstrationSprite(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 51;
  constexpr int32_t kMotionSpeed = 16;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  PrimLayer& layer = On(prim->m_layers[0]);
  prim->m_scale = 1.2f;
  kesbuild::SetVec(layer, 2, {effect.m_pos.x, effect.m_pos.y - 1.0f, effect.m_pos.z});
  prim->m_alpha = 200;
  // "이팩트\데몬스트레이션"
  kessteps::Sprite(*prim, "\xc0\xcc\xc6\xd1\xc6\xae\\\xb5\xa5\xb8\xf3\xbd\xba\xc6\xae\xb7\xb9\xc0\xcc\xbc\xc7.spr",
                   "\xc0\xcc\xc6\xd1\xc6\xae\\\xb5\xa5\xb8\xf3\xbd\xba\xc6\xae\xb7\xb9\xc0\xcc\xbc\xc7.act");
  prim->m_frameDelay = 4;
  prim->SetAction(0, kMotionSpeed, 0);
  kessteps::Segments(*prim);
  return true;
}

// Star rays: up to four records of four rays each.
bool StarRays(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 99;
  constexpr int32_t kRays = 4;
  constexpr float kRayLength = 10;
  constexpr float kRaySpan = 40;
  const auto count = static_cast<int8_t>(args.Int(0));
  const uint8_t look = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType);
  if (!prim) return true;
  kesbuild::NumberedTextures(*prim, "effect\\super", 5, ".bmp");
  prim->m_scale = 0;
  for (int32_t k = 0; k < std::min<int32_t>(count, kRecords); ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 2;
    layer.bytes[4] = look;
    for (int32_t j = 0; j < kRays; ++j) {
      layer.values[4 * j] = kRayLength;
      layer.values[4 * j + 1] = kRaySpan * static_cast<float>(j + 1);
      layer.values[4 * j + 2] = static_cast<float>(R(5));
      layer.values[4 * j + 3] = static_cast<float>(R(kTurn));
    }
    constexpr int32_t kPointOrder[kRays] = {2, 0, 3, 1};
    for (int32_t vec : kPointOrder) kesbuild::SetVecY(layer, vec, static_cast<float>(-R(10)));
  }
  return true;
}

// The state markers over characters, by kind.
struct MarkerRow {
  int32_t kind;
  float radius;       // with a factor: this times P, or `fallback` when P is not above 0
  float paramFactor;  // 0: the radius is fixed
  float height;       // the marker's height above the effect
  uint8_t flag2;      // vertexFlags[2]
  int16_t arc;        // -1: a random arc
  float heights10;
};
constexpr MarkerRow kMarkers[] = {
    {1, 8, 0, 30, 0, 120, 1},      {2, 10, 0, 10, 2, 135, 0},     {3, 8, 0, 30, 3, 155, 2},
    {4, 6, 0, 30, 0, 135, 0},      {10, 70, 0.7f, 0, 10, -1, 0},  {11, 70, 0.7f, 0, 10, -1, 0},
    {12, 120, 1.2f, 0, 12, -1, 0}, {13, 300, 3, 0, 12, -1, 0},    {14, 30, 1, 0, 4, -1, 0},
    {15, 30, 1, 0, 15, -1, 0},     {16, 9.5f, 0.9f, 0, 5, -1, 0}, {17, 9.5f, 0.9f, 0, 5, -1, 0},
    {18, 9, 0.9f, 0, 5, -1, 0},    {19, 8, 0, 30, 15, -1, 0},     {20, 2.4f, 0, 27, 0, 135, 0},
    {21, 24, 0, 10, 4, 90, 0},     {22, 4, 0, 0, 16, 135, 0},     {30, 24, 0, 30, 19, 135, 0},
    {31, 2, 0, 30, 0, 135, 0},
};
constexpr MarkerRow kOtherMarker{-1, 5, 0, 10, 2, 135, 0};
constexpr int32_t kHeadMarkerKind = 22;
constexpr int32_t kShrunkMarkerKind = 17;
constexpr float kShrink = 0.85f;

const MarkerRow& MarkerOf(int32_t kind) {
  for (const MarkerRow& row : kMarkers) {
    if (row.kind == kind) return row;
  }
  return kOtherMarker;
}

// Over the master's head: from the first clip of its standing frame, or 30 without one.
float HeadLift(const CKesEffect& effect) {
  constexpr float kClipShare = 0.29f;
  constexpr float kClipLead = 4;
  constexpr float kUsualLift = -30;
  const CRenderObject* master = effect.GetMaster();
  const CActRes* act = master ? master->GetActRes() : nullptr;
  if (!act) return kUsualLift;
  const CActFrame& motion = act->GetMotion(0, 0);
  if (motion.GetLayerCount() < 1) return kUsualLift;
  const float share = kClipShare * static_cast<float>(motion.GetSprClip(0).m_y);
  return share == 0.0f ? kUsualLift : share - kClipLead;
}

bool StateMarker(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 82;
  const uint8_t kind = Byte(args, 1);
  const MarkerRow& row = MarkerOf(kind);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  const float p = Param0(effect);
  layer.scale = row.paramFactor != 0.0f && p > 0.0f ? row.paramFactor * p : row.radius;
  if (kind == kShrunkMarkerKind) layer.scale *= kShrink;
  const float y = kind == kHeadMarkerKind ? effect.m_pos.y + HeadLift(effect) : effect.m_pos.y - row.height;
  kesbuild::SetVecY(layer, 2, y);
  layer.bytes[2] = row.flag2;
  layer.spin = row.arc >= 0 ? row.arc : RandomAngle();
  layer.values[10] = row.heights10;
  layer.points[0] = effect.m_pos.x;
  layer.points[2] = effect.m_pos.z;
  layer.code = RandomAngle();
  layer.bytes[4] = kind == 4 ? 1 : kind;
  return true;
}

// The torches and dust over the master, by kind.
struct TorchRow {
  const char* stem;
  int32_t count;
};
constexpr TorchRow kTorches[] = {
    {"effect\\dust", 9}, {"effect\\torch_red", 13}, {"effect\\torch_green", 13}, {"effect\\torch_violet", 13}};
constexpr int32_t kStickKind = 4;

bool Torch(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 128;
  constexpr float kLift = 10;
  constexpr float kUsualRadius = 20;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType);
  if (!prim) return true;
  if (v < std::size(kTorches)) {
    kesbuild::NumberedTextures(*prim, kTorches[v].stem, kTorches[v].count, ".bmp");
  } else {
    kessteps::Textures(
        *prim, {"effect\\lord_stick_a.bmp", "effect\\lord_stick_b.bmp", "effect\\lord_stick_c.bmp",
                "effect\\lord_stick_e.bmp", "effect\\lord_stick_f.bmp", "effect\\lord_stick_g.bmp",
                "effect\\lord_stick_h.bmp", "effect\\lord_stick_plazma_a.bmp", "effect\\lord_stick_plazma_b.bmp",
                "effect\\lord_stick_plazma_c.bmp", "effect\\lord_blast_stick_a.bmp"});
  }
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  const float p = Param0(effect);
  layer.scale = p > 0.0f ? p : kUsualRadius;
  kesbuild::SetVecY(layer, 2, effect.m_pos.y - kLift);
  layer.bytes[2] = 4;
  layer.spin = v == kStickKind ? 120 : 135;
  layer.values[10] = v == kStickKind ? 1.0f : 0.0f;
  layer.alpha = v == 0 ? 100 : 130;
  layer.points[0] = effect.m_pos.x;
  layer.points[2] = effect.m_pos.z;
  layer.code = RandomAngle();
  layer.bytes[4] = v;
  return true;
}

}  // namespace weathermarkers
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId939, weathermarkers::WideningRings);
REGISTER_SCRIPT_BUILDER(ScriptForId239, weathermarkers::SingleRing);
REGISTER_SCRIPT_BUILDER(ScriptForId665, weathermarkers::FallingThunder);
REGISTER_SCRIPT_BUILDER(ScriptForId340, weathermarkers::LateRing);
REGISTER_SCRIPT_BUILDER(ScriptForId303, weathermarkers::TargetSlash);
REGISTER_SCRIPT_BUILDER(ScriptForId439, weathermarkers::TargetLines);
REGISTER_SCRIPT_BUILDER(ScriptForId300, weathermarkers::ShockWave);
REGISTER_SCRIPT_BUILDER(ScriptForId267, weathermarkers::ThrownSpriteBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId228, weathermarkers::SpiritSpheres);
REGISTER_SCRIPT_BUILDER(ScriptForId456, weathermarkers::ScreenSparkles);
REGISTER_SCRIPT_BUILDER(ScriptForId703, weathermarkers::RisingColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId757, weathermarkers::EndlessShock);
REGISTER_SCRIPT_BUILDER(ScriptForId229, weathermarkers::Weather);
REGISTER_SCRIPT_BUILDER(ScriptForId791, weathermarkers::IceSnow);
REGISTER_SCRIPT_BUILDER(ScriptForId347, weathermarkers::WeddingPetals);
REGISTER_SCRIPT_BUILDER(ScriptForId342, weathermarkers::RedSpellBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId222, weathermarkers::UprightRings);
REGISTER_SCRIPT_BUILDER(ScriptForId454, weathermarkers::BlackSpellBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId302, weathermarkers::DemonstrationSprite);
REGISTER_SCRIPT_BUILDER(ScriptForId418, weathermarkers::StarRays);
REGISTER_SCRIPT_BUILDER(ScriptForId348, weathermarkers::StateMarker);
REGISTER_SCRIPT_BUILDER(ScriptForId689, weathermarkers::Torch);
