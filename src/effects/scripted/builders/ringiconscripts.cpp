// The ring, circle and icon builders: shock rings, domes, wave rings, the letters of soul words,
// skill icons, gem and note sprites, waterfalls and marker sprites. Each builds on frame 0 (a few
// on the frames they name) and leaves the drawing to its primitive types.
#include <array>
#include <cstdint>
#include <string>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/file/confinedname.h"
#include "core/syslib/random.h"
#include "data/skillinforecord.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/ringroutines.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace ringicons {

using namespace kesbuild;
using kessteps::R;

// The shock ring thrown toward the target point.
bool ShockRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 98;
  constexpr float kRadius = 5;
  constexpr int32_t kAcross = 90;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = kRadius;
  kesbuild::SetVec(layer, 0, effect.m_offset);
  layer.spin = RandomAngle();
  layer.phase = Angle(kesbuild::DirectionDegrees(effect.m_pos, effect.m_offset) + kAcross);
  return true;
}

// Two cloud domes, on frames 0 and 4.
bool CloudDome(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 106;
  constexpr int32_t kSecondFrame = 4;
  effect.FollowMaster();
  if (effect.m_frame != 0 && effect.m_frame != kSecondFrame) return true;
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 4;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 8;
    layer.spin = kFullArc;
    layer.scale = 8;
    layer.phase = static_cast<int16_t>(45 * k);
    layer.values[0] = 10;
    layer.values[1] = static_cast<float>(22 * k);
  }
  return true;
}

// The blue wave dome over the white one of its case.
bool WaveDome(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 105;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  prim->m_scale = 100;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.size = 8;
    layer.scale = 8;
    layer.spin = kFullArc;
    layer.values[0] = 20;
    layer.phase = static_cast<int16_t>(45 * k);
  }
  return true;
}

bool WhiteYellowBursts(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kKind = 22;
  LaunchRingBurst(effect, kBurstAlphaFirst, "effect\\ring_white.tga", kKind);
  LaunchRingBurst(effect, kBurstAlphaSecond, "effect\\ring_yellow.tga", kKind);
  return true;
}

// One fan of light blades per call; the case calls it once per blade number B.
bool LightFan(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 89;
  constexpr int32_t kLateStart = -24;
  const int32_t blade = kesbuild::LowByte(kesbuild::ToInt16(args.Float(1)));
  const uint8_t kind = Byte(args, 2);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  const bool early = kind == 2 || kind == 3 || kind == 6;
  const int32_t step = kind == 3 ? 7 : 22;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.values[4] = kind;
    layer.counter = early ? 0 : kLateStart;
    layer.scale = 2;
    layer.phase = static_cast<int16_t>(90 * k + step * blade);
    layer.code = RandomAngle();
    layer.values[0] = -12;
  }
  return true;
}

// Four black rings on frame 1 and again a little wider on frame 2.
bool BlackRings(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 107;
  constexpr int16_t kStarts[kRecords] = {270, 0, 90, 180};
  constexpr float kSizes[kRecords] = {2.5f, 5, 7.5f, 10};
  constexpr int16_t kTilts[kRecords] = {53, 60, 55, 50};
  constexpr float kSecondWider = 0.2f;
  effect.FollowMaster();
  if (effect.m_frame != 1 && effect.m_frame != 2) return true;
  const bool second = effect.m_frame == 2;
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 12;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kFullArc;
    layer.code = static_cast<int16_t>(kStarts[k] + (second ? 1 : 0));
    layer.scale = kSizes[k] + (second ? kSecondWider : 0.0f);
    layer.size = layer.scale;
    layer.phase = static_cast<int16_t>(kTilts[k] - (second ? 1 : 0));
  }
  return true;
}

