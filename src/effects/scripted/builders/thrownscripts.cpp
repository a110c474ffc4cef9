// The spark, thrown-object and particle builders: spark bursts, showers of item pictures and coins,
// objects thrown from the master to the target point, pictures falling round the player, drifting
// lights and music notes. Builders that their ids call many times per update launch one primitive
// per call on their launch frame.
#include <cmath>
#include <cstdint>

#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace thrown {

using namespace kesbuild;
using kessteps::R;

constexpr const char* kPok1 = "effect\\pok1.tga";
constexpr const char* kPok3 = "effect\\pok3.tga";
constexpr const char* kBoomerangWave = "effect\\cru_shield boomerang.wav";
#define KES_ITEM_FOLDER "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\"  // "유저인터페이스\item\"

// The four records' heights from..to, R(360) each.
void RandomHeights(PrimLayer& layer, int32_t from, int32_t to) {
  for (int32_t j = from; j <= to; ++j) layer.values[j] = Draw(kTurn);
}

// --- spark bursts ---

// One spark record about the centre, spread by R(spread) - spread / 2.
void SparkRecord(PrimLayer& layer, const CVec3& centre, int32_t spread, float radius, uint8_t kind) {
  On(layer);
  layer.scale = radius;
  const float x = centre.x + Draw(spread) - static_cast<float>(spread / 2);
  const float y = centre.y - 6;
  const float z = centre.z + Draw(spread) - static_cast<float>(spread / 2);
  SetVec(layer, 0, {x, y, z});
  layer.values[2] = 0.1f + 0.01f * Draw(20);
  layer.bytes[1] = 1;
  layer.bytes[2] = kind;
}

bool TargetSparks(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = v == 1
                          ? LaunchUsual(effect, 59, {"effect\\thunder_ball_0002.bmp", "effect\\thunder_ball_0003.bmp"})
                      : v == 2 ? LaunchUsual(effect, 59, {"effect\\meteo_comet_b.bmp", "effect\\meteo_comet_c.bmp"})
                               : LaunchUsual(effect, 59, {kPok1, kPok3});
  if (!prim) return true;
  prim->m_scale = 0;
  const uint8_t kind = v == 0 ? 11 : v == 1 ? 1 : v == 2 ? 7 : 0;
  for (PrimLayer& layer : prim->m_layers) SparkRecord(layer, effect.m_offset, 9, 1.2f + 0.08f * Draw(10), kind);
  return true;
}

bool RisingSparks(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kPeriod = 4, kSpan = 80, kLateStart = 40;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  const int32_t first = v == 2 ? kLateStart : 0;
  const int32_t f = effect.m_frame;
  if (f < first || f > first + kSpan || f % kPeriod != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, 59, {kPok1, kPok3});
  if (!prim) return true;
  prim->m_scale = 0;
  const uint8_t kind = v == 0 ? 11 : v == 1 || v == 2 ? 1 : v == 3 ? 13 : 0;
  for (PrimLayer& layer : prim->m_layers) SparkRecord(layer, effect.m_pos, 11, 2.0f + 0.1f * Draw(10), kind);
  return true;
}

bool FlyingSparks(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kFrame = 30;
  constexpr float kLean = 230;
  effect.FollowMaster();
  if (effect.m_frame != kFrame) return true;
  CEffectPrim* prim = LaunchUsual(effect, 115, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.size = 1;
    layer.scale = 2.5f + 0.1f * Draw(6);
    constexpr int32_t kTriples[3][3] = {{0, 2, 12}, {4, 6, 13}, {8, 10, 14}};
    for (const auto& t : kTriples) {
      layer.values[t[0]] = Draw(kTurn);
      layer.values[t[1]] = Draw(180);
      layer.values[t[2]] = kLean;
    }
    layer.values[15] = 1 + Draw(3);
  }
  return true;
}

int32_t HopFrame(uint8_t v) { return v == 0 ? 35 : v == 1 ? 0 : v; }

