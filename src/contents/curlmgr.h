#pragma once
// The web transfer library. Not built yet: the library is not loaded.
#include "core/syslib/singleton.h"

class CCURLMgr : public CSingleton<CCURLMgr> {};

inline CCURLMgr* InstanceCCURLMgr() { return CCURLMgr::GetInstance(); }