// The full-body glow under the master, raised above it for the frame.
bool BodyGlow(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 71;
  constexpr float kLift = 9;
  const uint8_t variant = Byte(args, 0);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, {"effect\\fullb.tga", "effect\\white02.bmp"});
  if (!prim) return true;
  prim->m_renderFlags = kBlendAdd;
  effect.m_pos.y -= kLift;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = variant == 0 ? 65.0f : static_cast<float>(140 - 10 * variant);
  layer.bytes[0] = variant == 0 ? 0 : 1;
  return true;
}

// The falling light walls: two inner walls and two outer rings, by the variant's colour and size.
struct FallingLightValues {
  bool tall;  // walls 30 high, not 20
  int16_t innerAlpha, innerStyle;
  float innerHeight;  // heights[0] of record 0; record 1 adds 0.4
  float outerStep, outerOffset, outerHeight, outerSpread;
  int16_t outerStyle;
};

FallingLightValues FallingLightOf(uint8_t v) {
  FallingLightValues out{};
  out.tall = v == 0 || v == 10 || v == 20;
  if (v == 0 || v == 10) {
    out.innerAlpha = 65, out.innerStyle = 2415;
  } else if (v == 20) {
    out.innerAlpha = 65, out.innerStyle = 2170;
  } else {
    out.innerAlpha = 32, out.innerStyle = v == 21 ? 2140 : 2385;
  }
  const bool small = v == 10 || v == 20;
  const bool smallWide = v == 11 || v == 21;
  out.innerHeight = small ? 7.0f : smallWide ? 8.5f : v == 0 ? 12.5f : 14.0f;
  out.outerStep = small || smallWide ? 30.2f : 53.2f;
  out.outerOffset = small || v == 0 ? 0.0f : smallWide ? 15.1f : 26.6f;
  out.outerHeight = small ? 7.8f : smallWide ? 9.3f : v == 0 ? 13.3f : 14.8f;
  out.outerSpread = v < 10 ? 26.6f : 18.6f;
  out.outerStyle = v < 20 ? 2415 : 2170;
  return out;
}

bool FallingLight(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 90;
  constexpr int32_t kTimedFirst = 10;
  constexpr int32_t kTimedLast = 19;
  constexpr int32_t kTimedLead = 90;
  constexpr int32_t kMostTimed = 30000;
  constexpr int16_t kOuterAlpha = 15;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  const FallingLightValues values = FallingLightOf(v);
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.values[4] = v;
    layer.size = static_cast<float>(k + (values.tall ? 30 : 20));
    if (k < 2) {
      layer.alpha = values.innerAlpha;
      layer.angle = values.innerStyle;
      layer.values[0] = 0.4f * static_cast<float>(k) + values.innerHeight;
    } else {
      layer.scale = static_cast<float>(k - 2) * values.outerStep + values.outerOffset;
      layer.values[0] = values.outerHeight;
      layer.values[3] = values.outerSpread;
      layer.alpha = kOuterAlpha;
      layer.angle = values.outerStyle;
    }
    layer.values[1] = layer.values[0];
  }
  if (v >= kTimedFirst && v <= kTimedLast) {
    const int32_t duration = effect.GetDuration();
    const int16_t style =
        duration > kMostTimed ? int16_t{kMostTimed} : kesbuild::ToInt16(static_cast<float>(duration - kTimedLead));
    for (PrimLayer& layer : prim->m_layers) layer.angle = style;
  }
  return true;
}

// The skill icon of the skill; null for an identifier that would leave the icon folder, which opens
// no file. Each refused name is noted once: id 803 asks for ten icons a launch.
CTexture* SkillIconTexture(int32_t skillId) {
  const std::string idName = GetSkillIdNameById(skillId);
  if (!IsConfinedName(idName)) {
    if (BuilderCalls().logged.insert("skill icon " + idName).second) AcceptConfinedName(idName, "skill icon");
    return nullptr;
  }
  // "유저인터페이스\item\%s.bmp"
  const std::string name = "\xc0\xaf\xc0\xfa\xc0\xce\xc5\xcd\xc6\xe4\xc0\xcc\xbd\xba\\item\\" + idName + ".bmp";
  CTextureCache* cache = InstanceCTextureCache();
  return cache ? cache->GetTexture(name.c_str(), 0, 0) : nullptr;
}

