#pragma once
// The roulette. Not built yet: nothing is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CRoulletteMgr : public CSingleton<CRoulletteMgr> {};

inline CRoulletteMgr* InstanceCRoulletteMgr() { return CRoulletteMgr::GetInstance(); }