bool HoppingGlows(CKesEffect& effect, const BuilderArgs& args) {
  const int32_t b = args.Int(1);
  if (effect.m_frame != HopFrame(Byte(args, 2))) return true;
  CEffectPrim* prim = LaunchUsual(effect, 94, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.scale = 2.5f + 0.2f * Draw(11);
    int64_t a = int64_t{b} + R(90);
    if (a >= kTurn) a -= kTurn;
    layer.phase = static_cast<int16_t>(a);
    layer.counter = -R(11);
    layer.size = 0.03f;
    SetVec(layer, 2, {4 * EffectCos(a), 0, 4 * EffectSin(a)});
    kesbuild::SetVecY(layer, 0, -4);
    RandomHeights(layer, 0, 3);
  }
  return true;
}

void RisingGlow(PrimLayer& layer, float wall, float radius, float reach, uint8_t kind) {
  On(layer);
  layer.size = wall;
  layer.scale = radius;
  layer.counter = -R(26);
  const float y = -Draw(8);
  const int32_t a = R(kTurn);
  SetVec(layer, 2, {reach * EffectCos(a), y, reach * EffectSin(a)});
  RandomHeights(layer, 0, 3);
  layer.bytes[0] = kind;
}

bool RisingGlows(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 1);
  if (effect.m_frame != HopFrame(v)) return true;
  CEffectPrim* prim = LaunchUsual(effect, 96, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  if (v == 0) {
    const float wall = 0.1f + 0.01f * Draw(16);
    RisingGlow(prim->m_layers[0], wall, 3.0f + 0.1f * Draw(11), 2.5f, 1);
  } else if (v == 1) {
    for (PrimLayer& layer : prim->m_layers) {
      const float wall = 0.08f + 0.005f * Draw(11);
      RisingGlow(layer, wall, 2.0f + 0.05f * Draw(11), 3.5f, 2);
    }
  }
  return true;
}

bool BurstBubbles(CKesEffect& effect, const BuilderArgs&) {
  constexpr float kShift = 15;
  kessteps::FollowPlayer(effect);
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, 52, {kPok1, kPok3, "effect\\pok2.tga"});
  effect.m_pos.x -= kShift;
  if (!prim) return true;
  const CVec3 p = effect.m_pos;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = -300 - R(50);
    layer.code = RandomAngle();
    for (int32_t i = 0; i < 4; ++i) SetVec(layer, i, p);
    layer.size = 2;
    layer.bytes[0] = static_cast<uint8_t>(R(5));
    layer.bytes[2] = static_cast<uint8_t>(20 * R(4));
    layer.scale = 0.4f + 0.004f * Draw(100);
    layer.spin = RandomAngle();
    layer.phase = RandomAngle();
  }
  return true;
}

// --- pictures and coins bursting from the target ---

void FlyingSquares(CKesEffect& effect, const char* texture, float speed, float spread, uint8_t kind) {
  constexpr float kDrop = 12;
  if (effect.m_frame != 0) return;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, 43, texture);
  effect.m_pos.y -= kDrop;
  if (!prim) return;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    SetVec(layer, 0, effect.m_offset);
    layer.counter = -18 - R(30);
    layer.scale = 12;
    layer.values[0] = speed;
    layer.phase = RandomAngle();
    layer.spin = RandomAngle();
    layer.code = RandomAngle();
    layer.values[2] = Draw(kTurn);
    layer.values[1] = spread;
    layer.bytes[0] = kind;
  }
}

bool PictureBurst(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 2);
  FlyingSquares(effect, args.Texture(0), 1.0f, args.Float(1), v == 1 ? 6 : v == 7 ? 7 : 2);
  return true;
}

bool CoinBurst(CKesEffect& effect, const BuilderArgs& args) {
  FlyingSquares(effect, args.Texture(0), 1.5f, 3.5f, 1);
  return true;
}

// --- objects thrown from the master to the target ---

// The other three records of a thrown object: on and clear.
void QuietRecords(CEffectPrim& prim) {
  for (int32_t k = 1; k < kRecords; ++k) On(prim.m_layers[k]).alpha = 0;
}