int32_t RandomIconSkill() {
  constexpr int32_t kFirstBase = 9, kFirstRange = 12;
  constexpr int32_t kSecondBase = 80, kSecondRange = 13;
  if ((Rand() & 1) == 0) return kFirstBase + R(kFirstRange);
  return kSecondBase + R(kSecondRange);
}

// The circling moon, or a skill icon circling the master.
bool MoonOrIcon(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 68;
  constexpr int32_t kFixedIconMode = 2;
  constexpr int32_t kFixedIconSkill = 2285;
  constexpr int32_t kSmallMode = 3;
  const auto number = static_cast<int16_t>(args.Int(1));
  const auto mode = static_cast<int16_t>(args.Int(2));
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType);
  if (!prim) return true;
  prim->m_texCount = 1;
  if (mode == kFixedIconMode || number > 0) {
    // A refused icon leaves every record off: the primitive draws nothing.
    CTexture* icon = SkillIconTexture(mode == kFixedIconMode ? kFixedIconSkill : RandomIconSkill());
    if (!icon) return true;
    prim->m_texList.assign(1, icon);
  } else {
    kessteps::Texture(*prim, args.Texture(0));
  }
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  if (number > 0) {
    layer.scale = 5;
    layer.values[0] = 1;
    layer.bytes[4] = 4;
  } else {
    layer.scale = mode == kSmallMode ? 7.0f : 18.0f;
    layer.bytes[4] = 1;
  }
  return true;
}

// The soul word: four letters on frame 1, four more on frame 21.
bool SoulWord(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kType = 68;
  constexpr int32_t kSecondFrame = 21;
  effect.FollowMaster();
  const bool first = effect.m_frame == 1;
  if (!first && effect.m_frame != kSecondFrame) return true;
  CEffectPrim* prim =
      first ? LaunchUsual(effect, kType,
                          {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga", "effect\\soul_s.tga"})
            : LaunchUsual(effect, kType,
                          {"effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga", "effect\\soul_l.tga"});
  if (!prim) return true;
  prim->m_scale = 0;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = (first ? -60 : -120) + 20 * k;
    layer.scale = 5;
    layer.values[0] = static_cast<float>((first ? -4 : 22) - 6 * k);
    layer.bytes[0] = static_cast<uint8_t>(k);
    layer.bytes[4] = 2;
  }
  return true;
}

// The fire wall circle: where the master stood on frame 0, it stays.
bool FireWallCircle(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 118;
  struct Ring {
    int16_t arc;
    float wall;
    int16_t start;
    float radius;
    int16_t tilt;
  };
  constexpr Ring kRings[kRecords] = {
      {315, 25, 0, 2.4f, 70}, {315, 22, 90, 2.7f, 57}, {315, 19, 180, 3, 45}, {360, 30, 0, 2.2f, 90}};
  if (effect.m_frame != 0) return true;
  effect.SoundCue("effect\\EF_FireWall.wav", 0.0f);
  effect.FollowMaster();
  CEffectPrim* prim = LaunchUsual(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 13;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.spin = kRings[k].arc;
    layer.size = kRings[k].wall;
    layer.code = kRings[k].start;
    layer.scale = kRings[k].radius;
    layer.phase = kRings[k].tilt;
  }
  return true;
}

bool FreezeDisc(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 131;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 24;
  layer.bytes[4] = 1;
  return true;
}

bool BlueSpellBursts(CKesEffect& effect, const BuilderArgs&) {
  constexpr int32_t kKind = 5;
  constexpr float kHeight = -100;
  if (effect.m_frame == 0) {
    effect.FollowMaster();
    effect.SoundCue(kBeginSpell, kHeight);
  }
  LaunchRingBurst(effect, kBurstAlphaFirst, "effect\\ring_blue.tga", kKind);
  LaunchRingBurst(effect, kBurstAlphaSecond, "effect\\ring_blue.tga", kKind);
  return true;
}

// The waterfall: four falling curtains round the master.
bool Waterfall(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 79;
  constexpr int32_t kFallPoints = 20;
  constexpr float kFallStep = 40;
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  const uint8_t a = Byte(args, 0), b = Byte(args, 1), c = Byte(args, 2);
  CEffectPrim* prim =
      c == 1 ? LaunchUsual(effect, kType,
                           {"effect\\waterfall31.tga", "effect\\waterfall32.tga", "effect\\waterfall33.tga"})
      : c == 10
          ? LaunchUsual(effect, kType, {"effect\\alpha_down.tga", "effect\\alpha_down.tga", "effect\\alpha_down.tga"})
          // Variant 0's curtains for 0 and any variant no id gives.
          : LaunchUsual(effect, kType,
                        {"effect\\waterfall11.tga", "effect\\waterfall12.tga", "effect\\waterfall13.tga"});
  if (!prim) return true;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.alpha = 120;
    layer.bytes[0] = a;
    layer.scale = static_cast<float>(36 + k);
    layer.bytes[2] = 10;
    for (int32_t j = 0; j < kFallPoints; ++j) layer.values[j] = kFallStep * static_cast<float>(j);
    layer.points[2] = 0.25f * static_cast<float>(k) - 1.0f;
    if (b == 0) layer.size = static_cast<float>(80 - 13 * k);
    if (b == 1) layer.size = static_cast<float>(30 - 6 * k);
    if (b == 10) layer.alpha = 70;
    layer.bytes[1] = b == 10 ? 10 : 1;
  }
  return true;
}

