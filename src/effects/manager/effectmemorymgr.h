#pragma once
// Particle pools. Minimal form: holds nothing.
#include "core/singleton.h"

class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {};

inline CEffectMemoryMgr* InstanceCEffectMemoryMgr() { return CEffectMemoryMgr::GetInstance(); }
