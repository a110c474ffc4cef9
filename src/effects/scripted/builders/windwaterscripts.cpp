// The wind, slash, streak, water and sprite builders: homing gusts, slash fans, ivy and lens
// bursts, streaks toward the target, coloured flashes, waterfalls with their spray, petals, angels
// and hearts; and three small ones that play a sound loop, an animation or ask the game mode for a
// phrase.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/restart.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace windwater {

using namespace kesbuild;
using kessteps::R;

#define KES_EFFECT_FOLDER "\xc0\xcc\xc6\xd1\xc6\xae\\"  // "이팩트\"

// The effect's point 10 below it, lifted by R(5) where the table says so.
CVec3 Below(const CKesEffect& effect, bool lift) {
  const float dy = lift ? Draw(5) : 0.0f;
  return {effect.m_pos.x, effect.m_pos.y - 10 + dy, effect.m_pos.z};
}

// A launch aimed at the target point.
CEffectPrim* Aimed(CKesEffect& effect, int32_t type, std::initializer_list<const char*> textures) {
  CEffectPrim* prim = LaunchUsual(effect, type, textures);
  if (!prim) return nullptr;
  prim->m_scale = 0;
  prim->m_offset = effect.m_offset;
  return prim;
}

// The homing gusts seek the target actor by its whole id, not by the float copy in m_offset.y.
CEffectPrim* Homing(CKesEffect& effect, int32_t type, const char* texture) {
  CEffectPrim* prim = Aimed(effect, type, {texture});
  if (prim) prim->m_targetId = effect.m_targetId;
  return prim;
}

float GroundDistance(const CKesEffect& effect) {
  const float dx = effect.m_offset.x - effect.m_pos.x, dz = effect.m_offset.z - effect.m_pos.z;
  const float d = std::sqrt(dx * dx + dz * dz);
  return std::isfinite(d) ? d : 0.0f;
}

// --- wind gusts ---

bool HomingGusts(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = Homing(effect, 122, args.Texture(0));
  if (!prim) return true;
  const bool close = v == 2 || v == 3;
  const uint8_t kind = close ? 2 : v == 4 || v == 5 ? 3 : 0;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = close ? 6.0f : 25.0f;
    layer.bytes[3] = kind;
    SetVec(layer, 0, Below(effect, false));
    layer.phase = static_cast<int16_t>(k);
    layer.values[1] = 2;
    layer.bytes[2] = v % 2;
    layer.bytes[4] = close ? 1 : 0;
  }
  return true;
}

bool SeekingGusts(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const int32_t v = args.Int(1);
  CEffectPrim* prim = Homing(effect, 125, args.Texture(0));
  if (!prim) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = 10.0f + 0.5f * Draw(11);
    SetVec(layer, 0, Below(effect, false));
    layer.phase = static_cast<int16_t>(k);
    layer.values[1] = 1.0f + 0.1f * Draw(21);
    if (v == 0 || v == 1) layer.bytes[2] = static_cast<uint8_t>(v);
    layer.bytes[3] = 1;
  }
  return true;
}

bool UprightGusts(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLastFrame = 4;
  constexpr float kStep = 5;
  constexpr float kShifts[kLastFrame + 1][2] = {{0, 0}, {kStep, 0}, {-kStep, 0}, {0, kStep}, {0, -kStep}};
  effect.FollowMaster();
  const int32_t f = effect.m_frame;
  if (f < 0 || f > kLastFrame) return true;
  CEffectPrim* prim = Aimed(effect, 126, {args.Texture(0)});
  if (!prim) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = k - 3;
    layer.scale = 20;
    const float y = effect.m_pos.y - 10 + Draw(5);
    SetVec(layer, 0, {effect.m_pos.x + kShifts[f][0], y, effect.m_pos.z + kShifts[f][1]});
    layer.code = RandomAngle();
    layer.phase = static_cast<int16_t>(k);
    layer.values[1] = 1.5f;
    layer.bytes[3] = 1;
  }
  return true;
}

