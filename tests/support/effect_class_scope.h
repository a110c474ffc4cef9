#pragma once
// Effect kinds served by a test's own effect class while a scope lasts; the class each kind had
// before is restored at its end.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "effects/classes/effect.h"

namespace kestest {

// One kind served by the given class.
class ScopedEffectClass {
 public:
  ScopedEffectClass(int32_t kind, EffectClassMaker maker)
      : m_kind(kind), m_old(ReplaceEffectClass(kind, std::move(maker))) {}
  ~ScopedEffectClass() { ReplaceEffectClass(m_kind, std::move(m_old)); }
  ScopedEffectClass(const ScopedEffectClass&) = delete;
  ScopedEffectClass& operator=(const ScopedEffectClass&) = delete;

 private:
  int32_t m_kind;
  EffectClassMaker m_old;
};

// Each kind served by a plain `CEffect`.
class ScopedClassKinds {
 public:
  explicit ScopedClassKinds(std::initializer_list<int32_t> kinds) {
    for (int32_t kind : kinds) {
      m_saved.emplace_back(kind, ReplaceEffectClass(kind, [](void* master, int32_t k, const CVec3& at, int32_t p) {
                             return new CEffect(master, k, at, p);
                           }));
    }
  }
  ~ScopedClassKinds() {
    for (auto& [kind, maker] : m_saved) ReplaceEffectClass(kind, std::move(maker));
  }
  ScopedClassKinds(const ScopedClassKinds&) = delete;
  ScopedClassKinds& operator=(const ScopedClassKinds&) = delete;

 private:
  std::vector<std::pair<int32_t, EffectClassMaker>> m_saved;
};

}  // namespace kestest