bool Boomerangs(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kPeriod = 3, kLast = 12;
  constexpr float kSpeed = 2.5f, kLead = 15;
  effect.FollowMaster();
  const int32_t f = effect.m_frame;
  if (f == 0) effect.SoundCue(kBoomerangWave, 0.0f);
  if (f < 0 || f > kLast || f % kPeriod != 0) return true;
  CEffectPrim* prim = LaunchUsual(effect, 116, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 5;
  layer.alpha = 25;
  const int32_t a = R(kTurn);
  layer.code = static_cast<int16_t>(a);
  layer.values[1] = kSpeed;
  const float reach = kLead * layer.values[1];
  SetVec(layer, 0, {effect.m_pos.x - reach * EffectCos(a), effect.m_pos.y - 8, effect.m_pos.z - reach * EffectSin(a)});
  QuietRecords(*prim);
  return true;
}

// A throw's path: the ground distance d, the speed, the vertical slope and the updates the flight
// takes. A target straight above or below (d 0) or a position of no number flies level for the
// least flight.
struct ThrowPath {
  float d = 0;
  float speed = 0;
  float slope = 0;
  int32_t flight = -1;  // -1: no flight within 99 updates, the record's count left as it is
};

constexpr float kSpeedByDistance = -1;  // the speed d / 25

ThrowPath ThrowSpeedAndSlope(const CKesEffect& effect, float speed) {
  constexpr float kDistanceShare = 25;
  constexpr int32_t kLongestFlight = 99;
  ThrowPath path;
  const float dx = effect.m_offset.x - effect.m_pos.x, dz = effect.m_offset.z - effect.m_pos.z;
  const float d = std::sqrt(dx * dx + dz * dz);
  path.d = std::isfinite(d) ? d : 0.0f;
  path.speed = speed == kSpeedByDistance ? path.d / kDistanceShare : speed;
  if (path.d <= 0.0f) {
    path.flight = 1;
    return path;
  }
  const float slope = path.speed / path.d * (effect.m_offset.y - effect.m_pos.y);
  path.slope = std::isfinite(slope) ? slope : 0.0f;
  for (int32_t n = 0; n <= kLongestFlight; ++n) {
    if (static_cast<float>(n) * path.speed > path.d) {
      path.flight = n;
      break;
    }
  }
  return path;
}

// Record 0 of a thrown object and its three quiet records.
PrimLayer& ThrownRecord(CKesEffect& effect, CEffectPrim& prim, const ThrowPath& path, float radius, int16_t alpha) {
  prim.m_scale = 0;
  prim.m_offset = effect.m_offset;
  PrimLayer& layer = On(prim.m_layers[0]);
  layer.size = path.d;
  layer.scale = radius;
  layer.alpha = alpha;
  SetVec(layer, 0, {effect.m_pos.x, effect.m_pos.y - 8, effect.m_pos.z});
  layer.values[1] = path.speed;
  layer.values[2] = path.slope;
  QuietRecords(prim);
  return layer;
}

bool ThrownShield(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBoomerangWave, 0.0f);
  CEffectPrim* prim = LaunchUsual(effect, 42, args.Texture(0));
  if (prim) ThrownRecord(effect, *prim, ThrowSpeedAndSlope(effect, 2.0f), 7, 255);
  return true;
}

// The ivy bolt of 412, and 265's on the homing type with its sound.
void IvyBolt(CKesEffect& effect, int32_t type) {
  constexpr int32_t kStartDelay = -15;
  CEffectPrim* prim = LaunchUsual(effect, type, "effect\\blue_ivy.bmp");
  if (!prim) return;
  const float radius = 2.0f + 0.4f * static_cast<float>(effect.m_level);
  PrimLayer& layer = ThrownRecord(effect, *prim, ThrowSpeedAndSlope(effect, 2.0f), radius, 5);
  layer.counter = kStartDelay;
  layer.bytes[2] = 1;
}

bool SowingIvy(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame == 0) IvyBolt(effect, 97);
  return true;
}

bool HomingIvy(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\mon_\xc5\xba\xc1\xf6\xbd\xc5\xc5\xeb.wav", 0.0f);  // "mon_탄지신통"
  IvyBolt(effect, 42);
  return true;
}