bool WhiteSpark(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 114;
  constexpr int32_t kSparkKinds = 31;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 5;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = 1.6f;
  layer.phase = RandomAngle();
  layer.code = RandomAngle();
  layer.values[0] = -12;
  layer.bytes[0] = static_cast<uint8_t>(R(kSparkKinds));
  return true;
}

// A picture turning over the master, sized by the variant.
bool TurningPicture(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 39;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.counter = 0;
  const bool wide = v >= 10 && v <= 12;
  constexpr float kWideRadius[] = {30, 28, 20};
  if (v == 2) {
    layer.scale = 12, layer.alpha = 100, prim->m_scale = 5;
  } else if (v == 3) {
    layer.scale = 10, layer.code = 225, layer.alpha = 250, prim->m_scale = 111;
  } else if (v == 4) {
    layer.scale = 12, layer.alpha = 200, prim->m_scale = 4;
  } else if (wide) {
    layer.scale = kWideRadius[v - 10], layer.alpha = 200, prim->m_scale = 10;
  } else {
    layer.scale = 7, layer.alpha = 100, prim->m_scale = 5;
  }
  layer.phase = wide ? int16_t{360} : RandomAngle();
  layer.values[0] = -2;
  layer.values[4] = v;
  return true;
}

bool Twirl(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 50;
  constexpr int16_t kArc = 315;
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = static_cast<float>(Byte(args, 1));
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.spin = kArc;
  layer.size = static_cast<float>(25 + R(10));
  layer.code = RandomAngle();
  layer.alpha = static_cast<int16_t>(50 - R(10));
  layer.phase = 90;
  layer.angle = RandomAngle();
  return true;
}

// The flat ring spreading on the ground, by the variant's size and timing.
bool GroundRing(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 64;
  constexpr int32_t kSpreadRange = 50;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 1;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.spin = RandomAngle();
  layer.values[3] = v;
  switch (v) {
    case 0:
      layer.size = kessteps::MinimalEffects() ? 10.0f : 50.0f;
      layer.alpha = 30, layer.angle = 864;
      break;
    case 1: layer.size = 16, layer.alpha = 120, layer.angle = 1880; break;
    case 2: layer.size = 32, layer.alpha = 30, layer.angle = 29999; break;
    case 3: layer.size = 16; break;
    case 4:
      layer.size = 16, layer.alpha = 120, layer.angle = 1880;
      layer.values[4] = static_cast<float>(R(kSpreadRange));
      break;
    default: break;
  }
  layer.values[0] = layer.values[1] = v == 0 ? 5.0f : 2.5f;
  return true;
}