bool FlatGust(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = Aimed(effect, 119, {args.Texture(0)});
  if (!prim) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = k - 3;
    layer.scale = 20;
    SetVec(layer, 0, Below(effect, true));
    layer.phase = static_cast<int16_t>(k);
    layer.values[1] = 0.8f;
  }
  return true;
}

// --- slashes and fans ---

bool RingSeeder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, 120);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_texCount = 0;
  prim->m_texList.clear();
  prim->m_scale = 0;
  prim->m_offset = effect.m_offset;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = k - 3;
    SetVec(layer, 0, Below(effect, true));
    layer.values[1] = 0.8f;
    layer.bytes[0] = Byte(args, 0);
  }
  return true;
}

// A fan of four slashes from the effect.
void Slashes(CEffectPrim& prim, const CKesEffect& effect, int32_t firstCounter, int16_t start, uint8_t kind) {
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim.m_layers[k]);
    layer.counter = firstCounter + k;
    layer.scale = 20;
    SetVec(layer, 0, Below(effect, true));
    layer.code = start;
    layer.values[1] = 0.8f;
    layer.bytes[1] = kind;
  }
}

bool SlashFan(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 92, "effect\\purpleslash.tga");
  if (!prim) return true;
  prim->m_scale = 0;
  const int32_t s = -28 - R(6);
  Slashes(*prim, effect, s, static_cast<int16_t>(EffectDegree(args.Int(0))), 0);
  return true;
}

bool SonicSlashes(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kDelay = -28;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 0);
  CEffectPrim* prim = v == 1 ? Aimed(effect, 86,
                                     {"effect\\sonic_wave1.tga", "effect\\sonic_wave2.tga", "effect\\sonic_wave3.tga",
                                      "effect\\sonic_wave4.tga"})
                             : Aimed(effect, 86, {"effect\\purpleslash.tga"});
  if (prim) Slashes(*prim, effect, kDelay, 0, v);
  return true;
}

// --- ivy and lens bursts ---

void IvyRecords(CEffectPrim& prim, int32_t a, float wallBase, float radius, float drop, int16_t alpha, bool delayed) {
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim.m_layers[k]);
    if (delayed) layer.counter = -R(20);
    layer.size = wallBase + 0.2f * Draw(11);
    layer.scale = radius;
    layer.values[0] = drop;
    layer.code = RandomAngle();
    layer.phase = static_cast<int16_t>(EffectDegree(int64_t{45} * k + a));
    layer.alpha = alpha;
    layer.spin = static_cast<int16_t>(180 + R(91));
    layer.values[1] = static_cast<float>(3 + R(4));
  }
}

bool FireIvy(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 91, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 10;
  IvyRecords(*prim, args.Int(1), 2.0f, 5.0f, -10.0f, 0, true);
  return true;
}

bool TiltedIvy(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 77, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = Byte(args, 2) == 1 ? 10.0f : 4.0f;
  IvyRecords(*prim, args.Int(1), 4.0f, 14.0f, -14.0f, 100, false);
  return true;
}

struct LensLook {
  int32_t delayBase, delaySpread;
  float speed, spread;
  uint8_t life;
};

void LensBurst(CKesEffect& effect, const BuilderArgs& args, const LensLook& look) {
  constexpr float kDrop = 9;
  CEffectPrim* prim = LaunchUsual(effect, 44, args.Texture(0));
  effect.m_pos.y -= kDrop;
  if (!prim) return;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = look.delayBase - R(look.delaySpread);
    layer.scale = -10;
    layer.values[0] = look.speed;
    layer.phase = RandomAngle();
    layer.spin = RandomAngle();
    layer.values[1] = look.spread;
    layer.bytes[0] = Byte(args, 1);
    layer.bytes[1] = look.life;
  }
}

// One launch per call: its ids' rows say how many calls an update makes.
bool LensFlare(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame == 0) LensBurst(effect, args, {-10, 25, 3.0f, 0.7f, 24});
  return true;
}

bool ShortLensFlare(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  LensBurst(effect, args, {-20, 10, 2.0f, 1.0f, 16});
  return true;
}