bool LobbedItem(CKesEffect& effect, const BuilderArgs& args) {
  constexpr uint8_t kFireBottle = 10, kAcidBottle = 11;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 1);
  const int32_t launchFrame = v == kFireBottle ? 5 : v == kAcidBottle ? 10 : 0;
  if (effect.m_frame != launchFrame) return true;
  CEffectPrim* prim = LaunchUsual(effect, 53, args.Texture(0));
  if (!prim) return true;
  const ThrowPath path = ThrowSpeedAndSlope(effect, v == 2 ? 2.0f : v == 3 ? 3.0f : kSpeedByDistance);
  PrimLayer& layer = ThrownRecord(effect, *prim, path, v == 2 ? 2.0f : v == 3 ? 4.0f : 3.0f, 255);
  SetVec(layer, 0, {effect.m_pos.x, 0, effect.m_pos.z});
  kesbuild::SetVecY(layer, 2, effect.m_pos.y - 8);
  layer.spin = static_cast<int16_t>(v == 3 ? 330 : 0);
  if (v == 0) {
    layer.bytes[2] = 8;
  } else if (v == 1) {
    layer.bytes[2] = 9;
    layer.bytes[3] = kesbuild::LowByte(effect.m_level);
  } else if (v >= kFireBottle) {
    layer.bytes[2] = 9;
    layer.bytes[3] = 4;
  } else if (v == 3) {
    layer.bytes[2] = 15;
  }
  if (path.flight >= 0) layer.bytes[1] = static_cast<uint8_t>(path.flight);
  return true;
}

// --- pictures falling round the player ---

bool FallingPictures(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kSpread = 160, kHalfSpread = 80, kDepth = 66;
  constexpr int32_t kLandLead = 50;
  kessteps::FollowPlayer(effect);
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = nullptr;
  if (v == 0) {
    prim = LaunchUsual(effect, 123, KES_ITEM_FOLDER "\xc7\xcf\xbe\xe1\xc7\xe3\xba\xea.bmp");  // 하얀허브
  } else if (v == 1) {
    prim =
        LaunchUsual(effect, 123,
                    KES_ITEM_FOLDER "\xc8\xad\xc0\xcc\xc6\xae\xbd\xbd\xb8\xb2\xc6\xf7\xbc\xc7.bmp");  // 화이트슬림포션
  } else if (v == 2) {
    constexpr const char* kBottles[3] = {KES_ITEM_FOLDER "\xc8\xad\xbf\xb0\xba\xb4.bmp",   // 화염병
                                         KES_ITEM_FOLDER "\xbf\xb0\xbb\xea\xba\xb4.bmp",   // 염산병
                                         KES_ITEM_FOLDER "\xbe\xcb\xc4\xda\xbf\xc3.bmp"};  // 알코올
    prim = LaunchUsual(effect, 123, kBottles[R(3)]);
  } else if ((prim = LaunchUsual(effect, 123))) {
    // No picture for other variants: the one entry stays empty.
    prim->m_texCount = 1;
    prim->m_texList.assign(1, nullptr);
  }
  if (!prim) return true;
  const CVec3 p = effect.m_pos;
  const auto land = static_cast<int16_t>(int64_t{effect.GetDuration()} - kLandLead);
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.values[7] = 3;
    layer.spin = RandomAngle();
    layer.code = land;
    const auto dx = static_cast<float>(R(kSpread) - kHalfSpread);
    const auto dz = static_cast<float>(R(kSpread) - kHalfSpread);
    const float ground = kessteps::GroundHeight(p.x + dx, p.z + dz);
    SetVec(layer, 0, {p.x + dx, ground - 5 - Draw(kDepth), p.z + dz});
    RandomHeights(layer, 0, 3);
    layer.scale = 3.0f + 0.1f * Draw(11);
    layer.values[8] = Draw(kTurn);
    layer.bytes[2] = 7;
  }
  return true;
}

// --- drifting lights and notes ---

bool SwingingBall(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 109, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  // The ball's drawings launch on the target actor by its whole id.
  prim->m_targetId = effect.m_targetId;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 2.5f;
  layer.values[10] = effect.m_offset.y;
  RandomHeights(layer, 0, 3);
  SetVec(layer, 2, {-30, -40, 0});
  return true;
}

bool WanderingSparks(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 111, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 0.07f;
    layer.scale = 1.0f + 0.1f * Draw(11);
    for (int32_t i : {2, 0, 3}) SetVec(layer, i, effect.m_offset);
    RandomHeights(layer, 0, 11);
    layer.values[15] = v == 2 ? 4.0f : v == 3 ? 1 + Draw(3) : 0.0f;
  }
  return true;
}

CVec3 Scatter() {
  const auto x = static_cast<float>(R(41) - 20);
  const auto z = static_cast<float>(R(41) - 20);
  return {x, 0, z};
}

