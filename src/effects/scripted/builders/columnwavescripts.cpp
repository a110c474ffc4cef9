// The ring, column and wave builders: bubble and water columns, fire and music-note cylinders,
// ring walls and rising waves, ring rays and shock waves round the master. The long texture lists
// of the columns are built once from their patterns into name tables.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "effects/classes/effectmath.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/ringroutines.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace columnwaves {

using namespace kesbuild;
using kessteps::R;

constexpr float kSpellSoundHeight = -100;

// The names "<pattern with one %02d>" for first..last (step apart), in order.
std::vector<std::string> Pattern(const char* format, int32_t first, int32_t last, int32_t step = 1) {
  std::vector<std::string> names;
  for (int32_t i = first; i <= last; i += step) {
    char name[160];
    std::snprintf(name, sizeof(name), format, static_cast<int>(i));
    names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> names;
  for (const std::vector<std::string>& part : parts) names.insert(names.end(), part.begin(), part.end());
  return names;
}

// The column textures' name tables, each built on first use.
const std::vector<std::string>& Bubbles() {
  static const std::vector<std::string> names = Pattern("effect\\W_bubble%02d.tga", 1, 27);
  return names;
}
const std::vector<std::string>& EvenBubbles() {
  static const std::vector<std::string> names = Pattern("effect\\W_bubble%02d.tga", 2, 26, 2);
  return names;
}
const std::vector<std::string>& WaterTops() {
  static const std::vector<std::string> names = Pattern("effect\\W_A_top%02d.tga", 1, 29);
  return names;
}
const std::vector<std::string>& FireCells() {
  static const std::vector<std::string> names = Pattern("effect\\YBfire_%02d.bmp", 1, 4);
  return names;
}
const std::vector<std::string>& MusicNotes() {
  static const std::vector<std::string> names =
      Pattern("effect\\new_severerainstorm\\new_severerainstorm_cylinder\\music_%02d.tga", 1, 9);
  return names;
}
const std::vector<std::string>& Waterfall() {
  static const std::vector<std::string> names =
      Joined({Pattern("effect\\W_C_water_%02d.tga", 0, 29), Pattern("effect\\W_B_water_%02d.tga", 0, 29),
              Pattern("effect\\W_bubble%02d.tga", 1, 27), Pattern("effect\\W_A_water_%02d.tga", 0, 29)});
  return names;
}

// m_texCount the names' count and their textures in order.
void TexturesOf(CEffectPrim& prim, const std::vector<std::string>& names) {
  CTextureCache* cache = InstanceCTextureCache();
  prim.m_texCount = static_cast<int32_t>(names.size());
  prim.m_texList.clear();
  for (const std::string& name : names)
    prim.m_texList.push_back(cache ? cache->GetTexture(name.c_str(), 0, 0) : nullptr);
}

void RaiseDuration(CKesEffect& effect, int32_t least) {
  if (effect.GetDuration() < least) effect.SetDuration(least);
}

struct StackedRing {
  float wall;
  int16_t start, alpha;
  float radius;
  int16_t tilt;
};

void StackedRings(CEffectPrim& prim, const StackedRing (&rings)[kRecords], int16_t arc, int16_t style) {
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim.m_layers[k]);
    layer.spin = arc;
    layer.size = rings[k].wall;
    layer.code = rings[k].start;
    layer.alpha = rings[k].alpha;
    layer.scale = rings[k].radius;
    layer.phase = rings[k].tilt;
    layer.angle = style;
  }
}

// The four bubble rings at the alpha base a, stacked 30 .. 27 high.
void BubbleRings(CEffectPrim& prim, int32_t a, float radius, int16_t style) {
  const auto alpha = [a](int32_t lead) { return static_cast<int16_t>(a + lead); };
  StackedRings(prim,
               {{30, 180, alpha(135), radius, 80},
                {29, 270, alpha(90), radius, 80},
                {28, 0, alpha(45), radius, 80},
                {27, 90, alpha(0), radius, 80}},
               kFullArc, style);
}

// --- columns and cylinders ---

bool BubbleColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLeastLife = 100;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  RaiseDuration(effect, kLeastLife);
  const uint8_t f = Byte(args, 2);
  CEffectPrim* prim = LaunchUsual(effect, 158);
  if (!prim) return true;
  TexturesOf(*prim, Bubbles());
  prim->m_scale = f == 1 ? 4.0f : 0.0f;
  BubbleRings(*prim, args.Int(0), 3.5f, f);
  return true;
}