bool ThunderSparks(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  CEffectPrim* prim = Aimed(effect, 45, {"effect\\thunder_center.bmp"});
  if (!prim) return true;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = R(10) - 40;
    layer.scale = 0.1f + 0.05f * Draw(16);
    SetVec(layer, 0, {effect.m_offset.x, effect.m_offset.y - 8, effect.m_offset.z});
    layer.values[1] = 0.75f + 0.01f * Draw(50);
    layer.values[2] = 0.01f * Draw(200) - 1.0f;
    layer.bytes[2] = 2;
  }
  return true;
}

// --- streaks toward the target ---

struct StreakLook {
  const char* texture;
  int32_t lastFrame;
  int32_t delayBase, delaySpread;
  float spread, spreadHalf;
  float wallBase, wallStep;  // the wall wallBase + wallStep x R(11)
  float lengthBase, lengthStep;
  float radiusBase;  // -1: d
  float radiusStep;
  float tail;
};

void LaunchStreak(CKesEffect& effect, const StreakLook& look) {
  CEffectPrim* prim = Aimed(effect, 69, {look.texture});
  if (!prim) return;
  int16_t toward = 0;
  CEffectPrim::GetAngleIndex(effect.m_offset.x - effect.m_pos.x, effect.m_offset.z - effect.m_pos.z, toward);
  const float d = GroundDistance(effect);
  const CVec3& p = effect.m_pos;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.counter = look.delayBase - R(look.delaySpread);
    layer.code = toward;
    const float x = p.x + look.spread * Draw(100) - look.spreadHalf;
    const float z = p.z + look.spread * Draw(100) - look.spreadHalf;
    layer.values[1] = 0.15f * Draw(100);
    const CVec3 start{x - EffectCos(toward) * layer.values[1], p.y, z - EffectSin(toward) * layer.values[1]};
    SetVec(layer, 0, start);
    SetVec(layer, 1, {start.x, p.y, start.z});
    layer.size = look.wallStep == 0.0f ? look.wallBase : look.wallBase + look.wallStep * Draw(11);
    layer.values[0] = look.lengthBase + look.lengthStep * Draw(100);
    layer.scale = (look.radiusBase < 0.0f ? d : look.radiusBase) + look.radiusStep * Draw(100);
    layer.values[4] = look.tail;
  }
}

bool Streaks(CKesEffect& effect, const StreakLook& look) {
  effect.FollowMaster();
  if (effect.m_frame >= 0 && effect.m_frame <= look.lastFrame) LaunchStreak(effect, look);
  return true;
}

bool LongStreaks(CKesEffect& effect, const BuilderArgs&) {
  return Streaks(effect, {"effect\\alpha_center.tga", 3, -45, 20, 0.08f, 4, 0.05f, 0, 8, 0.04f, -1, 0.6f, 2});
}

bool ThinStreaks(CKesEffect& effect, const BuilderArgs&) {
  return Streaks(effect, {"effect\\alpha_center.tga", 8, -30, 110, 0.08f, 4, 0.02f, 0.008f, 4, 0.06f, -1, 0.3f, 3});
}

bool CloudStreaks(CKesEffect& effect, const BuilderArgs&) {
  constexpr const char* kHit2 = "effect\\EF_hit2.wav";
  Streaks(effect, {"effect\\cloud11.tga", 1, 0, 20, 0.06f, 3, 0.25f, 0, 8, 0.04f, 20, 0.2f, 0});
  if (effect.m_frame == 10 || effect.m_frame == 30) effect.SoundCue(kHit2, 0.0f);
  if (effect.m_frame == 20) effect.SoundCue("effect\\EF_hit4.wav", 0.0f);
  return true;
}

// --- flashes ---

