#include "effects/classes/effect.h"

#include <unordered_map>

namespace {

// Built on first use: registrations of other files run before main in no fixed order. It holds
// maker functions only, no state, so it stays outside the singleton table.
std::unordered_map<int32_t, EffectClassMaker>& Makers() {
  static std::unordered_map<int32_t, EffectClassMaker> makers;
  return makers;
}

}  // namespace

bool RegisterEffectClass(int32_t kind, EffectClassMaker maker) {
  return maker && Makers().emplace(kind, std::move(maker)).second;
}

bool IsEffectClassRegistered(int32_t kind) { return Makers().count(kind) != 0; }

CEffect* MakeEffectOfKind(void* master, int32_t kind, const CVec3& position, int32_t parameter) {
  auto it = Makers().find(kind);
  return it == Makers().end() ? nullptr : it->second(master, kind, position, parameter);
}

EffectClassMaker ReplaceEffectClass(int32_t kind, EffectClassMaker maker) {
  EffectClassMaker old;
  if (auto it = Makers().find(kind); it != Makers().end()) {
    old = std::move(it->second);
    Makers().erase(it);
  }
  if (maker) Makers().emplace(kind, std::move(maker));
  return old;
}
