#pragma once
// Skill cool-down timers. Not built yet: no timer is kept; only the singleton exists.
#include "core/syslib/singleton.h"

class CCooltimerMgr : public CSingleton<CCooltimerMgr> {};

inline CCooltimerMgr* InstanceCCooltimerMgr() { return CCooltimerMgr::GetInstance(); }
