// The builders of the ground tiles, the droplets and the sprite figures: a torch, dust or water
// tile (143) and a cross-fading water jet (148) sized and turned by the effect's parameters; rising
// droplets (150) in the colour a parameter codes; monster afterimages (152) and monsters standing
// round the caster (153); sprites flying outward (167); and the looping ground decal (168).
#include <cmath>
#include <cstdint>
#include <string>

#include "effects/classes/effectmath.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/builders/tilefigurekinds.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace tilefigures {

using namespace kesbuild;
using kessteps::R;

constexpr int32_t kOwnColours = 0x200;
constexpr int32_t kMotionSpeed = 16;

// --- ground tiles (143, 148) ---

constexpr int32_t kTileType = 143, kJetType = 148;
constexpr int32_t kTorchTiles = 1, kWaterTiles = 2;
constexpr float kSmallestTile = 5.0f, kUsualParamTile = 20.0f, kFixedTile = 18.0f;
constexpr int16_t kUsualTileTurn = 45;
constexpr int16_t kTileAlpha = 200;
constexpr float kTileHeight = -2.0f;

// The tile size a parameter gives: under 5 (or no number) the usual 20.
float TileSize(const KesParam& param) { return kesbuild::ParamOr(param, kSmallestTile, kUsualParamTile); }

// The tile's turn a parameter gives, in whole degrees: 45 outside 0..359.
int16_t TileTurn(const KesParam& param) { return kesbuild::AngleParamOr(param, 0.0f, kUsualTileTurn); }

// Arguments: an ignored name, the kind (1 torch, 2 water, other dust) and the turn of the others.
bool GroundTileBuilder(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = kesbuild::LaunchOnFirstFrame(effect, kTileType);
  if (!prim) return true;
  const int32_t kind = args.Int(1);
  if (kind == kTorchTiles) {
    NumberedFrom(*prim, "effect\\torch_red", 1, 13, ".bmp");
  } else if (kind == kWaterTiles) {
    NumberedFrom(*prim, "effect\\W_c_", 0, 50, ".tga");
  } else {
    NumberedFrom(*prim, "effect\\dust", 1, 9, ".bmp");
  }
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.alpha = kTileAlpha;
  if (kind == kWaterTiles) {
    layer.scale = TileSize(effect.m_param0);
    layer.code = TileTurn(effect.m_param1);
    layer.values[2] = 1.0f;  // still and alpha-blended
  } else {
    layer.scale = kFixedTile;
    layer.code = kesbuild::ToInt16(static_cast<float>(args.Int(2)));
  }
  layer.phase = RandomAngle();
  layer.values[0] = kTileHeight;
  return true;
}

// Arguments: the two textures the jet cross-fades between, and an ignored number.
bool WaterJetBuilder(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = kesbuild::LaunchOnFirstFrame(effect, kJetType, {args.Texture(0), args.Texture(1)});
  if (!prim) return true;
  PrimLayer& layer = On(prim->m_layers[0]);
  layer.scale = TileSize(effect.m_param0);
  layer.code = TileTurn(effect.m_param1);
  layer.phase = RandomAngle();
  layer.values[0] = kTileHeight;
  return true;
}

// --- droplets (150) ---

constexpr int32_t kDropletType = 150;
constexpr float kDropletPalette = 4.0f;
constexpr float kLeastThrow = 10.0f;
constexpr float kDropletRise = 0.05f;
constexpr float kWaterDroplet = 7.0f, kIceDroplet = 4.5f;
constexpr uint32_t kColourCodes = 1000000;
constexpr uint8_t kDropletMarker = 2;

// The colour code of a parameter: its number as an unsigned whole number, none (0) for no number
// or a negative one, the most for one past the range.
uint32_t ColourCode(const KesParam& param) {
  const double value = param.AsFloat();
  if (!std::isfinite(value) || value < 0.0) return 0;
  if (value >= 4294967295.0) return UINT32_MAX;
  return static_cast<uint32_t>(value);
}

// A droplet's start: a random place near the effect, spread by s, turned by h degrees.
CVec3 DropletStart(float s, int32_t h) {
  const float x = static_cast<float>(R(45) - 22) * s;
  const float y = static_cast<float>(R(30)) * s;
  const float z = static_cast<float>(R(11) - 5) * s;
  const float c = EffectCos(h), sn = EffectSin(h);
  return {c * x - sn * z, y, sn * x + c * z};
}

