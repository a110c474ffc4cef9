#include "context/layerpriority.h"

#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/lua/luabridge.h"

namespace {

CLuaBridge* LayerScripts() {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  return context ? luaBridge : nullptr;
}

}  // namespace

int32_t QueryLayerPriority(int32_t direction, int32_t layer, int32_t itemId) {
  CLuaBridge* bridge = LayerScripts();
  if (!bridge) return kNoLayerPriority;
  int32_t priority = kNoLayerPriority;
  if (bridge->CallFunction(kLayerPriorityTable, "GetLayerPriority", "ddd>d", direction, layer, itemId, &priority)) {
    return priority;
  }
  priority = kNoLayerPriority;
  if (!CallLuaFunction(bridge, "GetLayerPriority", "ddd>d", direction, layer, itemId, &priority)) {
    return kNoLayerPriority;
  }
  return priority;
}

LayerPriorityCacheData LayerPriorityCache;

const void* CurrentLayerScripts() { return LayerScripts(); }

int32_t QueryLayerPriorityCached(int32_t direction, int32_t layer, int32_t itemId) {
  CLuaBridge* bridge = LayerScripts();
  LayerPriorityCacheData& cache = LayerPriorityCache;
  if (cache.scripts != bridge) {
    cache.answers.clear();
    cache.scripts = bridge;
    ++cache.generation;
  }
  const uint64_t key = static_cast<uint64_t>(static_cast<uint8_t>(direction)) |
                       static_cast<uint64_t>(static_cast<uint8_t>(layer)) << 8 |
                       static_cast<uint64_t>(static_cast<uint32_t>(itemId)) << 16;
  if (auto it = cache.answers.find(key); it != cache.answers.end()) return it->second;
  const int32_t priority = QueryLayerPriority(direction, layer, itemId);
  cache.answers.emplace(key, priority);
  return priority;
}

bool QueryIsHelmRobe(int32_t garment, bool& helm) {
  CLuaBridge* bridge = LayerScripts();
  bool answer = false;
  if (!bridge || !bridge->CallFunction(kLayerPriorityTable, "IsHelmRobe", "d>b", garment, &answer)) return false;
  helm = answer;
  return true;
}