bool WaterColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLeastLife = 100;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  RaiseDuration(effect, kLeastLife);
  const uint8_t kind = Byte(args, 2);
  CEffectPrim* prim = LaunchUsual(effect, 144);
  if (!prim) return true;
  if (kind < 2) {
    TexturesOf(*prim, Bubbles());
    prim->m_scale = kind == 1 ? 4.0f : 0.0f;
  } else if (kind <= 3) {
    TexturesOf(*prim, WaterTops());
    prim->m_scale = kind == 3 ? 4.0f : 0.0f;
  }
  BubbleRings(*prim, args.Int(0), 4.1f, kind);
  return true;
}

bool FireColumn(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLeastLife = 120;
  constexpr uint8_t kFireKind = 10;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBeginSpell, kSpellSoundHeight);
  RaiseDuration(effect, kLeastLife);
  const uint8_t kind = Byte(args, 2);
  CEffectPrim* prim = LaunchUsual(effect, 149);
  if (!prim) return true;
  TexturesOf(*prim, kind == kFireKind ? FireCells() : Bubbles());
  prim->m_scale = 0;
  StackedRings(*prim, {{23, 180, 0, 4.3f, 75}, {23, 270, 0, 4.3f, 63}, {23, 0, 0, 4.3f, 52}, {23, 90, 0, 4.3f, 40}},
               kFullArc, kind);
  return true;
}

bool MusicCylinder(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLeastLife = 120;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBeginSpell, kSpellSoundHeight);
  RaiseDuration(effect, kLeastLife);
  CEffectPrim* prim = LaunchUsual(effect, 173);
  if (!prim) return true;
  TexturesOf(*prim, MusicNotes());
  prim->m_scale = 0;
  const float r = args.Float(3);
  StackedRings(*prim, {{20, 0, 0, r, 60}, {20, 90, 0, r, 55}, {20, 180, 0, r, 65}, {20, 270, 0, r, 70}}, 120,
               Byte(args, 2));
  return true;
}

bool RingRays(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kLeastLife = 56;
  constexpr int32_t kStaggeredUntil = 61;
  constexpr int32_t kStagger = -5;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  RaiseDuration(effect, kLeastLife);
  const uint8_t kind = Byte(args, 2);
  CEffectPrim* prim = LaunchUsual(effect, 139, args.Texture(1));
  if (!prim) return true;
  prim->m_scale = 4;
  const float top = kind == 2 ? 25.0f : kind == 22 ? 15.0f : 20.0f;
  const int32_t a = args.Int(0);
  const auto alpha = [a](int32_t lead) { return static_cast<int16_t>(a + lead); };
  StackedRings(*prim,
               {{top, 180, alpha(135), 4.1f, 80},
                {top - 1, 270, alpha(90), 4.1f, 80},
                {top - 2, 0, alpha(45), 4.1f, 80},
                {top - 3, 90, alpha(0), 4.1f, 80}},
               kFullArc, kind);
  if (effect.GetDuration() < kStaggeredUntil) {
    for (int32_t k = 0; k < kRecords; ++k) {
      prim->m_layers[k].alpha = 0;
      prim->m_layers[k].counter = kStagger * k;
    }
  }
  return true;
}

bool WhiteSpire(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int16_t kFade = 3080;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 60, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 16;
  constexpr float kWalls[3] = {74, 77, 80}, kRadii[3] = {1.3f, 1.0f, 0.7f};
  for (int32_t k = 0; k < 3; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kFullArc;
    layer.size = kWalls[k];
    layer.code = RandomAngle();
    layer.scale = kRadii[k];
    layer.phase = 90;
    layer.angle = kFade;
  }
  return true;
}

bool WaterfallColumn(CKesEffect& effect, const BuilderArgs&) {
  constexpr float kLeastRadius = 20, kRadius = 40;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, 142);
  if (!prim) return true;
  TexturesOf(*prim, Waterfall());
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.alpha = 230;
  layer.scale = ParamOr(effect.m_param0, kLeastRadius, kRadius);
  // Any value below a full turn stands, as the launch gave it; one of no number is 0.
  layer.code = AngleParamOr(effect.m_param1, -static_cast<float>(kTurn), 0);
  return true;
}

// --- ring walls and waves ---

bool SpellBursts(CKesEffect& effect, const BuilderArgs&) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBeginSpell, kSpellSoundHeight);
  LaunchRingBurst(effect, 45, "effect\\ring_white.tga", 15);
  LaunchRingBurst(effect, 25, "effect\\ring_white.tga", 15);
  return true;
}

