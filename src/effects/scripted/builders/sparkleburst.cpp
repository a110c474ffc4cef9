#include "effects/scripted/builders/sparkleburst.h"

#include "effects/primitives/effectprim.h"
#include "effects/scripted/builders/launchsteps.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"

namespace kesbuild {

CEffectPrim* LaunchSparkleBurst(CKesEffect& effect, std::initializer_list<const char*> textures,
                                const SparkleBurst& burst, const std::function<SparkleRecord()>& record) {
  constexpr int32_t kType = 59;
  CEffectPrim* prim = LaunchUsual(effect, kType, textures);
  if (!prim) return nullptr;
  prim->m_pos = effect.m_pos;
  prim->m_scale = 0;
  const int32_t span = 2 * burst.spread + 1;
  for (PrimLayer& layer : prim->m_layers) {
    On(layer);
    const SparkleRecord values = record ? record() : SparkleRecord{};
    layer.counter = values.counter;
    layer.scale = values.radius;
    layer.values[1] = values.heights1;
    layer.values[2] = values.heights2;
    const auto x = static_cast<float>(kessteps::R(span) - burst.spread);
    const auto z = static_cast<float>(kessteps::R(span) - burst.spread);
    SetVec(layer, 0, {effect.m_pos.x + x, effect.m_pos.y + burst.lift, effect.m_pos.z + z});
    layer.bytes[1] = burst.flag1;
    layer.bytes[2] = burst.flag2;
  }
  return prim;
}

}  // namespace kesbuild
