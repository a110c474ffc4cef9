#pragma once
// Effect kinds served by a test's own effect class while a scope lasts, in the effect manager that
// exists when the scope begins; the allocator each kind had before is restored at its end.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "effects/classes/effect.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmgr.h"

namespace kestest {

using EffectClassMaker = std::function<CEffect*()>;

// An allocator that makes what a test's function makes.
class FunctionAllocator final : public CAllocator {
 public:
  explicit FunctionAllocator(EffectClassMaker maker) : m_maker(std::move(maker)) {}
  CEffect* Allocate() override { return m_maker ? m_maker() : nullptr; }

 private:
  EffectClassMaker m_maker;
};

// One kind served by the given class (an empty maker: by none).
class ScopedEffectClass {
 public:
  ScopedEffectClass(int32_t kind, EffectClassMaker maker) : m_kind(kind) {
    if (CEffectMgr* manager = InstanceCEffectMgr()) {
      m_old = manager->ReplaceAllocator(kind, maker ? std::make_unique<FunctionAllocator>(std::move(maker)) : nullptr);
    }
  }
  ~ScopedEffectClass() {
    if (CEffectMgr* manager = InstanceCEffectMgr()) manager->ReplaceAllocator(m_kind, std::move(m_old));
  }
  ScopedEffectClass(const ScopedEffectClass&) = delete;
  ScopedEffectClass& operator=(const ScopedEffectClass&) = delete;

 private:
  int32_t m_kind;
  std::unique_ptr<CAllocator> m_old;
};

// Each kind served by a plain `CEffect`.
class ScopedClassKinds {
 public:
  explicit ScopedClassKinds(std::initializer_list<int32_t> kinds) {
    for (int32_t kind : kinds) {
      m_scopes.push_back(std::make_unique<ScopedEffectClass>(kind, [kind] { return new CEffect(kind); }));
    }
  }

 private:
  std::vector<std::unique_ptr<ScopedEffectClass>> m_scopes;
};

// The hat kinds are served by the str-animation class; a build without it stands a plain effect in
// (for the rest of the process: a class registers once).
inline void EnsureHatEffectClass() {
  if (FindEffectClass("CEZ2STREffect")) return;
  RegisterEffectClass("CEZ2STREffect", []() -> std::unique_ptr<CAllocator> {
    return std::make_unique<FunctionAllocator>([] { return new CEffect(0); });
  });
}

}  // namespace kestest
