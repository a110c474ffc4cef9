// The ring burst and the casting circle, and the builders that are only they.
#include "effects/scripted/builders/ringroutines.h"

#include "3dlib/texturecache.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtables.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

using kesbuild::ToInt16;

constexpr int32_t kBurstType = 30;
constexpr int32_t kBurstLeastDuration = 56;
constexpr int32_t kBurstStaggeredUpTo = 60;
constexpr int32_t kBurstStagger = 5;
constexpr int16_t kBurstSpan = 360;
constexpr float kBurstRadius = 4.1f;
constexpr int16_t kBurstTilt = 80;
constexpr int16_t kBurstStarts[kPrimLayerCount] = {180, 270, 0, 90};
constexpr int32_t kBurstAlphaStep = 45;

constexpr int32_t kCircleType = 23;
constexpr int32_t kCircleTypeOfKind33 = 25;
constexpr int32_t kCircleKind33 = 33;
constexpr int32_t kCircleLeastDuration = 70;
constexpr int32_t kPrimRenderFlags = 5;

constexpr int32_t kShockType = 132;
constexpr int32_t kShockSecondFrame = 10;
constexpr int32_t kShockStagger = 20;
constexpr int32_t kShockTurn = 360;
constexpr float kShockWall = 10.0f;
constexpr float kShockLift = 10.0f;

// The fields every ring launch sets: flags, duration, the one texture, the palette.
CEffectPrim* LaunchRingPrim(CKesEffect& effect, int32_t type, const char* texture, float palette) {
  CEffectPrim* prim = effect.LaunchEffectPrim(type, 0, 0, 0);
  effect.m_prim = prim;
  if (!prim) return nullptr;
  prim->m_renderFlags = kPrimRenderFlags;
  prim->m_duration = effect.GetDuration();
  prim->m_texCount = 1;
  CTextureCache* cache = InstanceCTextureCache();
  prim->m_texList.assign(1, cache ? cache->GetTexture(texture, 0, 0) : nullptr);
  prim->m_scale = palette;
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  return prim;
}

// A layer switched on with its counter at 0 and its heights and flags cleared.
PrimLayer& StartLayer(PrimLayer& layer, int16_t span, int16_t start, float radius, int16_t tilt) {
  layer = PrimLayer{};
  layer.active = 1;
  layer.spin = span;
  layer.code = start;
  layer.scale = radius;
  layer.phase = tilt;
  return layer;
}

bool RingBurstBuilder(CKesEffect& effect, const BuilderArgs& args) {
  LaunchRingBurst(effect, args.Int(0), args.Texture(1), args.Int(2));
  return true;
}

bool CastingCircleBuilder(CKesEffect& effect, const BuilderArgs& args) {
  LaunchCastingCircle(effect, args.Texture(0), args.Int(1));
  return true;
}

}  // namespace

void LaunchRingBurst(CKesEffect& effect, int32_t alphaBase, const char* texture, int32_t kind) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return;
  if (effect.GetDuration() < kBurstLeastDuration) effect.SetDuration(kBurstLeastDuration);
  const auto kindByte = static_cast<int8_t>(kind);
  const PrimTableRow* tint = FindPrimTableRowOrDefault(PrimTable::kBurstTint, kindByte);
  CEffectPrim* prim = LaunchRingPrim(effect, kBurstType, texture, tint ? tint->values[0] : 0.0f);
  if (!prim) return;
  const PrimTableRow* walls = FindPrimTableRowOrDefault(PrimTable::kBurstWalls, kindByte);
  const bool staggered = effect.GetDuration() <= kBurstStaggeredUpTo;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = StartLayer(prim->m_layers[k], kBurstSpan, kBurstStarts[k], kBurstRadius, kBurstTilt);
    layer.angle = kindByte;
    layer.size = walls && k < walls->count ? walls->values[k] : 0.0f;
    layer.alpha = staggered ? 0 : ToInt16(static_cast<float>(alphaBase) + kBurstAlphaStep * (3 - k));
    layer.counter = staggered ? -kBurstStagger * k : 0;
  }
}

void LaunchCastingCircle(CKesEffect& effect, const char* texture, int32_t kind) {
  if (effect.GetDuration() < kCircleLeastDuration) effect.SetDuration(kCircleLeastDuration);
  effect.FollowMaster();
  const auto kindByte = static_cast<int8_t>(kind);
  const bool kind33 = kindByte == kCircleKind33;
  CEffectPrim* prim = LaunchRingPrim(effect, kind33 ? kCircleTypeOfKind33 : kCircleType, texture,
                                     kind33 ? 0.0f : static_cast<float>(kindByte));
  if (!prim) return;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    const PrimTableRow* ring = FindPrimTableRow(PrimTable::kCircleRing, k);
    if (!ring || ring->count < 6) continue;
    const float* v = ring->values;
    PrimLayer& layer = StartLayer(prim->m_layers[k], ToInt16(v[0]), ToInt16(v[3]), v[4], ToInt16(v[5]));
    layer.alpha = ToInt16(v[1]);
    layer.size = v[2];
  }
}

REGISTER_SCRIPT_BUILDER(ScriptForId12, RingBurstBuilder);
REGISTER_SCRIPT_BUILDER(ScriptForId54, CastingCircleBuilder);

void LaunchShockRings(CKesEffect& effect, const char* texture, uint8_t kind, int16_t alpha) {
  if (effect.m_frame != 0 && effect.m_frame != kShockSecondFrame) return;
  CEffectPrim* prim = kesbuild::LaunchUsual(effect, kShockType, texture);
  if (!prim) return;
  prim->m_scale = 1;
  for (int32_t k = 0; k < kPrimLayerCount; ++k) {
    PrimLayer& layer = kesbuild::On(prim->m_layers[k]);
    layer.counter = -kShockStagger * k;
    layer.spin = static_cast<int16_t>(kessteps::R(kShockTurn));
    layer.size = kShockWall;
    layer.code = static_cast<int16_t>(kessteps::R(kShockTurn));
    layer.alpha = alpha;
    layer.values[3] = static_cast<float>(k);
    layer.values[4] = kShockLift;
    layer.values[5] = static_cast<float>(kind);
  }
}