// Arguments: two ignored numbers. The parameters give the throw (10 at least, kept so by the
// effect), the turn and the colour code.
bool DropletBuilder(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame != 0) return true;
  effect.FollowMaster();
  CEffectPrim* prim = kesbuild::LaunchUsual(effect, kDropletType);
  if (!prim) return true;
  const bool water = R(10) == 0;
  kessteps::Texture(*prim, water ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp");
  prim->m_scale = kDropletPalette;
  const uint32_t code = ColourCode(effect.m_param2) % kColourCodes;
  // Read for each droplet as the script reads it; the degree tables hold no negative turn, so a
  // negative one is taken into the turn.
  for (PrimLayer& layer : prim->m_layers) {
    const int32_t h = EffectDegree(ClampToInt32(effect.m_param1.AsFloat()) % kTurn);
    if (!(effect.m_param0.AsFloat() >= kLeastThrow)) effect.m_param0.SetFloat(kLeastThrow);
    On(layer);
    layer.spin = static_cast<int16_t>(h);
    layer.phase = kesbuild::ToInt16(effect.m_param0.AsFloat());
    const float s = static_cast<float>(layer.phase) / 10.0f;
    layer.bytes[10] = static_cast<uint8_t>(code / 10000);
    layer.bytes[11] = static_cast<uint8_t>(code / 100 % 100);
    layer.bytes[12] = static_cast<uint8_t>(code % 100);
    layer.size = kDropletRise;
    layer.scale = s * (water ? kWaterDroplet : kIceDroplet);
    // Each droplet, then its four wander angles: droplets 1, 2, 3, 4 lie in points 6, 0, 9, 3.
    constexpr int32_t kDropletVec[4] = {2, 0, 3, 1};
    for (int32_t d = 0; d < 4; ++d) {
      kesbuild::SetVec(layer, kDropletVec[d], DropletStart(s, h));
      for (int32_t a = 0; a < 4; ++a) layer.values[4 * d + a] = static_cast<float>(R(kTurn));
    }
    layer.bytes[0] = kDropletMarker;
  }
  return true;
}

// --- afterimages (152) ---

constexpr int32_t kAfterimageType = 152;
constexpr int32_t kAfterimageFrames = 10;
constexpr float kAfterimageScale = 0.3f, kAfterimageStep = 2.0f;
constexpr int32_t kAfterimageDelay = 8;
constexpr const char* kMavkaSpr = "\270\363\275\272\305\315\134mavka.spr";  // 몬스터\mavka.spr
constexpr const char* kMavkaAct = "\270\363\275\272\305\315\134mavka.act";  // 몬스터\mavka.act

// Argument: the kind of the outline (2 light).
bool AfterimageBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame >= kAfterimageFrames) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kAfterimageType);
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_scale = kAfterimageScale;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    layer.scale = kAfterimageStep;
    for (int32_t i = 0; i < 12; ++i) layer.values[i] = static_cast<float>(R(kTurn));
    layer.bytes[0] = kesbuild::LowByte(args.Int(0));
  }
  prim->m_alpha = 0;
  kessteps::Sprite(*prim, kMavkaSpr, kMavkaAct);
  prim->m_frameDelay = kAfterimageDelay;
  prim->m_renderFlags |= kOwnColours;
  prim->SetAction(0, kMotionSpeed, 1);
  kessteps::Segments(*prim);
  return true;
}

// --- standing figures (153) ---

constexpr int32_t kStandingType = 153;
constexpr const char* kMonsterFolder = "\270\363\275\272\305\315\134";  // 몬스터\ (the figures' folder)

// The value of the frame among values taken in turn.
float Cycled(const float (&values)[3], int32_t count, int32_t frame) {
  const int32_t cycle = count >= 1 && count <= 3 ? count : 1;
  return values[((frame % cycle) + cycle) % cycle];
}

// Argument: the kind, which picks the figure, its place round the caster and how long they come.
bool StandingFigureBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  const FigureKindRow* row = FindFigureKind(args.Int(0));
  if (!row || effect.m_frame < 0 || effect.m_frame >= row->frames) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kStandingType);
  if (!prim) return true;
  const int32_t f = effect.m_frame;
  prim->m_duration = effect.GetDuration() - f;
  On(prim->m_layers[0]);
  const int32_t a = row->angleStep > 0 ? row->angleStep * f : R(kTurn);
  float r = Cycled(row->radius, row->radiusCount, f);
  if (row->radiusRange > 0) r += static_cast<float>(R(row->radiusRange));
  float size = Cycled(row->scale, row->scaleCount, f);
  if (row->scaleSteps > 0) size += row->scaleStep * static_cast<float>(R(row->scaleSteps));
  prim->m_scale = size;
  prim->m_pos = effect.m_pos;
  prim->m_pos.x += EffectSin(a) * r;
  prim->m_pos.z += EffectCos(a) * r;
  prim->m_pos.y = kessteps::GroundHeight(prim->m_pos.x, prim->m_pos.z);
  prim->m_layers[0].bytes[0] = row->look;
  prim->m_layers[0].bytes[2] = row->additive;
  prim->m_alpha = 0;
  prim->m_layers[1].bytes[1] = static_cast<uint8_t>(R(3));
  // The action's band of the succubus is drawn before its sprite is loaded.
  const int32_t band = row->actionBands > 0 ? R(row->actionBands) : 0;
  const std::string base = std::string(kMonsterFolder) + row->sprite;
  kessteps::Sprite(*prim, (base + ".spr").c_str(), (base + ".act").c_str());
  prim->m_frameDelay = row->interval + (row->intervalRange > 0 ? R(row->intervalRange) : 0);
  const int32_t action = row->action - band * row->actionBandStep + (row->actionRange > 0 ? R(row->actionRange) : 0);
  prim->SetAction(action, kMotionSpeed, 1);
  kessteps::Segments(*prim);
  return true;
}

