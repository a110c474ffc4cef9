#include "resources/keptresource.h"

#include "resources/resourcecache.h"
#include "resources/resourcegeneration.h"

CRes* KeptResource::Get(uint32_t now) {
  if (m_res && m_generation == ResourceCacheGeneration() && now - m_foundAt < kRestampMs) return m_res;
  CResourceCache* cache = InstanceCResourceCache();
  m_res = cache ? cache->GetRes(m_name) : nullptr;
  // The look-up may itself have loaded the file (a new count): the count after it is the one the
  // handle belongs to.
  m_generation = ResourceCacheGeneration();
  m_foundAt = now;
  return m_res;
}
