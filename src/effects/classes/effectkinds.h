#pragma once
// The kinds of the class effects. Which class serves which kinds is data (effectkinds.tsv, turned
// into effectkinddata.cpp by scripts/gen-effect-kinds.py); a class file registers the class once
// under its own name with REGISTER_EFFECT_CLASS (Class), and the manager, when it is created, gives
// every kind of the class's rows an allocator of its own.
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

class CEffect;

// Makes one effect of its class; null when memory runs out.
class CAllocator {
 public:
  virtual ~CAllocator() = default;
  virtual CEffect* Allocate() = 0;
};

template <class T>
class CEffectAllocator final : public CAllocator {
 public:
  CEffect* Allocate() override { return new (std::nothrow) T(); }
};

// A run of kinds served by one class.
struct EffectKindRow {
  const char* className;
  int32_t first;
  int32_t last;
};

extern const std::span<const EffectKindRow> kEffectKindRows;

using AllocatorMaker = std::unique_ptr<CAllocator> (*)();

// Registers the class under its name; false when a class of that name is registered already.
bool RegisterEffectClass(const char* className, AllocatorMaker maker);
// Forgets the class (a test that stands a class in or takes one out for a while); false when none.
bool UnregisterEffectClass(const std::string& className);
// The registered class's allocator maker, or null.
AllocatorMaker FindEffectClass(const std::string& className);
// What is wrong with the kind rows: a kind in two rows (naming both classes), a row whose class is
// not registered, a registered class without a row. Empty when the table is sound.
std::vector<std::string> EffectKindFaults(std::span<const EffectKindRow> rows = kEffectKindRows);

#define REGISTER_EFFECT_CLASS(Class)                                                      \
  [[maybe_unused]] static const bool kEffectClassRegistered_##Class =                     \
      RegisterEffectClass(#Class, []() -> std::unique_ptr<CAllocator> {                   \
        return std::unique_ptr<CAllocator>(new (std::nothrow) CEffectAllocator<Class>()); \
      })
