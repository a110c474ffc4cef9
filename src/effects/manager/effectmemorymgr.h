#pragma once
// Particle pools. Not built yet: no pool exists; only the singleton does.
#include "core/syslib/singleton.h"

class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {};

inline CEffectMemoryMgr* InstanceCEffectMemoryMgr() { return CEffectMemoryMgr::GetInstance(); }