bool ColourFlash(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 172;
  constexpr int32_t kOwnColours = 0x200;
  constexpr float kDrop = 9;
  effect.FollowMaster();
  if (!RestartAt(effect) && effect.m_frame != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_renderFlags = 1 | kOwnColours;
  prim->m_duration = effect.GetDuration();
  kessteps::Texture(*prim, "effect\\white02.bmp");
  effect.m_pos.y -= kDrop;
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  On(prim->m_layers[0]);
  const uint32_t blue = Byte(args, 1), green = Byte(args, 2), red = Byte(args, 3);
  prim->m_argb = red << 16 | green << 8 | blue;
  prim->m_layers[0].bytes[10] = Byte(args, 0);
  return true;
}

// --- waterfall ---

int32_t WholeOrZero(float value) {
  constexpr float kIntReach = 2147483520.0f;
  return std::isfinite(value) ? static_cast<int32_t>(std::fmax(-kIntReach, std::fmin(value, kIntReach))) : 0;
}

bool Waterfall(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kSteps = 20;
  constexpr float kStepHeight = 40;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t m = Byte(args, 1), n = Byte(args, 2), s = Byte(args, 3);
  CEffectPrim* prim =
      s == 0
          ? LaunchUsual(effect, 79, {"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"})
      : s == 1
          ? LaunchUsual(effect, 79, {"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"})
          : LaunchUsual(effect, 79);
  if (!prim) return true;
  if (s > 1) {
    prim->m_texCount = 3;
    prim->m_texList.assign(3, nullptr);
  }
  const uint8_t shade = kesbuild::LowByte(WholeOrZero(effect.m_param0.AsFloat()));
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.alpha = 80;
    layer.bytes[0] = m;
    layer.scale = static_cast<float>((n == 1 ? 18 : 36) + k);
    layer.bytes[2] = shade;
    for (int32_t j = 0; j < kSteps; ++j) layer.values[j] = kStepHeight * static_cast<float>(j);
    kesbuild::SetVec(layer, 0, {0, 0, static_cast<float>(k - 1)});
    layer.size = static_cast<float>(80 - 13 * k);
  }
  return true;
}

bool WaterSpray(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t m = Byte(args, 0), n = Byte(args, 1);
  const bool drops = R(10) == 0;
  CEffectPrim* prim = LaunchUsual(effect, 80, drops ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp");
  if (!prim) return true;
  prim->m_scale = 4;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.size = 0.05f;
    layer.bytes[11] = m;
    layer.bytes[12] = n;
    layer.scale = drops ? 7.0f : 4.5f;
    int32_t angles = 0;
    for (int32_t i : {2, 0, 3, 1}) {
      const auto across = static_cast<float>(n == 0 ? R(45) - 22 : R(23) - 11);
      const float up = Draw(30);
      const auto along = static_cast<float>(R(11) - 5);
      SetVec(layer, i, m == 1 ? CVec3{along, up, across} : CVec3{across, up, along});
      for (int32_t j = 0; j < 4; ++j) layer.values[angles++] = Draw(kTurn);
    }
    layer.bytes[0] = 2;
  }
  return true;
}

// --- sprite effects ---

bool Petals(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 40;
  constexpr int32_t kLastPetalFrame = 300;
  constexpr int32_t kFall = 200, kSpread = 300, kHalfSpread = 150;
  effect.FollowMaster();
  RestartAt(effect);
  const int32_t f = effect.m_frame;
  if (f < 0 || f >= kLastPetalFrame || f % 2 != 0) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.size = 0.1f * static_cast<float>(2 + R(2));
  for (int32_t j = 0; j < 4; ++j) layer.values[j] = Draw(kTurn);
  const float x = effect.m_pos.x + Draw(kSpread) - kHalfSpread;
  const float z = effect.m_pos.z + Draw(kSpread) - kHalfSpread;
  SetVec(layer, 2, {x, effect.m_pos.y - kFall, z});
  prim->m_scale = static_cast<float>(22 + R(6)) / 100.0f;
  prim->m_alpha = 200;
  kessteps::Sprite(*prim, KES_EFFECT_FOLDER "sakura01.spr", KES_EFFECT_FOLDER "sakura01.act");
  prim->SetAction(R(3), 36, 0);
  prim->InitSegments();
  return true;
}