// A ring wave every 100 frames from where the effect stands.
void RingWave(CKesEffect& effect, float tint, int16_t lastStyle) {
  constexpr int32_t kPeriod = 100;
  constexpr float kFlatWall = 6.001f;
  if (effect.m_frame % kPeriod != 0) return;
  CEffectPrim* prim = LaunchUsual(effect, 63, "effect\\ring_white.tga");
  if (!prim) return;
  prim->m_scale = tint;
  for (int32_t k = 0; k < 3; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = -10 * k;
    layer.spin = kFullArc;
    layer.size = kFlatWall;
    layer.code = static_cast<int16_t>(25 * k);
    layer.phase = static_cast<int16_t>(2 + k);
    layer.angle = 100;
    for (uint8_t& flag : layer.bytes) flag = 1;
  }
  prim->m_layers[3].angle = lastStyle;
}

bool RingWaves(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t kind = Byte(args, 0);
  RingWave(effect, kind == 1 ? 8.0f : kind == 2 ? 6.0f : 4.0f, 4);
  return true;
}

bool WideRingWaves(CKesEffect& effect, const BuilderArgs&) {
  RingWave(effect, 28, 1);
  return true;
}

bool GlowDiscs(CKesEffect& effect, const BuilderArgs& args) {
  const uint8_t kind = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, 161, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = kind == 1 ? 15.0f : kind == 2 ? 17.0f : kind == 3 ? 18.0f : 4.0f;
  for (int32_t k = 0; k < 2; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = kind == 3 ? 24.0f : 15.0f;
    layer.alpha = 200;
    layer.values[0] = -1;
    layer.phase = static_cast<int16_t>(180 * k);
  }
  return true;
}

bool FrostRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int16_t kAlpha = 100;
  effect.FollowMaster();
  LaunchShockRings(effect, args.Texture(0), Byte(args, 1), kAlpha);
  return true;
}

// The rising rings of 718 and 804B: their tint, reach and start by kind.
void RisingRings(CKesEffect& effect, const BuilderArgs& args, bool withKind12, const CVec3& aim) {
  constexpr uint8_t kScattered = 10, kWide = 11, kBright = 12;
  if (effect.m_frame != 0) return;
  effect.FollowMaster();
  const uint8_t kind = Byte(args, 1);
  CEffectPrim* prim = LaunchUsual(effect, 137, args.Texture(0));
  if (!prim) return;
  const bool bright = withKind12 && kind == kBright;
  if (kind < 2) {
    prim->m_scale = 4;
  } else if (kind == 2) {
    prim->m_scale = 7;
  } else if (kind == 3) {
    prim->m_scale = 6;
  } else if (kind == kScattered) {
    prim->m_scale = static_cast<float>(4 + R(5));
  } else if (kind == kWide) {
    prim->m_scale = 5;
  } else if (bright) {
    constexpr float kTints[3] = {4, 40, 41};
    prim->m_scale = kTints[R(3)];
  }
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kFullArc;
    layer.code = static_cast<int16_t>(90 * k);
    if (kind == kWide) {
      layer.alpha = 50;
      layer.size = static_cast<float>(60 + 20 * k);
    } else if (bright) {
      layer.alpha = 130;
      layer.size = static_cast<float>(30 + 30 * k);
    } else {
      layer.alpha = 150;
      layer.size = 120;
    }
    float d = 5;
    if (kind == kScattered) {
      layer.counter = R(100);
      d = static_cast<float>(R(41));
    } else if (bright) {
      layer.counter = 50 + R(50);
      d = static_cast<float>(R(17));
    } else {
      layer.counter = 60 + R(40);
      if (kind == kWide) d = 6.0f + 0.1f * static_cast<float>(R(31));
    }
    const int32_t g = R(kTurn);
    kesbuild::SetVec(layer, 0, {EffectCos(g) * d, 0, EffectSin(g) * d});
    layer.scale = 0.15f + 0.015f * static_cast<float>(R(11));
    layer.phase = 90;
    kesbuild::SetVec(layer, 3, aim);
  }
}

bool RisingRings718(CKesEffect& effect, const BuilderArgs& args) {
  RisingRings(effect, args, true, {});
  return true;
}

bool RisingRings804B(CKesEffect& effect, const BuilderArgs& args) {
  RisingRings(effect, args, false, effect.m_offset - effect.m_pos);
  return true;
}

