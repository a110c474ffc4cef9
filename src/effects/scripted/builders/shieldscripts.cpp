// The guarding shield: on the effect's first frame a chime and one shield dome (61) round the
// master, its middle column on the master's facing side; its colour code by the id.
#include <cstdint>

#include "3dlib/texturecache.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

constexpr int32_t kShieldDomeType = 61;
constexpr const char* kGuardChime = "effect\\kyrie_guard.wav";
constexpr const char* kGuardOuterTexture = "effect\\guardK2.tga";
constexpr float kGuardPalette = 11;
constexpr float kGuardRadius = 7.8f;
constexpr float kGuardTileScale = 1;

CTexture* CachedTexture(const char* name) {
  CTextureCache* cache = InstanceCTextureCache();
  return cache ? cache->GetTexture(name, 0, 0) : nullptr;
}

// Colour codes 2, 3 and 4 tint the dome; any other variant keeps its own colours.
uint8_t ColourCodeOf(int32_t variant) {
  return variant >= 2 && variant <= 4 ? static_cast<uint8_t>(variant) : uint8_t{0};
}

bool GuardShieldBuilder(CKesEffect& effect, const BuilderArgs& args) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kGuardChime, 0);
  CEffectPrim* prim = effect.LaunchEffectPrim(kShieldDomeType, 0, 0, 0);
  effect.m_prim = prim;
  if (!prim) return true;
  prim->m_duration = effect.GetDuration();
  prim->m_texCount = 2;
  prim->m_texList = {CachedTexture(args.Texture(0)), CachedTexture(kGuardOuterTexture)};
  prim->m_scale = kGuardPalette;
  PrimLayer& layer = prim->m_layers[0];
  layer = PrimLayer{};
  layer.active = 1;
  layer.size = kGuardRadius;
  layer.scale = kGuardTileScale;
  layer.bytes[0] = ColourCodeOf(args.Int(1));
  return true;
}

}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId336, GuardShieldBuilder);
