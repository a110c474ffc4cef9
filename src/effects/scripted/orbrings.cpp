#include "effects/scripted/orbrings.h"

#include <algorithm>
#include <cmath>

#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"

namespace {
namespace orbrings {

constexpr int32_t kBeadType = 138, kBeamOrbType = 145;
constexpr int32_t kTurn = 360;
constexpr int32_t kBeadSpread = 72;
constexpr int32_t kHaloStyle = 10;
constexpr int32_t kBeams = 4, kBeamDelay = 20, kBeamStartAlpha = 200;
constexpr float kBeamStartSize = 3.0f;
constexpr const char* kBeadTexture = "effect\134EI_\310\253\273\366\261\270\275\275.bmp";  // effect\EI_홍색구슬.bmp
constexpr const char* kBeadHaloTexture = "effect\134\261\270\303\2743.bmp";                // effect\구체3.bmp
constexpr const char* kOrbTexture = "effect\\thunder_center.bmp";
constexpr const char* kBeamTexture = "effect\\freeze_a.bmp";
constexpr int32_t kSpawnerType = 151;
constexpr const char* kSpawnerTexture = "effect\\whitelight.tga";

// The orb's part common to both rings: the three jitter pairs, the orbit height, its size and flag.
PrimLayer& DressOrb(CEffectPrim& prim, const CKesEffect& effect, float scale, uint8_t flag) {
  prim.m_renderFlags = 5;
  prim.m_duration = effect.GetDuration();
  PrimLayer& orb = prim.m_layers[0];
  orb.active = 1;
  for (int32_t i = 0; i < 6; ++i) orb.values[i] = static_cast<float>(kessteps::R(kTurn));
  orb.values[7] = -15;
  orb.scale = scale;
  orb.bytes[0] = flag;
  orb.alpha = 0;
  return orb;
}

}  // namespace orbrings
}  // namespace

int32_t OrbitingOrbCount(float offsetX) { return std::clamp(ClampToInt32(offsetX), 0, kMostOrbitingOrbs); }

int32_t LaunchBeadRing(CKesEffect& effect, uint8_t style) {
  const int32_t count = OrbitingOrbCount(effect.GetOffset().x);
  for (int32_t i = 0; i < count; ++i) {
    CEffectPrim* prim = kessteps::Launch(effect, orbrings::kBeadType);
    if (!prim) return i;
    PrimLayer& orb = orbrings::DressOrb(*prim, effect, 1.5f, style);
    orb.values[6] = static_cast<float>((orbrings::kBeadSpread * i + kessteps::R(orbrings::kTurn)) % orbrings::kTurn);
    orb.values[8] = static_cast<float>(kessteps::R(orbrings::kTurn));
    if (style == orbrings::kHaloStyle) {
      kessteps::Textures(*prim, {orbrings::kBeadTexture, orbrings::kBeadHaloTexture});
    } else {
      kessteps::Textures(*prim, {orbrings::kBeadTexture});
    }
  }
  return count;
}

int32_t LaunchBeamOrbRing(CKesEffect& effect) {
  const int32_t count = OrbitingOrbCount(effect.GetOffset().x);
  for (int32_t i = 0; i < count; ++i) {
    CEffectPrim* prim = kessteps::Launch(effect, orbrings::kBeamOrbType);
    if (!prim) return i;
    PrimLayer& orb = orbrings::DressOrb(*prim, effect, 1.0f, 1);
    orb.values[6] = static_cast<float>(orbrings::kTurn * i / count);
    orb.values[8] = static_cast<float>(kessteps::R(orbrings::kTurn));
    for (int32_t k = 0; k < orbrings::kBeams; ++k) {
      PrimLayer& beam = prim->m_layers[k];
      beam.counter = -orbrings::kBeamDelay * k;
      beam.spin = static_cast<int16_t>(kessteps::R(orbrings::kTurn));
      beam.size = orbrings::kBeamStartSize;
      beam.code = static_cast<int16_t>(kessteps::R(orbrings::kTurn));
      beam.phase = orbrings::kBeamStartAlpha;
    }
    kessteps::Textures(*prim, {orbrings::kOrbTexture, orbrings::kBeamTexture});
  }
  return count;
}

CEffectPrim* LaunchSpawner(CKesEffect& effect, uint8_t kind) {
  CEffectPrim* prim = kessteps::Launch(effect, orbrings::kSpawnerType);
  if (!prim) return nullptr;
  prim->m_renderFlags = 5;
  prim->m_duration = effect.GetDuration();
  prim->m_targetId = effect.m_targetId != 0 ? effect.m_targetId : ClampToInt32(effect.GetOffset().y);
  PrimLayer& layer = prim->m_layers[0];
  layer.active = 1;
  layer.scale = 2.5f;
  layer.values[10] = effect.GetOffset().y;
  layer.values[13] = 0;
  layer.points[3] = 5;
  layer.points[6] = 0;
  layer.points[7] = -40;
  layer.bytes[0] = kind;
  kessteps::Texture(*prim, orbrings::kSpawnerTexture);
  return prim;
}