bool Fireflies(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  const bool restarted = RestartAt(effect);
  if (!restarted && effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = LaunchUsual(effect, 130, "effect\\whitelight.tga");
  if (!prim) return true;
  prim->m_scale = 0;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.active = v == 1 && k > 0 ? 0 : 1;
    layer.size = 0.15f;
    layer.scale = 2.4f;
    SetVec(layer, 2, v == 1 ? CVec3{} : Scatter());
    for (int32_t i : {0, 3, 1}) SetVec(layer, i, Scatter());
    RandomHeights(layer, 0, 15);
    layer.bytes[0] = v;
    layer.bytes[5] = v == 2 ? 10 : 8;
  }
  return true;
}

float WithinTurn(int64_t degrees) {
  if (degrees >= kTurn) degrees -= kTurn;
  if (degrees < 0) degrees += kTurn;
  return static_cast<float>(degrees);
}

bool SteeredNotes(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kPeriod = 10, kLast = 20;
  effect.FollowMaster();
  const int32_t f = effect.m_frame;
  if (f < 0 || f > kLast || f % kPeriod != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, 170);
  if (!prim) return true;
  prim->m_renderFlags = kesbuild::kUsualRenderFlags;
  prim->m_duration = effect.GetDuration();
  if (prim->m_texCount > 0) kessteps::Texture(*prim, args.Texture(0));
  prim->m_scale = 0;
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  int16_t a16 = 0;
  CEffectPrim::GetAngleIndex(effect.m_offset.x - effect.m_pos.x, effect.m_offset.z - effect.m_pos.z, a16);
  const int64_t a = a16;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.size = 0.4f + 0.001f * Draw(21);
    layer.scale = 3.0f + 0.1f * Draw(21);
    layer.phase = a16;
    SetVec(layer, 2, {0, -5, 0});
    SetVec(layer, 0, {0, -5, 0});
    for (int32_t half = 0; half < 2; ++half) {
      float* h = &layer.values[5 * half];
      h[0] = WithinTurn(a);
      h[1] = WithinTurn(a + R(kTurn));
      h[2] = WithinTurn(a + R(kTurn));
      h[3] = 180;
      h[4] = 180;
    }
    layer.bytes[0] = Byte(args, 1);
  }
  return true;
}

bool CountingCircle(CKesEffect& effect, const BuilderArgs& args) {
  const int32_t v = static_cast<int16_t>(args.Int(1));
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 147, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = v == 1 || v == 2 ? 21.0f : 13.0f;
  layer.bytes[4] = v == 1 ? 6 : v == 2 ? 7 : 5;
  return true;
}

#undef KES_ITEM_FOLDER

}  // namespace thrown
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId556, thrown::TargetSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId543, thrown::RisingSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId518, thrown::FlyingSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId411, thrown::HoppingGlows);
REGISTER_SCRIPT_BUILDER(ScriptForId411B, thrown::RisingGlows);
REGISTER_SCRIPT_BUILDER(ScriptForId297, thrown::BurstBubbles);
REGISTER_SCRIPT_BUILDER(ScriptForId495, thrown::PictureBurst);
REGISTER_SCRIPT_BUILDER(ScriptForId274, thrown::CoinBurst);
REGISTER_SCRIPT_BUILDER(ScriptForId520, thrown::Boomerangs);
REGISTER_SCRIPT_BUILDER(ScriptForId249, thrown::ThrownShield);
REGISTER_SCRIPT_BUILDER(ScriptForId412, thrown::SowingIvy);
REGISTER_SCRIPT_BUILDER(ScriptForId265, thrown::HomingIvy);
REGISTER_SCRIPT_BUILDER(ScriptForId298, thrown::LobbedItem);
REGISTER_SCRIPT_BUILDER(ScriptForId573, thrown::FallingPictures);
REGISTER_SCRIPT_BUILDER(ScriptForId503B, thrown::SwingingBall);
REGISTER_SCRIPT_BUILDER(ScriptForId506, thrown::WanderingSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId713, thrown::Fireflies);
REGISTER_SCRIPT_BUILDER(ScriptForId969, thrown::SteeredNotes);
REGISTER_SCRIPT_BUILDER(ScriptForId758, thrown::CountingCircle);