// --- outward sprites (167) ---

constexpr int32_t kOutwardType = 167;
constexpr int32_t kOutwardFrames = 2;
constexpr int32_t kOutwardDelay = 4;
constexpr float kOutwardSpeed = 0.3f, kOutwardStart = 5.0f, kOutwardLift = -5.0f;
constexpr int32_t kOrangeKind = 20, kBlueKind = 10, kOwnColourKind = 9;

uint8_t OutwardColourKind(int32_t kind) {
  if (kind == kOwnColourKind) return 0;
  if (kind == kBlueKind) return 1;
  return kind == kOrangeKind ? 4 : 0;
}

// Argument: the kind (9 the clip's colours, 10 blue, 20 the second sprite).
bool OutwardSpriteBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame < 0 || effect.m_frame >= kOutwardFrames) return true;
  CEffectPrim* prim = kessteps::Launch(effect, kOutwardType);
  if (!prim) return true;
  const int32_t kind = args.Int(0);
  prim->m_duration = effect.GetDuration();
  prim->m_relPos.y = 0;
  prim->m_renderFlags = kesbuild::kUsualRenderFlags;
  prim->m_flags |= kOwnColours;
  prim->m_frameDelay = kOutwardDelay;
  prim->m_loop = 0;
  if (kind == kOrangeKind) {
    kessteps::Sprite(*prim, "\300\314\306\321\306\256\134m_ef05.spr", "\300\314\306\321\306\256\134m_ef05.act");
  } else {
    kessteps::Sprite(*prim, "\300\314\306\321\306\256\134m_ef03.spr", "\300\314\306\321\306\256\134m_ef03.act");
  }
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = On(prim->m_layers[k]);
    layer.code = static_cast<int16_t>((effect.m_frame * 4 + k) * 45);
    layer.values[0] = kOutwardSpeed;
    kesbuild::SetVec(layer, 0,
                     {EffectCos(layer.code) * kOutwardStart, kOutwardLift, EffectSin(layer.code) * kOutwardStart});
    layer.bytes[0] = OutwardColourKind(kind);
  }
  kessteps::Segments(*prim);
  return true;
}

// --- ground decal (168) ---

constexpr int32_t kDecalType = 168;
constexpr int32_t kDigitalSpace = 1240;
constexpr int32_t kDecalDelay = 8;
constexpr int32_t kDecalRenderFlags = 0x209;
// 이팩트\digital_space\digital_space.spr and .act.
constexpr const char* kDecalSpr = "\300\314\306\321\306\256\134digital_space\134digital_space.spr";
constexpr const char* kDecalAct = "\300\314\306\321\306\256\134digital_space\134digital_space.act";

// The decal for the effect id; only 1240 has a sprite.
void LaunchDecal(CKesEffect& effect, int32_t forId) {
  CEffectPrim* prim = kessteps::Launch(effect, kDecalType);
  if (!prim) return;
  prim->m_duration = effect.GetDuration();
  if (forId != kDigitalSpace) return;
  kessteps::Sprite(*prim, kDecalSpr, kDecalAct);
  prim->m_curAction = 0;
  prim->m_loop = 1;
  prim->m_frameDelay = kDecalDelay;
  prim->m_renderFlags = kDecalRenderFlags;
  prim->m_flags |= kOwnColours;
}

// Argument: the effect id the decal is for. The effect and its decal start over one frame before
// the effect's end, so both live until they are removed; a decal that ended before then (the
// primitive's own time ran out) is launched anew there rather than written to.
bool GroundDecalBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame == 0) LaunchDecal(effect, args.Int(0));
  if (effect.m_frame == effect.GetDuration() - 1) {
    effect.m_frame = 0;
    if (effect.m_prim) {
      effect.m_prim->m_frame = 0;
    } else {
      LaunchDecal(effect, args.Int(0));
    }
  }
  return true;
}

}  // namespace tilefigures
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId827, tilefigures::GroundTileBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId839, tilefigures::WaterJetBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId846, tilefigures::DropletBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId851, tilefigures::AfterimageBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId853, tilefigures::StandingFigureBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId901, tilefigures::OutwardSpriteBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId1240, tilefigures::GroundDecalBuilder);
