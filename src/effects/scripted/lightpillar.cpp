// The light pillar: one column of light (primitive type 13) that rises from the effect's place and
// fades over its last ten frames. Its callers give the rise speed and the lifetime.
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {
namespace lightpillar {

constexpr int32_t kPillarType = 13;
constexpr float kPillarRadius = 4.5f;
constexpr float kPillarFootHeight = 10.0f;
constexpr float kPillarHeightAccel = 0.01f;
constexpr float kPillarMostAlpha = 90.0f;
constexpr float kPillarRiseFrames = 20.0f;
constexpr int32_t kPillarFadeFrames = 10;
constexpr const char* kPillarTexture = "effect\\alpha_down.tga";

bool ScriptForId219(CKesEffect& effect, const BuilderArgs& args) {
  CEffectPrim* prim = kessteps::Launch(effect, kPillarType);
  if (!prim) return true;
  prim->m_duration = args.Int(1);
  prim->m_size2 = kPillarRadius;
  prim->m_maxSize = kPillarRadius;
  prim->m_height = kPillarFootHeight;
  prim->m_heightSpeed = args.Float(0);
  prim->m_heightAccel = kPillarHeightAccel;
  kessteps::FadeInOut(*prim, kPillarMostAlpha, kPillarRiseFrames, kPillarFadeFrames);
  kessteps::Texture(*prim, kPillarTexture);
  return true;
}

}  // namespace lightpillar
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId219, lightpillar::ScriptForId219);