bool Hearts(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 5;
  constexpr int32_t kOwnColours = 0x200;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\vallentine.wav", 0.0f);
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return true;
  const uint8_t v = Byte(args, 0);
  prim->m_flags |= kOwnColours;
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y = 0;
  prim->m_frameDelay = 2;
  prim->m_loop = 0;
  if (v == 2) {
    kessteps::Sprite(*prim, KES_EFFECT_FOLDER "05vallentine.spr", KES_EFFECT_FOLDER "05vallentine.act");
  } else if (v == 3) {
    kessteps::Sprite(*prim, KES_EFFECT_FOLDER "fast.spr", KES_EFFECT_FOLDER "fast.act");
    prim->m_frameDelay = 4;
  } else if (v == 4) {
    prim->m_renderFlags |= kOwnColours;
    kessteps::Sprite(*prim, KES_EFFECT_FOLDER "ks2effect.spr", KES_EFFECT_FOLDER "ks2effect.act");
    prim->m_frameDelay = 4;
  } else {
    kessteps::Sprite(*prim, KES_EFFECT_FOLDER "vallentine.spr", KES_EFFECT_FOLDER "vallentine.act");
  }
  prim->SetAction(v >= 2 && v <= 4 ? 0 : v, 16, 1);
  prim->InitSegments();
  return true;
}

struct AngelLook {
  const char* spr;
  const char* act;
  int32_t renderFlags;
  float lift;
};

const AngelLook* AngelOf(uint8_t v) {
  static constexpr AngelLook kAngels[] = {
      {KES_EFFECT_FOLDER "\xc3\xb5\xbb\xe7.spr", KES_EFFECT_FOLDER "\xc3\xb5\xbb\xe7.act", 5, 40},  // 천사
      {KES_EFFECT_FOLDER "\xc3\xb5\xbb\xe7\xb3\xaf\xb0\xb3.spr",
       KES_EFFECT_FOLDER "\xc3\xb5\xbb\xe7\xb3\xaf\xb0\xb3.act", 5, 40},  // 천사날개
      {KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "1.spr",
       KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "1.act",
       5, 40},  // 깃털1
      {KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "2.spr",
       KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "2.act",
       5, 40},  // 깃털2
      {KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "3.spr",
       KES_EFFECT_FOLDER "\xb1\xea\xc5\xd0"
                         "3.act",
       5, 40},  // 깃털3
  };
  static constexpr AngelLook kRobed = {KES_EFFECT_FOLDER "\xc7\xd1\xba\xb9\xc3\xb5\xbb\xe7.spr",
                                       KES_EFFECT_FOLDER "\xc7\xd1\xba\xb9\xc3\xb5\xbb\xe7.act", 513, 30};  // 한복천사
  static constexpr AngelLook kRobedWings = {KES_EFFECT_FOLDER "\xc7\xd1\xba\xb9\xc3\xb5\xbb\xe7(\xb3\xaf\xb0\xb3).spr",
                                            KES_EFFECT_FOLDER "\xc7\xd1\xba\xb9\xc3\xb5\xbb\xe7(\xb3\xaf\xb0\xb3).act",
                                            5, 30};  // 한복천사(날개)
  if (v < std::size(kAngels)) return &kAngels[v];
  if (v == 10) return &kRobed;
  if (v == 11) return &kRobedWings;
  return nullptr;
}

void LaunchAngel(CKesEffect& effect, uint8_t v) {
  constexpr int32_t kType = 85;
  constexpr float kDefaultLift = 40;
  CEffectPrim* prim = kessteps::Launch(effect, kType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.bytes[0] = v;
  layer.bytes[1] = kesbuild::LowByte(effect.m_frame);
  prim->m_scale = 1;
  prim->m_alpha = 0;
  const AngelLook* look = AngelOf(v);
  SetVec(layer, 0, {effect.m_pos.x, effect.m_pos.y - (look ? look->lift : kDefaultLift), effect.m_pos.z});
  if (look) {
    kessteps::Sprite(*prim, look->spr, look->act);
    prim->m_renderFlags = look->renderFlags;
  }
  prim->SetAction(0, 16, 1);
  prim->InitSegments();
  prim->m_loop = 1;
}

void AngelRing(CKesEffect& effect, int32_t turn) {
  CEffectPrim* prim = LaunchUsual(effect, 75, "effect\\ring_blue.tga");
  if (!prim) return;
  prim->m_scale = 4;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 2;
    layer.code = static_cast<int16_t>(90 * k + turn);
    layer.scale = 2;
    layer.values[0] = 1;
  }
}