// The picture floating up from the master: gems, notes and spell letters drawn at random.
const char* FloatingPictureName(uint8_t v, const char* given) {
  // "레드젬스톤", "블루젬스톤", "옐로우젬스톤".
  static constexpr std::array<const char*, 3> kGems = {"effect\\\xb7\xb9\xb5\xe5\xc1\xaa\xbd\xba\xc5\xe6.bmp",
                                                       "effect\\\xba\xed\xb7\xe7\xc1\xaa\xbd\xba\xc5\xe6.bmp",
                                                       "effect\\\xbf\xbb\xb7\xce\xbf\xec\xc1\xaa\xbd\xba\xc5\xe6.bmp"};
  static constexpr std::array<const char*, 8> kSpells = {
      "effect\\spell_01.bmp", "effect\\spell_02.bmp", "effect\\spell_03.bmp", "effect\\spell_04.bmp",
      "effect\\spell_05.bmp", "effect\\spell_06.bmp", "effect\\spell_07.bmp", "effect\\spell_08.bmp"};
  if (v == 5) return kGems[static_cast<size_t>(R(kGems.size()))];
  if (v == 2) return (Rand() & 1) == 0 ? "effect\\melody_a.bmp" : "effect\\melody_b.bmp";
  if (v == 8) return kSpells[static_cast<size_t>(R(kSpells.size()))];
  return given;
}

float FloatingPictureRadius(uint8_t v) {
  switch (v) {
    case 1: return 5;
    case 4: return 15;
    case 6: return 8;
    case 9: return 1.5f;
    default: return 3;
  }
}

bool FloatingPicture(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 47;
  constexpr float kLift = 6;
  constexpr int16_t kArc = 45;
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  const uint8_t v = Byte(args, 1);
  // The name may draw from the generator: only on the launch frame, before the launch.
  CEffectPrim* prim = LaunchUsual(effect, kType, FloatingPictureName(v, args.Texture(0)));
  if (!prim) return true;
  prim->m_scale = 0;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = FloatingPictureRadius(v);
  layer.alpha = 200;
  layer.points[0] = effect.m_pos.x;
  layer.points[2] = effect.m_pos.z;
  kesbuild::SetVecY(layer, 2, effect.m_pos.y - kLift);
  layer.code = RandomAngle();
  layer.spin = kArc;
  layer.bytes[2] = 2;
  if (v == 2) {
    for (int32_t k = 1; k < kRecords; ++k) On(prim->m_layers[k]);
  } else if (v == 3 || v == 7 || v == 9) {
    layer.bytes[2] = v;
    if (v == 9) layer.bytes[3] = 6;
  } else if (v == 4) {
    layer.values[9] = 10;
  } else if (v == 5 || v == 6) {
    layer.bytes[2] = 4;
  }
  return true;
}

// The safety line: two short marks (one for variant 1) at the master's feet.
bool SafetyLine(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 49;
  constexpr int32_t kDelayRange = 11;
  constexpr float kLowered = 5;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  const int32_t records = v == 1 ? 1 : 2;
  for (int32_t k = 0; k < records; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.counter = R(kDelayRange);
    layer.scale = v == 1 ? 3.0f + 0.1f * static_cast<float>(R(20)) : static_cast<float>(5 + R(6));
    layer.points[0] = effect.m_pos.x;
    layer.points[2] = effect.m_pos.z;
    kesbuild::SetVecY(layer, 2, v == 1 ? effect.m_pos.y - kLowered : effect.m_pos.y);
    layer.spin = 45;
    layer.bytes[1] = v;
    layer.bytes[2] = 2;
  }
  return true;
}

