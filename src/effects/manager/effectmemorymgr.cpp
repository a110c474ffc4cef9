#include "effects/manager/effectmemorymgr.h"

#include <deque>

#include "effects/particles/multitexparticle.h"
#include "effects/particles/particle.h"
#include "effects/particles/spriteparticle.h"
#include "platform/log.h"
#include "platform/msgbox.h"

namespace {

// Filled before main by the particles' files; the str particle registers its own class.
ParticlePoolClass& PoolClass(int32_t pool) {
  static ParticlePoolClass classes[CEffectMemoryMgr::kPoolCount] = {
      PoolClassOf<CParticle>(), PoolClassOf<CSpriteParticle>(), ParticlePoolClass{}, PoolClassOf<CMultiTexParticle>()};
  return classes[pool];
}

bool IsPool(int32_t pool) { return pool >= 0 && pool < CEffectMemoryMgr::kPoolCount; }

class CEffectMemoryPool final : public IEffectMemoryPool {
 public:
  explicit CEffectMemoryPool(int32_t pool) : m_pool(pool) {}
  ~CEffectMemoryPool() override {
    for (CParticle* particle : m_parked) delete particle;
  }
  CParticle* Alloc() override {
    if (!m_parked.empty()) {
      CParticle* particle = m_parked.front();
      m_parked.pop_front();
      PoolClass(m_pool).reset(*particle);
      return particle;
    }
    // A new particle has its defaults from its constructor.
    const ParticlePoolClass& particleClass = PoolClass(m_pool);
    return particleClass.make ? particleClass.make() : nullptr;
  }
  void Free(CParticle* particle) override { m_parked.push_back(particle); }
  size_t Parked() const { return m_parked.size(); }

 private:
  int32_t m_pool;
  std::deque<CParticle*> m_parked;
};

}  // namespace

bool CEffectMemoryMgr::SetPoolClass(int32_t pool, ParticlePoolClass particleClass) {
  if (!IsPool(pool) || !particleClass.make || !particleClass.reset) return false;
  PoolClass(pool) = particleClass;
  return true;
}

bool CEffectMemoryMgr::CreateInstance() {
  if (GetInstance()) return false;
  auto* manager = new (std::nothrow) CEffectMemoryMgr();
  if (!manager) return false;
  manager->m_valid = manager->CreatePools();
  if (!manager->m_valid) {
    delete manager;
    return false;
  }
  return AdoptInstance(manager);
}

CEffectMemoryMgr::~CEffectMemoryMgr() {
  for (auto& pool : m_pools) pool.reset();
  ForgetInstance(this);
}

bool CEffectMemoryMgr::CreatePools() {
  for (int32_t pool = 0; pool < kPoolCount; ++pool) {
    if (m_pools.size() != static_cast<size_t>(pool)) {
      MessageBoxA(nullptr, "Input sequence is incorrect.", "CEffectMemoryMgr error", MB_OK);
      return false;
    }
    m_pools.push_back(std::make_unique<CEffectMemoryPool>(pool));
  }
  return true;
}

CParticle* CEffectMemoryMgr::Alloc(int32_t pool) {
  if (!IsPool(pool) || static_cast<size_t>(pool) >= m_pools.size()) {
    plat::LogError("particle pool %d does not exist", pool);
    return nullptr;
  }
  return m_pools[static_cast<size_t>(pool)]->Alloc();
}

void CEffectMemoryMgr::Free(int32_t pool, CParticle* particle) {
  if (!particle) return;
  if (!IsPool(pool) || static_cast<size_t>(pool) >= m_pools.size()) {
    // A particle of no pool cannot be parked; it is not lost either.
    plat::LogError("particle pool %d does not exist: the particle is deleted", pool);
    delete particle;
    return;
  }
  m_pools[static_cast<size_t>(pool)]->Free(particle);
}

CParticle* CEffectMemoryMgr::Take(int32_t pool, const CVec3& position, int32_t renderFlags) {
  CParticle* particle = Alloc(pool);
  if (!particle) return nullptr;
  particle->m_poolNumber = pool;
  particle->m_position = position;
  particle->m_renderFlags = renderFlags;
  return particle;
}

void CEffectMemoryMgr::FreeParticle(CParticle* particle) {
  if (!particle) return;
  CEffectMemoryMgr* manager = InstanceCEffectMemoryMgr();
  if (!manager) {
    delete particle;
    return;
  }
  manager->Free(particle->m_poolNumber, particle);
}

size_t CEffectMemoryMgr::ParkedCount(int32_t pool) const {
  if (!IsPool(pool) || static_cast<size_t>(pool) >= m_pools.size()) return 0;
  return static_cast<const CEffectMemoryPool&>(*m_pools[static_cast<size_t>(pool)]).Parked();
}