bool Angels(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kFlapPeriod = 3, kLastFlap = 18, kRingFrame = 65;
  effect.FollowMaster();
  const uint8_t v = Byte(args, 0);
  const int32_t f = effect.m_frame;
  const bool flaps = v == 1 || v == 11;
  if (f == 0 || (flaps && f > 0 && f <= kLastFlap && f % kFlapPeriod == 0)) LaunchAngel(effect, v);
  if (v == 0 || v == 10) {
    if (f == kRingFrame) AngelRing(effect, 0);
    if (f == kRingFrame + 1) AngelRing(effect, 45);
  }
  return true;
}

// --- sound, animation and message ---

bool Fireworks(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kSoundFrame = 300, kLoopEnd = 2300;
  if (effect.m_frame > kLoopEnd) effect.m_frame = kSoundFrame - 1;
  if (effect.m_frame == kSoundFrame) effect.SoundCueAtListener("effect\\\xc6\xf8\xc1\xd7.wav");  // "폭죽"
  return true;
}

bool ShieldCharge(CKesEffect& effect, const BuilderArgs&) { return effect.PlayStrAnimation(0.0f, 0.0f, 0.0f); }

bool RandomPhrase(CKesEffect& effect, const BuilderArgs& args) {
  if (effect.m_frame == 0) {
    AskGameMode(kReqRandomPhrase, static_cast<int8_t>(Byte(args, 0)), 0, 0, 0);
  }
  return true;
}

#undef KES_EFFECT_FOLDER

}  // namespace windwater
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId553, windwater::HomingGusts);
REGISTER_SCRIPT_BUILDER(ScriptForId621, windwater::SeekingGusts);
REGISTER_SCRIPT_BUILDER(ScriptForId624, windwater::UprightGusts);
REGISTER_SCRIPT_BUILDER(ScriptForId547, windwater::FlatGust);
REGISTER_SCRIPT_BUILDER(ScriptForId551, windwater::RingSeeder);
REGISTER_SCRIPT_BUILDER(ScriptForId409, windwater::SlashFan);
REGISTER_SCRIPT_BUILDER(ScriptForId361, windwater::SonicSlashes);
REGISTER_SCRIPT_BUILDER(ScriptForId408, windwater::FireIvy);
REGISTER_SCRIPT_BUILDER(ScriptForId346, windwater::TiltedIvy);
REGISTER_SCRIPT_BUILDER(ScriptForId262, windwater::LensFlare);
REGISTER_SCRIPT_BUILDER(ScriptForId276, windwater::ShortLensFlare);
REGISTER_SCRIPT_BUILDER(ScriptForId264, windwater::ThunderSparks);
REGISTER_SCRIPT_BUILDER(ScriptForId388, windwater::LongStreaks);
REGISTER_SCRIPT_BUILDER(ScriptForId393, windwater::ThinStreaks);
REGISTER_SCRIPT_BUILDER(ScriptForId329, windwater::CloudStreaks);
REGISTER_SCRIPT_BUILDER(ScriptForId669, windwater::ColourFlash);
REGISTER_SCRIPT_BUILDER(ScriptForId349, windwater::Waterfall);
REGISTER_SCRIPT_BUILDER(ScriptForId349B, windwater::WaterSpray);
REGISTER_SCRIPT_BUILDER(ScriptForId163, windwater::Petals);
REGISTER_SCRIPT_BUILDER(ScriptForId363, windwater::Hearts);
REGISTER_SCRIPT_BUILDER(ScriptForId338, windwater::Angels);
REGISTER_SCRIPT_BUILDER(ScriptForId301, windwater::Fireworks);
REGISTER_SCRIPT_BUILDER(ScriptForId246, windwater::ShieldCharge);
REGISTER_SCRIPT_BUILDER(ScriptForId295, windwater::RandomPhrase);