// Crossing strokes: scattered rings, a cross of four, or a cross of two.
void CrossStroke(PrimLayer& layer, int32_t k, uint8_t v) {
  if (v == 0) {
    On(layer);
    layer.points[6] = static_cast<float>(R(40) - 20);
    layer.points[8] = static_cast<float>(R(40) - 20);
    layer.alpha = 15;
  } else if (v == 1 || v == 2) {
    On(layer);
    if (k < 2) {
      layer.points[6] = static_cast<float>(R(7) - 3), layer.points[8] = -3;
      layer.points[0] = -layer.points[6], layer.points[2] = 3;
    } else {
      layer.points[6] = -3, layer.points[8] = static_cast<float>(R(7) - 3);
      layer.points[0] = 3, layer.points[2] = -layer.points[8];
    }
    layer.alpha = 50;
    layer.values[0] = v;
  } else if ((v == 3 || v == 4) && k < 2) {
    On(layer);
    layer.points[6] = k == 0 ? 6.0f : 0.0f, layer.points[8] = k == 0 ? 0.0f : -6.0f;
    layer.points[0] = k == 0 ? -6.0f : 0.0f, layer.points[2] = k == 0 ? 0.0f : 6.0f;
    layer.alpha = 100;
    layer.values[0] = v;
  }
}

bool CrossStrokes(CKesEffect& effect, const BuilderArgs& args) {
  constexpr int32_t kType = 48;
  const uint8_t v = Byte(args, 1);
  CEffectPrim* prim = LaunchOnFirstFrame(effect, kType, args.Texture(0));
  if (!prim) return true;
  prim->m_scale = 0;
  for (int32_t k = 0; k < kRecords; ++k) {
    PrimLayer& layer = prim->m_layers[k];
    CrossStroke(layer, k, v);
    layer.counter = 0;
    layer.spin = RandomAngle();
  }
  return true;
}

}  // namespace ringicons
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId416, ringicons::ShockRing);
REGISTER_SCRIPT_BUILDER(ScriptForId438, ringicons::CloudDome);
REGISTER_SCRIPT_BUILDER(ScriptForId437, ringicons::WaveDome);
REGISTER_SCRIPT_BUILDER(ScriptForId367, ringicons::WhiteYellowBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId366, ringicons::LightFan);
REGISTER_SCRIPT_BUILDER(ScriptForId487, ringicons::BlackRings);
REGISTER_SCRIPT_BUILDER(ScriptForId334, ringicons::BodyGlow);
REGISTER_SCRIPT_BUILDER(ScriptForId374, ringicons::FallingLight);
REGISTER_SCRIPT_BUILDER(ScriptForId467, ringicons::MoonOrIcon);
REGISTER_SCRIPT_BUILDER(ScriptForId503, ringicons::SoulWord);
REGISTER_SCRIPT_BUILDER(ScriptForId537, ringicons::FireWallCircle);
REGISTER_SCRIPT_BUILDER(ScriptForId726, ringicons::FreezeDisc);
REGISTER_SCRIPT_BUILDER(ScriptForId441, ringicons::BlueSpellBursts);
REGISTER_SCRIPT_BUILDER(ScriptForId557, ringicons::Waterfall);
REGISTER_SCRIPT_BUILDER(ScriptForId517, ringicons::WhiteSpark);
REGISTER_SCRIPT_BUILDER(ScriptForId242, ringicons::TurningPicture);
REGISTER_SCRIPT_BUILDER(ScriptForId280, ringicons::Twirl);
REGISTER_SCRIPT_BUILDER(ScriptForId318, ringicons::GroundRing);
REGISTER_SCRIPT_BUILDER(ScriptForId278, ringicons::FloatingPicture);
REGISTER_SCRIPT_BUILDER(ScriptForId283, ringicons::SafetyLine);
REGISTER_SCRIPT_BUILDER(ScriptForId277, ringicons::CrossStrokes);
