#pragma once
// Particle pools. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {};

inline CEffectMemoryMgr* InstanceCEffectMemoryMgr() { return CEffectMemoryMgr::GetInstance(); }
