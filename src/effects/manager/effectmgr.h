#pragma once
// The effect manager. Minimal form: runs no effects.
#include "core/singleton.h"

class CEffectMgr : public CSingleton<CEffectMgr> {};

inline CEffectMgr* InstanceCEffectMgr() { return CEffectMgr::GetInstance(); }
