#include "resources/resourcecache.h"

CRes* CResourceCache::GetRes(const char*) { return nullptr; }

bool CResourceCache::LoadAliasTable(const char*) { return true; }

void CResourceCache::UnloadAll() {}

CResourceCache* InstanceCResourceCache() {
  static CResourceCache cache;
  return &cache;
}
