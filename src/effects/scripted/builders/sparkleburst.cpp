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

void SparkleShower(CKesEffect& effect, int32_t variant) {
  constexpr int32_t kPeriod = 4;
  constexpr float kLift = -6;
  effect.FollowMaster();
  if (effect.m_frame % kPeriod != 0) return;
  const auto v = LowByte(variant);
  const uint8_t flag2 = v == 0 || v == 2 ? 11 : v == 3 ? 18 : 1;
  const bool wide = v == 2;
  CEffectPrim* prim =
      LaunchSparkleBurst(effect, {"effect\\pok1.tga", "effect\\pok3.tga"}, {wide ? 9 : 3, kLift, 1, flag2}, [wide] {
        SparkleRecord record;
        record.radius = wide ? 2.0f + 0.1f * static_cast<float>(kessteps::R(11))
                             : 1.5f + 0.1f * static_cast<float>(kessteps::R(10));
        record.heights2 = 0.2f + 0.01f * static_cast<float>(kessteps::R(20));
        return record;
      });
  if (prim && wide) prim->m_layers[2].active = prim->m_layers[3].active = 0;
}

}  // namespace kesbuild
