#include "effects/classes/pooledparticles.h"

#include "3dlib/texturecache.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"

CParticle* NewPooledParticle(const CVec3& at, int32_t renderFlags) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  return pools ? pools->NewParticle(at, renderFlags) : nullptr;
}

void FreePooledParticles(std::vector<CParticle*>& list) {
  for (CParticle* particle : list) CEffectMemoryMgr::FreeParticle(particle);
  list.clear();
}

CTexture* EffectTexture(const char* name) {
  CTextureCache* cache = InstanceCTextureCache();
  return cache ? cache->GetTexture(name, 0, 0) : nullptr;
}