bool BubbleWave(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kTurnOn = 195;
  constexpr int16_t kArc = 315;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, 146);
  if (!prim) return true;
  TexturesOf(*prim, EvenBubbles());
  int16_t toward = 0;
  CEffectPrim::GetAngleIndex(effect.m_offset.x - effect.m_pos.x, effect.m_offset.z - effect.m_pos.z, toward);
  const int32_t start = toward + kTurnOn;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = -8 * k;
    layer.size = 30;
    layer.code = static_cast<int16_t>(start > kTurn - 1 ? start - kTurn : start);
    layer.spin = kArc;
    layer.scale = 3.0f - 0.1f * static_cast<float>(k);
    layer.phase = static_cast<int16_t>((14 - k) * 5);
    layer.points[9] = Byte(args, 1) == 1 ? 7.0f : 0.0f;
  }
  return true;
}

// --- shock waves ---

struct ShockLook {
  int32_t type;
  float radius, wall;
  int16_t alpha;
};

void ShockWave(CKesEffect& effect, const BuilderArgs& args, const ShockLook& look) {
  constexpr int32_t kFrames = 3;
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame >= kFrames) return;
  CEffectPrim* prim = LaunchUsual(effect, look.type, args.Texture(0));
  if (!prim) return;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.scale = look.radius;
    layer.size = look.wall;
    layer.alpha = look.alpha;
    layer.phase = static_cast<int16_t>((effect.m_frame * 4 + k) * 30);
    layer.values[0] = -5;
  }
}

bool ShockWave896(CKesEffect& effect, const BuilderArgs& args) {
  ShockWave(effect, args, {163, 50, 0, 255});
  return true;
}
bool ShockWave897(CKesEffect& effect, const BuilderArgs& args) {
  ShockWave(effect, args, {164, 100, 15, 255});
  return true;
}
bool ShockWave898(CKesEffect& effect, const BuilderArgs& args) {
  ShockWave(effect, args, {165, 0, 15, 0});
  return true;
}
bool ShockWave895(CKesEffect& effect, const BuilderArgs& args) {
  ShockWave(effect, args, {162, 100, 0, 255});
  return true;
}

bool TwinShockWaves(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kFrames = 2;
  struct Wave {
    float radius;
    int16_t alpha;
    float spread, lift;
  };
  constexpr Wave kWaves[2] = {{6.0f, 205, 0.01f, 0}, {10.5f, 255, 0.015f, 1}};
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame >= kFrames) return true;
  for (const Wave& wave : kWaves) {
    CEffectPrim* prim = LaunchUsual(effect, 166, args.Texture(0));
    if (!prim) continue;
    for (int32_t k = 0; k < kRecords; ++k) {
      PrimLayer& layer = On(prim->m_layers[k]);
      layer.phase = static_cast<int16_t>((effect.m_frame * 4 + k) * 45);
      layer.values[0] = -5;
      layer.scale = wave.radius;
      layer.alpha = wave.alpha;
      layer.values[2] = wave.spread;
      layer.values[3] = wave.lift;
    }
  }
  return true;
}

}  // namespace columnwaves
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId880, columnwaves::BubbleColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId830, columnwaves::WaterColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId831, columnwaves::FireColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId1286, columnwaves::MusicCylinder);
REGISTER_SCRIPT_BUILDER(ScriptForId805, columnwaves::RingRays);
REGISTER_SCRIPT_BUILDER(ScriptForId884, columnwaves::WhiteSpire);
REGISTER_SCRIPT_BUILDER(ScriptForId821, columnwaves::WaterfallColumn);
REGISTER_SCRIPT_BUILDER(ScriptForId911, columnwaves::SpellBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId822, columnwaves::RingWaves);
REGISTER_SCRIPT_BUILDER(ScriptForId1569, columnwaves::WideRingWaves);
REGISTER_SCRIPT_BUILDER(ScriptForId831B, columnwaves::GlowDiscs);
REGISTER_SCRIPT_BUILDER(ScriptForId861, columnwaves::FrostRings);
REGISTER_SCRIPT_BUILDER(ScriptForId718, columnwaves::RisingRings718);
REGISTER_SCRIPT_BUILDER(ScriptForId804B, columnwaves::RisingRings804B);
REGISTER_SCRIPT_BUILDER(ScriptForId832, columnwaves::BubbleWave);
REGISTER_SCRIPT_BUILDER(ScriptForId896, columnwaves::ShockWave896);
REGISTER_SCRIPT_BUILDER(ScriptForId897, columnwaves::ShockWave897);
REGISTER_SCRIPT_BUILDER(ScriptForId898, columnwaves::ShockWave898);
REGISTER_SCRIPT_BUILDER(ScriptForId895, columnwaves::ShockWave895);
REGISTER_SCRIPT_BUILDER(ScriptForId900, columnwaves::TwinShockWaves);
