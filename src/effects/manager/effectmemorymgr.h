#pragma once
// The particle pools: every particle a class effect draws comes from one of four first-in,
// first-out pools and goes back to it when the effect releases it. A pool hands out the particle
// given back longest ago, reset to its defaults, and makes a new one only when it holds none; it
// never shrinks before the manager goes.
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "core/math3d.h"
#include "core/syslib/singleton.h"

class CParticle;

// How a pool makes and resets the particles of its class.
struct ParticlePoolClass {
  CParticle* (*make)() = nullptr;
  void (*reset)(CParticle& particle) = nullptr;
};

template <class T>
ParticlePoolClass PoolClassOf() {
  return {[]() -> CParticle* { return new (std::nothrow) T(CVec3{}, -1); },
          [](CParticle& particle) { static_cast<T&>(particle).Reset(); }};
}

class IEffectMemoryPool {
 public:
  virtual ~IEffectMemoryPool() = default;
  virtual CParticle* Alloc() = 0;
  virtual void Free(CParticle* particle) = 0;
};

class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {
 public:
  enum Pool : int32_t { kPlainPool = 0, kSpritePool = 1, kStrPool = 2, kMultiTexPool = 3, kPoolCount = 4 };

  // The class of a pool's particles, registered by the particle's own file; a pool without a class
  // hands out nothing. False for a pool number outside the four.
  static bool SetPoolClass(int32_t pool, ParticlePoolClass particleClass);

  static bool CreateInstance();
  CEffectMemoryMgr() = default;
  ~CEffectMemoryMgr();
  CEffectMemoryMgr(const CEffectMemoryMgr&) = delete;
  CEffectMemoryMgr& operator=(const CEffectMemoryMgr&) = delete;

  bool CreatePools();
  // Null (with a note) for a pool number outside the four.
  CParticle* Alloc(int32_t pool);
  void Free(int32_t pool, CParticle* particle);
  CParticle* NewParticle(CVec3 position, int32_t renderFlags) { return Take(kPlainPool, position, renderFlags); }
  CParticle* NewSpriteParticle(CVec3 position, int32_t renderFlags) { return Take(kSpritePool, position, renderFlags); }
  CParticle* NewStrParticle(CVec3 position, int32_t renderFlags) { return Take(kStrPool, position, renderFlags); }
  CParticle* NewMultiTexParticle(CVec3 position, int32_t renderFlags) {
    return Take(kMultiTexPool, position, renderFlags);
  }
  // Back to the pool the particle came from. Without a manager the particle is deleted.
  static void FreeParticle(CParticle* particle);
  // Particles parked in the pool (tests and the pools' own accounting).
  size_t ParkedCount(int32_t pool) const;

 private:
  CParticle* Take(int32_t pool, const CVec3& position, int32_t renderFlags);
  std::vector<std::unique_ptr<IEffectMemoryPool>> m_pools;
  bool m_valid = false;
};

inline CEffectMemoryMgr* InstanceCEffectMemoryMgr() { return CEffectMemoryMgr::GetInstance(); }
