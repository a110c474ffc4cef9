#pragma once
// Skill cool-down timers. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CCooltimerMgr : public CSingleton<CCooltimerMgr> {};

inline CCooltimerMgr* InstanceCCooltimerMgr() { return CCooltimerMgr::GetInstance(); }
