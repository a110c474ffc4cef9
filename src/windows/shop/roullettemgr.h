#pragma once
// The roulette. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CRoulletteMgr : public CSingleton<CRoulletteMgr> {};

inline CRoulletteMgr* InstanceCRoulletteMgr() { return CRoulletteMgr::GetInstance(); }
